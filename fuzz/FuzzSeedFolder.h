#pragma once
// Without a corpus folder of its own, a fuzz run starts from seeds written to a
// temporary folder (the source tree is never written to), removed at exit.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fuzzseeds {

inline std::string& seedFolder() {
  static std::string folder;
  return folder;
}

inline void removeSeedFolder() {
  std::error_code ignored;
  if (!seedFolder().empty()) std::filesystem::remove_all(seedFolder(), ignored);
}

// For LLVMFuzzerInitialize: when the arguments name no corpus folder, makes a
// folder /tmp/<prefix>XXXXXX, has `write` fill it and adds it to the arguments.
// Returns the folder, or "" when a corpus was given (or no folder could be made).
inline std::string useSeedFolder(int* argc, char*** argv, const std::string& prefix,
                                 const std::function<void(const std::string&)>& write) {
  for (int i = 1; i < *argc; ++i)
    if ((*argv)[i][0] != '-') return {};
  std::string pattern = "/tmp/" + prefix + "XXXXXX";
  if (!mkdtemp(&pattern[0])) return {};
  seedFolder() = pattern;
  std::atexit(removeSeedFolder);
  write(pattern);
  static std::vector<std::string> args;
  static std::vector<char*> pointers;
  for (int i = 0; i < *argc; ++i) args.emplace_back((*argv)[i]);
  args.push_back(pattern);
  for (std::string& arg : args) pointers.push_back(&arg[0]);
  pointers.push_back(nullptr);
  *argc = static_cast<int>(args.size());
  *argv = pointers.data();
  return pattern;
}

}  // namespace fuzzseeds
