#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "PlantedFiles.h"
#include "support/PlantedFiles.h"
#include "SdkTestSupport.h"
#include "publisher-sdk/platform/KeyValueStore.h"
#include "publisher-sdk/platform/SecretStore.h"

namespace vx::test {
namespace {

std::string storesSlurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

unsigned storesMode(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 0777;
}

TEST(KeyValueStoreTest, ValuesSurviveARestartWithTheirTypes) {
  gx::test::TempDir dir;
  {
    KeyValueStore kv(dir.path() + "defaults");
    EXPECT_TRUE(kv.setUnsigned("VX_LoginStyle", 2));
    kv.setSigned("VX_suHomeCount", -7);
    kv.setText("VX_username", "玩家 one");
    kv.setBool("VX_isNotAutoLogin", true);
    kv.setText("gone", "x");
    kv.remove("gone");
  }
  KeyValueStore kv(dir.path() + "defaults");
  EXPECT_EQ(kv.get("VX_LoginStyle"), KeyValueStore::Value(std::uint64_t{2}));
  EXPECT_EQ(kv.getUnsigned("VX_LoginStyle"), 2u);
  EXPECT_EQ(kv.get("VX_suHomeCount"), KeyValueStore::Value(std::int64_t{-7}));
  EXPECT_EQ(kv.getText("VX_username"), "玩家 one");
  EXPECT_EQ(kv.get("VX_isNotAutoLogin"), KeyValueStore::Value(true));
  EXPECT_FALSE(kv.contains("gone"));
  // Absent values read as nothing, 0 and false.
  EXPECT_EQ(kv.getText("VX_sid"), std::nullopt);
  EXPECT_EQ(kv.getSigned("VX_suGiftCount"), 0);
  EXPECT_FALSE(kv.getBool("VX_missing"));
}

TEST(KeyValueStoreTest, ValuesSetInABatchReachTheFileTogetherWhenTheOutermostCloses) {
  gx::test::TempDir dir;
  const std::string folder = dir.path() + "defaults";
  KeyValueStore kv(folder);
  kv.setText("VX_sid", "s0");
  {
    KeyValueStore::Batch outer(kv);
    kv.setText("VX_username", "u1");
    {
      KeyValueStore::Batch inner(kv);
      kv.setUnsigned("VX_LoginStyle", 1);
    }
    // Reads see the values at once; the file waits for the outermost batch.
    EXPECT_EQ(kv.getText("VX_username"), "u1");
    EXPECT_EQ(KeyValueStore(folder).getText("VX_username"), std::nullopt);
    EXPECT_EQ(KeyValueStore(folder).getUnsigned("VX_LoginStyle"), 0u);
  }
  KeyValueStore reread(folder);
  EXPECT_EQ(reread.getText("VX_username"), "u1");
  EXPECT_EQ(reread.getUnsigned("VX_LoginStyle"), 1u);
  EXPECT_EQ(reread.getText("VX_sid"), "s0");
  // Outside a batch each change is written at once again.
  kv.setText("VX_sid", "s1");
  EXPECT_EQ(KeyValueStore(folder).getText("VX_sid"), "s1");
}

TEST(KeyValueStoreTest, LeftoverTemporaryFileIsIgnored) {
  gx::test::TempDir dir;
  std::string folder = dir.path() + "defaults";
  KeyValueStore(folder).setText("VX_sid", "old");
  // A write that died before its rename leaves the temporary file behind.
  dir.write("defaults/" + std::string(KeyValueStore::kFileName) + ".tmp", "{\"VX_sid\":{\"text\":\"ha");
  LogCapture log;
  KeyValueStore kv(folder);
  EXPECT_EQ(kv.getText("VX_sid"), "old");
  EXPECT_TRUE(log.lines().empty()) << log.joined();
  kv.setText("VX_sid", "new");
  EXPECT_EQ(KeyValueStore(folder).getText("VX_sid"), "new");
}

TEST(KeyValueStoreTest, CorruptFileLoadsEmptyWithOneLineAndIsKeptAsBad) {
  const char* corrupt[] = {"{\"VX_sid\": {\"text\": ", "[1,2]", "{\"VX_sid\": \"untagged\"}", "{\"a\": {\"uint\": -1}}"};
  for (const char* bytes : corrupt) {
    SCOPED_TRACE(bytes);
    gx::test::TempDir dir;
    std::string path = dir.write("d/" + std::string(KeyValueStore::kFileName), bytes);
    LogCapture log;
    KeyValueStore kv(dir.path() + "d");
    EXPECT_FALSE(kv.contains("VX_sid"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(".bad"), std::string::npos);
    EXPECT_EQ(storesSlurp(path + ".bad"), bytes);
    kv.setText("VX_sid", "s1");
    EXPECT_EQ(KeyValueStore(dir.path() + "d").getText("VX_sid"), "s1");
  }
}

TEST(KeyValueStoreTest, APlantedFileIsRefusedAtOnceKeptAndReplacedOnlyByASetValue) {
  for (const gx::test::PlantedCase& c : gx::test::plantedCases()) {
    if (c.planted == gx::test::Planted::kTruncated) continue;  // a damaged file: set aside above
    SCOPED_TRACE(c.name);
    gx::test::TempDir dir;
    const std::string folder = dir.path() + "d";
    const std::string path = folder + "/" + KeyValueStore::kFileName;
    ASSERT_TRUE(gx::test::plant(path, c.planted, gx::test::PlantedFormat::kJson));
    LogCapture log;
    std::unique_ptr<KeyValueStore> kv;
    gx::test::returnsWithin(10, "loading planted user defaults",
                            [&] { kv = std::make_unique<KeyValueStore>(folder); });
    EXPECT_EQ(kv->getUnsigned("VX_LoginStyle"), 0u);
    ASSERT_EQ(log.lines().size(), 1u) << log.joined();
    EXPECT_NE(log.lines()[0].find("is refused"), std::string::npos) << log.lines()[0];
    EXPECT_TRUE(gx::test::stillPlanted(path, c.planted));
    if (c.planted == gx::test::Planted::kFolder) continue;
    ASSERT_TRUE(kv->setUnsigned("VX_LoginStyle", 1));
    EXPECT_EQ(KeyValueStore(folder).getUnsigned("VX_LoginStyle"), 1u);
  }
}

TEST(KeyValueStoreTest, SameValueAfterAFailedWriteIsWrittenAgain) {
  gx::test::TempDir dir;
  std::string folder = dir.path() + "defaults";
  KeyValueStore kv(folder);
  ASSERT_TRUE(kv.setText("VX_sid", "a"));
  // A file where the folder should be makes the next write fail.
  std::filesystem::remove_all(folder);
  dir.write("defaults", "not a folder");
  LogCapture log;
  EXPECT_FALSE(kv.setText("VX_sid", "b"));
  std::filesystem::remove(folder);
  EXPECT_TRUE(kv.setText("VX_sid", "b"));
  EXPECT_EQ(KeyValueStore(folder).getText("VX_sid"), "b");
  // An unchanged value on a saved store is not a failure.
  EXPECT_TRUE(kv.setText("VX_sid", "b"));
  EXPECT_EQ(KeyValueStore(folder).getText("VX_sid"), "b");
}

TEST(SecretStoreTest, FileStoreRoundTripsWithPrivateModesAcrossInstances) {
  gx::test::TempDir dir;
  std::string folder = dir.path() + "keychain";
  FileSecretStore first(folder);
  EXPECT_EQ(first.load("com.velmarsdk.app.game").value, std::nullopt);
  ASSERT_TRUE(first.save("com.velmarsdk.app.game", "2F1A-ID"));
  ASSERT_TRUE(first.save("VX_loginToken", "tk-1"));
  EXPECT_EQ(storesMode(folder), 0700u);
  EXPECT_EQ(storesMode(first.path()), 0600u);

  FileSecretStore second(folder);
  EXPECT_EQ(second.load("com.velmarsdk.app.game").value, "2F1A-ID");
  EXPECT_TRUE(second.remove("VX_loginToken"));
  EXPECT_EQ(first.load("VX_loginToken").value, std::nullopt);
  EXPECT_EQ(first.load("com.velmarsdk.app.game").value, "2F1A-ID");
  EXPECT_EQ(storesMode(first.path()), 0600u);

  MemorySecretStore memory;
  memory.save("s", "v");
  EXPECT_EQ(memory.load("s").value, "v");
  memory.remove("s");
  EXPECT_EQ(memory.load("s").value, std::nullopt);
}

TEST(SecretStoreTest, UnreadableFileReadsAbsentWithAReasonAndIsNotOverwritten) {
  gx::test::TempDir dir;
  std::string path = dir.write("keychain/" + std::string(FileSecretStore::kFileName), "{\"s\": {\"archived\": 1}}");
  FileSecretStore store(dir.path() + "keychain");
  SecretRead read = store.load("s");
  EXPECT_EQ(read.value, std::nullopt);
  EXPECT_FALSE(read.error.empty());
  LogCapture log;
  EXPECT_FALSE(store.save("other", "secret-value"));
  EXPECT_EQ(storesSlurp(path), "{\"s\": {\"archived\": 1}}");
  EXPECT_EQ(log.joined().find("secret-value"), std::string::npos);
}

TEST(SecretStoreTest, AFifoADeviceALinkOrAnOversizedFileIsRefusedAtOnceAndLeftAsItIs) {
  namespace fs = std::filesystem;
  gx::test::TempDir dir;
  const std::string folder = dir.path() + "keychain";
  const std::string path = folder + "/" + FileSecretStore::kFileName;
  const std::string outside = dir.write("outside.json", "{\"s\":\"from outside\"}");
  std::vector<PlantedThing> cases = plantedThings();
  cases.push_back({"a file past the bound", [](const std::string& p, const std::string&) {
                     std::ofstream(p) << "{\"s\":\"" << std::string(FileSecretStore::kMaxFileBytes, 'a') << "\"}";
                   }});
  for (const PlantedThing& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    c.plant(path, outside);
    const fs::file_status planted = fs::symlink_status(path);
    FileSecretStore store(folder);
    SecretRead read = store.load("s");
    EXPECT_EQ(read.value, std::nullopt);
    EXPECT_FALSE(read.error.empty());
    // What cannot be read is not written over.
    LogCapture log;
    EXPECT_FALSE(store.save("s", "new"));
    EXPECT_EQ(fs::symlink_status(path).type(), planted.type());
  }
  EXPECT_EQ(storesSlurp(outside), "{\"s\":\"from outside\"}");

  // A link at the temporary name is replaced, not written through; items that
  // would pass the bound are not saved, and the file keeps what it had.
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::create_symlink(outside, path + ".tmp");
  FileSecretStore store(folder);
  ASSERT_TRUE(store.save("s", "mine"));
  EXPECT_EQ(storesSlurp(outside), "{\"s\":\"from outside\"}");
  LogCapture log;
  EXPECT_FALSE(store.save("big", std::string(FileSecretStore::kMaxFileBytes, 'x')));
  EXPECT_EQ(store.load("s").value, "mine");
  EXPECT_EQ(store.load("big").value, std::nullopt);
}

}  // namespace
}  // namespace vx::test
