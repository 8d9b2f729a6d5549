#include "3d/AttachNode.h"

#include "3d/Skeleton3D.h"

namespace gx {

AttachNode* AttachNode::create(Bone3D* attachBone) {
  auto* node = new AttachNode();
  if (attachBone) attachBone->retain();
  node->_attachBone = attachBone;
  node->autorelease();
  return node;
}

AttachNode::AttachNode() {
  // The sprite's colour and opacity reach what hangs on its bones.
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
}

AttachNode::~AttachNode() {
  if (_attachBone) _attachBone->release();
}

const Mat4& AttachNode::getNodeToParentTransform() const {
  const Mat4& local = Node::getNodeToParentTransform();
  if (!_attachBone) return local;
  _transformToParent = _attachBone->getWorldMat() * local;
  return _transformToParent;
}

Mat4 AttachNode::getNodeToWorldTransform() const { return Node::getNodeToWorldTransform(); }

// The inverse of the node-to-world matrix, bone included, so points convert
// both ways through the bone.
Mat4 AttachNode::getWorldToNodeTransform() const { return getNodeToWorldTransform().getInversed(); }

void AttachNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t /*parentFlags*/) {
  // The bone moves without marking the node: recompute the transform every frame.
  Node::visit(renderer, parentTransform, FLAGS_DIRTY_MASK);
}

}  // namespace gx
