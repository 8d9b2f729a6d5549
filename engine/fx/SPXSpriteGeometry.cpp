// Sizes of an SPX sprite's actions and frames, free-standing frame nodes and
// clones. References outside the tables count as no frame.
#include <algorithm>
#include <cmath>
#include <new>

#include "fx/SPXData.h"
#include "fx/SPXFrameNode.h"
#include "fx/SPXSprite.h"

namespace gx {

// Uses only the bounds stored with the action; unlike computeBounds, it does not fall back to the
// file's or a frame's bounds when they are empty.
Rect SPX_Sprite::getActionRect(const std::string& actionName) const {
  if (!data_ || actionName.empty()) return bounds_;
  const int index = data_->getActionIndex(actionName.c_str());
  if (index < 0) return Rect();
  const SPX_Rect& r = data_->actions[static_cast<size_t>(index)].bounds;
  // The same y flip as in computeBounds: a bottom of 5 becomes an origin y of -5.
  return Rect(r.left, -r.bottom, r.width(), r.height());
}

Size SPX_Sprite::getFrameSize(bool unscaled) {
  if (!data_ || data_->actions.empty() || data_->frames.empty()) return touchSize_;
  if (actionIndex_ < 0 || actionIndex_ >= static_cast<int>(data_->actions.size())) actionIndex_ = 0;
  const SPX_Action& action = data_->actions[static_cast<size_t>(actionIndex_)];
  if (action.frameRefs.empty()) return touchSize_;
  // The reset is written to the sprite, so asking for the size can change which frame plays next.
  if (frameIndex_ < 0 || frameIndex_ >= static_cast<int>(action.frameRefs.size())) frameIndex_ = 0;
  const SPX_Frame* frame = frameAt(action.frameRefs[static_cast<size_t>(frameIndex_)].frameIndex);
  // A reference outside the table is measured as the file's first frame.
  if (frame == nullptr) frame = &data_->frames[0];
  Size size(frame->bounds.width(), frame->bounds.height());
  if (!unscaled) {
    size.width *= getScaleX();
    size.height *= getScaleY();
  }
  return size;
}

float SPX_Sprite::getMaxFrameHeight(bool unscaled) {
  if (!data_ || data_->actions.empty()) return 0;
  if (actionIndex_ < 0 || actionIndex_ >= static_cast<int>(data_->actions.size())) actionIndex_ = 0;
  float scale = 1;
  // Includes the parent's scale as well, while getFrameSize applies only the sprite's own.
  if (!unscaled) scale = getScaleY() * (getParent() ? getParent()->getScaleY() : 1.0f);
  float tallest = 0;
  for (const SPX_FrameRef& ref : data_->actions[static_cast<size_t>(actionIndex_)].frameRefs) {
    const SPX_Frame* frame = frameAt(ref.frameIndex);
    if (frame == nullptr) continue;
    // Fractions are cut off: heights 45 and 41 at scale 1.5 give 67.5, kept as 67, and 61.5 does
    // not exceed it. A negative scale leaves the result at 0.
    tallest = std::trunc(std::max(tallest, frame->bounds.height() * scale));
  }
  return tallest;
}

SPX_FrameNode* SPX_Sprite::createFrameNode(const char* actionName, int framePosition) {
  if (!data_ || framePosition < 0) return nullptr;
  int index = actionIndex_;
  if (actionName) {
    const int named = data_->getActionIndex(actionName);
    if (named >= 0) index = named;
  }
  if (index < 0 || index >= static_cast<int>(data_->actions.size())) return nullptr;
  const SPX_Action& action = data_->actions[static_cast<size_t>(index)];
  if (action.frameRefs.empty()) return nullptr;
  // A position past the end uses the first frame, whereas a negative one has already returned
  // null.
  if (framePosition >= static_cast<int>(action.frameRefs.size())) framePosition = 0;
  const SPX_Frame* frame = frameAt(action.frameRefs[static_cast<size_t>(framePosition)].frameIndex);
  if (frame == nullptr) return nullptr;
  // The node gets this sprite as its owner but is not added to it; the caller has to attach or
  // retain it.
  SPX_FrameNode* node = SPX_FrameNode::create(this);
  if (node) node->addTilesOf(*frame);
  return node;
}

SPX_Sprite* SPX_Sprite::clone() const {
  SPX_Sprite* copy = SPX_Sprite::create();
  if (copy == nullptr || data_ == nullptr) return copy;
  const SPX_Action* action = currentAction();
  // Set before initWithSpxData, which keeps a valid index and derives the transform and bounds
  // from it.
  copy->actionIndex_ = actionIndex_;
  copy->frameIndex_ = 0;
  copy->rememberedAction_ = action ? action->name : std::string();
  copy->actionEnded_ = false;
  // The copy shares the data and adds its own use. Since bindLoaded is not involved, the load
  // countdowns stay off and loaded handlers added to the copy do not run for this binding.
  copy->initWithSpxData(data_);
  return copy;
}

}  // namespace gx
