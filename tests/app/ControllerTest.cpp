// The controller's life-cycle calls: the channel SDK first, then the engine side,
// then the user-system plug-in.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "AppController.h"
#include "base/AutoreleasePool.h"
#include "AppDelegate.h"
#include "ChannelSdk.h"
#include "DeviceStatus.h"
#include "Tolvik.h"
#include "audio/AudioEngine.h"
#include "base/Director.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/Scheduler.h"
#include "base/ScriptEngineManager.h"
#include "platform/FileUtils.h"
#include "platform/host/FileUtilsLinux.h"
#include "support/ScopedEnv.h"
#include "support/AudioTestFiles.h"
#include "support/SceneDoubles.h"
#include "support/TempDir.h"

namespace gx::test {

namespace {

// Points at the running fixture's log, set at the start of SetUp and nulled at the end of
// TearDown. The plug-in writes through it without a null check, so it may be called only between
// the two.
std::vector<std::string>* s_controllerLog = nullptr;

// Writes to the same log as the fixture's event listeners, so a single comparison shows where the
// plug-in's turn falls among the events.
class RecordingPlugin : public tolvik::LifecyclePlugin {
 public:
  bool handle(const tolvik::LifecycleCall& call) override {
    s_controllerLog->push_back("plugin " + call.name);
    // The URL test relies on this answer: openURL gives true without a plug-in, so a false can
    // only have come from here.
    return false;
  }
  int supportedInterfaceOrientations() override {
    s_controllerLog->push_back("plugin orientations");
    // Differs from both 24 and 0x1a, the other two answers the orientation test expects, so the
    // result tells which source was used.
    return 2;
  }
};

class ControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s_controllerLog = &log;
    // Any earlier instance goes first, so the one made two lines down is created with the test's
    // bundle folder already set.
    FileUtils::destroyInstance();
    FileUtilsLinux::setDefaultBundle(folder.path(), "org.tolvik.test");
    FileUtils::getInstance()->setWritablePath(folder.path());
    scope = std::make_unique<testing::DirectorScope>();
    Director* director = scope->director;
    director->getEventDispatcher()->setEnabled(true);
    director->startAnimation();
    tolvik::ChannelSdk::shared().clear();
    // Each entry carries the number of SDK calls recorded when the event arrives: "sdk=1" after
    // the first life-cycle call means the SDK was told before the event was posted.
    for (const char* name : {"US_APP_WILL_RESIGN_ACTIVE", "US_APP_DID_BECOME_ACTIVE", "DEVICE_RECEIVE_MEMORY_WARNING"}) {
      director->getEventDispatcher()->addCustomEventListener(name, [this, name](EventCustom*) {
        log.push_back(std::string(name) + " sdk=" + std::to_string(tolvik::ChannelSdk::shared().calls().size()));
      });
    }
    // The event's user data is read as an int, and the director's validity is sampled inside the
    // callback. The entry therefore shows whether animation had already stopped or restarted when
    // the event went out.
    director->getEventDispatcher()->addCustomEventListener("DEVICE_LIFECYCLE_CHANGED", [this](EventCustom* e) {
      log.push_back("lifecycle " + std::to_string(*static_cast<int*>(e->getUserData())) +
                    (Director::getInstance()->isValid() ? " animating" : " stopped"));
    });
    Tolvik::getInstance()->addEnterForeBackGroundEventListener(
        [this](bool foreground) { log.push_back(foreground ? "shell foreground" : "shell background"); });
  }
  // Undoes state that outlives a test. The plug-in source goes first because its lambda holds this
  // fixture, and the orientation flag would otherwise decide the next test's answer.
  void TearDown() override {
    tolvik::setLifecyclePluginSource(nullptr);
    tolvik::AppController::changeSupportOrientation(false);
    tolvik::ChannelSdk::shared().clear();
    QDDeviceStatusListener::destroyInstance();
    Tolvik::destroyInstance();
    experimental::AudioEngine::end();
    // Released by hand: left to the member's destructor, the director's scope would end only after
    // the singletons below were destroyed.
    scope.reset();
    ScriptEngineManager::destroyInstance();
    PoolManager::destroyInstance();
    FileUtils::destroyInstance();
    FileUtilsLinux::setDefaultBundle("", "");
    s_controllerLog = nullptr;
  }
  void usePlugin() {
    // Hands out the address of the fixture's own member, so the source must not outlast the
    // fixture; TearDown clears it.
    tolvik::setLifecyclePluginSource([this]() -> tolvik::LifecyclePlugin* { return &plugin; });
  }
  std::vector<std::string> sdkCalls() {
    std::vector<std::string> names;
    for (const auto& call : tolvik::ChannelSdk::shared().calls()) names.push_back(call.name);
    return names;
  }

  TempDir folder;
  std::unique_ptr<testing::DirectorScope> scope;
  std::vector<std::string> log;
  RecordingPlugin plugin;
};

// The two directions are not mirror images. Going out, the resign event still finds the director
// animating and "lifecycle 4" finds it stopped; coming back, it animates again by "lifecycle 3",
// before the game is active.
TEST_F(ControllerTest, GoingToTheBackgroundAndBackTellsTheSdkTheEngineAndThePluginInOrder) {
  usePlugin();
  tolvik::AppDelegate application;
  tolvik::AppController::applicationWillResignActive(application);
  tolvik::AppController::applicationDidEnterBackground(application);
  EXPECT_EQ(log, (std::vector<std::string>{"US_APP_WILL_RESIGN_ACTIVE sdk=1", "lifecycle 1 animating",
                                           "plugin applicationWillResignActive:", "shell background",
                                           "lifecycle 4 stopped", "plugin applicationDidEnterBackground:"}));
  // Only the log is emptied. The SDK's record runs on, so the activation, its fourth call, is
  // logged as "sdk=4".
  log.clear();
  tolvik::AppController::applicationWillEnterForeground(application);
  tolvik::AppController::applicationDidBecomeActive(application);
  EXPECT_EQ(log, (std::vector<std::string>{"shell foreground", "lifecycle 3 animating",
                                           "plugin applicationWillEnterForeground:", "US_APP_DID_BECOME_ACTIVE sdk=4",
                                           "lifecycle 2 animating", "plugin applicationDidBecomeActive:"}));
  EXPECT_EQ(sdkCalls(), (std::vector<std::string>{"applicationWillResignActive:", "applicationDidEnterBackground:",
                                                  "applicationWillEnterForeground:", "applicationDidBecomeActive:"}));
}

// A minimised game falls silent: its sounds are paused before the shell hears of
// the background, and play on before it hears of the foreground.
TEST_F(ControllerTest, TheBackgroundPausesTheAudioEngineAndTheForegroundResumesIt) {
  using experimental::AudioEngine;
  // Silent output for this test only: programs it starts later play through theirs.
  const ScopedEnv silent("ALSOFT_DRIVERS", "null");
  writeWav(folder.path() + "loop.wav", 22050);
  const int id = AudioEngine::play2d("loop.wav", true);
  ASSERT_GE(id, 0);
  // Steps the scheduler by hand, since no main loop runs here, and gives up after 1000 passes of
  // 10 ms, about ten seconds. The assertion after the loop tells a timeout from success.
  for (int i = 0; i < 1000 && AudioEngine::getState(id) != AudioEngine::AudioState::PLAYING; ++i) {
    Director::getInstance()->getScheduler()->update(0.01f);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::PLAYING);
  std::vector<int> statesSeenByTheShell;
  Tolvik::getInstance()->addEnterForeBackGroundEventListener(
      [&](bool) { statesSeenByTheShell.push_back(static_cast<int>(AudioEngine::getState(id))); });

  tolvik::AppDelegate application;
  tolvik::AppController::applicationDidEnterBackground(application);
  EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::PAUSED);
  tolvik::AppController::applicationWillEnterForeground(application);
  EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::PLAYING);
  // Here 2 is paused and 1 is playing. Had the shell been told before the engine changed, it would
  // have seen the old states, 1 and then 2.
  EXPECT_EQ(statesSeenByTheShell, (std::vector<int>{2, 1}));
}

TEST_F(ControllerTest, OrientationsComeFromTheFlagThenThePluginThenLandscape) {
  EXPECT_EQ(tolvik::AppController::supportedInterfaceOrientations(), 24);
  usePlugin();
  EXPECT_EQ(tolvik::AppController::supportedInterfaceOrientations(), 2);
  EXPECT_EQ(log, std::vector<std::string>{"plugin orientations"});
  // With the flag set the answer is 0x1a, that is 26, even though the plug-in is still installed
  // and would say 2.
  tolvik::AppController::changeSupportOrientation(true);
  EXPECT_EQ(tolvik::AppController::supportedInterfaceOrientations(), 0x1a);
  EXPECT_EQ(log.size(), 1u);  // the plug-in is not asked
  EXPECT_EQ(sdkCalls().size(), 3u);  // the SDK is asked every time, its answer unused
}

TEST_F(ControllerTest, AMemoryWarningPostsOnlyItsEvent) {
  usePlugin();
  tolvik::AppController::applicationDidReceiveMemoryWarning();
  // Comparing the whole log also proves that the installed plug-in was not told, and "sdk=0" that
  // the SDK had heard nothing by then.
  EXPECT_EQ(log, std::vector<std::string>{"DEVICE_RECEIVE_MEMORY_WARNING sdk=0"});
  EXPECT_TRUE(sdkCalls().empty());
}

TEST_F(ControllerTest, UrlsAndRemoteNotifications) {
  EXPECT_TRUE(tolvik::AppController::openURL("tolvik://x", "other.app"));  // no plug-in: YES
  usePlugin();
  EXPECT_FALSE(tolvik::AppController::openURL("tolvik://x", "other.app"));  // the plug-in's answer
  // Drops what the plug-in logged for the URL, so an empty log below means the notification did
  // not reach it.
  log.clear();
  tolvik::AppController::didReceiveRemoteNotification("{}");
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(sdkCalls().back(), "application:didReceiveRemoteNotification:");
  // Entry 0 is the first openURL, made with no plug-in installed: the SDK receives the URL and the
  // source application regardless.
  ASSERT_EQ(tolvik::ChannelSdk::shared().calls()[0].arguments, (std::vector<std::string>{"tolvik://x", "other.app"}));
}

// The recorder of the channel SDK's calls keeps the latest only: URLs come for
// as long as the game runs.
TEST_F(ControllerTest, TheChannelSdkRecorderKeepsOnlyTheLatestCalls) {
  // The count must be at least kKeptCalls, or the record would never fill and the size check would
  // fail.
  for (int i = 0; i < 100; ++i) tolvik::AppController::openURL("tolvik://open/" + std::to_string(i), "");
  const auto& calls = tolvik::ChannelSdk::shared().calls();
  ASSERT_EQ(calls.size(), tolvik::ChannelSdk::kKeptCalls);
  EXPECT_EQ(calls.back().arguments[0], "tolvik://open/99");
  // The oldest survivor follows from the size: if 16 calls were kept, URLs 84 to 99 would remain
  // and the front would be 100 - 16 = 84.
  EXPECT_EQ(calls.front().arguments[0], "tolvik://open/" + std::to_string(100 - calls.size()));
}

}  // namespace

}  // namespace gx::test
