/*
 * Builds and rearranges the scene nodes that stand for one view. The holder carries the
 * decoration, the content holder and the border, and child mirrors hang from the container, which
 * is the holder itself until a clip kind puts another node in between. The clip kind can change at
 * any time, and the children move across with it.
 */
#include "sdk/SdkMirror.h"

#include "scene/ClippingNode.h"
#include "scene/DrawNode.h"
#include "scene/Node.h"
#include "scene/Sprite.h"
#include "sdk/SdkScissorNode.h"

namespace tolvik {

namespace {

// Drawing order inside a holder: UIKit draws the border over the subviews.
constexpr int kMirrorDecorZ = -3;
constexpr int kMirrorContentZ = -2;
constexpr int kMirrorChildrenZ = 0;
constexpr int kMirrorBorderZ = 1;

void mirrorCascade(gx::Node* node) { node->setCascadeOpacityEnabled(true); }

}  // namespace

SdkMirror::SdkMirror(const std::shared_ptr<vx::kit::View>& view) : key(view.get()) {
  holder = gx::Node::create();
  // Matched by the release in the destructor; until then the holder survives being taken off its
  // parent.
  holder->retain();
  mirrorCascade(holder);
  decor = gx::DrawNode::create();
  holder->addChild(decor, kMirrorDecorZ);
  contentHolder = gx::Node::create();
  mirrorCascade(contentHolder);
  holder->addChild(contentHolder, kMirrorContentZ);
  fill = gx::DrawNode::create();
  contentHolder->addChild(fill, 0);
  border = gx::DrawNode::create();
  holder->addChild(border, kMirrorBorderZ);
  container = holder;
}

SdkMirror::~SdkMirror() {
  // Child mirrors go first, taking their holders off the container while it still exists.
  children.clear();
  holder->removeFromParent();
  holder->release();
}

void SdkMirror::setClipKind(int kind) {
  if (kind == clipKind) return;
  gx::Node* next = holder;
  // The old stencil belongs to the container about to be dropped, so the pointer must not outlast
  // it.
  stencil = nullptr;
  if (kind == 1) {
    next = SdkScissorNode::create();
  } else if (kind == 2) {
    stencil = gx::DrawNode::create();
    next = gx::ClippingNode::create(stencil);
  }
  if (next != holder) {
    mirrorCascade(next);
    holder->addChild(next, kMirrorChildrenZ);
  }
  for (auto& child : children) {
    gx::Node* node = child->holder;
    // A node must leave its old parent before joining the next; the child mirror's own reference
    // keeps it alive in between.
    node->removeFromParent();
    next->addChild(node, node->getLocalZOrder());
  }
  // Dropped only once the children have left it. The holder is never removed here, since it serves
  // as the container when nothing clips.
  if (container != holder) container->removeFromParent();
  container = next;
  clipKind = kind;
}

void SdkMirror::setContent(gx::Sprite* sprite) {
  if (content == sprite) return;
  if (content) content->removeFromParent();
  content = sprite;
  if (content) contentHolder->addChild(content, 1);
}

void SdkMirror::setImageContent(gx::Sprite* sprite) {
  if (imageContent == sprite) return;
  if (imageContent) imageContent->removeFromParent();
  imageContent = sprite;
  if (imageContent) contentHolder->addChild(imageContent, 2);
}

void SdkMirror::setTextContent(gx::Sprite* sprite) {
  if (textContent == sprite) return;
  if (textContent) textContent->removeFromParent();
  textContent = sprite;
  if (textContent) contentHolder->addChild(textContent, 3);
}

std::size_t SdkMirror::count() const {
  // Counts itself, so a mirror with two childless children gives 3.
  std::size_t n = 1;
  for (const auto& child : children) n += child->count();
  return n;
}

}  // namespace tolvik
