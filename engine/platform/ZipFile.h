#pragma once

#include <sys/types.h>

#include <string>

namespace gx {

struct ZipFilePrivate;

// Read access to the entries of a zip archive on disk. The archive stays open for
// the object's life; the entry list holds the names that passed the last filter.
class ZipFile {
 public:
  ZipFile(const std::string& zipFile, const std::string& filter = std::string());
  virtual ~ZipFile();

  ZipFile(const ZipFile&) = delete;
  ZipFile& operator=(const ZipFile&) = delete;

  // Rebuilds the entry list with the names that start with `filter` (all for "").
  bool setFilter(const std::string& filter);

  // The entry's bytes in a malloc'd buffer owned by the caller, or null when it is
  // not listed, larger than the inflate limit, or cannot be read in full.
  unsigned char* getFileData(const std::string& fileName, ssize_t* size);

  std::string getFirstFilename();
  std::string getNextFilename();

 private:
  std::string getCurrentFileName();

  ZipFilePrivate* data_;
};

}  // namespace gx
