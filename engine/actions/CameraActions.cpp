/*
 * Places a look-at view on a node as its additional transform, and moves the eye of that view
 * around a centre on a sphere. The base action keeps eye, centre and up, and rebuilds the
 * transform after each change. The orbit action works out its start angles when it starts, then
 * computes a new eye from radius and angles in each update and passes it on through the same
 * rebuild.
 */
#include "actions/CameraActions.h"

#include <cmath>
#include <new>

#include "actions/ActionComposite.h"
#include "base/Mat4.h"
#include "scene/Node.h"

namespace gx {

namespace {
// The orbit radius is counted in this unit: sphericalRadius divides a distance by it and update
// multiplies by it again. It also stands in for a zero length as a divisor.
constexpr float kCameraRadiusUnit = 1.1920929e-07f;
constexpr float kCameraDegreesToRadians = 0.017453292f;
constexpr float kCameraRadiansToDegrees = 57.29578f;
}  // namespace

// ---- ActionCamera ----------------------------------------------------------------------

void ActionCamera::setEye(const Vec3& eye) {
  eye_ = eye;
  updateTransform();
}

void ActionCamera::setEye(float x, float y, float z) { setEye(Vec3(x, y, z)); }

void ActionCamera::setCenter(const Vec3& center) {
  center_ = center;
  updateTransform();
}

void ActionCamera::setUp(const Vec3& up) {
  up_ = up;
  updateTransform();
}

ActionCamera* ActionCamera::clone() const {
  auto* copy = new (std::nothrow) ActionCamera();
  if (copy) copy->autorelease();
  return copy;
}

// Hands over this object itself, not a clone; the cast is needed because the method is const.
ActionInterval* ActionCamera::reverse() const { return ReverseTime::create(const_cast<ActionCamera*>(this)); }

void ActionCamera::updateTransform() {
  // Without a target the new values are merely stored, and a later call with a target applies
  // them.
  if (!target_) return;
  Mat4 view;
  Mat4::createLookAt(eye_, center_, up_, &view);
  const Vec2 anchor = target_->getAnchorPointInPoints();
  const bool shifted = anchor.x != 0 || anchor.y != 0;
  Mat4 m;  // identity
  // The two translations around the view make it act about the anchor point instead of the origin
  // of the node. With an anchor of zero both would be identity, so they are skipped.
  if (shifted) {
    Mat4 to;
    Mat4::createTranslation(anchor.x, anchor.y, 0, &to);
    m = m * to;
  }
  m = m * view;
  if (shifted) {
    Mat4 back;
    Mat4::createTranslation(-anchor.x, -anchor.y, 0, &back);
    m = m * back;
  }
  // An eye, centre or up that is no number (or a product past the float range)
  // leaves the node as it was, as no action leaves its transform no number.
  for (float element : m.m) {
    if (!std::isfinite(element)) return;
  }
  target_->setAdditionalTransform(&m);
}

// ---- OrbitCamera -----------------------------------------------------------------------

OrbitCamera* OrbitCamera::create(float t, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX) {
  auto* action = new (std::nothrow) OrbitCamera();
  return finishActionCreate(
      action, action && action->initWithDuration(t, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX));
}

bool OrbitCamera::initWithDuration(float t, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                   float angleX, float deltaAngleX) {
  ActionInterval::initWithDuration(t);
  radius_ = radius;
  deltaRadius_ = deltaRadius;
  angleZ_ = angleZ;
  deltaAngleZ_ = deltaAngleZ;
  angleX_ = angleX;
  deltaAngleX_ = deltaAngleX;
  // Only the deltas are converted here, since the start angles may still be NaN until
  // startWithTarget fills them in.
  radDeltaZ_ = deltaAngleZ * kCameraDegreesToRadians;
  radDeltaX_ = deltaAngleX * kCameraDegreesToRadians;
  return true;
}

void OrbitCamera::sphericalRadius(float* newRadius, float* zenith, float* azimuth) {
  const Vec3 d(eye_.x - center_.x, eye_.y - center_.y, eye_.z - center_.z);
  float r = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  float s = std::sqrt(d.x * d.x + d.y * d.y);
  // Keeps an eye straight above or on the centre from dividing zero by zero; both angles then come
  // from a zero offset over a small number.
  if (s == 0.0f) s = kCameraRadiusUnit;
  if (r == 0.0f) r = kCameraRadiusUnit;
  const float z = std::acos(d.z / r);
  float a = std::asin(d.y / s);
  // The arcsine covers only the half with positive x, so the other half is mirrored: an offset of
  // (-1, 0, 0) gives 0 first and then pi.
  if (d.x < 0) a = static_cast<float>(M_PI) - a;
  if (newRadius) *newRadius = r / kCameraRadiusUnit;
  if (zenith) *zenith = z;
  if (azimuth) *azimuth = a;
}

OrbitCamera* OrbitCamera::clone() const {
  return create(duration_, radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_);
}

void OrbitCamera::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  float r = 0, zenith = 0, azimuth = 0;
  sphericalRadius(&r, &zenith, &azimuth);
  // NaN asks for the value of the current eye. The result replaces the NaN, so a second start or a
  // later clone uses the same numbers again.
  if (std::isnan(radius_)) radius_ = r;
  if (std::isnan(angleZ_)) angleZ_ = zenith * kCameraRadiansToDegrees;
  if (std::isnan(angleX_)) angleX_ = azimuth * kCameraRadiansToDegrees;
  radZ_ = angleZ_ * kCameraDegreesToRadians;
  radX_ = angleX_ * kCameraDegreesToRadians;
}

void OrbitCamera::update(float t) {
  const float r = (radius_ + deltaRadius_ * t) * kCameraRadiusUnit;
  const float za = radZ_ + radDeltaZ_ * t;
  const float xa = radX_ + radDeltaX_ * t;
  // With the zenith at 90 degrees the eye circles in the xy plane: azimuth 0 puts it on the
  // positive x side of the centre, 90 degrees on the positive y side.
  const Vec3 eye(center_.x + r * std::sin(za) * std::cos(xa), center_.y + r * std::sin(za) * std::sin(xa),
                 center_.z + r * std::cos(za));
  // An infinite or NaN radius, angle or delta keeps the eye where it was: a
  // point of the sphere is all of its coordinates or none.
  if (!std::isfinite(eye.x) || !std::isfinite(eye.y) || !std::isfinite(eye.z)) return;
  eye_ = eye;
  updateTransform();
}

}  // namespace gx
