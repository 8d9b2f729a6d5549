/*
 * Tests the two file-backed stores, the user defaults and the keychain, mainly on what is really
 * on disk after each step. A second store opened on the same folder serves as the probe: it sees
 * only what was written, while the first may hold newer values in memory. Failures are staged by
 * putting a file where the folder belongs, by planting damaged or odd files, and by exceeding the
 * size bound. After each of them the tests check the return value, the log lines, the fate of the
 * old file and whether the store still works.
 */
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
#include "platform/StoredFile.h"

namespace vx::test {
namespace {

// Opened in binary so that sizes and bytes match the disk exactly. A file that cannot be opened
// reads as an empty string.
std::string storesSlurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Returns the nine permission bits. stat follows links, and if it fails the zeroed struct makes
// the result 0 besides failing the test.
unsigned storesMode(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 0777;
}

TEST(KeyValueStoreTest, ValuesSurviveARestartWithTheirTypes) {
  gx::test::TempDir dir;
  {
    // The inner scope ends this store before the next one opens the folder, so the values checked
    // below can only come from the file.
    KeyValueStore kv(dir.path() + "defaults");
    EXPECT_TRUE(kv.setUnsigned("VX_LoginStyle", 2));
    kv.setSigned("VX_suHomeCount", -7);
    kv.setText("VX_username", "玩家 one");
    kv.setBool("VX_isNotAutoLogin", true);
    kv.setText("gone", "x");
    kv.remove("gone");
  }
  KeyValueStore kv(dir.path() + "defaults");
  // Comparing whole Values checks the stored type as well as the number: 2 must return as unsigned
  // and -7 as signed, not merely as equal integers.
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
    // Until this batch closes, changes stay in memory. The inner batch closes first and must not
    // trigger the write.
    KeyValueStore::Batch outer(kv);
    kv.setText("VX_username", "u1");
    {
      KeyValueStore::Batch inner(kv);
      kv.setUnsigned("VX_LoginStyle", 1);
    }
    // Reads see the values at once; the file waits for the outermost batch.
    EXPECT_EQ(kv.getText("VX_username"), "u1");
    // A fresh store on the folder shows the state of the file: the user name is not there yet,
    // although kv already returns it.
    EXPECT_EQ(KeyValueStore(folder).getText("VX_username"), std::nullopt);
    EXPECT_EQ(KeyValueStore(folder).getUnsigned("VX_LoginStyle"), 0u);
  }
  KeyValueStore reread(folder);
  EXPECT_EQ(reread.getText("VX_username"), "u1");
  EXPECT_EQ(reread.getUnsigned("VX_LoginStyle"), 1u);
  // The value from before the batch is still in the file, so the write at its end added to the
  // contents rather than replacing them with the batch alone.
  EXPECT_EQ(reread.getText("VX_sid"), "s0");
  // Outside a batch each change is written at once again.
  kv.setText("VX_sid", "s1");
  EXPECT_EQ(KeyValueStore(folder).getText("VX_sid"), "s1");
}

// What the program's end writes from another thread: the values a failed write
// left only in memory, but never a batch still open (its values land together).
TEST(KeyValueStoreTest, FlushWritesWhatAFailedWriteLeftButNoOpenBatch) {
  gx::test::TempDir dir;
  const std::string folder = dir.path() + "defaults";
  KeyValueStore kv(folder);
  // A file where the folder should be: the write fails, the value stays in memory.
  dir.write("defaults", "in the way");
  {
    LogCapture log;
    // False reports that the value did not reach the file, not that it was rejected; the next
    // check still reads it from memory.
    EXPECT_FALSE(kv.setText("VX_sid", "s1"));
  }
  EXPECT_EQ(kv.getText("VX_sid"), "s1");
  // With the obstacle gone, flush() can create the folder and write the value without anyone
  // setting it again.
  std::filesystem::remove(folder);
  EXPECT_TRUE(kv.flush());
  EXPECT_EQ(KeyValueStore(folder).getText("VX_sid"), "s1");

  // Declared after kv and dir, the batch is destroyed before them, so its closing write still
  // finds both the store and the folder.
  KeyValueStore::Batch batch(kv);
  kv.setText("VX_username", "u1");
  kv.setText("VX_sid", "s2");
  // Returns true although nothing is written: holding back an open batch is not a failure. The
  // file therefore keeps "s1", while memory already has "s2".
  EXPECT_TRUE(kv.flush());
  KeyValueStore reread(folder);
  EXPECT_EQ(reread.getText("VX_username"), std::nullopt);
  EXPECT_EQ(reread.getText("VX_sid"), "s1");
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
  // The leftover is not even mentioned in the log, since the real file beside it is whole.
  EXPECT_TRUE(log.lines().empty()) << log.joined();
  // The half-written file must not block the next save either.
  kv.setText("VX_sid", "new");
  EXPECT_EQ(KeyValueStore(folder).getText("VX_sid"), "new");
}

TEST(KeyValueStoreTest, CorruptFileLoadsEmptyWithOneLineAndIsKeptAsBad) {
  // Four kinds of damage: JSON that breaks off, a root that is not an object, a value without its
  // type tag, and a negative number tagged as unsigned. The last two are valid JSON, so parsing
  // alone would not catch them.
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
    // The set-aside copy must match the bad file byte for byte, so that its contents can still be
    // recovered.
    EXPECT_EQ(storesSlurp(path + ".bad"), bytes);
    // After setting the bad file aside, the store works as if it had started empty.
    kv.setText("VX_sid", "s1");
    EXPECT_EQ(KeyValueStore(dir.path() + "d").getText("VX_sid"), "s1");
  }
}

TEST(KeyValueStoreTest, APlantedFileIsSetAsideNamedOnceAndAFreshFileTakesTheNextValue) {
  for (const gx::test::PlantedCase& c : gx::test::plantedCases()) {
    if (c.planted == gx::test::Planted::kTruncated) continue;  // a damaged file: set aside as ".bad" above
    SCOPED_TRACE(c.name);
    gx::test::TempDir dir;
    const std::string folder = dir.path() + "d";
    const std::string path = folder + "/" + KeyValueStore::kFileName;
    ASSERT_TRUE(gx::test::plant(path, c.planted, gx::test::PlantedFormat::kJson));
    LogCapture log;
    // Held by pointer because the store has to be built inside the timed lambda and used after it.
    std::unique_ptr<KeyValueStore> kv;
    gx::test::returnsWithin(10, "loading planted user defaults",
                            [&] { kv = std::make_unique<KeyValueStore>(folder); });
    EXPECT_EQ(kv->getUnsigned("VX_LoginStyle"), 0u);
    // One line covers both facts checked below: that the file was refused, and the name under
    // which it was kept.
    ASSERT_EQ(log.lines().size(), 1u) << log.joined();
    EXPECT_NE(log.lines()[0].find(path + " is refused ("), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("kept as " + path + ".refused"), std::string::npos) << log.lines()[0];
    EXPECT_TRUE(gx::test::stillPlanted(path + ".refused", c.planted));
    // Saving creates a new file at the old path; the refused one keeps its own name and state, as
    // the last check confirms.
    ASSERT_TRUE(kv->setUnsigned("VX_LoginStyle", 1));
    EXPECT_EQ(KeyValueStore(folder).getUnsigned("VX_LoginStyle"), 1u);
    EXPECT_TRUE(gx::test::stillPlanted(path + ".refused", c.planted)) << "never written over";
  }
}

// The file never grows past what its reader takes: a value that would push it
// past is refused, in a batch too, with one line naming the key and the bound;
// the key keeps what it had and the file reads back whole. A file of exactly
// the bound is written and read back.
TEST(KeyValueStoreTest, AValuePastTheFilesBoundIsRefusedAndTheFileReadsBackWhole) {
  gx::test::TempDir dir;
  const std::string folder = dir.path() + "d";
  const std::string path = folder + "/" + KeyValueStore::kFileName;
  // Taken from the shared file rules rather than written as a number, so the test follows a change
  // of the bound.
  const std::uint64_t bound = gx::storedFileRule(gx::StoredFileKind::kSdkUserDefaults).maxBytes;
  KeyValueStore kv(folder);
  ASSERT_TRUE(kv.setUnsigned("VX_LoginStyle", 2));
  ASSERT_TRUE(kv.setText("VX_username", "u1"));
  LogCapture log;
  // The text alone fills the bound, so with its key, tags and neighbours the file would be too
  // large.
  EXPECT_FALSE(kv.setText("VX_username", std::string(bound, 'x')));
  {
    KeyValueStore::Batch batch(kv);
    EXPECT_FALSE(kv.setText("VX_big", std::string(bound / 2, '\x01')));  // escaped: six bytes each
    // A refusal inside a batch drops only its own value; this one is still written when the batch
    // closes.
    EXPECT_TRUE(kv.setText("VX_sid", "s1"));
  }
  // The failure text is cut short because a line that quoted the value would be enormous.
  ASSERT_EQ(log.lines().size(), 2u) << log.joined().substr(0, 2000);
  EXPECT_NE(log.lines()[0].find("\"VX_username\" is not set"), std::string::npos) << log.lines()[0];
  EXPECT_NE(log.lines()[1].find("\"VX_big\" is not set"), std::string::npos) << log.lines()[1].substr(0, 200);
  for (const std::string& line : log.lines()) {
    EXPECT_NE(line.find("past its bound of " + std::to_string(bound) + " bytes"), std::string::npos) << line;
  }
  EXPECT_EQ(kv.getText("VX_username"), "u1");
  EXPECT_FALSE(kv.contains("VX_big"));
  {
    KeyValueStore reread(folder);
    EXPECT_EQ(reread.getUnsigned("VX_LoginStyle"), 2u);
    EXPECT_EQ(reread.getText("VX_username"), "u1");
    EXPECT_EQ(reread.getText("VX_sid"), "s1");
  }

  // "VX_pad":{"text":"..."} and the comma after it take 21 bytes besides the text.
  const std::uint64_t room = bound - storesSlurp(path).size() - 21;
  log.clear();
  // One character over the remaining room is refused and leaves the file as it was, so the sum
  // still holds for the next call: current size + 21 + room equals the bound exactly.
  EXPECT_FALSE(kv.setText("VX_pad", std::string(room + 1, 'p')));
  EXPECT_EQ(log.lines().size(), 1u);
  ASSERT_TRUE(kv.setText("VX_pad", std::string(room, 'p')));
  EXPECT_EQ(storesSlurp(path).size(), bound);
  KeyValueStore full(folder);
  EXPECT_EQ(full.getText("VX_pad")->size(), room);
  EXPECT_EQ(full.getText("VX_sid"), "s1");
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
  // The failed write leaves "b" in memory, so the next call sets a value equal to the current one.
  // It must write all the same; skipping it as unchanged would leave the file behind for good.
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
  // Only the owner may enter the folder or read the file, whatever the default permissions of the
  // process.
  EXPECT_EQ(storesMode(folder), 0700u);
  EXPECT_EQ(storesMode(first.path()), 0600u);

  FileSecretStore second(folder);
  EXPECT_EQ(second.load("com.velmarsdk.app.game").value, "2F1A-ID");
  EXPECT_TRUE(second.remove("VX_loginToken"));
  // The first store sees the removal made through the second, so a load goes by the file and not
  // by a copy held from its own saves.
  EXPECT_EQ(first.load("VX_loginToken").value, std::nullopt);
  EXPECT_EQ(first.load("com.velmarsdk.app.game").value, "2F1A-ID");
  // Checked again because the removal rewrote the file, and a rewrite must not loosen its
  // permissions.
  EXPECT_EQ(storesMode(first.path()), 0600u);

  // The in-memory store used by the fixture must behave the same for saving, loading and removing.
  MemorySecretStore memory;
  memory.save("s", "v");
  EXPECT_EQ(memory.load("s").value, "v");
  memory.remove("s");
  EXPECT_EQ(memory.load("s").value, std::nullopt);
}

TEST(SecretStoreTest, UnreadableFileReadsAbsentWithAReasonAndIsNotOverwritten) {
  gx::test::TempDir dir;
  // Valid JSON, but the entry is an object where a string is expected, so the file counts as
  // unreadable.
  std::string path = dir.write("keychain/" + std::string(FileSecretStore::kFileName), "{\"s\": {\"archived\": 1}}");
  FileSecretStore store(dir.path() + "keychain");
  SecretRead read = store.load("s");
  EXPECT_EQ(read.value, std::nullopt);
  // The reason is what tells an unreadable item from one that was never saved; value is absent in
  // both cases.
  EXPECT_FALSE(read.error.empty());
  LogCapture log;
  // Saving would mean rewriting the file without the entries that could not be read, so it fails
  // and leaves the file untouched. The next test covers files that are set aside instead.
  EXPECT_FALSE(store.save("other", "secret-value"));
  EXPECT_EQ(storesSlurp(path), "{\"s\": {\"archived\": 1}}");
  EXPECT_EQ(log.joined().find("secret-value"), std::string::npos);
}

// What the reader refuses is set aside whole by the next save, which starts a
// fresh file; the file it set aside is never written through or over.
TEST(SecretStoreTest, AFifoADeviceALinkOrAnOversizedFileIsSetAsideAndAFreshFileStarted) {
  namespace fs = std::filesystem;
  gx::test::TempDir dir;
  const std::string folder = dir.path() + "keychain";
  const std::string path = folder + "/" + FileSecretStore::kFileName;
  const std::string outside = dir.write("outside.json", "{\"s\":\"from outside\"}");
  std::vector<PlantedThing> cases = plantedThings();
  // Well-formed JSON with 8 bytes around the text, so it is 8 bytes past the bound and its size is
  // the only ground for refusal.
  cases.push_back({"a file past the bound", [](const std::string& p, const std::string&) {
                     std::ofstream(p) << "{\"s\":\""
                                      << std::string(gx::storedFileRule(gx::StoredFileKind::kSdkKeychain).maxBytes, 'a')
                                      << "\"}";
                   }});
  for (const PlantedThing& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    c.plant(path, outside);
    // symlink_status looks at the link itself and not at its target. Taken before the store
    // touches anything, it is what the set-aside file is compared with.
    const fs::file_status planted = fs::symlink_status(path);
    FileSecretStore store(folder);
    SecretRead read = store.load("s");
    EXPECT_EQ(read.value, std::nullopt);
    EXPECT_FALSE(read.error.empty());
    LogCapture log;
    // Here the save succeeds: the odd file is renamed out of the way and a fresh one is started.
    EXPECT_TRUE(store.save("s", "new"));
    ASSERT_EQ(log.lines().size(), 1u) << log.joined();
    EXPECT_NE(log.lines()[0].find("kept as " + path + ".refused"), std::string::npos) << log.lines()[0];
    // The same type under the new name shows that the thing itself was moved, for example the link
    // and not a copy of what it points to.
    EXPECT_EQ(fs::symlink_status(path + ".refused").type(), planted.type());
    EXPECT_EQ(store.load("s").value, "new");
  }
  // Checked after all cases: neither a load nor a save may have written through a link to the file
  // outside the folder.
  EXPECT_EQ(storesSlurp(outside), "{\"s\":\"from outside\"}");

  // A link at the old temporary name changes nothing.
  fs::remove_all(folder);
  fs::create_directories(folder);
  // A save that opened this fixed name for writing would follow the link and overwrite the outside
  // file.
  fs::create_symlink(outside, path + ".tmp");
  FileSecretStore store(folder);
  ASSERT_TRUE(store.save("s", "mine"));
  EXPECT_EQ(storesSlurp(outside), "{\"s\":\"from outside\"}");
  EXPECT_EQ(store.load("s").value, "mine");
}

}  // namespace
}  // namespace vx::test
