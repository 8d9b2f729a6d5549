// Directory creation and removal, renames, sizes, listings and extensions on a
// temporary folder that is also the bundle (the one search path).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "FileUtilsFixture.h"

namespace gx::test {
namespace {

using FileOps = FileUtilsTest;
using Set = std::set<std::string>;

// Asks the system directly, not the file utilities under test. lstat does not follow links, so a
// dangling link counts as existing.
bool exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// Takes off one trailing slash at most, and leaves an empty path alone.
std::string noSlash(std::string path) {
  if (!path.empty() && path.back() == '/') path.pop_back();
  return path;
}

// Makes entries directly inside `dir` impossible to remove, for root too (the
// immutable flag) and for other users (no write permission); undone on destruction.
class Unremovable {
 public:
  // Root is not bound by permission bits, so it needs the immutable flag, while other users get by
  // with chmod. If either way fails, ok() stays false and the caller must not rely on the
  // protection.
  explicit Unremovable(std::string dir) : dir_(std::move(dir)) {
    if (geteuid() != 0) {
      // Read and search permission stay, so a walk can still enter and list the folder; only
      // adding and removing entries is refused.
      ok_ = chmod(dir_.c_str(), 0555) == 0;
      return;
    }
    const int fd = open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    int flags = 0;
    // The present flags are read first so that setting the new one keeps the others.
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      // immutable_ becomes true only when the flag was really set, and the destructor goes by it
      // to choose how to undo the protection.
      ok_ = immutable_ = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
  }
  // Has to run before the folder is cleaned up, since its entries cannot be removed until then.
  // The permission branch sets 0755 and does not bring back an earlier mode.
  ~Unremovable() {
    if (!immutable_) {
      chmod(dir_.c_str(), 0755);
      return;
    }
    const int fd = open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0) close(fd);
  }
  bool ok() const { return ok_; }

 private:
  std::string dir_;
  bool ok_ = false;
  bool immutable_ = false;
};

// Compares the flat and the recursive listing of one small tree. The flat one includes "./" and
// "../", the recursive one leaves them out; both end directories with a slash and list a dangling
// link without one.
TEST_F(FileOps, ListFilesGivesEveryEntryWithDirectoriesMarked) {
  const std::string root = bundle.path() + "list";
  bundle.write("list/a.png", "x");
  bundle.write("list/sub/c.txt", "y");
  ASSERT_EQ(symlink("nowhere", (root + "/dangling").c_str()), 0);

  const Set expected = {root + "/./", root + "/../", root + "/a.png", root + "/sub/", root + "/dangling"};
  // The searched name, the absolute path and the path with a trailing slash must all give the same
  // full paths, with no doubled slash.
  for (const std::string& name : {std::string("list"), root, root + "/"}) {
    auto files = fu->listFiles(name);
    EXPECT_EQ(Set(files.begin(), files.end()), expected) << name;
    // A set folds duplicates, so the count is what catches an entry listed twice.
    EXPECT_EQ(files.size(), expected.size()) << name;
  }

  // Filled beforehand to show that the recursive listing appends to the vector and does not clear
  // it.
  std::vector<std::string> tree = {"kept"};
  fu->listFilesRecursively("list", &tree);
  EXPECT_EQ(Set(tree.begin(), tree.end()),
            (Set{"kept", root + "/a.png", root + "/sub/", root + "/sub/c.txt", root + "/dangling"}));
  const auto sub = std::find(tree.begin(), tree.end(), root + "/sub/");
  ASSERT_NE(sub, tree.end());
  EXPECT_EQ(*(sub + 1), root + "/sub/c.txt");  // a directory precedes its contents

  // A plain file, a missing absolute path and a name the search cannot find all list as empty.
  for (const std::string& name : {std::string("list/a.png"), root + "/missing", std::string("nowhere")}) {
    EXPECT_TRUE(fu->listFiles(name).empty()) << name;
    std::vector<std::string> none;
    fu->listFilesRecursively(name, &none);
    EXPECT_TRUE(none.empty()) << name;
  }
}

// A missing file gives two different answers. A relative name that the search cannot find gives 0,
// while an absolute path is not searched and gives -1.
TEST_F(FileOps, FileSizeTable) {
  const std::string five = bundle.write("five.bin", "12345");
  struct Case {
    std::string path;
    int64_t size;
  } cases[] = {
      {"five.bin", 5}, {five, 5}, {"", 0}, {"missing.bin", 0}, {bundle.path() + "missing.bin", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(fu->getFileSize(c.path), c.size) << c.path;
}

// The form with three arguments glues folder and name together as they are: dir + "/" with "a"
// means dir/a, but dir with "a" means the neighbour "dira". Callers have to supply the slash.
TEST_F(FileOps, RenameJoinsFolderAndNamesWithoutSeparator) {
  const std::string dir = bundle.path() + "dir";
  bundle.write("dir/a", "1");
  bundle.write("dira", "2");

  EXPECT_TRUE(fu->renameFile(dir + "/", "a", "b"));
  EXPECT_FALSE(exists(dir + "/a"));
  EXPECT_EQ(fu->getStringFromFile(dir + "/b"), "1");

  EXPECT_TRUE(fu->renameFile(dir, "a", "b"));  // "dira" -> "dirb"
  EXPECT_FALSE(exists(dir + "a"));
  EXPECT_EQ(fu->getStringFromFile(dir + "b"), "2");

  EXPECT_TRUE(fu->renameFile(dir + "b", dir + "c"));
  // A rename without a source must fail and leave no target behind.
  EXPECT_FALSE(fu->renameFile(dir + "b", dir + "d"));  // gone already
  EXPECT_FALSE(exists(dir + "d"));
}

// The blocking form does no search, so a relative name fails even though the file lies in the
// bundle. The callback form, tested in FileUtilsAsyncTest.cpp, looks the name up first.
TEST_F(FileOps, RemoveFileUsesThePathUnchanged) {
  const std::string path = bundle.write("doomed.txt", "x");
  EXPECT_FALSE(fu->removeFile("doomed.txt"));  // relative: not searched
  EXPECT_TRUE(exists(path));
  EXPECT_TRUE(fu->removeFile(path));
  EXPECT_FALSE(exists(path));
  EXPECT_FALSE(fu->removeFile(path));
}

// The extension runs from the last dot to the end of the whole path, in lower case. Slashes do not
// stop it, so "lib.d/file" gives ".d/file", and "a/b.tar.GZ" gives only ".gz".
TEST_F(FileOps, FileExtensionTable) {
  struct Case {
    const char* path;
    const char* extension;
  } cases[] = {
      {"Image.PNG", ".png"}, {"noext", ""}, {"lib.d/file", ".d/file"}, {"a/b.tar.GZ", ".gz"}, {"", ""}, {".hidden", ".hidden"},
  };
  for (const auto& c : cases) EXPECT_EQ(fu->getFileExtension(c.path), c.extension) << c.path;
}

TEST_F(FileOps, CreateDirectory) {
  const std::string existing = bundle.path() + "existing";
  bundle.write("existing/keep.txt", "k");
  // Taken before and after the calls: the same inode and modification time show that an existing
  // folder is left as it is and not made anew.
  struct stat before, after;
  ASSERT_EQ(stat(existing.c_str(), &before), 0);
  EXPECT_TRUE(fu->createDirectory(existing));
  EXPECT_TRUE(fu->createDirectory("existing"));  // found under the search paths
  ASSERT_EQ(stat(existing.c_str(), &after), 0);
  EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
  EXPECT_EQ(before.st_ino, after.st_ino);

  // Three levels are missing here, and the doubled and the trailing slash must not get in the way.
  const std::string nested = bundle.path() + "p/q//r/";
  EXPECT_TRUE(fu->createDirectory(nested));
  EXPECT_TRUE(fu->isDirectoryExist(nested));

  // A component that is a file cannot become a directory.
  bundle.write("plain", "f");
  EXPECT_FALSE(fu->createDirectory(bundle.path() + "plain"));
  EXPECT_FALSE(fu->createDirectory(bundle.path() + "plain/below"));
  // An empty path is refused and does not count as an existing folder.
  EXPECT_FALSE(fu->createDirectory(""));
}

TEST_F(FileOps, RemoveDirectoryRemovesTreesAndFiles) {
  bundle.write("tree/a/b/c.txt", "x");
  bundle.write("tree/d.txt", "y");
  // The link is made before its target exists, which symlink allows; the target folder comes with
  // the next write.
  ASSERT_EQ(symlink((bundle.path() + "outside").c_str(), (bundle.path() + "tree/link").c_str()), 0);
  bundle.write("outside/precious.txt", "z");
  const std::string file = bundle.write("single.txt", "s");

  EXPECT_TRUE(fu->removeDirectory(bundle.path() + "tree"));
  EXPECT_FALSE(exists(bundle.path() + "tree"));
  EXPECT_TRUE(exists(bundle.path() + "outside/precious.txt"));  // the link was not followed

  // Despite its name, the call also removes a plain file.
  EXPECT_TRUE(fu->removeDirectory(file));
  EXPECT_FALSE(exists(file));
  EXPECT_FALSE(fu->removeDirectory(""));
  EXPECT_FALSE(fu->removeDirectory(bundle.path() + "missing"));
}

TEST_F(FileOps, FailedRemovalStopsTheWalkAfterOneLogLine) {
  // locked/ holds only sub/, which holds one file: the file goes, sub/ cannot be
  // removed from locked/, and the walk stops before locked/ and the root.
  const std::string root = bundle.path() + "root";
  bundle.write("root/locked/sub/inner.txt", "x");
  // Must come after the write above, as nothing can be added to locked/ from here on. It ends with
  // the test body, before the fixture's clean-up.
  Unremovable guard(root + "/locked");
  if (!guard.ok()) GTEST_SKIP() << "cannot protect a folder here";

  ::testing::internal::CaptureStdout();
  const bool removed = fu->removeDirectory(root);
  const std::string out = ::testing::internal::GetCapturedStdout();

  EXPECT_FALSE(removed);
  // The exact match, with the space before the line break, rules out further lines for locked/ and
  // the root.
  EXPECT_EQ(out, "Fail to remove: " + root + "/locked/sub \n");
  // Only locked/ itself is protected. inner.txt lies one level deeper, so it can still be removed.
  EXPECT_FALSE(exists(root + "/locked/sub/inner.txt"));
  EXPECT_TRUE(exists(root + "/locked/sub"));
}

// The visitor gets three parallel vectors in a single call: numbers from 1 upwards, directory
// marks and paths without a trailing slash.
TEST_F(FileOps, VisitDirectoryNumbersEntriesInWalkOrder) {
  const std::string root = bundle.path() + "walk";
  bundle.write("walk/one", "1");
  bundle.write("walk/two", "2");
  bundle.write("walk/sub/inner", "3");
  // The target of the link lies outside the walked folder, so a walk that followed the link would
  // turn up an extra entry, x.
  bundle.write("real/x", "");
  ASSERT_EQ(symlink((bundle.path() + "real").c_str(), (root + "/link").c_str()), 0);

  struct Entry {
    int32_t number;
    bool isDirectory;
    std::string path;
  };
  // Gathers one walk into a list of entries. The visitor must have run exactly once by the time
  // visitDirectory returns, even when there is nothing to report.
  auto visit = [&](const std::string& path, bool recursive) {
    std::vector<Entry> entries;
    int calls = 0;
    fu->visitDirectory(
        [&](const std::vector<int32_t>& numbers, const std::vector<bool>& dirs, const std::vector<std::string>& paths) {
          ++calls;
          EXPECT_EQ(numbers.size(), dirs.size());
          EXPECT_EQ(numbers.size(), paths.size());
          for (size_t i = 0; i < numbers.size(); ++i) entries.push_back({numbers[i], dirs[i], paths[i]});
        },
        path, recursive);
    EXPECT_EQ(calls, 1);
    return entries;
  };

  auto flat = visit(noSlash(root), false);  // a "/" is added
  // one, two, sub and link: unlike listFiles, the walk reports neither "." nor "..".
  ASSERT_EQ(flat.size(), 4u);
  Set names;
  for (size_t i = 0; i < flat.size(); ++i) {
    EXPECT_EQ(flat[i].number, static_cast<int32_t>(i + 1));
    EXPECT_EQ(flat[i].isDirectory, flat[i].path == root + "/sub") << flat[i].path;  // the link is no directory
    names.insert(flat[i].path);
  }
  EXPECT_EQ(names, (Set{root + "/one", root + "/two", root + "/sub", root + "/link"}));

  auto deep = visit(root + "/", true);
  // The four entries from before plus sub/inner; the numbering runs on through the subfolder and
  // does not start again.
  ASSERT_EQ(deep.size(), 5u);
  for (size_t i = 0; i < deep.size(); ++i) EXPECT_EQ(deep[i].number, static_cast<int32_t>(i + 1));
  auto sub = std::find_if(deep.begin(), deep.end(), [&](const Entry& e) { return e.path == root + "/sub"; });
  ASSERT_NE(sub, deep.end());
  // The entry after sub is read below, so sub must not be the last one.
  ASSERT_NE(sub + 1, deep.end());
  // A directory comes right before its contents, as in the recursive listing.
  EXPECT_EQ((sub + 1)->path, root + "/sub/inner");

  EXPECT_TRUE(visit("", true).empty());
  EXPECT_TRUE(visit(root + "/missing", true).empty());
  fu->visitDirectory(nullptr, root);  // an unset visitor is not called
}

// The first writable path names folders this test never made, and the call must still report free
// space.
TEST_F(FileOps, AvailableSizeOfTheWritableFileSystem) {
  fu->setWritablePath(bundle.path() + "not/created/yet/");
  EXPECT_GT(fu->getAvailableSize(), 0u);
  fu->setWritablePath(bundle.path());
  EXPECT_GT(fu->getAvailableSize(), 0u);
}

}  // namespace
}  // namespace gx::test
