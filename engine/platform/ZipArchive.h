#pragma once
// A reader for one zip archive held in memory: the script bundles and the
// resource lists only ever exist decrypted in memory, and skinned models and
// actions may arrive zipped. Each reader keeps its own read position, so readers
// do not share state.
#include <cstddef>
#include <string>

namespace gx {

class ZipArchive {
 public:
  ZipArchive() = default;
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  // Opens the memory (not copied; it must outlive the reader) as an archive. True
  // when the archive opened and its global information could be read.
  bool openBuffer(const unsigned char* bytes, size_t length);
  // Reads the first entry whole, appending it to `out`. False when the entry
  // cannot be opened or read in full (a damaged entry is not handed out), when it
  // yields fewer bytes than its header states, or when it unpacks to more than
  // the entry limit.
  bool readEntry(std::string& out);
  // The most bytes one entry may unpack to (256 MiB by default).
  static void setMaxEntryBytes(size_t bytes);
  bool close();

  void setPassword(const std::string& password) { password_ = password; }

  // The memory stream minizip reads through.
  struct MemoryStream {
    const unsigned char* start = nullptr;
    size_t size = 0;
    size_t offset = 0;
  };

 private:
  void* handle_ = nullptr;
  std::string password_;
  MemoryStream stream_;
};

}  // namespace gx
