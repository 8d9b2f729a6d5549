/*
 * Runs posted work, timers and timer sources against a virtual clock and compares the order in
 * which they fire with an expected text. Callbacks add a label and the virtual time to a list in
 * the fixture; advancing the clock runs what has fallen due, so long schedules need no real
 * waiting. The cross-thread tests pump the queue themselves and measure waits in real time. A test
 * that shuts the host down early sets the fixture up again, so that the final teardown finds a
 * host.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

#include "SdkTestSupport.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/Timer.h"

namespace vx::test {
namespace {

class MainQueueTest : public SdkHostTest {
 protected:
  MainQueue& queue() { return Host::get().mainQueue(); }
  const std::shared_ptr<MainQueue>& handle() { return Host::get().mainQueueHandle(); }
  // "label@seconds", at the virtual time the work ran.
  void note(const std::string& label) {
    char at[32];
    // Nanoseconds become seconds, and %g drops trailing zeros, so 1500000000 gives "1.5" and
    // 3000000000 gives "3".
    std::snprintf(at, sizeof at, "%g", static_cast<double>(clock->steadyNow()) / 1e9);
    fired.push_back(label + "@" + at);
  }
  std::string firedText() const {
    std::string all;
    for (const auto& f : fired) all += (all.empty() ? "" : " ") + f;
    return all;
  }
  std::vector<std::string> fired;
};

enum class Work { kPost, kPostAfter, kRepeatingTimer, kOneShotTimer, kSource, kPostAfterThenPost };

struct ScheduleRow {
  Work work;
  const char* label;
  double first;     // delay of the first run (a timer's interval too)
  double interval;  // repeating work; for kPostAfterThenPost the follow-up's delay
};

struct ScheduleCase {
  const char* name;
  std::vector<ScheduleRow> rows;
  std::vector<double> advances;
  const char* expected;
};

TEST_F(MainQueueTest, AdvanceRunsEveryScheduleAtItsTimeTiesInSchedulingOrder) {
  // In the first case a1, t and a2 are all due at 1 and run as scheduled. At 3 the source comes
  // before the timer, because it was re-armed at 1.5 and the timer only at 2.
  const ScheduleCase cases[] = {
      {"mixed kinds; re-armed work keeps the order of its re-arming",
       {{Work::kPost, "p1", 0, 0},
        {Work::kPostAfter, "a1", 1, 0},
        {Work::kRepeatingTimer, "t", 1, 1},
        {Work::kSource, "s", 0, 1.5},
        {Work::kPostAfter, "a2", 1, 0},
        {Work::kPost, "p2", 0, 0}},
       {3},
       "p1@0 s@0 p2@0 a1@1 t@1 a2@1 s@1.5 t@2 s@3 t@3"},
      {"equal due times of every kind run in scheduling order",
       {{Work::kSource, "s", 2, 5},
        {Work::kOneShotTimer, "o", 2, 0},
        {Work::kPostAfter, "a", 2, 0},
        {Work::kRepeatingTimer, "t", 2, 2}},
       {2},
       "s@2 o@2 a@2 t@2"},
      {"work that falls due during an advance runs inside it",
       {{Work::kPostAfterThenPost, "c", 1, 0.5}, {Work::kPostAfterThenPost, "d", 1, 0}, {Work::kPostAfter, "e", 1.2, 0}},
       {2},
       "c@1 d@1 d+@1 e@1.2 c+@1.5"},
      {"a step ending exactly on a due time includes it; split steps match one",
       {{Work::kRepeatingTimer, "t", 0.5, 0.5}, {Work::kPostAfter, "a", 1, 0}},
       {0.5, 0.25, 0.25},
       "t@0.5 a@1 t@1"},
  };
  for (const ScheduleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new host per case takes the virtual clock back to 0 and drops timers still repeating from
    // the last case; the list belongs to the fixture and is cleared by hand.
    TearDown();
    SetUp();
    fired.clear();
    std::vector<std::shared_ptr<TimerSource>> sources;
    for (const ScheduleRow& row : c.rows) {
      std::string label = row.label;
      switch (row.work) {
        case Work::kPost:
          queue().post([this, label] { note(label); });
          break;
        case Work::kPostAfter:
          queue().postAfter(row.first, [this, label] { note(label); });
          break;
        case Work::kRepeatingTimer:
        case Work::kOneShotTimer:
          // The returned timer is not kept, so this also relies on a scheduled timer running with
          // no owner in the test.
          Timer::scheduled(handle(), row.first, row.work == Work::kRepeatingTimer,
                           [this, label](Timer&) { note(label); });
          break;
        case Work::kSource: {
          auto source = TimerSource::create(handle());
          source->setTimer(row.first, row.interval);
          source->setEventHandler([this, label] { note(label); });
          source->resume();
          sources.push_back(source);
          break;
        }
        case Work::kPostAfterThenPost: {
          double next = row.interval;
          queue().postAfter(row.first, [this, label, next] {
            note(label);
            // In the third case d has a follow-up of 0, so it posts at 1 and that runs before e at
            // 1.2; c runs again at 1 + 0.5 = 1.5.
            if (next > 0) {
              queue().postAfter(next, [this, label] { note(label + "+"); });
            } else {
              queue().post([this, label] { note(label + "+"); });
            }
          });
          break;
        }
      }
    }
    // With steps 0.5, 0.25 and 0.25 the clock stops at 0.5, 0.75 and 1. At 1, a runs before t,
    // which was re-armed at 0.5, after a was scheduled.
    for (double step : c.advances) clock->advance(step);
    EXPECT_EQ(firedText(), c.expected);
    for (auto& s : sources) s->cancel();
  }
}

TEST_F(MainQueueTest, PostsFromFourThreadsAllArriveInOrderAndRunOnThePumpingThread) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 2000;
  // Only the queued tasks write here, and they are expected on the pumping thread alone, so there
  // is no lock; the counter below is atomic because a misplaced task would raise it from another
  // thread.
  std::vector<std::vector<int>> seen(kThreads);
  std::atomic<int> offThread{0};
  std::thread::id pumper = std::this_thread::get_id();
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      while (!go.load()) std::this_thread::yield();
      for (int i = 0; i < kPerThread; ++i) {
        queue().post([&, t, i] {
          if (std::this_thread::get_id() != pumper) ++offThread;
          seen[t].push_back(i);
        });
      }
    });
  }
  go = true;
  // pump() returns how many tasks it ran, so the loop ends once all 8000 have run, in however many
  // batches.
  std::size_t total = 0;
  while (total < static_cast<std::size_t>(kThreads * kPerThread)) total += queue().pump();
  for (auto& th : threads) th.join();
  EXPECT_EQ(queue().pump(), 0u);
  EXPECT_EQ(offThread.load(), 0);
  for (int t = 0; t < kThreads; ++t) {
    // Order holds per thread only; the four streams may interleave. The size check must stop the
    // test, as the loop indexes up to it.
    ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kPerThread));
    for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
}

TEST_F(MainQueueTest, WaitForWorkEndsWithAPostFromAnotherThreadAndAtOnceWhenWorkIsDue) {
  EXPECT_FALSE(queue().waitForWork(0));
  // Timed work not yet due on the virtual clock: the wait ends by its limit.
  queue().postAfter(5, [] {});
  EXPECT_FALSE(queue().waitForWork(secondsToNanos(0.001)));
  clock->advance(5);
  queue().postAfter(0, [] {});
  EXPECT_TRUE(queue().waitForWork(secondsToNanos(10)));
  queue().pump();

  std::atomic<bool> waiting{false};
  std::thread poster([&] {
    while (!waiting.load()) std::this_thread::yield();
    // The pause makes it likely that the main thread is already blocked in waitForWork when the
    // post arrives.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    queue().post([] {});
  });
  waiting = true;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(queue().waitForWork(secondsToNanos(60)));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));  // woken, not timed out
  poster.join();
  EXPECT_EQ(queue().pump(), 1u);
  EXPECT_FALSE(queue().waitForWork(0));
}

TEST_F(MainQueueTest, PumpLeavesWorkPostedByItsTasksForTheNextPump) {
  int runs = 0;
  // Each run posts itself again, so a pump that drained the queue until empty would never return.
  std::function<void()> again = [&] {
    ++runs;
    queue().post(again);
  };
  queue().post(again);
  EXPECT_EQ(queue().pump(), 1u);
  EXPECT_EQ(queue().pump(), 1u);
  EXPECT_EQ(runs, 2);
  TearDown();  // drops the pending task while `again` is alive
  SetUp();
}

TEST_F(MainQueueTest, PausedTimerResumesAfterTheIntervalAndAnInvalidatedOneIgnoresBoth) {
  auto paused = Timer::scheduled(handle(), 1, false, [this](Timer&) { note("paused"); });
  auto dead = Timer::scheduled(handle(), 1, true, [this](Timer&) { note("dead"); });
  paused->pause();
  dead->invalidate();
  clock->advance(5);
  EXPECT_EQ(firedText(), "");
  paused->resumeWithTimeInterval(2);
  dead->resumeWithTimeInterval(2);
  dead->resume();
  // Resumed at 5 with an interval of 2, the timer is due at 7; this stops at 6.999, and the longer
  // advance after it shows a single firing.
  clock->advance(1.999);
  EXPECT_EQ(firedText(), "");
  clock->advance(10);
  EXPECT_EQ(firedText(), "paused@7");
  EXPECT_FALSE(paused->isValid()) << "a one-shot timer is spent after firing";
  EXPECT_FALSE(dead->isValid());
}

TEST_F(MainQueueTest, RepeatingTimerMovedOrStoppedFromItsOwnBlock) {
  int count = 0;
  Timer::scheduled(handle(), 1, true, [&](Timer& t) {
    note("r");
    if (++count == 2) t.resumeWithTimeInterval(5);  // next at 2 + 5
    if (count == 3) t.invalidate();
  });
  clock->advance(100);
  EXPECT_EQ(firedText(), "r@1 r@2 r@7");
}

TEST_F(MainQueueTest, SourceFiringNowEvery120SecondsStopsWhenCancelledInItsOwnFiring) {
  auto source = TimerSource::create(handle());
  std::weak_ptr<TimerSource> weak = source;
  int firings = 0;
  source->setTimer(0, 120);
  // A shared pointer here would let the source own itself through its handler; lock() succeeds
  // because the local one is still held.
  source->setEventHandler([&, weak] {
    note("s");
    if (++firings == 3) weak.lock()->cancel();
  });
  source->resume();
  clock->advance(1000);
  EXPECT_EQ(firedText(), "s@0 s@120 s@240");
  EXPECT_TRUE(source->isCancelled());
  source->resume();  // a cancelled source stays stopped
  clock->advance(1000);
  EXPECT_EQ(firings, 3);
}

TEST_F(MainQueueTest, TimersOutlivingTheirHostAreInert) {
  // This counter hides the fixture's list of the same name.
  int fired = 0;
  auto timer = Timer::scheduled(handle(), 1, true, [&](Timer&) { ++fired; });
  auto source = TimerSource::create(handle());
  source->setTimer(0, 1);
  source->setEventHandler([&] { ++fired; });
  Host::shutdown();
  timer->resume();
  timer->setFireDate(0);
  source->resume();
  source->cancel();
  timer->invalidate();
  EXPECT_EQ(fired, 0);
  SetUp();
}

}  // namespace
}  // namespace vx::test
