// Local notifications delivered to a fake desktop notification service on the
// test's private session bus, at the moments a test clock gives.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FakeNotificationService.h"
#include "host/LocalNotificationHost.h"
#include "notify/KXPushNotificationCenterIOS.h"
#include "platform/FileUtils.h"
#include "platform/host/FileUtilsLinux.h"
#include "platform/host/ToolkitLoop.h"
#include "support/SceneDoubles.h"
#include "support/TempDir.h"

namespace gx::test {

namespace {

// One fake for the program: libnotify keeps its first bus connection.
FakeNotificationService* sharedFakeNotificationService(std::string* why) {
  static TempDir folder;
  static std::unique_ptr<FakeNotificationService> service;
  static std::string failure;
  if (!service && failure.empty()) {
    auto started = std::make_unique<FakeNotificationService>();
    if (started->start(folder.path() + "calls.log", &failure)) service = std::move(started);
  }
  *why = failure;
  return service.get();
}

class DesktopNotificationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    service = sharedFakeNotificationService(&why);
    if (!service) GTEST_SKIP() << why;
    FileUtils::destroyInstance();
    FileUtilsLinux::setDefaultBundle(root.path(), "org.tolvik.test");
    host().setClock([this] { return now; });
    ios = KXPushNotificationCenter_iOS::getInstance();
    notifiesBefore = service->calls("Notify").size();
    closesBefore = service->calls("CloseNotification").size();
  }
  void TearDown() override {
    KXPushNotificationCenter_iOS::destroyInstance();
    host().reset();
    FileUtils::destroyInstance();
    FileUtilsLinux::setDefaultBundle("", "");
  }

  static tolvik::LocalNotificationHost& host() { return tolvik::LocalNotificationHost::instance(); }
  std::vector<std::string> newNotifies() const {
    std::vector<std::string> all = service->calls("Notify");
    return std::vector<std::string>(all.begin() + notifiesBefore, all.end());
  }

  testing::DirectorScope director;
  TempDir root;
  FakeNotificationService* service = nullptr;
  KXPushNotificationCenter_iOS* ios = nullptr;
  int64_t now = 1767700000;
  size_t notifiesBefore = 0;
  size_t closesBefore = 0;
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
  EXPECT_TRUE(newNotifies().empty()) << "nothing before its time";
  now += 30;
  host().showDue();
  now += 70;
  host().showDue();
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
  EXPECT_EQ(service->calls("CloseNotification").size() - closesBefore, 3u);
  now += 7200;
  host().showDue();
  EXPECT_EQ(newNotifies().size(), 3u) << "a cancelled request never shows";
}

TEST_F(DesktopNotificationTest, ADueRequestShowsFromTheFramesPump) {
  host().setClock(nullptr);
  ios->addLocalNotificationSinceTime(0, "pumped");
  ios->active();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (newNotifies().empty() && std::chrono::steady_clock::now() < deadline) {
    gx::host::pumpToolkit();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_EQ(newNotifies().size(), 1u);
  EXPECT_NE(newNotifies()[0].find("\"pumped\""), std::string::npos);
}

}  // namespace

}  // namespace gx::test
