#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/Ref.h"

namespace gx {

class Scheduler;

// Repeat value meaning "until unscheduled".
constexpr uint32_t kRepeatForever = 0xFFFFFFFEu;

using SchedulerFunc = std::function<void(float)>;

// One scheduled interval timer. The first update only starts it; it then fires
// after its delay and every interval, catching up on late frames, and cancels
// itself once its repeats are used up.
class Timer : public Ref {
 public:
  ~Timer() override = default;

  virtual void trigger(float dt) = 0;
  virtual void cancel() = 0;

  void setupTimerWithInterval(float seconds, uint32_t repeat, float delay);
  void update(float dt) {
    // Most updates of a running interval timer only add time; keep those inline.
    if (elapsed_ != -1 && !useDelay_ && interval_ > 0) {
      elapsed_ += dt;
      if (elapsed_ >= interval_) fireDueIntervals(interval_);
      return;
    }
    updateFromStart(dt);
  }
  // The part of update() that only adds time: true when it did that (nothing was
  // due), false with the timer untouched when update() has more to do.
  bool advanceIfNotDue(float dt) {
    if (elapsed_ == -1 || useDelay_ || !(interval_ > 0)) return false;
    const float elapsed = elapsed_ + dt;
    if (elapsed >= interval_) return false;
    elapsed_ = elapsed;
    return true;
  }

  // Starts loading the fields update() reads, for walks that know the next timers.
  void prefetchState() const {
    __builtin_prefetch(&elapsed_);
    __builtin_prefetch(&interval_);
  }

  bool isExhausted() const { return !runForever_ && timesExecuted_ > repeat_; }
  bool isAborted() const { return aborted_; }
  void setAborted() { aborted_ = true; }

  float getInterval() const { return interval_; }

 protected:
  Timer() = default;

  void updateFromStart(float dt);
  // Triggers once per whole interval elapsed; the catch-up loop of an update.
  void fireDueIntervals(float interval);

  Scheduler* scheduler_ = nullptr;  // owner, not retained
  float elapsed_ = -1;
  bool runForever_ = false;
  bool useDelay_ = false;
  uint32_t timesExecuted_ = 0;
  uint32_t repeat_ = 0;
  float delay_ = 0;
  float interval_ = 0;
  bool aborted_ = false;
};

// Calls a member-function selector on a target Ref (not retained).
class TimerTargetSelector : public Timer {
 public:
  bool initWithSelector(Scheduler* scheduler, SEL_SCHEDULE selector, Ref* target, float seconds,
                        uint32_t repeat, float delay);
  SEL_SCHEDULE getSelector() const { return selector_; }
  void trigger(float dt) override;
  void cancel() override;

 private:
  Ref* target_ = nullptr;
  SEL_SCHEDULE selector_ = nullptr;
};

// Calls a callable, identified on its target (any pointer, not retained) by a key.
class TimerTargetCallback : public Timer {
 public:
  bool initWithCallback(Scheduler* scheduler, SchedulerFunc callback, void* target,
                        std::string key, float seconds, uint32_t repeat, float delay);
  const std::string& getKey() const { return key_; }
  void trigger(float dt) override;
  void cancel() override;

 private:
  void* target_ = nullptr;
  SchedulerFunc callback_;
  std::string key_;
};

// Sends a schedule event for a script handler id. It never runs forever, so it
// fires at most once per scheduler update.
class TimerScriptHandler : public Timer {
 public:
  bool initWithScriptHandler(int handlerId, float seconds);
  int getScriptHandler() const { return scriptHandler_; }
  void trigger(float dt) override;
  void cancel() override {}

 private:
  int scriptHandler_ = 0;
};

}  // namespace gx
