// The debug HTTP server on loopback: requests handed to a Lua handler on the main
// thread, the busy answer, the tracker page, file serving and the access token.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <poll.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameFixture.h"
#include "base/Director.h"
#include "base/ScriptEngineManager.h"
#include "debug/KXHttpServer.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaStack.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/Toluafix.h"
#include "support/StdoutLog.h"
#include "support/TempDir.h"

namespace gx::test {

namespace {

const char kDebugTestToken[] = "debug-test-token-5f1c";
// The server's time for a request to arrive whole.
constexpr auto kDebugRequestTimeout = std::chrono::seconds(3);

// A loopback client socket connected to the port, or -1; connecting and every
// receive give up after the time-out.
int debugHttpConnect(int port, int timeoutSeconds = 10) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  // Set before connect, because on Linux the send time-out also bounds connecting.
  timeval timeout{timeoutSeconds, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    close(fd);
    return -1;
  }
  // The caller owns the descriptor and must close it.
  return fd;
}

// Sends the whole request and reads until the server closes the connection.
std::string debugHttpExchange(int port, const std::string& request) {
  const int fd = debugHttpConnect(port);
  if (fd < 0) return "<no connection>";
  // Without MSG_NOSIGNAL, a server that had already closed the connection would end the test
  // process with SIGPIPE.
  send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  std::string reply;
  char buffer[4096];
  for (;;) {
    const ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
    // Zero means the server closed the connection and a negative value an error or time-out; both
    // return what has arrived, so a silent server shows up as an empty reply.
    if (n <= 0) break;
    reply.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return reply;
}

// A null token leaves the header out, while an empty one sends the header with no value; the token
// test needs both.
std::string debugGet(const std::string& target, const char* token = kDebugTestToken) {
  std::string request = "GET " + target + " HTTP/1.0\r\nHost: 127.0.0.1\r\n";
  if (token) request += std::string(KXHttpServer::kTokenHeader) + ": " + token + "\r\n";
  return request + "\r\n";
}

// The local addresses listening on the port, as the kernel's socket tables show
// them (hex, e.g. "0100007F" for 127.0.0.1, "00000000" for every interface).
std::vector<std::string> debugListeningAddresses(int port) {
  std::vector<std::string> found;
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream in(table);
    std::string line;
    std::getline(in, line);  // column names
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string slot, local, remote, state;
      fields >> slot >> local >> remote >> state;
      const size_t colon = local.rfind(':');
      // State 0A is a listening socket in the kernel's table; connected and closing sockets on the
      // same port are skipped.
      if (state != "0A" || colon == std::string::npos) continue;
      // The port follows the last colon in hex, so "0100007F:1F90" is port 8080 and yields the
      // address "0100007F".
      if (std::stoi(local.substr(colon + 1), nullptr, 16) == port) found.push_back(local.substr(0, colon));
    }
  }
  return found;
}

// A loopback port nothing listens on at the moment.
int debugFreePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  // Binding to port 0 makes the kernel choose a free port, getsockname reads it back, and closing
  // the socket lets the server bind it afterwards.
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

// Registered as the global debugReply, through which Lua handlers answer the pending request. It
// peeks so that a late call cannot create a new server.
int debugReplyFromLua(lua_State* L) {
  if (KXHttpServer* server = KXHttpServer::peekInstance()) server->setResponse(lua_tostring(L, 1));
  return 0;
}

// Gives each test a fresh server with a known token and a loopback port the kernel picks. Tests
// register a handler, if they need one, and then call startedPort. A request for the handler is
// parked by the server until the main thread runs a frame, so a test must either run frames while
// a client waits or leave them out on purpose to keep the request pending.
class DebugHttpServerTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The token belongs to the class, not to the instance, so it outlives the server and TearDown
    // has to restore it.
    savedToken = KXHttpServer::getAuthToken();
    KXHttpServer::setAuthToken(kDebugTestToken);
    // Set before getInstance below, so that the new server already has this port list.
    KXHttpServer::setPortSetting("127.0.0.1:0");
    engine = LuaEngine::getInstance();
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
    L = engine->getLuaStack()->luaState();
    lua_register(L, "debugReply", debugReplyFromLua);
    // The request's "self" is pushed as the engine's base object type.
    tolua_open(L);
    tolua_usertype(L, "gx.Ref");
    // A null name opens the global table, and "gx" is opened inside it; the two tolua_beginmodule
    // calls need the two tolua_endmodule calls below to leave the stack balanced.
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    tolua_module(L, "gx", 0);
    tolua_beginmodule(L, "gx");
    tolua_cclass(L, "Ref", "gx.Ref", "", nullptr);
    tolua_endmodule(L);
    tolua_endmodule(L);
    // Ties the C++ type to the Lua name registered above, which pushing "self" relies on.
    LuaTypeNames::instance().add<Ref>("Ref", "gx.Ref");
    server = KXHttpServer::getInstance();
  }

  void TearDown() override {
    // The server goes first, while the Lua state its handler lives in and the fixture's folders
    // still exist.
    KXHttpServer::destroyInstance();
    KXHttpServer::setPortSetting("");
    KXHttpServer::setAuthToken(savedToken);
    GameFixture::TearDown();
  }

  int luaHandler(const std::string& body) {
    const std::string chunk = "return function(t) " + body + " end";
    EXPECT_EQ(luaL_dostring(L, chunk.c_str()), 0) << lua_tostring(L, -1);
    // toluafix keeps the function under the returned id, so it stays alive after the stack is
    // cleared.
    const int id = toluafix_store_function(L, lua_gettop(L), 0);
    lua_settop(L, 0);
    return id;
  }

  std::string global(const char* name) {
    lua_getglobal(L, name);
    std::string value = lua_isstring(L, -1) ? lua_tostring(L, -1) : "<none>";
    lua_settop(L, 0);
    return value;
  }

  // Starts the server and returns the port really bound, since the setting's port 0 says nothing
  // about it. Returns 0 when nothing is listening.
  int startedPort() {
    server->start();
    const std::vector<int> ports = server->getListeningPorts();
    EXPECT_EQ(ports.size(), 1u);
    return ports.empty() ? 0 : ports[0];
  }

  // Runs the exchange on a client thread while the main thread runs frames.
  std::string exchangeWithFrames(int port, const std::string& request) {
    // The handler runs inside mainLoop, so a client blocking the main thread would wait for an
    // answer that thread could never give.
    auto reply = std::async(std::launch::async, [port, request] { return debugHttpExchange(port, request); });
    for (int i = 0; i < 5000 && reply.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready; ++i) {
      Director::getInstance()->mainLoop();
    }
    // If 5000 rounds pass without a reply, this still waits for the client, whose own socket
    // time-out ends the exchange.
    return reply.get();
  }

  // Runs no frames while it waits, so the request is still unanswered when this returns.
  void waitForPending() {
    for (int i = 0; i < 5000 && !server->hasPendingRequest(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(server->hasPendingRequest());
  }

  std::string savedToken;
  LuaEngine* engine = nullptr;
  lua_State* L = nullptr;
  KXHttpServer* server = nullptr;
};

TEST_F(DebugHttpServerTest, TheHandlerGetsTheRequestTableAndItsTextIsTheWholeReply) {
  EXPECT_EQ(server->getPort(), "127.0.0.1:0");
  EXPECT_EQ(server->getRoot(), data.path());
  // The percent signs in the reply check that the handler's text is sent as it is and not used as
  // a format string.
  server->registerRequestScript(luaHandler(
      "seen = table.concat({t.url, t.query_string, '[' .. t.user_data .. ']', t.request_method, type(t.self)}, ' ')"
      " debugReply('HTTP/1.0 200 OK\\r\\nX-A: 1\\r\\n\\r\\n100% done %s %d')"));
  const int port = startedPort();
  EXPECT_EQ(exchangeWithFrames(port, debugGet("/status?x=1")), "HTTP/1.0 200 OK\r\nX-A: 1\r\n\r\n100% done %s %d");
  EXPECT_EQ(global("seen"), "/status x=1 [] GET userdata");

  // Without a query the text is empty; a handler that never answers leaves the
  // reply empty, also when a reply was offered while nothing was pending.
  server->setResponse("HTTP/1.0 500 stale\r\n\r\n");
  server->registerRequestScript(luaHandler("seen = '[' .. t.query_string .. ']'"));
  // The empty reply shows both that the stale text offered earlier was dropped and that a silent
  // handler does not leave the client hanging.
  EXPECT_EQ(exchangeWithFrames(port, debugGet("/plain")), "");
  EXPECT_EQ(global("seen"), "[]");
}

TEST_F(DebugHttpServerTest, ASecondRequestWhileOneWaitsGetsTheBusyAnswer) {
  server->registerRequestScript(luaHandler("calls = (calls or 0) + 1 debugReply('first')"));
  const int port = startedPort();
  auto first = std::async(std::launch::async, [port] { return debugHttpExchange(port, debugGet("/a")); });
  waitForPending();
  // Safe from deadlock on the main thread, because the busy answer is given without a frame; the
  // first request stays parked meanwhile.
  EXPECT_EQ(debugHttpExchange(port, debugGet("/b")), "HTTP/1.0 200 OK\r\n\r\n it's busy now ...");
  while (first.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) Director::getInstance()->mainLoop();
  EXPECT_EQ(first.get(), "first");
  // One call for two requests: the busy one was not queued for later.
  EXPECT_EQ(global("calls"), "1");
}

TEST_F(DebugHttpServerTest, StoppingWhileARequestWaitsClosesItEmpty) {
  server->registerRequestScript(luaHandler("calls = 1"));
  const int port = startedPort();
  auto waiting = std::async(std::launch::async, [port] { return debugHttpExchange(port, debugGet("/a")); });
  waitForPending();
  // No frame has run, so the request is still parked; stopping must release its client with an
  // empty reply and without calling the handler.
  server->stop();
  EXPECT_FALSE(server->isRunning());
  EXPECT_EQ(waiting.get(), "");
  EXPECT_EQ(global("calls"), "<none>");
  // A second start serves again.
  const int again = startedPort();
  EXPECT_NE(again, 0);
}

TEST_F(DebugHttpServerTest, TheTrackerQueryIsAnsweredNativelyWithoutTheHandler) {
  server->registerRequestScript(luaHandler("calls = 1"));
  const int port = startedPort();
  const std::string reply = exchangeWithFrames(port, debugGet("/x?a=1&compare_cc_object=2"));
  // rfind with position 0 looks only at the start of the reply, so this is a prefix check.
  EXPECT_EQ(reply.rfind("<br/> begin ... <br/>", 0), 0u) << reply;
  EXPECT_EQ(global("calls"), "<none>");
}

TEST_F(DebugHttpServerTest, WithoutAHandlerFilesComeFromTheWritableFolderWithoutListing) {
  data.write("hello.txt", "hi there");
  // Registering and then removing a handler shows that removal brings file serving back.
  server->registerRequestScript(luaHandler("calls = 1"));
  server->unregisterRequestScript();
  const int port = startedPort();
  // This exchange blocks the main thread, so the file has to be served without a frame being run.
  const std::string file = debugHttpExchange(port, debugGet("/hello.txt"));
  EXPECT_NE(file.find(" 200 "), std::string::npos) << file;
  EXPECT_EQ(file.substr(file.size() - 8), "hi there");
  const std::string listing = debugHttpExchange(port, debugGet("/"));
  EXPECT_EQ(listing.find("hello.txt"), std::string::npos) << listing;
  // The folder itself must not be answered with success, not even by a page that leaves the file
  // names out.
  EXPECT_EQ(listing.find(" 200 "), std::string::npos) << listing;
  EXPECT_EQ(global("calls"), "<none>");
}

TEST_F(DebugHttpServerTest, ScriptsAndServerSideIncludesInTheFolderAreServedAsFilesNeverRun) {
  // The folder holds downloaded files: nothing in it may run on the server.
  const std::string script = "#!/bin/sh\necho Content-Type: text/plain\necho\necho ran-by-$((1+1))\n";
  // The source holds "ran-by-$((1+1))" and only a shell turns that into "ran-by-2", so a reply
  // showing the plain source passes and one from a run script does not.
  const std::string include = "<html><!--#exec \"echo ran-by-$((1+1))\" --></html>";
  for (const char* name : {"run.cgi", "run.pl", "run.php"}) data.write(name, script);
  data.write("page.shtml", include);
  // The execute bit is set so that a missing permission cannot be what keeps the scripts from
  // running.
  for (const char* name : {"run.cgi", "run.pl", "run.php", "page.shtml"})
    chmod((data.path() + "/" + name).c_str(), 0755);
  const int port = startedPort();
  for (const char* name : {"run.cgi", "run.pl", "run.php", "page.shtml"}) {
    const std::string reply = debugHttpExchange(port, debugGet(std::string("/") + name));
    EXPECT_EQ(reply.find("ran-by-2"), std::string::npos) << name << ": " << reply;
  }
}

TEST_F(DebugHttpServerTest, WithoutTheTokenNothingIsServedAndLuaIsNotCalled) {
  data.write("hello.txt", "secret bytes");
  const int port = startedPort();
  const int handler = luaHandler("calls = (calls or 0) + 1 debugReply('answered')");
  for (bool withHandler : {false, true}) {
    if (withHandler) server->registerRequestScript(handler);
    // No header, a wrong token, the right token without its last character, and an empty value;
    // the third would pass a check that compared only a prefix.
    for (const char* token : {static_cast<const char*>(nullptr), "wrong", "debug-test-token-5f1", ""}) {
      const std::string reply = debugHttpExchange(port, debugGet("/hello.txt?q=1", token));
      EXPECT_NE(reply.find(" 403 "), std::string::npos) << (token ? token : "none") << ": " << reply;
      EXPECT_EQ(reply.find("secret bytes"), std::string::npos);
      EXPECT_EQ(reply.find("answered"), std::string::npos);
    }
  }
  // Frames run before the counter is read, so a request wrongly parked for the handler would get
  // its chance to be counted.
  for (int i = 0; i < 3; ++i) Director::getInstance()->mainLoop();
  EXPECT_EQ(global("calls"), "<none>");
}

// A token the developer chose in the settings is the one in force: no file is
// written and the listening line names none.
TEST_F(DebugHttpServerTest, TheSettingsTokenIsUsedAndNoFileIsWritten) {
  // A folder of its own, so the token file cannot exist before the settings are loaded.
  const TempDir folder;
  const std::string tokenFile = folder.path() + "debug-server-token";
  KXHttpServer::loadSettings(
      folder.write("settings.json", R"({"debugServerPorts":"127.0.0.1:0","debugServerToken":"chosen-by-the-developer"})"),
      tokenFile);
  StdoutLog log;
  const int port = startedPort();
  // The newline straight after the port number proves that nothing, such as the token, follows it
  // on the line.
  EXPECT_TRUE(log.has("KXHttpServer: listening on loopback port " + std::to_string(port) + "\n")) << log.text();
  struct stat info {};
  EXPECT_NE(stat(tokenFile.c_str(), &info), 0) << "no file for a chosen token";
  // The file need not exist: any answer other than 403 shows that the token was accepted.
  EXPECT_EQ(debugHttpExchange(port, debugGet("/absent.txt", "chosen-by-the-developer")).find(" 403 "),
            std::string::npos);
  // The token from SetUp is no longer in force once the settings name another.
  EXPECT_NE(debugHttpExchange(port, debugGet("/absent.txt")).find(" 403 "), std::string::npos);
}

TEST_F(DebugHttpServerTest, ListensOnLoopbackOnlyWhateverThePortSettingSays) {
  const std::string freePort = std::to_string(debugFreePort());
  const struct {
    std::string setting;
    std::string used;  // the list init keeps; empty: nothing to listen on
    bool refusal;      // an entry was refused with a log line
    bool listen;       // started and looked at (this civetweb has no IPv6)
  } cases[] = {
      {"0", "127.0.0.1:0", false, true},
      {freePort, "127.0.0.1:" + freePort, false, true},
      {"127.0.0.2:0", "127.0.0.2:0", false, true},
      {"+0", "127.0.0.1:0", false, false},
      {" 127.0.0.1:0 , 0.0.0.0:0", "127.0.0.1:0", true, false},
      {"[::1]:0", "[::1]:0", false, false},
      {"0.0.0.0:0", "", true, false},
      {"192.168.1.20:0", "", true, false},
      {"[::]:0", "", true, false},
      {"localhost:0", "", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    KXHttpServer::setPortSetting(c.setting);
    ::testing::internal::CaptureStdout();
    // Applies the changed setting to the existing server, which was created with the one from
    // SetUp.
    server->init();
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(server->getPort(), c.used);
    EXPECT_EQ(log.find("KXHttpServer: refusing to listen on") != std::string::npos, c.refusal) << log;
    if (!c.listen) continue;
    server->start();
    const std::vector<int> ports = server->getListeningPorts();
    ASSERT_EQ(ports.size(), 1u);
    const std::string expected = c.used.compare(0, 10, "127.0.0.2:") == 0 ? "0200007F" : "0100007F";
    // Compares the whole list, so a second listener on the same port, for example on every
    // interface, would fail too.
    EXPECT_EQ(debugListeningAddresses(ports[0]), std::vector<std::string>{expected});
    server->stop();
  }
  // When every entry is refused the list is empty, and start must leave the server stopped instead
  // of falling back to a default port.
  KXHttpServer::setPortSetting("0.0.0.0:0");
  server->init();
  server->start();
  EXPECT_FALSE(server->isRunning()) << "nothing left to listen on";
}

TEST_F(DebugHttpServerTest, AFloodOfUnfinishedRequestsHoldsTheServerAtMostTheRequestTimeOut) {
#ifdef TOLVIK_TSAN
  GTEST_SKIP() << "its time bounds are for an uninstrumented server; ThreadSanitizer slows 300 accepts past them";
#endif
  data.write("hello.txt", "hi there");
  const int port = startedPort();
  const auto floodStart = std::chrono::steady_clock::now();
  std::vector<int> flood;
  for (int i = 0; i < 300; ++i) {
    const int fd = debugHttpConnect(port, 2);
    if (fd < 0) continue;
    // The blank line that ends the headers is left out, so the server keeps waiting for the rest
    // of the request.
    const std::string unfinished = "GET /hello.txt HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    send(fd, unfinished.data(), unfinished.size(), MSG_NOSIGNAL);
    flood.push_back(fd);
  }
  const auto asked = std::chrono::steady_clock::now();
  const std::string reply = debugHttpExchange(port, debugGet("/hello.txt"));
  const auto answered = std::chrono::steady_clock::now();
  EXPECT_NE(reply.find(" 200 "), std::string::npos) << reply;
  EXPECT_EQ(reply.substr(reply.size() >= 8 ? reply.size() - 8 : 0), "hi there");
  // The complete request may wait for the flood to time out, so the bound is 3 + 1 = 4 seconds.
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(answered - asked).count(),
            std::chrono::milliseconds(kDebugRequestTimeout + std::chrono::seconds(1)).count());

  // Each unfinished request is ended by the server at its time-out (with room
  // for a loaded machine; without the time-out they would stay for half a minute).
  const auto deadline = floodStart + kDebugRequestTimeout + std::chrono::seconds(3);
  size_t ended = 0;
  std::vector<pollfd> waiting;
  for (int fd : flood) waiting.push_back(pollfd{fd, POLLIN, 0});
  while (!waiting.empty() && std::chrono::steady_clock::now() < deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // The cast drops fractions, so 0.4 ms left would become 0 and make poll spin; adding 1 avoids
    // that. On a time-out or error the loop condition checks the deadline again.
    if (poll(waiting.data(), waiting.size(), static_cast<int>(left.count()) + 1) <= 0) continue;
    // Walks backwards so that erasing an entry does not shift those still to be visited.
    for (size_t i = waiting.size(); i-- > 0;) {
      if (!waiting[i].revents) continue;
      char buffer[512];
      const ssize_t n = recv(waiting[i].fd, buffer, sizeof(buffer), MSG_DONTWAIT);
      // The socket stays in the list after data, and a later round sees its close; zero or an
      // error counts as ended.
      if (n > 0) continue;  // an error page before the close
      ++ended;
      waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  EXPECT_EQ(ended, flood.size());
  // Failed connects were skipped in the loop above, so this makes sure that the flood really had
  // its full size.
  EXPECT_EQ(flood.size(), 300u);
  for (int fd : flood) close(fd);
}

TEST_F(DebugHttpServerTest, HostNamesResolveLocallyOrGiveTheZeroAddress) {
  const struct {
    const char* name;
    const char* address;
  } cases[] = {{"localhost", "127.0.0.1"}, {"", "0.0.0.0"}, {"127.0.0.1", "127.0.0.1"}};
  for (const auto& c : cases) EXPECT_EQ(KXHttpServer::getIpByHostName(c.name), c.address) << c.name;
}

TEST_F(DebugHttpServerTest, AReplacedHandlerIdIsForgotten) {
  const int first = luaHandler("return 1");
  const int second = luaHandler("return 2");
  server->registerRequestScript(first);
  server->registerRequestScript(second);
  // An id that is no longer stored pushes nil, which shows that the server released the first
  // handler when the second replaced it.
  toluafix_push_function(L, first);
  EXPECT_TRUE(lua_isnil(L, -1));
  lua_settop(L, 0);
  server->unregisterRequestScript();
  // Zero stands for no handler, and the second function's id is released as well.
  EXPECT_EQ(server->getRequestScript(), 0);
  toluafix_push_function(L, second);
  EXPECT_TRUE(lua_isnil(L, -1));
  lua_settop(L, 0);
}

}  // namespace

}  // namespace gx::test
