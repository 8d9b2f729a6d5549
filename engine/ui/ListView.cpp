// The list view: settings, the lazy arrangement of items, finding and reaching
// items, and magnetic snapping.
#include "ui/ListView.h"

#include <new>

#include "base/Log.h"

namespace gx {
namespace ui {

ListView::ListView() { setTouchEnabled(true); }

// The list's items are dropped first, then the reference held on the model.
ListView::~ListView() {
  forgetItems();
  if (model_) model_->release();
}

ListView* ListView::create() {
  auto* widget = new (std::nothrow) ListView();
  // The object joins the autorelease pool only after init() succeeds, so a failed one can be
  // deleted directly.
  if (widget && widget->init()) {
    widget->autorelease();
    return widget;
  }
  delete widget;
  return nullptr;
}

Ref* ListView::createInstance() { return create(); }

bool ListView::init() {
  // The base must be set up first, since setDirection() uses innerContainer_.
  if (!ScrollView::init()) return false;
  setDirection(Direction::VERTICAL);
  return true;
}

std::string ListView::getDescription() const { return "ListView"; }

// ---- settings ----

void ListView::setDirection(Direction direction) {
  // Values outside 0 to 3 are ignored. For the two that are neither VERTICAL nor HORIZONTAL, the
  // inner container keeps its earlier layout type.
  if (static_cast<int32_t>(direction) < 0 || static_cast<int32_t>(direction) > 3) return;
  if (direction == Direction::VERTICAL) innerContainer_->setLayoutType(Type::VERTICAL);
  if (direction == Direction::HORIZONTAL) innerContainer_->setLayoutType(Type::HORIZONTAL);
  ScrollView::setDirection(direction);
}

// Like the other layout settings here, this only marks the layout as dirty, and setting an equal
// value does nothing. Several changes in a row therefore cost one arrangement.
void ListView::setGravity(Gravity gravity) {
  if (gravity_ == gravity) return;
  gravity_ = gravity;
  requestDoLayout();
}

void ListView::setItemsMargin(float margin) {
  if (itemsMargin_ == margin) return;
  itemsMargin_ = margin;
  requestDoLayout();
}

void ListView::setPadding(float left, float top, float right, float bottom) {
  if (left == leftPadding_ && top == topPadding_ && right == rightPadding_ && bottom == bottomPadding_) return;
  leftPadding_ = left;
  topPadding_ = top;
  rightPadding_ = right;
  bottomPadding_ = bottom;
  requestDoLayout();
}

void ListView::setLeftPadding(float padding) {
  if (padding == leftPadding_) return;
  leftPadding_ = padding;
  requestDoLayout();
}

void ListView::setTopPadding(float padding) {
  if (padding == topPadding_) return;
  topPadding_ = padding;
  requestDoLayout();
}

void ListView::setRightPadding(float padding) {
  if (padding == rightPadding_) return;
  rightPadding_ = padding;
  requestDoLayout();
}

void ListView::setBottomPadding(float padding) {
  if (padding == bottomPadding_) return;
  bottomPadding_ = padding;
  requestDoLayout();
}

void ListView::setScrollDuration(float seconds) {
  // Negative values and NaN fail the comparison and leave the old duration; zero is accepted.
  if (seconds >= 0.0f) scrollTime_ = seconds;
}

void ListView::setMagneticType(MagneticType type) {
  magneticType_ = type;
  onItemListChanged();
  // Snaps at once, so that the list does not rest at a position the new type would not allow.
  startMagneticScroll();
}

// ---- layout ----

void ListView::requestDoLayout() { doLayoutDirty_ = true; }

// Runs only when something has asked for it. The methods that need current item positions can
// therefore call it freely.
void ListView::doLayout() {
  if (!doLayoutDirty_) return;
  for (size_t i = 0; i < items_.size(); ++i) {
    // The z order follows the index, so that the inner container's children are ordered like the
    // list.
    items_[i]->setLocalZOrder(static_cast<int>(i));
    remedyLayoutParameter(items_[i]);
  }
  // The size must be set before the arrangement, because a vertical layout starts stacking from
  // the container's full height.
  updateInnerContainerSize();
  innerContainer_->forceDoLayout();
  // Cleared last, so a request raised by the steps above counts as served by this pass.
  doLayoutDirty_ = false;
}

// Along the scrolling axis the container gets the sum of items, gaps and padding; across it, the
// view's own size. Three items 50 high with a margin of 10 and paddings of 5 give 20 + 10 + 150 =
// 180. Other directions leave the size alone.
void ListView::updateInnerContainerSize() {
  // The empty case is handled apart because size() is unsigned, and 0 - 1 would wrap to a huge
  // number.
  const float margins = items_.empty() ? 0.0f : itemsMargin_ * static_cast<float>(items_.size() - 1);
  if (direction_ == Direction::VERTICAL) {
    float height = margins + topPadding_ + bottomPadding_;
    for (Widget* item : items_) height += item->getContentSize().height;
    setInnerContainerSize(Size(contentSize_.width, height));
  } else if (direction_ == Direction::HORIZONTAL) {
    float width = margins + leftPadding_ + rightPadding_;
    for (Widget* item : items_) width += item->getContentSize().width;
    setInnerContainerSize(Size(width, contentSize_.height));
  }
}

void ListView::handleSizeChanged() {
  ScrollView::handleSizeChanged();
  // The inner container takes its cross size from the view, so it has to be measured again.
  requestDoLayout();
}

// Arranges pending changes first, since the end positions depend on the size of the inner
// container. The other jumps do the same for the same reason.
void ListView::jumpToBottom() {
  doLayout();
  ScrollView::jumpToBottom();
}

void ListView::jumpToTop() {
  doLayout();
  ScrollView::jumpToTop();
}

void ListView::jumpToLeft() {
  doLayout();
  ScrollView::jumpToLeft();
}

void ListView::jumpToRight() {
  doLayout();
  ScrollView::jumpToRight();
}

void ListView::jumpToTopLeft() {
  doLayout();
  ScrollView::jumpToTopLeft();
}

void ListView::jumpToTopRight() {
  doLayout();
  ScrollView::jumpToTopRight();
}

void ListView::jumpToBottomLeft() {
  doLayout();
  ScrollView::jumpToBottomLeft();
}

void ListView::jumpToBottomRight() {
  doLayout();
  ScrollView::jumpToBottomRight();
}

void ListView::jumpToPercentVertical(float percent) {
  doLayout();
  ScrollView::jumpToPercentVertical(percent);
}

void ListView::jumpToPercentHorizontal(float percent) {
  doLayout();
  ScrollView::jumpToPercentHorizontal(percent);
}

void ListView::jumpToPercentBothDirection(const Vec2& percent) {
  doLayout();
  ScrollView::jumpToPercentBothDirection(percent);
}

// ---- finding items ----

Vec2 ListView::calculateItemPositionWithAnchor(const Widget* item, const Vec2& itemAnchorPoint) {
  // Gives the item's anchor point in the inner container's coordinates. An item from x 100 that is
  // 80 wide has its middle at 140.
  const Size& size = item->getContentSize();
  return Vec2(item->getLeftBoundary() + size.width * itemAnchorPoint.x,
              item->getBottomBoundary() + size.height * itemAnchorPoint.y);
}

// Items lie in list order along the scrolling axis, so the distance to the
// target falls and then rises along the list: halve towards the nearer end.
Widget* ListView::getClosestItemToPosition(const Vec2& targetPosition, const Vec2& itemAnchorPoint) const {
  if (items_.empty()) return nullptr;
  size_t first = 0;
  size_t last = items_.size() - 1;
  // Both end distances are kept up to date so that each step measures just the middle item. With
  // items at 0, 100, 200, 300 and 400 and a target of 130, the distances 130 and 270 move last to
  // index 2. Then 130 against 70 moves first to index 1, and 30 against 70 picks that item.
  float firstDistance = targetPosition.distance(calculateItemPositionWithAnchor(items_[first], itemAnchorPoint));
  float lastDistance = targetPosition.distance(calculateItemPositionWithAnchor(items_[last], itemAnchorPoint));
  while (last - first > 1) {
    const size_t middle = (first + last) / 2;
    const float middleDistance = targetPosition.distance(calculateItemPositionWithAnchor(items_[middle], itemAnchorPoint));
    if (firstDistance <= lastDistance) {
      last = middle;
      lastDistance = middleDistance;
    } else {
      first = middle;
      firstDistance = middleDistance;
    }
  }
  // On a tie the earlier item wins. With a single item both indices are 0 and the loop above is
  // skipped.
  return firstDistance <= lastDistance ? items_[first] : items_[last];
}

Widget* ListView::getClosestItemToPositionInCurrentView(const Vec2& positionRatioInView,
                                                        const Vec2& itemAnchorPoint) const {
  const Vec2 inView(contentSize_.width * positionRatioInView.x, contentSize_.height * positionRatioInView.y);
  // Subtracting the container's position turns a point in the view into one in the container,
  // where the items' positions are given. A view point at y 200 with the container at -600 becomes
  // 800.
  return getClosestItemToPosition(inView - innerContainer_->getPosition(), itemAnchorPoint);
}

Widget* ListView::getCenterItemInCurrentView() const {
  return getClosestItemToPositionInCurrentView(Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f));
}

// Uses the same ratio for the view and the item, so the view's left edge is compared with the
// items' left edges. The three methods below work alike on their own edges and return null when
// the list scrolls along another axis.
Widget* ListView::getLeftmostItemInCurrentView() const {
  if (direction_ != Direction::HORIZONTAL) return nullptr;
  return getClosestItemToPositionInCurrentView(Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f));
}

Widget* ListView::getRightmostItemInCurrentView() const {
  if (direction_ != Direction::HORIZONTAL) return nullptr;
  return getClosestItemToPositionInCurrentView(Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f));
}

Widget* ListView::getTopmostItemInCurrentView() const {
  if (direction_ != Direction::VERTICAL) return nullptr;
  return getClosestItemToPositionInCurrentView(Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f));
}

Widget* ListView::getBottommostItemInCurrentView() const {
  if (direction_ != Direction::VERTICAL) return nullptr;
  return getClosestItemToPositionInCurrentView(Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f));
}

// ---- reaching items ----

void ListView::jumpToItem(ssize_t index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint) {
  Widget* item = getItem(index);
  if (!item) {
    log("ListView::jumpToItem: no item at index %zd", index);
    return;
  }
  // Brings item positions up to date before the destination is worked out from them.
  doLayout();
  const Vec2 inView(contentSize_.width * positionRatioInView.x, contentSize_.height * positionRatioInView.y);
  // The container position that puts the item's anchor on the chosen point of the view. For a view
  // point of 200 and an item at 800 it is -600.
  Vec2 destination = inView - calculateItemPositionWithAnchor(item, itemAnchorPoint);
  // Without bouncing the list must not rest beyond its ends, so the planned move is measured and
  // the overshoot is corrected.
  if (!bounceEnabled_) destination += measureOutOfBoundary(destination - innerContainer_->getPosition());
  jumpInnerContainerTo(destination);
}

void ListView::scrollToItem(ssize_t index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint) {
  scrollToItem(index, positionRatioInView, itemAnchorPoint, scrollTime_);
}

void ListView::scrollToItem(ssize_t index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint,
                            float timeInSec) {
  Widget* item = getItem(index);
  if (!item) {
    log("ListView::scrollToItem: no item at index %zd", index);
    return;
  }
  const Vec2 inView(contentSize_.width * positionRatioInView.x, contentSize_.height * positionRatioInView.y);
  scrollInnerContainerTo(inView - calculateItemPositionWithAnchor(item, itemAnchorPoint), timeInSec, true);
}

// ---- magnetic snapping ----

Vec2 ListView::magneticAnchorPoint() const {
  switch (magneticType_) {
    case MagneticType::CENTER:
      return Vec2(0.5f, 0.5f);
    case MagneticType::BOTH_END:
      // The top left corner serves both axes: a vertical list snaps to its top edge and a
      // horizontal one to its left.
      return Vec2(0.0f, 1.0f);
    case MagneticType::LEFT:
      return Vec2(0.0f, 0.5f);
    case MagneticType::RIGHT:
      return Vec2(1.0f, 0.5f);
    case MagneticType::TOP:
      return Vec2(0.5f, 1.0f);
    case MagneticType::BOTTOM:
      return Vec2(0.5f, 0.0f);
    default:
      return Vec2::ZERO;
  }
}

// Finds the item nearest to the magnetic point and scrolls until their anchors meet. The same
// anchor is used for view and item, so TOP lines up top edges and CENTER lines up middles.
void ListView::startMagneticScroll() {
  if (items_.empty() || magneticType_ == MagneticType::NONE) return;
  const Vec2 anchor = magneticAnchorPoint();
  const Vec2 magneticPosition =
      Vec2(contentSize_.width * anchor.x, contentSize_.height * anchor.y) - innerContainer_->getPosition();
  Widget* item = getClosestItemToPosition(magneticPosition, anchor);
  scrollToItem(getIndex(item), anchor, anchor);
}

void ListView::endDrag(Touch* touch) {
  ScrollView::endDrag(touch);
  // The base call may have begun a scroll of its own. In that case the target is left to
  // startDeceleratingScroll(), and a second scroll here would compete with it.
  if (!autoScrolling_) startMagneticScroll();
}

// Changes the length of the coming scroll so that it ends with an item on the magnetic point. The
// initial velocity is passed on unchanged.
void ListView::startDeceleratingScroll(const Vec2& deltaMove, const Vec2& initialVelocity) {
  Vec2 delta = deltaMove;
  if (!items_.empty() && magneticType_ != MagneticType::NONE) {
    delta = restrictToDirection(delta);
    const Vec2 outOfBoundary = measureOutOfBoundary(delta);
    // Only a move that stays within the boundaries is adjusted; one that overshoots goes to the
    // base class without snapping.
    if (outOfBoundary.x == 0.0f && outOfBoundary.y == 0.0f) {
      Vec2 anchor = magneticAnchorPoint();
      // The edge is chosen by the direction of travel. Content moving up snaps at the bottom and
      // content moving down at the top; content moving right snaps at the left and content moving
      // left at the right.
      if (magneticType_ == MagneticType::BOTH_END) {
        if (direction_ == Direction::VERTICAL) {
          anchor = delta.y > 0.0f ? Vec2(0.5f, 0.0f) : Vec2(0.5f, 1.0f);
        } else if (direction_ == Direction::HORIZONTAL) {
          anchor = delta.x > 0.0f ? Vec2(0.0f, 0.5f) : Vec2(1.0f, 0.5f);
        }
      }
      const Vec2 magneticPoint(contentSize_.width * anchor.x, contentSize_.height * anchor.y);
      // Searches where the magnetic point would be after the move. With the point at 150, the
      // container at -200 and a delta of -80, the target is 430. If the nearest item is at 400,
      // the new delta is 150 + 200 - 400 = -50, which brings that item to 150.
      Widget* item = getClosestItemToPosition(magneticPoint - innerContainer_->getPosition() - delta, anchor);
      delta = magneticPoint - innerContainer_->getPosition() - calculateItemPositionWithAnchor(item, anchor);
    }
  }
  ScrollView::startDeceleratingScroll(delta, initialVelocity);
}

// With magnetic snapping out of the boundary allowed, the end items may reach the
// magnetic point: the boundaries widen by what that takes.
Vec2 ListView::measureOutOfBoundary(const Vec2& addition) {
  const bool widen = magneticAllowedOutOfBoundary_ && !items_.empty() &&
                     (magneticType_ == MagneticType::CENTER || magneticType_ == MagneticType::LEFT ||
                      magneticType_ == MagneticType::RIGHT || magneticType_ == MagneticType::TOP ||
                      magneticType_ == MagneticType::BOTTOM);
  if (!widen) return ScrollView::measureOutOfBoundary(addition);
  // The base class reads these members, so they are changed for one call and put back below. A
  // return added in between would leave the boundaries shifted.
  const float left = leftBoundary_, right = rightBoundary_, top = topBoundary_, bottom = bottomBoundary_;
  const Size& firstSize = items_.front()->getContentSize();
  const Size& lastSize = items_.back()->getContentSize();
  const Size& view = contentSize_;
  // Each end moves by half the space its item leaves free. A view 400 high and a first item 100
  // high lower the top boundary by 150, which lets that item rest in the middle.
  if (magneticType_ == MagneticType::CENTER) {
    leftBoundary_ += (view.width - firstSize.width) / 2.0f;
    topBoundary_ -= (view.height - firstSize.height) / 2.0f;
    rightBoundary_ -= (view.width - lastSize.width) / 2.0f;
    bottomBoundary_ += (view.height - lastSize.height) / 2.0f;
  } else if (magneticType_ == MagneticType::LEFT || magneticType_ == MagneticType::TOP) {
    rightBoundary_ -= view.width - lastSize.width;
    bottomBoundary_ += view.height - lastSize.height;
  } else {
    leftBoundary_ += view.width - firstSize.width;
    topBoundary_ -= view.height - firstSize.height;
  }
  const Vec2 amount = ScrollView::measureOutOfBoundary(addition);
  leftBoundary_ = left;
  rightBoundary_ = right;
  topBoundary_ = top;
  bottomBoundary_ = bottom;
  return amount;
}

}  // namespace ui
}  // namespace gx
