// Runs under its own session bus (ctest starts it with dbus-run-session), except the
// suite that checks the fallback, which gets a bus address nothing answers on.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "SdkTestSupport.h"
#include "support/BusFake.h"
#include "support/CpuWaits.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/core/VXKeyChain.h"
#include "publisher-sdk/platform/DesktopSecretStore.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/SecretStore.h"

namespace vx::test {
namespace {

constexpr const char* kKeychainDefaultLocked =
    "dbus-send --session --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets/aliases/default "
    "org.freedesktop.DBus.Properties.Get string:org.freedesktop.Secret.Collection string:Locked";

bool keychainRun(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// A host whose keychain is the desktop's, over a folder that outlives restarts.
class DesktopKeychainBase : public ::testing::Test {
 protected:
  void SetUp() override { startHost(); }
  void TearDown() override {
    ShareVale::distroyInstance();
    Host::shutdown();
  }
  void startHost() {
    HostConfig config;
    config.clock = std::make_shared<VirtualClock>();
    config.dataFolder = dir.path() + "data";
    config.secrets = openDesktopSecretStore(keychainFolder());
    Host::install(std::move(config));
  }
  void restartHost() {
    ShareVale::distroyInstance();
    Host::shutdown();
    startHost();
  }
  std::string keychainFolder() const { return dir.path() + "data/keychain"; }
  std::string fileStoreBytes() const {
    std::ifstream in(keychainFolder() + "/" + FileSecretStore::kFileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  gx::test::TempDir dir;
  LogCapture log;
};

// A keyring daemon of our own on the private bus, its login collection made and unlocked.
class DesktopKeychain : public DesktopKeychainBase {
 protected:
  static void SetUpTestSuite() {
    home_ = new gx::test::TempDir();
    const std::string home = home_->path();
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "share").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home + "run").c_str(), 1);
    ASSERT_TRUE(keychainRun("mkdir -m 700 -p " + home + "run"));
    // This daemon makes the login collection only for a password that is not empty.
    std::mt19937_64 random{std::random_device{}()};
    const std::string password = std::to_string(random());
    ASSERT_TRUE(keychainRun("echo -n " + password + " | gnome-keyring-daemon --unlock --components=secrets"));
    ASSERT_TRUE(keychainRun("gnome-keyring-daemon --start --components=secrets"));
    bool ready = false;
    for (int i = 0; i < 100 && !ready; ++i) {
      ready = keychainRun(kKeychainDefaultLocked);
      if (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(ready) << "the keyring daemon never showed its default collection";
  }
  static void TearDownTestSuite() {
    delete home_;
    home_ = nullptr;
  }
  static gx::test::TempDir* home_;
};
gx::test::TempDir* DesktopKeychain::home_ = nullptr;

TEST_F(DesktopKeychain, TheTokenIsKeptByTheServiceAcrossARestartAndAFiledItemMovesThere) {
  EXPECT_NE(log.joined().find("keychain: items are kept by the desktop's Secret Service"), std::string::npos)
      << log.joined();
  // An identifier a run without the service left in the file.
  ASSERT_TRUE(FileSecretStore(keychainFolder()).save("com.velmarsdk.app.game", "device-77"));
  ShareVale::sharedInstance().setLoginToken(std::string("token-5b1e"));
  EXPECT_EQ(VXKeyChain::load("com.velmarsdk.app.game"), "device-77");

  restartHost();
  EXPECT_EQ(ShareVale::sharedInstance().loginToken(), "token-5b1e");
  EXPECT_EQ(VXKeyChain::load("com.velmarsdk.app.game"), "device-77");
  const std::string filed = fileStoreBytes();
  EXPECT_EQ(filed.find("token-5b1e"), std::string::npos) << filed;
  EXPECT_EQ(filed.find("device-77"), std::string::npos) << filed;

  VXKeyChain::deleteKeyData("com.velmarsdk.app.game");
  restartHost();
  EXPECT_EQ(VXKeyChain::load("com.velmarsdk.app.game"), std::nullopt);
}

TEST_F(DesktopKeychain, ALockedCollectionCountsAsNoServiceAndAsksNothing) {
  ShareVale::sharedInstance().setLoginToken(std::string("token-locked-away"));
  ASSERT_TRUE(keychainRun(
      "dbus-send --session --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets "
      "org.freedesktop.Secret.Service.Lock array:objpath:/org/freedesktop/secrets/collection/login"));
  // The running store keeps what it read and wrote; a change made while the
  // collection is locked waits in memory, raising no prompt and never filed.
  EXPECT_EQ(ShareVale::sharedInstance().loginToken(), "token-locked-away");
  ShareVale::sharedInstance().setLoginToken(std::string("token-while-locked"));
  EXPECT_EQ(ShareVale::sharedInstance().loginToken(), "token-while-locked");
  EXPECT_EQ(fileStoreBytes().find("token-while-locked"), std::string::npos);
  log.clear();
  restartHost();
  EXPECT_NE(log.joined().find("the default collection is locked"), std::string::npos) << log.joined();
  EXPECT_NE(log.joined().find("(mode 0600)"), std::string::npos);
  ShareVale::sharedInstance().setLoginToken(std::string("token-in-file"));
  EXPECT_NE(fileStoreBytes().find("token-in-file"), std::string::npos);
}

// A Secret Service on the private bus that takes some calls and never answers
// them: the keychain never holds the caller, keeps what it cannot hand over in
// memory (never in the plain file) and tries again at its next call.
class SilentSecretService : public DesktopKeychainBase {
 protected:
  using Clock = std::chrono::steady_clock;
  void SetUp() override {}  // each test starts its fake, then the host
  void start(const std::string& silent) {
    std::string why;
    ASSERT_TRUE(fake.startSilent("secrets", silent, dir.path() + "calls.log", &why)) << why;
    const auto before = Clock::now();
    startHost();
    startUp = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - before);
    RecordProperty("start_up_ms", static_cast<int>(startUp.count()));
  }
  void TearDown() override {
    DesktopKeychainBase::TearDown();
    fake.stop();
  }
  // One pass of the SDK's loop as a server request makes it: the token and the
  // device identifier read, the main queue pumped. Answers how long it kept the
  // thread (its wait for a CPU on a loaded machine left out).
  Clock::duration pass(const std::string& token) {
    const gx::test::ThreadBusyClock pass;
    ShareVale::sharedInstance().setLoginToken(token);
    EXPECT_EQ(ShareVale::sharedInstance().loginToken(), token);
    VXKeyChain::load("com.velmarsdk.app.game");
    Host::get().mainQueue().pump();
    return pass.elapsed();
  }
  // Passes until the fake got `count` calls of `method` (the worker tried again
  // meanwhile); answers the longest pass.
  Clock::duration passesUntil(const std::string& method, std::size_t count) {
    Clock::duration longest{};
    const auto end = Clock::now() + std::chrono::seconds(30);
    for (int i = 0; fake.calls(method).size() < count && Clock::now() < end; ++i) {
      longest = std::max(longest, pass("token-" + std::to_string(i)));
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GE(fake.calls(method).size(), count);
    return longest;
  }
  void report(const char* what, Clock::duration longest) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(longest).count();
    RecordProperty("longest_pass_ms", static_cast<int>(ms));
    std::printf("%s: start-up %lld ms, longest pass %lld ms\n", what, static_cast<long long>(startUp.count()),
                static_cast<long long>(ms));
    // A pass that waited on the service would last the whole two-second bound.
    EXPECT_LT(ms, 1000);
    // Start-up waits for the first answer, bound and all, and no longer.
    EXPECT_LT(startUp.count(), 10000);
  }

  gx::test::BusFake fake;
  std::chrono::milliseconds startUp{};
};

TEST_F(SilentSecretService, ASearchNeverAnsweredKeepsTheTokenInMemoryAndTriesAgain) {
  start("SearchItems");
  EXPECT_NE(log.joined().find("did not answer within 2000 ms; items are kept in memory until it does"),
            std::string::npos)
      << log.joined();
  report("SearchItems unanswered", passesUntil("SearchItems", 3));
  EXPECT_EQ(fileStoreBytes().find("token-"), std::string::npos) << fileStoreBytes();
}

TEST_F(SilentSecretService, ASaveNeverAnsweredWaitsInMemoryNeverInTheFileAndIsTriedAgain) {
  start("CreateItem");
  EXPECT_NE(log.joined().find("items are kept by the desktop's Secret Service"), std::string::npos) << log.joined();
  report("CreateItem unanswered", passesUntil("CreateItem", 2));
  EXPECT_NE(log.joined().find("it waits in memory for the next try"), std::string::npos) << log.joined();
  EXPECT_EQ(fileStoreBytes().find("token-"), std::string::npos) << fileStoreBytes();
  // The run's end gives it one more try, then says it is lost.
  log.clear();
  ShareVale::distroyInstance();
  Host::shutdown();
  EXPECT_NE(log.joined().find("never took are lost with this run"), std::string::npos) << log.joined();
  EXPECT_EQ(fileStoreBytes().find("token-"), std::string::npos) << fileStoreBytes();
  startHost();
}

TEST_F(SilentSecretService, ASessionNeverOpenedStillReadsWhatARunWithoutTheServiceFiled) {
  ASSERT_TRUE(FileSecretStore(keychainFolder()).save("com.velmarsdk.app.game", "device-filed"));
  start("OpenSession");
  EXPECT_NE(log.joined().find("did not answer within 2000 ms"), std::string::npos) << log.joined();
  EXPECT_EQ(VXKeyChain::load("com.velmarsdk.app.game"), "device-filed");
  report("OpenSession unanswered", passesUntil("OpenSession", 3));
  EXPECT_EQ(fileStoreBytes().find("token-"), std::string::npos) << fileStoreBytes();
}

// No bus answers (ctest points the bus address at nothing): the file store, said once.
class DesktopKeychainWithoutService : public DesktopKeychainBase {};

TEST_F(DesktopKeychainWithoutService, TheFileStoreKeepsTheItems) {
  EXPECT_NE(log.joined().find("no Secret Service"), std::string::npos) << log.joined();
  ShareVale::sharedInstance().setLoginToken(std::string("token-9"));
  restartHost();
  EXPECT_EQ(ShareVale::sharedInstance().loginToken(), "token-9");
  EXPECT_NE(fileStoreBytes().find("token-9"), std::string::npos);
}

}  // namespace
}  // namespace vx::test
