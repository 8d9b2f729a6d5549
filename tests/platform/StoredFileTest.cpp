// The one reader of files from outside the install: every planted file is
// refused at once (never waited on, never read past its bound), said once, and
// left as it is; the writer replaces whatever stands at the name through a
// temporary file of its own, and a refused file is set aside, never replaced.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/StoredFile.h"
#include "support/DescriptorFlood.h"
#include "support/PlantedFiles.h"
#include "support/TempDir.h"

namespace gx::test {

namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Names in the folder other than `keep`: a temporary file left behind shows here.
std::vector<std::string> storedFileOthersIn(const std::string& folder, const std::set<std::string>& keep) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!keep.count(name)) names.push_back(name);
  }
  return names;
}

}  // namespace

TEST(StoredFile, EveryPlantedFileIsRefusedAtOnceSaidOnceAndLeftAsItIs) {
  const struct {
    Planted planted;
    const char* reason;  // empty: read (the parser refuses it later)
  } cases[] = {
      {Planted::kFifo, "a FIFO"},
      {Planted::kLinkToDevZero, "a symbolic link"},
      {Planted::kSparse2G, "larger than 1048576 bytes"},
      {Planted::kNestedArrays, "larger than 1048576 bytes"},
      {Planted::kFolder, "a folder"},
      {Planted::kTruncated, ""},
  };
  TempDir home;
  std::string bytes;
  for (const auto& c : cases) {
    const std::string path = home.path() + "settings-" + std::to_string(static_cast<int>(c.planted)) + ".json";
    SCOPED_TRACE(path);
    ASSERT_TRUE(plant(path, c.planted, PlantedFormat::kJson));
    bytes = "left over";
    StoredFileRead read;
    returnsWithin(10, "reading a planted settings file",
                  [&] { read = readStoredFile(path, StoredFileKind::kSettings, &bytes); });
    if (!*c.reason) {
      EXPECT_TRUE(read.ok());
      EXPECT_EQ(bytes, "{\"a\": {\"text\": \"cut");
      continue;
    }
    ASSERT_TRUE(read.refused());
    EXPECT_EQ(read.reason, c.reason);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(read.report, "settings file " + path + " is refused (" + c.reason + "); it is left as it is and not read");
    EXPECT_TRUE(stillPlanted(path, c.planted));
    // Another reader of the same file: refused again, not said again.
    EXPECT_TRUE(readStoredFile(path, StoredFileKind::kSettings, &bytes).report.empty());
  }
  // Within the bound, nesting past its own is refused whole.
  const std::string deep = home.write("deep.json", std::string(1000, '[') + std::string(1000, ']'));
  EXPECT_EQ(readStoredFile(deep, StoredFileKind::kSettings, &bytes).reason, "nested deeper than 16 levels");
  EXPECT_TRUE(bytes.empty());
  EXPECT_TRUE(readStoredFile(home.path() + "absent.json", StoredFileKind::kSettings, &bytes).missing());
  EXPECT_TRUE(readStoredFile(home.path() + "no-folder/absent.json", StoredFileKind::kSettings, &bytes).missing());
}

TEST(StoredFile, BoundsLinksAndDevicesFollowTheKindsTable) {
  TempDir home;
  std::string bytes;
  const std::string exact = home.write("exact", std::string(64, '7'));
  const std::string longer = home.write("longer", std::string(65, '7'));
  EXPECT_TRUE(readStoredFile(exact, StoredFileKind::kDeviceAttribute, &bytes).ok());
  EXPECT_EQ(bytes.size(), 64u);
  EXPECT_EQ(readStoredFile(longer, StoredFileKind::kDeviceAttribute, &bytes).reason, "larger than 64 bytes");
  // An attribute may be a character device, read only to its bound; nothing else may.
  EXPECT_EQ(readStoredFile("/dev/zero", StoredFileKind::kDeviceAttribute, &bytes).reason, "larger than 64 bytes");
  EXPECT_TRUE(readStoredFile("/dev/null", StoredFileKind::kDeviceAttribute, &bytes).ok());
  EXPECT_EQ(readStoredFile("/dev/null", StoredFileKind::kUserStore, &bytes).reason, "a character device");
  // The system's release file is a link by design; a stored file's never is.
  const std::string target = home.write("release", "VERSION_ID=\"12\"\n");
  const std::string link = home.path() + "release-link";
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  EXPECT_TRUE(readStoredFile(link, StoredFileKind::kSystemRelease, &bytes).ok());
  EXPECT_EQ(bytes, "VERSION_ID=\"12\"\n");
  EXPECT_EQ(readStoredFile(link, StoredFileKind::kVersionRecord, &bytes).reason, "a symbolic link");
  // A caller's own bound.
  EXPECT_TRUE(readStoredFile(exact, 64, &bytes).ok());
  EXPECT_TRUE(readStoredFile(exact, 63, &bytes).refused());
}

// An error of the moment is no refusal: with every descriptor taken a good
// file reads as failed (said every time, as each read fails anew), never as a
// file to set aside; once descriptors are back it reads whole.
TEST(StoredFile, AFileUnreadableForTheMomentFailsAndIsNoRefusal) {
  TempDir home;
  const std::string path = home.write("settings.json", "{\"a\": 1}");
  std::string bytes;
  StoredFileRead reads[2];
  {
    DescriptorFlood flood;
    ASSERT_TRUE(flood.full());
    for (StoredFileRead& read : reads) read = readStoredFile(path, StoredFileKind::kSettings, &bytes);
  }
  for (const StoredFileRead& read : reads) {
    EXPECT_TRUE(read.failed());
    EXPECT_EQ(read.reason, "cannot be opened now (Too many open files)");
    EXPECT_EQ(read.report, "settings file " + path + " cannot be opened now (Too many open files); it is left as it is");
  }
  EXPECT_TRUE(readStoredFile(path, StoredFileKind::kSettings, &bytes).ok());
  EXPECT_EQ(bytes, "{\"a\": 1}");
}

// A folder's leftovers of an ended run go: names with the writer's mark. Nothing
// else does: not a file of this run (another writer's at work), not a script's
// own file whatever its name (the earlier versions' "<name>.XXXXXX.tmp" among
// them), not a link or a folder bearing the mark.
TEST(StoredFile, TheSweepRemovesOnlyTheWritersLeftoversOfAnEndedRun) {
  TempDir home;
  const std::string target = home.write("target", "kept");
  const struct {
    const char* name;
    bool old;
    bool removed;
  } files[] = {
      {".user-defaults.xml.tolvik-aB3xZ9.tmp", true, true},
      {".keychain.json.tolvik-000000.tmp", true, true},
      {".a.tolvik-zzzzzz.tmp", true, true},
      {".fresh.xml.tolvik-Qw12Er.tmp", false, false},
      {"progress.backup.tmp", true, false},
      {"level1.cache1.tmp", true, false},
      {"draft.ABCDEF.tmp", true, false},
      {"chunk.000001.tmp", true, false},
      {"user-defaults.xml.aB3xZ9.tmp", true, false},
      {"notes.tmp", true, false},
      {"x.tolvik-abcdef.tmp", true, false},
      {".tolvik-abcdef.tmp", true, false},
      {"..tolvik-abcdef.tmp", true, false},
      {".x.tolvik-abcde.tmp", true, false},
      {".x.tolvik-abc-ef.tmp", true, false},
      {".x.tolvik-abcdef.tmp.x", true, false},
      {".x.Tolvik-abcdef.tmp", true, false},
  };
  for (const auto& f : files) {
    const std::string path = home.write(f.name, "x");
    if (f.old) {
      const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
      ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
    }
  }
  ASSERT_EQ(::symlink(target.c_str(), (home.path() + ".link.xml.tolvik-abcdef.tmp").c_str()), 0);
  std::filesystem::create_directory(home.path() + ".folder.tolvik-abcdef.tmp");
  EXPECT_EQ(sweepStoredFileLeftovers(home.path()), 3);
  for (const auto& f : files) EXPECT_EQ(::access((home.path() + f.name).c_str(), F_OK) != 0, f.removed) << f.name;
  EXPECT_TRUE(std::filesystem::is_symlink(home.path() + ".link.xml.tolvik-abcdef.tmp"));
  EXPECT_TRUE(std::filesystem::is_directory(home.path() + ".folder.tolvik-abcdef.tmp"));
  EXPECT_EQ(slurp(target), "kept");
  EXPECT_EQ(sweepStoredFileLeftovers(home.path() + "absent"), 0);
}

TEST(StoredFile, JsonNestingCountsBracketsOutsideStrings) {
  const struct {
    const char* text;
    int depth;
  } cases[] = {
      {"1", 0}, {"[1]", 1}, {"{\"a\": [[]]}", 3}, {"[\"[[[[\"]", 1}, {"[\"\\\"[[[\"]", 1}, {"[{}, {}, [{}]]", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(jsonNestingWithin(c.text, c.depth));
    if (c.depth > 0) {
      EXPECT_FALSE(jsonNestingWithin(c.text, c.depth - 1));
    }
  }
}

TEST(StoredFile, TheWriterReplacesAFifoOrALinkAndNeverWritesThroughThem) {
  TempDir home;
  const std::string target = home.write("target", "kept");
  for (Planted planted : {Planted::kFifo, Planted::kLinkToDevZero, Planted::kFolder, Planted::kTruncated}) {
    const std::string path = home.path() + "token";
    ASSERT_TRUE(plant(path, planted, PlantedFormat::kText));
    bool written = false;
    errno = 0;
    returnsWithin(10, "writing over a planted file", [&] { written = writeStoredFile(path, "secret\n", 0600); });
    if (planted == Planted::kFolder) {
      EXPECT_FALSE(written) << "a folder is not replaced";
      EXPECT_NE(errno, 0) << "the caller can say why";
      EXPECT_TRUE(stillPlanted(path, planted));
      EXPECT_EQ(storedFileOthersIn(home.path(), {"target", "token"}), std::vector<std::string>{}) << "no temporary file stays";
      continue;
    }
    ASSERT_TRUE(written);
    struct stat info {};
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(slurp(path), "secret\n");
  }
}

// The temporary file has a name of its own: whatever stands at a fixed name
// beside the target (the old ".tmp" among them) is neither used nor touched.
TEST(StoredFile, NothingAtAFixedNameBesideTheTargetChangesAWrite) {
  TempDir home;
  const std::string target = home.write("target", "kept");
  for (const char* tail : {".tmp", "~", ".new"}) {
    for (Planted planted : {Planted::kFifo, Planted::kFolder, Planted::kLinkToDevZero}) {
      const std::string path = home.path() + "record";
      const std::string near = path + tail;
      SCOPED_TRACE(near + " " + std::to_string(static_cast<int>(planted)));
      ASSERT_TRUE(plant(near, planted, PlantedFormat::kText));
      bool written = false;
      returnsWithin(10, "writing beside a planted name", [&] { written = writeStoredFile(path, "new", 0644); });
      EXPECT_TRUE(written);
      EXPECT_EQ(slurp(path), "new");
      EXPECT_TRUE(stillPlanted(near, planted));
      std::filesystem::remove_all(near);
    }
  }
  const std::string linked = home.path() + "linked";
  ASSERT_EQ(::symlink(target.c_str(), (linked + ".tmp").c_str()), 0);
  ASSERT_TRUE(writeStoredFile(linked, "mine", 0600));
  EXPECT_EQ(slurp(target), "kept");
  EXPECT_EQ(slurp(linked), "mine");
}

// Two writers of one file (two programs of the user saving the same store):
// every save lands or says it failed, and the file is always one save whole.
TEST(StoredFile, TwoWritersAtOnceNeverLoseASaveUnsaidNorTearTheFile) {
  TempDir home;
  const std::string path = home.path() + "store";
  constexpr int kSaves = 100;
  const std::string contents[] = {std::string(200000, 'a'), std::string(150000, 'b')};
  std::atomic<int> unsaid{0};
  std::atomic<int> torn{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> writers;
  for (const std::string& content : contents) {
    writers.emplace_back([&, content] {
      while (!go) std::this_thread::yield();
      for (int i = 0; i < kSaves; ++i) {
        if (!writeStoredFile(path, content, 0600, false)) ++unsaid;  // no failure is expected at all
        std::string read;
        if (readStoredFile(path, 1 << 20, &read).ok() && read != contents[0] && read != contents[1]) ++torn;
      }
    });
  }
  go = true;
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(unsaid.load(), 0);
  EXPECT_EQ(torn.load(), 0);
  const std::string last = slurp(path);
  EXPECT_TRUE(last == contents[0] || last == contents[1]);
  EXPECT_EQ(storedFileOthersIn(home.path(), {"store"}), std::vector<std::string>{}) << "no temporary file stays";
}

TEST(StoredFile, ARefusedFileIsSetAsideUnderTheNextFreeNameAsWhatItIs) {
  TempDir home;
  const std::string path = home.path() + "user-defaults.xml";
  const std::string target = home.write("target", "kept");
  home.write("user-defaults.xml.refused", "an earlier one");
  const struct {
    Planted planted;
    const char* aside;
  } cases[] = {
      {Planted::kFifo, ".refused.1"},
      {Planted::kLinkToDevZero, ".refused.2"},
      {Planted::kFolder, ".refused.3"},
      {Planted::kSparse2G, ".refused.4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.aside);
    ASSERT_TRUE(plant(path, c.planted, PlantedFormat::kXml));
    bool moved = false;
    const std::string line = setRefusedStoredFileAside(path, StoredFileKind::kUserStore, "a reason", &moved);
    EXPECT_TRUE(moved);
    EXPECT_EQ(line, "user store " + path + " is refused (a reason); it is kept as " + path + c.aside +
                        " and a fresh one is started");
    EXPECT_TRUE(stillPlanted(path + c.aside, c.planted));
    EXPECT_NE(::access(path.c_str(), F_OK), 0);
  }
  EXPECT_EQ(slurp(path + ".refused"), "an earlier one");
  EXPECT_EQ(slurp(target), "kept");
  // Nothing there: nothing moved, and the caller is told.
  bool moved = true;
  const std::string line = setRefusedStoredFileAside(path, StoredFileKind::kUserStore, "a reason", &moved);
  EXPECT_FALSE(moved);
  EXPECT_NE(line.find("cannot be set aside"), std::string::npos) << line;
}

}  // namespace gx::test
