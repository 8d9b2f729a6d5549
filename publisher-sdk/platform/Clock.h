#pragma once

#include <atomic>
#include <cstdint>

namespace vx {

class MainQueue;

// Steady time in nanoseconds; the main queue orders its work by it.
using Nanos = std::int64_t;
constexpr Nanos kDistantFuture = INT64_MAX;

Nanos secondsToNanos(double seconds);

// Steady and wall time. The app uses the system's; tests drive a virtual clock.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Nanos steadyNow() const = 0;
  // Seconds since 1970.
  virtual double wallSeconds() const = 0;

 protected:
  friend class MainQueue;
  // The queue whose due work this clock drives; a virtual clock runs it while it advances.
  virtual void bindQueue(MainQueue* queue) {}
  virtual void unbindQueue(MainQueue* queue) {}
};

class SystemClock final : public Clock {
 public:
  Nanos steadyNow() const override;
  double wallSeconds() const override;
};

// Time moves only when told. advance() runs every task and timer of the bound
// queue at its own due time, in due order, ties in scheduling order; work that
// becomes due inside the step (posted or rescheduled by a task) runs in it too.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(double wallStart = 1700000000.0);
  Nanos steadyNow() const override { return now_.load(std::memory_order_acquire); }
  double wallSeconds() const override;
  // Sets the wall time of the present moment without moving steady time.
  void setWallSeconds(double wall);
  void advance(double seconds);

 protected:
  void bindQueue(MainQueue* queue) override { queue_ = queue; }
  void unbindQueue(MainQueue* queue) override {
    if (queue_ == queue) queue_ = nullptr;
  }

 private:
  std::atomic<Nanos> now_{0};
  std::atomic<double> wallAtZero_;
  MainQueue* queue_ = nullptr;
};

}  // namespace vx
