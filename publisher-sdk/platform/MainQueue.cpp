/*
 * Runs posted tasks, delayed tasks and timer firings in due order on the thread that pumps. Posted
 * work goes into a deque and timed work into a heap; both draw sequence numbers from one counter,
 * which settles ties between them. The owner's loop drains them in batches with pump(), while
 * runNextDueBy() takes one piece at a time and moves the clock along. The mutex covers the
 * containers and is released before a task or timer runs, so running work can post and schedule
 * freely.
 */
#include "publisher-sdk/platform/MainQueue.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace vx {

MainQueue::MainQueue(Clock& clock) : clock_(clock) { clock_.bindQueue(this); }

MainQueue::~MainQueue() {
  clock_.unbindQueue(this);
  // Tasks may own timers; drop everything outside the lock.
  std::deque<ReadyTask> ready;
  std::vector<TimedEntry> timed;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ready.swap(ready_);
    timed.swap(timed_);
  }
}

void MainQueue::post(Task task) {
  std::lock_guard<std::mutex> lock(mutex_);
  ready_.push_back(ReadyTask{nextSeq_++, std::move(task)});
  wakeWaiters();
}

void MainQueue::postAfter(double seconds, Task task) {
  Nanos now = clock_.steadyNow();
  Nanos delay = secondsToNanos(seconds);
  // Compared by subtraction so that a huge delay cannot overflow the sum; it is capped at
  // kDistantFuture instead.
  Nanos due = delay > kDistantFuture - now ? kDistantFuture : now + delay;
  std::lock_guard<std::mutex> lock(mutex_);
  pushTimed(TimedEntry{due, nextSeq_++, std::move(task), nullptr, 0});
}

void MainQueue::scheduleTimer(std::shared_ptr<TimerCore> timer, Nanos due) {
  if (!timer || due == kDistantFuture) return;
  // A snapshot: once the timer's generation moves on, this entry no longer matches and fires
  // nothing.
  std::uint64_t generation = timer->generation_;
  std::lock_guard<std::mutex> lock(mutex_);
  pushTimed(TimedEntry{due, nextSeq_++, nullptr, std::move(timer), generation});
}

void MainQueue::pushTimed(TimedEntry entry) {
  timed_.push_back(std::move(entry));
  std::push_heap(timed_.begin(), timed_.end(), Later{});
  wakeWaiters();
}

void MainQueue::wakeWaiters() {
  // The count tells a real post from a spurious wake-up in waitForWork().
  ++posts_;
  if (waiters_ > 0) workPosted_.notify_all();
}

bool MainQueue::workWaiting() const {
  return !ready_.empty() || (!timed_.empty() && timed_.front().due <= clock_.steadyNow());
}

bool MainQueue::waitForWork(Nanos maxWait) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (workWaiting()) return true;
  if (maxWait <= 0) return false;
  // Timed work wakes the waiter when it falls due (a virtual clock moves only when
  // told, so the wait still ends by maxWait).
  if (!timed_.empty()) maxWait = std::min(maxWait, timed_.front().due - clock_.steadyNow());
  const std::uint64_t seen = posts_;
  ++waiters_;
  workPosted_.wait_for(lock, std::chrono::nanoseconds(maxWait), [&] { return posts_ != seen; });
  --waiters_;
  // Checked afresh, because the wait may have ended through a post, through timed work falling
  // due, or through the time limit alone.
  return workWaiting();
}

bool MainQueue::popStale() {
  if (timed_.empty()) return false;
  const TimedEntry& top = timed_.front();
  // Plain delayed tasks have no timer and so never go stale. Only the top is examined; outdated
  // entries deeper in the heap stay until they surface.
  if (!top.timer || top.timer->generation_ == top.generation) return false;
  std::pop_heap(timed_.begin(), timed_.end(), Later{});
  timed_.pop_back();
  return true;
}

void MainQueue::run(TimedEntry& entry) {
  if (entry.timer) {
    // A task run earlier in the same pump may have stopped or moved the timer.
    if (entry.timer->generation_ == entry.generation) entry.timer->fire(entry.due);
  } else if (entry.task) {
    entry.task();
  }
}

std::size_t MainQueue::pump() {
  if (pumping_) return 0;
  pumping_ = true;
  Nanos now = 0;
  std::vector<TimedEntry> due;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The clock is read only when there is timed work to compare with it.
    if (!timed_.empty()) now = clock_.steadyNow();
    // The whole batch is taken before anything runs, so work added by its tasks lands in the
    // emptied ready_ or in timed_ and waits for the next pump.
    draining_.swap(ready_);
    while (!timed_.empty() && timed_.front().due <= now) {
      std::pop_heap(timed_.begin(), timed_.end(), Later{});
      due.push_back(std::move(timed_.back()));
      timed_.pop_back();
    }
  }
  // Posted tasks are due now: timed work due earlier runs first, ties by sequence.
  std::size_t ran = 0;
  std::size_t t = 0;
  for (ReadyTask& task : draining_) {
    // With now 100, posted tasks 4 and 6, and timed entries due 90 (sequence 7) and 100 (sequence
    // 5), the order is 7, 4, 5, 6.
    while (t < due.size() && (due[t].due < now || due[t].seq < task.seq)) {
      run(due[t++]);
      ++ran;
    }
    if (task.task) task.task();
    ++ran;
  }
  for (; t < due.size(); ++t) {
    run(due[t]);
    ++ran;
  }
  draining_.clear();
  pumping_ = false;
  return ran;
}

bool MainQueue::runNextDueBy(Nanos limit, const std::function<void(Nanos)>& moveClock) {
  ReadyTask task{};
  TimedEntry entry{};
  bool fromReady = false;
  Nanos now = clock_.steadyNow();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Outdated entries go first; otherwise the clock could be moved to a time at which nothing
    // fires.
    while (popStale()) {
    }
    bool haveReady = !ready_.empty() && now <= limit;
    bool haveTimed = !timed_.empty() && timed_.front().due <= limit;
    if (!haveReady && !haveTimed) return false;
    if (haveReady && haveTimed) {
      const TimedEntry& e = timed_.front();
      // With now 50, a timed entry due 40 goes before the posted task and one due 60 after it; at
      // 50 the lower sequence wins.
      fromReady = e.due != now ? now < e.due : ready_.front().seq < e.seq;
    } else {
      fromReady = haveReady;
    }
    if (fromReady) {
      task = std::move(ready_.front());
      ready_.pop_front();
    } else {
      std::pop_heap(timed_.begin(), timed_.end(), Later{});
      entry = std::move(timed_.back());
      timed_.pop_back();
    }
  }
  if (fromReady) {
    if (task.task) task.task();
  } else {
    moveClock(entry.due);
    run(entry);
  }
  return true;
}

}  // namespace vx
