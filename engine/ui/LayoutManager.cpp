// Positions a layout's children: stacked vertically, in a row, or relative to
// the layout's edges and to named siblings.
#include "ui/LayoutManager.h"

#include <new>

#include "ui/Layout.h"
#include "ui/LayoutParameter.h"

namespace gx {
namespace ui {

namespace {

// The arrangers measure children through this one function, so the global setting switches them
// together between content size and bounding box.
Size layoutManagerMeasure(const Widget* widget) {
  return Widget::isContentSizeInsteadBoundingBox() ? widget->getContentSize() : widget->getBoundingBox().size;
}

template <typename T>
T* layoutManagerCreate() {
  // A failed allocation gives null instead of an exception, and create() passes that null on.
  // Otherwise the object is autoreleased, so a caller that wants to keep it must retain it.
  auto* manager = new (std::nothrow) T();
  if (manager) manager->autorelease();
  return manager;
}

}  // namespace

LinearVerticalLayoutManager* LinearVerticalLayoutManager::create() {
  return layoutManagerCreate<LinearVerticalLayoutManager>();
}

LinearHorizontalLayoutManager* LinearHorizontalLayoutManager::create() {
  return layoutManagerCreate<LinearHorizontalLayoutManager>();
}

RelativeLayoutManager* RelativeLayoutManager::create() { return layoutManagerCreate<RelativeLayoutManager>(); }

// Places children from left to right, carrying leftBoundary from one to the next. A child that is
// not a widget or has no linear parameter is left where it is and takes up no room.
void LinearHorizontalLayoutManager::doLayout(LayoutProtocol* layout) {
  const Size layoutSize = layout->getLayoutAreaSize();
  float leftBoundary = 0.0f;
  for (Node* node : layout->getLayoutChildren()) {
    auto* child = dynamic_cast<Widget*>(node);
    if (!child) continue;
    auto* parameter = dynamic_cast<LinearLayoutParameter*>(child->getLayoutParameter());
    if (!parameter) continue;
    const Vec2 ap = child->getAnchorPoint();
    const Size cs = layoutManagerMeasure(child);
    // A position refers to the anchor point, so the left edge is shifted by the anchor's share of
    // the width. A boundary of 0, an anchor of 0.5 and a width of 100 give 50, and a left margin
    // of 10 makes it 60.
    float x = leftBoundary + ap.x * cs.width;
    float y;
    switch (parameter->getGravity()) {
      case LinearLayoutParameter::LinearGravity::BOTTOM:
        y = ap.y * cs.height;
        break;
      case LinearLayoutParameter::LinearGravity::CENTER_VERTICAL:
        // In a layout 200 high, a child 40 high with anchor 0 gets 100 - 20 = 80 and covers 80 to
        // 120.
        y = layoutSize.height * 0.5f - (0.5f - ap.y) * cs.height;
        break;
      // Any gravity that does not apply to a row, NONE included, aligns to the top.
      default:
        y = layoutSize.height - (1.0f - ap.y) * cs.height;
        break;
    }
    const Margin& m = parameter->getMargin();
    x += m.left;
    y -= m.top;
    child->setPosition(Vec2(x, y));
    // Read after setPosition(), because the boundary depends on the new position. The next child
    // starts beyond the right margin.
    leftBoundary = child->getRightBoundary() + m.right;
  }
}

void LinearVerticalLayoutManager::doLayout(LayoutProtocol* layout) {
  const Size layoutSize = layout->getLayoutAreaSize();
  // The y axis points up, so stacking starts at the full height and works down.
  float topBoundary = layoutSize.height;
  for (Node* node : layout->getLayoutChildren()) {
    auto* child = dynamic_cast<Widget*>(node);
    if (!child) continue;
    auto* parameter = dynamic_cast<LinearLayoutParameter*>(child->getLayoutParameter());
    if (!parameter) continue;
    const Vec2 ap = child->getAnchorPoint();
    const Size cs = layoutManagerMeasure(child);
    float x;
    switch (parameter->getGravity()) {
      case LinearLayoutParameter::LinearGravity::RIGHT:
        x = layoutSize.width - (1.0f - ap.x) * cs.width;
        break;
      case LinearLayoutParameter::LinearGravity::CENTER_HORIZONTAL:
        x = layoutSize.width * 0.5f - (0.5f - ap.x) * cs.width;
        break;
      default:
        x = ap.x * cs.width;
        break;
    }
    // With a boundary of 300, a height of 50, an anchor of 0.5 and margins of 10 above and 5
    // below, y is 275, then 265 after the top margin. The next boundary is 265 - 25 - 5 = 235.
    float y = topBoundary - (1.0f - ap.y) * cs.height;
    const Margin& m = parameter->getMargin();
    x += m.left;
    y -= m.top;
    child->setPosition(Vec2(x, y));
    topBoundary = child->getPosition().y - ap.y * layoutManagerMeasure(child).height - m.bottom;
  }
}

// ---- relative ----

void RelativeLayoutManager::collectWidgets(LayoutProtocol* layout) {
  for (Node* node : layout->getLayoutChildren()) {
    auto* widget = dynamic_cast<Widget*>(node);
    if (!widget) continue;
    if (auto* parameter = dynamic_cast<RelativeLayoutParameter*>(widget->getLayoutParameter())) {
      // Clears the mark left by the previous pass; a stale one would make doLayout() skip the
      // widget.
      parameter->setPut(false);
    }
    ++widgetChildrenCount_;
    // Held until the end of doLayout(), which releases each widget once.
    widget->retain();
    widgetChildren_.push_back(widget);
  }
}

// Finds the first sibling whose own relative name matches, and stores that sibling's parameter in
// relativeWidgetLP_ as a side effect. The widget passed in must carry a relative parameter, which
// doLayout() checks beforehand.
Widget* RelativeLayoutManager::getRelativeWidget(Widget* widget) {
  Widget* relativeWidget = nullptr;
  auto* parameter = dynamic_cast<RelativeLayoutParameter*>(widget->getLayoutParameter());
  const std::string& relativeName = parameter->getRelativeToWidgetName();
  if (relativeName.empty()) return nullptr;
  for (Widget* sibling : widgetChildren_) {
    auto* siblingParameter = dynamic_cast<RelativeLayoutParameter*>(sibling->getLayoutParameter());
    if (siblingParameter && siblingParameter->getRelativeName() == relativeName) {
      relativeWidget = sibling;
      relativeWidgetLP_ = siblingParameter;
      break;
    }
  }
  return relativeWidget;
}

// Computes the position of widget_ before margins. False means that the sibling it depends on has
// not been placed yet, so the caller must try again in a later pass.
bool RelativeLayoutManager::calculateFinalPositionWithRelativeWidget(LayoutProtocol* layout) {
  const Vec2 ap = widget_->getAnchorPoint();
  const Size cs = layoutManagerMeasure(widget_);
  finalPositionX_ = 0.0f;
  finalPositionY_ = 0.0f;
  Widget* relative = getRelativeWidget(widget_);
  auto* parameter = dynamic_cast<RelativeLayoutParameter*>(widget_->getLayoutParameter());
  const int align = parameter->getAlign();
  const Size L = layout->getLayoutAreaSize();
  const float centreX = L.width * 0.5f - (0.5f - ap.x) * cs.width;
  const float centreY = L.height * 0.5f - (0.5f - ap.y) * cs.height;
  const float topY = L.height - (1.0f - ap.y) * cs.height;
  const float rightX = L.width - (1.0f - ap.x) * cs.width;
  // Values up to 9 align to the layout's own edges and need no sibling, so they succeed in the
  // first pass. 0 acts like 1, the top left corner.
  if (align <= 9) {
    switch (align) {
      case 0:
      case 1: finalPositionX_ = ap.x * cs.width; finalPositionY_ = topY; break;
      case 2: finalPositionX_ = centreX; finalPositionY_ = topY; break;
      case 3: finalPositionX_ = rightX; finalPositionY_ = topY; break;
      case 4: finalPositionX_ = ap.x * cs.width; finalPositionY_ = centreY; break;
      case 5: finalPositionX_ = centreX; finalPositionY_ = centreY; break;
      case 6: finalPositionX_ = rightX; finalPositionY_ = centreY; break;
      case 7: finalPositionX_ = ap.x * cs.width; finalPositionY_ = ap.y * cs.height; break;
      case 8: finalPositionX_ = centreX; finalPositionY_ = ap.y * cs.height; break;
      case 9: finalPositionX_ = rightX; finalPositionY_ = ap.y * cs.height; break;
      default: break;
    }
    return true;
  }
  // With no matching sibling, or an unknown alignment, the position stays at zero and the widget
  // still counts as placed.
  if (align > 21 || !relative) return true;
  // The sibling's boundaries are final only once it has been put.
  if (relativeWidgetLP_ && !relativeWidgetLP_->isPut()) return false;
  const float left = relative->getLeftBoundary();
  const float right = relative->getRightBoundary();
  const float top = relative->getTopBoundary();
  const float bottom = relative->getBottomBoundary();
  const Size rs = layoutManagerMeasure(relative);
  // Here the widget's bottom edge rests on the sibling's top edge; the next three do the same for
  // the edges below, left and right.
  const float aboveY = top + ap.y * cs.height;
  const float belowY = bottom - (1.0f - ap.y) * cs.height;
  const float leftOfX = left - (1.0f - ap.x) * cs.width;
  const float rightOfX = right + ap.x * cs.width;
  // A sibling from 100 to 180 and a widget 40 wide with anchor 0 give 100 + 40 + 0 - 20 = 120, so
  // the widget covers 120 to 160 around the shared centre of 140.
  const float centredX = left + rs.width * 0.5f + ap.x * cs.width - cs.width * 0.5f;
  const float centredY = bottom + rs.height * 0.5f + ap.y * cs.height - cs.height * 0.5f;
  switch (align) {
    case 10: finalPositionX_ = left + ap.x * cs.width; finalPositionY_ = aboveY; break;
    case 11: finalPositionX_ = centredX; finalPositionY_ = aboveY; break;
    case 12: finalPositionX_ = right - (1.0f - ap.x) * cs.width; finalPositionY_ = aboveY; break;
    case 13: finalPositionX_ = leftOfX; finalPositionY_ = top - (1.0f - ap.y) * cs.height; break;
    case 14: finalPositionX_ = leftOfX; finalPositionY_ = centredY; break;
    case 15: finalPositionX_ = leftOfX; finalPositionY_ = bottom + ap.y * cs.height; break;
    case 16: finalPositionX_ = rightOfX; finalPositionY_ = top - (1.0f - ap.y) * cs.height; break;
    case 17: finalPositionX_ = rightOfX; finalPositionY_ = centredY; break;
    case 18: finalPositionX_ = rightOfX; finalPositionY_ = bottom + ap.y * cs.height; break;
    case 19: finalPositionX_ = left + ap.x * cs.width; finalPositionY_ = belowY; break;
    case 20: finalPositionX_ = centredX; finalPositionY_ = belowY; break;
    case 21: finalPositionX_ = right - (1.0f - ap.x) * cs.width; finalPositionY_ = belowY; break;
    default: break;
  }
  return true;
}

// Applies just the margins on the sides the alignment pushes against, each moving the widget away
// from that side. Alignment 3, top right, uses right and top; alignment 5, the centre, uses none.
void RelativeLayoutManager::calculateFinalPositionWithRelativeAlign() {
  auto* parameter = dynamic_cast<RelativeLayoutParameter*>(widget_->getLayoutParameter());
  const Margin& m = parameter->getMargin();
  switch (parameter->getAlign()) {
    case 0: case 1: case 16: case 19:
      finalPositionX_ += m.left; finalPositionY_ -= m.top; break;
    case 2: case 20:
      finalPositionY_ -= m.top; break;
    case 3: case 13: case 21:
      finalPositionX_ -= m.right; finalPositionY_ -= m.top; break;
    case 4: case 17:
      finalPositionX_ += m.left; break;
    case 6: case 14:
      finalPositionX_ -= m.right; break;
    case 7: case 10: case 18:
      finalPositionX_ += m.left; finalPositionY_ += m.bottom; break;
    case 8: case 11:
      finalPositionY_ += m.bottom; break;
    case 9: case 12: case 15:
      finalPositionX_ -= m.right; finalPositionY_ += m.bottom; break;
    default: break;
  }
}

void RelativeLayoutManager::doLayout(LayoutProtocol* layout) {
  widgetChildrenCount_ = 0;
  widgetChildren_.clear();
  collectWidgets(layout);
  // One pass per collected widget is enough for the longest chain. If c depends on b, b on a, and
  // they are listed as c, b, a, then a is placed in pass one, b in two and c in three. The fixed
  // number also ends the loop when widgets name each other in a circle; those keep their old
  // positions.
  while (widgetChildrenCount_ > 0) {
    for (Widget* widget : widgetChildren_) {
      auto* parameter = dynamic_cast<RelativeLayoutParameter*>(widget->getLayoutParameter());
      if (!parameter || parameter->isPut()) continue;
      widget_ = widget;
      relativeWidgetLP_ = nullptr;
      if (!calculateFinalPositionWithRelativeWidget(layout)) continue;
      calculateFinalPositionWithRelativeAlign();
      widget->setPosition(Vec2(finalPositionX_, finalPositionY_));
      parameter->setPut(true);
    }
    --widgetChildrenCount_;
  }
  // Balances the retain() in collectWidgets(). The pointers are dropped afterwards because nothing
  // keeps the widgets alive for this object any longer.
  for (Widget* widget : widgetChildren_) widget->release();
  widgetChildren_.clear();
  widget_ = nullptr;
  relativeWidgetLP_ = nullptr;
}

}  // namespace ui
}  // namespace gx
