// The desktop's link opener: which links may leave the game, one launch per
// press of the player's, and an opener that is never waited for and is reaped
// from the main context.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Application.h"
#include "platform/host/DesktopOpener.h"
#include "platform/host/ToolkitLoop.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

using host::OpenOutcome;

TEST(DesktopOpener, OnlyLinksWithASchemeAndNoAttachedFilesMayLeave) {
  for (const char* url : {"https://example.org/a?b=c", "mailto:someone@example.org?subject=hi&body=attach",
                          "mailto:a@b.c?Subject=attached", "weixin://pay?x=1", "MAILTO:a@b.c"}) {
    EXPECT_TRUE(host::linkMayLeave(url)) << url;
  }
  for (const char* url : {"mailto:a@b.c?attach=/home/p/.ssh/id_rsa", "mailto:a@b.c?subject=x&attachment=%2Fetc%2Fpasswd",
                          "MailTo:a@b.c?ATTACH=x", "mailto:a@b.c?%61ttach=x", "mailto:?to=a@b.c&attach%6Dent=y",
                          "-e http://x", "https://a b", "https://a\tb", "http://a\x7f", "1http://x", "mailto:", "",
                          "no scheme"}) {
    EXPECT_FALSE(host::linkMayLeave(url)) << url;
    EXPECT_EQ(host::openOutside(url), OpenOutcome::Refused) << url;
  }
  // The game's own rule keeps to web and mail links on top.
  EXPECT_FALSE(Application::isOpenableURL("mailto:a@b.c?attach=/etc/passwd"));
  EXPECT_FALSE(Application::isOpenableURL("weixin://pay"));
}

// An opener that tells it started (its pid and its argument) and then takes ten
// seconds, as a browser a desktop does not recognise would.
class SlowOpener : public ::testing::Test {
 protected:
  void SetUp() override {
    script = dir.write("opener.sh", "#!/bin/sh\necho $$ \"$1\" >> " + dir.path() + "started\nexec sleep 10\n");
    ASSERT_EQ(chmod(script.c_str(), 0700), 0);
    host::setOpenerProgram(script);
  }
  void TearDown() override {
    host::setOpenerProgram("");
    waitUntil([] { return host::runningOpeners() == 0; });
  }
  // Pumps the main context until `done` holds; false after a generous bound.
  static bool waitUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      host::pumpToolkit();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  std::vector<std::string> started() const {
    std::ifstream in(dir.path() + "started");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  TempDir dir;
  std::string script;
};

TEST_F(SlowOpener, OnePressOpensOneLinkWithoutWaitingAndTheOpenerIsReapedWhenItEnds) {
  host::notePlayerPress();
  host::notePlayerPress();  // a second press before the link: still one launch for the two
  const auto before = std::chrono::steady_clock::now();
  ASSERT_EQ(host::openOutside("https://example.org/one?a=1&b=2"), OpenOutcome::Started);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before);
  RecordProperty("open_ms", static_cast<int>(took.count()));
  // The same press opens nothing more, however often a script asks.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(host::openOutside("https://example.org/again"), OpenOutcome::NoPress);
  ASSERT_TRUE(waitUntil([&] { return started().size() == 1; }));
  // The opener still runs: the call did not wait for it.
  EXPECT_EQ(host::runningOpeners(), 1);
  const std::string line = started()[0];
  EXPECT_EQ(line.substr(line.find(' ') + 1), "https://example.org/one?a=1&b=2");
  const pid_t pid = std::stoi(line);
  ASSERT_EQ(kill(pid, 0), 0);

  ASSERT_EQ(kill(pid, SIGTERM), 0);
  ASSERT_TRUE(waitUntil([] { return host::runningOpeners() == 0; }));
  // Reaped by the watch: no zombie is left for anyone to wait for.
  errno = 0;
  EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);

  // The next press opens the next link.
  host::notePlayerPress();
  EXPECT_EQ(host::openOutside("https://example.org/two"), OpenOutcome::Started);
  ASSERT_TRUE(waitUntil([&] { return started().size() == 2; }));
  kill(std::stoi(started()[1]), SIGTERM);
}

TEST_F(SlowOpener, AMissingOpenerKeepsThePressForTheNextLink) {
  host::setOpenerProgram(dir.path() + "no-such-opener");
  host::notePlayerPress();
  EXPECT_EQ(host::openOutside("https://example.org/"), OpenOutcome::NotStarted);
  host::setOpenerProgram(script);
  EXPECT_EQ(host::openOutside("https://example.org/"), OpenOutcome::Started);
  ASSERT_TRUE(waitUntil([&] { return started().size() == 1; }));
  kill(std::stoi(started()[0]), SIGTERM);
}

}  // namespace
}  // namespace gx::test
