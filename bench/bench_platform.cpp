// File lookup: a cached hit against a miss that searches every candidate, with three
// search paths and two resolution directories.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/FileUtils.h"
#include "platform/host/FileUtilsLinux.h"

namespace {

// Times fullPathForFilename on a small directory tree built in the temporary folder. Tree creates
// the folders, points the file utilities at them, and on destruction drops the singleton and
// deletes the tree, so each benchmark starts with a new instance.
struct Tree {
  Tree() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvik-bench-XXXXXX").string();
    // mkdtemp writes the chosen name into pattern itself, so the string is usable as the root
    // afterwards.
    root = mkdtemp(pattern.data()) ? pattern + "/" : std::string();
    for (const char* dir : {"a/", "b/", "c/", "c/hd/"}) std::filesystem::create_directories(root + dir);
    // The file sits in the last search path, under its resolution folder.
    std::ofstream(root + "c/hd/hit.png") << "x";
    gx::FileUtilsLinux::setDefaultBundle(root, "com.tolvik.bench");
    fu = gx::FileUtils::getInstance();
    fu->setSearchPaths({root + "a", root + "b", root + "c"});
    fu->setSearchResolutionsOrder({"hd"});  // "hd/" then ""
  }
  ~Tree() {
    gx::FileUtils::destroyInstance();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  std::string root;
  gx::FileUtils* fu = nullptr;
};

void BM_LookupHit(benchmark::State& state) {
  Tree tree;
  const std::string name = "hit.png";
  // Also does the first, uncached lookup, so the timed loop asks for a name already resolved.
  if (tree.fu->fullPathForFilename(name).empty()) state.SkipWithError("fixture missing");
  for (auto _ : state) benchmark::DoNotOptimize(tree.fu->fullPathForFilename(name));
}
BENCHMARK(BM_LookupHit);

void BM_LookupMiss(benchmark::State& state) {
  Tree tree;
  const std::string name = "missing.png";
  for (auto _ : state) benchmark::DoNotOptimize(tree.fu->fullPathForFilename(name));
}
BENCHMARK(BM_LookupMiss);

}  // namespace
