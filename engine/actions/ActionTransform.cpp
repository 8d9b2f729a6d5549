// Rotation, skew and scale actions.
#include <cmath>
#include <new>

#include "actions/ActionFinite.h"
#include "actions/ActionProperty.h"
#include "scene/Node.h"

namespace gx {

namespace {

// The start angle brought into (-modulus, modulus) and the shortest turn to the end.
void transformNormaliseTurn(float& start, float& delta, float end, float modulus) {
  // fmod keeps the sign of start whichever sign the divisor has: with modulus 360, -450 becomes
  // -90 and 450 becomes 90.
  start = std::fmod(start, start > 0 ? modulus : -modulus);
  delta = end - start;
  // The correction is applied once, not in a loop. From 350 to 10 the difference of -340 becomes
  // +20; from 0 to 720 it only drops to 360, so a full turn is still played. Exactly 180 or -180
  // stays as it is.
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
}

// The factor that undoes a scale by `factor`. Nothing undoes a scale to 0 (nor
// an infinite or NaN factor, which scales nothing): its reverse is 1 rather than
// an infinity that would leave the node's scale NaN.
float transformReverseFactor(float factor) {
  // 2 gives 0.5. A factor of 0, or one so small that its reciprocal overflows, gives an infinity
  // and so falls back to 1. The factor needs its own test because the reciprocal of an infinity is
  // 0, which would pass as finite.
  const float reverse = 1 / factor;
  return std::isfinite(factor) && std::isfinite(reverse) ? reverse : 1;
}

}  // namespace

// ---- RotateTo -------------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float angleX, float angleY) {
  // The nothrow new answers null when memory runs out, and the && then skips the init, so
  // finishActionCreate receives false instead of the init running on a null pointer.
  auto* action = new (std::nothrow) RotateTo();
  return finishActionCreate(action, action && action->initWithDuration(duration, angleX, angleY));
}

RotateTo* RotateTo::create(float duration, const Vec3& angle3D) {
  auto* action = new (std::nothrow) RotateTo();
  return finishActionCreate(action, action && action->initWithDuration(duration, angle3D));
}

bool RotateTo::initWithDuration(float duration, float angleX, float angleY) {
  ActionInterval::initWithDuration(duration);
  destinationAngle_.x = angleX;
  destinationAngle_.y = angleY;
  return true;
}

bool RotateTo::initWithDuration(float duration, const Vec3& angle3D) {
  ActionInterval::initWithDuration(duration);
  destinationAngle_ = angle3D;
  // Selects the 3D rotation accessors in startWithTarget and update, and the Vec3 overload of
  // create in clone.
  is3D_ = true;
  return true;
}

// Copies only the settings, through the matching overload so that the copy gets the same mode. The
// start angles and turns are worked out afresh when the copy is started.
RotateTo* RotateTo::clone() const {
  return is3D_ ? create(duration_, destinationAngle_) : create(duration_, destinationAngle_.x, destinationAngle_.y);
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  if (is3D_) {
    startAngle_ = target->getRotation3D();
  } else {
    startAngle_.x = target->getRotationSkewX();
    startAngle_.y = target->getRotationSkewY();
  }
  // Needs the start angle just read from the node, and rewrites it along with the turn. A node at
  // 350 sent to 10 gets a turn of +20, so it finishes at 370, the same direction as 10. The z
  // result is used in 3D mode only.
  transformNormaliseTurn(startAngle_.x, deltaAngle_.x, destinationAngle_.x, 360);
  transformNormaliseTurn(startAngle_.y, deltaAngle_.y, destinationAngle_.y, 360);
  transformNormaliseTurn(startAngle_.z, deltaAngle_.z, destinationAngle_.z, 360);
}

void RotateTo::update(float t) {
  if (!target_) return;
  if (is3D_) {
    // Computed from the stored start, not from the node's present angle, so rotation set by other
    // code meanwhile is overwritten. The present angle serves only as the fallback for a result
    // that isn't finite.
    target_->setRotation3D(finiteOr(startAngle_ + deltaAngle_ * t, target_->getRotation3D()));
  } else {
    target_->setRotationSkewX(finiteOr(startAngle_.x + deltaAngle_.x * t, target_->getRotationSkewX()));
    target_->setRotationSkewY(finiteOr(startAngle_.y + deltaAngle_.y * t, target_->getRotationSkewY()));
  }
}

// ---- RotateBy -------------------------------------------------------------------------

RotateBy* RotateBy::create(float duration, float deltaAngleX, float deltaAngleY) {
  auto* action = new (std::nothrow) RotateBy();
  return finishActionCreate(action, action && action->initWithDuration(duration, deltaAngleX, deltaAngleY));
}

RotateBy* RotateBy::create(float duration, const Vec3& deltaAngle3D) {
  auto* action = new (std::nothrow) RotateBy();
  return finishActionCreate(action, action && action->initWithDuration(duration, deltaAngle3D));
}

bool RotateBy::initWithDuration(float duration, float deltaAngleX, float deltaAngleY) {
  ActionInterval::initWithDuration(duration);
  deltaAngle_.x = deltaAngleX;
  deltaAngle_.y = deltaAngleY;
  return true;
}

bool RotateBy::initWithDuration(float duration, const Vec3& deltaAngle3D) {
  ActionInterval::initWithDuration(duration);
  deltaAngle_ = deltaAngle3D;
  is3D_ = true;
  return true;
}

RotateBy* RotateBy::clone() const {
  return is3D_ ? create(duration_, deltaAngle_) : create(duration_, deltaAngle_.x, deltaAngle_.y);
}

// Negating the turn is enough, because the start is read from the node when the reversed action
// begins.
RotateBy* RotateBy::reverse() const {
  return is3D_ ? create(duration_, -deltaAngle_) : create(duration_, -deltaAngle_.x, -deltaAngle_.y);
}

// Unlike RotateTo, the start isn't folded and the turn isn't shortened: a delta of 720 from 30
// passes 390 halfway and ends at 750, two whole turns.
void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  if (is3D_) {
    startAngle_ = target->getRotation3D();
  } else {
    startAngle_.x = target->getRotationSkewX();
    startAngle_.y = target->getRotationSkewY();
  }
}

void RotateBy::update(float t) {
  if (!target_) return;
  if (is3D_) {
    target_->setRotation3D(finiteOr(startAngle_ + deltaAngle_ * t, target_->getRotation3D()));
  } else {
    target_->setRotationSkewX(finiteOr(startAngle_.x + deltaAngle_.x * t, target_->getRotationSkewX()));
    target_->setRotationSkewY(finiteOr(startAngle_.y + deltaAngle_.y * t, target_->getRotationSkewY()));
  }
}

// ---- SkewTo / SkewBy ------------------------------------------------------------------

SkewTo* SkewTo::create(float duration, float skewX, float skewY) {
  auto* action = new (std::nothrow) SkewTo();
  return finishActionCreate(action, action && action->initWithDuration(duration, skewX, skewY));
}

bool SkewTo::initWithDuration(float duration, float skewX, float skewY) {
  ActionInterval::initWithDuration(duration);
  endSkewX_ = skewX;
  endSkewY_ = skewY;
  return true;
}

SkewTo* SkewTo::clone() const { return create(duration_, endSkewX_, endSkewY_); }

void SkewTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  // X is read modulo 180 and Y modulo 360, as the node has always been read.
  startSkewX_ = target->getSkewX();
  // Only the folding of the start uses 180; the turn is still corrected by 360. A start of 200 is
  // folded to 20, so an end of 10 gives a turn of -10.
  transformNormaliseTurn(startSkewX_, deltaX_, endSkewX_, 180);
  startSkewY_ = target->getSkewY();
  transformNormaliseTurn(startSkewY_, deltaY_, endSkewY_, 360);
}

void SkewTo::update(float t) {
  if (!target_) return;
  target_->setSkewX(finiteOr(startSkewX_ + deltaX_ * t, target_->getSkewX()));
  target_->setSkewY(finiteOr(startSkewY_ + deltaY_ * t, target_->getSkewY()));
}

SkewBy* SkewBy::create(float duration, float deltaSkewX, float deltaSkewY) {
  auto* action = new (std::nothrow) SkewBy();
  return finishActionCreate(action, action && action->initWithDuration(duration, deltaSkewX, deltaSkewY));
}

// The base init files the deltas as end angles, which startWithTarget later replaces with real
// ones. The separate copies in skewX_ and skewY_ are what clone, reverse and each new start rely
// on.
bool SkewBy::initWithDuration(float duration, float deltaSkewX, float deltaSkewY) {
  SkewTo::initWithDuration(duration, deltaSkewX, deltaSkewY);
  skewX_ = deltaSkewX;
  skewY_ = deltaSkewY;
  return true;
}

SkewBy* SkewBy::clone() const { return create(duration_, skewX_, skewY_); }
SkewBy* SkewBy::reverse() const { return create(duration_, -skewX_, -skewY_); }

// The base must run first: it reads and folds the start angles, but also works out shortened turns
// that have to be replaced here. A delta of 200 from 0 is thus played in full and not as -160. The
// inherited update then needs no change.
void SkewBy::startWithTarget(Node* target) {
  SkewTo::startWithTarget(target);
  deltaX_ = skewX_;
  deltaY_ = skewY_;
  endSkewX_ = startSkewX_ + deltaX_;
  endSkewY_ = startSkewY_ + deltaY_;
}

// ---- ScaleTo / ScaleBy ----------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale, scale); }
// Without a z value the end scale for z is 1, so a node with a z scale of 3 is brought to 1 as
// well.
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) { return create(duration, scaleX, scaleY, 1); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY, float scaleZ) {
  auto* action = new (std::nothrow) ScaleTo();
  return finishActionCreate(action, action && action->initWithDuration(duration, scaleX, scaleY, scaleZ));
}

bool ScaleTo::initWithDuration(float duration, float scale) { return initWithDuration(duration, scale, scale, scale); }
bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
  return initWithDuration(duration, scaleX, scaleY, 1);
}

// ScaleBy uses this init too, and there the three end fields hold factors instead of final scales.
bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY, float scaleZ) {
  ActionInterval::initWithDuration(duration);
  endScaleX_ = scaleX;
  endScaleY_ = scaleY;
  endScaleZ_ = scaleZ;
  return true;
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endScaleX_, endScaleY_, endScaleZ_); }

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (!target) return;
  startScaleX_ = target->getScaleX();
  startScaleY_ = target->getScaleY();
  startScaleZ_ = target->getScaleZ();
  deltaX_ = endScaleX_ - startScaleX_;
  deltaY_ = endScaleY_ - startScaleY_;
  deltaZ_ = endScaleZ_ - startScaleZ_;
}

// Serves ScaleBy as well, since the two differ only in how the deltas are made. Progress isn't
// clamped here: a t above 1 goes beyond the end scale.
void ScaleTo::update(float t) {
  if (!target_) return;
  target_->setScaleX(finiteOr(startScaleX_ + deltaX_ * t, target_->getScaleX()));
  target_->setScaleY(finiteOr(startScaleY_ + deltaY_ * t, target_->getScaleY()));
  target_->setScaleZ(finiteOr(startScaleZ_ + deltaZ_ * t, target_->getScaleZ()));
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale, scale); }
// Here the 1 is a factor, so z keeps the scale it has.
ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) { return create(duration, scaleX, scaleY, 1); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY, float scaleZ) {
  auto* action = new (std::nothrow) ScaleBy();
  return finishActionCreate(action, action && action->initWithDuration(duration, scaleX, scaleY, scaleZ));
}

// The end fields still hold the factors after a run, because startWithTarget changes only the
// starts and deltas.
ScaleBy* ScaleBy::clone() const { return create(duration_, endScaleX_, endScaleY_, endScaleZ_); }

// Each axis is inverted on its own: factors 2, 4 and 1 give 0.5, 0.25 and 1. An axis scaled to 0
// gets 1 and so stays at 0.
ScaleBy* ScaleBy::reverse() const {
  return create(duration_, transformReverseFactor(endScaleX_), transformReverseFactor(endScaleY_),
                transformReverseFactor(endScaleZ_));
}

// Replaces the base's deltas, which treat the factors as final scales. From a scale of 3 with
// factor 2 the base yields -1, while this yields 3 * 2 - 3 = 3, ending at 6. The base call has to
// come first, as it reads the start scales; starting again multiplies from whatever scale the node
// has by then.
void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  deltaX_ = startScaleX_ * endScaleX_ - startScaleX_;
  deltaY_ = startScaleY_ * endScaleY_ - startScaleY_;
  deltaZ_ = startScaleZ_ * endScaleZ_ - startScaleZ_;
}

}  // namespace gx
