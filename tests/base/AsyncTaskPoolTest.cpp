/*
 * Exercises the shared task pool against a live director: work runs on the pool's worker threads,
 * while its callbacks wait until a frame is drawn on the engine thread. Gates hold a worker at a
 * known point, so that a test can clear or destroy the pool while one task runs and others are
 * queued. Callbacks arrive only when frames are drawn, so the tests alternate between waiting on
 * gates and pumping the director's main loop.
 */
#include "base/AsyncTaskPool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "base/Director.h"

namespace gx {
namespace {

using namespace std::chrono_literals;

// A one-shot gate a task can wait on, with a time limit so a broken pool fails
// the test instead of hanging it.
class Gate {
 public:
  void open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    cv_.notify_all();
  }
  bool wait(std::chrono::milliseconds limit = 5000ms) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate covers a gate opened before the wait began as well as spurious wake-ups; after
    // the limit the result is false unless the gate has opened.
    return cv_.wait_for(lock, limit, [this] { return open_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool open_ = false;
};

class AsyncTaskPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    director_ = Director::getInstance();
    pool_ = AsyncTaskPool::getInstance();
    ASSERT_NE(pool_, nullptr);
  }
  void TearDown() override {
    // The pool goes first, while the director its callbacks are posted to still exists. Some tests
    // have already destroyed the pool by now, so this call may find none.
    AsyncTaskPool::destroyInstance();
    director_->release();
  }

  // Draws frames until the condition holds (callbacks run during frames).
  template <class Condition>
  bool framesUntil(Condition condition) {
    for (int i = 0; i < 500; ++i) {
      if (condition()) return true;
      director_->mainLoop(0.016f);
      // The pause gives workers real time to finish; 500 rounds of 2 ms bound the wait to roughly
      // a second plus the cost of the frames.
      std::this_thread::sleep_for(2ms);
    }
    return condition();
  }

  Director* director_ = nullptr;
  AsyncTaskPool* pool_ = nullptr;
};

TEST_F(AsyncTaskPoolTest, TasksOfOneTypeRunInOrderAndCallBackOnTheEngineThreadInOrder) {
  std::mutex mutex;
  std::vector<int> ran;
  int running = 0;
  int mostAtOnce = 0;
  // Needs no lock, unlike ran: it is touched only by callbacks and the test body, both on the
  // engine thread.
  std::vector<int> called;
  int params[3] = {10, 11, 12};
  const auto engineThread = std::this_thread::get_id();
  Gate allRan;

  for (int i = 0; i < 3; ++i) {
    pool_->enqueue(
        AsyncTaskPool::TASK_FILE,
        [&, i](void* param) {
          EXPECT_EQ(std::this_thread::get_id(), engineThread);
          EXPECT_EQ(param, &params[i]);
          called.push_back(i);
        },
        &params[i],
        [&, i] {
          {
            std::lock_guard<std::mutex> lock(mutex);
            mostAtOnce = std::max(mostAtOnce, ++running);
          }
          // Sleeping outside the lock, with running still raised, leaves a window in which a
          // second worker would push mostAtOnce to 2.
          std::this_thread::sleep_for(5ms);
          std::lock_guard<std::mutex> lock(mutex);
          --running;
          ran.push_back(i);
          if (ran.size() == 3) allRan.open();
        });
  }

  ASSERT_TRUE(allRan.wait());
  std::this_thread::sleep_for(10ms);
  // All the work is done, but no frame has been drawn since the tasks were queued, so no callback
  // may have run.
  EXPECT_TRUE(called.empty()) << "callbacks wait for a frame";
  ASSERT_TRUE(framesUntil([&] { return called.size() == 3; }));
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(called, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(mostAtOnce, 1);
}

TEST_F(AsyncTaskPoolTest, FileAndServiceTasksRunAtTheSameTime) {
  // Each task waits for the other to start: only workers running side by side
  // both get through.
  Gate fileStarted, serviceStarted;
  bool fileSawService = false, serviceSawFile = false;
  int callbacks = 0;
  pool_->enqueue(AsyncTaskPool::TASK_FILE, [&](void*) { ++callbacks; }, nullptr, [&] {
    fileStarted.open();
    // With one worker for both types, this wait would use up its 5000 ms limit and return false,
    // since the service task could not start.
    fileSawService = serviceStarted.wait();
  });
  pool_->enqueue(AsyncTaskPool::TASK_SERVICE, [&](void*) { ++callbacks; }, nullptr, [&] {
    serviceStarted.open();
    serviceSawFile = fileStarted.wait();
  });
  ASSERT_TRUE(framesUntil([&] { return callbacks == 2; }));
  EXPECT_TRUE(fileSawService);
  EXPECT_TRUE(serviceSawFile);
}

TEST_F(AsyncTaskPoolTest, ClearingKeepsTheRunningTaskAndDropsTheQueuedOnes) {
  Gate started, release;
  std::vector<const char*> called;
  bool laterTaskRan = false;
  pool_->enqueue(AsyncTaskPool::TASK_FILE, [&](void*) { called.push_back("running"); }, nullptr,
                 [&] {
                   started.open();
                   release.wait();
                 });
  for (int i = 0; i < 2; ++i) {
    pool_->enqueue(AsyncTaskPool::TASK_FILE, [&](void*) { called.push_back("queued"); }, nullptr,
                   [&] { laterTaskRan = true; });
  }
  // Without this wait the first task might still be queued when stopTasks runs, and would be
  // dropped with the others.
  ASSERT_TRUE(started.wait());
  pool_->stopTasks(AsyncTaskPool::TASK_FILE);
  pool_->stopTasks(7);  // unknown types are ignored
  // The worker is released only after the queue has been cleared, so it cannot pick up a later
  // task first.
  release.open();

  ASSERT_TRUE(framesUntil([&] { return !called.empty(); }));
  // Extra frames give a wrongly kept task time to run and its callback a chance to show.
  for (int i = 0; i < 20; ++i) director_->mainLoop(0.016f);
  EXPECT_EQ(called, (std::vector<const char*>{"running"}));
  EXPECT_FALSE(laterTaskRan);
}

TEST_F(AsyncTaskPoolTest, DestroyingRunsNoQueuedTaskAndTheNextGetInstanceBuildsANewPool) {
  Gate started, release;
  int runningCallbacks = 0;
  bool queuedRan = false, queuedCalledBack = false;
  pool_->enqueue(AsyncTaskPool::TASK_FILE, [&](void*) { ++runningCallbacks; }, nullptr, [&] {
    started.open();
    release.wait();
  });
  pool_->enqueue(AsyncTaskPool::TASK_FILE, [&](void*) { queuedCalledBack = true; }, nullptr,
                 [&] { queuedRan = true; });
  ASSERT_TRUE(started.wait());
  // Destruction waits for the running task; let it go once destruction is under way.
  std::thread opener([&] {
    std::this_thread::sleep_for(200ms);
    release.open();
  });
  // Blocks until the first task ends, which is why another thread has to open the gate; otherwise
  // the task would sit out its own time limit.
  AsyncTaskPool::destroyInstance();
  opener.join();

  // The callback was posted to the director, which outlives the pool, so it runs in these frames.
  for (int i = 0; i < 20; ++i) director_->mainLoop(0.016f);
  EXPECT_FALSE(queuedRan);
  EXPECT_FALSE(queuedCalledBack);
  EXPECT_EQ(runningCallbacks, 1) << "the task that was running still posts its callback";

  // The old pointer dangles after destruction and has to be replaced before further use.
  pool_ = AsyncTaskPool::getInstance();
  ASSERT_NE(pool_, nullptr);
  bool fresh = false;
  pool_->enqueue(AsyncTaskPool::TASK_FILE, [&](void*) { fresh = true; }, nullptr, [] {});
  pool_->enqueue(5, [&](void*) { ADD_FAILURE() << "unknown type queued"; }, nullptr, [] {});
  EXPECT_TRUE(framesUntil([&] { return fresh; }));
}

TEST_F(AsyncTaskPoolTest, PeekingNeverCreatesAndAPoolOfItsOwnIsApart) {
  EXPECT_EQ(AsyncTaskPool::peekInstance(), pool_);
  AsyncTaskPool::destroyInstance();
  EXPECT_EQ(AsyncTaskPool::peekInstance(), nullptr);
  // The second look shows that the first did not create a pool.
  EXPECT_EQ(AsyncTaskPool::peekInstance(), nullptr);
  bool ran = false;
  Gate started;
  {
    AsyncTaskPool own;
    // A task may come without a callback; the work itself still runs.
    own.enqueue(AsyncTaskPool::TASK_SPARE, nullptr, nullptr, [&] {
      started.open();
      std::this_thread::sleep_for(50ms);
      ran = true;
    });
    ASSERT_TRUE(started.wait());
  }  // the running task finishes before the pool is gone
  EXPECT_TRUE(ran);
  EXPECT_EQ(AsyncTaskPool::peekInstance(), nullptr) << "a pool of its own is not the shared one";
}

}  // namespace
}  // namespace gx
