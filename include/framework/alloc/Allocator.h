#pragma once
#include <cstddef>
#include <cstdint>

namespace cdf {

struct CAllocatorStats {
  int64_t values[5] = {0, 0, 0, 0, 0};
};

// Allocation option that sends every allocation to the system heap.
constexpr int kOptionUseSystemMalloc = 99;

// The base allocator: the system heap, with a live-block counter.
class CAllocator {
 public:
  virtual void* mallocNode(size_t size);
  virtual void* realloc(void* p, size_t size);
  virtual void free(void* p);
  virtual CAllocator* touch() { return this; }
  // Option 99 switches to the system heap (value != 0); others are ignored.
  virtual void setOption(int option, int value);
  virtual CAllocatorStats stats() { return CAllocatorStats(); }
  virtual void printStats();

  bool usesSystemMalloc() const { return _useSystemMalloc; }

 protected:
  ~CAllocator() = default;
  bool _useSystemMalloc = false;
};

}  // namespace cdf
