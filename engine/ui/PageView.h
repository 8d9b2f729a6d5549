/*
 * Turns finger movement into page positions and keeps the current page resting at the view's
 * origin. Adding a page, setting the index or resizing marks the layout dirty, and doLayout() then
 * places the pages by their distance from the current one. Touches reach handleDragMove() and
 * handleDragRelease() from the view's own handlers or through interceptTouchEvent(), with
 * isInterceptTouch_ keeping one touch from being handled on both paths. A release can start
 * scrollToPage(), whose move update() carries out in steps until the TURNING event goes out.
 */
#pragma once
// A clipping layout of page layouts dragged side by side or stacked; a release
// snaps back or turns a page in a 0.2 s move, and child touches are taken over
// once the finger has moved past a few points along the paging axis.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Layout.h"

namespace gx {
namespace ui {

class PageView : public Layout {
 public:
  enum class EventType : int32_t { TURNING = 0 };
  enum class Direction : int32_t { HORIZONTAL = 0, VERTICAL = 1 };
  enum class TouchDirection : int32_t { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };
  using PageViewCallback = std::function<void(Ref*, EventType)>;
  using TurningSelector = void (Ref::*)(Ref*, int);

  static PageView* create();
  static Ref* createInstance();
  PageView();
  ~PageView() override;
  bool init() override;

  void addWidgetToPage(Widget* widget, int64_t pageIndex, bool forceCreate);
  void addPage(Layout* page);
  void insertPage(Layout* page, int index);
  void removePage(Layout* page);
  void removePageAtIndex(int64_t index);
  void removeAllPages();
  const std::vector<Layout*>& getPages() const { return pages_; }
  Layout* getPage(int64_t index) const;

  void setCurPageIndex(int64_t index);
  int64_t getCurPageIndex() const { return curPageIndex_; }
  void scrollToPage(int64_t index);
  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }
  void setCustomScrollThreshold(float threshold);
  float getCustomScrollThreshold() const { return customScrollThreshold_; }
  // With the flag off, a release works with half the view's size and stores that value over the
  // custom threshold.
  void setUsingCustomScrollThreshold(bool flag) { usingCustomScrollThreshold_ = flag; }
  bool isUsingCustomScrollThreshold() const { return usingCustomScrollThreshold_; }
  void addEventListener(const PageViewCallback& callback) { pageViewCallback_ = callback; }
  void addEventListenerPageView(Ref* target, TurningSelector selector);
  bool isAutoScrolling() const { return isAutoScrolling_; }

  void onEnter() override;
  void update(float dt) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;
  void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;
  void doLayout() override;
  // Page views always place their pages themselves.
  void setLayoutType(Type) override {}
  Type getLayoutType() const override { return Type::ABSOLUTE; }
  std::string getDescription() const override;

 protected:
  // Returns false when there was nothing to move or an end clamp set the step, true when the
  // offset was applied as given.
  virtual bool dragPages(const Vec2& offset);
  virtual void handleDragMove(Touch* touch);
  virtual void handleDragRelease(Touch* touch);

  void handleSizeChanged() override;
  Widget* newCloneInstance() override;
  void copyOwnProperties(Widget* model) override;
  void cloneChildWidgets(Widget* model) override;

  void movePages(const Vec2& offset);
  void refreshBoundaryPages();
  void sendTurningEvent();

  bool isAutoScrolling_ = false;
  // Signed distance still to go: negative moves the pages left or down, positive right or up.
  float autoScrollDistance_ = 0.0f;
  float autoScrollSpeed_ = 0.0f;
  int autoScrollDirection_ = 0;
  Direction direction_ = Direction::HORIZONTAL;
  // -1 until the first page is added, and again after a layout without pages.
  int64_t curPageIndex_ = -1;
  std::vector<Layout*> pages_;  // retained
  TouchDirection touchMoveDirection_ = TouchDirection::LEFT;
  Layout* leftBoundaryChild_ = nullptr;
  Layout* rightBoundaryChild_ = nullptr;
  // Together with rightBoundary_, the view's edges along the paging axis: 0 and its width or
  // height.
  float leftBoundary_ = 0.0f;
  float rightBoundary_ = 0.0f;
  float customScrollThreshold_ = 0.0f;
  bool usingCustomScrollThreshold_ = false;
  float childFocusCancelOffset_ = 5.0f;
  Ref* pageViewEventListener_ = nullptr;
  TurningSelector pageViewEventSelector_ = nullptr;
  PageViewCallback pageViewCallback_;
  Widget* interceptingChild_ = nullptr;
};

}  // namespace ui
}  // namespace gx
