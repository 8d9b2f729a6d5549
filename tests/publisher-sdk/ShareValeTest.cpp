/*
 * Exercises the run-wide ShareVale object together with the stores beneath it: user defaults,
 * keychain, settings and the resource folder. The tests tell apart values that persist, values
 * that live only in the current instance, and values that are looked up once and then kept. To do
 * so they drop the instance, replace the settings or restart the host between reads. The order of
 * those steps matters, because a value once found hides later changes until the instance is
 * dropped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SdkTestSupport.h"
#include "publisher-sdk/core/DeveicePlatform.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/core/VXKeyChain.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/KeyValueStore.h"
#include "publisher-sdk/platform/SecretStore.h"
#include "publisher-sdk/platform/Settings.h"

namespace vx::test {
namespace {

class ShareValeTest : public SdkHostTest {
 protected:
  // The instance goes first, while its host is still installed; the base class then shuts the host
  // down.
  void TearDown() override {
    ShareVale::distroyInstance();
    SdkHostTest::TearDown();
  }
  // A new run over the same data folder, with the keychain in a file there.
  void restartWithFileKeychain() {
    // Repeats installHost() but leaves config.secrets unset, which is what selects the keychain
    // file under the data folder. The instance is dropped as well, so whatever reads back
    // afterwards came from disk.
    ShareVale::distroyInstance();
    Host::shutdown();
    HostConfig config;
    config.clock = clock;
    config.dataFolder = dataFolder;
    config.resourceRoot = resourceRoot;
    Host::install(std::move(config));
  }
  // Fetched anew at each use: a reference held across distroyInstance() would refer to an instance
  // that has been dropped.
  ShareVale& share() { return ShareVale::sharedInstance(); }
};

TEST_F(ShareValeTest, FirstLaunchReadsZeroFalseAndAbsent) {
  EXPECT_EQ(share().loginStyle(), 0u);
  EXPECT_FALSE(share().isNotAutoLogin());
  EXPECT_EQ(share().suHomeCount(), 0);
  EXPECT_EQ(share().suGiftCount(), 0);
  EXPECT_EQ(share().suCouponCount(), 0);
  // Absent must stay distinct from empty; the password test below shows that an empty user name is
  // stored and read back as "".
  for (const auto& value : {share().userName(), share().sid(), share().noticeId(), share().ptbValue(),
                            share().subUserName(), share().isRz(), share().loginToken(), share().passWord,
                            share().appID(), share().gameID()}) {
    EXPECT_EQ(value, std::nullopt);
  }
  EXPECT_FALSE(share().isHideSuspend);
  EXPECT_EQ(share().getVXPlist(), std::nullopt);
}

TEST_F(ShareValeTest, PersistedValuesPassThroughAndSurviveARestart) {
  share().setLoginStyle(2);
  share().setSuGiftCount(5);
  share().setIsNotAutoLogin(true);
  // Written behind the store's back: the getter reads the user defaults at each call.
  Host::get().defaults().setText("VX_sid", "s9");
  EXPECT_EQ(share().sid(), "s9");
  restartWithFileKeychain();
  EXPECT_EQ(share().loginStyle(), 2u);
  EXPECT_EQ(share().suGiftCount(), 5);
  EXPECT_TRUE(share().isNotAutoLogin());
  // This value was written straight into the defaults, and it survives the restart like those set
  // through the instance.
  EXPECT_EQ(share().sid(), "s9");
}

TEST_F(ShareValeTest, FirstReadValuesAreCachedAndAbsentOnesLookedUpAgain) {
  // This miss has to come before the settings arrive: it proves that an absent value is not
  // remembered, or the read after useSettings() would still find nothing.
  EXPECT_EQ(share().gameID(), std::nullopt);
  EXPECT_EQ(share().phoneType(), "3");
  useSettings("{\"VELMAR_GAMEID\":\"g1\",\"VELMAR_APPID\":\"a1\",\"VELMAR_APPKEY\":\"made-up-key\"}");
  EXPECT_EQ(share().gameID(), "g1");
  EXPECT_EQ(share().appKey(), "made-up-key");
  auto plist = share().getVXPlist();
  ASSERT_TRUE(plist);
  // Only the three entries in the JSON count. Built-in defaults, such as the phone type read
  // above, are not part of the list.
  EXPECT_EQ(plist->size(), 3u);
  useSettings("{\"VELMAR_GAMEID\":\"g2\"}");
  EXPECT_EQ(share().gameID(), "g1") << "a value once found is kept for the run";
}

TEST_F(ShareValeTest, DistroyInstanceResetsTheRunsValues) {
  share().passWord = "pw";
  share().isHideSuspend = true;
  share().xiaohao_id = 42;
  share().setLoginStyle(1);
  // The first three values live in the instance and vanish with it, while the login style goes to
  // the user defaults and is read back as 1.
  ShareVale::distroyInstance();
  EXPECT_EQ(share().passWord, std::nullopt);
  EXPECT_FALSE(share().isHideSuspend);
  EXPECT_EQ(share().xiaohao_id, std::nullopt);
  EXPECT_EQ(share().loginStyle(), 1u);
}

TEST_F(ShareValeTest, PasswordStaysInMemoryAndTheTokenInTheKeychain) {
  // The fixture's usual keychain lives in memory and would leave no file to search, so the
  // file-backed one is needed here.
  restartWithFileKeychain();
  const std::string password = "Secret-Pass-8812";
  const std::string token = "tk-49e1c0ffee";
  share().setUserName("player");
  share().passWord = password;
  share().setSid("sid-1");
  share().setLoginToken(token);
  // Clearing the name must touch neither the password nor the token, and it stores an empty string
  // rather than removing the entry.
  share().setUserName("");  // a successful logout reply
  EXPECT_EQ(share().passWord, password);
  EXPECT_EQ(share().loginToken(), token);
  EXPECT_EQ(share().userName(), "");

  std::string keychainFile = dataFolder + "/keychain/" + FileSecretStore::kFileName;
  // Searches the raw bytes of every file under the data folder, so a leak is found whichever store
  // wrote it. The password may appear nowhere; the token may appear in the keychain file alone.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes.find(password), std::string::npos) << entry.path();
    if (entry.path() != keychainFile) {
      EXPECT_EQ(bytes.find(token), std::string::npos) << entry.path();
    }
  }
  EXPECT_FALSE(Host::get().defaults().contains("VX_pwd"));
  EXPECT_FALSE(Host::get().defaults().contains("VX_loginToken"));
}

TEST_F(ShareValeTest, ChannelComesFromTheResourceFolderThenTheSettingThenTheAgent) {
  struct Row {
    std::vector<std::string> channelEntries;
    const char* settings;
    std::optional<std::string> expected;
  };
  // The rows go from the strongest source to none. Only the names of the entries matter, as the
  // files are empty: 7001 is taken although 7002 is written first, and sub/0001 is passed over
  // because it lies one level down. An empty channel setting counts as unset, and the agent "
  // 88\n" is trimmed to "88".
  const Row rows[] = {
      {{"7001"}, "{\"channel\":\"55\",\"VELMAR_AGENT\":\"66\"}", "7001"},
      {{"7002", "7001", "sub/0001"}, "{}", "7001"},
      {{}, "{\"channel\":\"55\",\"VELMAR_AGENT\":\"66\"}", "55"},
      {{}, "{\"channel\":\"\",\"VELMAR_AGENT\":\" 88\\n\"}", "88"},
      {{}, "{}", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.settings);
    // Entries left by the previous row would outrank the settings of the next one.
    std::filesystem::remove_all(resourceRoot);
    for (const std::string& entry : row.channelEntries) dir.write("resources/VXAppInfo/Channel/" + entry, "");
    useSettings(row.settings);
    // A new instance makes sure that no channel found for the previous row is reused.
    ShareVale::distroyInstance();
    EXPECT_EQ(share().chanelid(), row.expected);
  }
}

TEST_F(ShareValeTest, DeviceIdentifierFromTheKeychainOrTheAdvertisingId) {
  std::string first = *share().idfaStr();
  // The form of a UUID in capitals: 32 hexadecimal digits and 4 hyphens make 36 characters.
  EXPECT_EQ(first.size(), 36u);
  EXPECT_EQ(first.find_first_not_of("0123456789ABCDEF-"), std::string::npos) << first;
  ShareVale::distroyInstance();
  // A new instance gives the same identifier because the first call stored it in the keychain,
  // under the default service name checked next.
  EXPECT_EQ(share().idfaStr(), first);
  EXPECT_EQ(VXKeyChain::load("com.velmarsdk.app.game"), first);

  // With tracking enabled the advertising ID takes precedence over the identifier already in the
  // keychain, and it is returned in capitals.
  useSettings("{\"trackingEnabled\":true,\"advertisingId\":\"8e1f2c3d-0000-4000-8000-00000000abcd\"}");
  ShareVale::distroyInstance();
  EXPECT_EQ(share().idfaStr(), "8E1F2C3D-0000-4000-8000-00000000ABCD");
}

TEST_F(ShareValeTest, UnreadableKeychainItemLogsAndReadsAbsent) {
  restartWithFileKeychain();
  // The file is spoilt after the host is installed, so the failure has to come from the load
  // itself, not from start-up.
  dir.write("data/keychain/" + std::string(FileSecretStore::kFileName), "not json");
  log.clear();
  EXPECT_EQ(VXKeyChain::load("com.velmarsdk.app.game"), std::nullopt);
  ASSERT_EQ(log.lines().size(), 1u);
  // rfind with position 0 tests for a prefix only; the reason that follows may vary.
  EXPECT_EQ(log.lines()[0].rfind("Unarchive of com.velmarsdk.app.game failed: ", 0), 0u) << log.lines()[0];
}

TEST_F(ShareValeTest, PlatformNames) {
  // A machine missing from the name table comes back unchanged, as "iPad4,1" does.
  const std::pair<const char*, const char*> rows[] = {
      {"iPhone6,2", "iPhone 5S"}, {"iPhone7,1", "iPhone 6 Plus"}, {"iPad4,1", "iPad4,1"},
      {"x86_64", "Simulator"},    {"iPhone3,3", "iPhone 4"},      {"iPhone5,4", "iPhone 5C"},
  };
  for (const auto& [machine, name] : rows) EXPECT_EQ(DeveicePlatform::platformFor(machine), name) << machine;
  useSettings("{\"machine\":\"iPhone7,2\"}");
  EXPECT_EQ(DeveicePlatform::platform(), "iPhone 6");
}

}  // namespace
}  // namespace vx::test
