// The node's transform inputs, its local, inverse and world matrices, point
// conversions, the visit and the screen-point hit test.
#include <cfloat>
#include <cmath>
#include <cstring>

#include "base/Director.h"
#include "base/Touch.h"
#include "scene/Camera.h"
#include "scene/Node.h"

namespace gx {

namespace {

constexpr float kNodeDegToRad = 0.017453292f;
constexpr float kNodeRadToDeg = 57.29578f;

// The tolerance is absolute. Neighbouring floats from 1 upwards lie at least FLT_EPSILON apart, so
// for such values this amounts to exact equality; only smaller ones, such as anchor fractions, get
// any slack.
bool nodeNearlyEqual(float a, float b) { return std::fabs(a - b) < FLT_EPSILON; }

Mat4 nodeMatFromAffine(const AffineTransform& t) { return affineTransformToMat4(t); }

}  // namespace

// ---- scale, position, skew, rotation, anchor, size, visibility ----

void Node::setScaleX(float scaleX) {
  if (scaleX_ == scaleX) return;
  scaleX_ = scaleX;
  markTransformDirty();
}

void Node::setScaleY(float scaleY) {
  if (scaleY_ == scaleY) return;
  scaleY_ = scaleY;
  markTransformDirty();
}

void Node::setScaleZ(float scaleZ) {
  if (scaleZ_ == scaleZ) return;
  scaleZ_ = scaleZ;
  markTransformDirty();
}

void Node::setScale(float scale) {
  if (scaleX_ == scale && scaleY_ == scale && scaleZ_ == scale) return;
  scaleX_ = scaleY_ = scaleZ_ = scale;
  markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY) {
  // scaleZ_ keeps its value here, unlike in the one-argument form, which sets and compares all
  // three.
  if (scaleX_ == scaleX && scaleY_ == scaleY) return;
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  markTransformDirty();
}

void Node::setPosition(const Vec2& position) { setPosition(position.x, position.y); }

void Node::setPosition(float x, float y) {
  if (position_.x == x && position_.y == y) return;
  position_.x = x;
  position_.y = y;
  // Moving a node whose matrix is up to date changes its translation only (a
  // dragged page's bounds, a sprite moved every frame).
  const bool movedOnly = (!transformDirty_ || movedOnly_) && transformWorkedOut_ && !additionalTransform_ &&
                         !usingNormalizedPosition_;
  markTransformDirty();
  // The flag is worked out from the state before this change and stored after the mark. Several
  // moves in a row keep the short path, because transformDirty_ is then true but movedOnly_ is
  // too. An additional transform rules it out, since transform_ then holds a product whose
  // translation is not simply position plus anchor.
  movedOnly_ = movedOnly;
  usingNormalizedPosition_ = false;
}

void Node::getPosition(float* x, float* y) const {
  if (x) *x = position_.x;
  if (y) *y = position_.y;
}

void Node::setPositionX(float x) { setPosition(x, position_.y); }
void Node::setPositionY(float y) { setPosition(position_.x, y); }

void Node::setPositionZ(float positionZ) {
  if (positionZ_ == positionZ) return;
  markTransformDirty();
  positionZ_ = positionZ;
}

void Node::setPosition3D(const Vec3& position) {
  setPositionZ(position.z);
  setPosition(position.x, position.y);
}

void Node::setPositionNormalized(const Vec2& position) {
  if (nodeNearlyEqual(normalizedPosition_.x, position.x) &&
      nodeNearlyEqual(normalizedPosition_.y, position.y)) {
    return;
  }
  normalizedPosition_ = position;
  usingNormalizedPosition_ = true;
  // The real position is not known yet: processParentTransform() works it out from the parent's
  // size at the next visit, and until then position_ keeps its old value.
  normalizedPositionDirty_ = true;
  markTransformDirty();
}

void Node::setSkewX(float skewX) {
  if (skewX_ == skewX) return;
  skewX_ = skewX;
  markTransformDirty();
}

void Node::setSkewY(float skewY) {
  if (skewY_ == skewY) return;
  skewY_ = skewY;
  markTransformDirty();
}

void Node::setRotation(float rotation) {
  if (rotationZ_X_ == rotation) return;
  rotationZ_X_ = rotationZ_Y_ = rotation;
  markTransformDirty();
  updateRotationQuat();
}

void Node::setRotationSkewX(float rotationX) {
  if (rotationZ_X_ == rotationX) return;
  rotationZ_X_ = rotationX;
  markTransformDirty();
  updateRotationQuat();
}

void Node::setRotationSkewY(float rotationY) {
  if (rotationZ_Y_ == rotationY) return;
  rotationZ_Y_ = rotationY;
  markTransformDirty();
  updateRotationQuat();
}

void Node::setRotation3D(const Vec3& rotation) {
  if (rotationX_ == rotation.x && rotationY_ == rotation.y && rotationZ_X_ == rotation.z) return;
  markTransformDirty();
  rotationX_ = rotation.x;
  rotationY_ = rotation.y;
  rotationZ_X_ = rotationZ_Y_ = rotation.z;
  updateRotationQuat();
}

void Node::setRotationQuat(const Quaternion& quat) {
  rotationQuat_ = quat;
  // Brings the stored angles into line with the quaternion, so that a later change to one angle,
  // which rebuilds the quaternion from all of them, starts from this rotation.
  updateRotation3D();
  markTransformDirty();
}

// Builds the quaternion from half angles in radians. The z angle is negated because a positive
// node rotation turns clockwise. With x and y at 0 and z at 90, the half angle is about -0.785 and
// the result is about (0, 0, -0.707, 0.707).
void Node::updateRotationQuat() {
  const float halfRadx = kNodeDegToRad * (rotationX_ / 2.f);
  const float halfRady = kNodeDegToRad * (rotationY_ / 2.f);
  // Unequal z angles cannot be expressed as one rotation, so z is left out here and
  // getNodeToParentTransform() applies both angles to the matrix.
  const float halfRadz = rotationZ_X_ == rotationZ_Y_ ? -kNodeDegToRad * (rotationZ_X_ / 2.f) : 0;
  // Most nodes turn only about z: a zero angle needs no sine (sin(+-0) is +-0).
  const float coshalfRadx = halfRadx == 0 ? 1.f : std::cos(halfRadx);
  const float sinhalfRadx = halfRadx == 0 ? halfRadx : std::sin(halfRadx);
  const float coshalfRady = halfRady == 0 ? 1.f : std::cos(halfRady);
  const float sinhalfRady = halfRady == 0 ? halfRady : std::sin(halfRady);
  const float coshalfRadz = std::cos(halfRadz), sinhalfRadz = std::sin(halfRadz);
  rotationQuat_.x = sinhalfRadx * coshalfRady * coshalfRadz - coshalfRadx * sinhalfRady * sinhalfRadz;
  rotationQuat_.y = coshalfRadx * sinhalfRady * coshalfRadz + sinhalfRadx * coshalfRady * sinhalfRadz;
  rotationQuat_.z = coshalfRadx * coshalfRady * sinhalfRadz - sinhalfRadx * sinhalfRady * coshalfRadz;
  rotationQuat_.w = coshalfRadx * coshalfRady * coshalfRadz + sinhalfRadx * sinhalfRady * sinhalfRadz;
}

void Node::updateRotation3D() {
  const float x = rotationQuat_.x, y = rotationQuat_.y, z = rotationQuat_.z, w = rotationQuat_.w;
  rotationX_ = std::atan2(2.f * (y * z + x * w), 1.f - 2.f * (x * x + y * y));
  float sy = 2.f * (y * w - x * z);
  // Rounding can push the value slightly past 1 or -1, where asin gives NaN.
  sy = sy < -1 ? -1 : (sy > 1 ? 1 : sy);
  rotationY_ = std::asin(sy);
  rotationZ_X_ = std::atan2(2.f * (x * y + z * w), 1.f - 2.f * (y * y + z * z));
  rotationX_ *= kNodeRadToDeg;
  rotationY_ *= kNodeRadToDeg;
  // Undoes the sign change of updateRotationQuat(): (0, 0, -0.707, 0.707) gives -90 degrees from
  // atan2 and is stored as 90. Both z angles become equal, so an earlier difference between them
  // is lost.
  rotationZ_X_ = rotationZ_Y_ = -rotationZ_X_ * kNodeRadToDeg;
}

void Node::setAnchorPoint(const Vec2& point) {
  if (nodeNearlyEqual(point.x, anchorPoint_.x) && nodeNearlyEqual(point.y, anchorPoint_.y)) return;
  anchorPoint_ = point;
  // A cached product that setContentSize() must refresh as well. An anchor of (0.5, 0.5) on a 200
  // by 100 node gives (100, 50).
  anchorPointInPoints_.set(contentSize_.width * anchorPoint_.x, contentSize_.height * anchorPoint_.y);
  markTransformDirty();
}

void Node::setContentSize(const Size& size) {
  if (nodeNearlyEqual(size.width, contentSize_.width) &&
      nodeNearlyEqual(size.height, contentSize_.height)) {
    return;
  }
  contentSize_ = size;
  anchorPointInPoints_.set(contentSize_.width * anchorPoint_.x, contentSize_.height * anchorPoint_.y);
  markTransformDirty();
  // The next processParentTransform() turns this into a flag for the children, which makes those
  // with a normalized position place themselves again.
  contentSizeDirty_ = true;
}

void Node::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  // A hidden node leaves visit() before it looks at the parent's flags, so it may have missed a
  // parent's move. Marking it dirty on showing makes the next visit rebuild its model-view matrix.
  if (visible_) markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  if (ignore == ignoreAnchorPointForPosition_) return;
  ignoreAnchorPointForPosition_ = ignore;
  markTransformDirty();
}

// ---- matrices ----

const Mat4& Node::getNodeToParentTransform() const {
  if (transformDirty_ && movedOnly_) {
    // The same arithmetic as the whole computation below: translation, then the anchor.
    float x = position_.x, y = position_.y;
    if (ignoreAnchorPointForPosition_) {
      x += anchorPointInPoints_.x;
      y += anchorPointInPoints_.y;
    }
    const bool anchored = anchorPointInPoints_.x != 0 || anchorPointInPoints_.y != 0;
    // Only the x and y translation is rewritten; rotation, scale, skew and z stay from the last
    // full pass, as does anchorTranslation_. For a 200 by 100 node scaled by 2 with a centred
    // anchor, that offset is (-200, -100), so moving to (300, 150) stores (100, 50).
    transform_.m[12] = anchored ? x + anchorTranslation_.x : x;
    transform_.m[13] = anchored ? y + anchorTranslation_.y : y;
    transformDirty_ = movedOnly_ = false;
    return transform_;
  }
  if (transformDirty_) {
    Mat4::createRotation(rotationQuat_, &transform_);
    // Applies the two z angles separately, which turns the axes by different amounts. The
    // quaternion carries no z part in this case, so nothing is turned twice. The old values are
    // saved first because both rows are overwritten while still needed.
    if (rotationZ_X_ != rotationZ_Y_) {
      const float radiansX = -kNodeDegToRad * rotationZ_X_;
      const float radiansY = -kNodeDegToRad * rotationZ_Y_;
      const float cx = std::cos(radiansX), sx = std::sin(radiansX);
      const float cy = std::cos(radiansY), sy = std::sin(radiansY);
      float* m = transform_.m;
      const float m0 = m[0], m1 = m[1], m4 = m[4], m5 = m[5], m8 = m[8], m9 = m[9];
      m[0] = cy * m0 - sx * m1;
      m[4] = cy * m4 - sx * m5;
      m[8] = cy * m8 - sx * m9;
      m[1] = sy * m0 + cx * m1;
      m[5] = sy * m4 + cx * m5;
      m[9] = sy * m8 + cx * m9;
    }
  }
  // Also runs when the matrix is up to date, because an additional transform may still have to be
  // multiplied in.
  return finishNodeToParentTransform();
}

// Expects transform_ to hold the bare rotation whenever transformDirty_ is set. It then applies
// translation, scale, skew and anchor in that order, so a point meets them in reverse: anchor
// first, translation last.
const Mat4& Node::finishNodeToParentTransform() const {
  if (transformDirty_) {
    float x = position_.x, y = position_.y;
    const float z = positionZ_;
    if (ignoreAnchorPointForPosition_) {
      x += anchorPointInPoints_.x;
      y += anchorPointInPoints_.y;
    }
    const bool needsSkew = skewX_ != 0 || skewY_ != 0;
    Mat4 translation;
    Mat4::createTranslation(x, y, z, &translation);
    // The translation stands on the left so that the rotation does not turn the position itself.
    transform_ = translation * transform_;

    float* m = transform_.m;
    // Scaling the columns equals multiplying by a scale matrix on the right, so the scale acts
    // along the node's own axes, before its rotation.
    if (scaleX_ != 1.f) {
      m[0] *= scaleX_;
      m[1] *= scaleX_;
      m[2] *= scaleX_;
    }
    if (scaleY_ != 1.f) {
      m[4] *= scaleY_;
      m[5] *= scaleY_;
      m[6] *= scaleY_;
    }
    if (scaleZ_ != 1.f) {
      m[8] *= scaleZ_;
      m[9] *= scaleZ_;
      m[10] *= scaleZ_;
    }
    if (needsSkew) {
      // Stored by columns: the skewX tangent adds a share of y to x, and the skewY tangent a share
      // of x to y. With skewX at 45, the point (0, 10) moves to (10, 10).
      const float skewMatArray[16] = {1, std::tan(kNodeDegToRad * skewY_), 0, 0,
                                      std::tan(kNodeDegToRad * skewX_), 1, 0, 0,
                                      0, 0, 1, 0,
                                      0, 0, 0, 1};
      Mat4 skew;
      std::memcpy(skew.m, skewMatArray, sizeof(skewMatArray));
      transform_ = transform_ * skew;
    }
    anchorTranslation_ = Vec2::ZERO;
    if (anchorPointInPoints_.x != 0 || anchorPointInPoints_.y != 0) {
      const float ax = -anchorPointInPoints_.x, ay = -anchorPointInPoints_.y;
      // Carries the negated anchor through the finished rotation, scale and skew, so that the
      // anchor point lands on the position. The x and y parts are kept for the short path after a
      // mere move. The z part need not be, since such a move leaves m[14] as it is.
      anchorTranslation_ = Vec2(m[0] * ax + m[4] * ay, m[1] * ax + m[5] * ay);
      m[12] += anchorTranslation_.x;
      m[13] += anchorTranslation_.y;
      m[14] += m[2] * ax + m[6] * ay;
    }
    transformWorkedOut_ = true;
  }
  movedOnly_ = false;
  if (additionalTransform_) {
    // Slot 1 keeps the node's own matrix and slot 0 the extra one. The product is always built
    // from slot 1, not from the current transform_, so the extra matrix is not multiplied in again
    // on each update.
    if (transformDirty_) additionalTransform_[1] = transform_;
    if (transformUpdated_) transform_ = additionalTransform_[1] * additionalTransform_[0];
  }
  transformDirty_ = additionalTransformDirty_ = false;
  return transform_;
}

void Node::setNodeToParentTransform(const Mat4& transform) {
  transform_ = transform;
  // The given matrix no longer follows from position, scale and the rest, so the short path is
  // switched off until a full pass has run. The inputs themselves are not changed: once a setter
  // marks the node dirty, the matrix is rebuilt from them and this one is gone.
  transformDirty_ = movedOnly_ = transformWorkedOut_ = false;
  transformUpdated_ = true;
  if (additionalTransform_) additionalTransform_[1] = transform;
}

void Node::setAdditionalTransform(const AffineTransform& additionalTransform) {
  const Mat4 matrix = nodeMatFromAffine(additionalTransform);
  setAdditionalTransform(&matrix);
}

void Node::setAdditionalTransform(const Mat4* additionalTransform) {
  if (!additionalTransform) {
    if (additionalTransform_) {
      // Puts back the node's own matrix without the extra one.
      transform_ = additionalTransform_[1];
      delete[] additionalTransform_;
      additionalTransform_ = nullptr;
    }
  } else {
    // The scene hands each camera its eye transform every frame: the same matrix
    // again changes nothing and must not mark the camera's view as moved.
    if (additionalTransform_ &&
        std::memcmp(additionalTransform_[0].m, additionalTransform->m, sizeof(additionalTransform->m)) == 0) {
      return;
    }
    if (!additionalTransform_) {
      additionalTransform_ = new Mat4[2];
      // The current matrix becomes the base. If it is out of date, finishNodeToParentTransform()
      // replaces this slot before using it.
      additionalTransform_[1] = transform_;
    }
    additionalTransform_[0] = *additionalTransform;
  }
  // transformDirty_ is left alone because the node's own inputs have not changed;
  // transformUpdated_ is enough to have the product rebuilt.
  inverseDirty_ = additionalTransformDirty_ = transformUpdated_ = true;
}

AffineTransform Node::getNodeToParentAffineTransform() const {
  return mat4ToAffineTransform(getNodeToParentTransform());
}

Mat4 Node::getNodeToParentTransform(Node* ancestor) const {
  Mat4 t = getNodeToParentTransform();
  // Each parent is multiplied on the left, up to but not including the ancestor. With null, or a
  // node that is not among the parents, the walk runs to the root and gives the world matrix.
  for (Node* p = parent_; p != nullptr && p != ancestor; p = p->getParent()) {
    t = p->getNodeToParentTransform() * t;
  }
  return t;
}

AffineTransform Node::getNodeToParentAffineTransform(Node* ancestor) const {
  AffineTransform t = getNodeToParentAffineTransform();
  for (Node* p = parent_; p != nullptr && p != ancestor; p = p->getParent()) {
    t = AffineTransform::concat(t, p->getNodeToParentAffineTransform());
  }
  return t;
}

const Mat4& Node::getParentToNodeTransform() const {
  if (inverseDirty_) {
    inverse_ = getNodeToParentTransform().getInversed();
    inverseDirty_ = false;
  }
  return inverse_;
}

AffineTransform Node::getParentToNodeAffineTransform() const {
  return mat4ToAffineTransform(getParentToNodeTransform());
}

Mat4 Node::getNodeToWorldTransform() const { return getNodeToParentTransform(nullptr); }

AffineTransform Node::getNodeToWorldAffineTransform() const {
  return getNodeToParentAffineTransform(nullptr);
}

// Nothing is cached here: each call walks up to the root and inverts the result. To convert many
// points, fetch the matrix once.
Mat4 Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().getInversed(); }

AffineTransform Node::getWorldToNodeAffineTransform() const {
  return AffineTransform::invert(getNodeToWorldAffineTransform());
}

Rect Node::getBoundingBox() const {
  const Rect rect(0, 0, contentSize_.width, contentSize_.height);
  // The result is in the parent's space and aligned to its axes, so a 100 by 50 node turned by 90
  // degrees reports 50 by 100.
  return AffineTransform::applyToRect(rect, getNodeToParentAffineTransform());
}

void Node::updateTransform() {
  for (Node* child : children_) child->updateTransform();
}

// ---- conversions ----

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  Vec3 out;
  // The 1 is the w component, which lets the translation take effect. The point is taken at z = 0
  // and the resulting z is dropped.
  getWorldToNodeTransform().transformVector(worldPoint.x, worldPoint.y, 0, 1, &out);
  return Vec2(out.x, out.y);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  Vec3 out;
  getNodeToWorldTransform().transformVector(nodePoint.x, nodePoint.y, 0, 1, &out);
  return Vec2(out.x, out.y);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  // Measured from the anchor instead of the lower left corner: with the anchor at (100, 50) in
  // points, the node point (100, 50) gives (0, 0).
  return convertToNodeSpace(worldPoint) - anchorPointInPoints_;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + anchorPointInPoints_);
}

Vec2 Node::convertTouchToNodeSpace(Touch* touch) const {
  return touch ? convertToNodeSpace(touch->getLocation()) : Vec2::ZERO;
}

Vec2 Node::convertTouchToNodeSpaceAR(Touch* touch) const {
  return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2::ZERO;
}

// ---- visit ----

bool Node::isVisibleToVisitingCamera() const {
  const Camera* camera = Camera::getVisitingCamera();
  // Outside a camera pass everything counts as visible. Otherwise one shared bit is enough: mask 3
  // meets flag 1, mask 2 does not.
  return !camera || (camera->getCameraFlag() & cameraMask_) != 0;
}

void Node::setCameraMask(uint16_t mask, bool applyChildren) {
  cameraMask_ = mask;
  if (applyChildren) {
    for (Node* child : children_) child->setCameraMask(mask, applyChildren);
  }
}

uint32_t Node::processParentTransform(const Mat4& parentTransform, uint32_t parentFlags) {
  if (usingNormalizedPosition_ && parent_ &&
      ((parentFlags & FLAGS_CONTENT_SIZE_DIRTY) || normalizedPositionDirty_)) {
    const Size& size = parent_->getContentSize();
    // Written straight to position_, because setPosition() would end the normalized placement.
    // (0.5, 0.5) in a 200 by 100 parent gives (100, 50).
    position_.x = normalizedPosition_.x * size.width;
    position_.y = normalizedPosition_.y * size.height;
    markTransformDirty();
    normalizedPositionDirty_ = false;
  }
  // Leaves before the dirty flags are cleared, so the change stays pending for a camera that does
  // see this node.
  if (!isVisibleToVisitingCamera()) return parentFlags;

  uint32_t flags = parentFlags;
  if (transformUpdated_) flags |= FLAGS_TRANSFORM_DIRTY;
  if (contentSizeDirty_) flags |= FLAGS_CONTENT_SIZE_DIRTY;
  // The stored model-view matrix is reused when neither the node nor anything above it changed. A
  // caller that passes a different parent matrix must therefore pass a dirty flag with it.
  if (flags & FLAGS_DIRTY_MASK) {
    Mat4::multiplyInto(parentTransform, getNodeToParentTransform(), &modelViewTransform_);
  }
  transformUpdated_ = false;
  contentSizeDirty_ = false;
  return flags;
}

void Node::visitChildrenAroundDraw(Renderer* renderer, uint32_t flags, bool drawSelf) {
  if (children_.empty()) {
    if (drawSelf) draw(renderer, modelViewTransform_, flags);
    return;
  }
  sortAllChildren();
  size_t i = 0;
  for (; i < children_.size(); ++i) {
    Node* child = children_[i];
    // Relies on the sort above: the first child at zero or more ends the part behind the node.
    // Children at -1, 0 and 2 give the order -1, the node, 0, 2.
    if (!child || child->getLocalZOrder() >= 0) break;
    child->visit(renderer, modelViewTransform_, flags);
  }
  if (drawSelf) draw(renderer, modelViewTransform_, flags);
  for (; i < children_.size(); ++i) {
    if (children_[i]) children_[i]->visit(renderer, modelViewTransform_, flags);
  }
}

void Node::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  if (!visible_) return;
  const uint32_t flags = processParentTransform(parentTransform, parentFlags);
  const bool visibleByCamera = isVisibleToVisitingCamera();
  // An unseen node with a parent takes its whole subtree out of this camera's pass. A root goes on
  // without drawing itself, so its children are still tested one by one.
  if (!visibleByCamera && parent_) return;

  director_->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  // Code that reads the director's stack while drawing finds this node's matrix there. The pop
  // below must match the push on every path, so add no return between them.
  director_->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, modelViewTransform_);

  visitChildrenAroundDraw(renderer, flags, visibleByCamera);

  director_->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

void Node::visit() {
  // The dirty flag forces a fresh model-view matrix, since the one on the stack may differ from
  // that of the last visit.
  visit(director_->getRenderer(),
        director_->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW), FLAGS_TRANSFORM_DIRTY);
}

void Node::draw() {
  // Uses the model-view matrix stored by the last visit and does not bring it up to date.
  draw(director_->getRenderer(), modelViewTransform_, FLAGS_TRANSFORM_DIRTY);
}

// ---- hit test ----

bool screenPointHitsNodeRect(const Vec2& point, const Camera* camera, const Mat4& worldToNode,
                             const Rect& rect, Vec3* hitPoint) {
  if (!camera || rect.size.width <= 0 || rect.size.height <= 0) return false;
  // One screen point at two depths gives two points in space; once both are in node space, the
  // line through them is tested against the rectangle's plane.
  Vec3 nearPoint(point.x, point.y, -1.0f), farPoint(point.x, point.y, 1.0f);
  nearPoint = camera->unprojectGL(nearPoint);
  farPoint = camera->unprojectGL(farPoint);
  worldToNode.transformVector(nearPoint.x, nearPoint.y, nearPoint.z, 1.0f, &nearPoint);
  worldToNode.transformVector(farPoint.x, farPoint.y, farPoint.z, 1.0f, &farPoint);

  const Vec3 direction = farPoint - nearPoint;
  const Vec3 a(rect.origin.x, rect.origin.y, 0);
  const Vec3 b = Vec3(rect.origin.x + rect.size.width, rect.origin.y, 0) - a;
  const Vec3 c = Vec3(rect.origin.x, rect.origin.y + rect.size.height, 0) - a;
  Vec3 normal;
  Vec3::cross(b, c, &normal);
  const float along = normal.dot(direction);
  // The line runs parallel to the plane, so there is no single crossing, and the division below
  // would be by zero.
  if (along == 0.0f) return false;
  // The share of the way from near to far at which the plane is met. With near z at 10, far z at
  // -10 and a 100 by 50 rectangle, the normal is (0, 0, 5000) and t is -50000 / -100000 = 0.5.
  const float t = (normal.dot(a) - normal.dot(nearPoint)) / along;
  const Vec3 hit = nearPoint + direction * t;
  // Filled in even when the crossing lies outside the rectangle, but left untouched by the early
  // returns above.
  if (hitPoint) *hitPoint = hit;
  return rect.containsPoint(Vec2(hit.x, hit.y));
}

}  // namespace gx
