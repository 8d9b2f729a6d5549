// A sprite's side of a sprite batch node: joining and leaving, the dirty flags
// that decide when its atlas quad is recomputed, and that computation.
#include "base/Log.h"
#include "renderer/TextureAtlas.h"
#include "scene/Sprite.h"
#include "scene/SpriteBatchNode.h"

namespace gx {

// Joining takes over the node's atlas but leaves atlasIndex_ alone. Leaving drops the index, the
// atlas and both dirty flags, so no later update can write into a slot the sprite no longer has.
void Sprite::setBatchNode(SpriteBatchNode* batchNode) {
  batchNode_ = batchNode;
  if (batchNode) {
    renderMode_ = RenderMode::QUAD_BATCHNODE;
    transformToBatch_ = Mat4::IDENTITY;
    textureAtlas_ = batchNode->getTextureAtlas();
    return;
  }
  if (renderMode_ != RenderMode::SLICE9) renderMode_ = RenderMode::QUAD;
  atlasIndex_ = INDEX_NOT_INITIALIZED;
  textureAtlas_ = nullptr;
  recursiveDirty_ = false;
  setDirty(false);
  // While batched, the corners were stored already transformed into the batch node's space. A
  // sprite drawn alone needs them in its own space again: an offset of (2, 3) with a 10 by 20
  // rectangle gives corners from (2, 3) to (12, 23).
  const float x1 = offsetPosition_.x, y1 = offsetPosition_.y;
  const float x2 = x1 + rect_.size.width, y2 = y1 + rect_.size.height;
  quad_.bl.vertices = Vec3(x1, y1, 0);
  quad_.br.vertices = Vec3(x2, y1, 0);
  quad_.tl.vertices = Vec3(x1, y2, 0);
  quad_.tr.vertices = Vec3(x2, y2, 0);
}

// recursiveDirty_ says the sprites below were marked too, so a run of setter calls walks the
// subtree once; updateTransform clears it.
void Sprite::setMarkDirty() {
  if (recursiveDirty_) return;
  recursiveDirty_ = true;
  setDirty(true);
  if (!children_.empty()) markDirtyDownward(true);
}

void Sprite::markDirtyDownward(bool value) {
  recursiveDirty_ = value;
  setDirty(value);
  // Children are marked as well because their transformToBatch_ is a product with this sprite's
  // matrix.
  for (Node* child : children_)
    if (auto* sprite = dynamic_cast<Sprite*>(child)) sprite->markDirtyDownward(true);
}

// Sorting starts at the top and returns at once from a sprite whose flag is clear, so each sprite
// ancestor must be flagged for the sort to get down here. The climb ends at an ancestor already
// flagged or just below the batch node.
void Sprite::markReorderDirtyUpward() {
  if (reorderChildDirty_) return;
  reorderChildDirty_ = true;
  Node* parent = parent_;
  if (parent && parent != batchNode_) {
    if (auto* sprite = dynamic_cast<Sprite*>(parent)) sprite->markReorderDirtyUpward();
  }
}

// This setter and those after it that call setMarkDirty store the value through Node first. The
// atlas holds transformed corners, so without the mark the old placement would stay on screen.
void Sprite::setPosition(const Vec2& pos) {
  Node::setPosition(pos);
  setMarkDirty();
}
void Sprite::setPosition(float x, float y) {
  Node::setPosition(x, y);
  setMarkDirty();
}
void Sprite::setPositionZ(float positionZ) {
  Node::setPositionZ(positionZ);
  setMarkDirty();
}
void Sprite::setRotation(float rotation) {
  Node::setRotation(rotation);
  setMarkDirty();
}
void Sprite::setRotationSkewX(float rotationX) {
  Node::setRotationSkewX(rotationX);
  setMarkDirty();
}
void Sprite::setRotationSkewY(float rotationY) {
  Node::setRotationSkewY(rotationY);
  setMarkDirty();
}
void Sprite::setSkewX(float sx) {
  Node::setSkewX(sx);
  setMarkDirty();
}
void Sprite::setSkewY(float sy) {
  Node::setSkewY(sy);
  setMarkDirty();
}
void Sprite::setScaleX(float scaleX) {
  Node::setScaleX(scaleX);
  setMarkDirty();
}
void Sprite::setScaleY(float scaleY) {
  Node::setScaleY(scaleY);
  setMarkDirty();
}
void Sprite::setScale(float scale) {
  Node::setScale(scale);
  setMarkDirty();
}
void Sprite::setScale(float scaleX, float scaleY) {
  Node::setScale(scaleX, scaleY);
  setMarkDirty();
}
void Sprite::setAnchorPoint(const Vec2& anchor) {
  Node::setAnchorPoint(anchor);
  setMarkDirty();
}
// Visibility counts as a geometry change, since updateTransform hides a batched sprite by
// collapsing its quad.
void Sprite::setVisible(bool visible) {
  Node::setVisible(visible);
  setMarkDirty();
}
void Sprite::setIgnoreAnchorPointForPosition(bool value) { Node::setIgnoreAnchorPointForPosition(value); }

void Sprite::addChild(Node* child, int zOrder, int tag) {
  if (!child) return;
  if (batchNode_) {
    if (refuseNonSpriteInBatch(child, "Sprite::addChild")) return;
    // Only a child without a parent gets a quad here. The cast relies on the refusal above having
    // let nothing but sprites through.
    if (!child->getParent()) {
      batchNode_->appendChild(static_cast<Sprite*>(child));
      if (!reorderChildDirty_) markReorderDirtyUpward();
    }
  }
  Node::addChild(child, zOrder, tag);
}

void Sprite::addChild(Node* child, int zOrder, const std::string& name) {
  if (!child) return;
  if (batchNode_) {
    if (refuseNonSpriteInBatch(child, "Sprite::addChild")) return;
    if (!child->getParent()) {
      batchNode_->appendChild(static_cast<Sprite*>(child));
      if (!reorderChildDirty_) markReorderDirtyUpward();
    }
  }
  Node::addChild(child, zOrder, name);
}

void Sprite::reorderChild(Node* child, int zOrder) {
  if (child && batchNode_ && !reorderChildDirty_) {
    markReorderDirtyUpward();
    // The upward marking stops short of the batch node, so the node has to be told separately.
    batchNode_->reorderBatch(true);
  }
  Node::reorderChild(child, zOrder);
}

void Sprite::removeChild(Node* child, bool cleanup) {
  // The quad goes first, while the parent link still proves that the child belongs here.
  if (child && batchNode_ && child->getParent() == this)
    if (auto* sprite = dynamic_cast<Sprite*>(child)) batchNode_->removeSpriteFromAtlas(sprite);
  Node::removeChild(child, cleanup);
}

void Sprite::removeAllChildrenWithCleanup(bool cleanup) {
  if (batchNode_) {
    for (Node* child : children_)
      if (auto* sprite = dynamic_cast<Sprite*>(child)) batchNode_->removeSpriteFromAtlas(sprite);
  }
  Node::removeAllChildrenWithCleanup(cleanup);
}

void Sprite::sortAllChildren() {
  if (!reorderChildDirty_) return;
  Node::sortAllChildren();
  // Atlas order depends on the whole tree, so a batched sprite sorts its descendants too.
  if (batchNode_)
    for (Node* child : children_) child->sortAllChildren();
  reorderChildDirty_ = false;
}

// Reads the parent's transformToBatch_ and shouldBeHidden_, so a parent sprite must be updated
// before its children. A direct child of the batch node starts from its own transform.
void Sprite::updateTransform() {
  if (batchNode_ && isDirty()) {
    auto* parentSprite = parent_ && parent_ != batchNode_ ? dynamic_cast<Sprite*>(parent_) : nullptr;
    if (!visible_ || (parentSprite && parentSprite->shouldBeHidden_)) {
      // The quad keeps its slot in the atlas, so a hidden sprite is shrunk to a single point that
      // covers no pixels.
      quad_.bl.vertices = quad_.br.vertices = quad_.tl.vertices = quad_.tr.vertices = Vec3(0, 0, 0);
      shouldBeHidden_ = true;
    } else {
      shouldBeHidden_ = false;
      transformToBatch_ = parentSprite ? parentSprite->transformToBatch_ * getNodeToParentTransform()
                                       : getNodeToParentTransform();
      const float* m = transformToBatch_.m;
      // The matrix is column-major, and (x, y) becomes (a*x + c*y + tx, b*x + d*y + ty). With
      // scale 2 and translation (100, 50), corner (3, 4) lands on (106, 58).
      const float a = m[0], b = m[1], c = m[4], d = m[5], tx = m[12], ty = m[13];
      const float x1 = offsetPosition_.x, y1 = offsetPosition_.y;
      const float x2 = x1 + rect_.size.width, y2 = y1 + rect_.size.height;
      auto place = [&](float px, float py) { return Vec3(tx + px * a + py * c, ty + px * b + py * d, positionZ_); };
      quad_.bl.vertices = place(x1, y1);
      quad_.br.vertices = place(x2, y1);
      quad_.tl.vertices = place(x1, y2);
      quad_.tr.vertices = place(x2, y2);
      fillQuadTexCoords(rect_);
    }
    // An index outside 0 to capacity - 1 has no slot, so nothing is written.
    if (textureAtlas_ && atlasIndex_ >= 0 && atlasIndex_ < textureAtlas_->getCapacity())
      textureAtlas_->updateQuad(&quad_, atlasIndex_);
    recursiveDirty_ = false;
    setDirty(false);
  }
  Node::updateTransform();
}

}  // namespace gx
