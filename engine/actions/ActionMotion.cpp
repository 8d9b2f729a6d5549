// Position actions: moves, jumps and Bezier curves.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>

#include "actions/ActionFinite.h"
#include "actions/ActionProperty.h"
#include "base/Log.h"
#include "scene/Node.h"

namespace gx {

// ---- MoveBy / MoveTo ------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& deltaPosition) {
  return create(duration, Vec3(deltaPosition.x, deltaPosition.y, 0));
}

MoveBy* MoveBy::create(float duration, const Vec3& deltaPosition) {
  auto* action = new (std::nothrow) MoveBy();
  return finishActionCreate(action, action && action->initWithDuration(duration, deltaPosition));
}

bool MoveBy::initWithDuration(float duration, const Vec2& deltaPosition) {
  return initWithDuration(duration, Vec3(deltaPosition.x, deltaPosition.y, 0));
}

bool MoveBy::initWithDuration(float duration, const Vec3& deltaPosition) {
  ActionInterval::initWithDuration(duration);
  positionDelta_ = deltaPosition;
  stepChecks_ = kFirstStep | kMayLeaveRange;  // the range is known again at the start
  return true;
}

MoveBy* MoveBy::clone() const { return create(duration_, positionDelta_); }
MoveBy* MoveBy::reverse() const { return create(duration_, -positionDelta_); }

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) startPosition_ = previousPosition_ = target->getPosition3D();
  stepChecks_ = kFirstStep | rangeCheck();
}

// Every position from the start to the start plus the delta is within the
// float range when the magnitudes of start and delta add up within it, per
// component (rounding never takes a sum past the sum of the magnitudes); so a
// step, whose progress is 0 to 1, needs no check of its own.
uint32_t MoveBy::rangeCheck() const {
  const bool staysFinite = std::isfinite(std::fabs(startPosition_.x) + std::fabs(positionDelta_.x)) &&
                           std::isfinite(std::fabs(startPosition_.y) + std::fabs(positionDelta_.y)) &&
                           std::isfinite(std::fabs(startPosition_.z) + std::fabs(positionDelta_.z));
  return staysFinite ? 0 : kMayLeaveRange;
}

inline void MoveBy::applyProgress(float t) {
  if (!target_) return;
  // Carry along whatever else moved the node since the last update.
  Vec3 current = target_->getPosition3D();
  startPosition_ = startPosition_ + (current - previousPosition_);
  stepChecks_ = (stepChecks_ & kFirstStep) | rangeCheck();
  Vec3 next = finiteOr(startPosition_ + positionDelta_ * t, current);
  target_->setPosition3D(next);
  previousPosition_ = next;
}

void MoveBy::update(float t) { applyProgress(t); }

// The update inlined and rearranged so that telling the node is the last thing
// done: the call becomes a jump, with no frame to build or restore per move.
// Done is settled first (nothing reads it before the step returns), and the
// node gets the position from previousPosition_, already stored. Whatever is
// rare (the first step, whose dt is taken back; a drift to carry along; a move
// that may leave the float range; no target) takes the careful road, chosen by
// one test; the progress is worked out after the node's position is read, so
// nothing but the action itself is kept across a read through an override.
void MoveBy::step(float dt) {
  elapsed_ += dt;
  settle();
  if (__builtin_expect(!target_, 0)) return stepCarefully();
  // Most steps find the node where the last one left it: no drift to carry
  // along. A drift of exactly zero (its bits all clear) is the only one that
  // changes nothing; one that is no number is carried along too.
  const Vec3 drift = target_->getPosition3D() - previousPosition_;
  uint64_t xyBits;
  uint32_t zBits;
  std::memcpy(&xyBits, &drift.x, sizeof xyBits);
  std::memcpy(&zBits, &drift.z, sizeof zBits);
  if (__builtin_expect((xyBits | zBits | stepChecks_) != 0, 0)) return stepCarefully();
  previousPosition_ = startPosition_ + positionDelta_ * progress();
  target_->setPosition3D(previousPosition_);
}

void MoveBy::stepCarefully() {
  if (stepChecks_ & kFirstStep) {
    // The first step after a start discards its dt.
    stepChecks_ &= ~kFirstStep;
    firstTick_ = false;
    elapsed_ = 0;
    settle();
  }
  if (!target_) return;
  const float t = progress();
  const Vec3 current = target_->getPosition3D();
  startPosition_ = startPosition_ + (current - previousPosition_);
  stepChecks_ = rangeCheck();
  previousPosition_ = startPosition_ + positionDelta_ * t;
  // Past the float range, or from a delta that is no number: that component
  // keeps the node's value.
  if (stepChecks_ & kMayLeaveRange) previousPosition_ = finiteOr(previousPosition_, current);
  target_->setPosition3D(previousPosition_);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  return create(duration, Vec3(position.x, position.y, 0));
}

MoveTo* MoveTo::create(float duration, const Vec3& position) {
  auto* action = new (std::nothrow) MoveTo();
  return finishActionCreate(action, action && action->initWithDuration(duration, position));
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
  return initWithDuration(duration, Vec3(position.x, position.y, 0));
}

bool MoveTo::initWithDuration(float duration, const Vec3& position) {
  ActionInterval::initWithDuration(duration);
  endPosition_ = position;
  return true;
}

MoveTo* MoveTo::clone() const { return create(duration_, endPosition_); }

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  if (target) positionDelta_ = endPosition_ - target->getPosition3D();
  stepChecks_ = kFirstStep | rangeCheck();
}

// ---- JumpBy / JumpTo ------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Vec2& position, float height, int jumps) {
  auto* action = new (std::nothrow) JumpBy();
  return finishActionCreate(action, action && action->initWithDuration(duration, position, height, jumps));
}

bool JumpBy::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
  if (jumps < 0) {
    log("JumpBy::initWithDuration error: Number of jumps must be >= 0");
    return false;
  }
  ActionInterval::initWithDuration(duration);
  delta_ = position;
  height_ = height;
  jumps_ = jumps;
  return true;
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }
JumpBy* JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

void JumpBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) startPosition_ = previousPosition_ = target->getPosition();
}

void JumpBy::update(float t) {
  if (!target_) return;
  float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
  float y = height_ * 4 * frac * (1 - frac);
  y += delta_.y * t;
  float x = delta_.x * t;
  Vec2 current = target_->getPosition();
  startPosition_ = startPosition_ + (current - previousPosition_);
  Vec2 next = finiteOr(startPosition_ + Vec2(x, y), current);
  target_->setPosition(next);
  previousPosition_ = next;
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
  auto* action = new (std::nothrow) JumpTo();
  return finishActionCreate(action, action && action->initWithDuration(duration, position, height, jumps));
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
  if (jumps < 0) {
    log("JumpTo::initWithDuration error:Number of jumps must be >= 0");
    return false;
  }
  ActionInterval::initWithDuration(duration);
  endPosition_ = position;
  height_ = height;
  jumps_ = jumps;
  return true;
}

JumpTo* JumpTo::clone() const { return create(duration_, endPosition_, height_, jumps_); }

void JumpTo::startWithTarget(Node* target) {
  JumpBy::startWithTarget(target);
  delta_ = endPosition_ - startPosition_;
}

// ---- BezierBy / BezierTo --------------------------------------------------------------

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
  auto* action = new (std::nothrow) BezierBy();
  return finishActionCreate(action, action && action->initWithDuration(duration, config));
}

bool BezierBy::initWithDuration(float duration, const BezierConfig& config) {
  ActionInterval::initWithDuration(duration);
  config_ = config;
  return true;
}

BezierBy* BezierBy::clone() const { return create(duration_, config_); }

BezierBy* BezierBy::reverse() const {
  BezierConfig reversed;
  reversed.endPosition = -config_.endPosition;
  reversed.controlPoint1 = config_.controlPoint2 - config_.endPosition;
  reversed.controlPoint2 = config_.controlPoint1 - config_.endPosition;
  return create(duration_, reversed);
}

void BezierBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) startPosition_ = previousPosition_ = target->getPosition();
}

void BezierBy::update(float t) {
  if (!target_) return;
  float u = 1 - t;
  float a = 3 * t * u * u;
  float b = 3 * t * t * u;
  float c = powf(t, 3);
  float x = a * config_.controlPoint1.x + b * config_.controlPoint2.x + c * config_.endPosition.x;
  float y = a * config_.controlPoint1.y + b * config_.controlPoint2.y + c * config_.endPosition.y;
  Vec2 current = target_->getPosition();
  startPosition_ = startPosition_ + (current - previousPosition_);
  Vec2 next = finiteOr(startPosition_ + Vec2(x, y), current);
  target_->setPosition(next);
  previousPosition_ = next;
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
  auto* action = new (std::nothrow) BezierTo();
  return finishActionCreate(action, action && action->initWithDuration(duration, config));
}

bool BezierTo::initWithDuration(float duration, const BezierConfig& config) {
  ActionInterval::initWithDuration(duration);
  toConfig_ = config;
  return true;
}

BezierTo* BezierTo::clone() const { return create(duration_, toConfig_); }

void BezierTo::startWithTarget(Node* target) {
  BezierBy::startWithTarget(target);
  config_.endPosition = toConfig_.endPosition - startPosition_;
  config_.controlPoint1 = toConfig_.controlPoint1 - startPosition_;
  config_.controlPoint2 = toConfig_.controlPoint2 - startPosition_;
}

}  // namespace gx
