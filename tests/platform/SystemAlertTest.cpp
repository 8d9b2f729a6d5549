// The system alert's queue and the link opener: what reaches the presenter and
// the opener, in which order, and what is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/host/SystemAlert.h"
#include "support/RecordingDesktop.h"

namespace gx {
namespace {

using test::RecordingDesktop;

TEST(HostLinks, TheOpenerGetsTheExactAddressAndNeverARefusedOne) {
  RecordingDesktop desktop;
  Application* application = Application::getInstance();
  ASSERT_NE(application, nullptr);
  const std::string query = "https://example.org/p?a=1&b=%20x#frag;$(id)`id`";
  EXPECT_TRUE(application->openURL(query));
  EXPECT_TRUE(application->openURL("mailto:someone@example.org"));
  ::testing::internal::CaptureStdout();
  const char* const refusedUrls[] = {"file:///etc/passwd", "javascript:alert(1)?token=SECRET", "JavaScript:x",
                                     "https://a\nb",       "https://a\tb",                      "https://a\x1b[2Jb",
                                     "http://a b/p?token=SECRET", "-e http://x", ""};
  for (const char* refused : refusedUrls) EXPECT_FALSE(application->openURL(refused)) << refused;
  // A refused link is logged as its scheme and host, one line each: nothing of a
  // query that may hold a token, no control character that could forge a line.
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(log.find("SECRET"), std::string::npos) << log;
  EXPECT_EQ(log.find('\x1b'), std::string::npos) << log;
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), static_cast<long>(std::size(refusedUrls))) << log;
  EXPECT_NE(log.find("refused 'javascript:'"), std::string::npos) << log;
  EXPECT_NE(log.find("refused 'file://'"), std::string::npos) << log;
  EXPECT_EQ(desktop.urls, (std::vector<std::string>{query, "mailto:someone@example.org"}));
}

TEST(HostAlerts, ASecondAlertWaitsUntilTheFirstIsAnswered) {
  RecordingDesktop desktop;
  desktop.holdAnswers = true;
  host::showSystemAlert({"提示", "first", "确定"});
  host::showSystemAlert({"提示", "second", "确定"});
  host::showSystemAlert({"提示", "third", "确定"});
  ASSERT_EQ(desktop.alerts.size(), 1u);
  EXPECT_EQ(desktop.alerts[0].title, "提示");
  EXPECT_EQ(desktop.alerts[0].message, "first");
  EXPECT_EQ(desktop.alerts[0].button, "确定");
  EXPECT_EQ(host::waitingSystemAlerts(), 2u);

  desktop.unanswered[0]();
  EXPECT_EQ(desktop.alertMessages(), (std::vector<std::string>{"first", "second"}));
  // A second answer to the first alert is stale: the one shown stays.
  desktop.unanswered[0]();
  EXPECT_EQ(desktop.alerts.size(), 2u);
  EXPECT_EQ(host::waitingSystemAlerts(), 1u);

  // An answer given while the presenter shows the next alert (the presenter
  // answers at once from now on) lets the rest through in order.
  desktop.holdAnswers = false;
  desktop.unanswered[1]();
  EXPECT_EQ(desktop.alertMessages(), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(host::waitingSystemAlerts(), 0u);
  host::showSystemAlert({"提示", "fourth", "确定"});
  EXPECT_EQ(desktop.alerts.back().message, "fourth");
}

TEST(HostAlerts, EachTextShowsAtMostFourKilobytesCutBetweenCharacters) {
  RecordingDesktop desktop;
  std::string message;
  while (message.size() < (1u << 20)) message += "网络错误 line\n";
  const std::string button(5000, 'b');
  host::showSystemAlert({"提示", message, button});
  ASSERT_EQ(desktop.alerts.size(), 1u);
  const std::string& shown = desktop.alerts[0].message;
  const std::string mark = "\u2026";
  ASSERT_GT(shown.size(), mark.size());
  EXPECT_LE(shown.size(), 4096 + mark.size());
  EXPECT_GT(shown.size(), 4090u);
  EXPECT_EQ(shown.substr(shown.size() - mark.size()), mark);
  // Cut between two characters: what stays is the start of the message.
  EXPECT_EQ(message.compare(0, shown.size() - mark.size(), shown, 0, shown.size() - mark.size()), 0);
  EXPECT_EQ(desktop.alerts[0].button, std::string(4096, 'b') + mark);
  EXPECT_EQ(desktop.alerts[0].title, "提示");
}

TEST(HostAlerts, AnAnswerFromBeforeAResetIsIgnored) {
  std::function<void()> oldAnswer;
  {
    RecordingDesktop desktop;
    desktop.holdAnswers = true;
    host::showSystemAlert({"提示", "old", "确定"});
    host::showSystemAlert({"提示", "dropped", "确定"});
    oldAnswer = desktop.unanswered[0];
  }
  RecordingDesktop desktop;
  desktop.holdAnswers = true;
  host::showSystemAlert({"提示", "new", "确定"});
  oldAnswer();
  EXPECT_EQ(desktop.alertMessages(), std::vector<std::string>{"new"});
  EXPECT_EQ(host::waitingSystemAlerts(), 0u);
}

TEST(HostAlerts, AHeadlessRunOnlyLogsTheAlert) {
  EXPECT_EQ(host::windowAlertPresenter(), nullptr);
  ::testing::internal::CaptureStdout();
  host::showSystemAlert({"提示", "网络错误", "确定"});
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("提示: 网络错误 [确定]"), std::string::npos) << log;
  EXPECT_EQ(host::waitingSystemAlerts(), 0u);
}

}  // namespace
}  // namespace gx
