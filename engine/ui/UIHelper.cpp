/*
 * Searches widget trees, cuts UTF-8 text by characters, refreshes layouts, and computes screen and
 * cap-inset rectangles. The three seek methods share one recursive search and differ only in the
 * test they pass to it. The only state is the layout switch, which is on at the start and which
 * doLayout consults.
 */
#include "ui/UIHelper.h"

#include <functional>

#include "base/Director.h"
#include "base/StringUtils.h"
#include "platform/GLView.h"
#include "ui/LayoutComponent.h"
#include "ui/Widget.h"

namespace gx {
namespace ui {
namespace {

// One switch for the whole program: turning it off makes each doLayout call return at once,
// whatever its root.
bool helperLayoutSystemActive = true;

// Tests a widget before its children and finishes one child's subtree before the next, so the
// first match in that order wins when tags or names repeat.
Widget* helperSeek(Widget* root, const std::function<bool(Widget*)>& matches) {
  if (!root) return nullptr;
  if (matches(root)) return root;
  for (Node* child : root->getChildren()) {
    auto* widget = dynamic_cast<Widget*>(child);
    // A child that is not a Widget is skipped with everything below it, so widgets under a plain
    // node are not found.
    if (!widget) continue;
    if (Widget* found = helperSeek(widget, matches)) return found;
  }
  return nullptr;
}

}  // namespace

Widget* Helper::seekWidgetByTag(Widget* root, int tag) {
  return helperSeek(root, [tag](Widget* w) { return w->getTag() == tag; });
}

Widget* Helper::seekWidgetByName(Widget* root, const std::string& name) {
  return helperSeek(root, [&name](Widget* w) { return w->getName() == name; });
}

Widget* Helper::seekActionWidgetByActionTag(Widget* root, int tag) {
  return helperSeek(root, [tag](Widget* w) { return w->getActionTag() == tag; });
}

// start and length count code points, not bytes: "hello" with start 1 and length 3 gives "ell",
// and accented letters count as one each when they are single code points. Negative arguments and
// failed conversions give an empty string.
std::string Helper::getSubStringOfUTF8String(const std::string& str, long start, long length) {
  if (start < 0 || length < 0) return "";
  std::u32string utf32;
  if (!StringUtils::UTF8ToUTF32(str, utf32)) return "";
  const auto count = static_cast<unsigned long>(utf32.size());
  const auto first = static_cast<unsigned long>(start);
  // substr throws when the start lies beyond the end, so that case is answered here. A start equal
  // to the count gives an empty string, and a length that is too long is shortened by substr.
  if (count < first) return "";
  std::string result;
  if (!StringUtils::UTF32ToUTF8(utf32.substr(first, static_cast<unsigned long>(length)), result)) return "";
  return result;
}

void Helper::changeLayoutSystemActiveState(bool active) { helperLayoutSystemActive = active; }

bool Helper::isLayoutSystemActive() { return helperLayoutSystemActive; }

void Helper::doLayout(Node* rootNode) {
  if (!helperLayoutSystemActive || !rootNode) return;
  // A refresh may change the child list: walk a held copy.
  Node::Children children = rootNode->getChildren();
  for (Node* child : children) child->retain();
  for (Node* child : children) {
    auto* component = dynamic_cast<LayoutComponent*>(child->getComponent(LayoutComponent::kComponentName));
    // An earlier refresh may have removed this child; the retain above keeps it alive, and the
    // parent test skips it.
    if (component && child->getParent()) component->refreshLayout();
  }
  for (Node* child : children) child->release();
}

// World y grows upwards and screen y downwards, so the result takes the top edge and flips it
// about the centre. With a 960x640 frame, a 480x320 window and scale 2, a left edge at 100 becomes
// 480 + 2 * (100 - 240) = 200, and a top edge at 300 becomes 320 - 2 * (300 - 160) = 40. A null
// node or a missing view gives an empty rectangle.
Rect Helper::convertBoundingBoxToScreen(Node* node) {
  Director* director = Director::getInstance();
  GLView* view = director->getOpenGLView();
  if (!node || !view) return Rect();
  const Size frame = view->getFrameSize();
  const Size win = director->getWinSize();
  const float sx = view->getScaleX();
  const float sy = view->getScaleY();
  const Size& size = node->getContentSize();
  const Vec2 leftBottom = node->convertToWorldSpace(Vec2::ZERO);
  const Vec2 rightTop = node->convertToWorldSpace(Vec2(size.width, size.height));
  return Rect(frame.width / 2 + sx * (leftBottom.x - win.width / 2),
              frame.height / 2 - sy * (rightTop.y - win.height / 2),
              (rightTop.x - leftBottom.x) * sx, (rightTop.y - leftBottom.y) * sy);
}

// Treats each axis on its own: an inset larger than the texture shrinks to one unit starting at
// the middle, and one that fits passes unchanged. A width of 30 on a texture 20 wide becomes x 10
// and width 1; on a texture of width 0 it becomes 0.
Rect Helper::restrictCapInsetRect(const Rect& capInsets, const Size& textureSize) {
  float x = capInsets.origin.x, y = capInsets.origin.y;
  float width = capInsets.size.width, height = capInsets.size.height;
  if (textureSize.width < width) {
    x = textureSize.width / 2.0f;
    width = textureSize.width > 0 ? 1.0f : 0.0f;
  }
  if (textureSize.height < height) {
    y = textureSize.height / 2.0f;
    height = textureSize.height > 0 ? 1.0f : 0.0f;
  }
  return Rect(x, y, width, height);
}

}  // namespace ui
}  // namespace gx
