/*
 * Keeps a second list of children beside Node's own and runs it through the same events. Adding a
 * child retains it, brings it to this node's running state and marks the list unsorted; visit
 * sorts both lists and weaves them around the node's own drawing. The enter, exit and cleanup
 * overrides call Node's version first and then walk a copy of the protected list. Colour and
 * opacity reach protected children even when cascading to the normal ones is off.
 */
#include "scene/ProtectedNode.h"

#include <algorithm>
#include <new>

#include "base/Director.h"

namespace gx {

namespace {

// The z order fills the high half and the arrival number the low half, so arrival decides only
// between equal z values. For example, z -1 with arrival 5 gives -4294967291, below anything at z
// 0. Multiplying avoids shifting a negative number left, which older C++ leaves undefined.
int64_t protectedSortKey(const Node* node) {
  return static_cast<int64_t>(node->getLocalZOrder()) * (int64_t{1} << 32) +
         static_cast<int64_t>(node->getOrderOfArrival());
}

// The result is cut off, not rounded: 128 under 128 gives 64.25 and so 64. A parent value of 255
// leaves the channel unchanged, which the disableCascade methods rely on.
uint8_t protectedMultiplyChannel(uint8_t real, uint8_t parent) {
  return static_cast<uint8_t>(static_cast<double>(real) * parent / 255.0);
}

}  // namespace

ProtectedNode* ProtectedNode::create() {
  auto* node = new (std::nothrow) ProtectedNode();
  if (node && node->init()) {
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

ProtectedNode::~ProtectedNode() {
  // All parent links are cleared before the first release, so no child can reach this
  // half-destroyed node while a sibling is being deleted.
  for (Node* child : protectedChildren_) child->setParent(nullptr);
  for (Node* child : protectedChildren_) child->release();
}

bool ProtectedNode::holdsChild(const Node* child) const {
  return listHolds(protectedChildren_, child) || Node::holdsChild(child);
}

void ProtectedNode::addProtectedChild(Node* child) {
  // The shorter overloads read the child's own z order or tag, so they must turn null away before
  // passing it on.
  if (!child) return;
  addProtectedChild(child, child->getLocalZOrder(), child->getTag());
}

void ProtectedNode::addProtectedChild(Node* child, int localZOrder) {
  if (!child) return;
  addProtectedChild(child, localZOrder, child->getTag());
}

// The child is fully set up, with its order, parent and arrival number, before onEnter runs, so
// its callbacks see a finished placement. If this node is not running, the child is entered later
// by this node's own onEnter.
void ProtectedNode::addProtectedChild(Node* child, int localZOrder, int tag) {
  if (refusesChild(child, "ProtectedNode::addProtectedChild")) return;
  if (protectedChildren_.empty()) protectedChildren_.reserve(4);
  reorderProtectedChildDirty_ = true;
  protectedChildren_.push_back(child);
  child->retain();
  child->setLocalZOrder(localZOrder);
  child->setTag(tag);
  child->setGlobalZOrder(globalZOrder_);
  child->setParent(this);
  child->updateOrderOfArrival();
  if (running_) {
    child->onEnter();
    // A child added while a transition is still going on gets this call later, along with its
    // siblings.
    if (transitionFinished_) child->onEnterTransitionDidFinish();
  }
  if (cascadeColorEnabled_) updateCascadeColor();
  if (cascadeOpacityEnabled_) updateCascadeOpacity();
  if (child->getCameraMask() != cameraMask_) child->setCameraMask(cameraMask_, true);
}

// Tags need not be unique; the first match in the list's current order is returned, and that order
// can change when the list is sorted.
Node* ProtectedNode::getProtectedChildByTag(int tag) {
  for (Node* child : protectedChildren_) {
    if (child && child->getTag() == tag) return child;
  }
  return nullptr;
}

void ProtectedNode::removeProtectedChild(Node* child, bool cleanup) {
  if (protectedChildren_.empty()) return;
  if (std::find(protectedChildren_.begin(), protectedChildren_.end(), child) ==
      protectedChildren_.end()) {
    return;
  }
  if (running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  child->setParent(nullptr);
  // The exit and cleanup callbacks may have changed the list, so the position is looked up afresh.
  // If the child is already gone, its reference went with it and must not be released twice.
  auto it = std::find(protectedChildren_.begin(), protectedChildren_.end(), child);
  if (it == protectedChildren_.end()) return;
  protectedChildren_.erase(it);
  child->release();
}

void ProtectedNode::removeProtectedChildByTag(int tag, bool cleanup) {
  if (Node* child = getProtectedChildByTag(tag)) removeProtectedChild(child, cleanup);
}

void ProtectedNode::removeAllProtectedChildren() { removeAllProtectedChildrenWithCleanup(true); }

void ProtectedNode::removeAllProtectedChildrenWithCleanup(bool cleanup) {
  detachAllFrom(protectedChildren_, cleanup);
}

// Just marks the list; the sorting itself waits for the next visit, so many changes in a frame
// cost one sort. The new arrival number settles the child's place among siblings of equal z.
void ProtectedNode::reorderProtectedChild(Node* child, int localZOrder) {
  if (!child) return;
  reorderProtectedChildDirty_ = true;
  child->updateOrderOfArrival();
  child->setLocalZOrder(localZOrder);
}

void ProtectedNode::sortAllProtectedChildren() {
  if (!reorderProtectedChildDirty_) return;
  std::sort(protectedChildren_.begin(), protectedChildren_.end(),
            [](const Node* a, const Node* b) { return protectedSortKey(a) < protectedSortKey(b); });
  reorderProtectedChildDirty_ = false;
}

void ProtectedNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  if (!visible_) return;
  const bool visibleByCamera = isVisibleToVisitingCamera();
  // A node without a parent goes on even if the camera does not see it, so its children still get
  // their visit; its own draw is skipped further down.
  if (!visibleByCamera && parent_) return;
  const uint32_t flags = processParentTransform(parentTransform, parentFlags);

  director_->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  director_->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, modelViewTransform_);

  // Both lists must be sorted first, because the loops below stop at the first child with z 0 or
  // more. The resulting order is normal children below 0, protected below 0, this node, the
  // remaining protected, the remaining normal. Protected children therefore stay closest to the
  // node's own picture.
  sortAllChildren();
  sortAllProtectedChildren();
  size_t i = 0, j = 0;
  for (; i < children_.size(); ++i) {
    Node* child = children_[i];
    if (!child || child->getLocalZOrder() >= 0) break;
    child->visit(renderer, modelViewTransform_, flags);
  }
  for (; j < protectedChildren_.size(); ++j) {
    Node* child = protectedChildren_[j];
    if (!child || child->getLocalZOrder() >= 0) break;
    child->visit(renderer, modelViewTransform_, flags);
  }
  if (visibleByCamera) draw(renderer, modelViewTransform_, flags);
  for (; j < protectedChildren_.size(); ++j) {
    if (protectedChildren_[j]) protectedChildren_[j]->visit(renderer, modelViewTransform_, flags);
  }
  for (; i < children_.size(); ++i) {
    if (children_[i]) children_[i]->visit(renderer, modelViewTransform_, flags);
  }

  director_->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

void ProtectedNode::onEnter() {
  Node::onEnter();
  // The loop walks a copy because a child's callback may add or remove protected children, which
  // would invalidate iterators into the live list. The three methods that follow and cleanup do
  // the same.
  const Children children = protectedChildren_;
  for (Node* child : children) child->onEnter();
}

void ProtectedNode::onEnterTransitionDidFinish() {
  Node::onEnterTransitionDidFinish();
  const Children children = protectedChildren_;
  for (Node* child : children) child->onEnterTransitionDidFinish();
}

void ProtectedNode::onExitTransitionDidStart() {
  Node::onExitTransitionDidStart();
  const Children children = protectedChildren_;
  for (Node* child : children) child->onExitTransitionDidStart();
}

void ProtectedNode::onExit() {
  Node::onExit();
  const Children children = protectedChildren_;
  for (Node* child : children) child->onExit();
}

void ProtectedNode::cleanup() {
  Node::cleanup();
  const Children children = protectedChildren_;
  for (Node* child : children) child->cleanup();
}

void ProtectedNode::setGlobalZOrder(float globalZOrder) {
  Node::setGlobalZOrder(globalZOrder);
  for (Node* child : protectedChildren_) child->setGlobalZOrder(globalZOrder);
}

void ProtectedNode::setCameraMask(uint16_t mask, bool applyChildren) {
  Node::setCameraMask(mask, applyChildren);
  if (applyChildren) {
    for (Node* child : protectedChildren_) child->setCameraMask(mask, applyChildren);
  }
}

void ProtectedNode::updateDisplayedOpacity(uint8_t parentOpacity) {
  displayedOpacity_ = protectedMultiplyChannel(realOpacity_, parentOpacity);
  applyDisplayedColor();
  if (cascadeOpacityEnabled_) {
    for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
  }
  // Not tied to the cascade flag: these children make up the node's own look and must fade with
  // it. With a real opacity of 128 under a parent of 128, they receive 64 as their parent value.
  for (Node* child : protectedChildren_) child->updateDisplayedOpacity(displayedOpacity_);
}

void ProtectedNode::updateDisplayedColor(const Color3B& parentColor) {
  displayedColor_.r = protectedMultiplyChannel(realColor_.r, parentColor.r);
  displayedColor_.g = protectedMultiplyChannel(realColor_.g, parentColor.g);
  displayedColor_.b = protectedMultiplyChannel(realColor_.b, parentColor.b);
  applyDisplayedColor();
  if (cascadeColorEnabled_) {
    for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
  }
  for (Node* child : protectedChildren_) child->updateDisplayedColor(displayedColor_);
}

void ProtectedNode::disableCascadeOpacity() {
  displayedOpacity_ = realOpacity_;
  // Passing 255 as the parent value brings each child back to its own opacity.
  for (Node* child : children_) child->updateDisplayedOpacity(255);
  for (Node* child : protectedChildren_) child->updateDisplayedOpacity(255);
}

void ProtectedNode::disableCascadeColor() {
  const Color3B white(255, 255, 255);
  for (Node* child : children_) child->updateDisplayedColor(white);
  for (Node* child : protectedChildren_) child->updateDisplayedColor(white);
}

}  // namespace gx
