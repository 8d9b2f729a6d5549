#include "support/StdoutLog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace gx::test {

StdoutLog::StdoutLog() {
  std::string name = (std::filesystem::temp_directory_path() / "tolvik-stdout-XXXXXX").string();
  const int fd = mkstemp(name.data());
  if (fd < 0) return;
  std::fflush(stdout);
  saved_ = dup(STDOUT_FILENO);
  dup2(fd, STDOUT_FILENO);
  close(fd);
  path_ = name;
}

StdoutLog::~StdoutLog() {
  if (saved_ < 0) return;
  std::fflush(stdout);
  dup2(saved_, STDOUT_FILENO);
  close(saved_);
  // A failed test's own report went into the file too: given back, with the
  // log around it, so the failure reads as it would have.
  if (::testing::Test::HasFailure()) {
    const std::string taken = text();
    std::fwrite(taken.data(), 1, taken.size(), stdout);
    std::fflush(stdout);
  }
  std::error_code ec;
  std::filesystem::remove(path_, ec);
}

std::string StdoutLog::text() const {
  std::fflush(stdout);
  std::ifstream in(path_, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t StdoutLog::count(const std::string& line) const {
  const std::string all = text();
  size_t n = 0;
  for (size_t at = all.find(line); at != std::string::npos; at = all.find(line, at + line.size())) ++n;
  return n;
}

}  // namespace gx::test
