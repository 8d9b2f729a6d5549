/*
 * Checks which URLs the openers accept, that the pasteboard keeps its latest string, and how a
 * countdown button ticks, finishes, restarts and goes away. The URL cases run through a recording
 * opener and a host opener, which must agree. The countdown tests move a test clock by hand, so
 * callbacks arrive during advance() and their times can be measured from the start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitTestSupport.h"
#include "SdkTestSupport.h"
#include "publisher-sdk/platform/kit/CountdownButton.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"

namespace vx::test {
namespace {

struct OpenCase {
  const char* url;
  bool allowed;
};

TEST(KitUrlOpener, OpensOnlyWebAndConfiguredSchemes) {
  // Each answer must hold for canOpen(), open() and argumentsFor() alike. An accepted scheme is
  // not enough: a line break, nothing after the colon, or an attach or Attachment parameter in a
  // mailto gets the URL refused.
  const OpenCase cases[] = {
      {"http://example.test/box?id=1", true},
      {"HTTPS://example.test/", true},
      {"weixin://dl/business", true},  // configured as installed
      {"alipay://pay", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"https://x.test/\n--help", false},
      {"no scheme here", false},
      {"", false},
      {"https:", false},
      {"mailto:help@example.test?subject=pay", true},  // configured as installed
      {"mailto:help@example.test?attach=/home/player/.ssh/id_rsa", false},
      {"mailto:help@example.test?subject=x&Attachment=%2Fetc%2Fpasswd", false},
  };
  LogCapture log;
  // Configured as Weixin here but opened as weixin, so schemes must match whatever their letter
  // case.
  kit::RecordingUrlOpener rec({"Weixin", "mailto"});
  kit::HostUrlOpener host({"weixin", "mailto"});
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    EXPECT_EQ(rec.canOpen(c.url), c.allowed) << c.url;
    EXPECT_EQ(rec.open(c.url), c.allowed) << c.url;
    // Kept in call order and added once per URL, so the final comparison also shows that canOpen()
    // records nothing.
    if (c.allowed) expected.push_back(c.url);
    // The host's handler gets the URL alone, as one argument, or nothing at all.
    auto args = host.argumentsFor(c.url);
    if (c.allowed) {
      EXPECT_EQ(args, (std::vector<std::string>{"xdg-open", c.url}));
    } else {
      EXPECT_TRUE(args.empty()) << c.url;
    }
  }
  EXPECT_EQ(rec.opened(), expected);
  EXPECT_NE(log.joined().find("refused a URL with scheme \"javascript\""), std::string::npos);
}

TEST(KitPasteboard, KeepsTheLastString) {
  kit::Pasteboard board;
  EXPECT_FALSE(board.hasString());
  board.setString("invite-42");
  board.setString("code 7");
  EXPECT_EQ(board.string(), "code 7");
}

using KitCountdownTest = KitTest;

TEST_F(KitCountdownTest, TitlesEachSecondLeftThenFinishesOnce) {
  auto button = std::make_shared<kit::CountdownButton>(kit::Rect(0, 0, 100, 30));
  std::vector<std::pair<int, double>> changes;  // (seconds left, when)
  std::vector<double> finishes;
  const double t0 = (clock->steadyNow() / 1e9);
  button->onChange([&](kit::CountdownButton&, int left) {
    changes.emplace_back(left, (clock->steadyNow() / 1e9) - t0);
    return std::to_string(left) + "s";
  });
  button->onFinish([&](kit::CountdownButton&, int) {
    finishes.push_back((clock->steadyNow() / 1e9) - t0);
    return std::string("Resend");
  });
  button->start(30);
  EXPECT_FALSE(button->isEnabled());
  for (int i = 0; i < 40; ++i) clock->advance(1);
  // An ASSERT, because the loop below indexes 29 entries. Ticks come at seconds 1 to 29 with 29
  // down to 1 left; second 30 belongs to onFinish alone.
  ASSERT_EQ(changes.size(), 29u);
  for (int i = 0; i < 29; ++i) {
    EXPECT_EQ(changes[i].first, 29 - i);
    EXPECT_NEAR(changes[i].second, i + 1, 1e-6);
  }
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_NEAR(finishes[0], 30, 1e-6);
  EXPECT_EQ(button->currentTitle(), "Resend");
  EXPECT_TRUE(button->isEnabled());

  // A restart drops the old count; a destroyed button is never called back.
  changes.clear();
  button->start(5);
  // Two ticks fall within 2.5 seconds, with 4 and 3 left. The restarted count loses its button
  // before its first tick, so the total stays 2.
  clock->advance(2.5);
  button->start(3);
  button.reset();
  clock->advance(10);
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(KitCountdownTest, StartingWithNoSecondsStopsACountInProgress) {
  auto button = std::make_shared<kit::CountdownButton>(kit::Rect(0, 0, 100, 30));
  int changes = 0;
  button->onChange([&](kit::CountdownButton&, int left) {
    ++changes;
    return std::to_string(left);
  });
  button->start(10);
  clock->advance(2);
  // The ticks at seconds 1 and 2 have already run; the 20 seconds that follow must add none.
  button->start(0);
  EXPECT_FALSE(button->isCounting());
  EXPECT_TRUE(button->isEnabled());
  clock->advance(20);
  EXPECT_EQ(changes, 2);
}

TEST_F(KitCountdownTest, AChangeBlockMayLetTheButtonGo) {
  auto button = std::make_shared<kit::CountdownButton>(kit::Rect(0, 0, 100, 30));
  std::weak_ptr<kit::CountdownButton> weak = button;
  int changes = 0;
  // Captures button by reference: a copied shared_ptr inside the stored callback would keep the
  // button alive, and weak would not expire.
  button->onChange([&](kit::CountdownButton&, int left) {
    ++changes;
    button.reset();  // the screen closes and lets its button go
    return std::to_string(left);
  });
  button->start(5);
  clock->advance(1);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(weak.expired());
  clock->advance(10);
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace vx::test
