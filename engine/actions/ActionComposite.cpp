/*
 * Builds actions out of other actions: two in a row or side by side, one repeated, played
 * backwards or sent to a fixed node, along with the fillers they need. Create functions that take
 * inner actions mark the new object as fresh, run its init and let finishActionCreate turn a
 * refusal into null. Inner actions are retained when stored and let go through releaseInner. While
 * running, a composite passes its start inward and turns its own progress or time step into that
 * of the inner actions. Longer lists become nested pairs, and the pair types leave copying,
 * stopping and updating to CompositeWalk.
 */
#include "actions/ActionComposite.h"

#include <cfloat>
#include <cmath>
#include <new>

#include "actions/ActionCompositeWalk.h"
#include "base/Log.h"
#include "scene/Node.h"

namespace gx {

namespace {

// Puts a retained value in the slot. The new one is retained before the old one is released,
// because the old one may hold the last reference to it. Null empties the slot.
template <class T>
void compositeRetainSwap(T*& slot, T* value) {
  if (slot == value) return;
  if (value) value->retain();
  if (slot) slot->release();
  slot = value;
}

FiniteTimeAction* compositeCloneOf(const FiniteTimeAction* action) {
  return CompositeWalk::copyOf(action, CompositeWalk::CopyKind::kClone);
}

FiniteTimeAction* compositeReverseOf(const FiniteTimeAction* action) {
  return CompositeWalk::copyOf(action, CompositeWalk::CopyKind::kReverse);
}

// The list forms of Sequence and Spawn: one action pairs with an ExtraAction,
// more fold from the left, each pair made by the pair form.
template <class T>
T* compositeFromList(FiniteTimeAction* first, va_list args) {
  // The list has to end with a null pointer, as that is the only sign of its end.
  if (!first) return nullptr;
  auto* now = va_arg(args, FiniteTimeAction*);
  if (!now) return T::createWithTwoActions(first, ExtraAction::create());
  FiniteTimeAction* previous = first;
  T* result = nullptr;
  // A, B, C becomes ((A, B), C). Each new pair retains the one before it, so only the outermost is
  // returned. If a pair fails, its null makes the following pairs fail too, and the result is
  // null.
  while (now) {
    result = T::createWithTwoActions(previous, now);
    previous = result;
    now = va_arg(args, FiniteTimeAction*);
  }
  return result;
}

template <class T>
bool compositeInitFromVector(T* self, const std::vector<FiniteTimeAction*>& actions) {
  size_t count = actions.size();
  if (count == 0) return false;
  // A pair needs both places filled, so a single action is joined by an empty one.
  if (count == 1) return self->initWithTwoActions(actions[0], ExtraAction::create());
  // Folds all but the last action into pairs and keeps the last for self, which becomes the
  // outermost pair. Four actions give self = (((0, 1), 2), 3).
  FiniteTimeAction* fold = actions[0];
  for (size_t i = 1; i + 1 < count; ++i) fold = T::createWithTwoActions(fold, actions[i]);
  return self->initWithTwoActions(fold, actions[count - 1]);
}

}  // namespace

// ---- ExtraAction ----------------------------------------------------------------------

ExtraAction* ExtraAction::create() { return finishActionCreate(new (std::nothrow) ExtraAction(), true); }
ExtraAction* ExtraAction::clone() const { return create(); }
ExtraAction* ExtraAction::reverse() const { return create(); }

// ---- Sequence -------------------------------------------------------------------------

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  auto* sequence = new (std::nothrow) Sequence();
  // The mark has to last through the init: it lets canHold skip its walk. Otherwise each pair
  // added to a long list would search the whole chain built so far.
  const FreshAction fresh(sequence);
  return finishActionCreate(sequence, sequence && sequence->initWithTwoActions(first, second));
}

// The arguments must end with nullptr.
Sequence* Sequence::create(FiniteTimeAction* first, ...) {
  va_list args;
  va_start(args, first);
  Sequence* sequence = createWithVariableList(first, args);
  va_end(args);
  return sequence;
}

Sequence* Sequence::createWithVariableList(FiniteTimeAction* first, va_list args) {
  return compositeFromList<Sequence>(first, args);
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* sequence = new (std::nothrow) Sequence();
  const FreshAction fresh(sequence);
  return finishActionCreate(sequence, sequence && sequence->init(actions));
}

Sequence::~Sequence() {
  releaseInner(actions_[0]);
  releaseInner(actions_[1]);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) { return compositeInitFromVector(this, actions); }

bool Sequence::initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  if (!first || !second) {
    log("Sequence::initWithTwoActions error: action is nullptr!!");
    return false;
  }
  // Both checks come before any member changes, so a refused call leaves the sequence as it was.
  if (!canHold(first, "Sequence::initWithTwoActions") || !canHold(second, "Sequence::initWithTwoActions")) return false;
  initWithDuration(first->getDuration() + second->getDuration());
  compositeRetainSwap(actions_[0], first);
  compositeRetainSwap(actions_[1], second);
  return true;
}

Sequence* Sequence::clone() const {
  return static_cast<Sequence*>(CompositeWalk::copyComposite(this, CompositeWalk::CopyKind::kClone));
}

Sequence* Sequence::reverse() const {
  return static_cast<Sequence*>(CompositeWalk::copyComposite(this, CompositeWalk::CopyKind::kReverse));
}

// With an instant action in second place, reaching the full duration is not enough: the instant
// must have run as well. Otherwise the sequence could be taken away before the instant had its
// effect.
bool Sequence::isDone() const {
  if (dynamic_cast<ActionInstant*>(actions_[1])) return doneState_.done && actions_[1]->isDone();
  return doneState_.done;
}

void Sequence::startWithTarget(Node* target) {
  if (!target) {
    log("Sequence::startWithTarget error: target is nullptr!");
    return;
  }
  if (!actions_[0] || !actions_[1]) {
    log("Sequence::startWithTarget error: _actions[0] or _actions[1] is nullptr!");
    return;
  }
  // split_ is the share of the progress that belongs to the first action: durations 1 and 3 give
  // 0.25. A first action of no length gets 0, and a total of about zero is not divided by.
  if (duration_ > FLT_EPSILON) {
    split_ = actions_[0]->getDuration() > FLT_EPSILON ? actions_[0]->getDuration() / duration_ : 0;
  }
  ActionInterval::startWithTarget(target);
  // Matches neither index 0 nor 1: the inner actions are not started here, only the pair itself.
  last_ = -1;
}

// Long lists nest deep: stopping and updating walk the pairs without recursion.
void Sequence::stop() { CompositeWalk::stopSequence(this); }

void Sequence::update(float t) { CompositeWalk::updateSequence(this, t); }

// ---- Spawn ----------------------------------------------------------------------------

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
  auto* spawn = new (std::nothrow) Spawn();
  const FreshAction fresh(spawn);
  return finishActionCreate(spawn, spawn && spawn->initWithTwoActions(one, two));
}

Spawn* Spawn::create(FiniteTimeAction* first, ...) {
  va_list args;
  va_start(args, first);
  Spawn* spawn = createWithVariableList(first, args);
  va_end(args);
  return spawn;
}

Spawn* Spawn::createWithVariableList(FiniteTimeAction* first, va_list args) {
  return compositeFromList<Spawn>(first, args);
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* spawn = new (std::nothrow) Spawn();
  const FreshAction fresh(spawn);
  return finishActionCreate(spawn, spawn && spawn->init(actions));
}

Spawn::~Spawn() {
  releaseInner(one_);
  releaseInner(two_);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) { return compositeInitFromVector(this, actions); }

bool Spawn::initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
  if (!one || !two) {
    log("Spawn::initWithTwoActions error: action is nullptr!");
    return false;
  }
  if (!canHold(one, "Spawn::initWithTwoActions") || !canHold(two, "Spawn::initWithTwoActions")) return false;
  float d1 = one->getDuration();
  float d2 = two->getDuration();
  // Both sides run over the same progress, so they must be equally long. With durations 3 and 1
  // the second becomes a sequence of itself and a delay of 2; equal durations need no filler.
  initWithDuration(std::fmax(d1, d2));
  // The shorter one waits out the rest inside a sequence.
  if (d1 > d2) {
    two = Sequence::createWithTwoActions(two, DelayTime::create(d1 - d2));
  } else if (d1 < d2) {
    one = Sequence::createWithTwoActions(one, DelayTime::create(d2 - d1));
  }
  // Building the padded sequence can fail, and a null must not reach the slots.
  if (!one || !two) return false;
  compositeRetainSwap(one_, one);
  compositeRetainSwap(two_, two);
  return true;
}

Spawn* Spawn::clone() const {
  return static_cast<Spawn*>(CompositeWalk::copyComposite(this, CompositeWalk::CopyKind::kClone));
}

Spawn* Spawn::reverse() const {
  return static_cast<Spawn*>(CompositeWalk::copyComposite(this, CompositeWalk::CopyKind::kReverse));
}

void Spawn::startWithTarget(Node* target) { CompositeWalk::startSpawn(this, target); }

void Spawn::stop() { CompositeWalk::stopSpawn(this); }

void Spawn::update(float t) { CompositeWalk::updateSpawn(this, t); }

// ---- Repeat ---------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
  auto* repeat = new (std::nothrow) Repeat();
  const FreshAction fresh(repeat);
  return finishActionCreate(repeat, repeat && repeat->initWithAction(action, times));
}

Repeat::~Repeat() { releaseInner(inner_); }

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
  if (!action) {
    log("Repeat::initWithAction error: action is nullptr!");
    return false;
  }
  if (!canHold(action, "Repeat::initWithAction")) return false;
  // The duration covers all rounds: 0.5 seconds repeated 4 times makes 2.
  initWithDuration(action->getDuration() * static_cast<float>(times));
  times_ = times;
  compositeRetainSwap(inner_, action);
  // Kept from here on, so update does not need a cast each frame.
  instant_ = dynamic_cast<ActionInstant*>(action) != nullptr;
  total_ = 0;
  return true;
}

// Null passes canHold and empties the slot; the other methods test inner_ for that reason.
void Repeat::setInnerAction(FiniteTimeAction* action) {
  if (canHold(action, "Repeat::setInnerAction")) compositeRetainSwap(inner_, action);
}

Repeat* Repeat::clone() const { return inner_ ? create(compositeCloneOf(inner_), times_) : nullptr; }

Repeat* Repeat::reverse() const { return inner_ ? create(compositeReverseOf(inner_), times_) : nullptr; }

void Repeat::startWithTarget(Node* target) {
  if (!inner_) {
    log("Repeat::startWithTarget error: action is nullptr!");
    return;
  }
  total_ = 0;
  // The progress at which the first round ends: an inner 0.5 within a total of 2 gives 0.25. When
  // both durations are zero, 0 / 0 gives NaN, which update looks for.
  nextSplit_ = inner_->getDuration() / duration_;
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

// The inner action is stopped first, while this action still has its target.
void Repeat::stop() {
  if (inner_) inner_->stop();
  ActionInterval::stop();
}

// total_ counts finished rounds and nextSplit_ is the progress at which the current one ends. Once
// t reaches that split the round is completed and the next one started; before it, the inner
// action just receives its own progress.
void Repeat::update(float t) {
  if (!inner_) return;
  if (times_ > 0 && std::isnan(nextSplit_)) {
    // A zero-length inner action has no split to reach: all repetitions now.
    while (total_ < times_) {
      // Restarted between rounds but not after the last, so the inner action ends up stopped.
      // Later calls find total_ equal to times_ and do nothing.
      inner_->update(1);
      ++total_;
      inner_->stop();
      if (total_ < times_) inner_->startWithTarget(target_);
    }
    return;
  }
  if (t >= nextSplit_) {
    float share = inner_->getDuration() / duration_;
    // One long frame can pass several splits. With 4 rounds and t = 0.8, the rounds ending at
    // 0.25, 0.5 and 0.75 are each finished in turn, and the loop leaves when the next split, 1.0,
    // lies beyond t.
    while (total_ < times_) {
      inner_->update(1);
      ++total_;
      inner_->stop();
      inner_->startWithTarget(target_);
      nextSplit_ = share * static_cast<float>(total_ + 1);
      if (!(nextSplit_ <= t)) break;
    }
    // Rounding can put the last split slightly above 1, where the loop would leave one round
    // unfinished. It is completed here.
    if (std::fabs(t - 1.0f) < FLT_EPSILON && total_ < times_) {
      inner_->update(1);
      ++total_;
    }
    // An instant has no partial progress to show between rounds.
    if (instant_) return;
    if (total_ == times_) {
      // The loop starts the inner action again after every round, the last included, so that extra
      // start is ended here.
      inner_->stop();
    } else {
      inner_->update(t - (nextSplit_ - share));
    }
  } else {
    // Progress within the round: with 4 rounds and t = 0.3, 1.2 leaves 0.2.
    inner_->update(std::fmod(t * static_cast<float>(times_), 1.0f));
  }
}

// ---- RepeatForever --------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
  auto* repeat = new (std::nothrow) RepeatForever();
  const FreshAction fresh(repeat);
  return finishActionCreate(repeat, repeat && repeat->initWithAction(action));
}

RepeatForever::~RepeatForever() { releaseInner(inner_); }

bool RepeatForever::initWithAction(ActionInterval* action) {
  if (!action) {
    log("RepeatForever::initWithAction error:action is nullptr!");
    return false;
  }
  if (!canHold(action, "RepeatForever::initWithAction")) return false;
  // No duration is set, because this action has no end of its own.
  compositeRetainSwap(inner_, action);
  return true;
}

void RepeatForever::setInnerAction(ActionInterval* action) {
  if (canHold(action, "RepeatForever::setInnerAction")) compositeRetainSwap(inner_, action);
}

RepeatForever* RepeatForever::clone() const {
  return inner_ ? create(static_cast<ActionInterval*>(compositeCloneOf(inner_))) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
  return inner_ ? create(static_cast<ActionInterval*>(compositeReverseOf(inner_))) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (inner_) inner_->startWithTarget(target);
}

// Passes the time step straight to the inner action and never calls settle, so its own done flag
// stays false after a start.
void RepeatForever::step(float dt) {
  if (!inner_) return;
  inner_->step(dt);
  float d = inner_->getDuration();
  // Only a positive duration starts a new round here. It also keeps zero out of the fmod below.
  if (inner_->isDone() && d > 0) {
    // Time past the end is carried into the next round, so a loop does not drift from the clock.
    // It is read before the restart, which resets elapsed. With d = 1, an elapsed time of 1.25
    // carries 0.25, and 3.5 carries 2.5, cut to 0.5.
    float diff = inner_->getElapsed() - d;
    if (diff > d) diff = std::fmod(diff, d);
    inner_->startWithTarget(target_);
    // The first step only clears the first tick; the second carries the overshoot.
    inner_->step(0);
    inner_->step(diff);
  }
}

// ---- DelayTime ------------------------------------------------------------------------

DelayTime* DelayTime::create(float duration) {
  auto* delay = new (std::nothrow) DelayTime();
  return finishActionCreate(delay, delay && delay->initWithDuration(duration));
}

DelayTime* DelayTime::clone() const { return create(duration_); }
// Waiting is the same in both directions.
DelayTime* DelayTime::reverse() const { return create(duration_); }

// ---- ReverseTime ----------------------------------------------------------------------

ReverseTime* ReverseTime::create(FiniteTimeAction* action) {
  if (!action) {
    log("ReverseTime::create error: action is nullptr!");
    return nullptr;
  }
  auto* reverse = new (std::nothrow) ReverseTime();
  const FreshAction fresh(reverse);
  // Works on a copy, so the caller's action is neither held nor started by this one. If the copy
  // is null, the init logs it and create answers null.
  return finishActionCreate(reverse, reverse && reverse->initWithAction(compositeCloneOf(action)));
}

ReverseTime::~ReverseTime() { releaseInner(other_); }

bool ReverseTime::initWithAction(FiniteTimeAction* action) {
  // Refusing the action already held leaves the present state untouched; the check needs other_ as
  // it was before the swap.
  if (!action || action == other_) {
    log("ReverseTime::initWithAction error: action is null or action equal to _other");
    return false;
  }
  if (!canHold(action, "ReverseTime::initWithAction")) return false;
  initWithDuration(action->getDuration());
  compositeRetainSwap(other_, action);
  return true;
}

// create copies its argument again, so the copy made here only serves as a source for the one that
// is kept.
ReverseTime* ReverseTime::clone() const { return other_ ? create(compositeCloneOf(other_)) : nullptr; }

// Reversing a reversal gives the forward motion, so a plain copy of the inner action is enough.
FiniteTimeAction* ReverseTime::reverse() const { return compositeCloneOf(other_); }

void ReverseTime::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (other_) other_->startWithTarget(target);
}

void ReverseTime::stop() {
  if (other_) other_->stop();
  ActionInterval::stop();
}

// The inner action sees its progress backwards: it gets 1 at the start, 0.75 at t = 0.25 and 0 at
// the end.
void ReverseTime::update(float t) {
  if (other_) other_->update(1 - t);
}

// ---- TargetedAction -------------------------------------------------------------------

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
  auto* targeted = new (std::nothrow) TargetedAction();
  const FreshAction fresh(targeted);
  return finishActionCreate(targeted, targeted && targeted->initWithTarget(target, action));
}

TargetedAction::~TargetedAction() {
  // Unlike the target an action runs on, the forced target is retained and must be given back
  // here.
  if (forcedTarget_) forcedTarget_->release();
  releaseInner(action_);
}

// The duration is taken from the inner action, so both end together. A null target is accepted and
// simply leaves the slot empty.
bool TargetedAction::initWithTarget(Node* target, FiniteTimeAction* action) {
  if (!action) {
    log("TargetedAction::initWithTarget error: action is nullptr!");
    return false;
  }
  if (!canHold(action, "TargetedAction::initWithTarget")) return false;
  initWithDuration(action->getDuration());
  compositeRetainSwap(forcedTarget_, target);
  compositeRetainSwap(action_, action);
  return true;
}

// A running inner action keeps the node it was started with; the new one is used from the next
// start.
void TargetedAction::setForcedTarget(Node* target) { compositeRetainSwap(forcedTarget_, target); }

TargetedAction* TargetedAction::clone() const {
  return action_ ? create(forcedTarget_, compositeCloneOf(action_)) : nullptr;
}

TargetedAction* TargetedAction::reverse() const {
  // A null inner reverse gives null through the init's message.
  return action_ ? create(forcedTarget_, compositeReverseOf(action_)) : nullptr;
}

// This action records the node it was run on, while the inner one is started on the forced target.
void TargetedAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (action_) action_->startWithTarget(forcedTarget_);
}

void TargetedAction::stop() {
  if (action_) action_->stop();
}

void TargetedAction::update(float t) {
  if (action_) action_->update(t);
}

// ---- What each composite runs inside ---------------------------------------------------

bool Sequence::containsActionVisited(const Action* action, VisitedActions& visited) const {
  // innerContains only queues an inner action and answers false, so both sides get queued here and
  // containsAction's loop asks them later. A match on this action itself ends the test before
  // anything is queued.
  return action == this || innerContains(actions_[0], action, visited) || innerContains(actions_[1], action, visited);
}

bool Spawn::containsActionVisited(const Action* action, VisitedActions& visited) const {
  return action == this || innerContains(one_, action, visited) || innerContains(two_, action, visited);
}

bool Repeat::containsActionVisited(const Action* action, VisitedActions& visited) const {
  // A type holding inner actions has to name each of them here. The inherited version answers only
  // for the action itself, so a loop through an unnamed one would go unnoticed by canHold.
  return action == this || innerContains(inner_, action, visited);
}

bool RepeatForever::containsActionVisited(const Action* action, VisitedActions& visited) const {
  return action == this || innerContains(inner_, action, visited);
}

bool ReverseTime::containsActionVisited(const Action* action, VisitedActions& visited) const {
  return action == this || innerContains(other_, action, visited);
}

bool TargetedAction::containsActionVisited(const Action* action, VisitedActions& visited) const {
  // The forced target is a node, not an action, so it plays no part in the search.
  return action == this || innerContains(action_, action, visited);
}

}  // namespace gx
