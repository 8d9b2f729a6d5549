#include "network/StoragePath.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "platform/FileUtils.h"

namespace gx::network {
namespace {

// The real path of an existing file or folder, empty when it cannot be resolved.
std::string storageRealPath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path real = std::filesystem::canonical(path, error);
  return error ? std::string() : real.string();
}

// The entry itself, a link too (even one that leads nowhere).
bool storageEntryExists(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

}  // namespace

std::string storagePathRefusal(const std::string& path) {
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find_first_of("/\\", start);
    if (end == std::string::npos) end = path.size();
    if (end - start == 2 && path.compare(start, 2, "..") == 0) return "Storage path leaves its folder:" + path;
    start = end + 1;
  }
  std::string writable = FileUtils::getInstance()->getWritablePath();
  if (!writable.empty() && writable.back() != '/') writable += '/';
  if (writable.empty() || path.compare(0, writable.size(), writable) != 0) {
    return "Storage path is outside the writable folder:" + path;
  }
  // A link planted inside the folder may point anywhere: the deepest part of the
  // path that exists is resolved and has to stay inside the folder.
  std::string existing = path;
  while (existing.size() > writable.size() && !storageEntryExists(existing)) {
    const size_t cut = existing.find_last_of('/', existing.size() - 2);
    existing.resize(cut + 1);
  }
  if (existing.size() <= writable.size() && !storageEntryExists(writable)) return std::string();
  const std::string realFolder = storageRealPath(writable);
  const std::string real = storageRealPath(existing);
  if (realFolder.empty() || real.empty() ||
      (real != realFolder && real.compare(0, realFolder.size() + 1, realFolder + "/") != 0)) {
    return "Storage path is outside the writable folder:" + path;
  }
  return std::string();
}

}  // namespace gx::network
