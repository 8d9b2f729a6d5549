// Focus moving between a layout's children along its axis, up to the parent at
// the ends, and into a nested layout at the child nearest the previous widget.
#include <cfloat>
#include <cmath>
#include <limits>

#include "ui/Layout.h"
#include "ui/LayoutParameter.h"

namespace gx {
namespace ui {

namespace {

bool layoutFocusIsHorizontalMove(Widget::FocusDirection direction) {
  return direction == Widget::FocusDirection::LEFT || direction == Widget::FocusDirection::RIGHT;
}

bool layoutFocusIsVerticalMove(Widget::FocusDirection direction) {
  return direction == Widget::FocusDirection::UP || direction == Widget::FocusDirection::DOWN;
}

// Whole-number distances: truncated toward zero, saturating at the 32-bit range.
float layoutFocusTruncate(float distance) {
  // NaN and out-of-range values are dealt with before the cast because converting a float that
  // does not fit in int32_t is undefined in C++. In range, 12.9 becomes 12 and -12.9 becomes -12.
  if (std::isnan(distance)) return 0.0f;
  if (distance >= 2147483647.0f) return 2147483647.0f;
  if (distance <= -2147483648.0f) return -2147483648.0f;
  return static_cast<float>(static_cast<int32_t>(distance));
}

// Returns -1 when the node is not in the list. The two stepping methods add or subtract one, so an
// unknown node gives 0 going forward, the first child, and -2 going back, which counts as past the
// beginning.
int layoutFocusIndexOf(const Node::Children& children, const Node* node) {
  for (size_t i = 0; i < children.size(); ++i) {
    if (children[i] == node) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

// isFocusPassing_ decides the role of the call. With the flag set, or with the layout itself
// focused, focus is handed down to a child or up to the parent. Otherwise current is taken as the
// place to step from along the axis. A current that is neither focused nor a layout comes back
// unchanged.
Widget* Layout::findNextFocusedWidget(FocusDirection direction, Widget* current) {
  // Reached when the search begun by passFocusToChildWidget() has climbed back out of a child to
  // this layout. Returning this ends the climb; entering the same child again could recurse
  // without end.
  if (isFocusPassing_ && passingIntoChildren_) {
    isFocusPassing_ = false;
    return this;
  }
  if (isFocusPassing_ || isFocused()) {
    // The flag serves one call. Left set, it would make a later step between children look like a
    // fresh entry.
    isFocusPassing_ = false;
    auto* parent = dynamic_cast<Layout*>(getParent());
    if (!passFocusToChild_) {
      if (parent) {
        parent->isFocusPassing_ = true;
        return parent->findNextFocusedWidget(direction, this);
      }
      return this;
    }
    Widget* w = passFocusToChildWidget(direction, current);
    // A layout as the result means the search reached no plain widget inside, so the parent is
    // asked to carry on past this layout. Without a parent the result is returned as it is.
    if (dynamic_cast<Layout*>(w) && parent) {
      parent->isFocusPassing_ = true;
      return parent->findNextFocusedWidget(direction, this);
    }
    return w;
  }
  // A layout is accepted even when it is not focused, because a move that leaves a nested layout
  // passes that layout as current.
  if (current && (current->isFocused() || dynamic_cast<Layout*>(current))) {
    if (layoutType_ == Type::HORIZONTAL) {
      if (direction == FocusDirection::LEFT) return getPreviousFocusWidget(direction, current);
      if (direction == FocusDirection::RIGHT) return getNextFocusWidget(direction, current);
      if (!layoutFocusIsVerticalMove(direction)) return current;
    } else if (layoutType_ == Type::VERTICAL) {
      if (direction == FocusDirection::UP) return getPreviousFocusWidget(direction, current);
      if (direction == FocusDirection::DOWN) return getNextFocusWidget(direction, current);
      if (!layoutFocusIsHorizontalMove(direction)) return current;
    } else {
      return current;
    }
    // The move runs across this layout's axis, such as UP in a HORIZONTAL one, so stepping between
    // its children cannot serve it. It is handed on if a container further up may have room that
    // way or loops along it; otherwise focus stays put.
    if (!isLastInContainer(this, direction) || ancestorSupportsLoopFocus(current, direction)) {
      return Widget::findNextFocusedWidget(direction, this);
    }
    return current;
  }
  return current;
}

// The focus event is sent here only for a plain widget. A nested layout gets isFocusPassing_ set
// first, so that its findNextFocusedWidget() takes the entering branch and the event waits until a
// plain widget is reached.
Widget* Layout::enterFocusWidget(FocusDirection direction, Widget* current, Widget* next) {
  if (auto* layout = dynamic_cast<Layout*>(next)) {
    layout->isFocusPassing_ = true;
    return layout->findNextFocusedWidget(direction, layout);
  }
  dispatchFocusEvent(current, next);
  return next;
}

// Steps forward from current, moving current along over children that cannot take focus. Past the
// last child it wraps if loopFocus_ is set, else tries to leave the layout, else keeps the focus
// where it is.
Widget* Layout::getNextFocusWidget(FocusDirection direction, Widget* current) {
  for (;;) {
    const int index = layoutFocusIndexOf(children_, current) + 1;
    if (index < static_cast<int>(children_.size())) {
      Widget* w = getChildWidgetAt(index);
      if (!w) return current;
      if (w->isFocusEnabled()) return enterFocusWidget(direction, current, w);
      current = w;
      continue;
    }
    if (loopFocus_) {
      // Without this test a looping layout whose children are all disabled would go round for
      // ever. It also proves that there is a widget child, so the pointer fetched next is not
      // null.
      if (hasFocusEnabledChild()) {
        Widget* w = getChildWidgetAt(0);
        if (w->isFocusEnabled()) return enterFocusWidget(direction, current, w);
        current = w;
        continue;
      }
      // By now current may be a disabled child that was skipped, so the widget that holds the
      // focus is returned in its place. A layout is returned as itself, which tells the caller
      // that no plain widget was found.
      return dynamic_cast<Layout*>(current) ? current : getCurrentFocusedWidget();
    }
    if (!isLastInContainer(current, direction) || ancestorSupportsLoopFocus(this, direction)) {
      return Widget::findNextFocusedWidget(direction, this);
    }
    return dynamic_cast<Layout*>(current) ? current : getCurrentFocusedWidget();
  }
}

// The mirror of getNextFocusWidget(): it counts down, wraps to the last child and gives up under
// the same conditions.
Widget* Layout::getPreviousFocusWidget(FocusDirection direction, Widget* current) {
  for (;;) {
    const int index = layoutFocusIndexOf(children_, current) - 1;
    if (index >= 0) {
      Widget* w = getChildWidgetAt(index);
      if (!w) return current;
      if (w->isFocusEnabled()) return enterFocusWidget(direction, current, w);
      current = w;
      continue;
    }
    if (loopFocus_) {
      if (hasFocusEnabledChild()) {
        Widget* w = getChildWidgetAt(static_cast<int>(children_.size()) - 1);
        if (w->isFocusEnabled()) return enterFocusWidget(direction, current, w);
        current = w;
        continue;
      }
      return dynamic_cast<Layout*>(current) ? current : getCurrentFocusedWidget();
    }
    if (!isLastInContainer(current, direction) || ancestorSupportsLoopFocus(this, direction)) {
      return Widget::findNextFocusedWidget(direction, this);
    }
    return dynamic_cast<Layout*>(current) ? current : getCurrentFocusedWidget();
  }
}

// Looks forward from index, then wraps to the children before it, passing over nodes that are not
// widgets. With widgets at 0 and 1 and another kind of node at 2, index 2 gives child 0. An index
// past the end also searches from 0. The result is nullptr only when no child is a widget.
Widget* Layout::getChildWidgetAt(int index) {
  const int count = static_cast<int>(children_.size());
  if (count == 0) return nullptr;
  if (index < 0) index = 0;
  for (int i = index; i < count; ++i) {
    if (auto* widget = dynamic_cast<Widget*>(children_[i])) return widget;
  }
  for (int i = 0; i < index && i < count; ++i) {
    if (auto* widget = dynamic_cast<Widget*>(children_[i])) return widget;
  }
  return nullptr;
}

bool Layout::hasFocusEnabledChild() const {
  for (Node* child : children_) {
    auto* widget = dynamic_cast<Widget*>(child);
    if (widget && widget->isFocusEnabled()) return true;
  }
  return false;
}

// Climbs from widget to the top and checks its place in each parent whose axis matches the
// direction. RIGHT from index 1 of 3 in a row gives false, as index 2 is still ahead. A parent
// stacked along the other axis is passed through without a check.
bool Layout::isLastInContainer(Widget* widget, FocusDirection direction) const {
  for (Widget* w = widget; w;) {
    auto* parent = dynamic_cast<Layout*>(w->getParent());
    if (!parent) return true;
    const int index = layoutFocusIndexOf(parent->getChildren(), w);
    const int last = static_cast<int>(parent->getChildren().size()) - 1;
    if (parent->getLayoutType() == Type::HORIZONTAL) {
      if (direction == FocusDirection::LEFT && index != 0) return false;
      if (direction == FocusDirection::RIGHT && index != last) return false;
    } else if (parent->getLayoutType() == Type::VERTICAL) {
      if (direction == FocusDirection::UP && index != 0) return false;
      if (direction == FocusDirection::DOWN && index != last) return false;
    } else {
      // Children of a layout that is neither horizontal nor vertical have no order to judge by, so
      // the move is treated as still possible.
      return false;
    }
    w = parent;
  }
  return true;
}

// The climb starts at the parent, so the widget's own loop setting does not count. A looping
// ancestor counts only if its axis matches the direction, and one that is neither horizontal nor
// vertical ends the climb with false.
bool Layout::ancestorSupportsLoopFocus(Widget* widget, FocusDirection direction) const {
  for (Widget* w = widget; w;) {
    auto* parent = dynamic_cast<Layout*>(w->getParent());
    if (!parent) return false;
    if (parent->isLoopFocus()) {
      if (parent->getLayoutType() == Type::HORIZONTAL) {
        if (layoutFocusIsHorizontalMove(direction)) return true;
      } else if (parent->getLayoutType() == Type::VERTICAL) {
        if (layoutFocusIsVerticalMove(direction)) return true;
      } else {
        return false;
      }
    }
    w = parent;
  }
  return false;
}

Widget* Layout::passFocusToChildWidget(FocusDirection direction, Widget* current) {
  if (!hasFocusEnabledChild()) return this;
  Widget* previous = getCurrentFocusedWidget();
  // Must come before the call below, which uses the function chosen here. The choice depends on
  // where the focus comes from.
  chooseSearchFunctor(direction, previous);
  const int index = onPassFocusToChild ? onPassFocusToChild(direction, previous) : 0;
  Widget* w = getChildWidgetAt(index);
  if (!w) return this;
  // Set around the nested search so that findNextFocusedWidget() recognises a climb back to this
  // layout. If it stayed set, the next real entry would be turned away.
  passingIntoChildren_ = true;
  Widget* found = enterFocusWidget(direction, current, w);
  passingIntoChildren_ = false;
  return found;
}

// Compares the previous widget's centre with that of the first plain widget inside. Moving LEFT
// from x 300 towards x 100 is a normal approach, so the nearest child is entered. Moving LEFT from
// x 50 to x 400 means the focus has wrapped round, so the farthest child is entered. The choice
// replaces whatever onPassFocusToChild held.
void Layout::chooseSearchFunctor(FocusDirection direction, Widget* base) {
  if (!base) return;
  Widget* plain = findFirstPlainWidget();
  // Nothing to measure against: keep the current choice.
  if (!plain) return;
  const Vec2 p = getWorldCenter(base);
  const Vec2 q = getWorldCenter(plain);
  bool nearest = true;
  switch (direction) {
    case FocusDirection::LEFT: nearest = p.x > q.x; break;
    case FocusDirection::RIGHT: nearest = !(p.x > q.x); break;
    case FocusDirection::UP: nearest = p.y < q.y; break;
    case FocusDirection::DOWN: nearest = p.y > q.y; break;
  }
  if (nearest) {
    // The lambda captures this, so a copy of the function must not outlive the layout.
    onPassFocusToChild = [this](FocusDirection d, Widget* w) { return findNearestChildIndex(d, w); };
  } else {
    onPassFocusToChild = [this](FocusDirection d, Widget* w) { return findFarthestChildIndex(d, w); };
  }
}

// Returns 0 both for a match at the front and for no match at all; passFocusToChildWidget() rules
// out the second case with hasFocusEnabledChild().
int Layout::findFirstFocusEnabledChildIndex() {
  for (size_t i = 0; i < children_.size(); ++i) {
    auto* widget = dynamic_cast<Widget*>(children_[i]);
    if (widget && widget->isFocusEnabled()) return static_cast<int>(i);
  }
  return 0;
}

int Layout::findNearestChildIndex(FocusDirection direction, Widget* base) {
  // With no previous widget, or with the layout itself as the previous one, there is no useful
  // point to measure from.
  if (!base || base == this) return findFirstFocusEnabledChildIndex();
  if (static_cast<int>(direction) < 0 || static_cast<int>(direction) > 3) return 0;
  const Vec2 p = getWorldCenter(base);
  float best = FLT_MAX;
  int found = 0;
  for (size_t i = 0; i < children_.size(); ++i) {
    auto* widget = dynamic_cast<Widget*>(children_[i]);
    if (!widget || !widget->isFocusEnabled()) continue;
    auto* layout = dynamic_cast<Layout*>(widget);
    const float distance = layout ? layout->nearestDistanceTo(base) : (getWorldCenter(widget) - p).length();
    // The strict comparison keeps the earlier child on a tie. Two nested layouts at 40.2 and 40.9
    // both report 40, so the first of them wins.
    if (distance < best) {
      best = distance;
      found = static_cast<int>(i);
    }
  }
  return found;
}

int Layout::findFarthestChildIndex(FocusDirection direction, Widget* base) {
  if (!base || base == this) return findFirstFocusEnabledChildIndex();
  if (static_cast<int>(direction) < 0 || static_cast<int>(direction) > 3) return 0;
  const Vec2 p = getWorldCenter(base);
  // Starts below any distance, so that even a child at distance 0 replaces it.
  float best = -FLT_MAX;
  int found = 0;
  for (size_t i = 0; i < children_.size(); ++i) {
    auto* widget = dynamic_cast<Widget*>(children_[i]);
    if (!widget || !widget->isFocusEnabled()) continue;
    auto* layout = dynamic_cast<Layout*>(widget);
    const float distance = layout ? layout->farthestDistanceTo(base) : (getWorldCenter(widget) - p).length();
    if (distance > best) {
      best = distance;
      found = static_cast<int>(i);
    }
  }
  return found;
}

// A nested layout is measured by its own nearest descendant, through recursion. With nothing to
// measure the result stays FLT_MAX, which loses to any real distance in the caller's comparison.
float Layout::nearestDistanceTo(Widget* base) {
  const Vec2 p = getWorldCenter(base);
  float best = FLT_MAX;
  for (Node* child : children_) {
    float distance;
    if (auto* layout = dynamic_cast<Layout*>(child)) {
      distance = layout->nearestDistanceTo(base);
    } else if (auto* widget = dynamic_cast<Widget*>(child); widget && widget->isFocusEnabled()) {
      distance = (getWorldCenter(widget) - p).length();
    } else {
      continue;
    }
    distance = layoutFocusTruncate(distance);
    if (distance < best) best = distance;
  }
  return best;
}

// Same walk as nearestDistanceTo() with the comparison turned round; an empty layout yields
// -FLT_MAX and so cannot beat a measured child.
float Layout::farthestDistanceTo(Widget* base) {
  const Vec2 p = getWorldCenter(base);
  float best = -FLT_MAX;
  for (Node* child : children_) {
    float distance;
    if (auto* layout = dynamic_cast<Layout*>(child)) {
      distance = layout->farthestDistanceTo(base);
    } else if (auto* widget = dynamic_cast<Widget*>(child); widget && widget->isFocusEnabled()) {
      distance = (getWorldCenter(widget) - p).length();
    } else {
      continue;
    }
    distance = layoutFocusTruncate(distance);
    if (distance > best) best = distance;
  }
  return best;
}

// A layout's centre comes from the summed size of its children, not from its own content size. The
// point is found in the widget's own space and then converted, so that widgets under different
// parents can be compared.
Vec2 Layout::getWorldCenter(Widget* widget) {
  auto* layout = dynamic_cast<Layout*>(widget);
  const Size size = layout ? layout->getAccumulatedChildrenSize() : widget->getContentSize();
  return widget->convertToWorldSpace(Vec2(size.width / 2.0f, size.height / 2.0f));
}

Size Layout::getAccumulatedChildrenSize() {
  Size total;
  int counted = 0;
  for (Node* child : children_) {
    if (auto* layout = dynamic_cast<Layout*>(child)) {
      const Size inner = layout->getAccumulatedChildrenSize();
      total.width += inner.width;
      total.height += inner.height;
    }
    if (auto* widget = dynamic_cast<Widget*>(child)) {
      ++counted;
      Margin m;
      if (LayoutParameter* parameter = widget->getLayoutParameter()) m = parameter->getMargin();
      total.width += widget->getContentSize().width + (m.left + m.right) * 0.5f;
      total.height += widget->getContentSize().height + (m.top + m.bottom) * 0.5f;
    }
  }
  // Sizes add up along the layout's axis, but across it the sum is reduced to an average. A row
  // with heights 30, 60 and 30 sums to 120, then loses 40 * 2 and ends at 40. The test on counted
  // prevents a division by zero.
  if (counted > 0) {
    if (layoutType_ == Type::HORIZONTAL) total.height -= total.height / counted * (counted - 1);
    if (layoutType_ == Type::VERTICAL) total.width -= total.width / counted * (counted - 1);
  }
  return total;
}

// Searches depth first and passes over nested layouts that hold no plain widget. Whether the
// widget can take focus is not checked, since chooseSearchFunctor() needs it only as a point of
// reference.
Widget* Layout::findFirstPlainWidget() {
  for (Node* child : children_) {
    if (auto* layout = dynamic_cast<Layout*>(child)) {
      if (Widget* found = layout->findFirstPlainWidget()) return found;
    } else if (auto* widget = dynamic_cast<Widget*>(child)) {
      return widget;
    }
  }
  return nullptr;
}

}  // namespace ui
}  // namespace gx
