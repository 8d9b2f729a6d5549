/*
 * Implements two actions that work from step and not from a progress value. Speed owns a reference
 * to an inner interval action, starts and stops it along with itself, and passes it scaled time.
 * Follow owns a reference to the followed node; its init works out the limits for the target's
 * position, and each step places the target from the followed node's current position and those
 * limits.
 */
#include "actions/SpeedFollow.h"

#include <algorithm>
#include <new>

#include "actions/ActionFinite.h"
#include "base/Director.h"
#include "base/Log.h"
#include "scene/Node.h"

namespace gx {

// ---- Speed -----------------------------------------------------------------------------

Speed* Speed::create(ActionInterval* action, float speed) {
  auto* result = new (std::nothrow) Speed();
  return finishActionCreate(result, result && result->initWithAction(action, speed));
}

Speed::~Speed() { releaseInner(innerAction_); }

bool Speed::initWithAction(ActionInterval* action, float speed) {
  if (!action) {
    log("Speed::initWithAction error: action is nullptr!");
    return false;
  }
  // Retained before the old one is released, so initialising again with the same action cannot
  // free it in between.
  action->retain();
  if (innerAction_) innerAction_->release();
  innerAction_ = action;
  speed_ = speed;
  return true;
}

void Speed::setInnerAction(ActionInterval* action) {
  // With the same action there is no reference to exchange; otherwise the new one is retained
  // before the old one goes. Null is accepted and leaves the Speed done.
  if (action == innerAction_) return;
  if (action) action->retain();
  if (innerAction_) innerAction_->release();
  innerAction_ = action;
}

// An inner reverse may be of another layer (ReverseTime gives back its inner
// action): anything but an interval action makes the result null.
Speed* Speed::clone() const {
  // A failed cast passes null to create, whose init logs and refuses it, so the caller gets null.
  return innerAction_ ? create(dynamic_cast<ActionInterval*>(innerAction_->clone()), speed_) : nullptr;
}

Speed* Speed::reverse() const {
  return innerAction_ ? create(dynamic_cast<ActionInterval*>(innerAction_->reverse()), speed_) : nullptr;
}

bool Speed::isDone() const { return !innerAction_ || !target_ || innerAction_->isDone(); }

void Speed::startWithTarget(Node* target) {
  if (!target || !innerAction_) {
    log("Speed::startWithTarget error: target(%p) or _innerAction(%p) is nullptr!", static_cast<void*>(target),
        static_cast<void*>(innerAction_));
    // Action::startWithTarget has not run at this point, so neither this action nor the inner one
    // has been started.
    return;
  }
  Action::startWithTarget(target);
  innerAction_->startWithTarget(target);
}

void Speed::stop() {
  if (innerAction_) innerAction_->stop();
  Action::stop();
}

void Speed::step(float dt) {
  // speed_ is read at each step, so setSpeed takes effect from the next one. At speed 2 a frame of
  // 0.5 s advances the inner action by 1 s; at speed 0 it stands still.
  if (innerAction_ && target_) innerAction_->step(dt * speed_);
}

// ---- Follow ----------------------------------------------------------------------------

Follow* Follow::create(Node* followedNode, const Rect& rect) { return createWithOffset(followedNode, 0, 0, rect); }

Follow* Follow::createWithOffset(Node* followedNode, float xOffset, float yOffset, const Rect& rect) {
  auto* follow = new (std::nothrow) Follow();
  return finishActionCreate(follow, follow && follow->initWithTargetAndOffset(followedNode, xOffset, yOffset, rect));
}

Follow::~Follow() {
  if (followedNode_) followedNode_->release();
}

bool Follow::initWithTarget(Node* followedNode, const Rect& rect) {
  return initWithTargetAndOffset(followedNode, 0, 0, rect);
}

bool Follow::initWithTargetAndOffset(Node* followedNode, float xOffset, float yOffset, const Rect& rect) {
  if (!followedNode) {
    log("Follow::initWithTarget error: followedNode is nullptr!");
    return false;
  }
  followedNode->retain();
  if (followedNode_) followedNode_->release();
  followedNode_ = followedNode;
  worldRect_ = rect;
  // A zero rectangle stands for no bounds.
  boundarySet_ = !rect.equals(Rect::ZERO);
  boundaryFullyCovered_ = false;

  const Size winSize = Director::getInstance()->getWinSize();
  fullScreenSize_ = Vec2(winSize.width, winSize.height);
  offsetX_ = xOffset;
  offsetY_ = yOffset;
  // The offset shifts the point of the screen at which the followed node is held.
  halfScreenSize_ = fullScreenSize_ * 0.5f + Vec2(offsetX_, offsetY_);

  if (boundarySet_) {
    const float x = rect.origin.x;
    const float y = rect.origin.y;
    const float w = rect.size.width;
    const float h = rect.size.height;
    // These are limits for the target's position, hence the negated signs. A world of 1000 x 600
    // at (0, 0) on a 480 x 320 window lets x run from -520 to 0 and y from -280 to 0.
    leftBoundary_ = -((x + w) - fullScreenSize_.x);
    rightBoundary_ = -x;
    topBoundary_ = -y;
    bottomBoundary_ = -((y + h) - fullScreenSize_.y);
    // A world narrower than the window gets one x for both limits, which centres it: width 400 at
    // x = 0 on a 480 window gives (80 + 0) / 2 = 40. The next line does the same for the height.
    if (x > (x + w) - fullScreenSize_.x) leftBoundary_ = rightBoundary_ = (leftBoundary_ + rightBoundary_) / 2;
    if (y > (y + h) - fullScreenSize_.y) topBoundary_ = bottomBoundary_ = (topBoundary_ + bottomBoundary_) / 2;
    // With no room on either axis, step returns without moving the target.
    if (topBoundary_ == bottomBoundary_ && leftBoundary_ == rightBoundary_) boundaryFullyCovered_ = true;
  }
  return true;
}

// Runs init again, so the clone samples the window size anew.
Follow* Follow::clone() const { return createWithOffset(followedNode_, offsetX_, offsetY_, worldRect_); }
Follow* Follow::reverse() const { return clone(); }

bool Follow::isDone() const { return !followedNode_ || !followedNode_->isRunning(); }

void Follow::stop() { Action::stop(); }

void Follow::step(float) {
  if (!target_ || !followedNode_) return;
  // Solves target + followed = held screen point. With the half screen at (240, 160) and the node
  // at (700, 100), this is (-460, 60); the limits worked out above for 1000 x 600 turn it into
  // (-460, 0).
  const Vec2 held = halfScreenSize_ - followedNode_->getPosition();
  if (!boundarySet_) {
    target_->setPosition(finiteOr(held, target_->getPosition()));
    return;
  }
  if (boundaryFullyCovered_) return;
  // std::clamp needs its lower bound not to exceed the upper one; min and max put each pair in
  // order.
  const float x = std::clamp(held.x, std::min(leftBoundary_, rightBoundary_), std::max(leftBoundary_, rightBoundary_));
  const float y = std::clamp(held.y, std::min(bottomBoundary_, topBoundary_), std::max(bottomBoundary_, topBoundary_));
  target_->setPosition(finiteOr(Vec2(x, y), target_->getPosition()));
}

}  // namespace gx
