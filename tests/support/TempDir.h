#pragma once
#include <string>

namespace gx::test {

// A fresh folder under the system temp dir, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  // The folder's path with a trailing slash.
  const std::string& path() const { return path_; }
  // Writes a file below the folder (creating sub-folders); returns its full path.
  std::string write(const std::string& relative, const std::string& bytes) const;

 private:
  std::string path_;
};

}  // namespace gx::test
