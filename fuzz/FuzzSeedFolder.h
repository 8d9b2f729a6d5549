#pragma once
// Temporary folders of a fuzz target, removed at exit (the source tree is never
// written to). Seeds a target writes itself go to one of them, which joins the
// corpus folders of a fuzzing run after those given: the first given folder
// still takes the new inputs.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fuzzseeds {

inline std::vector<std::string>& temporaryFolders() {
  static std::vector<std::string> folders;
  return folders;
}

inline void removeTemporaryFolders() {
  std::error_code ignored;
  for (const std::string& folder : temporaryFolders()) std::filesystem::remove_all(folder, ignored);
}

// A new folder <temp>/<prefix>XXXXXX (TMPDIR or /tmp), removed at exit; "" when
// none can be made.
inline std::string temporaryFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  if (!mkdtemp(&pattern[0])) return {};
  if (temporaryFolders().empty()) std::atexit(removeTemporaryFolders);
  temporaryFolders().push_back(pattern);
  return pattern;
}

inline std::string& seedFolder() {
  static std::string folder;
  return folder;
}

// Whether the arguments start a fuzzing run (no inputs, or a folder among them)
// rather than a replay of single files.
inline bool fuzzingRun(int argc, char** argv) {
  bool files = false;
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] == '-') continue;
    struct stat info;
    if (stat(argv[i], &info) == 0 && S_ISDIR(info.st_mode)) return true;
    files = true;
  }
  return !files;
}

// For LLVMFuzzerInitialize: in a fuzzing run, makes a temporary folder, has
// `write` fill it and adds it after the arguments. Returns the folder, or ""
// when single files are replayed (or no folder could be made).
inline std::string useSeedFolder(int* argc, char*** argv, const std::string& prefix,
                                 const std::function<void(const std::string&)>& write) {
  if (!fuzzingRun(*argc, *argv)) return {};
  const std::string folder = temporaryFolder(prefix);
  if (folder.empty()) return {};
  seedFolder() = folder;
  write(folder);
  static std::vector<std::string> args;
  static std::vector<char*> pointers;
  for (int i = 0; i < *argc; ++i) args.emplace_back((*argv)[i]);
  args.push_back(folder);
  for (std::string& arg : args) pointers.push_back(&arg[0]);
  pointers.push_back(nullptr);
  *argc = static_cast<int>(args.size());
  *argv = pointers.data();
  return folder;
}

}  // namespace fuzzseeds
