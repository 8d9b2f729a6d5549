/*
 * Combines a node's ordinary transform with a user matrix built up by calls. The calls only mark
 * the matrix changed, and the product is computed when next asked for.
 */
#include "fx/TransformNode.h"

#include <new>

namespace gx {

TransformNode* TransformNode::create() {
  auto* node = new (std::nothrow) TransformNode();
  if (!node) return nullptr;
  if (!node->init()) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

TransformNode::~TransformNode() = default;

void TransformNode::reset() {
  userMatrix_ = Mat4();
  userMatrixChanged_ = true;
}

void TransformNode::translate(const Vec3& offset) {
  userMatrix_.translate(offset);
  userMatrixChanged_ = true;
}

void TransformNode::rotate(const Vec3& axis, float radians) {
  userMatrix_.rotateAxisAngle(axis, radians);
  userMatrixChanged_ = true;
}

void TransformNode::scale(const Vec3& factors) {
  userMatrix_.scale(factors);
  userMatrixChanged_ = true;
}

const Mat4& TransformNode::getNodeToParentTransform() const {
  // Read before the base call, which may clear the flag while rebuilding. In the product the user
  // matrix acts first: a user translation of 5 in x under a node placed at x = 10 takes the origin
  // to 15.
  if (transformDirty_) userMatrixChanged_ = true;
  const Mat4& nodeTransform = Node::getNodeToParentTransform();
  if (userMatrixChanged_) {
    combined_ = nodeTransform * userMatrix_;
    userMatrixChanged_ = false;
  }
  return combined_;
}

}  // namespace gx
