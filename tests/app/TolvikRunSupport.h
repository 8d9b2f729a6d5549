#pragma once
// Running the `tolvik` program in a data folder of its own and reading its
// screenshot back.
#include <gtest/gtest.h>

#include <string>

#include "support/TempDir.h"

namespace gx {
class Image;
}

namespace gx::test {

struct RunResult {
  int status = -1;
  std::string output;  // standard output and standard error
};

// Runs `program` (the build's `tolvik` by default) with its user folders under `home`.
RunResult runTolvik(const TempDir& home, const std::string& arguments, const std::string& environment = "",
                    const std::string& program = TOLVIK_PROGRAM);

size_t countOf(const std::string& text, const std::string& needle);

// A screenshot's pixels, rows counted from the top.
class Shot {
 public:
  explicit Shot(const std::string& path);
  ~Shot();
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;

  bool loaded() const { return loaded_; }
  int width() const;
  int height() const;
  const unsigned char* at(int x, int y) const;
  bool whiteAt(int x, int y) const {
    const unsigned char* p = at(x, y);
    return p[0] > 200 && p[1] > 200 && p[2] > 200;
  }

 private:
  Image* image_;
  bool loaded_ = false;
};

::testing::AssertionResult colourNear(const unsigned char* p, int r, int g, int b, int tolerance);

}  // namespace gx::test
