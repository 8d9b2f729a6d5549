#pragma once
// The descriptors of this process that are sockets, counted from its own table
// of descriptors: the system's table of connections changes under a flood of
// them while it is read.
#include <cstddef>
#include <filesystem>
#include <system_error>

namespace gx::test {

inline size_t socketDescriptors() {
  size_t count = 0;
  std::error_code ignored;  // with no descriptor to list them, none is counted
  for (auto it = std::filesystem::directory_iterator("/proc/self/fd", ignored);
       it != std::filesystem::directory_iterator(); it.increment(ignored)) {
    count += std::filesystem::read_symlink(it->path(), ignored).string().rfind("socket:", 0) == 0;
  }
  return count;
}

}  // namespace gx::test
