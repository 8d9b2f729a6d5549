// FileUtils: whole-file reads (with the content envelope unwrapped), zip entries,
// file writes and the property-list value files.
#include <sys/stat.h>
#include <unzip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/Log.h"
#include "platform/ContentEnvelope.h"
#include "platform/FileUtils.h"
#include "platform/Plist.h"
#include "platform/ResizableBuffer.h"

namespace gx {

FileUtils::Status FileUtils::getContents(const std::string& filename, ResizableBuffer* buffer) const {
  if (filename.empty() || !buffer) return Status::NotFound;
  const std::string fullPath = fullPathForFilename(filename);
  if (fullPath.empty()) return Status::NotFound;

  FILE* file = std::fopen(getSuitableFOpen(fullPath).c_str(), "rb");
  if (!file) return Status::OpenFailed;

  struct stat st;
  if (fstat(fileno(file), &st) != 0 || st.st_size < 0) {
    std::fclose(file);
    return Status::ReadFailed;
  }
  const auto size = static_cast<std::size_t>(st.st_size);
  buffer->resize(size);
  if (buffer->size() != size) {  // could not be sized
    std::fclose(file);
    return Status::ReadFailed;
  }
  const std::size_t read = size ? std::fread(buffer->buffer(), 1, size, file) : 0;
  std::fclose(file);
  if (read < size) {
    buffer->resize(read);  // the bytes read so far stay
    return Status::ReadFailed;
  }

  if (size) {
    std::size_t content = descrambleContentsInPlace(static_cast<unsigned char*>(buffer->buffer()), size);
    if (content) buffer->resize(content);
  }
  return Status::Ok;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
  std::string text;
  ResizableBufferAdapter<std::string> adapter(&text);
  getContents(filename, &adapter);
  return text;
}

Data FileUtils::getDataFromFile(const std::string& filename) const {
  Data data;
  ResizableBufferAdapter<Data> adapter(&data);
  getContents(filename, &adapter);
  return data;
}

unsigned char* FileUtils::getFileData(const std::string& filename, const char* /*mode*/, int64_t* size) const {
  Data data;
  ResizableBufferAdapter<Data> adapter(&data);
  if (getContents(filename, &adapter) != Status::Ok) {
    if (size) *size = 0;
    return nullptr;
  }
  return data.takeBuffer(size);
}

unsigned char* FileUtils::getFileDataFromZip(const std::string& zipFilePath, const std::string& filename,
                                             int64_t* size) const {
  if (size) *size = 0;
  if (zipFilePath.empty()) return nullptr;
  unzFile zip = unzOpen(getSuitableFOpen(zipFilePath).c_str());
  if (!zip) return nullptr;

  unsigned char* buffer = nullptr;
  unz_file_info info;
  char entryName[260];
  if (unzLocateFile(zip, filename.c_str(), 1) == UNZ_OK &&
      unzGetCurrentFileInfo(zip, &info, entryName, sizeof entryName, nullptr, 0, nullptr, 0) == UNZ_OK &&
      unzOpenCurrentFile(zip) == UNZ_OK) {
    const uLong expected = info.uncompressed_size;
    buffer = static_cast<unsigned char*>(std::malloc(expected ? expected : 1));
    uLong total = 0;
    bool ok = buffer != nullptr;
    // Read until the entry ends; the content is good only when it is exactly as long
    // as the archive says and its checksum holds (checked on close).
    while (ok && total < expected) {
      const uLong chunk = std::min<uLong>(expected - total, 1u << 30);
      int got = unzReadCurrentFile(zip, buffer + total, static_cast<unsigned>(chunk));
      if (got <= 0) ok = false;
      else total += static_cast<uLong>(got);
    }
    if (ok) {
      unsigned char extra;
      ok = unzReadCurrentFile(zip, &extra, 1) == 0;  // nothing beyond the stated size
    }
    if (unzCloseCurrentFile(zip) != UNZ_OK) ok = false;
    if (ok) {
      if (size) *size = static_cast<int64_t>(expected);
    } else {
      std::free(buffer);
      buffer = nullptr;
    }
  }
  unzClose(zip);
  return buffer;
}

std::string FileUtils::getSuitableFOpen(const std::string& path) const { return path; }

namespace {

// A write that failed is said in one line: which writer's kind of file, where,
// and why (never what it held). `error` is the errno of the failing call.
void logFailedFileWrite(const char* kind, const std::string& path, int error) {
  log("FileUtils: cannot write the %s \"%s\" (%s)", kind, path.c_str(), std::strerror(error));
}

// The bytes as the whole file at `path`; 0, or the errno of the call that failed.
int writeWholeFile(const std::string& path, const unsigned char* bytes, std::size_t size) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return errno;
  int error = 0;
  if (size != 0 && std::fwrite(bytes, 1, size, file) != size) error = errno ? errno : EIO;
  // Buffered bytes may only fail to reach the disk at close.
  if (std::fclose(file) != 0 && error == 0) error = errno ? errno : EIO;
  return error;
}

}  // namespace

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
  const std::string path = getSuitableFOpen(fullPath);
  errno = 0;
  const int error = writeWholeFile(path, reinterpret_cast<const unsigned char*>(text.data()), text.size());
  if (error != 0) logFailedFileWrite("text file", path, error);
  return error == 0;
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) const {
  const std::string path = getSuitableFOpen(fullPath);
  errno = 0;
  const int error = writeWholeFile(path, data.getBytes(), static_cast<std::size_t>(data.getSize()));
  if (error != 0) logFailedFileWrite("data file", path, error);
  return error == 0;
}

// --- value files: the plain FileUtils has no property-list support ------------------

ValueMap FileUtils::getValueMapFromFile(const std::string&) const { return {}; }
ValueMap FileUtils::getValueMapFromData(const char*, int64_t) const { return {}; }
ValueVector FileUtils::getValueVectorFromFile(const std::string&) const { return {}; }
bool FileUtils::writeToFile(const ValueMap&, const std::string&) { return false; }
void FileUtils::valueMapCompact(ValueMap&) {}
void FileUtils::valueVectorCompact(ValueVector&) {}

namespace {

// A value file written whole; a failed write is said once.
bool writeValueFileAtomically(const std::string& path, const std::string& xml) {
  errno = 0;
  if (plist::writeFileAtomically(path, xml)) return true;
  logFailedFileWrite("property list", path, errno ? errno : ENOENT);  // no errno: an empty path
  return false;
}

}  // namespace

bool FileUtils::writeValueMapToFile(ValueMap& dictionary, const std::string& fullPath) {
  valueMapCompact(dictionary);
  std::string xml;
  return plist::writeMapXml(dictionary, xml) && writeValueFileAtomically(getSuitableFOpen(fullPath), xml);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& vector, const std::string& fullPath) {
  std::string xml;
  return plist::writeVectorXml(vector, xml) && writeValueFileAtomically(getSuitableFOpen(fullPath), xml);
}

}  // namespace gx
