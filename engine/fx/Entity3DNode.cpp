/*
 * Shows a flat 2D rotation as a turn of a tilted 3D model, and orders such models by their height.
 * setRotation with a duration normalises and squashes the angle, then stores the remaining turn
 * and its speed; update spends that turn frame by frame through the plain setRotation. The matrix
 * getter turns the resulting angle into a 3D rotation. The container derives depth from y just
 * before its children are sorted.
 */
#include "fx/Entity3DNode.h"

#include <cmath>
#include <cstring>
#include <new>

#include "base/Quaternion.h"

namespace gx {

namespace {

constexpr float kEntityDegToRad = 0.017453292f;
constexpr float kEntityRadToDeg = 57.29578f;
// Tilt of the model towards the viewer, and the matching squash of flat angles.
constexpr float kEntityTilt = 0.61084723f;
constexpr float kEntityTiltSquash = 0.574f;
constexpr float kEntityDepthPerHeight = -1.4268292f;

float entityWrapAngle(float angle) {
  // A positive angle may pass through both lines: 400 becomes -320 and then 40.
  if (angle > 180.f) angle -= std::ceil(angle / 360.f) * 360.f;
  if (angle < -180.f) angle -= std::floor(angle / 360.f) * 360.f;
  return angle;
}

float entitySquashAngle(float angle) {
  // The squash pulls angles towards the horizontal: 45 becomes about 29.9. tan repeats every 180
  // degrees, so the other half turn is shifted back by 180: 135 becomes about 150.1.
  if (angle > -90.f && angle < 90.f) {
    return std::atan(std::tan(angle * kEntityDegToRad) * kEntityTiltSquash) * kEntityRadToDeg;
  }
  if (angle < -90.f || angle > 90.f) {
    return std::atan(std::tan(angle * kEntityDegToRad) * kEntityTiltSquash) * kEntityRadToDeg +
           180.f;
  }
  return angle;  // exactly +-90 (or NaN)
}

}  // namespace

Entity3DNode* Entity3DNode::create() {
  auto* node = new (std::nothrow) Entity3DNode();
  if (!node) return nullptr;
  if (!node->init()) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  node->scheduleUpdateWithPriority(0);
  return node;
}

Entity3DNode::~Entity3DNode() = default;

void Entity3DNode::setRotation(float rotation) { Node::setRotation(rotation); }

float Entity3DNode::getRotation() const { return Node::getRotation(); }

void Entity3DNode::setRotation(float angle, float duration) {
  // One pass can leave a large negative angle outside the range: -400 becomes 320, and the second
  // pass makes it -40.
  angle = entityWrapAngle(entityWrapAngle(angle));
  angle = entitySquashAngle(angle);
  // A negative time would turn the wrong way for ever: it turns at once like 0.
  if (!(duration > 0.f)) {
    setRotation(angle);
    remainingTurn_ = 0;
    turnSpeed_ = 0;
    return;
  }
  const float current = entityWrapAngle(getRotation());
  float delta = angle - current;
  // Takes the shorter way round: from 170 to -170 the difference of -340 becomes a turn of 20.
  if (delta > 180.f) delta -= 360.f;
  if (delta < -180.f) delta += 360.f;
  remainingTurn_ = delta;
  turnSpeed_ = delta / duration;
}

void Entity3DNode::update(float delta) {
  if (turnSpeed_ != 0.f) {
    float step = turnSpeed_ * delta;
    if (std::fabs(step) < std::fabs(remainingTurn_)) {
      remainingTurn_ -= step;
    } else {
      // The last step is cut to what remains, so a long frame cannot overshoot the target angle.
      step = remainingTurn_;
      remainingTurn_ = 0;
      turnSpeed_ = 0;
    }
    setRotation(getRotation() + step);
  }
  Node::update(delta);
}

// As the Node's matrix, with the rotation replaced by the fixed tilt about x followed
// by the turn about y.
const Mat4& Entity3DNode::getNodeToParentTransform() const {
  if (transformDirty_) {
    // The matrix is rebuilt only while it is marked dirty. The tilt comes first in the product, so
    // the turn is about the model's own tilted axis.
    Quaternion rotation(Vec3(1.f, 0.f, 0.f), kEntityTilt);
    rotation.multiply(Quaternion(Vec3(0.f, 1.f, 0.f), getRotation() * kEntityDegToRad));
    Mat4::createRotation(rotation, &transform_);
  }
  return finishNodeToParentTransform();
}

Entity3DContainer* Entity3DContainer::create() {
  auto* node = new (std::nothrow) Entity3DContainer();
  if (!node) return nullptr;
  if (!node->init()) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

Entity3DContainer::~Entity3DContainer() = default;

void Entity3DContainer::sortAllChildren() {
  for (Node* child : children_) {
    // A child at y = 100 gets z of about -142.7 and order -142, so higher children lie deeper.
    // This precedes the base sort, which needs the new orders.
    const float z = child->getPositionY() * kEntityDepthPerHeight;
    child->setPositionZ(z);
    child->setLocalZOrder(static_cast<int>(z));
  }
  Node::sortAllChildren();
}

}  // namespace gx
