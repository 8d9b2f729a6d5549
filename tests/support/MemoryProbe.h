#pragma once
// What the process holds (Linux, glibc): resident memory and its peak, and the
// bytes live on the heap.
#include <malloc.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace gxtest {

// Starts the peak anew; false when the kernel does not let it be reset.
inline bool resetPeakResident() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return static_cast<bool>(clear);
}

// Bytes of the named /proc/self/status field ("VmHWM", "VmRSS"); -1 when unreadable.
inline int64_t residentStatusBytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.compare(0, prefix.size(), prefix) == 0) return std::stoll(line.substr(prefix.size())) * 1024;
  }
  return -1;
}

inline int64_t peakResidentBytes() { return residentStatusBytes("VmHWM"); }
inline int64_t residentBytes() { return residentStatusBytes("VmRSS"); }

// Bytes allocated and not yet freed, by the sanitizer's allocator when it runs
// (freed blocks it keeps in quarantine are not counted), else by malloc's.
inline int64_t liveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 info = mallinfo2();
  return static_cast<int64_t>(info.uordblks + info.hblkhd);
#endif
}

}  // namespace gxtest
