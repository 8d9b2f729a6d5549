// The README's RMI example as a reader follows it, in the shipped `tolvik`: its
// Lua is the example file, the test build's RMI server is started with the
// README's command line (on a port this run takes), and the script connects,
// calls, hears the push, sees the server go away and comes back once the server
// is started again.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <random>
#include <string>

#include "OwnLuaRun.h"
#include "TolvikRunSupport.h"
#include "support/SpawnedCommand.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

constexpr double kRmiExampleWait = 300;

// The server on `port`; the port it says it listens on, 0 when it could not.
int startRmiServer(SpawnedCommand& server, int port) {
  if (!server.start({TOLVIK_RMI_LOOPBACK_SERVER, std::to_string(port)})) return 0;
  const bool said = server.waitUntil([&] { return server.output().find('\n') != std::string::npos; }, nullptr, 60);
  const std::string& out = server.output();
  return said && out.rfind("port ", 0) == 0 ? std::atoi(out.c_str() + 5) : 0;
}

// A free port below the system's range for outgoing connections (from 32768): the
// script's retries while no server listens there can never be given it as their
// own port and so connect to themselves.
int startRmiServerBelowEphemeralPorts(SpawnedCommand& server) {
  std::random_device seed;
  std::uniform_int_distribution<int> below(20000, 32000);
  for (int attempt = 0; attempt < 20; ++attempt) {
    const int port = below(seed);
    if (startRmiServer(server, port) == port) return port;
    server.kill();  // it could not listen there
  }
  return 0;
}

TEST(RmiExampleTest, TheReadmesExampleOutlivesItsServer) {
  const std::string readme = readSource("README.md");
  const std::string example = readSource("demo/examples/rmi/Main.lua");
  ASSERT_FALSE(example.empty());
  EXPECT_NE(readme.find("```lua\n" + example + "```\n"), std::string::npos) << "the README quotes the example";
  // The server as the README starts it: this build's program, on the example's port.
  const std::string command = "build/test/tests/support/rmi_loopback_server";
  ASSERT_NE(readme.find("\n    " + command + " 4100\n"), std::string::npos);
  const std::string program = TOLVIK_RMI_LOOPBACK_SERVER;
  const std::string tail = "/tests/support/rmi_loopback_server";
  ASSERT_EQ(program.size() - program.rfind(tail), tail.size()) << program;
  const std::string endpoint = "127.0.0.1:4100";
  const size_t endpointAt = example.find("\"" + endpoint + "\"");
  ASSERT_NE(endpointAt, std::string::npos);

  SpawnedCommand server;
  const int port = startRmiServerBelowEphemeralPorts(server);
  ASSERT_GT(port, 0) << server.output();
  const std::string here = "127.0.0.1:" + std::to_string(port);
  EntryScripts scripts;
  scripts.main = example;
  scripts.main.replace(endpointAt + 1, endpoint.size(), here);
  ASSERT_EQ(packOwnLua(scripts), "");

  const TempDir home;
  SpawnedCommand game;
  ASSERT_TRUE(game.start({"sh", "-c",
                          "exec '" + stage().path() + "tolvik' --frames 100000000 --settings '" TOLVIK_SETTINGS
                          "' 2>&1"},
                         {"HOME=" + home.path(), "XDG_CONFIG_HOME=" + home.path() + "config",
                          "XDG_DATA_HOME=" + home.path() + "data", "XDG_CACHE_HOME=" + home.path() + "cache"}));
  const auto waitFor = [&](const std::string& text, size_t count = 1) {
    return game.waitUntil([&] { return countOf(game.output(), text) >= count; }, nullptr, kRmiExampleWait);
  };
  const std::string connected = "rmi: connected to " + here + "\n";
  ASSERT_TRUE(waitFor(connected) && waitFor("rmi: reply 7\n") && waitFor("rmi: push 300 55\n") &&
              waitFor("rmi: push asked\n"))
      << game.output();

  // Ctrl-C in the server's terminal.
  ::kill(server.pid(), SIGINT);
  ASSERT_TRUE(server.waitWhile(nullptr, 60));
  const std::string failed = "rmi: call failed 20004 CConnectionNotConnectException\n";
  ASSERT_TRUE(waitFor("rmi: closed after ") && waitFor(failed)) << game.output();
  // Closed, the session is forgotten: the next call finds none; the retries that
  // cannot connect fail the call that waited for them.
  const std::string log = game.output();
  const size_t closed = log.find("rmi: closed after ");
  const size_t none = log.find("rmi: no session, call dropped\n");
  const size_t refused = log.find("rmi: cannot connect (111)\n");
  EXPECT_TRUE(closed < none && none < refused && refused < log.find(failed)) << log;

  // Started again on the same port, as the README's command line does.
  SpawnedCommand again;
  ASSERT_EQ(startRmiServer(again, port), port) << again.output();
  ASSERT_TRUE(waitFor(connected, 2) && waitFor("rmi: reply 7\n", 2) && waitFor("rmi: push 300 55\n", 2))
      << game.output();
  const std::string back = game.output().substr(game.output().rfind(connected));
  EXPECT_LT(back.find("rmi: reply 1\n"), back.find("rmi: reply 7\n")) << "the call that waited goes out first\n"
                                                                       << back;

  ::kill(game.pid(), SIGTERM);
  ASSERT_TRUE(game.waitWhile(nullptr, kRmiExampleWait)) << game.output();
  EXPECT_EQ(game.status(), 0) << game.output();
  EXPECT_EQ(game.output().find("LUA ERROR"), std::string::npos) << game.output();
}

}  // namespace
}  // namespace gx::test
