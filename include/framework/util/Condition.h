#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace cdf {

// The framework's timed condition: a condition variable with its own mutex.
class CCondition {
 public:
  // Waits until notified or until the milliseconds have passed on the system clock;
  // below 1 returns at once. The caller is not told which of the two happened.
  void wait(int64_t milliseconds);
  void notifyAll();

 private:
  std::mutex mutex_;
  std::condition_variable cond_;
};

}  // namespace cdf
