// No log line of a run carries a URL's path, query or user: scripts of the
// shipped `tolvik` play a video, download a file, make HTTP requests of both
// kinds and open a WebSocket, each at an address with a secret in its user,
// path and query, that fails (a refused port, a missing page, a redirect to a
// name); the whole output of the run is read.
#include <gtest/gtest.h>

#include <string>

#include "OwnLuaRun.h"
#include "TolvikRunSupport.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

TEST(PlantedSecretLogTest, NoLogLineOfARunCarriesAnAddressesPathQueryOrUser) {
  HttpTestServer server;
  const std::string missing = "http://SECRETUSER:pw@127.0.0.1:" + std::to_string(server.port()) +
                              "/SECRETPATH/clip.mp4?token=SECRETQUERY#SECRETFRAGMENT";
  const std::string refused = "http://127.0.0.1:" + std::to_string(closedLoopbackPort()) +
                              "/SECRETPATH/clip.mp4?token=SECRETQUERY";
  HttpReply hop;
  hop.status = 302;
  hop.headers = {{"Location", "http://localhost:" + std::to_string(server.port()) + "/SECRETPATH?token=SECRETQUERY"}};
  server.on("/SECRETPATH/hop", hop);
  const std::string redirected = server.url("/SECRETPATH/hop?token=SECRETQUERY");
  const std::string socket = "ws://SECRETUSER@127.0.0.1:" + std::to_string(closedLoopbackPort()) +
                             "/SECRETPATH?token=SECRETQUERY";

  TempDir home;
  EntryScripts scripts;
  scripts.main = "local director = gx.Director:getInstance()\n"
                 "local scene = gx.Scene:create()\n"
                 "director:runWithScene(scene)\n"
                 "local waiting = 0\n"
                 "local function expect() waiting = waiting + 1 end\n"
                 "local function done() waiting = waiting - 1 end\n"
                 "for _, url in ipairs({'" + missing + "', '" + refused + "', '" + redirected + "'}) do\n"
                 "  local video = gxexp.VideoPlayer:create()\n"
                 "  scene:addChild(video)\n"
                 "  expect()\n"
                 "  video:addEventListener(function(_, kind) if kind == 2 then done() end end)\n"
                 "  video:setURL(url)\n"
                 "  video:play()\n"
                 "  expect()\n"
                 "  YourKXHttpClientKO:senDDACtrlParentGet(url, function() done() end, false, 5, 5)\n"
                 "  expect()\n"
                 "  YourKXHttpClientKO:dMarkSomethingInfo(url, gx.FileUtils:getInstance():getWritablePath(), 'f.bin',"
                 " function() done() end, function() end, false)\n"
                 "  expect()\n"
                 "  local request = gx.XMLHttpRequest:new()\n"
                 "  request:open('GET', url)\n"
                 "  request:registerScriptHandler(function() done() end)\n"
                 "  request:send()\n"
                 "end\n"
                 "expect()\n"
                 "local ws = gx.WebSocket:create('" + socket + "')\n"
                 "ws:registerScriptHandler(function() done() end, 3)\n"
                 "local started = os.time()\n"
                 "director:getScheduler():scheduleScriptFunc(function()\n"
                 "  if waiting == 0 or os.time() - started > 60 then\n"
                 "    release_print('secrets: ' .. waiting .. ' still waiting')\n"
                 "    director:endToLua()\n"
                 "  end\n"
                 "end, 0, false)\n";
  const RunResult run = runOwnLua(scripts, "--frames 100000000", home);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("secrets: 0 still waiting"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("VideoPlayer: cannot play http://127.0.0.1"), std::string::npos) << run.output;
  for (const char* secret : {"SECRETUSER", "SECRETPATH", "SECRETQUERY", "SECRETFRAGMENT", "clip.mp4"}) {
    EXPECT_EQ(run.output.find(secret), std::string::npos) << secret << " in:\n" << run.output;
  }
}

}  // namespace
}  // namespace gx::test
