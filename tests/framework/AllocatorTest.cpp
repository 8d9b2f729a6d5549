#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "framework/alloc/ObjectPool.h"
#include "framework/alloc/PageAllocator.h"
#include "framework/serialize/BytesBuffer.h"
#include "framework/util/CountHandler.h"
#include "framework/util/Logger.h"
#include "support/CounterBaseline.h"

namespace {

using cdf::CPageAllocator;
using gx::test::CounterCheckedTest;

constexpr size_t MiB = size_t(1) << 20;

// A private allocator in page mode, so the size classes show in every build (the
// process allocator runs on the system heap under the sanitizers).
class PageAllocatorTest : public CounterCheckedTest {
 protected:
  CPageAllocator pages{false};
};

TEST_F(PageAllocatorTest, SizeClasses) {
  struct Case {
    size_t request;
    size_t block;
  };
  const Case cases[] = {{1, 8}, {8, 8}, {9, 16}, {MiB, MiB}, {MiB + 1, 2 * MiB}, {64 * MiB, 64 * MiB}};
  for (const Case& c : cases) {
    void* p = pages.mallocNode(c.request);
    ASSERT_NE(p, nullptr) << c.request;
    EXPECT_EQ(pages.blockSizeOf(p), c.block) << c.request;
    std::memset(p, 0xAB, c.request);
    pages.free(p);
  }
  EXPECT_EQ(pages.mallocNode(64 * MiB + 1), nullptr);
}

TEST_F(PageAllocatorTest, PagesHoldTheirBlockCountAndReuseFreedBlocks) {
  // A 1 MiB page holds one 1 MiB block: the second request opens a second page.
  void* a = pages.mallocNode(MiB);
  void* b = pages.mallocNode(MiB);
  EXPECT_EQ(pages.pageCount(20), 2u);
  pages.free(a);
  EXPECT_EQ(pages.mallocNode(MiB), a);  // found again from the search
  EXPECT_EQ(pages.pageCount(20), 2u);
  pages.free(a);
  pages.free(b);

  // Blocks come from the top of the free stack: the last freed is the next given.
  void* x = pages.mallocNode(24);
  void* y = pages.mallocNode(24);
  EXPECT_GT(x, y);  // highest-addressed first
  pages.free(x);
  EXPECT_EQ(pages.mallocNode(32), x);
  pages.free(x);
  pages.free(y);
  EXPECT_EQ(pages.pageCount(5), 1u);
}

TEST_F(PageAllocatorTest, SecondFreesAndInnerPointersAreRefused) {
  void* live = pages.mallocNode(24);
  void* a = pages.mallocNode(24);
  pages.free(a);
  pages.free(a);  // its neighbour is still live: refused all the same
  EXPECT_EQ(baseline_.delta("CPageAllocator malloc count"), 1);
  void* x = pages.mallocNode(24);
  void* y = pages.mallocNode(24);
  EXPECT_EQ(x, a);
  EXPECT_NE(x, y);

  pages.free(static_cast<char*>(live) + 8);  // not the start of a block
  EXPECT_EQ(baseline_.delta("CPageAllocator malloc count"), 3);
  pages.free(x);
  pages.free(y);
  pages.free(live);
  pages.free(live);  // the whole page is free now
  EXPECT_EQ(baseline_.delta("CPageAllocator malloc count"), 0);
  void* first = pages.mallocNode(24);
  void* second = pages.mallocNode(24);
  EXPECT_NE(first, second);
  pages.free(first);
  pages.free(second);
}

TEST_F(PageAllocatorTest, ReallocRules) {
  EXPECT_EQ(pages.realloc(nullptr, 10), nullptr);
  auto* p = static_cast<char*>(pages.mallocNode(16));
  std::memcpy(p, "0123456789abcdef", 16);
  EXPECT_EQ(pages.realloc(p, 15), p);
  auto* moved = static_cast<char*>(pages.realloc(p, 16));
  ASSERT_NE(moved, p);
  EXPECT_EQ(pages.blockSizeOf(moved), 16u);
  EXPECT_EQ(std::memcmp(moved, "0123456789abcdef", 16), 0);
  auto* bigger = static_cast<char*>(pages.realloc(moved, 100));
  EXPECT_EQ(pages.blockSizeOf(bigger), 128u);
  EXPECT_EQ(std::memcmp(bigger, "0123456789abcdef", 16), 0);
  pages.free(bigger);
}

TEST_F(PageAllocatorTest, BlocksGoBackWhereTheyCameFromWhateverTheMode) {
  void* fromPage = pages.mallocNode(40);
  EXPECT_EQ(baseline_.delta("CPageAllocator malloc count"), 1);

  pages.setOption(cdf::kOptionUseSystemMalloc, 1);
  void* fromHeap = pages.mallocNode(40);
  EXPECT_EQ(pages.blockSizeOf(fromHeap), 0u);
  EXPECT_EQ(baseline_.delta("CPageAllocator malloc count"), 1);
  // A page block freed while the heap mode is on still goes back to its page.
  pages.free(fromPage);
  EXPECT_EQ(baseline_.delta("CPageAllocator malloc count"), 0);

  pages.setOption(cdf::kOptionUseSystemMalloc, 0);
  // And a heap block freed in page mode goes to the heap (the sanitizer checks it).
  fromHeap = pages.realloc(fromHeap, 4000);
  ASSERT_NE(fromHeap, nullptr);
  EXPECT_EQ(pages.blockSizeOf(fromHeap), 0u);
  pages.free(fromHeap);
  pages.setOption(42, 1);  // other options are ignored
  EXPECT_FALSE(pages.usesSystemMalloc());
}

TEST(ProcessAllocator, HandsOutUsableBlocks) {
  CPageAllocator* allocator = CPageAllocator::getInstance();
  EXPECT_EQ(allocator, CPageAllocator::getInstance());
#ifdef TOLVIK_SANITIZED
  allocator->setOption(cdf::kOptionUseSystemMalloc, 0);
  EXPECT_TRUE(allocator->onSystemHeap());  // option 99 cannot take it off the heap
#endif
  void* p = allocator->mallocNode(100);
  ASSERT_NE(p, nullptr);
  allocator->free(p);
}

class ObjectPoolTest : public CounterCheckedTest {};

TEST_F(ObjectPoolTest, ReuseOrderAndClosing) {
  cdf::CObjectPool<cdf::CBytesBuffer> pool;
  cdf::CBytesBuffer* a = pool.newObject();
  a->append("xyz", 3);
  pool.deleteObject(a);
  EXPECT_EQ(a->size(), 0);  // cleared on the way in
  EXPECT_EQ(pool.newObject(), a);
  cdf::CBytesBuffer* fresh = pool.newObject();
  EXPECT_NE(fresh, a);
  EXPECT_EQ(fresh->capacity(), 2048);
  pool.deleteObject(fresh);
  pool.deleteObject(a);
  pool.deleteObject(nullptr);
  EXPECT_EQ(pool.pooledCount(), 2u);
  EXPECT_EQ(pool.newObject(), a);  // last in, first out
  pool.deleteObject(a);

  pool.clear();
  EXPECT_EQ(pool.pooledCount(), 0u);
  cdf::CBytesBuffer* after = pool.newObject();
  pool.deleteObject(after);  // a closed pool keeps nothing
  EXPECT_EQ(pool.pooledCount(), 0u);
}

TEST(ObjectCounters, ReportTheirNameAndCounts) {
  cdf::CCountHandler counter("TestCounter");
  ++counter.count;
  gx::test::CounterBaseline before;
  ++counter.count;
  EXPECT_EQ(before.delta("TestCounter"), 1);
  --counter.count;
  before.expectUnchanged();

  struct Capture : cdf::CLogger {
    std::string text;
    int level = -1;
    cdf::CLogger& write(const char* t, size_t n, int l) override {
      text.assign(t, n);
      level = l;
      return *this;
    }
  } logger;
  ++counter.countEx;
  counter.report(logger);
  EXPECT_EQ(logger.text, "Object:TestCounter count:1 countEx:1");
  EXPECT_EQ(logger.level, 0);
}

}  // namespace
