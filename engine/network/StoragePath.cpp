#include "network/StoragePath.h"

#include "platform/FileUtils.h"

namespace gx::network {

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
  return std::string();
}

}  // namespace gx::network
