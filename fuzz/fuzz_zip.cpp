// Feeds bytes as a zip archive to the in-memory reader (script bundles, resource
// lists) and, as a downloaded zip file, to the listing and the extraction. The
// extraction must never write outside its folder: each input extracts into a
// fresh folder holding a link to a folder beside it and a dangling link into it,
// and that folder must stay empty.
#include <minizip/zip.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "FuzzScratchFolder.h"
#include "FuzzSeedFolder.h"
#include "ScriptBundleManager.h"
#include "platform/FileUtils.h"
#include "platform/ZipArchive.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxZipInput = 64 * 1024;

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

void writeSeedZip(const std::string& path, const ZipEntries& entries, int method) {
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (!zip) return;
  for (const auto& [name, body] : entries) {
    zip_fileinfo info = {};
    if (zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                              method ? 9 : 0, 0) != ZIP_OK)
      break;
    zipWriteInFileInZip(zip, body.data(), static_cast<unsigned>(body.size()));
    zipCloseFileInZip(zip);
  }
  zipClose(zip, nullptr);
}

void writeZipSeeds(const std::string& folder) {
  const std::string prefix = folder + "/";
  const ZipEntries tree = {{"dir/", ""}, {"dir/a.txt", "alpha"}, {"empty.txt", ""}, {"deep/er/b.txt", "beta"}};
  writeSeedZip(prefix + "tree-deflated.zip", tree, Z_DEFLATED);
  writeSeedZip(prefix + "tree-stored.zip", tree, 0);
  writeSeedZip(prefix + "climbing.zip",
               {{"c.txt", "gamma"}, {"../escape.txt", "no"}, {"dir/../../escape2.txt", "no"}, {"./dot.txt", "dot"}},
               Z_DEFLATED);
  writeSeedZip(prefix + "links.zip",
               {{"link/through.txt", "no"}, {"dangling", "no"}, {"dangling/x", "no"}, {"link", "no"}}, 0);
  writeSeedZip(prefix + "absolute.zip", {{"/tmp/fuzz_zip_absolute.txt", "no"}, {"a//b.txt", "b"}}, 0);
  writeSeedZip(prefix + "zeros.zip", {{"zeros.bin", std::string(64 * 1024, '\0')}}, Z_DEFLATED);
  writeSeedZip(prefix + "bundle.zip", {{"index", std::string("\x02\x04Main\x05print\x05Agent\x00", 19)}}, Z_DEFLATED);
}

const std::string& zipScratch() { return fuzzscratch::scratchFolder("fuzz_zip_"); }

// Aborts when anything exists below the scratch folder but the archive, the
// target folder's content and the (empty) folder the links point to.
void checkNothingEscaped(const std::string& root) {
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    const fs::path relative = it->path().lexically_relative(root);
    const std::string first = relative.begin()->string();
    if (first == "in.zip" || first == "out") continue;
    if (first == "outside" && relative == "outside") continue;
    std::fprintf(stderr, "fuzz_zip: extraction wrote %s\n", it->path().c_str());
    std::abort();
  }
}

void extract(const uint8_t* data, size_t size) {
  const std::string& root = zipScratch();
  fuzzscratch::emptyScratchFolder();
  const std::string zipPath = root + "in.zip", out = root + "out/", outside = root + "outside/";
  fuzzscratch::writeScratchFile(zipPath, data, size);
  if (mkdir(out.c_str(), 0700) != 0 || mkdir(outside.c_str(), 0700) != 0) std::abort();
  if (symlink(outside.c_str(), (out + "link").c_str()) != 0) std::abort();
  if (symlink((outside + "made").c_str(), (out + "dangling").c_str()) != 0) std::abort();

  ScriptBundleManager::unzipFile(zipPath, out);
  checkNothingEscaped(root);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzseeds::useSeedFolder(argc, argv, "fuzz_zip_seeds_", writeZipSeeds);
  ScriptBundleManager::setUnzipLimits(256, 16u << 20);
  zipScratch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > kMaxZipInput) return 0;
  // Bytes that do not open as an archive in memory do not open from a file either
  // (the same reader): only archives go to the disk.
  gx::ZipArchive archive;
  if (!archive.openBuffer(data, size)) return 0;
  std::string entry;
  archive.readEntry(entry);
  archive.close();
  extract(data, size);
  return 0;
}
