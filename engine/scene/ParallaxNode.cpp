// Parallax node: children placed from the node's absolute position by ratio.
#include "scene/ParallaxNode.h"

#include <cfloat>
#include <cmath>
#include <new>

#include "base/CArray.h"
#include "base/Log.h"

namespace gx {

PointObject* PointObject::create(const Vec2& ratio, const Vec2& offset) {
  auto* point = new (std::nothrow) PointObject();
  if (!point) return nullptr;
  point->initWithPoint(ratio, offset);
  point->autorelease();
  return point;
}

bool PointObject::initWithPoint(const Vec2& ratio, const Vec2& offset) {
  ratio_ = ratio;
  offset_ = offset;
  // setChild() has to follow before the point is used in a visit, which calls the child without a
  // null test.
  child_ = nullptr;
  return true;
}

ParallaxNode::ParallaxNode() { parallaxArray_ = gxArrayNew(5); }

ParallaxNode::~ParallaxNode() {
  if (parallaxArray_) gxArrayFree(parallaxArray_);
}

ParallaxNode* ParallaxNode::create() {
  auto* node = new (std::nothrow) ParallaxNode();
  if (!node) return nullptr;
  node->autorelease();
  return node;
}

void ParallaxNode::addChild(Node*, int, int) {}
void ParallaxNode::addChild(Node*, int, const std::string&) {}

void ParallaxNode::addChild(Node* child, int localZOrder, const Vec2& ratio, const Vec2& offset) {
  if (!child || !parallaxArray_) return;
  if (child->getParent()) {
    log("ParallaxNode::addChild: the child already has a parent");
    return;
  }
  PointObject* point = PointObject::create(ratio, offset);
  if (!point) return;
  point->setChild(child);
  gxArrayAppendObjectWithResize(parallaxArray_, point);

  const Vec2 pos = absolutePosition();
  // The child's position is relative to this node, so the node's own position is taken off again.
  // At x = 100 with ratio 0.5 and offset 20 the child gets -30 and appears at 70; at x = 200 it
  // gets -80 and appears at 120, half the node's movement.
  child->setPosition(pos.x * ratio.x + offset.x - pos.x, pos.y * ratio.y + offset.y - pos.y);
  Node::addChild(child, localZOrder, child->getName());
  // A refused child must not stay behind as a point the visit would move.
  if (child->getParent() != this) gxArrayRemoveObject(parallaxArray_, point, true);
}

void ParallaxNode::removeChild(Node* child, bool cleanup) {
  if (parallaxArray_) {
    for (int64_t i = 0; i < parallaxArray_->count; ++i) {
      auto* point = static_cast<PointObject*>(parallaxArray_->items[i]);
      if (point->getChild() == child) {
        // The point goes before the child does, because it does not retain the child and a visit
        // would follow a stale pointer. One match is enough: addChild() turns away a child that
        // already has a parent.
        gxArrayRemoveObjectAtIndex(parallaxArray_, i, true);
        break;
      }
    }
  }
  Node::removeChild(child, cleanup);
}

void ParallaxNode::removeAllChildrenWithCleanup(bool cleanup) {
  if (parallaxArray_) gxArrayRemoveAllObjects(parallaxArray_);
  Node::removeAllChildrenWithCleanup(cleanup);
}

Vec2 ParallaxNode::absolutePosition() const {
  Vec2 sum = position_;
  // Adds up plain positions and ignores the ancestors' scale and rotation. Moving any ancestor
  // therefore shifts the layers too.
  for (const Node* node = parent_; node; node = node->getParent()) sum += node->getPosition();
  return sum;
}

void ParallaxNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  const Vec2 pos = absolutePosition();
  // The children are placed again only after a move, and before Node::visit(), so that the new
  // positions count in the same frame.
  if (std::fabs(pos.x - lastPosition_.x) > FLT_EPSILON || std::fabs(pos.y - lastPosition_.y) > FLT_EPSILON) {
    for (int64_t i = 0; parallaxArray_ && i < parallaxArray_->count; ++i) {
      auto* point = static_cast<PointObject*>(parallaxArray_->items[i]);
      const Vec2& ratio = point->getRatio();
      const Vec2& offset = point->getOffset();
      point->getChild()->setPosition(pos.x * ratio.x + offset.x - pos.x, pos.y * ratio.y + offset.y - pos.y);
    }
    lastPosition_ = pos;
  }
  Node::visit(renderer, parentTransform, parentFlags);
}

}  // namespace gx
