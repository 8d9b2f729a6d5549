#pragma once
// The node a skinned node hangs on a bone. It follows the bone whenever its
// skinned node stepped the animation this frame.
#include "3d/AttachNode.h"

namespace gx {

class SkinAttachNode : public AttachNode {
 public:
  static SkinAttachNode* create(Bone3D* bone);

  using AttachNode::visit;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

 protected:
  SkinAttachNode() = default;
  ~SkinAttachNode() override = default;
};

}  // namespace gx
