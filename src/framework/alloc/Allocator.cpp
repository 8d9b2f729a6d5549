/*
 * Passes requests to the C heap and counts live blocks: a successful mallocNode adds one, freeing
 * a non-null pointer takes one off, and resizing a live block leaves the count alone.
 */
#include "framework/alloc/Allocator.h"

#include <cstdlib>

#include "framework/util/CountHandler.h"
#include "framework/util/Logger.h"

namespace cdf {

void* CAllocator::mallocNode(size_t size) {
  void* p = std::malloc(size);
  if (p) ++allocatorMallocCounter().count;
  return p;
}

void* CAllocator::realloc(void* p, size_t size) { return std::realloc(p, size); }

void CAllocator::free(void* p) {
  if (!p) return;
  std::free(p);
  --allocatorMallocCounter().count;
}

void CAllocator::setOption(int option, int value) {
  if (option == kOptionUseSystemMalloc) _useSystemMalloc = value != 0;
}

void CAllocator::printStats() {
  static const char kText[] = "no malloc stats";
  // The terminating zero is left out of the length, so 15 of the array's 16 bytes are written.
  CLogger::getInstance()->write(kText, sizeof(kText) - 1, 0);
}

}  // namespace cdf
