/*
 * Checks how a file name becomes a path, first as a pure order of candidates and then against real
 * files. The LookupOrder tests replace the disk check with a recorder that finds nothing, so each
 * search runs to its end and exposes the full list of places tried. The Lookup tests use a bundle
 * folder on disk to cover the path cache, the filename dictionary, directories and simple
 * settings. Search paths, resolution folders, dictionary and cache are shared state of one file
 * utility, and the last test changes them while other threads look names up.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "FileUtilsFixture.h"
#include "platform/NameScrambler.h"

namespace gx::test {
namespace {

using Strings = std::vector<std::string>;

// Records every candidate the lookup tests, and finds none.
class RecordingFileUtils : public FileUtilsLinux {
 public:
  // Mutable because the lookup calls the override below through a const method.
  mutable Strings candidates;

 protected:
  std::string getFullPathForDirectoryAndFilename(const std::string& directory,
                                                 const std::string& filename) const override {
    candidates.push_back(directory + "|" + filename);
    // An empty result means not found here, which makes the search go on to its next candidate.
    return {};
  }
};

class LookupOrder : public ::testing::Test {
 protected:
  // "/B" has no trailing slash and no root is given, so the tests also see what the setters add to
  // the lists.
  void SetUp() override {
    ASSERT_TRUE(fu.init());
    fu.setSearchPaths({"/A/", "/B"});
    fu.setSearchResolutionsOrder({"hd"});
  }
  // The same name can be looked up repeatedly because a miss is not cached; each call walks the
  // full search again.
  Strings lookup(const std::string& name) {
    fu.candidates.clear();
    EXPECT_EQ(fu.fullPathForFilename(name), "");
    return fu.candidates;
  }
  RecordingFileUtils fu;
};

TEST_F(LookupOrder, PlainNamesTrySearchPathsOuterAndResolutionsInner) {
  // The root ("") is appended as the last search path.
  EXPECT_EQ(fu.getSearchPaths(), (Strings{"/A/", "/B/", ""}));
  EXPECT_EQ(fu.getSearchResolutionsOrder(), (Strings{"hd/", ""}));
  // Three search paths times two resolution folders give six candidates. The resolution folder
  // sits right before the bare file name, after the name's own folder, so "ui/bg.png" is tried in
  // "/A/ui/hd/" and not in "/A/hd/ui/".
  EXPECT_EQ(lookup("x.png"), (Strings{"/A/hd/|x.png", "/A/|x.png", "/B/hd/|x.png", "/B/|x.png", "hd/|x.png", "|x.png"}));
  EXPECT_EQ(lookup("ui/bg.png"), (Strings{"/A/ui/hd/|bg.png", "/A/ui/|bg.png", "/B/ui/hd/|bg.png", "/B/ui/|bg.png",
                                          "ui/hd/|bg.png", "ui/|bg.png"}));
}

TEST_F(LookupOrder, DictionaryNamesFollowTheThreeFolderAndScrambledRules) {
  const std::string name32 = "9a7b0c1d2e3f4a5b6c7d8e9f0a1b2c3d";
  const std::string scrambled = NameScrambler("").scramble(name32);  // init derived the key from ""
  ASSERT_FALSE(scrambled.empty());
  // One path plus the appended root, times "hd/" and "", makes four pairs. An unmapped name
  // therefore yields 4 candidates, a mapped one 8 and a mapped 32-character one 16.
  fu.setSearchPaths({"/A/"});
  // The three folders are the first three characters of the new name: "9a7b.png" goes to "9/a/7/".
  // For "s/x.png" they are "s", "/" and "x", which gives "s///x/", followed by the name's own
  // folder "s/".
  fu.setFilenameLookupDictionary(ValueMap{{"self.png", Value("self.png")},
                                          {"two.png", Value("ab")},
                                          {"short.png", Value("9a7b.png")},
                                          {"long.png", Value(name32)},
                                          {"dir/odd.png", Value("s/x.png")}});
  struct Case {
    std::string name;
    Strings expected;
  } cases[] = {
      // Not mapped, or mapped to itself: never the three-folder form.
      {"self.png", {"/A/hd/|self.png", "/A/|self.png", "hd/|self.png", "|self.png"}},
      // Mapped to a two-character name: straight to the plain search.
      {"two.png", {"/A/hd/|ab", "/A/|ab", "hd/|ab", "|ab"}},
      // Mapped: each pair tries the three-folder form, then the plain new name.
      {"short.png",
       {"/A/9/a/7/hd/|9a7b.png", "/A/hd/|9a7b.png", "/A/9/a/7/|9a7b.png", "/A/|9a7b.png", "9/a/7/hd/|9a7b.png",
        "hd/|9a7b.png", "9/a/7/|9a7b.png", "|9a7b.png"}},
      // The three characters come from the whole new name, "/" included.
      {"dir/odd.png", {"/A/s///x/s/hd/|x.png", "/A/s/hd/|x.png", "/A/s///x/s/|x.png", "/A/s/|x.png",
                       "s///x/s/hd/|x.png", "s/hd/|x.png", "s///x/s/|x.png", "s/|x.png"}},
      // 32 characters: then the scrambled name, in the folders and bare.
      {"long.png",
       {"/A/9/a/7/hd/|" + name32, "/A/hd/|" + name32, "/A/9/a/7/hd/|" + scrambled, "/A/hd/|" + scrambled,
        "/A/9/a/7/|" + name32, "/A/|" + name32, "/A/9/a/7/|" + scrambled, "/A/|" + scrambled,
        "9/a/7/hd/|" + name32, "hd/|" + name32, "9/a/7/hd/|" + scrambled, "hd/|" + scrambled,
        "9/a/7/|" + name32, "|" + name32, "9/a/7/|" + scrambled, "|" + scrambled}},
  };
  for (const auto& c : cases) EXPECT_EQ(lookup(c.name), c.expected) << c.name;
}

TEST_F(LookupOrder, SearchPathsResolveAgainstTheRoot) {
  // Relative paths are prefixed with the root and absolute ones are kept; both get a trailing
  // slash. The root is appended unless a given path already equals it. An empty path resolves to
  // the root without counting as equal, so {""} lists "/app/" twice.
  fu.setDefaultResourceRootPath("/app");
  struct Case {
    Strings given, resolved;
  } cases[] = {
      {{"res/"}, {"/app/res/", "/app/"}},
      {{"/app/"}, {"/app/"}},
      {{""}, {"/app/", "/app/"}},
      {{}, {"/app/"}},
      {{"/abs", "rel"}, {"/abs/", "/app/rel/", "/app/"}},
  };
  for (const auto& c : cases) {
    fu.setSearchPaths(c.given);
    EXPECT_EQ(fu.getSearchPaths(), c.resolved);
    // The original list keeps the caller's spelling, without added slashes, prefix or root.
    EXPECT_EQ(fu.getOriginalSearchPaths(), c.given);
  }
  // With true the path goes to the front and is tried before the others; the original list takes
  // the new entry at the front too.
  fu.addSearchPath("upd", true);
  EXPECT_EQ(fu.getSearchPaths().front(), "/app/upd/");
  EXPECT_EQ(fu.getOriginalSearchPaths().front(), "upd");
}

TEST_F(LookupOrder, ResolutionOrdersAreNormalised) {
  // A non-empty entry gets a trailing slash, and "" is appended when absent so that plain folders
  // are still searched. A "" that is already given keeps its place, even ahead of "hd/".
  struct Case {
    Strings given, stored;
  } cases[] = {
      {{"hd"}, {"hd/", ""}},
      {{"", "hd"}, {"", "hd/"}},
      {{"a/", "b"}, {"a/", "b/", ""}},
  };
  for (const auto& c : cases) {
    fu.setSearchResolutionsOrder(c.given);
    EXPECT_EQ(fu.getSearchResolutionsOrder(), c.stored);
  }
  // Continues from the last case, {"a/", "b/", ""}. Adding without the flag puts the entry after
  // "", so "" does not have to stay last.
  fu.addSearchResolutionsOrder("sd", true);
  fu.addSearchResolutionsOrder("ld");
  EXPECT_EQ(fu.getSearchResolutionsOrder(), (Strings{"sd/", "a/", "b/", "", "ld/"}));
}

// --- on disk ------------------------------------------------------------------------

using Lookup = FileUtilsTest;

TEST_F(Lookup, EmptyAndAbsoluteNames) {
  EXPECT_EQ(fu->fullPathForFilename(""), "");
  // An absolute name comes back unchanged even when no such file exists; only isFileExist looks at
  // the disk.
  EXPECT_EQ(fu->fullPathForFilename("/var/nothing/x.png"), "/var/nothing/x.png");
  EXPECT_FALSE(fu->isFileExist("/var/nothing/x.png"));
  EXPECT_FALSE(fu->isFileExist(""));
}

TEST_F(Lookup, BundleAndSearchPathsFindFiles) {
  TempDir update;
  bundle.write("ui/bg.png", "bundle");
  update.write("ui/bg.png", "update");
  bundle.write("hd/a.png", "hd");
  bundle.write("a.png", "sd");
  EXPECT_EQ(fu->fullPathForFilename("ui/bg.png"), bundle.path() + "ui/bg.png");
  EXPECT_TRUE(fu->isFileExist("ui/bg.png"));
  fu->addSearchPath(update.path(), true);
  // A cached name keeps its path until the cache is purged.
  EXPECT_EQ(fu->fullPathForFilename("ui/bg.png"), bundle.path() + "ui/bg.png");
  fu->purgeCachedEntries();
  EXPECT_EQ(fu->fullPathForFilename("ui/bg.png"), update.path() + "ui/bg.png");

  // The update folder has no a.png, so the search falls through to the bundle, where the "hd/"
  // copy is tried before the plain one.
  fu->setSearchResolutionsOrder({"hd"});
  EXPECT_EQ(fu->fullPathForFilename("a.png"), bundle.path() + "hd/a.png");
  EXPECT_EQ(fu->getStringFromFile("a.png"), "hd");
}

TEST_F(Lookup, CacheHitsPurgesAndMisses) {
  std::string path = bundle.write("c.png", "x");
  EXPECT_EQ(fu->fullPathForFilename("c.png"), path);
  // With the file gone from disk, only the cache can still supply its path.
  std::remove(path.c_str());
  EXPECT_EQ(fu->fullPathForFilename("c.png"), path);  // hit
  fu->removeFullPathCache("c.png");
  EXPECT_EQ(fu->fullPathForFilename("c.png"), "");

  // A miss is not cached: the file is found as soon as it exists.
  bundle.write("c.png", "x");
  EXPECT_EQ(fu->fullPathForFilename("c.png"), path);

  // Every state change that clears the cache.
  using Change = std::pair<const char*, std::function<void()>>;
  for (const Change& change : {Change{"purge", [&] { fu->purgeCachedEntries(); }},
                               Change{"removeAll", [&] { fu->removeAllFullPathCache(); }},
                               Change{"searchPaths", [&] { fu->setSearchPaths({"x/"}); }},
                               Change{"resolutions", [&] { fu->setSearchResolutionsOrder({"r"}); }},
                               Change{"root", [&] { fu->setDefaultResourceRootPath("/nowhere"); }},
                               Change{"dictionary", [&] { fu->setFilenameLookupDictionary({}); }}}) {
    // Undoes the previous round's change, such as the root "/nowhere". These setters can clear the
    // cache themselves, so they must come before the lookup that fills it.
    fu->setDefaultResourceRootPath("");
    fu->setSearchPaths({});
    fu->setSearchResolutionsOrder({""});
    bundle.write("c.png", "x");
    ASSERT_EQ(fu->fullPathForFilename("c.png"), path);
    std::remove(path.c_str());
    // The file is already deleted, so a cache that survived the change would show up as the old
    // path instead of "".
    change.second();
    EXPECT_EQ(fu->fullPathForFilename("c.png"), "") << change.first;
  }

  // Unchanged resolution order: the cache stays.
  fu->setDefaultResourceRootPath("");
  fu->setSearchPaths({});
  fu->setSearchResolutionsOrder({"hd"});
  bundle.write("c.png", "x");
  ASSERT_EQ(fu->fullPathForFilename("c.png"), path);
  std::remove(path.c_str());
  // This equals the stored, normalised order, so nothing changes and the deleted file's path is
  // still served.
  fu->setSearchResolutionsOrder({"hd/", ""});
  EXPECT_EQ(fu->fullPathForFilename("c.png"), path);
  // The comparison uses the list as given: {"hd"} differs from the stored {"hd/", ""} although it
  // normalises to the same order, so the cache is cleared.
  fu->setSearchResolutionsOrder({"hd"});
  EXPECT_EQ(fu->fullPathForFilename("c.png"), "");
}

TEST_F(Lookup, DictionaryFileAndGameRuleOnDisk) {
  const std::string name32 = "0123456789abcdef0123456789abcdef";
  const std::string longName(70, 'q');  // longer than the old fixed buffer allowed
  const std::string scrambled = NameScrambler(kBundleIdentifier).scramble(name32);
  ASSERT_FALSE(scrambled.empty());
  // The only copy of hero.png's data. Reaching it takes the dictionary, the folders "0/1/2/" and
  // the scrambled name together, with the scrambling key taken from the bundle identifier.
  bundle.write("0/1/2/" + scrambled, "scrambled in folders");
  bundle.write("q/q/q/" + longName, "long");
  // A decoy: it would be found first if the three-folder form were also tried for names the
  // dictionary does not map.
  bundle.write("a/b/c/abc.png", "folder copy");
  bundle.write("abc.png", "plain");

  auto dictionaryFile = [&](const std::string& metadata) {
    return "<plist><dict>" + metadata +
           "<key>filenames</key><dict>"
           "<key>hero.png</key><string>" + name32 + "</string>"
           "<key>long.png</key><string>" + longName + "</string>"
           "</dict></dict></plist>";
  };
  bundle.write("v2.plist", dictionaryFile("<key>metadata</key><dict><key>version</key><integer>2</integer></dict>"));
  bundle.write("none.plist", dictionaryFile(""));
  bundle.write("v1.plist", dictionaryFile("<key>metadata</key><dict><key>version</key><integer>1</integer></dict>"));

  // A missing file, version 2 and absent metadata must each leave the dictionary as it was, so
  // hero.png still maps to itself. Only version 1 is taken.
  fu->loadFilenameLookupDictionaryFromFile("missing.plist");
  fu->loadFilenameLookupDictionaryFromFile("v2.plist");
  fu->loadFilenameLookupDictionaryFromFile("none.plist");
  EXPECT_EQ(fu->getNewFilename("hero.png"), "hero.png");
  fu->loadFilenameLookupDictionaryFromFile("v1.plist");
  EXPECT_EQ(fu->getNewFilename("hero.png"), name32);

  EXPECT_EQ(fu->fullPathForFilename("hero.png"), bundle.path() + "0/1/2/" + scrambled);
  EXPECT_EQ(fu->getStringFromFile("hero.png"), "scrambled in folders");
  EXPECT_EQ(fu->getStringFromFile("long.png"), "long");
  // Unmapped names never use the three-folder form.
  EXPECT_EQ(fu->getStringFromFile("abc.png"), "plain");

  // The name is mapped first and then put in the folder of the second argument. None of these
  // paths exists on disk, so this is string work without a search.
  EXPECT_EQ(fu->fullPathFromRelativeFile("b.png", "ui/a.plist"), "ui/b.png");
  EXPECT_EQ(fu->fullPathFromRelativeFile("hero.png", "ui/a.plist"), "ui/" + name32);
  EXPECT_EQ(fu->fullPathFromRelativeFile("b.png", "a.plist"), "b.png");
}

TEST_F(Lookup, DirectoriesAreFoundThroughSearchPaths) {
  // Writing an empty file is enough to create its parent folders.
  bundle.write("maps/town/readme.txt", "");
  fu->setSearchPaths({bundle.path()});
  EXPECT_TRUE(fu->isDirectoryExist("maps/town"));
  EXPECT_TRUE(fu->isDirectoryExist(bundle.path() + "maps"));
  EXPECT_FALSE(fu->isDirectoryExist("maps/town/readme.txt"));
  EXPECT_FALSE(fu->isDirectoryExist("maps/none"));
}

TEST_F(Lookup, WritableAndLanguageSettings) {
  EXPECT_FALSE(fu->getWritablePath().empty());
  // The trailing slash matters because callers append a file name directly.
  EXPECT_EQ(fu->getWritablePath().back(), '/');
  fu->setWritablePath("/tmp/w/");
  EXPECT_EQ(fu->getWritablePath(), "/tmp/w/");
  fu->setLanguage("zh");
  fu->setLanguageBase("en");
  EXPECT_EQ(fu->getLanguage(), "zh");
  EXPECT_EQ(fu->getLanguageBase(), "en");
}

TEST_F(Lookup, ConcurrentLookupsWhileThePathStateChanges) {
  TempDir a, b;
  Strings names;
  for (int i = 0; i < 20; ++i) {
    std::string name = "f" + std::to_string(i) + ".png";
    names.push_back(name);
    // Each name exists plainly in a and only under "hd/" in b, so a found path has just two
    // correct forms, whatever state the lookup meets.
    a.write(name, "a");
    b.write("hd/" + name, "b");
  }
  std::atomic<bool> stop{false};
  std::atomic<int> bad{0}, found{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([&, t] {
      for (int round = 0; !stop; ++round) {
        // Offset by the thread number, so the threads ask for different names at the same moment.
        const std::string& name = names[static_cast<size_t>(round + t) % names.size()];
        std::string path = fu->fullPathForFilename(round % 7 == 0 ? "missing.png" : name);
        // An empty result is allowed, as the search paths may for a moment hold only b without
        // "hd". A path returned for "missing.png" would match neither form below and count as bad.
        if (path.empty()) continue;
        ++found;
        if (path != a.path() + name && path != b.path() + "hd/" + name) ++bad;
        // Results are ignored; these calls read the dictionary and the path list while the main
        // thread replaces them.
        fu->getNewFilename(name);
        fu->getSearchPaths();
      }
    });
  }
  for (int i = 0; i < 400; ++i) {
    fu->setSearchPaths(i % 2 ? Strings{a.path()} : Strings{b.path()});
    fu->setSearchResolutionsOrder(i % 3 ? Strings{"hd"} : Strings{""});
    fu->addSearchPath(a.path(), i % 2 == 0);
    // Maps only "x", which no worker asks for, so the dictionary is replaced constantly without
    // changing an expected path.
    fu->setFilenameLookupDictionary(ValueMap{{"x", Value(std::to_string(i))}});
    if (i % 5 == 0) fu->purgeCachedEntries();
    std::this_thread::yield();
  }
  // Set before the joins, since the workers loop until they see it.
  stop = true;
  for (auto& w : workers) w.join();
  EXPECT_EQ(bad, 0);
  // Without at least one hit, a bad count of zero would prove nothing.
  EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace gx::test
