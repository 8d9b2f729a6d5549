// A script author's debug HTTP server in the shipped `tolvik`: without a
// "debugServerToken" setting the run's token is in a file only its owner reads,
// which the server's log line names (never the token), and a request carrying
// it in "X-Debug-Token" reaches the script's handler.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "OwnLuaRun.h"
#include "support/ConsoleClient.h"
#include "support/EnvironmentMissing.h"
#include "support/RunCommand.h"
#include "support/SpawnedCommand.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

const char kServerScript[] = R"(
local director = gx.Director:getInstance()
director:runWithScene(gx.Scene:create())
local server = RemoveKXHttpServerChildren:getInstance()
server:rTargetReqCCUScInfo(function(request)
  server:mgCCUDescNet("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nstatus of " .. request.url)
end)
server:start()
)";

// A script's main packed and run headless, the debug server on a port the
// system picks, the home folders under a folder of the test's.
class DebugServerTokenTest : public ::testing::Test {
 protected:
  // Starts the run with `config` as the config folder (under the test's
  // home, which is HOME) and waits for the server's log line; `listening` is
  // what the log says from the port on.
  void start(const std::string& main, const std::string& config) {
    EntryScripts scripts;
    scripts.main = main;
    ASSERT_EQ(packOwnLua(scripts), "");
    const std::string settings = settingsWith(home, R"("debugServerPorts":"127.0.0.1:0")");
    ASSERT_TRUE(game.start({"sh", "-c",
                            "exec '" + stage().path() + "tolvik' --frames 100000000 --settings '" + settings + "' 2>&1"},
                           {"HOME=" + home.path(), "XDG_CONFIG_HOME=" + home.path() + config,
                            "XDG_DATA_HOME=" + home.path() + "data", "XDG_CACHE_HOME=" + home.path() + "cache"}));
    const std::string line = "KXHttpServer: listening on loopback port ";
    ASSERT_TRUE(game.waitUntil([&] { return game.output().find(line) != std::string::npos; }, nullptr, 300))
        << game.output();
    const std::string log = game.output();
    listening = log.substr(log.find(line) + line.size());
  }
  // SIGTERM ends the run cleanly.
  void end() {
    ::kill(game.pid(), SIGTERM);
    ASSERT_TRUE(game.waitWhile(nullptr, 300)) << game.output();
    EXPECT_EQ(game.status(), 0) << game.output();
  }

  TempDir home;
  SpawnedCommand game;
  std::string listening;
};

TEST_F(DebugServerTokenTest, AScriptAuthorSendsTheTokenFromTheFileTheLogNames) {
  ASSERT_NO_FATAL_FAILURE(start(kServerScript, "config"));
  const std::string log = game.output();
  int port = 0;
  char path[512] = {};
  ASSERT_EQ(std::sscanf(listening.c_str(), "%d, token in %511s", &port, path), 2) << log;
  EXPECT_EQ(std::string(path).rfind(home.path() + "config/", 0), 0u) << path;
  struct stat info {};
  ASSERT_EQ(stat(path, &info), 0) << path;
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  std::string token;
  std::ifstream(path) >> token;
  ASSERT_EQ(token.size(), 32u);
  EXPECT_EQ(log.find(token), std::string::npos) << "the token itself is never logged";

  const std::string reply = getFromDebugServer(port, "/status", token);
  EXPECT_EQ(reply.rfind("HTTP/1.0 200 OK\r\n", 0), 0u) << reply;
  EXPECT_NE(reply.find("status of /status"), std::string::npos) << reply;
  for (const std::string& wrong : {std::string(), "not-" + token, token.substr(1)}) {
    const std::string refused = getFromDebugServer(port, "/status", wrong);
    EXPECT_NE(refused.find(" 403 "), std::string::npos) << wrong << "\n" << refused;
  }
  end();
}

// The README's debug-server example as a reader follows it: its Lua is the
// example file, and its curl line, run as written with the port this run took,
// is answered 200 by the example's handler.
TEST_F(DebugServerTokenTest, TheReadmesExampleAnswers200AsWritten) {
  const std::string readme = readSource("README.md");
  const std::string example = readSource("demo/examples/debug-server/Main.lua");
  ASSERT_FALSE(example.empty());
  EXPECT_NE(readme.find("```lua\n" + example + "```\n"), std::string::npos) << "the README quotes the example";
  const size_t at = readme.find("curl -H \"X-Debug-Token: ");
  ASSERT_NE(at, std::string::npos);
  std::string command = readme.substr(at, readme.find('\n', at) - at);
  const std::string address = "http://127.0.0.1:13140/status";
  ASSERT_EQ(command.size() - command.rfind(address), address.size()) << command;
  if (runCommand("command -v curl") != 0) return environmentMissing("curl is not installed");

  // ~/.config/tolvik/debug-server-token, as the line reads it.
  ASSERT_NO_FATAL_FAILURE(start(example, ".config"));
  const int port = std::atoi(listening.c_str());
  ASSERT_GT(port, 0) << game.output();
  command.replace(command.rfind("13140"), 5, std::to_string(port));
  std::string reply;
  EXPECT_EQ(runCommand("export HOME='" + home.path() + "'; " + command + " --silent --include --max-time 30", &reply), 0)
      << command;
  EXPECT_EQ(reply.rfind("HTTP/1.0 200 OK\r\n", 0), 0u) << reply;
  EXPECT_NE(reply.find("\r\n\r\nrunning, asked for /status\n"), std::string::npos) << reply;
  end();
}

}  // namespace
}  // namespace gx::test
