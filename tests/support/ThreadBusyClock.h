#pragma once
// How long code kept the calling thread, measured without what a loaded machine
// adds: the wall time since the start less the time the thread stood runnable
// waiting for a CPU (the kernel's schedstat run delay). What is left is the
// thread running and the thread blocked, and a pass that waited on another
// process or a timer is blocked for that wait: a bound on it still catches the
// wait however busy the machine is. Read on the thread that started it.
#include <chrono>
#include <cstdint>
#include <fstream>

namespace gx::test {

class ThreadBusyClock {
 public:
  using Clock = std::chrono::steady_clock;

  ThreadBusyClock() : wallStart_(Clock::now()), queuedStart_(queuedNanos()) {}

  // Wall time since the start less this thread's wait for a CPU meanwhile.
  Clock::duration elapsed() const {
    const Clock::duration wall = Clock::now() - wallStart_;
    const Clock::duration queued = std::chrono::nanoseconds(queuedNanos() - queuedStart_);
    return queued < wall ? wall - queued : Clock::duration::zero();
  }
  double seconds() const { return std::chrono::duration<double>(elapsed()).count(); }

  // The calling thread's run delay so far; 0 where the kernel keeps none.
  static int64_t queuedNanos() {
    std::ifstream in("/proc/thread-self/schedstat");
    int64_t onCpu = 0, queued = 0;
    if (!(in >> onCpu >> queued)) return 0;
    return queued;
  }

 private:
  Clock::time_point wallStart_;
  int64_t queuedStart_;
};

}  // namespace gx::test
