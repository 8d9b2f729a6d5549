#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "framework/alloc/Allocator.h"
#include "framework/util/LightLock.h"

namespace cdf {

// Size-class allocator: 1 MiB pages carved into power-of-two blocks from 8 bytes to
// 64 MiB, freed blocks kept on per-page free stacks. A block is found by the page
// directory, a sparse map from 1 MiB address regions to the page starting there.
// Each page also keeps a bit per block, set while the block is free, so a second
// free of a block (or a pointer inside one) is refused and logged.
//
// Free and realloc go by ownership, not by the current mode: a pointer that lies
// in no page belongs to the system heap. Blocks taken while option 99 was on can
// so be released after it was switched off, and the other way round.
class CPageAllocator : public CAllocator {
 public:
  static constexpr int kMinClass = 3;   // 8 bytes
  static constexpr int kMaxClass = 26;  // 64 MiB
  static constexpr size_t kPageBytes = size_t(1) << 20;
  static constexpr size_t kMaxRequest = size_t(1) << kMaxClass;

  // The process allocator. In sanitizer builds it stays on the system heap whatever
  // option 99 says, so the sanitizer sees every block.
  static CPageAllocator* getInstance();

  // With systemHeapOnly every block comes from the system heap regardless of options.
  explicit CPageAllocator(bool systemHeapOnly = false);
  virtual ~CPageAllocator();
  CPageAllocator(const CPageAllocator&) = delete;
  CPageAllocator& operator=(const CPageAllocator&) = delete;

  void* mallocNode(size_t size) override;
  void* realloc(void* p, size_t size) override;
  void free(void* p) override;

  bool onSystemHeap() const { return _useSystemMalloc || systemHeapOnly_; }

  // Block size of the page holding p; 0 when p lies in no page.
  size_t blockSizeOf(const void* p);
  // Pages of one size class (3..26).
  size_t pageCount(int sizeClass);

 private:
  struct MemPage;
  struct SizeClass {
    size_t cursor = 0;
    std::vector<MemPage*> pages;
  };

  MemPage* newPage(int sizeClass, size_t blockSize);
  void* takeBlock(MemPage* page);
  MemPage* findPage(const void* p);

  SizeClass classes_[kMaxClass + 1];
  std::unordered_map<uintptr_t, MemPage*> directory_;
  CLightLock lock_;
  bool systemHeapOnly_;
  // The process allocator also asserts (in debug builds) when it refuses a free;
  // private instances, as the tests build them, only log.
  bool assertOnFault_ = false;
};

}  // namespace cdf
