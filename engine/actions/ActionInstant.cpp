/*
 * Instant actions apply their whole effect in update: each calls ActionInstant::update and then
 * changes the target node or runs a callback. The node actions do nothing without a target, and
 * those with a setting copy it into their clones. Reversing gives the opposite action where there
 * is one and otherwise an equal copy, since no earlier state of the node is recorded. The callback
 * actions share one update and differ in the execute it calls.
 */
#include "actions/ActionInstant.h"

#include <new>

#include "actions/ActionFinite.h"
#include "scene/Node.h"
#include "scene/Sprite.h"

namespace gx {

namespace {

// For actions with no init step that could fail, hence the constant true. A failed allocation
// reaches finishActionCreate as null.
template <class T>
T* instantCreate() {
  return finishActionCreate(new (std::nothrow) T(), true);
}

}  // namespace

Show* Show::create() { return instantCreate<Show>(); }
Show* Show::clone() const { return create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }
void Show::update(float t) {
  ActionInstant::update(t);
  if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return instantCreate<Hide>(); }
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }
void Hide::update(float t) {
  ActionInstant::update(t);
  if (target_) target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() { return instantCreate<ToggleVisibility>(); }
ToggleVisibility* ToggleVisibility::clone() const { return create(); }
// A second toggle undoes the first, so the reverse is simply another toggle.
ToggleVisibility* ToggleVisibility::reverse() const { return create(); }
void ToggleVisibility::update(float t) {
  ActionInstant::update(t);
  if (target_) target_->setVisible(!target_->isVisible());
}

RemoveSelf* RemoveSelf::create(bool isNeedCleanUp) {
  auto* action = new (std::nothrow) RemoveSelf();
  return finishActionCreate(action, action && action->init(isNeedCleanUp));
}
bool RemoveSelf::init(bool isNeedCleanUp) {
  isNeedCleanUp_ = isNeedCleanUp;
  return true;
}
RemoveSelf* RemoveSelf::clone() const { return create(isNeedCleanUp_); }
// A removal is not undone: the reverse removes the target again with the same clean-up setting.
RemoveSelf* RemoveSelf::reverse() const { return create(isNeedCleanUp_); }
void RemoveSelf::update(float t) {
  ActionInstant::update(t);
  // Must stay the last statement, because the clean-up can remove this very action. ActionManager
  // holds an extra reference to an action removed during its own step, until that step returns.
  if (target_) target_->removeFromParentAndCleanup(isNeedCleanUp_);
}

FlipX* FlipX::create(bool x) {
  auto* action = new (std::nothrow) FlipX();
  return finishActionCreate(action, action && action->initWithFlipX(x));
}
bool FlipX::initWithFlipX(bool x) {
  flipX_ = x;
  return true;
}
FlipX* FlipX::clone() const { return create(flipX_); }
// The reverse sets the opposite flag and does not restore what was there before: on a sprite
// already flipped, FlipX(true) followed by its reverse leaves it unflipped.
FlipX* FlipX::reverse() const { return create(!flipX_); }
void FlipX::update(float t) {
  ActionInstant::update(t);
  // The cast gives null both for a missing target and for a node that is not a sprite, so one test
  // covers the two.
  if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlippedX(flipX_);
}

FlipY* FlipY::create(bool y) {
  auto* action = new (std::nothrow) FlipY();
  return finishActionCreate(action, action && action->initWithFlipY(y));
}
bool FlipY::initWithFlipY(bool y) {
  flipY_ = y;
  return true;
}
FlipY* FlipY::clone() const { return create(flipY_); }
FlipY* FlipY::reverse() const { return create(!flipY_); }
void FlipY::update(float t) {
  ActionInstant::update(t);
  if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlippedY(flipY_);
}

Place* Place::create(const Vec2& position) {
  auto* action = new (std::nothrow) Place();
  return finishActionCreate(action, action && action->initWithPosition(position));
}
bool Place::initWithPosition(const Vec2& position) {
  position_ = position;
  return true;
}
Place* Place::clone() const { return create(position_); }
Place* Place::reverse() const { return clone(); }
void Place::update(float t) {
  ActionInstant::update(t);
  // Each component is checked separately: placing a node that stands at (10, 20) at (NaN, 5) moves
  // it to (10, 5).
  if (target_) target_->setPosition(finiteOr(position_, target_->getPosition()));
}

// ---- CallFunc / CallFuncN -------------------------------------------------------------

CallFunc* CallFunc::create(const std::function<void()>& func) {
  auto* action = new (std::nothrow) CallFunc();
  if (action) action->function_ = func;
  return finishActionCreate(action, true);
}

CallFunc* CallFunc::create(Ref* selectorTarget, SEL_CallFunc selector) {
  auto* action = new (std::nothrow) CallFunc();
  if (action) {
    action->setTargetCallback(selectorTarget);
    action->callFunc_ = selector;
  }
  return finishActionCreate(action, true);
}

CallFunc::~CallFunc() {
  if (selectorTarget_) selectorTarget_->release();
}

// Retains the new target before releasing the old one, in case the old one held the last reference
// to it. Null clears the target and drops its reference.
void CallFunc::setTargetCallback(Ref* selectorTarget) {
  if (selectorTarget == selectorTarget_) return;
  if (selectorTarget) selectorTarget->retain();
  if (selectorTarget_) selectorTarget_->release();
  selectorTarget_ = selectorTarget;
}

// The selector target alone decides which form is copied: when it is set, function_ is left out
// even if the selector is null.
CallFunc* CallFunc::clone() const {
  auto* action = new (std::nothrow) CallFunc();
  if (!action) return nullptr;
  if (selectorTarget_) {
    action->setTargetCallback(selectorTarget_);
    action->callFunc_ = callFunc_;
  } else if (function_) {
    action->function_ = function_;
  }
  action->autorelease();
  return action;
}

// clone is virtual, so reversing a CallFuncN yields a CallFuncN without an override there.
CallFunc* CallFunc::reverse() const { return clone(); }

void CallFunc::update(float t) {
  ActionInstant::update(t);
  execute();
}

// A set selector takes precedence even without a receiver; in that case nothing is called and
// function_ is not tried.
void CallFunc::execute() {
  if (callFunc_) {
    Ref* receiver = selectorTarget_;
    if (receiver) (receiver->*callFunc_)();
  } else if (function_) {
    function_();
  }
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& func) {
  auto* action = new (std::nothrow) CallFuncN();
  if (action) action->functionN_ = func;
  return finishActionCreate(action, true);
}

// Uses the inherited target and its reference counting, but stores the selector in callFuncN_;
// callFunc_ stays null.
CallFuncN* CallFuncN::create(Ref* selectorTarget, SEL_CallFuncN selector) {
  auto* action = new (std::nothrow) CallFuncN();
  if (action) {
    action->setTargetCallback(selectorTarget);
    action->callFuncN_ = selector;
  }
  return finishActionCreate(action, true);
}

CallFuncN* CallFuncN::clone() const {
  auto* action = new (std::nothrow) CallFuncN();
  if (!action) return nullptr;
  if (selectorTarget_) {
    action->setTargetCallback(selectorTarget_);
    action->callFuncN_ = callFuncN_;
  } else if (functionN_) {
    action->functionN_ = functionN_;
  }
  action->autorelease();
  return action;
}

// Replaces the base version entirely, so function_ and callFunc_ are not consulted. The callback
// receives target_ as it stands, without a null check.
void CallFuncN::execute() {
  if (callFuncN_) {
    Ref* receiver = selectorTarget_;
    Node* node = target_;
    const SEL_CallFuncN selector = callFuncN_;
    if (receiver) (receiver->*selector)(node);
  } else if (functionN_) {
    functionN_(target_);
  }
}

}  // namespace gx
