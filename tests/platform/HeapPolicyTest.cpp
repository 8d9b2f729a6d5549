// What a frame frees stays in the heap for the next frame instead of going back
// to the kernel (and being faulted in again).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/host/HeapPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace gx::test {
namespace {

#if defined(__GLIBC__)
TEST(HeapPolicy, BlocksAFrameFreesStayInTheHeap) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizer's allocator stands in for the C library's heap";
#endif
  keepFreedHeapForNextFrames();
  keepFreedHeapForNextFrames();  // a second call changes nothing
  constexpr size_t kBlock = 256 << 10;
  constexpr size_t kBlocks = 64;  // 16 MiB, like one frame of the software GL's binning
  const size_t mappedBefore = mallinfo2().hblkhd;
  std::vector<void*> blocks;
  for (size_t i = 0; i < kBlocks; ++i) {
    blocks.push_back(std::malloc(kBlock));
    ASSERT_NE(blocks.back(), nullptr);
    std::memset(blocks.back(), 1, kBlock);
  }
  // Blocks of this size come from the heap, not from a mapping of their own.
  EXPECT_EQ(mallinfo2().hblkhd, mappedBefore);
  for (void* block : blocks) std::free(block);
  EXPECT_GE(mallinfo2().fordblks, kBlock * kBlocks);
}
#endif

}  // namespace
}  // namespace gx::test
