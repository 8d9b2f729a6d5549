// Touches on an SPX sprite: hit tests against the current frame's collision
// rectangles, and the touch and click handlers they lead to.
#include "base/Touch.h"
#include "fx/SPXData.h"
#include "fx/SPXSprite.h"

namespace gx {

const SPX_Frame* SPX_Sprite::frameAt(int frameId) const {
  if (!data_ || frameId < 0 || frameId >= static_cast<int>(data_->frames.size())) return nullptr;
  return &data_->frames[static_cast<size_t>(frameId)];
}

bool SPX_Sprite::hitTest(Touch* touch) {
  Node* parent = getParent();
  if (touch == nullptr || parent == nullptr) return false;
  for (Node* n = parent; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  const float sx = getScaleX();
  const float sy = getScaleY();
  // p and every box below are shifted by the bounds origin, which cancels out.
  Vec2 p = parent->convertToNodeSpace(touch->getLocation());
  p.x += bounds_.origin.x * sx;
  p.y += bounds_.origin.y * sy;
  Rect box = getBoundingBox();
  const int frameId = getCurrentFrameId();
  if (frameId == -1) {
    if (touchSize_.width == 0 || touchSize_.height == 0) return false;
    // The touch size stands in for the missing frame, centred on the position.
    const Rect area(box.origin.x - touchSize_.width / 2, box.origin.y - touchSize_.height / 2, touchSize_.width,
                    touchSize_.height);
    return area.containsPoint(p);
  }
  const SPX_Frame* frame = frameAt(frameId);
  if (frame == nullptr) return false;
  if (frame->collisions.empty()) {
    box.origin.x += bounds_.origin.x * sx;
    box.origin.y += bounds_.origin.y * sy;
    return box.containsPoint(p);
  }
  if (transform_ == 2) p.x += (-bounds_.size.width - 2 * bounds_.origin.x) * sx;
  for (const SPX_Rect& c : frame->collisions) {
    const float width = c.width();
    const float left = transform_ == 2 ? -(c.left + width) : c.left;
    // Collision rectangles are in frame coordinates like the tiles: measured from
    // the SPX origin, whatever the frame's own bounds.
    const Rect test(box.origin.x + left * sx, box.origin.y - c.bottom * sy, width * sx, c.height() * sy);
    if (test.containsPoint(p)) return true;
  }
  return false;
}

bool SPX_Sprite::onTouchBegan(Touch* touch, Event*) {
  retain();
  const bool claimed = hitTest(touch) && isTouchEnabled();
  if (claimed && touchHandler_) {
    TouchHandler handler = touchHandler_;  // the handler may replace itself
    handler(this, touch->getLocation(), "began");
  }
  release();
  return claimed;
}

void SPX_Sprite::onTouchMoved(Touch* touch, Event*) {
  if (!touchHandler_ || touch == nullptr) return;
  retain();
  TouchHandler handler = touchHandler_;
  handler(this, touch->getLocation(), "moved");
  release();
}

void SPX_Sprite::onTouchEnded(Touch* touch, Event*) {
  retain();
  if (hitTest(touch)) {
    if (clickHandler_) {
      SpriteHandler click = clickHandler_;
      click(this);
    }
    if (touchHandler_) {
      TouchHandler handler = touchHandler_;
      handler(this, touch->getLocation(), "ended");
    }
  }
  release();
}

void SPX_Sprite::onTouchCancelled(Touch* touch, Event*) {
  if (!touchHandler_ || touch == nullptr) return;
  retain();
  TouchHandler handler = touchHandler_;
  handler(this, touch->getLocation(), "cancelled");
  release();
}

}  // namespace gx
