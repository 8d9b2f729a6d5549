/*
 * Lets threads sleep until notifyAll or a time limit. A wait tests no condition and may wake
 * without a notice, so callers have to check their own state afterwards.
 */
#include "framework/util/Condition.h"

#include <chrono>

namespace cdf {

void CCondition::wait(int64_t milliseconds) {
  std::unique_lock<std::mutex> guard(mutex_);
  if (milliseconds < 1) return;
  using Clock = std::chrono::system_clock;
  const auto now = Clock::now();
  // Adding a huge wait to now would overflow the clock, so the room left is measured first.
  const auto room = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::time_point::max() - now);
  if (milliseconds >= room.count()) {
    cond_.wait(guard);  // beyond the clock's range: no limit
    return;
  }
  cond_.wait_until(guard, now + std::chrono::milliseconds(milliseconds));
}

void CCondition::notifyAll() {
  std::lock_guard<std::mutex> guard(mutex_);
  cond_.notify_all();
}

}  // namespace cdf
