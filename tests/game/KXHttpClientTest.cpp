// HTTP requests for scripts: result tables, the inflate, the saved-body split,
// file uploads, the shared time-outs and the release of unanswered requests.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include <fstream>
#include <functional>
#include <string>

#include "KXHttpClient.h"
#include "KXHttpFixture.h"
#include "network/HttpClient.h"
#include "scripting/LuaHeaders.h"
#include "scripting/Toluafix.h"
#include "support/MemoryProbe.h"

namespace gx::test {

namespace {

std::string readKXHttpTestFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool kxHttpTestFileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// A Lua C function: it pushes the count of live heap bytes and returns 1, the number of its
// results. A double holds such a count exactly up to 2 to the power of 53.
int kxHttpTestLiveHeap(lua_State* state) {
  lua_pushnumber(state, static_cast<double>(gxtest::liveHeapBytes()));
  return 1;
}

class KXHttpClientTest : public KXHttpFixture {
 protected:
  // The one table the handler got for the request.
  Table onlyResult(const std::string& tag) {
    // After the first call the frames go on for another 50 ms, so that a second call for the same
    // request would be counted too.
    EXPECT_TRUE(framesUntil([&] { return !calls(tag).empty(); })) << tag;
    settle(50);
    const std::vector<Table> got = calls(tag);
    EXPECT_EQ(got.size(), 1u) << tag;
    // The checks above do not stop the test, so the empty case must not read got[0].
    return got.empty() ? Table() : got[0];
  }
};

TEST_F(KXHttpClientTest, ResultTablesOfGetAndPost) {
  const std::string text = "hello, plain text";
  // The length is given because a plain literal would end at the zero byte.
  const std::string zeroInside = std::string("ab\0cd", 5);
  server().on("/text", HttpReply{200, text, {}});
  server().on("/one", HttpReply{200, "A", {}});
  server().on("/two", HttpReply{200, "AB", {}});
  server().on("/empty", HttpReply{200, "", {}});
  server().on("/missing", HttpReply{404, "nope", {}});
  server().on("/zlib", HttpReply{200, deflateForKXHttpTest(text, false), {}});
  server().on("/gzip", HttpReply{200, deflateForKXHttpTest(text, true), {}});
  server().on("/zero", HttpReply{200, zeroInside, {}});
  server().on("/partial", HttpReply{206, "part", {}});
  // Nothing listens on this port, so the connection fails without waiting for a time-out.
  const std::string refused = "http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/x";

  struct Case {
    const char* name;
    std::string url;
    bool unpack;
    bool immediate;
    Table expected;  // without "data" when absent
  };
  // dltotal counts the bytes received, before any inflating: 17 for the plain text, the packed
  // size for zlib and gzip. With unpack on, the 17 bytes of plain text cannot be inflated and give
  // dlstatus 5 with "-1" as data, while bodies of one and two bytes are passed on as they are.
  // With unpack off, the text ends at its first zero byte, yet dltotal still says 5.
  const std::vector<Case> cases = {
      {"plain text, default unpack", server().url("/text"), true, false,
       {{"status", "200"}, {"dlstatus", "5"}, {"dltotal", "17"}, {"data", "-1"}}},
      {"plain text, unpack off", server().url("/text"), false, false,
       {{"status", "200"}, {"dlstatus", "0"}, {"dltotal", "17"}, {"data", text}}},
      {"one byte is never inflated", server().url("/one"), true, false,
       {{"status", "200"}, {"dlstatus", "0"}, {"dltotal", "1"}, {"data", "A"}}},
      {"two bytes are never inflated", server().url("/two"), true, true,
       {{"status", "200"}, {"dlstatus", "0"}, {"dltotal", "2"}, {"data", "AB"}}},
      {"empty body", server().url("/empty"), true, false,
       {{"status", "200"}, {"dlstatus", "0"}, {"dltotal", "0"}, {"data", ""}}},
      {"404", server().url("/missing"), true, false, {{"status", "404"}, {"dlstatus", "1"}, {"dltotal", "4"}}},
      {"zlib body", server().url("/zlib"), true, true,
       {{"status", "200"}, {"dlstatus", "0"}, {"dltotal", std::to_string(deflateForKXHttpTest(text, false).size())},
        {"data", text}}},
      {"gzip body", server().url("/gzip"), true, false,
       {{"status", "200"}, {"dlstatus", "0"}, {"dltotal", std::to_string(deflateForKXHttpTest(text, true).size())},
        {"data", text}}},
      {"text stops at a zero byte", server().url("/zero"), false, false,
       {{"status", "200"}, {"dlstatus", "0"}, {"dltotal", "5"}, {"data", "ab"}}},
      {"206 carries a body", server().url("/partial"), false, false,
       {{"status", "206"}, {"dlstatus", "0"}, {"dltotal", "4"}, {"data", "part"}}},
      {"no connection", refused, true, false, {{"status", "-1"}, {"dlstatus", "1"}, {"dltotal", "0"}}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string tag = "get" + std::to_string(++n);
    KXHttpClient* request = KXHttpClient::sendGet(c.url, recorder(tag), c.unpack, 30, 60, c.immediate);
    ASSERT_NE(request, nullptr);
    // The single reference goes with the engine's request, so the test does not release the object
    // itself.
    EXPECT_EQ(request->getReferenceCount(), 1u);
    Table expected = c.expected;
    // These two values are the same in every case and are added here rather than repeated in the
    // table.
    expected["dlmsg"] = "";
    expected["dlspeed"] = "0";
    // Whole tables are compared, so an entry too many fails as well, such as "data" after a 404.
    EXPECT_EQ(onlyResult(tag), expected);
  }

  // A POST carries its body; the reply is handled alike.
  server().on("/post", HttpReply{200, "posted", {}});
  // Both ways of sending are tried, through the queue and at once, and must give the same result.
  for (bool immediate : {false, true}) {
    const std::string tag = immediate ? "post-now" : "post-queued";
    ASSERT_NE(KXHttpClient::sendPost(server().url("/post"), "a=1&b=2", recorder(tag), false, 30, 60, immediate),
              nullptr);
    EXPECT_EQ(onlyResult(tag)["data"], "posted");
  }
  const std::vector<HttpSeenRequest> seen = server().requestsTo("/post");
  // One request for each way of sending; a repeated or lost one would change the count.
  ASSERT_EQ(seen.size(), 2u);
  for (const HttpSeenRequest& r : seen) {
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.body, "a=1&b=2");
  }
}

TEST_F(KXHttpClientTest, SavedFetchSplitsTheBodyAtTheSeparator) {
  const std::string tail(3000, 'z');
  const std::string folder = data.path() + "fetch/";
  struct Case {
    const char* name;
    std::string body;
    std::string data;
    std::string file;  // empty: no file written
    std::string dltotal;
  };
  // The part before "|{&&}|" goes to the script and the rest to the file, and dltotal becomes the
  // size of the rest: 3000 or 4. The search ends at a zero byte, so the third body is not split
  // and keeps its full 2 + 1 + 6 + 3 = 12 bytes. With nothing after the separator no file is
  // written and the total stays at 4 + 6 = 10.
  const std::vector<Case> cases = {
      {"text, separator, 3000 bytes", "abc|{&&}|" + tail, "abc", tail, "3000"},
      {"separator at 0", "|{&&}|rest", "", "rest", "4"},
      {"separator after a zero byte", std::string("ab\0|{&&}|xyz", 12), "ab", "", "12"},
      {"no separator", "only text", "only text", "", "9"},
      {"nothing after the separator", "head|{&&}|", "head", "", "10"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The name serves twice, as the file's name and as the tag under which the handler's calls are
    // recorded.
    const std::string name = "f" + std::to_string(++n) + ".bin";
    const std::string path = "/fetch" + std::to_string(n);
    server().on(path, HttpReply{200, c.body, {}});
    // The fourth body has no separator and writes no file, so an older file that was left in place
    // would fail the existence check below.
    if (n == 4) data.write("fetch/" + name, "an older file");  // removed before the fetch
    KXHttpClient* request =
        KXHttpClient::getFileToFolder(recorder(name), 0, server().url(path).c_str(), name.c_str(), folder.c_str());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->savePath, folder + name);
    EXPECT_EQ(request->folder, folder);
    EXPECT_FALSE(request->unpack);
    const Table got = onlyResult(name);
    EXPECT_EQ(got.at("data"), c.data);
    EXPECT_EQ(got.at("dlstatus"), "0");
    EXPECT_EQ(got.at("dltotal"), c.dltotal);
    // Checks both directions: a file is there when a rest is expected and absent otherwise.
    EXPECT_EQ(kxHttpTestFileExists(folder + name), !c.file.empty());
    if (!c.file.empty()) {
      EXPECT_EQ(readKXHttpTestFile(folder + name), c.file);
    }
  }

  // Without a folder the shell's update folder (made at start-up) takes the file.
  data.write("update/.keep", "");
  server().on("/update", HttpReply{200, "x|{&&}|payload", {}});
  ASSERT_NE(KXHttpClient::getFileToFolder(recorder("upd"), 0, server().url("/update").c_str(), "u.bin", nullptr),
            nullptr);
  EXPECT_EQ(onlyResult("upd").at("data"), "x");
  EXPECT_EQ(readKXHttpTestFile(data.path() + "update/u.bin"), "payload");
}

TEST_F(KXHttpClientTest, FetchNamesOutsideTheWritableFolderAreRefused) {
  server().on("/evil", HttpReply{200, "x|{&&}|owned", {}});
  // The third case below names this very file, so a fetch that got through would change its
  // content.
  const std::string outside = scratch.write("victim.txt", "keep me");
  struct Case {
    const char* fileName;
    std::string folder;
  };
  // The first name climbs out directly. The second goes down one folder and up two, which ends one
  // above the start. The third is a plain name, but its folder lies outside the writable one.
  const std::vector<Case> cases = {
      {"../escaped.bin", data.path()},
      {"a/../../escaped.bin", data.path()},
      {"victim.txt", scratch.path()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    EXPECT_EQ(KXHttpClient::getFileToFolder(recorder("evil"), 0, server().url("/evil").c_str(), c.fileName,
                                            c.folder.c_str()),
              nullptr);
  }
  // A missing address or file name is refused in the same way, with a null result and no request.
  EXPECT_EQ(KXHttpClient::getFileToFolder(recorder("n"), 0, nullptr, "a.bin", data.path().c_str()), nullptr);
  EXPECT_EQ(KXHttpClient::getFileToFolder(recorder("n"), 0, server().url("/evil").c_str(), nullptr, nullptr), nullptr);
  // Frames run for 200 ms, so that a request sent by mistake has time to reach the server before
  // the check that none did.
  settle(200);
  EXPECT_TRUE(server().requests().empty());
  EXPECT_TRUE(calls("evil").empty());
  EXPECT_EQ(readKXHttpTestFile(outside), "keep me");
}

TEST_F(KXHttpClientTest, PostFileSendsTheFileAndHasNoSaveFile) {
  server().on("/upload", HttpReply{200, "ok|{&&}|more", {}});
  server().on("/plain", HttpReply{200, "all of it", {}});
  // The zero byte in the middle shows whether the upload goes by length; the 15 are 5 + 1 + 9
  // bytes.
  const std::string file = data.write("up.bin", std::string("bytes\0with zero", 15));
  ASSERT_NE(KXHttpClient::postFile(recorder("sep"), 0, server().url("/upload").c_str(), file.c_str(), false),
            nullptr);
  const Table sep = onlyResult("sep");
  // The body is split here too, but an upload has no file for the rest, which is reported as
  // dlstatus 4.
  EXPECT_EQ(sep.at("data"), "ok");
  EXPECT_EQ(sep.at("dlstatus"), "4");
  // A file that cannot be found does not stop the request: it goes out as a POST with an empty
  // body, as the last checks confirm.
  ASSERT_NE(KXHttpClient::postFile(recorder("whole"), 0, server().url("/plain").c_str(),
                                   (data.path() + "missing.bin").c_str(), false),
            nullptr);
  const Table whole = onlyResult("whole");
  EXPECT_EQ(whole.at("data"), "all of it");
  EXPECT_EQ(whole.at("dlstatus"), "0");
  EXPECT_EQ(KXHttpClient::postFile(recorder("none"), 0, nullptr, file.c_str()), nullptr);

  const std::vector<HttpSeenRequest> uploads = server().requestsTo("/upload");
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(uploads[0].method, "POST");
  EXPECT_EQ(uploads[0].body, std::string("bytes\0with zero", 15));
  const std::vector<HttpSeenRequest> empty = server().requestsTo("/plain");
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0].method, "POST");
  EXPECT_TRUE(empty[0].body.empty());
}

TEST_F(KXHttpClientTest, SavedRemainderThatCannotBeWrittenWholeIsAShortWrite) {
  KXHttpClient* client = KXHttpClient::create();
  // Linux lets this device be opened but fails every write to it for lack of space. With 3000
  // bytes in a buffered stream the error may not show before the flush or the close.
  client->savePath = "/dev/full";
  std::vector<char> bytes(3000, 'q');
  int64_t size = 3000;
  client->appendToSaveFile(bytes, size);
  EXPECT_EQ(client->dlStatus, KXHttpClient::kStatusShortWrite);

  // Nothing to store: no file is opened and the size stays.
  client->dlStatus = 0;
  client->savePath = data.path() + "never.bin";
  std::vector<char> none;
  // 42 differs from the empty vector's size, so a write to the size passed by reference would be
  // noticed.
  size = 42;
  client->appendToSaveFile(none, size);
  EXPECT_EQ(client->dlStatus, 0);
  EXPECT_EQ(size, 42);
  EXPECT_FALSE(kxHttpTestFileExists(client->savePath));
}

// A loopback listener that never accepts, with its queue filled: further
// connections hang until the connect time-out.
class KXHttpHangingListener {
 public:
  KXHttpHangingListener() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    ::listen(listener_, 0);
    // The address was bound with port 0, which lets the system choose a free one. getsockname()
    // reads it back into the same struct, which the fillers then connect to.
    socklen_t length = sizeof(addr);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &length);
    port_ = ntohs(addr.sin_port);
    // Linux still admits a connection to a queue of length 0, so several are made to be sure it is
    // full.
    for (int& filler : fillers_) {
      // Non-blocking, since a connection that no longer fits the queue would otherwise hold up the
      // constructor itself.
      filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      ::connect(filler, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    }
  }
  ~KXHttpHangingListener() {
    for (int filler : fillers_) ::close(filler);
    ::close(listener_);
  }
  // A copy would close the same descriptors a second time.
  KXHttpHangingListener(const KXHttpHangingListener&) = delete;
  KXHttpHangingListener& operator=(const KXHttpHangingListener&) = delete;
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/hang"; }

 private:
  int listener_ = -1;
  int fillers_[3] = {-1, -1, -1};
  int port_ = 0;
};

// The time-outs are the shared client's: a queued request starts with the values
// of the latest call, not of its own.
TEST_F(KXHttpClientTest, AQueuedRequestRunsWithTheTimeOutsOfTheLatestCall) {
  KXHttpHangingListener hanging;
  HttpReply busy;
  // Half a second is ample for the two calls that follow to change the shared time-outs before the
  // hanging request starts.
  busy.delayMs = 500;
  busy.body = "busy";
  server().on("/busy", busy);
  server().on("/quick", HttpReply{200, "quick", {}});
  // Keeps the queue thread busy while the next two are queued.
  ASSERT_NE(KXHttpClient::sendGet(server().url("/busy"), recorder("busy"), false, 30, 60), nullptr);
  ASSERT_NE(KXHttpClient::sendGet(hanging.url(), recorder("hang"), false, 1, 60), nullptr);
  ASSERT_NE(KXHttpClient::sendGet(server().url("/quick"), recorder("quick"), false, 6, 70), nullptr);
  network::HttpClient* http = network::HttpClient::getInstance();
  // Three calls have set the values by now, and those of the last one stand.
  EXPECT_EQ(http->getTimeoutForConnect(), 6);
  EXPECT_EQ(http->getTimeoutForRead(), 70);
  ASSERT_TRUE(framesUntil([&] { return !calls("busy").empty(); }));
  // The hanging request starts now; with its own 1 s it would fail within about
  // a second, with the latest call's 6 s it fails after about six.
  const auto started = std::chrono::steady_clock::now();
  // The limit of 20 s lies well above the expected six, so a slow machine does not end the wait
  // early.
  ASSERT_TRUE(framesUntil([&] { return !calls("hang").empty(); }, 20000));
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // 3.5 lies between the 1 s of the request's own call and the 6 s of the latest one, with room on
  // both sides, and so tells which was used.
  EXPECT_GT(waited, 3.5);
  EXPECT_EQ(calls("hang")[0].at("status"), "-1");
  // The queue goes on after a failed request, and the one behind it still gets its reply.
  EXPECT_EQ(onlyResult("quick").at("data"), "quick");
}

TEST_F(KXHttpClientTest, ALargeBodyReachesTheHandlerWithoutWholeCopiesOnTheWay) {
  // 16 MiB. The bound at the end is one and a half times this, 24 MiB: one whole copy fits under
  // it, two copies with 32 MiB do not.
  constexpr int64_t kBody = int64_t{16} << 20;
  server().on("/large", HttpReply{200, std::string(static_cast<size_t>(kBody), 'L'), {}});
  // The handler notes the heap bytes live while it holds the text.
  lua_pushcfunction(L, &kxHttpTestLiveHeap);
  lua_setglobal(L, "kxLiveHeap");
  // The handler keeps two numbers and not the text, so the body is not held by the script after
  // the call.
  ASSERT_EQ(luaL_dostring(L, "return function(t) kxLarge = {live = kxLiveHeap(), size = #t.data} end"), 0);
  const int handler = toluafix_store_function(L, lua_gettop(L), 0);
  // The function is kept under its handler id, so clearing the stack does not lose it.
  lua_settop(L, 0);
  // Measured after the server was given its reply, so that copy of the body is in both readings
  // and cancels out.
  const int64_t before = gxtest::liveHeapBytes();
  ASSERT_NE(KXHttpClient::sendGet(server().url("/large"), handler, false, 30, 60), nullptr);
  ASSERT_TRUE(framesUntil([&] {
    lua_getglobal(L, "kxLarge");
    const bool done = lua_istable(L, -1);
    lua_settop(L, 0);
    return done;
  }));
  ASSERT_EQ(luaL_dostring(L, "return kxLarge.live, kxLarge.size"), 0);
  // The chunk returns two values, so the live bytes lie below the size on the stack.
  const auto live = static_cast<int64_t>(lua_tonumber(L, -2));
  EXPECT_EQ(static_cast<int64_t>(lua_tonumber(L, -1)), kBody);
  lua_settop(L, 0);
  // The text in the result table: nothing else on the heap holds the body whole
  // by then (the script's string lives in the Lua allocator).
  EXPECT_LT(live - before, kBody * 3 / 2);
}

TEST_F(KXHttpClientTest, ARequestLeftUnansweredByTheClientsDestructionIsReleasedWithoutACall) {
  HttpReply late;  // still in flight when the client goes
  late.body = "too late";
  // The reply is held back for 400 ms, which leaves time to destroy the client while the request
  // waits for it.
  late.delayMs = 400;
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "immediate" : "queued");
    // Forgets the requests of the round before, since the wait below counts exactly one.
    server().reset();
    server().on("/late", late);
    const int handler = recorder(immediate ? "now" : "queued");
    ASSERT_NE(KXHttpClient::sendGet(server().url("/late"), handler, false, 30, 60, immediate), nullptr);
    // Once the server has seen the request it is really under way, and not still waiting to be
    // sent.
    ASSERT_TRUE(framesUntil([&] { return server().requests().size() == 1; }));
    network::HttpClient::destroyInstance();  // as the purge does
    // The object goes with the engine request, which the engine releases on
    // its own thread; the object's destructor forgets the handler.
    EXPECT_TRUE(framesUntil([&] {
      // Called in every round, because the engine's thread may let go of the request at any moment
      // after the client is destroyed.
      network::HttpClient::releaseLeftRequests();
      return !handlerKept(handler);
    }));
    // More frames follow the release, so that a late call to the handler would still be recorded
    // and fail the check.
    settle(100);
    EXPECT_TRUE(calls(immediate ? "now" : "queued").empty());
  }
}

}  // namespace

}  // namespace gx::test
