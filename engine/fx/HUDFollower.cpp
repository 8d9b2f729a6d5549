/*
 * A node that moves itself onto a target each time it is visited, then visits its children as
 * usual. Target and space node are registered with RefLiveSet when set and looked up there before
 * use, so one that has gone is forgotten.
 */
#include "fx/HUDFollower.h"

#include <new>

#include "base/RefLiveSet.h"
#include "renderer/Renderer.h"

namespace gx {

HUDFollower* HUDFollower::create() {
  auto* node = new (std::nothrow) HUDFollower();
  if (!node) return nullptr;
  if (!node->init()) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

HUDFollower::~HUDFollower() = default;

void HUDFollower::setTarget(Node* target) {
  if (target == target_) return;
  RefLiveSet::add(target);
  target_ = target;
}

void HUDFollower::setSpaceNode(Node* spaceNode) {
  if (spaceNode == spaceNode_) return;
  RefLiveSet::add(spaceNode);
  spaceNode_ = spaceNode;
}

void HUDFollower::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  if (followEnabled_) {
    if (target_ && !RefLiveSet::contains(target_)) target_ = nullptr;
    if (spaceNode_ && !RefLiveSet::contains(spaceNode_)) spaceNode_ = nullptr;
    if (target_) {
      Vec2 p = target_->convertToWorldSpace(target_->getPosition());
      // Without a space node the world position is used unchanged.
      if (spaceNode_) p = spaceNode_->convertToNodeSpace(p);
      setPosition(p);
    }
  }
  if (force2DQueue_) {
    // The flag is static, so it is lowered again after this subtree, before later nodes are
    // visited.
    Renderer::setCullingFlag(true);
    Node::visit(renderer, parentTransform, parentFlags);
    Renderer::setCullingFlag(false);
  } else {
    Node::visit(renderer, parentTransform, parentFlags);
  }
}

}  // namespace gx
