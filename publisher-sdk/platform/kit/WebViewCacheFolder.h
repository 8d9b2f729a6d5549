#pragma once

#include <cstdint>
#include <string>

namespace vx::kit {

// The web view's own disk cache: WebKit keeps it small with its smallest cache
// model, and a folder grown past this at start is cleared before WebKit opens it.
constexpr std::uint64_t kWebViewCacheCap = 32u * 1024u * 1024u;

// The bytes of the regular files under `folder`, counted until they pass `limit`
// (links count as nothing and are never followed).
std::uint64_t folderBytesUpTo(const std::string& folder, std::uint64_t limit);

// Clears the folder when it holds more than kWebViewCacheCap; true when it did.
bool clearWebViewCacheFolderIfLarge(const std::string& folder);

}  // namespace vx::kit
