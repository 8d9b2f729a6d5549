// Device-status events, the network status and the device facts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DeviceStatus.h"
#include "DeviceUtil.h"
#include "GameFixture.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "platform/host/DeviceProfile.h"

namespace gx::test {

namespace {

// A network monitor driven by the test. The status lives in an int the test owns and is only
// pointed to here; start and stop merely set a flag that the test can check.
class ScriptedReachability : public NetworkReachability {
 public:
  explicit ScriptedReachability(int* status) : status_(status) {}
  void start() override { running = true; }
  void stop() override { running = false; }
  int currentStatus() override { return *status_; }
  // The status is stored before the callback runs, so a listener that asks for the current status
  // already gets the new one. Without a callback only the status changes.
  void report(int status) {
    *status_ = status;
    if (onChange) onChange(status);
  }
  bool running = false;

 private:
  int* status_;
};

using DeviceStatusTest = GameFixture;

TEST_F(DeviceStatusTest, LifecycleAndMemoryEventsReachTheListenersOncePerInit) {
  QDDeviceStatusListener* listener = QDDeviceStatusListener::getInstance();
  std::vector<int> lifecycle;
  int warnings = 0;
  listener->addLifecycleEventListener([&](int code) { lifecycle.push_back(code); });
  listener->addReceiveMemoryWarningEventListener([&] { ++warnings; });
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  // Lifecycle events carry the address of this int, so changing it before a dispatch changes the
  // code delivered.
  int code = 4;

  dispatcher->dispatchCustomEvent("DEVICE_LIFECYCLE_CHANGED", &code);  // before init: nothing
  listener->init();
  dispatcher->dispatchCustomEvent("DEVICE_LIFECYCLE_CHANGED", &code);
  dispatcher->dispatchCustomEvent("DEVICE_RECEIVE_MEMORY_WARNING");
  EXPECT_EQ(lifecycle, std::vector<int>{4});
  EXPECT_EQ(warnings, 1);

  listener->init();  // listening twice delivers twice
  code = 2;
  dispatcher->dispatchCustomEvent("DEVICE_LIFECYCLE_CHANGED", &code);
  // One 4 from the single registration, then 2 twice, because init had run a second time by then.
  EXPECT_EQ(lifecycle, (std::vector<int>{4, 2, 2}));

  // One clear undoes both registrations, so neither count moves afterwards.
  listener->clear();
  dispatcher->dispatchCustomEvent("DEVICE_LIFECYCLE_CHANGED", &code);
  dispatcher->dispatchCustomEvent("DEVICE_RECEIVE_MEMORY_WARNING");
  EXPECT_EQ(lifecycle.size(), 3u);
  EXPECT_EQ(warnings, 1);

  // Registers with the dispatcher again but takes the lifecycle callback away, so the event
  // arrives with nobody to call.
  listener->init();
  listener->removeLifecycleEventListener();
  dispatcher->dispatchCustomEvent("DEVICE_LIFECYCLE_CHANGED", &code);  // no listener set: ignored
  EXPECT_EQ(lifecycle.size(), 3u);
}

TEST_F(DeviceStatusTest, TheSameOrientationCallsNothing) {
  QDDeviceStatusListener* listener = QDDeviceStatusListener::getInstance();
  std::vector<int> seen;
  listener->addScreenOrientationEventListener([&](int o) { seen.push_back(o); });
  // The first 3 counts as a change, the repeated 3 is dropped, and 4 is a change again, which
  // leaves {3, 4}.
  listener->setScreenOrientation(3);
  listener->setScreenOrientation(3);
  listener->setScreenOrientation(4);
  EXPECT_EQ(seen, (std::vector<int>{3, 4}));
  EXPECT_EQ(listener->getScreenOrientation(), 4);
}

TEST_F(DeviceStatusTest, NetworkStatusIsMappedToNoneWiFiOrMobile) {
  int status = 0;
  auto owned = std::make_unique<ScriptedReachability>(&status);
  // Ownership moves to QDNetworkUtil below; this plain pointer stays behind so that the test can
  // still drive the monitor.
  ScriptedReachability* monitor = owned.get();
  QDNetworkUtil::setReachability(std::move(owned));
  QDNetworkUtil* network = QDNetworkUtil::getInstance();
  std::vector<int> heard;
  network->setStatusListener([&](int s) { heard.push_back(s); });
  network->startMonitoring();
  EXPECT_TRUE(monitor->running);
  EXPECT_EQ(network->getNetworkStatus(), 0);
  // 1 and 2 pass through unchanged, while the unknown 7 becomes 0. That 0 follows another 0 and is
  // still delivered: unlike orientation, repeated values are not filtered.
  for (int raw : {1, 2, 0, 7}) monitor->report(raw);
  EXPECT_EQ(heard, (std::vector<int>{1, 2, 0, 0}));
  // Clearing the listener silences the callback only. The next report is not heard, yet the status
  // asked for directly is 1.
  network->clearStatusListener();
  monitor->report(1);
  EXPECT_EQ(heard.size(), 4u);
  EXPECT_EQ(network->getNetworkStatus(), 1);
  network->stopMonitoring();
  EXPECT_FALSE(monitor->running);
}

TEST_F(DeviceStatusTest, DeviceFactsAnswerAsTheDeviceWould) {
  // The profile is process-wide, so it is saved here and put back before the remaining checks.
  const DeviceProfile saved = DeviceProfile::get();
  DeviceProfile tall = DeviceProfile::phone();
  tall.screenWidth = 2436;
  tall.screenHeight = 1125;
  DeviceProfile::set(tall);
  // The profile is landscape, 2436 wide by 1125 high, and the text gives the height first.
  EXPECT_EQ(QDDeviceUtil::getScreenResolution(), "1125*2436");
  EXPECT_TRUE(QDDeviceUtil::isArm64Device());
  DeviceProfile::set(saved);

  // DXT and ATITC are each recognised under two extension names, one per row in the first two
  // rows. An empty extension list supports nothing.
  const struct {
    const char* extensions;
    bool etc1, dxt, pvrtc, atitc;
  } cases[] = {
      {"GL_EXT_texture_compression_s3tc GL_ATI_texture_compression_atitc", false, true, false, true},
      {"GL_EXT_texture_compression_dxt1 GL_AMD_compressed_ATC_texture", false, true, false, true},
      {"GL_OES_compressed_ETC1_RGB8_texture GL_IMG_texture_compression_pvrtc", true, false, true, false},
      {"", false, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QDDeviceUtil::extensionsHaveETC1(c.extensions), c.etc1) << c.extensions;
    EXPECT_EQ(QDDeviceUtil::extensionsHaveDXT(c.extensions), c.dxt) << c.extensions;
    EXPECT_EQ(QDDeviceUtil::extensionsHavePVRTC(c.extensions), c.pvrtc) << c.extensions;
    EXPECT_EQ(QDDeviceUtil::extensionsHaveATITC(c.extensions), c.atitc) << c.extensions;
  }

  root.write("Info.plist",
             "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Build</key><integer>42</integer>"
             "<key>CFBundleIdentifier</key><string>org.x</string></dict></plist>");
  // The entry is an integer in the plist but comes back as text; a missing key gives an empty
  // string.
  EXPECT_EQ(QDPlatform::getMetaDataByKey("Build"), "42");
  EXPECT_EQ(QDPlatform::getMetaDataByKey("Absent"), "");
  EXPECT_EQ(QDPlatform::getBundleID(), "org.x");
  // The plist written above has no entry about sharing, and the answer is then false.
  EXPECT_FALSE(QDPlatform::isItunesSharingEnabled());

  std::string text;
  QDDeviceUtil::setClipboardStr("copied");
  // Success is the return value and the text comes through the pointer, so the text is compared
  // only after the call has succeeded.
  ASSERT_TRUE(QDDeviceUtil::getClipboardStr(&text));
  EXPECT_EQ(text, "copied");
}

}  // namespace

}  // namespace gx::test
