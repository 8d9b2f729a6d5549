/*
 * Measures a folder by walking its tree and deletes it, folder included, once the sum passes the
 * cap.
 */
#include "publisher-sdk/platform/kit/WebViewCacheFolder.h"

#include <filesystem>

#include "publisher-sdk/platform/Log.h"

namespace vx::kit {

namespace fs = std::filesystem;

std::uint64_t folderBytesUpTo(const std::string& folder, std::uint64_t limit) {
  std::uint64_t total = 0;
  std::error_code ec;
  // An error ends the walk with the sum so far, so a missing folder counts as 0.
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end && total <= limit; it.increment(ec)) {
    std::error_code sec;
    if (!fs::is_regular_file(it->symlink_status(sec)) || sec) continue;
    const auto size = it->file_size(sec);
    if (!sec) total += size;
  }
  return total;
}

bool clearWebViewCacheFolderIfLarge(const std::string& folder) {
  // The sum stops just past the cap, which is enough here; exactly 32 MiB is kept.
  if (folderBytesUpTo(folder, kWebViewCacheCap) <= kWebViewCacheCap) return false;
  std::error_code ec;
  fs::remove_all(folder, ec);
  logLine("web view: cleared its disk cache in " + folder + " (past " + std::to_string(kWebViewCacheCap >> 20) +
          " MiB)");
  return !ec;
}

}  // namespace vx::kit
