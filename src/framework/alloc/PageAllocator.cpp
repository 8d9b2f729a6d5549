/*
 * Serves requests from pages cut into equal blocks whose size is a power of two. mallocNode rounds
 * the size up to a class, takes a block from a page of that class and makes a new page when none
 * has room. free and realloc get back from an address to its page through directory_, and hand
 * pointers that lie in no page to the C heap. lock_ guards the classes, the directory and the page
 * headers. Pages go back to the C heap in the destructor, not when their last block is freed.
 */
#include "framework/alloc/PageAllocator.h"

#include <cassert>
#include <cstdlib>
#include <cstring>

#include "framework/util/CountHandler.h"
#include "framework/util/Logger.h"
#include "framework/util/ObjectManager.h"

namespace cdf {

// One system allocation: this header, then the blocks.
struct alignas(16) CPageAllocator::MemPage {
  uint64_t totalBytes;
  uint64_t blockSize;
  uint64_t blockCount;
  // Doubles as the stack top: entries 0 to freeIndex - 1 of freeStack are the free blocks, and
  // entries from freeIndex up are stale.
  uint64_t freeIndex;  // free blocks, on top of the stack
  char** freeStack;
  uint64_t* freeBits;  // one bit per block, set while the block is free (after the stack)

  bool isFree(uint64_t index) const { return (freeBits[index / 64] >> (index % 64)) & 1; }
  void markFree(uint64_t index, bool free) {
    const uint64_t bit = uint64_t(1) << (index % 64);
    freeBits[index / 64] = free ? freeBits[index / 64] | bit : freeBits[index / 64] & ~bit;
  }

  // Blocks begin right behind the header. Its 16-byte alignment makes its size a multiple of 16,
  // so the first block is as well aligned to 16 as the page itself.
  char* blocks() { return reinterpret_cast<char*>(this + 1); }
  bool holds(const void* p) {
    auto* c = static_cast<const char*>(p);
    return c >= blocks() && c < blocks() + blockSize * blockCount;
  }
};

namespace {

constexpr int kRegionShift = 20;

// Gives the smallest class k, from kMinClass up, with 2^k >= size. Size 100 gives 7, since 64 is
// too small and 128 fits, unless kMinClass is higher.
int sizeClassOf(size_t size) {
  int k = CPageAllocator::kMinClass;
  while ((size_t(1) << k) < size) ++k;
  return k;
}

#ifdef TOLVIK_SANITIZED
constexpr bool kSystemHeapOnly = true;
#else
constexpr bool kSystemHeapOnly = false;
#endif

}  // namespace

CPageAllocator* CPageAllocator::getInstance() {
  // Created on first use and not deleted here, so blocks can still be freed while static objects
  // are being destroyed at exit.
  static CPageAllocator* instance = [] {
    CAutoLightLock guard(CObjectManager::lock());
    auto* allocator = new CPageAllocator(kSystemHeapOnly);
    allocator->assertOnFault_ = true;
    return allocator;
  }();
  return instance;
}

CPageAllocator::CPageAllocator(bool systemHeapOnly) : systemHeapOnly_(systemHeapOnly) {}

// Ends the life of every block still handed out from these pages. freeBits needs no free of its
// own because it shares the allocation of freeStack.
CPageAllocator::~CPageAllocator() {
  for (SizeClass& c : classes_) {
    for (MemPage* page : c.pages) {
      std::free(page->freeStack);
      std::free(page);
    }
  }
}

CPageAllocator::MemPage* CPageAllocator::newPage(int sizeClass, size_t blockSize) {
  // A block larger than a page gets a page to itself. With pages of 1 MiB, 4096-byte blocks come
  // to 256 a page.
  const size_t blockCount = blockSize > kPageBytes ? 1 : kPageBytes / blockSize;
  const size_t total = sizeof(MemPage) + blockSize * blockCount;
  auto* page = static_cast<MemPage*>(std::malloc(total));
  if (!page) return nullptr;
  // Rounded up to whole 64-bit words: 64 blocks need one word, 65 need two.
  const size_t bitWords = (blockCount + 63) / 64;
  auto** stack = static_cast<char**>(std::malloc(blockCount * sizeof(char*) + bitWords * sizeof(uint64_t)));
  if (!stack) {
    std::free(page);
    return nullptr;
  }
  page->totalBytes = total;
  page->blockSize = blockSize;
  page->blockCount = blockCount;
  page->freeIndex = blockCount;
  page->freeStack = stack;
  page->freeBits = reinterpret_cast<uint64_t*>(stack + blockCount);
  // The highest block ends on top of the stack, so a fresh page hands out its blocks from the end
  // towards the header.
  for (size_t i = 0; i < blockCount; ++i) stack[i] = page->blocks() + i * blockSize;
  // This also sets bits past blockCount in the last word. They do no harm, because holds() rejects
  // addresses beyond the last block before an index is formed.
  for (size_t w = 0; w < bitWords; ++w) page->freeBits[w] = ~uint64_t(0);
  classes_[sizeClass].pages.push_back(page);
  // The key is the region in which the header starts. A page with its header is longer than one
  // region, so two pages cannot start in the same one and overwrite each other's entry.
  directory_[reinterpret_cast<uintptr_t>(page) >> kRegionShift] = page;
  return page;
}

// The caller must hold lock_ and have checked that the page has a free block. The stack and the
// bits change together here and in free(), and must stay in step.
void* CPageAllocator::takeBlock(MemPage* page) {
  assert(page->freeIndex != 0 && "_freeIndex != 0");
  ++pageAllocatorCounter().count;
  char* block = page->freeStack[--page->freeIndex];
  page->markFree(uint64_t(block - page->blocks()) / page->blockSize, false);
  return block;
}

void* CPageAllocator::mallocNode(size_t size) {
  if (onSystemHeap()) return std::malloc(size);
  if (size > kMaxRequest) return nullptr;
  // Requests below 8 bytes, zero included, are served as 8.
  const int k = sizeClassOf(size < 8 ? 8 : size);
  const size_t blockSize = size_t(1) << k;
  CAutoLightLock guard(lock_);
  SizeClass& c = classes_[k];
  const size_t n = c.pages.size();
  // The search starts at the page that last served a block and wraps round: with 4 pages and the
  // cursor at 3 the order is 3, 0, 1, 2. With no pages the loop is skipped, so the remainder by n
  // is not taken for zero.
  for (size_t step = 0; step < n; ++step) {
    const size_t i = (c.cursor + step) % n;
    if (c.pages[i]->freeIndex != 0) {
      c.cursor = i;
      return takeBlock(c.pages[i]);
    }
  }
  MemPage* page = newPage(k, blockSize);
  return page ? takeBlock(page) : nullptr;
}

// The page whose region holds p, else the one of the region before (a page of
// 1 MiB plus its header reaches into the next region); null when p is in no page.
CPageAllocator::MemPage* CPageAllocator::findPage(const void* p) {
  const uintptr_t region = reinterpret_cast<uintptr_t>(p) >> kRegionShift;
  for (uintptr_t r : {region, region - 1}) {
    auto it = directory_.find(r);
    // The directory tells only where a page starts, so the bounds check is needed to turn away
    // other heap memory in the same region.
    if (it != directory_.end() && it->second->holds(p)) return it->second;
  }
  return nullptr;
}

void CPageAllocator::free(void* p) {
  if (!p) return;
  const char* refusal = nullptr;
  {
    CAutoLightLock guard(lock_);
    if (MemPage* page = findPage(p)) {
      // With 64-byte blocks, offset 128 is block 2, while offset 130 leaves a remainder of 2 and
      // is refused.
      const size_t offset = static_cast<char*>(p) - page->blocks();
      const uint64_t index = offset / page->blockSize;
      // A pointer inside a block, or a block already free, is a caller fault:
      // refusing it keeps the free stack from handing one block out twice.
      if (offset % page->blockSize != 0) {
        refusal = "a pointer inside a block";
      } else if (page->isFree(index)) {
        refusal = "a block that is already free";
      } else {
        page->markFree(index, true);
        page->freeStack[page->freeIndex++] = static_cast<char*>(p);
        --pageAllocatorCounter().count;
        return;
      }
    }
  }
  if (refusal) {
    // Logged outside the allocator's lock: the logger may take other locks.
    CLogger::getInstance()->error("CPageAllocator refused to free %p: %s", p, refusal);
    assert(!assertOnFault_ && "block freed twice or not a block");
    return;
  }
  // Reached when no page holds p, as with blocks that mallocNode took straight from std::malloc.
  std::free(p);
}

void* CPageAllocator::realloc(void* p, size_t size) {
  // Unlike std::realloc, a null pointer yields null here and not a new block.
  if (!p) return nullptr;
  size_t blockSize;
  {
    CAutoLightLock guard(lock_);
    MemPage* page = findPage(p);
    if (!page) return std::realloc(p, size);
    blockSize = page->blockSize;
  }
  // Shrinking keeps the block where it is: going from 100 to 20 bytes in a 128-byte block returns
  // the same pointer.
  if (size < blockSize) return p;
  void* moved = mallocNode(size);
  // On failure the old block is untouched and still belongs to the caller.
  if (!moved) return nullptr;
  // Copying the whole old block stays within the new one, because size is at least blockSize by
  // now.
  std::memcpy(moved, p, blockSize);
  free(p);
  return moved;
}

size_t CPageAllocator::blockSizeOf(const void* p) {
  CAutoLightLock guard(lock_);
  MemPage* page = findPage(p);
  return page ? page->blockSize : 0;
}

size_t CPageAllocator::pageCount(int sizeClass) {
  // The range is checked before the class is used as an array index; an unknown class simply has
  // no pages.
  if (sizeClass < kMinClass || sizeClass > kMaxClass) return 0;
  CAutoLightLock guard(lock_);
  return classes_[sizeClass].pages.size();
}

}  // namespace cdf
