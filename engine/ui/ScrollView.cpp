// The scroll view: creation, the inner container and its children, sizes,
// scroll-bar settings, events and cloning.
#include "ui/ScrollView.h"

#include <algorithm>
#include <new>

#include "ui/ScrollViewBar.h"

namespace gx {
namespace ui {

namespace {

constexpr int kScrollViewInnerContainerZ = 1;
constexpr int kScrollViewInnerContainerTag = 1;
// Higher than the container's 1, so that the bars are drawn over the scrolled content.
constexpr int kScrollViewBarZ = 2;

}  // namespace

ScrollView::ScrollView() {
  setTouchEnabled(true);
  propagateTouchEvents_ = false;
}

ScrollView::~ScrollView() = default;

// Creation has two steps. The nothrow new yields null instead of throwing, and a view whose init
// fails is deleted, so both failures end in nullptr. A finished view is autoreleased: a caller
// that wants to keep it must retain it or give it a parent.
ScrollView* ScrollView::create() {
  auto* widget = new (std::nothrow) ScrollView();
  if (widget && widget->init()) {
    widget->autorelease();
    return widget;
  }
  delete widget;
  return nullptr;
}

Ref* ScrollView::createInstance() { return create(); }

// Layout::init has to succeed first, because innerContainer_ is used right after it and is set
// only in createRenderers.
bool ScrollView::init() {
  if (!Layout::init()) return false;
  setClippingEnabled(true);
  innerContainer_->setTouchEnabled(false);
  // direction_ is still VERTICAL at this point, so a new view starts with a vertical bar only;
  // setDirection later builds the set that fits.
  if (scrollBarEnabled_) createScrollBars();
  return true;
}

// Builds the container that holds the view's visible children. Colour and opacity cascade through
// it, so that tinting or fading the container reaches its children.
void ScrollView::createRenderers() {
  Layout::createRenderers();
  innerContainer_ = Layout::create();
  innerContainer_->setColor(Color3B(255, 255, 255));
  innerContainer_->setOpacity(255);
  innerContainer_->setCascadeColorEnabled(true);
  innerContainer_->setCascadeOpacityEnabled(true);
  // Must be a protected child: the addChild overloads of this class forward to innerContainer_, so
  // a plain addChild would try to put the container into itself.
  addProtectedChild(innerContainer_, kScrollViewInnerContainerZ, kScrollViewInnerContainerTag);
}

// Asks for per-frame update calls on every entry into a running scene, once the base class has
// entered.
void ScrollView::onEnter() {
  Layout::onEnter();
  scheduleUpdate();
}

std::string ScrollView::getDescription() const { return "ScrollView"; }

// ---- sizes ----

void ScrollView::handleSizeChanged() {
  // The base handles the new size first; the edges and the container are then fitted to
  // contentSize_.
  Layout::handleSizeChanged();
  // Only the top and right edges follow the size. The bottom and left edges start at 0 and are
  // left alone.
  topBoundary_ = contentSize_.height;
  rightBoundary_ = contentSize_.width;
  const Size inner = innerContainer_->getContentSize();
  // The container may grow here but never shrinks: each axis takes the larger of its own size and
  // the view's, so it always fills the window.
  innerContainer_->setContentSize(
      Size(std::max(inner.width, contentSize_.width), std::max(inner.height, contentSize_.height)));
  // Lines up the top edges, given an anchor at the container's lower left corner. With a view 100
  // high and a container 300 high, y becomes -200, and the container's top is at -200 + 300 = 100.
  // Any earlier scroll offset is dropped by this.
  innerContainer_->setPosition(Vec2(0.0f, contentSize_.height - innerContainer_->getContentSize().height));
  // Set before measuring, because an amount measured for the old size no longer holds.
  outOfBoundaryAmountDirty_ = true;
  updateScrollBars(measureOutOfBoundary());
}

// Resizes the container, keeps the visible part in place where it can, then pulls the container
// back so that it covers the view. Sizes below the view's are raised to it, axis by axis, which is
// why the two corrections on an axis cannot contradict each other.
void ScrollView::setInnerContainerSize(const Size& size) {
  const float width = std::max(size.width, contentSize_.width);
  const float height = std::max(size.height, contentSize_.height);
  const Size old = innerContainer_->getContentSize();
  innerContainer_->setContentSize(Size(width, height));
  // Moving by old minus new size keeps the top edge still, since growth would otherwise push it
  // up. From height 300 to 400 the offset is -100: the container drops by 100 while its top rises
  // by 100.
  Vec2 offset(old.width - width, old.height - height);
  // Horizontally the left edge stays put as long as the container still reaches past the view's
  // right side. Otherwise the offset keeps the right edge instead. With a view 100 wide and x at
  // -150, shrinking from 300 to 200 puts the right edge at 50; the offset of 100 moves x to -50
  // and that edge back to 150.
  if (innerContainer_->getRightBoundary() > contentSize_.width) offset.x = 0.0f;
  if ((offset.x != 0.0f || offset.y != 0.0f)) innerContainer_->setPosition(innerContainer_->getPosition() + offset);

  // Read again after the shift, so that the corrections below start from the moved position.
  Vec2 position = innerContainer_->getPosition();
  const Vec2& anchor = innerContainer_->getAnchorPoint();
  // A gap on the left is closed by putting the left edge at 0; the anchor term turns an edge into
  // a position.
  if (innerContainer_->getLeftBoundary() > 0.0f) position.x = anchor.x * width;
  if (innerContainer_->getRightBoundary() < contentSize_.width) {
    // Closes a gap on the right. For a view 100 wide, a container 200 wide and anchor 0, x becomes
    // 100 - 200 = -100.
    position.x = contentSize_.width - (1.0f - anchor.x) * width;
  }
  if (innerContainer_->getPosition().y > 0.0f) position.y = anchor.y * height;
  if (innerContainer_->getTopBoundary() < contentSize_.height) {
    position.y = contentSize_.height - (1.0f - anchor.y) * height;
  }
  innerContainer_->setPosition(position);
  outOfBoundaryAmountDirty_ = true;
  // The container was just fitted to the view, so the bars are told of no overshoot.
  updateScrollBars(Vec2::ZERO);
  // A timed scroll under way was started for the old size and must not go on moving the resized
  // container.
  stopAutoScroll();
}

const Size& ScrollView::getInnerContainerSize() const { return innerContainer_->getContentSize(); }

// Moves the container and reports it. An unchanged position returns early and raises nothing, so
// listeners hear only of real moves. The bars are not refreshed here.
void ScrollView::setInnerContainerPosition(const Vec2& position) {
  if (position == innerContainer_->getPosition()) return;
  innerContainer_->setPosition(position);
  outOfBoundaryAmountDirty_ = true;
  if (bounceEnabled_) {
    // Each axis is tested by itself, so one move into a corner raises two bounce events. They go
    // out before CONTAINER_MOVED, when the new position is already in place.
    const Vec2 amount = measureOutOfBoundary();
    if (amount.y > 0.0f) raiseEvent(EventType::BOUNCE_TOP);
    if (amount.y < 0.0f) raiseEvent(EventType::BOUNCE_BOTTOM);
    if (amount.x < 0.0f) raiseEvent(EventType::BOUNCE_LEFT);
    if (amount.x > 0.0f) raiseEvent(EventType::BOUNCE_RIGHT);
  }
  raiseEvent(EventType::CONTAINER_MOVED);
}

const Vec2& ScrollView::getInnerContainerPosition() const { return innerContainer_->getPosition(); }

// ---- children ----

void ScrollView::addChild(Node* child) { addChild(child, child->getLocalZOrder(), child->getTag()); }

void ScrollView::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child->getTag()); }

// The other integer overloads end here after reading the missing order or tag from the child,
// which therefore must not be null.
void ScrollView::addChild(Node* child, int localZOrder, int tag) { innerContainer_->addChild(child, localZOrder, tag); }

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
  innerContainer_->addChild(child, localZOrder, name);
}

void ScrollView::removeAllChildren() { removeAllChildrenWithCleanup(true); }

// Clears the container only. The container itself and the bars are protected children of the view
// and stay.
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { innerContainer_->removeAllChildrenWithCleanup(cleanup); }

void ScrollView::removeChild(Node* child, bool cleanup) { innerContainer_->removeChild(child, cleanup); }

// During construction the inner container does not exist yet: the view's own list answers.
Node::Children& ScrollView::getChildren() {
  return innerContainer_ ? innerContainer_->getChildren() : Layout::getChildren();
}

const Node::Children& ScrollView::getChildren() const {
  // The cast selects the const overload: in a const method the pointer is const, but the Layout it
  // points to is not.
  return innerContainer_ ? static_cast<const Layout*>(innerContainer_)->getChildren() : Layout::getChildren();
}

ssize_t ScrollView::getChildrenCount() const {
  return innerContainer_ ? innerContainer_->getChildrenCount() : Layout::getChildrenCount();
}

// Unlike getChildren, the two lookups have no fallback and need the container to exist.
Node* ScrollView::getChildByTag(int tag) const { return innerContainer_->getChildByTag(tag); }

Node* ScrollView::getChildByName(const std::string& name) const { return innerContainer_->getChildByName(name); }

// The layout type belongs to the container, since that is where the children to be arranged live.
void ScrollView::setLayoutType(Type type) { innerContainer_->setLayoutType(type); }

Layout::Type ScrollView::getLayoutType() const { return innerContainer_->getLayoutType(); }

// The view arranges nothing itself, so only the flag is cleared.
void ScrollView::doLayout() { doLayoutDirty_ = false; }

// Linear layouts let the container pick the next widget among its children. For other types the
// call goes to Widget directly and skips Layout's version.
Widget* ScrollView::findNextFocusedWidget(FocusDirection direction, Widget* current) {
  const Type type = getLayoutType();
  if (type == Type::VERTICAL || type == Type::HORIZONTAL) {
    return innerContainer_->findNextFocusedWidget(direction, current);
  }
  return Widget::findNextFocusedWidget(direction, current);
}

// ---- direction and bars ----

void ScrollView::setDirection(Direction direction) {
  direction_ = direction;
  if (scrollBarEnabled_) {
    destroyScrollBars();
    createScrollBars();
  }
}

// Tests for the opposite direction, so BOTH and NONE get two bars. An axis that already has a bar
// is skipped, which makes repeated calls harmless. A bar that could not be created leaves its
// pointer null, and the other methods check for that.
void ScrollView::createScrollBars() {
  if (direction_ != Direction::HORIZONTAL && !verticalScrollBar_) {
    verticalScrollBar_ = ScrollViewBar::create(this, Direction::VERTICAL);
    // Protected, so that the bar stays fixed to the view; addChild would place it in the moving
    // container.
    if (verticalScrollBar_) addProtectedChild(verticalScrollBar_, kScrollViewBarZ);
  }
  if (direction_ != Direction::VERTICAL && !horizontalScrollBar_) {
    horizontalScrollBar_ = ScrollViewBar::create(this, Direction::HORIZONTAL);
    if (horizontalScrollBar_) addProtectedChild(horizontalScrollBar_, kScrollViewBarZ);
  }
}

void ScrollView::destroyScrollBars() {
  if (verticalScrollBar_) {
    removeProtectedChild(verticalScrollBar_, true);
    // Removal may free the bar, and the null checks elsewhere take a non-null pointer for a live
    // one.
    verticalScrollBar_ = nullptr;
  }
  if (horizontalScrollBar_) {
    removeProtectedChild(horizontalScrollBar_, true);
    horizontalScrollBar_ = nullptr;
  }
}

void ScrollView::updateScrollBars(const Vec2& outOfBoundary) {
  if (verticalScrollBar_) verticalScrollBar_->onScrolled(outOfBoundary);
  if (horizontalScrollBar_) horizontalScrollBar_->onScrolled(outOfBoundary);
}

// Turning the bars off destroys them together with their settings; turning them on again starts
// from new bars.
void ScrollView::setScrollBarEnabled(bool enabled) {
  if (scrollBarEnabled_ == enabled) return;
  scrollBarEnabled_ = enabled;
  if (enabled) {
    createScrollBars();
  } else {
    destroyScrollBars();
  }
}

// Hands the same offset to the bar of each axis that the direction allows.
void ScrollView::setScrollBarPositionFromCorner(const Vec2& positionFromCorner) {
  if (direction_ != Direction::HORIZONTAL) setScrollBarPositionFromCornerForVertical(positionFromCorner);
  if (direction_ != Direction::VERTICAL) setScrollBarPositionFromCornerForHorizontal(positionFromCorner);
}

void ScrollView::setScrollBarPositionFromCornerForVertical(const Vec2& positionFromCorner) {
  if (verticalScrollBar_) verticalScrollBar_->setPositionFromCorner(positionFromCorner);
}

Vec2 ScrollView::getScrollBarPositionFromCornerForVertical() const {
  return verticalScrollBar_ ? verticalScrollBar_->getPositionFromCorner() : Vec2::ZERO;
}

void ScrollView::setScrollBarPositionFromCornerForHorizontal(const Vec2& positionFromCorner) {
  if (horizontalScrollBar_) horizontalScrollBar_->setPositionFromCorner(positionFromCorner);
}

Vec2 ScrollView::getScrollBarPositionFromCornerForHorizontal() const {
  return horizontalScrollBar_ ? horizontalScrollBar_->getPositionFromCorner() : Vec2::ZERO;
}

// This and the setters below write to whichever bars exist and do nothing without one; values are
// not kept for bars made later.
void ScrollView::setScrollBarWidth(float width) {
  if (verticalScrollBar_) verticalScrollBar_->setWidth(width);
  if (horizontalScrollBar_) horizontalScrollBar_->setWidth(width);
}

// The setters treat both bars alike, so the vertical one answers for both and the horizontal one
// only in its absence. The getters below follow the same order, each with a fixed result when
// there is no bar.
float ScrollView::getScrollBarWidth() const {
  if (verticalScrollBar_) return verticalScrollBar_->getWidth();
  if (horizontalScrollBar_) return horizontalScrollBar_->getWidth();
  return 0.0f;
}

void ScrollView::setScrollBarColor(const Color3B& color) {
  if (verticalScrollBar_) verticalScrollBar_->setColor(color);
  if (horizontalScrollBar_) horizontalScrollBar_->setColor(color);
}

const Color3B& ScrollView::getScrollBarColor() const {
  if (verticalScrollBar_) return verticalScrollBar_->getColor();
  if (horizontalScrollBar_) return horizontalScrollBar_->getColor();
  // The function returns a reference, so the fallback is the shared constant and not a temporary.
  return Color3B::WHITE;
}

void ScrollView::setScrollBarOpacity(uint8_t opacity) {
  if (verticalScrollBar_) verticalScrollBar_->setOpacity(opacity);
  if (horizontalScrollBar_) horizontalScrollBar_->setOpacity(opacity);
}

uint8_t ScrollView::getScrollBarOpacity() const {
  if (verticalScrollBar_) return verticalScrollBar_->getOpacity();
  if (horizontalScrollBar_) return horizontalScrollBar_->getOpacity();
  return 255;
}

void ScrollView::setScrollBarAutoHideEnabled(bool enabled) {
  if (verticalScrollBar_) verticalScrollBar_->setAutoHideEnabled(enabled);
  if (horizontalScrollBar_) horizontalScrollBar_->setAutoHideEnabled(enabled);
}

bool ScrollView::isScrollBarAutoHideEnabled() const {
  if (verticalScrollBar_) return verticalScrollBar_->isAutoHideEnabled();
  if (horizontalScrollBar_) return horizontalScrollBar_->isAutoHideEnabled();
  return false;
}

void ScrollView::setScrollBarAutoHideTime(float seconds) {
  if (verticalScrollBar_) verticalScrollBar_->setAutoHideTime(seconds);
  if (horizontalScrollBar_) horizontalScrollBar_->setAutoHideTime(seconds);
}

float ScrollView::getScrollBarAutoHideTime() const {
  if (verticalScrollBar_) return verticalScrollBar_->getAutoHideTime();
  if (horizontalScrollBar_) return horizontalScrollBar_->getAutoHideTime();
  return 0.0f;
}

// ---- events ----

void ScrollView::raiseEvent(EventType event) {
  // Comes before the callbacks: a listener may drop the last reference to the view, yet the second
  // check still reads its members.
  holdUntilFrameEnd();
  if (eventCallback_) eventCallback_(this, event);
  // The base class has a callback of the same name, which takes the event as a plain number. It is
  // called second, for the same event.
  if (Widget::eventCallback_) Widget::eventCallback_(this, static_cast<int>(event));
}

// ---- cloning ----

Widget* ScrollView::newCloneInstance() { return create(); }

void ScrollView::copyOwnProperties(Widget* model) {
  // A model of another type copies nothing at all, not even the Layout part.
  auto* source = dynamic_cast<ScrollView*>(model);
  if (!source) return;
  Layout::copyOwnProperties(model);
  // Runs early because it replaces the bars; the bar settings further down need the final ones.
  setDirection(source->direction_);
  setInnerContainerPosition(source->getInnerContainerPosition());
  setInnerContainerSize(source->getInnerContainerSize());
  topBoundary_ = source->topBoundary_;
  bottomBoundary_ = source->bottomBoundary_;
  leftBoundary_ = source->leftBoundary_;
  rightBoundary_ = source->rightBoundary_;
  pressed_ = source->pressed_;
  childFocusCancelOffsetInInch_ = source->childFocusCancelOffsetInInch_;
  touchMoveDisplacements_ = source->touchMoveDisplacements_;
  touchMoveTimeDeltas_ = source->touchMoveTimeDeltas_;
  touchMovePreviousTimestamp_ = source->touchMovePreviousTimestamp_;
  scrolling_ = source->scrolling_;
  // The scroll state is copied after setInnerContainerSize, since that call ends with
  // stopAutoScroll and could undo it.
  autoScrolling_ = source->autoScrolling_;
  autoScrollAttenuate_ = source->autoScrollAttenuate_;
  autoScrollStartPosition_ = source->autoScrollStartPosition_;
  autoScrollTargetDelta_ = source->autoScrollTargetDelta_;
  autoScrollTotalTime_ = source->autoScrollTotalTime_;
  autoScrollAccumulatedTime_ = source->autoScrollAccumulatedTime_;
  autoScrollCurrentlyOutOfBoundary_ = source->autoScrollCurrentlyOutOfBoundary_;
  autoScrollBraking_ = source->autoScrollBraking_;
  autoScrollBrakingStartPosition_ = source->autoScrollBrakingStartPosition_;
  inertiaScrollEnabled_ = source->inertiaScrollEnabled_;
  bounceEnabled_ = source->bounceEnabled_;
  // Copied after the container was placed, so that the clone's set-up moves do not reach this
  // listener of the source.
  eventCallback_ = source->eventCallback_;
  Widget::eventCallback_ = source->Widget::eventCallback_;
  setScrollBarEnabled(source->scrollBarEnabled_);
  // Without bars there is nothing to read from the source or write to the clone.
  if (scrollBarEnabled_) {
    if (direction_ != Direction::HORIZONTAL) {
      setScrollBarPositionFromCornerForVertical(source->getScrollBarPositionFromCornerForVertical());
    }
    if (direction_ != Direction::VERTICAL) {
      setScrollBarPositionFromCornerForHorizontal(source->getScrollBarPositionFromCornerForHorizontal());
    }
    setScrollBarWidth(source->getScrollBarWidth());
    setScrollBarColor(source->getScrollBarColor());
    setScrollBarAutoHideEnabled(source->isScrollBarAutoHideEnabled());
    setScrollBarAutoHideTime(source->getScrollBarAutoHideTime());
  }
}

}  // namespace ui
}  // namespace gx
