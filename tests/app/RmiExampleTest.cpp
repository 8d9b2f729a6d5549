// The README's RMI example as a reader follows it, in the shipped `tolvik`: its
// Lua is the example file, the RMI server is started as the README starts it
// from a script (in the background, on a port this run takes), and the script
// connects, calls, hears the push, sees the server go away and comes back once
// the server is started again.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "OwnLuaRun.h"
#include "TolvikRunSupport.h"
#include "support/SpawnedCommand.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

constexpr double kRmiExampleWait = 300;
const char kReadmeServer[] = "build/rmi-server/tests/support/rmi_loopback_server";

// The servers a script started in the background: the shell has ended, so no
// one here is their parent; each is ended when the test ends, however it ends.
struct BackgroundServers {
  std::vector<pid_t> pids;
  ~BackgroundServers() {
    for (pid_t pid : pids) ::kill(pid, SIGTERM);
  }
};

// Gone, or a zombie no one reaps: either way its sockets are closed.
bool processGone(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  const size_t name = line.rfind(')');
  return name == std::string::npos || line.compare(name + 1, 3, " Z ") == 0;
}

bool waitForCondition(const std::function<bool()>& done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// Runs the README's line (the server and the port put in) in a script that ends
// at once, as a reader's script starting it with & goes on; the port the server
// says it listens on, 0 when it could not. Its pid joins `servers`.
int startRmiServerAsTheReadmeDoes(const std::string& line, int port, BackgroundServers* servers) {
  std::string script = line;
  script.replace(script.find(kReadmeServer), sizeof kReadmeServer - 1, TOLVIK_RMI_LOOPBACK_SERVER);
  script.replace(script.find(" 4100 &"), 7, " " + std::to_string(port) + " &");
  SpawnedCommand shell;
  if (!shell.start({"sh", "-c", script + "\necho \"pid $!\""})) return 0;
  const auto said = [&](const std::string& what) { return shell.output().find(what) != std::string::npos; };
  if (!waitForCondition([&] { return said("pid ") && (said("port ") || !shell.running()); }, 60)) return 0;
  waitForCondition([&] { return said("port ") && said("\n"); }, 5);
  const std::string& out = shell.output();
  const size_t pidAt = out.find("pid ");
  servers->pids.push_back(static_cast<pid_t>(std::atoi(out.c_str() + pidAt + 4)));
  const size_t portAt = out.find("port ");
  return portAt == std::string::npos ? 0 : std::atoi(out.c_str() + portAt + 5);
}

// A free port below the system's range for outgoing connections (from 32768): the
// script's retries while no server listens there can never be given it as their
// own port and so connect to themselves.
int startRmiServerBelowEphemeralPorts(const std::string& line, BackgroundServers* servers) {
  std::random_device seed;
  std::uniform_int_distribution<int> below(20000, 32000);
  for (int attempt = 0; attempt < 20; ++attempt) {
    const int port = below(seed);
    if (startRmiServerAsTheReadmeDoes(line, port, servers) == port) return port;
  }
  return 0;
}

TEST(RmiExampleTest, TheReadmesExampleOutlivesItsServer) {
  const std::string readme = readSource("README.md");
  const std::string example = readSource("demo/examples/rmi/Main.lua");
  ASSERT_FALSE(example.empty());
  EXPECT_NE(readme.find("```lua\n" + example + "```\n"), std::string::npos) << "the README quotes the example";
  // The server as the README starts it: built by make rmi-server, in the
  // background of a script, on the example's port.
  ASSERT_NE(readme.find("\n    make rmi-server\n"), std::string::npos);
  ASSERT_NE(readSource("Makefile").find("RMI_SERVER := build/rmi-server\n"), std::string::npos);
  const std::string line = std::string(kReadmeServer) + " 4100 &";
  ASSERT_NE(readme.find("\n    " + line + "\n"), std::string::npos);
  const std::string program = TOLVIK_RMI_LOOPBACK_SERVER;
  const std::string tail = "/tests/support/rmi_loopback_server";
  ASSERT_EQ(program.size() - program.rfind(tail), tail.size()) << program;
  const std::string endpoint = "127.0.0.1:4100";
  const size_t endpointAt = example.find("\"" + endpoint + "\"");
  ASSERT_NE(endpointAt, std::string::npos);

  BackgroundServers servers;
  const int port = startRmiServerBelowEphemeralPorts(line, &servers);
  ASSERT_GT(port, 0);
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

  // Ctrl-C: SIGINT, which the shell had set to be ignored in its background job.
  const pid_t first = servers.pids.back();
  ::kill(first, SIGINT);
  ASSERT_TRUE(waitForCondition([&] { return processGone(first); }, 60));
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
  ASSERT_EQ(startRmiServerAsTheReadmeDoes(line, port, &servers), port);
  ASSERT_TRUE(waitFor(connected, 2) && waitFor("rmi: reply 7\n", 2) && waitFor("rmi: push 300 55\n", 2))
      << game.output();
  const std::string back = game.output().substr(game.output().rfind(connected));
  EXPECT_LT(back.find("rmi: reply 1\n"), back.find("rmi: reply 7\n")) << "the call that waited goes out first\n"
                                                                       << back;

  // The README's kill $!: the session hears the close again.
  ::kill(servers.pids.back(), SIGTERM);
  ASSERT_TRUE(waitForCondition([&] { return processGone(servers.pids.back()); }, 60));
  ASSERT_TRUE(waitFor("rmi: closed after ", 2)) << game.output();

  ::kill(game.pid(), SIGTERM);
  ASSERT_TRUE(game.waitWhile(nullptr, kRmiExampleWait)) << game.output();
  EXPECT_EQ(game.status(), 0) << game.output();
  EXPECT_EQ(game.output().find("LUA ERROR"), std::string::npos) << game.output();
}

}  // namespace
}  // namespace gx::test
