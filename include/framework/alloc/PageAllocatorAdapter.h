/*
 * Routes container memory through the single process allocator and holds no state, so any copy or
 * rebound type can free what another allocated.
 */
#pragma once
#include <cstddef>
#include <new>

#include "framework/alloc/PageAllocator.h"

namespace cdf {

// Standard-library allocator over the process page allocator, for the framework's
// list and map nodes.
template <typename T>
struct CPageAllocatorAdapter {
  using value_type = T;
  CPageAllocatorAdapter() = default;
  // Containers use this to turn an allocator for T into one for their node type.
  template <typename U>
  CPageAllocatorAdapter(const CPageAllocatorAdapter<U>&) {}

  T* allocate(size_t n) {
    void* p = CPageAllocator::getInstance()->mallocNode(n * sizeof(T));
    // Containers expect an exception, not null, on failure.
    if (!p) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, size_t) { CPageAllocator::getInstance()->free(p); }
};

template <typename T, typename U>
bool operator==(const CPageAllocatorAdapter<T>&, const CPageAllocatorAdapter<U>&) { return true; }
template <typename T, typename U>
bool operator!=(const CPageAllocatorAdapter<T>&, const CPageAllocatorAdapter<U>&) { return false; }

}  // namespace cdf
