/*
 * Converts delays to nanoseconds and supplies time either from the system or from a manually moved
 * counter. Virtual wall time is an offset plus steady time, so advancing moves both.
 */
#include "publisher-sdk/platform/Clock.h"

#include <chrono>
#include <cmath>

#include "publisher-sdk/platform/MainQueue.h"

namespace vx {

Nanos secondsToNanos(double seconds) {
  if (!(seconds > 0)) return 0;  // negative and NaN delays mean "now"
  // 9.2e9 seconds is 9.2e18 nanoseconds, just below the 64-bit limit of about 9.22e18.
  if (seconds >= 9.2e9) return kDistantFuture;
  return static_cast<Nanos>(std::llround(seconds * 1e9));
}

Nanos SystemClock::steadyNow() const {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double SystemClock::wallSeconds() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

VirtualClock::VirtualClock(double wallStart) : wallAtZero_(wallStart) {}

double VirtualClock::wallSeconds() const {
  return wallAtZero_.load() + static_cast<double>(steadyNow()) / 1e9;
}

void VirtualClock::setWallSeconds(double wall) {
  wallAtZero_.store(wall - static_cast<double>(steadyNow()) / 1e9);
}

void VirtualClock::advance(double seconds) {
  Nanos start = steadyNow();
  Nanos step = secondsToNanos(seconds);
  // Comparing with the room left avoids overflow in the sum.
  Nanos target = step > kDistantFuture - start ? kDistantFuture : start + step;
  // An earlier due time leaves the clock where it is, so time does not run backwards.
  auto moveTo = [this](Nanos t) {
    if (t > now_.load()) now_.store(t, std::memory_order_release);
  };
  if (queue_) {
    while (queue_->runNextDueBy(target, moveTo)) {
    }
  }
  moveTo(target);
}

}  // namespace vx
