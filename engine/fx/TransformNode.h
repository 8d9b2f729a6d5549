#pragma once

#include "scene/Node.h"

namespace gx {

// A node whose local matrix carries an extra user matrix built by script calls.
class TransformNode : public Node {
 public:
  static TransformNode* create();
  ~TransformNode() override;

  // Each call post-multiplies the user matrix, so it acts on points before the
  // calls made earlier.
  void reset();
  void translate(const Vec3& offset);
  void rotate(const Vec3& axis, float radians);
  void scale(const Vec3& factors);

  const Mat4& getUserMatrix() const { return userMatrix_; }
  const Mat4& getNodeToParentTransform() const override;
  using Node::getNodeToParentTransform;

 private:
  Mat4 userMatrix_;
  mutable Mat4 combined_;
  mutable bool userMatrixChanged_ = true;
};

}  // namespace gx
