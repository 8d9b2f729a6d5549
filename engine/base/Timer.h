#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/Ref.h"
#include "base/TimerState.h"

namespace gx {

class Scheduler;

using SchedulerFunc = std::function<void(float)>;

// One interval timer as an object, for code that holds a timer of its own; the
// scheduler keeps the timers it makes as plain records. The first update only starts
// it; it then fires after its delay and every interval, catching up on late frames,
// and cancels itself once its repeats are used up.
class Timer : public Ref {
 public:
  ~Timer() override = default;

  virtual void trigger(float dt) = 0;
  virtual void cancel() = 0;

  void setupTimerWithInterval(float seconds, uint32_t repeat, float delay) {
    state_.setup(seconds, repeat, delay);
  }
  void update(float dt) { updateTimer(*this, dt); }

  bool isExhausted() const { return state_.isExhausted(); }
  bool isAborted() const { return state_.aborted; }
  void setAborted() { state_.aborted = true; }

  float getInterval() const { return state_.interval; }

  // For updateTimer().
  TimerState& timerState() { return state_; }

 protected:
  Timer() = default;

  Scheduler* scheduler_ = nullptr;  // owner, not retained
  TimerState state_;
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
