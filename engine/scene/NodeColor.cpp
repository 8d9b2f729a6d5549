// The node's real and displayed colour and opacity and their cascade to children.
#include "scene/Node.h"

namespace gx {

namespace {

// Truncation of real x parent / 255, computed in double precision.
uint8_t nodeMultiplyChannel(uint8_t real, uint8_t parent) {
  // The cast drops the fraction, so 128 under a parent of 128 is 64.25 and becomes 64. A parent of
  // 255 returns the real value unchanged.
  return static_cast<uint8_t>(static_cast<double>(real) * parent / 255.0);
}

const Color3B kNodeWhite(255, 255, 255);

}  // namespace

void Node::setOpacity(uint8_t opacity) {
  displayedOpacity_ = realOpacity_ = opacity;
  updateCascadeOpacity();
}

// Works from the real opacity, not the last displayed one, so repeated calls do not fade the node
// further.
void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
  displayedOpacity_ = nodeMultiplyChannel(realOpacity_, parentOpacity);
  applyDisplayedColor();
  if (cascadeOpacityEnabled_) {
    // Children get the product so far, so factors build up with depth: 128 displayed as 64 gives a
    // child of 128 the value 32.
    for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
  }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
  if (cascadeOpacityEnabled_ == enabled) return;
  // Must be set before the update below, which reads the flag to decide whether to reach the
  // children.
  cascadeOpacityEnabled_ = enabled;
  if (enabled) {
    updateCascadeOpacity();
  } else {
    disableCascadeOpacity();
  }
}

void Node::updateCascadeOpacity() {
  // 255 is the neutral factor, kept when there is no parent or the parent does not cascade.
  uint8_t parentOpacity = 255;
  if (parent_ && parent_->isCascadeOpacityEnabled()) parentOpacity = parent_->getDisplayedOpacity();
  updateDisplayedOpacity(parentOpacity);
}

void Node::disableCascadeOpacity() {
  displayedOpacity_ = realOpacity_;
  // Passing 255 gives each child its real opacity back; children that cascade carry that on down.
  for (Node* child : children_) child->updateDisplayedOpacity(255);
}

void Node::setColor(const Color3B& color) {
  displayedColor_ = realColor_ = color;
  updateCascadeColor();
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
  displayedColor_.r = nodeMultiplyChannel(realColor_.r, parentColor.r);
  displayedColor_.g = nodeMultiplyChannel(realColor_.g, parentColor.g);
  displayedColor_.b = nodeMultiplyChannel(realColor_.b, parentColor.b);
  applyDisplayedColor();
  if (cascadeColorEnabled_) {
    for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
  }
}

void Node::setCascadeColorEnabled(bool enabled) {
  if (cascadeColorEnabled_ == enabled) return;
  cascadeColorEnabled_ = enabled;
  if (enabled) {
    updateCascadeColor();
  } else {
    disableCascadeColor();
  }
}

void Node::updateCascadeColor() {
  Color3B parentColor = kNodeWhite;
  if (parent_ && parent_->isCascadeColorEnabled()) parentColor = parent_->getDisplayedColor();
  updateDisplayedColor(parentColor);
}

void Node::disableCascadeColor() {
  // White is neutral in all three channels, so children return to their real colours.
  for (Node* child : children_) child->updateDisplayedColor(kNodeWhite);
}

}  // namespace gx
