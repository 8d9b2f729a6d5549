/*
 * Opens a zip archive through minizip and maps each listed entry name to its position and stated
 * size, so a read can jump straight to the entry. The constructor opens the archive and fills the
 * map through setFilter, and getFileData serves names found in that map. minizip keeps one current
 * entry per archive, and listing, reading and the name walk all move it. If the archive did not
 * open, the handle stays null and the public methods return false, null or an empty string.
 */
#include "platform/ZipFile.h"

#include <minizip/unzip.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_map>

#include "platform/FileUtils.h"
#include "platform/ZipUtils.h"

namespace gx {

namespace {
constexpr size_t kZipFileFirstRead = 64 * 1024;
}  // namespace

struct ZipEntryInfo {
  unz64_file_pos pos;
  uint64_t uncompressedSize;
};

struct ZipFilePrivate {
  unzFile zipFile = nullptr;
  std::unordered_map<std::string, ZipEntryInfo> fileList;
};

ZipFile::ZipFile(const std::string& zipFile, const std::string& filter)
    : data_(new ZipFilePrivate) {
  data_->fileList.max_load_factor(1.0f);
  data_->zipFile = unzOpen64(FileUtils::getInstance()->getSuitableFOpen(zipFile).c_str());
  setFilter(filter);
}

ZipFile::~ZipFile() {
  if (data_->zipFile) unzClose(data_->zipFile);
  delete data_;
}

bool ZipFile::setFilter(const std::string& filter) {
  if (!data_->zipFile) return false;
  data_->fileList.clear();
  char name[256];
  unz_file_info64 info;
  auto readEntry = [&]() {
    // minizip adds a terminator only when the name is shorter than the length it is given, so the
    // zeroed last byte is what ends a name of 255 bytes or more, which is cut there.
    std::memset(name, 0, sizeof(name));
    return unzGetCurrentFileInfo64(data_->zipFile, &info, name, sizeof(name) - 1, nullptr, 0, nullptr, 0);
  };
  int err = unzGoToFirstFile(data_->zipFile);
  if (err == UNZ_OK) err = readEntry();
  while (err == UNZ_OK) {
    unz64_file_pos pos;
    if (unzGetFilePos64(data_->zipFile, &pos) == UNZ_OK) {
      const std::string entry(name);
      if (filter.empty() || entry.compare(0, filter.size(), filter) == 0) {
        data_->fileList[entry] = ZipEntryInfo{pos, info.uncompressed_size};
      }
    }
    err = unzGoToNextFile(data_->zipFile);
    if (err == UNZ_OK) err = readEntry();
  }
  return true;
}

unsigned char* ZipFile::getFileData(const std::string& fileName, ssize_t* size) {
  if (size) *size = 0;
  if (!data_->zipFile || fileName.empty()) return nullptr;
  auto it = data_->fileList.find(fileName);
  if (it == data_->fileList.end()) return nullptr;
  ZipEntryInfo& entry = it->second;
  // The archive states the size; a hostile one may state anything.
  if (entry.uncompressedSize > ZipUtils::getInflateLimit()) return nullptr;
  if (unzGoToFilePos64(data_->zipFile, &entry.pos) != UNZ_OK) return nullptr;
  if (unzOpenCurrentFile(data_->zipFile) != UNZ_OK) return nullptr;

  // The stated size is a claim too: the buffer grows as bytes arrive, doubling
  // from 64 KiB, never past it.
  const size_t expected = size_t(entry.uncompressedSize);
  size_t capacity = expected < kZipFileFirstRead ? expected : kZipFileFirstRead;
  // An empty entry still gets one byte: malloc(0) may return null, which would look like a
  // failure.
  unsigned char* buffer = static_cast<unsigned char*>(std::malloc(capacity ? capacity : 1));
  size_t got = 0;
  bool ok = buffer != nullptr;
  while (ok && got < expected) {
    if (got == capacity) {
      // Comparing with half the stated size keeps the doubling from overflowing or overshooting:
      // for 200000 bytes the capacity goes 65536, 131072, then 200000, since 131072 is over
      // 100000.
      const size_t grown = capacity > expected / 2 ? expected : capacity * 2;
      auto* bigger = static_cast<unsigned char*>(std::realloc(buffer, grown));
      if (!bigger) {
        ok = false;
        break;
      }
      buffer = bigger;
      capacity = grown;
    }
    // unzReadCurrentFile returns its byte count as an int, so one read asks for at most 1 GiB.
    const size_t chunk = capacity - got > (1u << 30) ? (1u << 30) : capacity - got;
    const int n = unzReadCurrentFile(data_->zipFile, buffer + got, unsigned(chunk));
    // Zero means the data ended before the stated size, which fails just like a read error.
    if (n <= 0) ok = false;
    else got += size_t(n);
  }
  // Closing checks the CRC once the whole entry was read.
  if (unzCloseCurrentFile(data_->zipFile) != UNZ_OK) ok = false;
  if (!ok || got != expected) {
    std::free(buffer);
    return nullptr;
  }
  if (size) *size = ssize_t(expected);
  return buffer;
}

std::string ZipFile::getCurrentFileName() {
  char name[1025] = {};
  unz_file_info64 info;
  if (unzGetCurrentFileInfo64(data_->zipFile, &info, name, sizeof(name) - 1, nullptr, 0, nullptr, 0) != UNZ_OK) {
    return std::string();
  }
  name[sizeof(name) - 1] = '\0';
  return std::string(name);
}

std::string ZipFile::getFirstFilename() {
  if (!data_->zipFile || unzGoToFirstFile(data_->zipFile) != UNZ_OK) return std::string();
  return getCurrentFileName();
}

// Goes on from minizip's current entry and ignores the filter; after a getFileData it yields the
// entry that follows the one just read.
std::string ZipFile::getNextFilename() {
  if (!data_->zipFile || unzGoToNextFile(data_->zipFile) != UNZ_OK) return std::string();
  return getCurrentFileName();
}

}  // namespace gx
