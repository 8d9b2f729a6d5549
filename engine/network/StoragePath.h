#pragma once

#include <string>

namespace gx::network {

// Why a path may not be written by a download, or empty when it may: paths come
// from scripts and server file lists, so a ".." part or a place outside the
// writable folder is refused, by its text and by where the deepest existing part
// of it really leads (a planted link may point out of the folder).
std::string storagePathRefusal(const std::string& path);

}  // namespace gx::network
