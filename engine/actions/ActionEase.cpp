/*
 * Each ease wraps one retained interval action, runs for the same duration and feeds it progress
 * bent by a curve. The create functions go through initWithAction, which takes hold of the inner
 * action; start and stop are then passed down to it, and the curved eases override update to apply
 * their tween function first. A clone or reverse is a fresh ease created around a clone or reverse
 * of the inner action. Apart from the Bezier ease, the curved classes are stamped out by three
 * macros that differ in the parameter they carry.
 */
#include "actions/ActionEase.h"

#include <new>

#include "actions/TweenFunction.h"
#include "base/Log.h"

namespace gx {

ActionEase::~ActionEase() { releaseInner(inner_); }

// Fails on null or on an action that canHold refuses, and then leaves the duration and the held
// action as they were.
bool ActionEase::initWithAction(ActionInterval* action) {
  if (!action || !canHold(action, "ActionEase::initWithAction")) return false;
  initWithDuration(action->getDuration());
  // Passing the action already held must not add a second reference. For a new one the retain
  // comes first, because releasing the old action could otherwise destroy the new one if the old
  // one held its last reference.
  if (inner_ != action) {
    action->retain();
    if (inner_) inner_->release();
    inner_ = action;
  }
  return true;
}

void ActionEase::startWithTarget(Node* target) {
  // The return comes before the base call, so a refused start leaves the ease itself unstarted as
  // well as the inner action.
  if (!target || !inner_) {
    log("ActionEase::startWithTarget error: target or _inner is nullptr!");
    return;
  }
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

// Stops the inner action before the ease, the opposite of the order in which they were started.
void ActionEase::stop() {
  if (inner_) inner_->stop();
  ActionInterval::stop();
}

// Hands progress on unchanged, for eases without a curve of their own such as EaseRateAction; the
// curved classes replace this and call the inner action directly.
void ActionEase::update(float t) {
  if (inner_) inner_->update(t);
}

// The cast relies on the clone of an interval being an interval too. If the inner clone is null,
// as with an ease that keeps ActionEase's default clone, the initWithAction that receives it
// fails.
ActionInterval* ActionEase::innerClone() const {
  return inner_ ? static_cast<ActionInterval*>(inner_->clone()) : nullptr;
}

ActionInterval* ActionEase::innerReverse() const {
  return inner_ ? static_cast<ActionInterval*>(inner_->reverse()) : nullptr;
}

EaseRateAction* EaseRateAction::create(ActionInterval* action, float rate) {
  auto* ease = new (std::nothrow) EaseRateAction();
  return finishActionCreate(ease, ease && ease->initWithAction(action, rate));
}

// The rate is stored only after the base accepts the action, so a refused call keeps the previous
// rate.
bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
  if (!ActionEase::initWithAction(action)) return false;
  rate_ = rate;
  return true;
}

bool EaseElastic::initWithAction(ActionInterval* action, float period) {
  if (!ActionEase::initWithAction(action)) return false;
  period_ = period;
  return true;
}

// The four control values are still 0 here; the caller supplies them through setBezierParamer, as
// clone and reverse do for their copies.
EaseBezierAction* EaseBezierAction::create(ActionInterval* action) {
  auto* ease = new (std::nothrow) EaseBezierAction();
  return finishActionCreate(ease, ease && ease->initWithAction(action));
}

void EaseBezierAction::setBezierParamer(float p0, float p1, float p2, float p3) {
  p0_ = p0;
  p1_ = p1;
  p2_ = p2;
  p3_ = p3;
}

EaseBezierAction* EaseBezierAction::clone() const {
  if (!inner_) return nullptr;
  EaseBezierAction* ease = create(innerClone());
  if (ease) ease->setBezierParamer(p0_, p1_, p2_, p3_);
  return ease;
}

// Besides reversing the inner action, this hands the control values over back to front: 0, 0.2,
// 0.8, 1 becomes 1, 0.8, 0.2, 0. Reversing twice restores their order.
EaseBezierAction* EaseBezierAction::reverse() const {
  if (!inner_) return nullptr;
  EaseBezierAction* ease = create(innerReverse());
  if (ease) ease->setBezierParamer(p3_, p2_, p1_, p0_);
  return ease;
}

void EaseBezierAction::update(float t) {
  if (inner_) inner_->update(tweenBezierEase(p0_, p1_, p2_, p3_, t));
}

// Defines an ease whose curve takes a rate. Its reverse stays in the same class and inverts the
// rate: a rate of 2 reverses to 0.5, and reversing that gives 2 again. Without an inner action,
// clone and reverse return null and update does nothing.
#define GX_EASE_DEFINE_RATE(NAME, CURVE)                                        \
  NAME* NAME::create(ActionInterval* action, float rate) {                     \
    auto* ease = new (std::nothrow) NAME();                                     \
    return finishActionCreate(ease, ease && ease->initWithAction(action, rate)); \
  }                                                                             \
  NAME* NAME::clone() const { return inner_ ? create(innerClone(), rate_) : nullptr; } \
  ActionEase* NAME::reverse() const { return inner_ ? create(innerReverse(), 1 / rate_) : nullptr; } \
  void NAME::update(float t) {                                                  \
    if (inner_) inner_->update(CURVE(t, rate_));                                \
  }

// Defines an ease whose curve takes a period. Its reverse keeps the period and changes class
// instead, to PARTNER, so PARTNER::create must accept an action and a period.
#define GX_EASE_DEFINE_ELASTIC(NAME, CURVE, PARTNER)                              \
  NAME* NAME::create(ActionInterval* action, float period) {                     \
    auto* ease = new (std::nothrow) NAME();                                       \
    return finishActionCreate(ease, ease && ease->initWithAction(action, period)); \
  }                                                                               \
  NAME* NAME::clone() const { return inner_ ? create(innerClone(), period_) : nullptr; } \
  ActionEase* NAME::reverse() const { return inner_ ? PARTNER::create(innerReverse(), period_) : nullptr; } \
  void NAME::update(float t) {                                                    \
    if (inner_) inner_->update(CURVE(t, period_));                                \
  }

// Defines an ease with no parameter, so its clone needs only the inner action's clone and the
// choice of PARTNER alone decides the curve of the reverse.
#define GX_EASE_DEFINE_PLAIN(NAME, CURVE, PARTNER)                          \
  NAME* NAME::create(ActionInterval* action) {                             \
    auto* ease = new (std::nothrow) NAME();                                 \
    return finishActionCreate(ease, ease && ease->initWithAction(action));  \
  }                                                                         \
  NAME* NAME::clone() const { return inner_ ? create(innerClone()) : nullptr; } \
  ActionEase* NAME::reverse() const { return inner_ ? PARTNER::create(innerReverse()) : nullptr; } \
  void NAME::update(float t) {                                              \
    if (inner_) inner_->update(CURVE(t));                                   \
  }

// In the elastic and plain lists the last argument is the class that reverse yields. Elastic,
// exponential, sine, bounce and back swap In with Out, while their InOut forms name themselves.
// The quadratic, quartic, quintic, circle and cubic eases all name themselves, so only their inner
// action is reversed.
GX_EASE_DEFINE_RATE(EaseIn, tweenRateEaseIn)
GX_EASE_DEFINE_RATE(EaseOut, tweenRateEaseOut)
GX_EASE_DEFINE_RATE(EaseInOut, tweenRateEaseInOut)

GX_EASE_DEFINE_ELASTIC(EaseElasticIn, tweenElasticEaseIn, EaseElasticOut)
GX_EASE_DEFINE_ELASTIC(EaseElasticOut, tweenElasticEaseOut, EaseElasticIn)
GX_EASE_DEFINE_ELASTIC(EaseElasticInOut, tweenElasticEaseInOut, EaseElasticInOut)

GX_EASE_DEFINE_PLAIN(EaseExponentialIn, tweenExponentialEaseIn, EaseExponentialOut)
GX_EASE_DEFINE_PLAIN(EaseExponentialOut, tweenExponentialEaseOut, EaseExponentialIn)
GX_EASE_DEFINE_PLAIN(EaseExponentialInOut, tweenExponentialEaseInOut, EaseExponentialInOut)
GX_EASE_DEFINE_PLAIN(EaseSineIn, tweenSineEaseIn, EaseSineOut)
GX_EASE_DEFINE_PLAIN(EaseSineOut, tweenSineEaseOut, EaseSineIn)
GX_EASE_DEFINE_PLAIN(EaseSineInOut, tweenSineEaseInOut, EaseSineInOut)
GX_EASE_DEFINE_PLAIN(EaseBounceIn, tweenBounceEaseIn, EaseBounceOut)
GX_EASE_DEFINE_PLAIN(EaseBounceOut, tweenBounceEaseOut, EaseBounceIn)
GX_EASE_DEFINE_PLAIN(EaseBounceInOut, tweenBounceEaseInOut, EaseBounceInOut)
GX_EASE_DEFINE_PLAIN(EaseBackIn, tweenBackEaseIn, EaseBackOut)
GX_EASE_DEFINE_PLAIN(EaseBackOut, tweenBackEaseOut, EaseBackIn)
GX_EASE_DEFINE_PLAIN(EaseBackInOut, tweenBackEaseInOut, EaseBackInOut)
GX_EASE_DEFINE_PLAIN(EaseQuadraticActionIn, tweenQuadraticEaseIn, EaseQuadraticActionIn)
GX_EASE_DEFINE_PLAIN(EaseQuadraticActionOut, tweenQuadraticEaseOut, EaseQuadraticActionOut)
GX_EASE_DEFINE_PLAIN(EaseQuadraticActionInOut, tweenQuadraticEaseInOut, EaseQuadraticActionInOut)
GX_EASE_DEFINE_PLAIN(EaseQuarticActionIn, tweenQuarticEaseIn, EaseQuarticActionIn)
GX_EASE_DEFINE_PLAIN(EaseQuarticActionOut, tweenQuarticEaseOut, EaseQuarticActionOut)
GX_EASE_DEFINE_PLAIN(EaseQuarticActionInOut, tweenQuarticEaseInOut, EaseQuarticActionInOut)
GX_EASE_DEFINE_PLAIN(EaseQuinticActionIn, tweenQuinticEaseIn, EaseQuinticActionIn)
GX_EASE_DEFINE_PLAIN(EaseQuinticActionOut, tweenQuinticEaseOut, EaseQuinticActionOut)
GX_EASE_DEFINE_PLAIN(EaseQuinticActionInOut, tweenQuinticEaseInOut, EaseQuinticActionInOut)
GX_EASE_DEFINE_PLAIN(EaseCircleActionIn, tweenCircleEaseIn, EaseCircleActionIn)
GX_EASE_DEFINE_PLAIN(EaseCircleActionOut, tweenCircleEaseOut, EaseCircleActionOut)
GX_EASE_DEFINE_PLAIN(EaseCircleActionInOut, tweenCircleEaseInOut, EaseCircleActionInOut)
GX_EASE_DEFINE_PLAIN(EaseCubicActionIn, tweenCubicEaseIn, EaseCubicActionIn)
GX_EASE_DEFINE_PLAIN(EaseCubicActionOut, tweenCubicEaseOut, EaseCubicActionOut)
GX_EASE_DEFINE_PLAIN(EaseCubicActionInOut, tweenCubicEaseInOut, EaseCubicActionInOut)

#undef GX_EASE_DEFINE_RATE
#undef GX_EASE_DEFINE_ELASTIC
#undef GX_EASE_DEFINE_PLAIN

bool ActionEase::containsActionVisited(const Action* action, VisitedActions& visited) const {
  // Matches the ease itself first, then searches the inner action, passing the same visited set
  // down so that nested wrappers share it.
  return action == this || innerContains(inner_, action, visited);
}

}  // namespace gx
