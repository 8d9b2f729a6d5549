/*
 * Checks the reference-counted handle: how the count moves as handles are built, copied, assigned,
 * released and narrowed, and when the object is deleted. Base adds one to a counter owned by the
 * test when it is destroyed, so a deletion can be seen without touching the freed object. The raw
 * pointers kept beside the handles do not count as references and are used only while the object
 * is known to live. The last test is separate and covers how waits on a condition end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "framework/util/Condition.h"
#include "framework/util/Handle.h"
#include "support/CounterBaseline.h"

namespace {

using cdf::CHandle;
using gx::test::CounterCheckedTest;

// Counts its own destructions so tests see exactly when a release deletes.
struct Base : public virtual cdf::CRefShared {
  explicit Base(int* deaths = nullptr) : deaths(deaths) {}
  ~Base() override {
    if (deaths) ++*deaths;
  }
  // Borrowed from the test, which must keep the int alive until the object is gone. Null turns the
  // counting off.
  int* deaths;
};
struct Derived : public Base {
  using Base::Base;
};
// Unrelated to Base apart from the shared root, which gives the narrowing test something to
// reject.
struct Other : public virtual cdf::CRefShared {};

class HandleTest : public CounterCheckedTest {};

TEST_F(HandleTest, CountFollowsHandlesAndDeletesAtZero) {
  int deaths = 0;
  auto* obj = new Derived(&deaths);
  // A new object starts at zero; the first handle brings it to 1.
  EXPECT_EQ(obj->refCount(), 0);
  EXPECT_EQ(baseline_.delta("CRefShared"), 1);
  {
    CHandle<Derived> a(obj);
    EXPECT_EQ(obj->refCount(), 1);
    CHandle<Base> b(a);  // one shared count through the virtual base
    EXPECT_EQ(obj->refCount(), 2);
    // Empties b and takes back its reference. The object lives on through a, whose destruction at
    // the end of the block deletes it.
    b.release();
    EXPECT_FALSE(b);
    EXPECT_EQ(obj->refCount(), 1);
    EXPECT_EQ(deaths, 0);
  }
  EXPECT_EQ(deaths, 1);
}

TEST_F(HandleTest, PooledObjectSurvivesZero) {
  int deaths = 0;
  auto* obj = new Base(&deaths);
  // For a pooled object reaching zero deletes nothing, so the test still owns it and deletes it by
  // hand below.
  obj->setPooled(true);
  { CHandle<Base> h(obj); }
  EXPECT_EQ(deaths, 0);
  EXPECT_EQ(obj->refCount(), 0);
  // A release from 0 to -1 deletes nothing either.
  EXPECT_FALSE(obj->release());
  obj->setPooled(false);
  delete obj;
  EXPECT_EQ(deaths, 1);
}

TEST_F(HandleTest, AssignmentRetainsNewBeforeReleasingOld) {
  int deaths = 0;
  auto* first = new Base(&deaths);
  CHandle<Base> h(first);
  h = first;  // same object: no change
  EXPECT_EQ(first->refCount(), 1);
  // Self-assignment must not drop the last reference on the way.
  h = h;
  EXPECT_EQ(first->refCount(), 1);

  // The new object is kept alive only through the old one's member handle: the
  // assignment must retain it before the old one goes.
  struct Holder : public virtual cdf::CRefShared {
    CHandle<Base> child;
  };
  auto* holder = new Holder();
  auto* child = new Base(&deaths);
  holder->child = child;
  CHandle<cdf::CRefShared> slot(holder);
  // slot is the last handle on holder, so replacing it deletes holder and with it the child
  // member. The child's count goes from 1 to 2 when slot retains it, and back to 1 when holder
  // goes. Releasing first would take it to 0 and delete it before slot had it.
  slot = holder->child.get();
  EXPECT_EQ(child->refCount(), 1);
  EXPECT_EQ(deaths, 0);
  slot.release();
  h.release();
  // Counts first and child; Holder has no counter.
  EXPECT_EQ(deaths, 2);
}

TEST_F(HandleTest, EmptyHandleThrowsAndChangesNothing) {
  CHandle<Base> empty;
  int deaths = 0;
  CHandle<Base> other(new Base(&deaths));
  try {
    (void)empty->deaths;
    FAIL() << "no exception";
  } catch (const cdf::CNullHandleException& e) {
    EXPECT_EQ(e.code(), 10002);
    EXPECT_EQ(e.what(), "CNullHandleException ../src/framework/util/handle(28)");
  }
  // Dereferencing with * throws too, and the exception can be caught as the general CException.
  EXPECT_THROW(*empty, cdf::CException);
  EXPECT_EQ(other->refCount(), 1);
}

TEST_F(HandleTest, NarrowingChecksTheType) {
  CHandle<Base> base(new Derived());
  CHandle<Derived> narrowed = CHandle<Derived>::dynamicCast(base);
  EXPECT_EQ(narrowed.get(), base.get());
  EXPECT_EQ(base->refCount(), 2);

  CHandle<cdf::CRefShared> other(new Other());
  // A failed narrowing gives an empty handle and leaves no reference behind, so the count stays at
  // 1.
  EXPECT_FALSE(CHandle<Derived>::dynamicCast(other));
  EXPECT_EQ(other->refCount(), 1);
  EXPECT_FALSE(CHandle<Derived>::dynamicCast(CHandle<Base>()));
}

TEST_F(HandleTest, ConcurrentCopiesKeepTheCountExact) {
  int deaths = 0;
  CHandle<Base> shared(new Base(&deaths));
  std::vector<std::thread> threads;
  for (int t = 0; t < 6; ++t) {
    threads.emplace_back([&shared] {
      // A pass takes two references and drops both, so the count must return to 1. Without atomic
      // counting it would drift, or reach zero and delete the object while other threads still use
      // it.
      for (int i = 0; i < 20000; ++i) {
        CHandle<Base> copy(shared);
        CHandle<Base> again;
        again = copy;
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(shared->refCount(), 1);
  shared.release();
  EXPECT_EQ(deaths, 1);
}

bool returnsWithin(std::function<void()> fn, std::chrono::seconds limit) {
  // The launch policy matters: a deferred call would not start by itself, and wait_for would not
  // report it as ready.
  auto done = std::async(std::launch::async, std::move(fn));
  return done.wait_for(limit) == std::future_status::ready;
}

TEST(Condition, WaitBelowOneReturnsAtOnceAndTimedWaitEnds) {
  cdf::CCondition condition;
  EXPECT_TRUE(returnsWithin([&] { condition.wait(0); }, std::chrono::seconds(5)));
  EXPECT_TRUE(returnsWithin([&] { condition.wait(-7); }, std::chrono::seconds(5)));
  EXPECT_TRUE(returnsWithin([&] { condition.wait(20); }, std::chrono::seconds(5)));
  // An unlimited wait ends on notifyAll.
  std::atomic<bool> woke{false};
  std::thread waiter([&] {
    condition.wait(INT64_MAX);
    woke = true;
  });
  // Notifies repeatedly, because a notification sent before the waiter has entered wait() would be
  // lost.
  while (!woke) {
    condition.notifyAll();
    std::this_thread::yield();
  }
  waiter.join();
}

}  // namespace
