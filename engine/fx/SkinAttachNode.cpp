#include "fx/SkinAttachNode.h"

#include <new>

#include "3d/Skeleton3D.h"
#include "fx/SkinNode.h"

namespace gx {

namespace {
// Transform and content size dirty.
constexpr uint32_t kSkinAttachRecompute = 3;
}  // namespace

SkinAttachNode* SkinAttachNode::create(Bone3D* bone) {
  auto* node = new (std::nothrow) SkinAttachNode();
  if (!node) return nullptr;
  // Retained like any attach node's bone: a script may keep the node after the skeleton.
  if (bone) bone->retain();
  node->_attachBone = bone;
  node->autorelease();
  return node;
}

void SkinAttachNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  const auto* owner = dynamic_cast<const SkinNode*>(getParent());
  const uint32_t flags = owner != nullptr && owner->isUpdatedThisFrame() ? kSkinAttachRecompute : parentFlags;
  Node::visit(renderer, parentTransform, flags);
}

}  // namespace gx
