/*
 * Supplies what the three kinds of timer do when they fire: call a member function, call a stored
 * function, or send a schedule event to the script engine. The first two also remember the
 * scheduler and the key they were registered under, so that they can cancel themselves.
 * Initialisation must come first, since cancelling uses the scheduler without a check.
 */
#include "base/Timer.h"

#include <utility>

#include "base/Scheduler.h"
#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"

namespace gx {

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

// The scheduler identifies this timer by its selector and target together, so both must stay as
// they were at initialisation.
void TimerTargetSelector::cancel() { scheduler_->unscheduleSelector(selector_, target_); }

bool TimerTargetCallback::initWithCallback(Scheduler* scheduler, SchedulerFunc callback,
                                           void* target, std::string key, float seconds,
                                           uint32_t repeat, float delay) {
  scheduler_ = scheduler;
  // The target only serves as half of the key for cancelling; the callback never receives it.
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
  state_.elapsed = -1;
  state_.interval = seconds;
  return true;
}

void TimerScriptHandler::trigger(float dt) {
  if (scriptHandler_ == 0) return;
  ScriptEngineProtocol* engine = ScriptEngineManager::currentEngine();
  if (!engine) return;  // the engine was removed while its timers were still scheduled
  // Both records live on this stack frame, so their addresses are valid only until the dispatch
  // returns.
  ScheduleScriptEventData data{scriptHandler_, dt, nullptr};
  ScriptEvent event{ScriptEventKind::Schedule, &data};
  engine->dispatchScriptEvent(&event);
}

}  // namespace gx
