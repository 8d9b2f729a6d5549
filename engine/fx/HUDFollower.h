#pragma once

#include "scene/Node.h"

namespace gx {

// Keeps interface elements (names, health bars) over a moving node; can force its 2D
// content into the 2D queue under a 3D camera so it draws on top of the scene.
// The target and the space node are not retained: they are forgotten the first visit
// after they are destroyed.
class HUDFollower : public Node {
 public:
  static HUDFollower* create();
  ~HUDFollower() override;

  void setTarget(Node* target);
  void setSpaceNode(Node* spaceNode);
  void setForce2DQueue(bool force) { force2DQueue_ = force; }
  void setFollowEnabled(bool follow) { followEnabled_ = follow; }
  Node* getTarget() const { return target_; }
  Node* getSpaceNode() const { return spaceNode_; }

  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  using Node::visit;

 private:
  Node* spaceNode_ = nullptr;
  Node* target_ = nullptr;
  bool force2DQueue_ = true;
  bool followEnabled_ = true;
};

}  // namespace gx
