/*
 * Separates a fixed frame from a moving container. Child and layout calls on the view are
 * forwarded to the container, while the container and the bars hang on the view as protected
 * children and do not show up among its children. The container comes into being during init, so a
 * view must be made through create, or initialised, before use. Moving or resizing the container
 * marks the out-of-boundary amount as stale, and raiseEvent passes events on to two separate
 * callbacks. Bars exist only while enabled, and a change of direction rebuilds them.
 */
#pragma once
// A clipping layout showing a window onto a larger inner container: dragged by
// touch with inertia and bounce, scrolled on timed eased paths or by jumps, taking
// over a child's touch once the finger has moved far enough, with fading bars.
#include <cstdint>
#include <functional>
#include <list>
#include <string>

#include "base/Color.h"
#include "ui/Layout.h"

namespace gx {
namespace ui {

// Only pointers to the bar appear in this header, so the full definition is included by the source
// file alone.
class ScrollViewBar;

class ScrollView : public Layout {
 public:
  // BOTH has the value of VERTICAL and HORIZONTAL combined, but the code compares whole values: a
  // test for not HORIZONTAL means that vertical matters, and lets NONE through too.
  enum class Direction : int32_t { NONE = 0, VERTICAL = 1, HORIZONTAL = 2, BOTH = 3 };
  // The numbers are part of the interface, because raiseEvent also passes them as plain integers
  // to the Widget callback. Renumbering would change what those listeners receive.
  enum class EventType : int32_t {
    SCROLL_TO_TOP = 0,
    SCROLL_TO_BOTTOM = 1,
    SCROLL_TO_LEFT = 2,
    SCROLL_TO_RIGHT = 3,
    SCROLLING = 4,
    BOUNCE_TOP = 5,
    BOUNCE_BOTTOM = 6,
    BOUNCE_LEFT = 7,
    BOUNCE_RIGHT = 8,
    CONTAINER_MOVED = 9,
    SCROLLING_BEGAN = 10,
    SCROLLING_ENDED = 11,
    AUTOSCROLL_ENDED = 12,
  };
  using ScrollViewCallback = std::function<void(Ref*, EventType)>;
  // The wall clock the touch samples read, in milliseconds; tests put a fake one in.
  using Clock = int64_t (*)();

  static ScrollView* create();
  static Ref* createInstance();
  // A view that is only constructed has no container yet; create also runs init.
  ScrollView();
  ~ScrollView() override;
  bool init() override;
  void onEnter() override;
  // Called per frame once onEnter has scheduled it.
  void update(float dt) override;

  // ---- direction and inner container ----
  virtual void setDirection(Direction direction);
  Direction getDirection() const { return direction_; }
  // The container belongs to the view; callers borrow the pointer and must not release it.
  Layout* getInnerContainer() const { return innerContainer_; }
  // Sizes smaller than the view are raised to the view's size, and a running timed scroll is
  // stopped.
  void setInnerContainerSize(const Size& size);
  const Size& getInnerContainerSize() const;
  void setInnerContainerPosition(const Vec2& position);
  const Vec2& getInnerContainerPosition() const;

  // ---- timed scrolls and jumps ----
  virtual void stopAutoScroll();
  virtual void scrollToBottom(float timeInSec, bool attenuated);
  virtual void scrollToTop(float timeInSec, bool attenuated);
  virtual void scrollToLeft(float timeInSec, bool attenuated);
  virtual void scrollToRight(float timeInSec, bool attenuated);
  virtual void scrollToTopLeft(float timeInSec, bool attenuated);
  virtual void scrollToTopRight(float timeInSec, bool attenuated);
  virtual void scrollToBottomLeft(float timeInSec, bool attenuated);
  virtual void scrollToBottomRight(float timeInSec, bool attenuated);
  virtual void scrollToPercentVertical(float percent, float timeInSec, bool attenuated);
  virtual void scrollToPercentHorizontal(float percent, float timeInSec, bool attenuated);
  virtual void scrollToPercentBothDirection(const Vec2& percent, float timeInSec, bool attenuated);
  virtual void jumpToBottom();
  virtual void jumpToTop();
  virtual void jumpToLeft();
  virtual void jumpToRight();
  virtual void jumpToTopLeft();
  virtual void jumpToTopRight();
  virtual void jumpToBottomLeft();
  virtual void jumpToBottomRight();
  virtual void jumpToPercentVertical(float percent);
  virtual void jumpToPercentHorizontal(float percent);
  virtual void jumpToPercentBothDirection(const Vec2& percent);
  float getScrolledPercentVertical() const;
  float getScrolledPercentHorizontal() const;
  Vec2 getScrolledPercentBothDirection() const;

  // ---- behaviour ----
  void setBounceEnabled(bool enabled) { bounceEnabled_ = enabled; }
  bool isBounceEnabled() const { return bounceEnabled_; }
  void setInertiaScrollEnabled(bool enabled) { inertiaScrollEnabled_ = enabled; }
  bool isInertiaScrollEnabled() const { return inertiaScrollEnabled_; }
  void setTouchTotalTimeThreshold(float seconds) { touchTotalTimeThreshold_ = seconds; }
  float getTouchTotalTimeThreshold() const { return touchTotalTimeThreshold_; }
  bool isScrolling() const { return scrolling_; }
  bool isAutoScrolling() const { return autoScrolling_; }
  // Holds one listener: a new one replaces the old, and an empty function removes it. The callback
  // of the Widget base is separate and still runs.
  virtual void addEventListener(const ScrollViewCallback& callback) { eventCallback_ = callback; }

  // ---- scroll bars ----
  void setScrollBarEnabled(bool enabled);
  bool isScrollBarEnabled() const { return scrollBarEnabled_; }
  // Affects existing bars only, so call it after the direction is set and the bars are enabled.
  void setScrollBarPositionFromCorner(const Vec2& positionFromCorner);
  void setScrollBarPositionFromCornerForVertical(const Vec2& positionFromCorner);
  Vec2 getScrollBarPositionFromCornerForVertical() const;
  void setScrollBarPositionFromCornerForHorizontal(const Vec2& positionFromCorner);
  Vec2 getScrollBarPositionFromCornerForHorizontal() const;
  void setScrollBarWidth(float width);
  float getScrollBarWidth() const;
  void setScrollBarColor(const Color3B& color);
  const Color3B& getScrollBarColor() const;
  void setScrollBarOpacity(uint8_t opacity);
  uint8_t getScrollBarOpacity() const;
  void setScrollBarAutoHideEnabled(bool enabled);
  bool isScrollBarAutoHideEnabled() const;
  void setScrollBarAutoHideTime(float seconds);
  float getScrollBarAutoHideTime() const;
  // Null while bars are disabled or the direction has none on this axis. Do not store the pointer:
  // setDirection and disabling the bars both remove the bar behind it.
  ScrollViewBar* getVerticalScrollBar() const { return verticalScrollBar_; }
  ScrollViewBar* getHorizontalScrollBar() const { return horizontalScrollBar_; }

  // ---- touch ----
  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;
  void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;
  Widget* findNextFocusedWidget(FocusDirection direction, Widget* current) override;

  // ---- children go to the inner container ----
  using Layout::addChild;
  // These overrides would hide the other addChild overloads of Layout without the using line
  // above.
  void addChild(Node* child) override;
  void addChild(Node* child, int localZOrder) override;
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;
  void removeAllChildren() override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  void removeChild(Node* child, bool cleanup = true) override;
  // The list of the container, so changes made through the reference act on the scrolled children.
  Node::Children& getChildren() override;
  const Node::Children& getChildren() const override;
  ssize_t getChildrenCount() const override;
  Node* getChildByTag(int tag) const override;
  Node* getChildByName(const std::string& name) const override;
  void setLayoutType(Type type) override;
  Type getLayoutType() const override;
  void doLayout() override;
  std::string getDescription() const override;

  // Static, so the replacement applies to all scroll views at once; a test should put the former
  // clock back.
  static void setClock(Clock clock);

 protected:

  // Runs inside Layout::init. An override must call this version, or innerContainer_ stays null
  // and init fails on it.
  void createRenderers() override;
  void handleSizeChanged() override;
  Widget* newCloneInstance() override;
  // Leaves the clone untouched if the model is not a ScrollView.
  void copyOwnProperties(Widget* model) override;

  virtual void createScrollBars();
  virtual void destroyScrollBars();
  // Default arguments of virtual functions follow the static type of the caller, so an override
  // should repeat the same default.
  virtual Vec2 measureOutOfBoundary(const Vec2& addition = Vec2::ZERO);
  virtual void shiftInnerContainer(const Vec2& delta, bool canStartBounceBack);
  virtual void startDeceleratingScroll(const Vec2& deltaMove, const Vec2& initialVelocity);
  virtual void scrollContent(const Vec2& delta);
  virtual void beginDrag(Touch* touch);
  virtual void continueDrag(Touch* touch);
  virtual void endDrag(Touch* touch);
  virtual float autoScrollStopEpsilon() const;

  bool startBounceBack();
  void startTimedScroll(const Vec2& delta, float timeInSec, bool attenuated);
  void scrollInnerContainerTo(const Vec2& destination, float timeInSec, bool attenuated);
  void jumpInnerContainerTo(const Vec2& destination);
  void stepAutoScroll(float dt);
  bool checkAutoScrollBrake();
  bool isOutOfBoundary();
  Vec2 restrictToDirection(const Vec2& vector) const;
  bool touchMoveDelta(Touch* touch, Vec2* delta);
  void recordTouchMove(const Vec2& delta);
  Vec2 touchMoveVelocity() const;
  void updateScrollBars(const Vec2& outOfBoundary);
  void raiseEvent(EventType event);
  // Needs 64 bits: a 32-bit signed count of milliseconds overflows after less than 25 days.
  static int64_t now();

  // Null until createRenderers has run. It is a plain pointer; the protected child list of the
  // view keeps the container alive.
  Layout* innerContainer_ = nullptr;
  Direction direction_ = Direction::VERTICAL;
  // The view's edges in its own coordinates: a view 200 wide and 100 high has top 100, right 200,
  // and bottom and left at 0.
  float topBoundary_ = 0.0f;
  float bottomBoundary_ = 0.0f;
  float leftBoundary_ = 0.0f;
  float rightBoundary_ = 0.0f;
  bool pressed_ = false;
  float childFocusCancelOffsetInInch_ = 0.04375f;
  std::list<Vec2> touchMoveDisplacements_;
  std::list<float> touchMoveTimeDeltas_;
  int64_t touchMovePreviousTimestamp_ = 0;
  float touchTotalTimeThreshold_ = 0.5f;
  bool scrolling_ = false;
  bool autoScrolling_ = false;
  bool autoScrollAttenuate_ = true;
  Vec2 autoScrollStartPosition_;
  Vec2 autoScrollTargetDelta_;
  float autoScrollTotalTime_ = 0.0f;
  float autoScrollAccumulatedTime_ = 0.0f;
  bool autoScrollCurrentlyOutOfBoundary_ = false;
  bool autoScrollBraking_ = false;
  Vec2 autoScrollBrakingStartPosition_;
  bool inertiaScrollEnabled_ = true;
  // Off by default, unlike inertia.
  bool bounceEnabled_ = false;
  Vec2 outOfBoundaryAmount_;
  // Starts true because nothing has been measured yet. Code that moves or resizes the container
  // must set it again, or a stale amount could be used.
  bool outOfBoundaryAmountDirty_ = true;
  // True from the start, which makes init create the first bar.
  bool scrollBarEnabled_ = true;
  // For both pointers null means no bar on that axis, and users of them check for it.
  ScrollViewBar* verticalScrollBar_ = nullptr;
  ScrollViewBar* horizontalScrollBar_ = nullptr;
  // Hides the Widget member of the same name, so the base callback has to be written as
  // Widget::eventCallback_.
  ScrollViewCallback eventCallback_;
  float samplePurgeAccumulator_ = 0.0f;
};

}  // namespace ui
}  // namespace gx
