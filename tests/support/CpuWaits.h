#pragma once
// Threads' waits for a CPU (the kernel's schedstat run delay: runnable, not
// running), which is what a loaded machine adds to a test's wall time.
#include <dirent.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace gx::test {

// How long code kept the calling thread: the wall time since the start less
// the time the thread waited for a CPU. What is left is the thread running and
// the thread blocked, and a pass that waited on another process or a timer is
// blocked for that wait: a bound on it still catches the wait however busy the
// machine is. Read on the thread that started it.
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
  static int64_t queuedNanos() { return queuedNanosOf("/proc/thread-self/schedstat"); }
  static int64_t queuedNanosOf(const std::string& schedstat) {
    std::ifstream in(schedstat);
    int64_t onCpu = 0, queued = 0;
    if (!(in >> onCpu >> queued)) return 0;
    return queued;
  }

 private:
  Clock::time_point wallStart_;
  int64_t queuedStart_;
};

// The longest wait for a CPU one thread of the process had
// between two readings (threads started since count from their start). A
// real-time test reads it once a frame: a run in which some thread waited
// longer than the test's bound could be missed by says nothing of the code,
// only of the machine's load, and is played again or left unjudged.
class ProcessCpuWaits {
 public:
  ProcessCpuWaits() { sample(); longest_ = 0; }

  void sample() {
    std::map<long, int64_t> now;
    if (DIR* tasks = opendir("/proc/self/task")) {
      while (const dirent* entry = readdir(tasks)) {
        const long tid = std::strtol(entry->d_name, nullptr, 10);
        if (tid <= 0) continue;
        const int64_t queued =
            ThreadBusyClock::queuedNanosOf("/proc/self/task/" + std::string(entry->d_name) + "/schedstat");
        now[tid] = queued;
        const auto before = last_.find(tid);
        longest_ = std::max(longest_, queued - (before == last_.end() ? 0 : before->second));
      }
      closedir(tasks);
    }
    last_.swap(now);
  }
  double longestSeconds() const { return static_cast<double>(longest_) / 1e9; }

 private:
  std::map<long, int64_t> last_;
  int64_t longest_ = 0;
};

}  // namespace gx::test
