/*
 * Brackets the ordinary node visit between two render commands, one that turns the GL scissor test
 * on and sets its box, and one that turns it off. Both callbacks run when the renderer executes
 * them, so the region, the enabled flag and the scales are read at draw time and not at visit
 * time.
 */
#include "scene/ClippingRectangleNode.h"

#include <new>

#include "base/Director.h"
#include "platform/GLView.h"
#include "renderer/GLApi.h"
#include "renderer/Renderer.h"

namespace gx {

bool ClippingRectangleNode::s_useOldWay = false;

ClippingRectangleNode* ClippingRectangleNode::create() {
  auto* node = new (std::nothrow) ClippingRectangleNode();
  if (node && node->init()) {
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
  ClippingRectangleNode* node = create();
  if (node) node->setClippingRegion(clippingRegion);
  return node;
}

void ClippingRectangleNode::onBeforeVisitScissor() {
  if (!clippingEnabled_) return;
  gl::api().enable(GL_SCISSOR_TEST);
  GLView* view = director_ ? director_->getOpenGLView() : nullptr;
  if (!view) return;
  if (s_useOldWay) {
    view->setScissorInPoints(clippingRegion_.origin.x, clippingRegion_.origin.y, clippingRegion_.size.width,
                             clippingRegion_.size.height);
    return;
  }
  // Scale by every ancestor; rotation is not followed.
  float scaleX = scaleX_, scaleY = scaleY_;
  // The box size is multiplied by the node's own scale and then by each parent's: a region 100
  // wide on a node scaled 3 under a parent scaled 0.5 gives 100 * 3 * 0.5 = 150. The origin goes
  // through the full world transform instead.
  for (const Node* p = parent_; p; p = p->getParent()) {
    scaleX *= p->getScaleX();
    scaleY *= p->getScaleY();
  }
  const Vec2 origin = convertToWorldSpace(clippingRegion_.origin);
  view->setScissorInPoints(origin.x, origin.y, clippingRegion_.size.width * scaleX,
                           clippingRegion_.size.height * scaleY);
}

void ClippingRectangleNode::onAfterVisitScissor() {
  if (clippingEnabled_) gl::api().disable(GL_SCISSOR_TEST);
}

void ClippingRectangleNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  beforeVisitCmdScissor_.init(globalZOrder_);
  beforeVisitCmdScissor_.func = [this] { onBeforeVisitScissor(); };
  renderer->addCommand(&beforeVisitCmdScissor_);
  Node::visit(renderer, parentTransform, parentFlags);
  afterVisitCmdScissor_.init(globalZOrder_);
  afterVisitCmdScissor_.func = [this] { onAfterVisitScissor(); };
  renderer->addCommand(&afterVisitCmdScissor_);
}

}  // namespace gx
