/*
 * Checks the timer queue: firing order, repetition, cancelling, the wait time it reports and the
 * reuse of its nodes. Tests schedule handlers with a number as their act, move a fake clock by
 * hand and call expire(), and the recording handlers log each call with its time and act. A timer
 * fires only when the clock is strictly past its due time, so most tests advance one step further
 * than the delay. Object counters compared with a baseline show whether registrations and nodes
 * are released.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "framework/reactor/TimerQueueFastImpl.h"
#include "support/CounterBaseline.h"
#include "support/FakeFrameworkClock.h"

namespace {

using cdf::CDateTime;
using cdf::CHandle;
using cdf::CInterval;
using cdf::CTimerQueueFastImpl;
using gx::test::CounterBaseline;
using gx::test::FakeFrameworkClock;

// Carries a small number in the opaque pointer that the queue hands back to the handler. It is an
// identifier and must not be dereferenced.
const void* act(intptr_t n) { return reinterpret_cast<const void*>(n); }

struct Call {
  int64_t now;
  intptr_t act;
};

// Records every expiry; can throw or run an action from inside the call.
class RecordingHandler : public cdf::IEventHandler {
 public:
  explicit RecordingHandler(std::vector<Call>* log) : log_(log) {}
  // The call is logged first, so an action in during already sees itself in the log, and a call
  // that throws is still recorded.
  void handleTimeout(const CDateTime& now, const void* a) override {
    log_->push_back({now.getTotalMill(), reinterpret_cast<intptr_t>(a)});
    if (during) during();
    if (throwStd) throw std::runtime_error("handler failed");
    if (throwFramework) throw cdf::CException("handler failed", 1);
  }
  std::function<void()> during;
  bool throwStd = false;
  bool throwFramework = false;

 private:
  std::vector<Call>* log_;
};

std::vector<intptr_t> acts(const std::vector<Call>& calls) {
  std::vector<intptr_t> out;
  for (const Call& c : calls) out.push_back(c.act);
  return out;
}

// Queues are locals of the tests, so they are destroyed before the log that their handlers write
// to.
class TimerQueueTest : public ::testing::Test {
 protected:
  CHandle<RecordingHandler> handler(std::vector<Call>* log) { return CHandle<RecordingHandler>(new RecordingHandler(log)); }

  FakeFrameworkClock clock_;
  CounterBaseline counters_;
  std::vector<Call> calls_;
};

TEST_F(TimerQueueTest, SameInstantFiresInSchedulingOrderInOnePass) {
  CTimerQueueFastImpl queue;
  auto a = handler(&calls_);
  auto b = handler(&calls_);
  // Handler a is scheduled on both sides of b for the same instant, which shows that order follows
  // scheduling and isn't grouped by handler.
  queue.schedule(a, act(1), CInterval(100), CInterval(0));
  queue.schedule(b, act(2), CInterval(100), CInterval(0));
  queue.schedule(a, act(3), CInterval(100), CInterval(0));
  queue.schedule(b, act(9), CInterval(50), CInterval(0));
  clock_.advance(101);
  // The result counts due instants, not calls: four timers fire, but they share the instants 50
  // and 100.
  EXPECT_EQ(queue.expire(), 2);  // two instants
  EXPECT_EQ(acts(calls_), (std::vector<intptr_t>{9, 1, 2, 3}));
  // Handlers get the time of the pass, 101 after the start, and not the time their timer was due.
  for (const Call& c : calls_) EXPECT_EQ(c.now, clock_.get());
  EXPECT_EQ(counters_.delta("FastEventHandler"), 0);
  EXPECT_EQ(counters_.delta("CountTimerEvent"), 4);
}

TEST_F(TimerQueueTest, LateRepeatingTimerFiresOnceAndKeepsItsPhase) {
  CTimerQueueFastImpl queue;
  const int64_t start = clock_.get();
  queue.schedule(handler(&calls_), act(7), CInterval(10000), CInterval(10000));
  // The timer was due at start + 10000 and the clock is at start + 45000. The periods at 20000,
  // 30000 and 40000 are skipped rather than made up, so the next one is 50000, which is 5000 away.
  clock_.set(start + 10000 + 35000);  // the pass comes 35 s late
  EXPECT_EQ(queue.expire(), 1);
  ASSERT_EQ(calls_.size(), 1u);
  // Next due at start + 50000: the first whole period after now.
  EXPECT_EQ(queue.nextTimeout(100000), 5000);
  clock_.set(start + 50000);
  queue.expire();  // due exactly now: waits for a later pass
  EXPECT_EQ(calls_.size(), 1u);
  clock_.advance(1);
  queue.expire();
  EXPECT_EQ(calls_.size(), 2u);
  // The repeating timer is still registered after firing twice.
  EXPECT_EQ(counters_.delta("FastEventHandler"), 1);
}

TEST_F(TimerQueueTest, DelayZeroFiresOnTheFirstStrictlyLaterPass) {
  CTimerQueueFastImpl queue;
  auto h = handler(&calls_);
  queue.schedule(h, act(1), CInterval(0), CInterval(0));
  // The timer is due exactly now, which isn't strictly in the past, so nothing fires.
  EXPECT_EQ(queue.expire(), 0);
  EXPECT_TRUE(calls_.empty());
  // A handler that schedules delay 0 during expiry is not fired in that pass.
  h->during = [&] {
    // The size check limits this to the first call; without it, act 2 would schedule itself again
    // each time it fired.
    if (calls_.size() == 1) queue.schedule(h, act(2), CInterval(0), CInterval(0));
  };
  clock_.advance(1);
  queue.expire();
  EXPECT_EQ(acts(calls_), (std::vector<intptr_t>{1}));
  clock_.advance(1);
  queue.expire();
  EXPECT_EQ(acts(calls_), (std::vector<intptr_t>{1, 2}));
}

TEST_F(TimerQueueTest, CancelByActAndCancelAll) {
  CTimerQueueFastImpl queue;
  auto h = handler(&calls_);
  auto other = handler(&calls_);
  for (intptr_t a : {1, 2, 4}) queue.schedule(h, act(a), CInterval(10), CInterval(0));
  queue.schedule(other, act(2), CInterval(10), CInterval(0));
  EXPECT_EQ(counters_.delta("FastEventHandler"), 4);
  // A cancel matches handler and act together, so the other handler's timer with act 2 stays.
  // Repeating it, or naming an act that was never scheduled, gives 0.
  EXPECT_EQ(queue.cancel(h.get(), act(2)), 1);
  EXPECT_EQ(queue.cancel(h.get(), act(2)), 0);
  EXPECT_EQ(queue.cancel(h.get(), act(3)), 0);
  EXPECT_EQ(queue.cancelAll(h.get()), 2);
  EXPECT_EQ(queue.cancelAll(h.get()), 0);
  // Registrations go down at the moment of cancelling: four, less one by act, less two by
  // cancelAll(), leaves one.
  EXPECT_EQ(counters_.delta("FastEventHandler"), 1);
  clock_.advance(11);
  queue.expire();
  ASSERT_EQ(calls_.size(), 1u);  // only the other handler's timer
  EXPECT_EQ(calls_[0].act, 2);
  EXPECT_EQ(queue.deletedCount(), 0);  // cancelled nodes left with their instant
}

TEST_F(TimerQueueTest, CancelledRepeatingTimerNeverFiresButKeepsItsPlace) {
  CTimerQueueFastImpl queue;
  auto h = handler(&calls_);
  queue.schedule(h, act(1), CInterval(100), CInterval(100));
  clock_.advance(101);
  queue.expire();
  ASSERT_EQ(calls_.size(), 1u);
  // After firing at 101 the timer is next due at 200, and it is cancelled there. The five passes
  // below all lie beyond that instant.
  EXPECT_EQ(queue.cancelAll(h.get()), 1);
  for (int i = 0; i < 5; ++i) {
    clock_.advance(100);
    queue.expire();
  }
  EXPECT_EQ(calls_.size(), 1u);
  EXPECT_EQ(queue.instantCount(), 1u);  // lazily removed: purged in bulk only
  EXPECT_EQ(queue.deletedCount(), 1);
}

TEST_F(TimerQueueTest, CancellingMoreThan999PurgesTheTimeMap) {
  CTimerQueueFastImpl queue;
  auto h = handler(&calls_);
  auto keep = handler(&calls_);
  // Due times run from 1000 to 1999, and the odd ones repeat. Act 500 shares the instant 1500 with
  // the timer to keep, so the purge must remove a node without dropping the instant around it.
  for (int i = 0; i < 1000; ++i) queue.schedule(h, act(i), CInterval(1000 + i), CInterval(i % 2 ? 500 : 0));
  queue.schedule(keep, act(1), CInterval(1500), CInterval(0));
  // A thousand cancelled nodes exceed the limit of 999, so they are purged at once and the deleted
  // count returns to 0.
  EXPECT_EQ(queue.cancelAll(h.get()), 1000);
  EXPECT_EQ(queue.deletedCount(), 0);
  EXPECT_EQ(queue.instantCount(), 1u);  // only the live timer's instant is left
  clock_.advance(2000);
  queue.expire();
  EXPECT_EQ(acts(calls_), (std::vector<intptr_t>{1}));
}

TEST_F(TimerQueueTest, NextTimeoutTable) {
  struct Case {
    const char* name;
    int64_t dueIn;  // -1: no timer
    int64_t advance;
    int64_t maximum;
    int64_t expected;
  };
  const Case cases[] = {
      {"due in 250", 250, 0, 1000, 250},
      {"due after the maximum", 5000, 0, 1000, 1000},
      {"overdue", 250, 400, 1000, 0},
      {"no timer", -1, 0, 1000, 1000},
      {"maximum 0", 250, 0, 0, 0},
      {"maximum 0 without timers", -1, 0, 0, 0},
  };
  // The clock runs on from case to case, but each case has its own queue and a due time relative
  // to the current clock, so earlier advances don't matter.
  for (const Case& c : cases) {
    CTimerQueueFastImpl queue;
    if (c.dueIn >= 0) queue.schedule(handler(&calls_), act(1), CInterval(c.dueIn), CInterval(0));
    clock_.advance(c.advance);
    // The result stays between 0 and the maximum. The overdue case has 250 - 400 = -150 left,
    // which is reported as 0.
    EXPECT_EQ(queue.nextTimeout(c.maximum), c.expected) << c.name;
  }
}

TEST_F(TimerQueueTest, ThrowingHandlersDoNotStopThePass) {
  CTimerQueueFastImpl queue;
  auto first = handler(&calls_);
  auto std_thrower = handler(&calls_);
  std_thrower->throwStd = true;
  auto framework_thrower = handler(&calls_);
  framework_thrower->throwFramework = true;
  auto last = handler(&calls_);
  queue.schedule(first, act(1), CInterval(5), CInterval(0));
  queue.schedule(std_thrower, act(2), CInterval(5), CInterval(0));
  queue.schedule(framework_thrower, act(3), CInterval(5), CInterval(0));
  // An empty handler takes its place in the instant but is passed over, so act 4 is missing from
  // the log.
  queue.schedule(nullptr, act(4), CInterval(5), CInterval(0));  // a gone handler
  queue.schedule(last, act(5), CInterval(6), CInterval(0));
  clock_.advance(10);
  // Two instants, 5 and 6, were handled: the failures in the first keep neither its later timers
  // nor the next instant from running.
  EXPECT_EQ(queue.expire(), 2);
  EXPECT_EQ(acts(calls_), (std::vector<intptr_t>{1, 2, 3, 5}));
  EXPECT_EQ(counters_.delta("FastEventHandler"), 0);
}

TEST_F(TimerQueueTest, NegativeIntervalSchedulesNothing) {
  CTimerQueueFastImpl queue;
  // The delay is valid here; it's the interval alone that gets the timer refused. An interval of 0
  // is accepted elsewhere and means firing once.
  EXPECT_EQ(queue.schedule(handler(&calls_), act(1), CInterval(5), CInterval(-1)), -1);
  EXPECT_EQ(queue.scheduleAt(handler(&calls_), act(1), CDateTime::now(), CInterval(-5)), -1);
  EXPECT_EQ(queue.instantCount(), 0u);
  EXPECT_EQ(counters_.delta("FastEventHandler"), 0);
}

TEST_F(TimerQueueTest, FreeListKeepsAtMost4000Nodes) {
  // Taken before the queue and the handler exist, so later differences count the queue's nodes
  // plus one for the handler.
  const int32_t liveBefore = counters_.delta("CRefShared");
  {
    CTimerQueueFastImpl queue;
    auto h = handler(&calls_);
    for (int i = 0; i < 4001; ++i) queue.schedule(h, act(i), CInterval(1), CInterval(0));
    EXPECT_EQ(counters_.delta("CRefShared") - liveBefore, 4001 + 1);
    clock_.advance(2);
    queue.expire();
    EXPECT_EQ(calls_.size(), 4001u);
    EXPECT_EQ(queue.freeCount(), 4000);
    // The 4001st node given back was deleted; the rest wait for reuse.
    EXPECT_EQ(counters_.delta("CRefShared") - liveBefore, 4000 + 1);
    // Scheduling takes idle nodes before making new ones.
    queue.schedule(h, act(1), CInterval(1), CInterval(0));
    // The new timer used one of the 4000 idle nodes, leaving 3999.
    EXPECT_EQ(queue.freeCount(), 3999);
  }
  EXPECT_EQ(counters_.delta("CRefShared") - liveBefore, 0);  // the queue frees everything
  EXPECT_EQ(counters_.delta("FastEventHandler"), 0);
}

TEST_F(TimerQueueTest, HandlersMayCancelTheirOwnTimersDuringExpiry) {
  CTimerQueueFastImpl queue;
  auto h = handler(&calls_);
  queue.schedule(h, act(1), CInterval(5), CInterval(5));
  queue.schedule(h, act(2), CInterval(5), CInterval(0));
  // Runs while act 1 is being fired. The repeating timer must not be put back after its own call,
  // and act 2, due in the same instant, must be skipped.
  h->during = [&] { queue.cancelAll(h.get()); };
  clock_.advance(6);
  queue.expire();
  EXPECT_EQ(acts(calls_), (std::vector<intptr_t>{1}));  // act 2 was cancelled by the first call
  // Covers many periods of 5, so a repeat that had survived would show up here.
  clock_.advance(50);
  queue.expire();
  EXPECT_EQ(calls_.size(), 1u);
  EXPECT_EQ(counters_.delta("FastEventHandler"), 0);
}

}  // namespace
