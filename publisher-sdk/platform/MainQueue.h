#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "publisher-sdk/platform/Clock.h"

namespace vx {

// Something the queue fires at a due time: timers and timer sources. An entry
// carries the generation it was scheduled with; rescheduling or stopping bumps the
// generation, so older entries are dropped when they come up.
class TimerCore : public std::enable_shared_from_this<TimerCore> {
 public:
  virtual ~TimerCore() = default;

 protected:
  friend class MainQueue;
  // Runs on the pumping thread for an entry that is still current.
  virtual void fire(Nanos due) = 0;
  std::uint64_t generation_ = 0;
};

// The SDK's main queue. Any thread may post; tasks run on the thread that pumps
// (the app's loop, each frame) or inside a virtual clock's advance().
class MainQueue {
 public:
  using Task = std::function<void()>;

  // The clock must outlive the queue.
  explicit MainQueue(Clock& clock);
  ~MainQueue();
  MainQueue(const MainQueue&) = delete;
  MainQueue& operator=(const MainQueue&) = delete;

  Clock& clock() const { return clock_; }

  void post(Task task);
  void postAfter(double seconds, Task task);

  // Runs, in due order, what was posted before the call and the timed work due by
  // now. Work posted by those tasks waits for the next pump; a pump from inside a
  // task does nothing. Returns how many ran.
  std::size_t pump();

  // Blocks until work is posted or scheduled, timed work falls due, or `maxWait`
  // passes; returns at once when work is waiting. True when work is waiting. For a
  // loop that has nothing to do until another thread posts (an idle pump).
  bool waitForWork(Nanos maxWait);

  // Runs the earliest piece of work due at or before `limit`, first telling
  // `moveClock` its due time. False when nothing is due by then.
  bool runNextDueBy(Nanos limit, const std::function<void(Nanos)>& moveClock);

  // Timers and sources schedule their firings here (pumping thread only).
  void scheduleTimer(std::shared_ptr<TimerCore> timer, Nanos due);

 private:
  // A posted task is due when the queue gets to it; its sequence number orders it
  // against timed work falling due at that same moment.
  struct ReadyTask {
    std::uint64_t seq;
    Task task;
  };
  struct TimedEntry {
    Nanos due;
    std::uint64_t seq;
    Task task;
    std::shared_ptr<TimerCore> timer;
    std::uint64_t generation;
  };
  struct Later {
    bool operator()(const TimedEntry& a, const TimedEntry& b) const {
      return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
  };

  void pushTimed(TimedEntry entry);  // lock held
  void wakeWaiters();                // lock held: a post reached the queue
  bool workWaiting() const;          // lock held
  bool popStale();                   // lock held: drops an outdated timer entry at the top
  static void run(TimedEntry& entry);

  Clock& clock_;
  std::mutex mutex_;
  std::uint64_t nextSeq_ = 0;
  std::deque<ReadyTask> ready_;     // posted, not yet run
  std::deque<ReadyTask> draining_;  // the batch a pump runs (pumping thread only)
  bool pumping_ = false;
  std::vector<TimedEntry> timed_;  // a heap under Later
  std::condition_variable workPosted_;
  std::uint64_t posts_ = 0;  // posts and schedules so far, for waitForWork
  int waiters_ = 0;
};

}  // namespace vx
