// Local notifications delivered to fake desktop notification services on the
// test's private session bus, at the moments a test clock gives: python3-dbusmock's
// notification daemon, and a service that takes calls and never answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/DesktopNotifications.h"
#include "host/LocalNotificationHost.h"
#include "notify/KXPushNotificationCenterIOS.h"
#include "platform/FileUtils.h"
#include "platform/host/FileUtilsLinux.h"
#include "platform/host/ToolkitLoop.h"
#include "support/BusFake.h"
#include "support/EnvironmentMissing.h"
#include "support/SceneDoubles.h"
#include "support/TempDir.h"
#include "support/CpuWaits.h"

namespace gx::test {

namespace {

using Clock = std::chrono::steady_clock;

// A scheduler over a fake service started for the suite, with a test clock.
class NotificationFixture : public ::testing::Test {
 protected:
  static void startFake(const std::function<bool(BusFake&, const std::string&, std::string*)>& start) {
    folder_ = new TempDir();
    fake_ = new BusFake();
    why_ = new std::string();
    if (!start(*fake_, folder_->path() + "calls.log", why_)) {
      delete fake_;
      fake_ = nullptr;
    }
  }
  static void TearDownTestSuite() {
    delete fake_;
    delete folder_;
    delete why_;
    fake_ = nullptr;
    folder_ = nullptr;
    why_ = nullptr;
  }

  void SetUp() override {
    if (!fake_) return environmentMissing(*why_);
    FileUtils::destroyInstance();
    FileUtilsLinux::setDefaultBundle(root.path(), "org.tolvik.test");
    host().reset();
    host().setClock([this] { return now; });
    ios = KXPushNotificationCenter_iOS::getInstance();
    // What the tests before sent (the closes of their reset among them) is
    // counted before this one starts.
    ASSERT_TRUE(fake_->caughtUp()) << "the fake service did not answer";
    notifiesBefore = fake_->calls("Notify").size();
    closesBefore = fake_->calls("CloseNotification").size();
  }
  void TearDown() override {
    KXPushNotificationCenter_iOS::destroyInstance();
    host().reset();
    FileUtils::destroyInstance();
    FileUtilsLinux::setDefaultBundle("", "");
  }

  static tolvik::LocalNotificationHost& host() { return tolvik::LocalNotificationHost::instance(); }
  std::vector<std::string> newNotifies() const {
    std::vector<std::string> all = fake_->calls("Notify");
    return std::vector<std::string>(all.begin() + notifiesBefore, all.end());
  }
  size_t newCloses() const { return fake_->calls("CloseNotification").size() - closesBefore; }
  // Pumps the main context as the frame does until `done` holds (a generous
  // bound); answers the longest pump.
  static Clock::duration pumpUntil(const std::function<bool()>& done, bool* held = nullptr) {
    Clock::duration longest{};
    const auto end = Clock::now() + std::chrono::seconds(20);
    bool ok = true;
    while (!done()) {
      if (Clock::now() > end) {
        ok = false;
        break;
      }
      const gx::test::ThreadBusyClock pass;
      gx::host::pumpToolkit();
      longest = std::max(longest, pass.elapsed());
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (held) *held = ok;
    return longest;
  }

  // Three due in one tick against the silent service; answers the longest pass.
  Clock::duration threeDueInOneTick() {
    tolvik::LocalNotificationHost& host = this->host();
    for (const char* body : {"one", "two", "three"}) ios->addLocalNotificationSinceTime(0, body);
    ios->active();
    const gx::test::ThreadBusyClock pass;
    host.showDue();
    Clock::duration longest = pass.elapsed();
    EXPECT_EQ(host.unansweredOnDesktop(), 3u);
    bool held = false;
    longest = std::max(longest, pumpUntil([&] { return host.unansweredOnDesktop() == 0; }, &held));
    EXPECT_TRUE(held) << "the calls were never given up on";
    return longest;
  }

  static BusFake* fake_;
  static TempDir* folder_;
  static std::string* why_;

  testing::DirectorScope director;
  TempDir root;
  KXPushNotificationCenter_iOS* ios = nullptr;
  int64_t now = 1767700000;
  size_t notifiesBefore = 0;
  size_t closesBefore = 0;
};
BusFake* NotificationFixture::fake_ = nullptr;
TempDir* NotificationFixture::folder_ = nullptr;
std::string* NotificationFixture::why_ = nullptr;

// The notification daemon as dbusmock fakes it: it reads markup in bodies.
class DesktopNotificationTest : public NotificationFixture {
 protected:
  static void SetUpTestSuite() {
    startFake([](BusFake& fake, const std::string& log, std::string* why) {
      return fake.startTemplate("notification_daemon", "org.freedesktop.Notifications", "", log, why);
    });
  }
};

TEST_F(DesktopNotificationTest, EachShowsAtItsTimeWithItsBadgeAndSoundAndCancelClosesThem) {
  const std::string bell = root.write("bell.caf", "sound");
  ios->addLocalNotificationSinceTime(60, "second");
  ios->setNotificationSoundName("bell");
  ios->addLocalNotificationSinceTime(30, "first 你好");
  ios->setNotificationSoundName("missing");
  ios->addLocalNotificationSinceTime(90, "third");
  ios->addLocalNotificationSinceTime(3600, "much later");
  ios->active();

  host().showDue();
  EXPECT_EQ(host().unansweredOnDesktop(), 0u) << "nothing before its time";
  now += 30;
  host().showDue();
  now += 70;
  host().showDue();
  bool held = false;
  pumpUntil([&] { return newNotifies().size() >= 3 && host().unansweredOnDesktop() == 0; }, &held);
  ASSERT_TRUE(held) << newNotifies().size();
  const std::vector<std::string> shown = newNotifies();
  ASSERT_EQ(shown.size(), 3u);
  // Summary the game's name, body the alert body; a named sound whose file
  // exists gives its full path, a missing one and the default sound none.
  const struct {
    const char* texts;
    bool bellSound;
  } expected[] = {{"\"Tolvik\" \"first 你好\"", true}, {"\"Tolvik\" \"second\"", false},
                  {"\"Tolvik\" \"third\"", false}};
  for (size_t i = 0; i < 3; ++i) {
    const std::string& call = shown[i];
    EXPECT_NE(call.find(expected[i].texts), std::string::npos) << call;
    EXPECT_NE(call.find("\"x-tolvik-badge\": " + std::to_string(i + 1)), std::string::npos) << call;
    EXPECT_EQ(call.find("\"sound-file\": \"" + bell + "\"") != std::string::npos, expected[i].bellSound) << call;
    if (!expected[i].bellSound) {
      EXPECT_EQ(call.find("sound-file"), std::string::npos) << call;
    }
  }
  EXPECT_EQ(host().shown.size(), 3u);

  // Becoming active again closes what shows and drops what waits.
  ios->removeAllNotification();
  pumpUntil([&] { return newCloses() >= 3; }, &held);
  EXPECT_EQ(newCloses(), 3u);
  now += 7200;
  host().showDue();
  pumpUntil([] { return host().unansweredOnDesktop() == 0; });
  EXPECT_EQ(newNotifies().size(), 3u) << "a cancelled request never shows";
}

TEST_F(DesktopNotificationTest, TheBodyIsPlainTextAndTheSummaryTheGamesName) {
  root.write("Info.plist",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
             "<key>CFBundleName</key><string>星辰 &amp; 海</string></dict></plist>");
  // Markup a page would use to link or to show a local file, and bytes that are
  // no UTF-8: one mark per byte, the rest kept.
  ios->addLocalNotificationSinceTime(0, "<a href='https://x.example'>go</a> <img src=\"file:///etc/passwd\"/> & "
                                        "ok\xff\xfe!\xe4\xbd");
  ios->active();
  host().showDue();
  bool held = false;
  pumpUntil([&] { return newNotifies().size() == 1 && host().unansweredOnDesktop() == 0; }, &held);
  ASSERT_TRUE(held);
  const std::string call = newNotifies()[0];
  EXPECT_NE(call.find("\"星辰 & 海\" 0 \"\" \"星辰 & 海\""), std::string::npos) << call;
  EXPECT_NE(call.find("&lt;a href=&apos;https://x.example&apos;&gt;go&lt;/a&gt; &lt;img "
                      "src=&quot;file:///etc/passwd&quot;/&gt; &amp; ok\xef\xbf\xbd\xef\xbf\xbd!"
                      "\xef\xbf\xbd\xef\xbf\xbd\""),
            std::string::npos)
      << call;
  EXPECT_EQ(call.find("<a href"), std::string::npos) << call;
}

// Thousands due at once go out a bounded number a pass, earliest first; a body
// past 4 KiB is cut between characters, as an alert's text is.
TEST_F(DesktopNotificationTest, EachPassSendsABoundedNumberAndBodiesAreCut) {
  std::string cjk;
  while (cjk.size() < 5000) cjk += "星";  // three bytes each: 4096 falls inside one
  tolvik::LocalNotificationRequest request;
  request.sound = tolvik::kDefaultNotificationSound;
  request.body = cjk;
  request.fireDate = now - 1;
  host().schedule(request);
  EXPECT_EQ(host().scheduled.back().body, cjk.substr(0, 4095) + "\u2026");
  for (int i = 0; i < 39; ++i) {
    request.body = "due " + std::to_string(i);
    request.fireDate = now - 100 + i;
    host().schedule(request);
  }
  host().showDue();
  EXPECT_EQ(host().scheduled.size(), 40 - tolvik::kMaxShownPerPass) << "the rest wait for the next pass";
  // The scheduler's own tick may take the next pass while this one is on its
  // way: what counts is that each one taken reaches the service.
  bool held = false;
  pumpUntil([&] { return host().unansweredOnDesktop() == 0 && newNotifies().size() == 40 - host().scheduled.size(); },
            &held);
  ASSERT_TRUE(held) << "the service heard " << newNotifies().size() << " of the " << 40 - host().scheduled.size()
                    << " taken";
  EXPECT_NE(newNotifies()[0].find("\"due 0\""), std::string::npos) << "earliest first: " << newNotifies()[0];
  host().showDue();
  host().showDue();
  EXPECT_TRUE(host().scheduled.empty());
  pumpUntil([&] { return newNotifies().size() == 40; }, &held);
  ASSERT_TRUE(held) << "the service heard " << newNotifies().size() << " of 40";
  bool cut = false;
  for (const std::string& call : newNotifies()) cut = cut || call.find(cjk.substr(0, 4095) + "\u2026\"") != std::string::npos;
  EXPECT_TRUE(cut);
}

TEST_F(DesktopNotificationTest, ADueRequestShowsFromTheFramesPump) {
  host().setClock(nullptr);
  ios->addLocalNotificationSinceTime(0, "pumped");
  ios->active();
  bool held = false;
  pumpUntil([&] { return !newNotifies().empty(); }, &held);
  ASSERT_EQ(newNotifies().size(), 1u);
  EXPECT_NE(newNotifies()[0].find("\"pumped\""), std::string::npos);
}

// A service that shows bodies as they are: nothing is escaped.
class PlainNotificationServiceTest : public NotificationFixture {
 protected:
  static void SetUpTestSuite() {
    startFake([](BusFake& fake, const std::string& log, std::string* why) {
      return fake.startTemplate("notification_daemon", "org.freedesktop.Notifications", "{\"capabilities\": \"body\"}",
                                log, why);
    });
  }
};

TEST_F(PlainNotificationServiceTest, TheBodyGoesAsItIs) {
  ios->addLocalNotificationSinceTime(0, "1 < 2 & <b>3</b>");
  ios->active();
  host().showDue();
  bool held = false;
  pumpUntil([&] { return newNotifies().size() == 1; }, &held);
  ASSERT_TRUE(held);
  EXPECT_NE(newNotifies()[0].find("\"1 < 2 & <b>3</b>\""), std::string::npos) << newNotifies()[0];
}

// Services that take the calls and never answer: no pump of the frame waits for
// them, and what was due is given up on within the bound, with a log line.
class SilentNotifyTest : public NotificationFixture {
 protected:
  static void SetUpTestSuite() {
    startFake([](BusFake& fake, const std::string& log, std::string* why) {
      return fake.startSilent("notifications", "Notify", log, why);
    });
  }
};

class SilentNotificationServiceTest : public NotificationFixture {
 protected:
  static void SetUpTestSuite() {
    startFake([](BusFake& fake, const std::string& log, std::string* why) {
      return fake.startSilent("notifications", "GetCapabilities,GetServerInformation,Notify,CloseNotification", log,
                              why);
    });
  }
};

TEST_F(SilentNotifyTest, ThreeDueNotificationsNeverHoldTheFrameAndAreGivenUpOnWithinTheBound) {
  const auto longest = threeDueInOneTick();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(longest).count();
  RecordProperty("longest_pass_ms", static_cast<int>(ms));
  std::printf("longest main-loop pass with Notify unanswered: %lld ms\n", static_cast<long long>(ms));
  // A pass that waited on the service would last the whole two-second bound
  // (the machine's load, the wait for a CPU, is not counted).
  EXPECT_LT(ms, 1000);
  EXPECT_EQ(newNotifies().size(), 3u);
  // What is due later is sent again.
  ios->addLocalNotificationSinceTime(0, "four");
  ios->active();
  host().showDue();
  pumpUntil([&] { return newNotifies().size() == 4; });
  EXPECT_EQ(newNotifies().size(), 4u);
}

TEST_F(SilentNotificationServiceTest, AServiceThatAnswersNothingNeverHoldsTheFrameAndIsAskedAgainLater) {
  const auto longest = threeDueInOneTick();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(longest).count();
  RecordProperty("longest_pass_ms", static_cast<int>(ms));
  std::printf("longest main-loop pass with nothing answered: %lld ms\n", static_cast<long long>(ms));
  EXPECT_LT(ms, 1000);
  // The first question went unanswered: nothing was sent, and the next due one asks again.
  EXPECT_TRUE(newNotifies().empty());
  EXPECT_EQ(fake_->calls("GetCapabilities").size(), 1u);
  ios->addLocalNotificationSinceTime(0, "later");
  ios->active();
  host().showDue();
  pumpUntil([&] { return fake_->calls("GetCapabilities").size() == 2; });
  EXPECT_EQ(fake_->calls("GetCapabilities").size(), 2u);
}

}  // namespace

}  // namespace gx::test
