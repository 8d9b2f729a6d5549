/*
 * Turns the progress of an interval action into one number and hands it to the target. The two
 * progress actions look up the ProgressTimer once at the start and write its percentage in update;
 * ActionTween looks up its delegate on each update instead. Start has to come before update,
 * because it sets the timer pointer, ProgressTo's starting percentage and ActionTween's delta.
 */
#include "actions/ProgressTweenActions.h"

#include <new>

#include "base/Log.h"
#include "scene/ProgressTimer.h"

namespace gx {

namespace {
ProgressTimer* progressTimerTarget(Node* target, const char* className) {
  auto* timer = dynamic_cast<ProgressTimer*>(target);
  if (!timer) log("%s::startWithTarget: target is not a ProgressTimer", className);
  return timer;
}
}  // namespace

// ---- ProgressTo ------------------------------------------------------------------------

ProgressTo* ProgressTo::create(float duration, float percent) {
  auto* action = new (std::nothrow) ProgressTo();
  // The && keeps init from running on a failed allocation; finishActionCreate then gets null and
  // false.
  return finishActionCreate(action, action && action->initWithDuration(duration, percent));
}

bool ProgressTo::initWithDuration(float duration, float percent) {
  if (!ActionInterval::initWithDuration(duration)) return false;
  to_ = percent;
  return true;
}

// The starting percentage is not passed on: a clone reads its own from the timer it is started on.
ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }

void ProgressTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  timer_ = progressTimerTarget(target, "ProgressTo");
  // Read at the start and not at creation, so the tween continues from what the timer shows at
  // that moment.
  if (timer_) from_ = timer_->getPercentage();
}

void ProgressTo::update(float t) {
  // From 20 to 80, t = 0.25 sets 20 + 60 * 0.25 = 35.
  if (timer_ && target_) timer_->setPercentage(from_ + (to_ - from_) * t);
}

// ---- ProgressFromTo --------------------------------------------------------------------

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
  auto* action = new (std::nothrow) ProgressFromTo();
  return finishActionCreate(action, action && action->initWithDuration(duration, fromPercentage, toPercentage));
}

bool ProgressFromTo::initWithDuration(float duration, float fromPercentage, float toPercentage) {
  if (!ActionInterval::initWithDuration(duration)) return false;
  to_ = toPercentage;
  from_ = fromPercentage;
  return true;
}

ProgressFromTo* ProgressFromTo::clone() const { return create(duration_, from_, to_); }
// Both ends are known here, so reversing is a swap of them, which ProgressTo cannot do.
ProgressFromTo* ProgressFromTo::reverse() const { return create(duration_, to_, from_); }

void ProgressFromTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  timer_ = progressTimerTarget(target, "ProgressFromTo");
}

void ProgressFromTo::update(float t) {
  if (timer_ && target_) timer_->setPercentage(from_ + (to_ - from_) * t);
}

// ---- ActionTween -----------------------------------------------------------------------

ActionTween* ActionTween::create(float duration, const std::string& key, float from, float to) {
  auto* action = new (std::nothrow) ActionTween();
  return finishActionCreate(action, action && action->initWithDuration(duration, key, from, to));
}

bool ActionTween::initWithDuration(float duration, const std::string& key, float from, float to) {
  if (!ActionInterval::initWithDuration(duration)) return false;
  key_ = key;
  from_ = from;
  to_ = to;
  return true;
}

ActionTween* ActionTween::clone() const { return create(duration_, key_, from_, to_); }
ActionTween* ActionTween::reverse() const { return create(duration_, key_, to_, from_); }

void ActionTween::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  delta_ = to_ - from_;
}

void ActionTween::update(float t) {
  // Counted back from the end value, so t = 1 delivers to_ itself without rounding. From 10 to 30,
  // delta_ is 20 and t = 0.25 gives 30 - 20 * 0.75 = 15.
  if (auto* delegate = dynamic_cast<ActionTweenDelegate*>(target_)) delegate->updateTweenValue(to_ - delta_ * (1 - t), key_);
}

}  // namespace gx
