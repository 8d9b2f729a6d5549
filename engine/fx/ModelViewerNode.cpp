/*
 * Turns touch drags into a rotation matrix on rotNode_. A touch becomes whole pixels, spherePoint
 * lifts them onto a unit half-sphere, dragTo makes a quaternion from the start and current points,
 * and apply folds it into view_ and hands that to the node. A move then makes its own point the
 * new start while it lies inside the viewer, so a long drag is a chain of small turns. apply takes
 * previousRotation_ out before it puts the new turn in, so the two must be kept in step.
 */
#include "fx/ModelViewerNode.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "base/Touch.h"

namespace gx {

namespace {

// Whole pixels counted from the GL origin, rounded down: a touch just left of or
// below the origin is at -1, outside the viewer, not at 0. Far-off or invalid
// locations stay outside too.
int modelViewerPixel(float v) {
  // Written as a negated range so that NaN, which fails both comparisons, also ends at -1; the
  // bounds keep the cast below within int.
  if (!(v > -1e9f && v < 1e9f)) return -1;
  return static_cast<int>(std::floor(v));
}

}  // namespace

ModelViewerNode* ModelViewerNode::create() {
  auto* node = new (std::nothrow) ModelViewerNode();
  if (!node) return nullptr;
  if (!node->init()) {
    delete node;
    return nullptr;
  }
  node->setTouchEnabled(true);
  node->autorelease();
  return node;
}

ModelViewerNode::~ModelViewerNode() = default;

bool ModelViewerNode::init() {
  if (!Widget::init()) return false;
  rotNode_ = Node::create();
  if (!rotNode_) return false;
  addChild(rotNode_);
  return true;
}

void ModelViewerNode::setContentSize(const Size& size) {
  Widget::setContentSize(size);
  width_ = static_cast<int>(size.width);
  height_ = static_cast<int>(size.height);
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  const float larger = std::max(w, h);
  aspect_ = larger > 0 ? std::min(w, h) / larger : 0;
  // rotNode_ is null until init has made it; a size set before then only updates the numbers.
  if (rotNode_) rotNode_->setPosition(w / 2, h / 2);
}

Vec3 ModelViewerNode::spherePoint(int x, int y) const {
  const float halfX = static_cast<float>(width_) * 0.5f, halfY = static_cast<float>(height_) * 0.5f;
  // The radius is the half size times aspect_: at 200 by 100 it is 50 across and 25 up, so pixel
  // (100, 50) gives (0, 0, 1) and (125, 50) gives about (0.5, 0, 0.87).
  float dx = (static_cast<float>(x) - halfX) / (halfX * aspect_);
  float dy = (static_cast<float>(y) - halfY) / (halfY * aspect_);
  const float e = dx * dx + dy * dy;
  float z = 0;
  // Past the rim the point is pulled back onto it with z 0, which also keeps a negative number out
  // of the square root.
  if (e > 1) {
    const float len = std::sqrt(e);
    dx /= len;
    dy /= len;
  } else {
    z = std::sqrt(1 - e);
  }
  return Vec3(dx, dy, z);
}

void ModelViewerNode::begin(int x, int y) {
  if (x < 0 || x >= width_ || y < 0 || y >= height_) return;
  dragging_ = true;
  startPoint_ = spherePoint(x, y);
}

void ModelViewerNode::dragTo(int x, int y) {
  if (!dragging_) return;
  currentPoint_ = spherePoint(x, y);
  const float dot = startPoint_.dot(currentPoint_);
  // Opposite points (both on the rim) give s = 0 below: turn half-way round instead.
  if (dot <= -1) {
    Vec3::cross(startPoint_, Vec3(0, 0, 1), &axis_);
    rotation_ = Quaternion(axis_, static_cast<float>(M_PI));
  } else {
    Vec3::cross(startPoint_, currentPoint_, &axis_);
    // The result is not of unit length, so apply normalises it. Points 90 degrees apart give dot 0
    // and s 1: a turn of about 53 degrees, which apply doubles to about 106.
    const float s = std::sqrt(dot + 1);
    rotation_ = Quaternion(axis_.x / (2 * s), axis_.y / (2 * s), axis_.z / (2 * s), s);
  }
}

void ModelViewerNode::apply() {
  Quaternion q = rotation_;
  q.normalize();
  const Quaternion once = q;
  q.multiply(once);
  Mat4 r;
  Mat4::createRotation(q, &r);
  // Cleared so that the turn does not swing the translation round the origin; the centre is
  // written back after the product.
  view_.m[12] = 0;
  view_.m[13] = 0;
  view_ = r * previousRotation_.getInversed() * view_;
  previousRotation_ = r;
  view_.m[12] = getContentSize().width / 2;
  view_.m[13] = getContentSize().height / 2;
  rotNode_->setNodeToParentTransform(view_);
}

void ModelViewerNode::reset() {
  view_ = Mat4();
  apply();
}

bool ModelViewerNode::onTouchBegan(Touch* touch, Event* event) {
  if (!Widget::onTouchBegan(touch, event)) return false;
  const Vec2 p = touch->getLocation();
  begin(modelViewerPixel(p.x), modelViewerPixel(p.y));
  previousRotation_ = Mat4();
  return true;
}

void ModelViewerNode::onTouchMoved(Touch* touch, Event* event) {
  Widget::onTouchMoved(touch, event);
  const Vec2 p = touch->getLocation();
  const int x = modelViewerPixel(p.x), y = modelViewerPixel(p.y);
  dragTo(x, y);
  apply();
  // Cleared first, so begin leaves it clear when the finger is outside. previousRotation_ then
  // returns to identity because view_ keeps this turn for good.
  dragging_ = false;
  begin(x, y);
  previousRotation_ = Mat4();
}

void ModelViewerNode::onTouchEnded(Touch* touch, Event* event) {
  Widget::onTouchEnded(touch, event);
  dragging_ = false;
  apply();
}

void ModelViewerNode::onTouchCancelled(Touch* touch, Event* event) {
  Widget::onTouchCancelled(touch, event);
  dragging_ = false;
  apply();
}

}  // namespace gx
