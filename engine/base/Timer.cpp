#include "base/Timer.h"

#include <utility>

#include "base/Scheduler.h"
#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"

namespace gx {

void Timer::setupTimerWithInterval(float seconds, uint32_t repeat, float delay) {
  elapsed_ = -1;
  interval_ = seconds;
  delay_ = delay;
  useDelay_ = delay_ > 0.0f;
  repeat_ = repeat;
  runForever_ = repeat_ == kRepeatForever;
  timesExecuted_ = 0;
}

void Timer::updateFromStart(float dt) {
  if (elapsed_ == -1) {
    elapsed_ = 0;
    timesExecuted_ = 0;
    return;
  }
  elapsed_ += dt;

  if (useDelay_) {
    if (elapsed_ < delay_) return;
    ++timesExecuted_;
    trigger(delay_);
    elapsed_ -= delay_;
    useDelay_ = false;
    if (isExhausted()) {
      cancel();
      return;
    }
  }

  // An interval of 0 or less fires once per update with the whole elapsed time.
  fireDueIntervals(interval_ > 0 ? interval_ : elapsed_);
}

void Timer::fireDueIntervals(float interval) {
  while (elapsed_ >= interval && !aborted_) {
    ++timesExecuted_;
    trigger(interval);
    elapsed_ -= interval;
    if (isExhausted()) {
      cancel();
      return;
    }
    if (elapsed_ <= 0) break;
  }
}

bool TimerTargetSelector::initWithSelector(Scheduler* scheduler, SEL_SCHEDULE selector,
                                           Ref* target, float seconds, uint32_t repeat,
                                           float delay) {
  scheduler_ = scheduler;
  target_ = target;
  selector_ = selector;
  setupTimerWithInterval(seconds, repeat, delay);
  return true;
}

void TimerTargetSelector::trigger(float dt) {
  if (target_ && selector_) (target_->*selector_)(dt);
}

void TimerTargetSelector::cancel() { scheduler_->unscheduleSelector(selector_, target_); }

bool TimerTargetCallback::initWithCallback(Scheduler* scheduler, SchedulerFunc callback,
                                           void* target, std::string key, float seconds,
                                           uint32_t repeat, float delay) {
  scheduler_ = scheduler;
  target_ = target;
  callback_ = std::move(callback);
  key_ = std::move(key);
  setupTimerWithInterval(seconds, repeat, delay);
  return true;
}

void TimerTargetCallback::trigger(float dt) {
  if (callback_) callback_(dt);
}

void TimerTargetCallback::cancel() { scheduler_->unscheduleKey(key_, target_); }

bool TimerScriptHandler::initWithScriptHandler(int handlerId, float seconds) {
  scriptHandler_ = handlerId;
  elapsed_ = -1;
  interval_ = seconds;
  return true;
}

void TimerScriptHandler::trigger(float dt) {
  if (scriptHandler_ == 0) return;
  ScriptEngineProtocol* engine = ScriptEngineManager::currentEngine();
  if (!engine) return;  // the engine was removed while its timers were still scheduled
  ScheduleScriptEventData data{scriptHandler_, dt, nullptr};
  ScriptEvent event{ScriptEventKind::Schedule, &data};
  engine->dispatchScriptEvent(&event);
}

}  // namespace gx
