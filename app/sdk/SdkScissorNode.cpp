/*
 * Clips a node's subtree with the GL scissor by bracketing its draw commands between two custom
 * commands. The visit works out the box and keeps it on a shared stack while the children are
 * visited, so a nested node can intersect its box with the one around it. GL state changes only
 * when the renderer runs the queued commands, by which time the stack has moved on.
 */
#include "sdk/SdkScissorNode.h"

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

#include "base/Director.h"
#include "platform/GLView.h"
#include "renderer/GLApi.h"
#include "renderer/Renderer.h"

namespace tolvik {

namespace {

// The boxes clipping the nodes being visited, innermost last, each already
// the intersection of those around it. Visits nest, so it is balanced.
std::vector<gx::Rect>& scissorBoxes() {
  static std::vector<gx::Rect> boxes;
  return boxes;
}

gx::Rect scissorIntersection(const gx::Rect& a, const gx::Rect& b) {
  const float x0 = std::max(a.getMinX(), b.getMinX()), x1 = std::min(a.getMaxX(), b.getMaxX());
  const float y0 = std::max(a.getMinY(), b.getMinY()), y1 = std::min(a.getMaxY(), b.getMaxY());
  // Boxes that do not meet get zero size, never a negative one: spans 0 to 10 and 20 to 30 give x0
  // 20, x1 10 and width 0.
  return gx::Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

void scissorApply(const std::optional<gx::Rect>& box) {
  if (!box) {
    gx::gl::api().disable(GL_SCISSOR_TEST);
    return;
  }
  gx::gl::api().enable(GL_SCISSOR_TEST);
  gx::Director* director = gx::Director::peekInstance();
  if (gx::GLView* view = director ? director->getOpenGLView() : nullptr)
    view->setScissorInPoints(box->origin.x, box->origin.y, box->size.width, box->size.height);
}

}  // namespace

SdkScissorNode* SdkScissorNode::create() {
  auto* node = new (std::nothrow) SdkScissorNode();
  if (node && node->init()) {
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

void SdkScissorNode::visit(gx::Renderer* renderer, const gx::Mat4& parentTransform, uint32_t parentFlags) {
  if (!isVisible()) return;
  // What the box covers in the director's units.
  const gx::Mat4 toWorld = parentTransform * getNodeToParentTransform();
  gx::Vec2 corners[] = {gx::Vec2(0, 0), gx::Vec2(box_.width, 0), gx::Vec2(0, box_.height),
                        gx::Vec2(box_.width, box_.height)};
  for (gx::Vec2& corner : corners) {
    gx::Vec3 p;
    toWorld.transformVector(corner.x, corner.y, 0, 1, &p);
    corner = gx::Vec2(p.x, p.y);
  }
  std::vector<gx::Rect>& boxes = scissorBoxes();
  // Copied, not referenced: the push below may move the vector's storage, and the end command
  // needs the value after the visit has returned.
  const std::optional<gx::Rect> around = boxes.empty() ? std::nullopt : std::optional<gx::Rect>(boxes.back());
  // The scissor is upright, so a 10 by 20 box turned a quarter clips to 20 by 10.
  gx::Rect shown = gx::Rect::boundingRect(corners, 4);
  if (around) shown = scissorIntersection(*around, shown);

  begin_.init(globalZOrder_);
  begin_.func = [shown] { scissorApply(shown); };
  renderer->addCommand(&begin_);
  boxes.push_back(shown);
  gx::Node::visit(renderer, parentTransform, parentFlags);
  boxes.pop_back();
  // The box around this one clips whatever draws next.
  end_.init(globalZOrder_);
  end_.func = [around] { scissorApply(around); };
  renderer->addCommand(&end_);
}

}  // namespace tolvik
