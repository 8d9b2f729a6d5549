#pragma once
// A child of a 3D sprite that follows one bone: nodes hung on it move with the bone.
#include "scene/Node.h"

namespace gx {

class Bone3D;

class AttachNode : public Node {
 public:
  static AttachNode* create(Bone3D* attachBone);

  // Scripts make attach nodes with "new": without a bone the node is a plain node.
  AttachNode();

  using Node::visit;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  const Mat4& getNodeToParentTransform() const override;
  using Node::getNodeToParentTransform;
  Mat4 getNodeToWorldTransform() const override;
  Mat4 getWorldToNodeTransform() const override;

  Bone3D* getAttachBone() const { return _attachBone; }

 protected:
  ~AttachNode() override;

  // Retained: a script may keep the node after the skeleton is gone.
  Bone3D* _attachBone = nullptr;
  mutable Mat4 _transformToParent;
};

}  // namespace gx
