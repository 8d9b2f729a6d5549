// Scripts' HTTP requests and downloads through the class table, with Lua functions
// for the replies, against the loopback server.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GameLuaSupport.h"
#include "KXHttpFixture.h"
#include "Tolvik.h"
#include "scripting/LuaHeaders.h"

namespace gx::test {

namespace {

// Runs Lua snippets that send requests through the registered class table, while the fixture's
// server answers them. Replies reach Lua functions that append lines to the global got or set
// other globals, and the C++ side pumps frames until those globals show that the replies are in.
// Server routes have to be set before run(), because run() already sends the requests.
class ScriptHttpBindingsTest : public KXHttpFixture {
 protected:
  void SetUp() override {
    KXHttpFixture::SetUp();
    register_qd_script_modules(L);
    // tostring() around each field lets a missing one show up as "nil"; joining nil directly would
    // raise an error inside the callback.
    run("got = {}\n"
        "function recorder(tag)\n"
        "  return function(t)\n"
        "    got[#got + 1] = tag .. ' ' .. tostring(t.status) .. ' ' .. tostring(t.dlstatus) .. ' ' .. tostring(t.data)\n"
        "  end\n"
        "end");
  }

  void run(const std::string& code) { runLuaForGameTest(L, code); }
  std::string eval(const std::string& expression) { return evalLuaForGameTest(L, expression); }
  // Replies may arrive in any order, so a sorted copy is joined with '|' and got itself keeps the
  // arrival order.
  std::string got() { return eval("table.concat((function() local t = {} for i, v in ipairs(got) do t[i] = v end "
                                  "table.sort(t) return t end)(), '|')"); }
  int gotCount() { return std::stoi(eval("#got")); }
};

TEST_F(ScriptHttpBindingsTest, RequestFunctionsTakeLuaFunctionsAndDefaults) {
  server().on("/text", HttpReply{200, "plain", {}});
  server().on("/post", HttpReply{200, "posted", {}});
  server().on("/fetch", HttpReply{200, "abc|{&&}|saved bytes", {}});
  const std::string folder = data.path() + "fetched/";
  const std::string upload = scratch.write("upload.bin", "file body");
  // select('#', ...) counts results, which tells a call that returns nothing (0) from one that
  // returns nil (1).
  run("URL = '" + server().url("/text") + "' POST = '" + server().url("/post") + "' FETCH = '" +
      server().url("/fetch") + "' FOLDER = '" + folder + "' UPLOAD = '" + upload + "'\n"
      "local C = YourKXHttpClientKO\n"
      // Default unpack: plain text does not inflate.
      "C:senDDACtrlParentGet(URL, recorder('get-default'))\n"
      "C:senDDACtrlParentGet(URL, recorder('get-raw'), false)\n"
      // A number as the body is sent as its decimal text.
      "C:sCongLookupPNet(POST, 42, recorder('post'), false, 30, 60, true)\n"
      "C:toBeingSegisteringPYourFi(recorder('upload'), nil, POST, UPLOAD, false)\n"
      "C:toGetBBCFDNARemove(recorder('fetch'), nil, FETCH, 'part.bin', FOLDER)\n"
      // Not a function: the request runs and its reply calls nothing.
      "silent = C:senDDACtrlParentGet(URL, 'no function', false)\n"
      "short = select('#', C:senDDACtrlParentGet(URL))\n"
      "badTimeout = select('#', C:senDDACtrlParentGet(URL, recorder('never'), false, 'x'))\n");
  EXPECT_EQ(eval("tolua.type(silent)"), "YourKXHttpClientKO");
  EXPECT_EQ(eval("short"), "0");
  EXPECT_EQ(eval("badTimeout"), "0");
  // Five calls have a recorder and a valid argument list, so five lines are due. settle() comes
  // before the exact comparison, which would also expose a sixth line such as one tagged 'never'.
  ASSERT_TRUE(framesUntil([&] { return gotCount() >= 5; })) << got();
  settle();
  // The fetch body is split at its marker: "abc" reaches the callback as data, and "saved bytes"
  // ends up in part.bin. Under the default unpack, the plain body gives dlstatus 5 and data -1
  // although the HTTP status is still 200.
  EXPECT_EQ(got(),
            "fetch 200 0 abc|get-default 200 5 -1|get-raw 200 0 plain|post 200 0 posted|upload 200 0 posted");
  std::ifstream in(folder + "part.bin", std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "saved bytes");
  ASSERT_EQ(server().requestsTo("/post").size(), 2u);
  // The two posts can reach the server in either order, so their bodies are sorted before
  // comparing.
  std::vector<std::string> bodies;
  for (const auto& request : server().requestsTo("/post")) bodies.push_back(request.body);
  std::sort(bodies.begin(), bodies.end());
  EXPECT_EQ(bodies, (std::vector<std::string>{"42", "file body"}));
}

TEST_F(ScriptHttpBindingsTest, DownloadsReportToTheLuaFunctions) {
  server().on("/file.bin", HttpReply{200, std::string(5000, 'd'), {}});
  const std::string folder = data.path() + "downloads/";
  run("YourKXHttpClientKO:sDowDescBBCNumParent(2)\n"
      "progress = 0\n"
      "done = nil\n"
      "request = YourKXHttpClientKO:dMarkSomethingInfo('" + server().url("/file.bin") + "', '" + folder +
      "', 'file.bin', function(t) done = t.status .. ' ' .. t.dlstatus .. ' ' .. t.dlmsg end,"
      " function(t) progress = progress + 1 end, false)\n"
      "empty = YourKXHttpClientKO:dMarkSomethingInfo('', '" + folder + "', 'x.bin', function() end, nil)\n");
  EXPECT_EQ(eval("tolua.type(request)"), "YourKXHttpClientKO");
  EXPECT_EQ(eval("empty"), "nil");
  // The callback builds the whole text before assigning done, so any value other than nil is
  // complete.
  ASSERT_TRUE(framesUntil([&] { return eval("done") != "nil"; }));
  EXPECT_EQ(eval("done"), "200 0 0");
  std::ifstream in(folder + "file.bin", std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()).size(), 5000u);
  run("YourKXHttpClientKO:purShiftTargetDowChildren()");
}

}  // namespace

}  // namespace gx::test
