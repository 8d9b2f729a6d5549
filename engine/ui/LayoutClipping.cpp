// The layout's clipping: the stencil shape and pass, the scissor pass and the
// world-space clipping rectangle cut by clipping ancestors.
#include "base/Director.h"
#include "base/Log.h"
#include "platform/GLView.h"
#include "renderer/GLApi.h"
#include "renderer/Renderer.h"
#include "renderer/StencilStateManager.h"
#include "scene/DrawNode.h"
#include "ui/Layout.h"

namespace gx {
namespace ui {

namespace {

constexpr float kLayoutStencilLineWidth = 2.0f;

}  // namespace

// The early return on an unchanged value keeps the stencil's retain and release in balance: a
// second enable would otherwise overwrite the pointer and lose a retained node. For the scissor
// type only the flag changes, since that pass needs no node.
void Layout::setClippingEnabled(bool enabled) {
  if (clippingEnabled_ == enabled) return;
  clippingEnabled_ = enabled;
  if (clippingType_ != ClippingType::STENCIL) return;
  if (enabled) {
    clippingStencil_ = DrawNode::create(kLayoutStencilLineWidth);
    // The stencil is not added as a child, so nothing in the tree enters it. If the layout is
    // already running, it has to be entered here by hand.
    if (running_) clippingStencil_->onEnter();
    // create() returns an autoreleased node, so without this reference it would be gone once the
    // pool drains.
    clippingStencil_->retain();
    // Must come after the flag and the pointer are set, because the call returns early when either
    // is missing.
    setStencilClippingSize();
  } else if (clippingStencil_) {
    // Exit comes before release, since the release may destroy the node.
    if (running_) clippingStencil_->onExit();
    clippingStencil_->release();
    clippingStencil_ = nullptr;
  }
}

// Switches clipping off under the old type and on again under the new one. setClippingEnabled()
// looks at clippingType_, so changing the type first would skip the release of a stencil when
// going from stencil to scissor.
void Layout::setClippingType(ClippingType type) {
  // An enum class can hold any number of its base type after a cast, so the value is checked and
  // not assumed.
  if (type != ClippingType::STENCIL && type != ClippingType::SCISSOR) {
    log("Layout: clipping type %d refused, only 0 (stencil) and 1 (scissor) clip", static_cast<int>(type));
    return;
  }
  if (type == clippingType_) return;
  const bool clipping = clippingEnabled_;
  setClippingEnabled(false);
  clippingType_ = type;
  setClippingEnabled(clipping);
}

// Builds the clip shape in the layout's own coordinates. A size of 200 by 100 gives the corners
// (0,0), (200,0), (200,100) and (0,100); position and scale come from the transform passed when
// the stencil is visited.
void Layout::setStencilClippingSize() {
  if (!clippingEnabled_ || clippingType_ != ClippingType::STENCIL || !clippingStencil_) return;
  const Vec2 rect[4] = {Vec2::ZERO, Vec2(contentSize_.width, 0.0f), Vec2(contentSize_.width, contentSize_.height),
                        Vec2(0.0f, contentSize_.height)};
  const Color4F green(0.0f, 1.0f, 0.0f, 1.0f);
  // Without this the old polygon would stay, and after shrinking the layout the clip would still
  // cover the larger area.
  clippingStencil_->clear();
  clippingStencil_->drawPolygon(rect, 4, green, 0.0f, green);
}

// A hidden layout returns before doLayout(), so its children are not arranged until it is shown.
// For a visible one the arrangement comes first, so that children are visited at their new places.
void Layout::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  if (!visible_) return;
  adaptRenderers();
  doLayout();
  if (!clippingEnabled_) {
    Widget::visit(renderer, parentTransform, parentFlags);
  } else if (clippingType_ == ClippingType::STENCIL) {
    stencilClippingVisit(renderer, parentTransform, parentFlags);
  } else {
    scissorClippingVisit(renderer, parentTransform, parentFlags);
  }
}

// Queues, in this order, the manager's start step, the stencil shape, the switch to drawing
// contents, the contents themselves and the manager's end step. The order is the clip: contents
// queued outside the two outer steps would not be bounded by the shape.
void Layout::stencilClippingVisit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  if (!visible_) return;
  const uint32_t flags = processParentTransform(parentTransform, parentFlags);
  director_->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  director_->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, modelViewTransform_);

  // Opens a queue of its own for this layout, so the stencil steps and the contents stay together
  // until popGroup().
  groupCommand_.init(globalZOrder_);
  renderer->addCommand(&groupCommand_);
  renderer->pushGroup(groupCommand_.getRenderQueueID());

  StencilStateManager* manager = stencilStateManager_.get();
  beforeVisitCmdStencil_.init(globalZOrder_);
  // Runs when the renderer works through the queue, not now; the visit merely fixes its place
  // among the other commands.
  beforeVisitCmdStencil_.func = [manager] { manager->onBeforeVisit(); };
  renderer->addCommand(&beforeVisitCmdStencil_);

  if (clippingStencil_) clippingStencil_->visit(renderer, modelViewTransform_, flags);

  afterDrawStencilCmd_.init(globalZOrder_);
  afterDrawStencilCmd_.func = [manager] { manager->onAfterDrawStencil(); };
  renderer->addCommand(&afterDrawStencilCmd_);

  // Both lists must be in z order here, because the loops below stop at the first child with z of
  // 0 or more. With z values -1, 0 and 2 the first loop draws one child and leaves i at 1.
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
  // The layout's own drawing sits between the children with negative z and the rest, so those with
  // negative z appear behind it.
  draw(renderer, modelViewTransform_, flags);
  // Both indices carry on from where the first loops stopped, so no child is visited twice.
  // Protected children go first and ordinary ones end up above them.
  for (; j < protectedChildren_.size(); ++j) {
    if (protectedChildren_[j]) protectedChildren_[j]->visit(renderer, modelViewTransform_, flags);
  }
  for (; i < children_.size(); ++i) {
    if (children_[i]) children_[i]->visit(renderer, modelViewTransform_, flags);
  }

  afterVisitCmdStencil_.init(globalZOrder_);
  afterVisitCmdStencil_.func = [manager] { manager->onAfterVisit(); };
  renderer->addCommand(&afterVisitCmdStencil_);

  // Closes the group after the end step is queued, and the matrix pop matches the push at the top;
  // the early return above happens before either is opened.
  renderer->popGroup();
  director_->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

void Layout::scissorClippingVisit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  // The rectangle is in world space, so a moved ancestor, a new size or a new transform of its own
  // each make the cached one stale.
  if ((parentFlags & FLAGS_DIRTY_MASK) || contentSizeDirty_ || transformUpdated_) clippingRectDirty_ = true;
  beforeVisitCmdScissor_.init(globalZOrder_);
  beforeVisitCmdScissor_.func = [this] { onBeforeVisitScissor(); };
  renderer->addCommand(&beforeVisitCmdScissor_);
  ProtectedNode::visit(renderer, parentTransform, parentFlags);
  afterVisitCmdScissor_.init(globalZOrder_);
  afterVisitCmdScissor_.func = [this] { onAfterVisitScissor(); };
  renderer->addCommand(&afterVisitCmdScissor_);
}

// Runs from the render queue. It remembers whether scissoring was on and with which rectangle, so
// that a layout nested in another scissored area can hand that area back afterwards.
void Layout::onBeforeVisitScissor() {
  GLView* view = Director::getInstance()->getOpenGLView();
  if (!view) return;
  scissorOldState_ = view->isScissorEnabled();
  if (!scissorOldState_) gl::api().enable(GL_SCISSOR_TEST);
  const Rect& clip = getClippingRect();
  clippingOldRect_ = view->getScissorRect();
  if (!clip.equals(clippingOldRect_)) {
    view->setScissorInPoints(clip.origin.x, clip.origin.y, clip.size.width, clip.size.height);
  }
}

// If scissoring was off before, switching it off is enough and the rectangle can stay. If it was
// on, an enclosing area is still drawing, so its rectangle is put back when it differs.
void Layout::onAfterVisitScissor() {
  GLView* view = Director::getInstance()->getOpenGLView();
  if (!view) return;
  if (!scissorOldState_) {
    gl::api().disable(GL_SCISSOR_TEST);
  } else if (!clippingOldRect_.equals(clippingRect_)) {
    view->setScissorInPoints(clippingOldRect_.origin.x, clippingOldRect_.origin.y, clippingOldRect_.size.width,
                             clippingOldRect_.size.height);
  }
}

// Returns the nearest clipping layout in an unbroken chain of layouts. The walk ends with null at
// the first ancestor that is not a Layout, even if a clipping one lies above it.
Layout* Layout::findClippingParent() const {
  for (Node* n = parent_; n; n = n->getParent()) {
    auto* layout = dynamic_cast<Layout*>(n);
    if (!layout) return nullptr;
    if (layout->isClippingEnabled()) return layout;
  }
  return nullptr;
}

const Rect& Layout::getClippingRect() {
  if (!clippingRectDirty_) return clippingRect_;
  const Vec2 worldPos = convertToWorldSpace(Vec2::ZERO);
  const AffineTransform t = getNodeToWorldAffineTransform();
  // For a layout that is not rotated or skewed, t.a and t.d are its world scale: a width of 200 at
  // scale 0.5 gives 100.
  const float scissorWidth = contentSize_.width * t.a;
  const float scissorHeight = contentSize_.height * t.d;
  // Looked up afresh each time: a remembered parent may have moved or died.
  Layout* clippingParent = findClippingParent();
  if (!clippingParent) {
    clippingRect_.origin.x = worldPos.x - scissorWidth * anchorPoint_.x;
    clippingRect_.origin.y = worldPos.y - scissorHeight * anchorPoint_.y;
    clippingRect_.size.width = scissorWidth;
    clippingRect_.size.height = scissorHeight;
  } else {
    // This call recurses upwards and its result is already cut by the parent's own clipping
    // parent, so cutting against one rectangle covers the whole chain.
    const Rect parentRect = clippingParent->getClippingRect();
    float finalX = worldPos.x - scissorWidth * anchorPoint_.x;
    float finalY = worldPos.y - scissorHeight * anchorPoint_.y;
    float finalWidth = scissorWidth;
    float finalHeight = scissorHeight;
    // With a zero anchor, a layout from x 40 to 240 in a parent rectangle from 100 to 250 gives
    // -60: the left edge moves to 100 and the width drops from 200 to 140. The right side ends 10
    // short of the parent's, so it is not cut.
    const float leftOffset = worldPos.x - parentRect.origin.x;
    if (leftOffset < 0.0f) {
      finalX = parentRect.origin.x;
      finalWidth += leftOffset;
    }
    const float rightOffset = (worldPos.x + scissorWidth) - (parentRect.origin.x + parentRect.size.width);
    if (rightOffset > 0.0f) finalWidth -= rightOffset;
    const float topOffset = (worldPos.y + scissorHeight) - (parentRect.origin.y + parentRect.size.height);
    if (topOffset > 0.0f) finalHeight -= topOffset;
    const float bottomOffset = worldPos.y - parentRect.origin.y;
    if (bottomOffset < 0.0f) {
      finalY = parentRect.origin.y;
      finalHeight += bottomOffset;
    }
    // A layout wholly outside the parent comes out negative: 0 to 50 against a parent starting at
    // 100 gives 50 - 100 = -50. OpenGL rejects negative scissor sizes, so it becomes an empty
    // rectangle.
    if (finalWidth < 0.0f) finalWidth = 0.0f;
    if (finalHeight < 0.0f) finalHeight = 0.0f;
    clippingRect_.origin.x = finalX;
    clippingRect_.origin.y = finalY;
    clippingRect_.size.width = finalWidth;
    clippingRect_.size.height = finalHeight;
  }
  clippingRectDirty_ = false;
  return clippingRect_;
}

}  // namespace ui
}  // namespace gx
