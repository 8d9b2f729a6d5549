#pragma once
// What a hostile program may leave where a stored file should be.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vx::test {

struct PlantedThing {
  const char* name;
  // Puts the thing at `path`; `outside` is a plain file elsewhere.
  void (*plant)(const std::string& path, const std::string& outside);
};

// A FIFO (a reader that waits for a writer would hang), a link to /dev/zero (a
// read to the end never ends), a link to a plain file, and a folder.
inline std::vector<PlantedThing> plantedThings() {
  namespace fs = std::filesystem;
  return {
      {"a FIFO", [](const std::string& p, const std::string&) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [](const std::string& p, const std::string&) { fs::create_symlink("/dev/zero", p); }},
      {"a link to a plain file", [](const std::string& p, const std::string& o) { fs::create_symlink(o, p); }},
      {"a folder", [](const std::string& p, const std::string&) { fs::create_directory(p); }},
  };
}

}  // namespace vx::test
