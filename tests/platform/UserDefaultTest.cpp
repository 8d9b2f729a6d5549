// User defaults over the host store, with migration out of the legacy XML file.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "FileUtilsFixture.h"
#include "platform/UserDefault.h"
#include "platform/host/UserFolders.h"
#include "platform/StoredFile.h"
#include "platform/host/UserStore.h"
#include "support/PlantedFiles.h"

// Fault injection: while set, renaming onto the store file ends the process at
// once, as a crash between writing the temporary file and renaming it would.
static std::atomic<bool> g_crashBeforeStoreRename{false};

extern "C" int rename(const char* from, const char* to) {
  using RenameFn = int (*)(const char*, const char*);
  static RenameFn real = reinterpret_cast<RenameFn>(dlsym(RTLD_NEXT, "rename"));
  const size_t length = std::strlen(to);
  const size_t nameLength = std::strlen(gx::host::UserStore::kFileName);
  if (g_crashBeforeStoreRename && length >= nameLength &&
      std::strcmp(to + length - nameLength, gx::host::UserStore::kFileName) == 0) {
    _exit(3);
  }
  return real(from, to);
}

namespace gx::test {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

size_t countOf(const std::string& text, const std::string& needle) {
  size_t count = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++count;
  return count;
}

std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* e = readdir(dir)) {
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
    }
    closedir(dir);
  }
  return names;
}

Data dataOf(const std::string& bytes) {
  Data data;
  data.copy(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int64_t>(bytes.size()));
  return data;
}

std::string bytesOf(const Data& data) {
  return std::string(reinterpret_cast<const char*>(data.getBytes()), static_cast<size_t>(data.getSize()));
}

class UserDefaultTest : public FileUtilsTest {
 protected:
  void SetUp() override {
    FileUtilsTest::SetUp();
    host::setUserFolders(config.path(), cache.path());
    ud = UserDefault::getInstance();
    ASSERT_NE(ud, nullptr);
  }
  void TearDown() override {
    UserDefault::destroyInstance();
    host::setUserFolders("", "");
    FileUtilsTest::TearDown();
  }

  std::string legacyPath() const { return cache.path() + "UserDefault.xml"; }
  std::string storePath() const { return config.path() + host::UserStore::kFileName; }
  void writeLegacy(const std::string& children) {
    cache.write("UserDefault.xml",
                "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<userDefaultRoot>" + children + "</userDefaultRoot>\n");
  }
  // Writes pending values, forgets them and loads the store file again on next use.
  void rereadStore() { host::setUserFolders(config.path(), cache.path()); }

  TempDir config;
  TempDir cache;
  UserDefault* ud = nullptr;
};

TEST_F(UserDefaultTest, LegacyPathIsInTheCachesFolder) {
  EXPECT_EQ(UserDefault::getXMLFilePath(), legacyPath());
  EXPECT_FALSE(UserDefault::isXMLFileExist());
  writeLegacy("<a>1</a>");
  EXPECT_TRUE(UserDefault::isXMLFileExist());
}

TEST_F(UserDefaultTest, LegacyTrueMovesIntoTheStore) {
  writeLegacy("<flag>true</flag><other>5</other>");
  EXPECT_TRUE(ud->getBoolForKey("flag", false));

  const std::string legacy = readFile(legacyPath());
  EXPECT_EQ(legacy.find("flag"), std::string::npos);
  EXPECT_NE(legacy.find("<other>5</other>"), std::string::npos);
  // Flushed as part of the move: the store file holds it.
  rereadStore();
  EXPECT_TRUE(ud->getBoolForKey("flag", false));
  std::remove(legacyPath().c_str());
  EXPECT_TRUE(ud->getBoolForKey("flag", false));  // now from the store alone
}

TEST_F(UserDefaultTest, LegacyYesIsFalseAndMovesAsFalse) {
  writeLegacy("<flag>yes</flag><keep>1</keep>");
  EXPECT_FALSE(ud->getBoolForKey("flag", true));
  EXPECT_EQ(readFile(legacyPath()).find("flag"), std::string::npos);
  EXPECT_FALSE(ud->getBoolForKey("flag", true));  // stored false, not absent
}

TEST_F(UserDefaultTest, LegacyValuesOfEveryType) {
  writeLegacy("<i>42</i><f>1.5</f><d>2.25</d><s> spaced text </s><b>aGk=</b><keep>x</keep>");
  EXPECT_EQ(ud->getIntegerForKey("i", 0), 42);
  EXPECT_FLOAT_EQ(ud->getFloatForKey("f", 0), 1.5f);
  EXPECT_DOUBLE_EQ(ud->getDoubleForKey("d", 0), 2.25);
  EXPECT_EQ(ud->getStringForKey("s", ""), " spaced text ");
  EXPECT_EQ(bytesOf(ud->getDataForKey("b", Data::Null)), "hi");
  const std::string legacy = readFile(legacyPath());
  for (const char* key : {"<i>", "<f>", "<d>", "<s>", "<b>"}) EXPECT_EQ(legacy.find(key), std::string::npos) << key;
  EXPECT_NE(legacy.find("<keep>"), std::string::npos);

  rereadStore();
  std::remove(legacyPath().c_str());
  EXPECT_EQ(ud->getIntegerForKey("i", 0), 42);
  EXPECT_EQ(ud->getStringForKey("s", ""), " spaced text ");
  EXPECT_EQ(bytesOf(ud->getDataForKey("b", Data::Null)), "hi");
}

TEST_F(UserDefaultTest, LegacyRootWithoutChildrenIsDeleted) {
  writeLegacy("");
  EXPECT_EQ(ud->getIntegerForKey("anything", 7), 7);
  EXPECT_FALSE(UserDefault::isXMLFileExist());
}

TEST_F(UserDefaultTest, LegacyEntryWithoutTextIsDropped) {
  ud->setIntegerForKey("n", 3);
  writeLegacy("<n/><keep>1</keep>");
  EXPECT_EQ(ud->getIntegerForKey("n", 0), 3);  // the store answers
  EXPECT_EQ(readFile(legacyPath()).find("<n"), std::string::npos);
}

TEST_F(UserDefaultTest, UnreadableLegacyFileLeavesTheStoreInCharge) {
  ud->setIntegerForKey("n", 3);
  cache.write("UserDefault.xml", "not xml at all");
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(ud->getIntegerForKey("n", 0), 3);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "read root node error\n");
  EXPECT_EQ(readFile(legacyPath()), "not xml at all");
}

TEST_F(UserDefaultTest, SettersRemoveTheKeyFromTheLegacyFile) {
  writeLegacy("<n>7</n><keep>1</keep>");
  ud->setIntegerForKey("n", 9);
  EXPECT_EQ(readFile(legacyPath()).find("<n>"), std::string::npos);
  EXPECT_EQ(ud->getIntegerForKey("n", 0), 9);
}

TEST_F(UserDefaultTest, SetThenGetWithoutFlushAndDefaults) {
  ud->setIntegerForKey("n", 12);
  EXPECT_EQ(ud->getIntegerForKey("n", 0), 12);
  EXPECT_EQ(ud->getStringForKey("absent", "fallback"), "fallback");
  EXPECT_EQ(ud->getStringForKey("absent"), "");
  EXPECT_EQ(ud->getIntegerForKey("absent"), 0);
  EXPECT_TRUE(ud->getBoolForKey("absent", true));
  EXPECT_TRUE(ud->getDataForKey("absent").isNull());
  // A null key reads the default and writes nothing.
  ud->setIntegerForKey(nullptr, 5);
  EXPECT_EQ(ud->getIntegerForKey(nullptr, 4), 4);
}

TEST_F(UserDefaultTest, SetValuesAreNotOnDiskUntilFlushed) {
  ud->setIntegerForKey("n", 12);
  EXPECT_TRUE(readFile(storePath()).empty());
  ud->flush();
  EXPECT_NE(readFile(storePath()).find("\"n\""), std::string::npos);
}

TEST_F(UserDefaultTest, DeletingAnAbsentKeyStillFlushes) {
  ud->setIntegerForKey("pending", 1);
  ud->deleteValueForKey("absent");
  EXPECT_NE(readFile(storePath()).find("pending"), std::string::npos);
  ud->deleteValueForKey("pending");
  EXPECT_EQ(readFile(storePath()).find("pending"), std::string::npos);
  EXPECT_EQ(ud->getIntegerForKey("pending", -1), -1);
}

TEST_F(UserDefaultTest, EveryTypeSurvivesDestroyInstanceAndTheStoreFile) {
  const std::string awkward = std::string(" lead\ttab\nline\r\ncr\x01\x1f end ") + std::string(1, '\0') + "<&>\"'";
  const std::string binary("\x00\xff\x80 bytes", 9);
  ud->setBoolForKey("b", true);
  ud->setIntegerForKey("i", -2147483647 - 1);
  ud->setFloatForKey("f", 0.1f);
  ud->setDoubleForKey("d", 0.1);
  ud->setStringForKey("s", awkward);
  ud->setStringForKey("empty", "");
  ud->setDataForKey("data", dataOf(binary));
  ud->setStringForKey("k\xC3\xA9y <&>", "utf-8 key");

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "after destroyInstance" : "after re-reading the file");
    UserDefault::destroyInstance();
    if (round == 1) rereadStore();
    ud = UserDefault::getInstance();
    EXPECT_TRUE(ud->getBoolForKey("b", false));
    EXPECT_EQ(ud->getIntegerForKey("i", 0), -2147483647 - 1);
    EXPECT_EQ(ud->getFloatForKey("f", 0), 0.1f);
    EXPECT_EQ(ud->getDoubleForKey("d", 0), 0.1);
    EXPECT_EQ(ud->getStringForKey("s", "?"), awkward);
    EXPECT_EQ(ud->getStringForKey("empty", "?"), "");
    EXPECT_EQ(bytesOf(ud->getDataForKey("data", Data::Null)), binary);
    EXPECT_EQ(ud->getStringForKey("k\xC3\xA9y <&>", "?"), "utf-8 key");
  }
}

TEST_F(UserDefaultTest, ValuesSurviveANewProcess) {
  // The child sets a value and exits without flushing; the orderly exit writes it.
  EXPECT_EXIT(
      {
        UserDefault::getInstance()->setStringForKey("child", "was here");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  rereadStore();
  EXPECT_EQ(ud->getStringForKey("child", ""), "was here");
}

TEST_F(UserDefaultTest, CrashBetweenWriteAndRenameLeavesTheOldStore) {
  ud->setIntegerForKey("n", 1);
  ud->flush();
  const std::string before = readFile(storePath());

  EXPECT_EXIT(
      {
        ud->setIntegerForKey("n", 2);
        g_crashBeforeStoreRename = true;
        ud->flush();
        std::exit(0);
      },
      ::testing::ExitedWithCode(3), "");

  EXPECT_EQ(readFile(storePath()), before);
  EXPECT_EQ(namesIn(config.path()).size(), 2u);  // the store and the crash's temporary file
  rereadStore();
  EXPECT_EQ(ud->getIntegerForKey("n", 0), 1);
}

TEST_F(UserDefaultTest, DamagedStoreIsKeptAsideAndTheStoreStartsEmpty) {
  config.write(host::UserStore::kFileName, "<defaults><integer key=\"n\">1</inte");
  rereadStore();
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(ud->getIntegerForKey("n", -1), -1);
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("cannot be read"), std::string::npos);
  EXPECT_EQ(readFile(storePath() + ".bad"), "<defaults><integer key=\"n\">1</inte");
  ud->setIntegerForKey("n", 2);
  ud->flush();
  rereadStore();
  EXPECT_EQ(ud->getIntegerForKey("n", -1), 2);
}

// Every key a script can set comes back after a restart as itself: the
// characters the file cannot hold raw are written as references, so "a\rb"
// stays apart from "a\nb". A key with a NUL byte would be cut into another
// key: it is refused at the set, with one line each.
TEST_F(UserDefaultTest, EveryKeyReadsBackAfterARestartOrIsRefusedAtTheSet) {
  const std::string keys[] = {"a\rb",     "a\nb",  "a\r\nb", "a\tb", "\r",          "\x01\x1f\x7f",
                              "q\"'<&>", "\xff\xfe", " x ",    "",      "&#13;entity"};
  for (size_t i = 0; i < std::size(keys); ++i) ud->setIntegerForKey(keys[i].c_str(), static_cast<int>(i) + 1);
  ::testing::internal::CaptureStdout();
  for (const std::string& key : {std::string("a\0b", 3), std::string("a\0c", 3)}) {
    ud->setIntegerForKey(UserDefault::scriptKey(key, "set"), 99);
  }
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(countOf(log, "UserDefault: the key \"a\\0"), 2u) << log;
  EXPECT_EQ(countOf(log, "holds a NUL byte, which the store cannot keep; it is not set"), 2u) << log;
  ud->flush();
  rereadStore();
  for (size_t i = 0; i < std::size(keys); ++i) {
    EXPECT_EQ(ud->getIntegerForKey(keys[i].c_str(), -1), static_cast<int>(i) + 1) << i;
  }
  EXPECT_EQ(ud->getIntegerForKey("a", -1), -1);
  EXPECT_EQ(ud->getIntegerForKey(UserDefault::scriptKey(std::string("a\0b", 3)), -1), -1);
}

// Strings and keys of blanks only read back as written after a restart; a
// store of an earlier writer, whose blank text was lost, reads as it did.
TEST_F(UserDefaultTest, BlankStringsAndKeysReadBackAfterARestart) {
  const std::string blanks[] = {" ", "   ", "\t", "\n", " \t\n ", "\r\n", "\n\n", "  a  "};
  for (size_t i = 0; i < std::size(blanks); ++i) {
    ud->setStringForKey(("s" + std::to_string(i)).c_str(), blanks[i]);
    ud->setIntegerForKey(blanks[i].c_str(), static_cast<int>(i) + 1);
  }
  ud->flush();
  rereadStore();
  for (size_t i = 0; i < std::size(blanks); ++i) {
    SCOPED_TRACE(::testing::PrintToString(blanks[i]));
    EXPECT_EQ(ud->getStringForKey(("s" + std::to_string(i)).c_str(), "?"), blanks[i]);
    EXPECT_EQ(ud->getIntegerForKey(blanks[i].c_str(), -1), static_cast<int>(i) + 1);
  }
  config.write(host::UserStore::kFileName,
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<defaults>\n<string key=\"s\">   </string>\n"
               "<string key=\"t\"> x </string>\n</defaults>\n");
  rereadStore();
  EXPECT_EQ(ud->getStringForKey("s", "?"), "");
  EXPECT_EQ(ud->getStringForKey("t", "?"), " x ");
}

// Entries the reader cannot read (another program's, a newer one's) are never
// dropped unkept: the first write copies the whole file aside as ".bad" (the
// next free number), with one line naming it, and the entries it could read
// carry on.
TEST_F(UserDefaultTest, UnreadableEntriesAreKeptInACopyBeforeTheFirstWrite) {
  const std::string file =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<defaults>\n<integer key=\"big\">2147483648</integer>\n"
      "<double key=\"tiny\">1e-400</double>\n<integer key=\"spaced\"> 7 </integer>\n<bool key=\"b\">TRUE</bool>\n"
      "<colour key=\"c\">red</colour>\n<integer>3</integer>\n<integer key=\"kept\">5</integer>\n</defaults>\n";
  config.write(host::UserStore::kFileName, file);
  config.write(std::string(host::UserStore::kFileName) + ".bad", "an earlier copy");
  rereadStore();
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(ud->getIntegerForKey("kept", -1), 5);
  EXPECT_EQ(ud->getIntegerForKey("big", -1), -1);
  ud->setIntegerForKey("new", 1);
  ud->flush();
  ud->setIntegerForKey("new", 2);
  ud->flush();
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(countOf(log, "6 entries of " + storePath() + " cannot be read (<integer>, <double>, <integer>, ...)"),
            1u)
      << log;
  EXPECT_EQ(countOf(log, storePath() + " is kept as " + storePath() + ".bad.1 before the entries it cannot read"),
            1u)
      << log;
  EXPECT_EQ(readFile(storePath() + ".bad.1"), file);
  EXPECT_EQ(readFile(storePath() + ".bad"), "an earlier copy");
  EXPECT_EQ(namesIn(config.path()).size(), 3u);
  rereadStore();
  EXPECT_EQ(ud->getIntegerForKey("kept", -1), 5);
  EXPECT_EQ(ud->getIntegerForKey("new", -1), 2);
}

}  // namespace
}  // namespace gx::test

namespace gx::test {
namespace {

// A hostile local program's files in place of the store and the old file: the
// defaults answer at once; a refused store is set aside as ".refused" and named
// in one line, a document the parser rejects is set aside as ".bad", and a fresh
// store takes the next value; the old file is left as it is.
TEST_F(UserDefaultTest, PlantedStoreAndOldFilesNeverHoldTheGame) {
  for (const PlantedCase& c : plantedCases()) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(plant(storePath(), c.planted, PlantedFormat::kXml));
    ASSERT_TRUE(plant(legacyPath(), c.planted, PlantedFormat::kXml));
    rereadStore();
    resetStoredFileReports();
    ::testing::internal::CaptureStdout();
    int first = 0, second = 0;
    returnsWithin(20, "reading planted user defaults", [&] {
      first = ud->getIntegerForKey("n", -1);
      second = ud->getIntegerForKey("m", -2);
    });
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -2);
    EXPECT_TRUE(stillPlanted(legacyPath(), c.planted)) << "the old file is never rewritten unread";
    const bool parsed = c.planted == Planted::kNestedArrays || c.planted == Planted::kTruncated;
    const std::string aside = storePath() + (parsed ? ".bad" : ".refused");
    EXPECT_TRUE(stillPlanted(aside, c.planted)) << "set aside whole";
    if (!parsed) {
      EXPECT_EQ(countOf(log, "UserStore: user store " + storePath() + " is refused ("), 1u) << log;
      EXPECT_EQ(countOf(log, "it is kept as " + aside + " and a fresh one is started"), 1u) << log;
      EXPECT_EQ(countOf(log, "UserDefault: old user defaults file " + legacyPath() + " is refused"), 1u) << log;
    }
    ud->setIntegerForKey("n", 7);
    returnsWithin(20, "writing a fresh store", [&] { ud->flush(); });
    EXPECT_TRUE(stillPlanted(aside, c.planted)) << "never written over";
    rereadStore();
    EXPECT_EQ(ud->getIntegerForKey("n", -1), 7);
    std::filesystem::remove_all(aside);
  }
}

// The program's end writes the store from another thread whatever the main
// thread does: a set whose log line waits on an output nobody reads does not
// keep the store's lock while it waits.
TEST_F(UserDefaultTest, TheStoreIsWrittenWhileASetWaitsOnItsLogLine) {
  EXPECT_EXIT(
      {
        alarm(120);  // a store held for good fails the test instead of hanging it
        int out[2];
        if (pipe(out) != 0) _exit(2);
        // A full pipe nobody reads: the next line logged waits.
        fcntl(out[1], F_SETFL, O_NONBLOCK);
        const std::string chunk(4096, '.');
        while (write(out[1], chunk.data(), chunk.size()) > 0) {
        }
        fcntl(out[1], F_SETFL, 0);
        ud->setIntegerForKey("kept", 5);
        std::fflush(stdout);
        dup2(out[1], STDOUT_FILENO);
        std::atomic<long> setter{0};
        std::thread([&] {
          setter = syscall(SYS_gettid);
          ud->setStringForKey("blob", std::string(17u << 20, 'x'));  // refused, with a log line
        }).detach();
        // Until the setter waits in its write.
        const auto inWrite = [&] {
          std::ifstream in("/proc/self/task/" + std::to_string(setter.load()) + "/syscall");
          std::string number;
          return setter.load() != 0 && (in >> number) && number == std::to_string(SYS_write);
        };
        while (!inWrite()) usleep(10000);
        const bool written = host::UserStore::standard().synchronize();
        _exit(written && readFile(storePath()).find("<integer key=\"kept\">5</integer>") != std::string::npos ? 0
                                                                                                              : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// The store's file never grows past what its reader takes: a value that would
// push it past is not set (one line names the key and the bound), the key keeps
// what it had, and the file reads back whole after a restart. A file of exactly
// the bound is written and read back.
TEST_F(UserDefaultTest, AValuePastTheStoresBoundIsRefusedAndTheStoreReadsBackWhole) {
  const std::uint64_t bound = storedFileRule(StoredFileKind::kUserStore).maxBytes;
  ud->setIntegerForKey("counter", 3);
  ud->setStringForKey("name", "Ada");
  ud->setStringForKey("blob", "small");
  ud->flush();
  const std::string before = readFile(storePath());
  ::testing::internal::CaptureStdout();
  ud->setStringForKey("blob", std::string(17u << 20, 'x'));
  ud->setDataForKey("bytes", dataOf(std::string(9u << 20, 'y')));  // kept as hex: twice that
  ud->flush();
  std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(countOf(log, "UserStore: \"blob\" is not set"), 1u) << log.substr(0, 2000);
  EXPECT_EQ(countOf(log, "UserStore: \"bytes\" is not set"), 1u) << log.substr(0, 2000);
  EXPECT_EQ(countOf(log, "past its bound of " + std::to_string(bound) + " bytes"), 2u) << log.substr(0, 2000);
  EXPECT_EQ(ud->getStringForKey("blob", "?"), "small");
  EXPECT_TRUE(ud->getDataForKey("bytes", Data::Null).isNull());
  EXPECT_EQ(readFile(storePath()), before);
  rereadStore();
  EXPECT_EQ(ud->getIntegerForKey("counter", 0), 3);
  EXPECT_EQ(ud->getStringForKey("name", "?"), "Ada");
  EXPECT_EQ(ud->getStringForKey("blob", "?"), "small");

  // An entry <string key="pad">...</string> and its line end take 28 bytes
  // besides the text: the text that fills the file to the byte is taken, one
  // byte more is not.
  const std::uint64_t room = bound - before.size() - 28;
  ::testing::internal::CaptureStdout();
  ud->setStringForKey("pad", std::string(room + 1, 'p'));
  log = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(countOf(log, "\"pad\" is not set"), 1u) << log.substr(0, 2000);
  ud->setStringForKey("pad", std::string(room, 'p'));
  ud->flush();
  EXPECT_EQ(readFile(storePath()).size(), bound);
  rereadStore();
  EXPECT_EQ(ud->getStringForKey("pad", "").size(), room);
  EXPECT_EQ(ud->getIntegerForKey("counter", 0), 3);

  // A legacy value the full store cannot take stays in the old file.
  writeLegacy("<late>a value that does not fit</late>");
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(ud->getStringForKey("late", "?"), "a value that does not fit");
  log = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(countOf(log, "\"late\" is not set"), 1u) << log.substr(0, 2000);
  EXPECT_NE(readFile(legacyPath()).find("<late>a value that does not fit</late>"), std::string::npos);
}

}  // namespace
}  // namespace gx::test
