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
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
#endif
#include <atomic>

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

// The largest single heap block asked for while a probe lives (one probe at a
// time; sanitizer builds only, where the allocator reports each block).
class LargestAllocation {
 public:
  static bool available() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
  }
  LargestAllocation() {
#if defined(__SANITIZE_ADDRESS__)
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(&onMalloc, &onFree) != 0;
    (void)installed;
#endif
    largest().store(0);
    recording().store(true);
  }
  ~LargestAllocation() { recording().store(false); }
  LargestAllocation(const LargestAllocation&) = delete;
  LargestAllocation& operator=(const LargestAllocation&) = delete;

  size_t bytes() const { return largest().load(); }

 private:
  static std::atomic<size_t>& largest() {
    static std::atomic<size_t> value{0};
    return value;
  }
  static std::atomic<bool>& recording() {
    static std::atomic<bool> value{false};
    return value;
  }
  static void onMalloc(const volatile void*, size_t size) {
    if (!recording().load(std::memory_order_relaxed)) return;
    size_t seen = largest().load(std::memory_order_relaxed);
    while (size > seen && !largest().compare_exchange_weak(seen, size)) {
    }
  }
  static void onFree(const volatile void*) {}
};

}  // namespace gxtest
