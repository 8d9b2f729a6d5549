#pragma once
// A temporary folder of one fuzz program for the files its inputs become: made on
// first use, emptied for each input, removed at exit.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzzscratch {

inline std::string& scratchFolderName() {
  static std::string folder;
  return folder;
}

inline void removeScratchFolder() {
  std::error_code ignored;
  if (!scratchFolderName().empty()) std::filesystem::remove_all(scratchFolderName(), ignored);
}

// "<TMPDIR, else the memory file system, else /tmp>/<prefix>XXXXXX/", made on
// the first call; aborts when no folder can be made. run-fuzzers.sh points
// TMPDIR into a folder it removes however the target ends (an abort skips the
// exit handler); files in memory keep the inputs fast.
inline const std::string& scratchFolder(const char* prefix) {
  std::string& folder = scratchFolderName();
  if (folder.empty()) {
    std::error_code error;
    const char* tmpdir = std::getenv("TMPDIR");
    const bool memory = std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0;
    const std::string parent = tmpdir && *tmpdir ? std::string(tmpdir) + "/" : memory ? "/dev/shm/" : "/tmp/";
    std::string pattern = parent + prefix + "XXXXXX";
    if (!mkdtemp(&pattern[0])) std::abort();
    folder = pattern + "/";
    std::atexit(removeScratchFolder);
  }
  return folder;
}

// Removes everything inside the folder, keeping the folder.
inline void emptyScratchFolder() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(scratchFolderName(), ignored))
    std::filesystem::remove_all(entry.path(), ignored);
}

inline void writeScratchFile(const std::string& path, const void* bytes, size_t size) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) std::abort();
  if (size > 0 && std::fwrite(bytes, 1, size, file) != size) std::abort();
  std::fclose(file);
}

}  // namespace fuzzscratch
