// The page view: pages, layout, dragging with clamping at the ends, the snap or
// turn on release and the take-over of child touches.
#include "ui/PageView.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "base/Touch.h"

namespace gx {
namespace ui {
namespace {

// Every move started by scrollToPage() is spread over this time, whatever its length: 300 points
// run at 1500 points per second, 60 points at 300.
constexpr float kPageViewAutoScrollTime = 0.2f;

// The widget boundary queries, with one bounding box for the pair of edges a
// drag step needs (the widget's own right and top edges take it twice).
Rect pageViewPageBounds(const Widget* page) {
  // In this mode the size comes from the content size instead of getBoundingBox(). The far edges
  // follow from it: a left boundary of 300 and a width of 300 put getMaxX() at 600.
  if (Widget::isContentSizeInsteadBoundingBox()) {
    return Rect(page->getLeftBoundary(), page->getBottomBoundary(), page->getContentSize().width,
                page->getContentSize().height);
  }
  return page->getBoundingBox();
}

}  // namespace

PageView::PageView() { setTouchEnabled(true); }

// Gives back the reference that addPage() or insertPage() took for each entry. The listener target
// is just cleared, since it was never retained.
PageView::~PageView() {
  for (Layout* page : pages_) page->release();
  pages_.clear();
  pageViewEventListener_ = nullptr;
  pageViewEventSelector_ = nullptr;
}

PageView* PageView::create() {
  auto* view = new (std::nothrow) PageView();
  if (view && view->init()) {
    view->autorelease();
    return view;
  }
  delete view;
  return nullptr;
}

Ref* PageView::createInstance() { return create(); }

bool PageView::init() {
  if (!Layout::init()) return false;
  setClippingEnabled(true);
  return true;
}

// Scheduling is what makes update() run. Without it scrollToPage() would record a move that never
// advances.
void PageView::onEnter() {
  Layout::onEnter();
  scheduleUpdate();
}

std::string PageView::getDescription() const { return "PageView"; }

// The target is kept as a plain pointer and not retained, so the caller has to keep it alive while
// it is registered.
void PageView::addEventListenerPageView(Ref* target, TurningSelector selector) {
  pageViewEventListener_ = target;
  pageViewEventSelector_ = selector;
}

// ---- pages ----

void PageView::addWidgetToPage(Widget* widget, int64_t pageIndex, bool forceCreate) {
  // An index past the end does not fix the new page's place: with two pages, index 7 and
  // forceCreate set, the widget lands on a new page at index 2.
  if (!widget || pageIndex < 0) return;
  if (pageIndex < static_cast<int64_t>(pages_.size())) {
    pages_[static_cast<size_t>(pageIndex)]->addChild(widget);
    return;
  }
  if (!forceCreate) return;
  Layout* page = Layout::create();
  if (!page) return;
  page->setContentSize(getContentSize());
  page->addChild(widget);
  addPage(page);
}

void PageView::addPage(Layout* page) {
  if (!page || std::find(pages_.begin(), pages_.end(), page) != pages_.end()) return;
  addChild(page);
  // The list holds its own reference besides the one from the child list, so removePage() can
  // still use the page after removeChild().
  page->retain();
  pages_.push_back(page);
  if (curPageIndex_ == -1) curPageIndex_ = 0;
  // Nothing is positioned here. The page gets its place and its final size in the next doLayout().
  doLayoutDirty_ = true;
}

// The current index stays a number when pages shift: inserting at 0 while page 0 is current makes
// the new page the one that the next layout shows. An index at or past the end appends.
void PageView::insertPage(Layout* page, int index) {
  if (index < 0 || !page || std::find(pages_.begin(), pages_.end(), page) != pages_.end()) return;
  if (static_cast<size_t>(index) >= pages_.size()) {
    addPage(page);
    return;
  }
  page->retain();
  pages_.insert(pages_.begin() + index, page);
  addChild(page);
  if (curPageIndex_ == -1) curPageIndex_ = 0;
  doLayoutDirty_ = true;
}

void PageView::removePage(Layout* page) {
  if (!page) return;
  auto found = std::find(pages_.begin(), pages_.end(), page);
  if (found == pages_.end()) return;
  removeChild(page, true);
  pages_.erase(found);
  if (interceptingChild_ == page) interceptingChild_ = nullptr;
  // Released last, because the list's reference may be the one keeping the page alive through the
  // lines above.
  page->release();
  // The boundary pointers are not retained, so they are renewed at once instead of waiting for the
  // layout. An index now past the end is corrected later, in doLayout().
  refreshBoundaryPages();
  doLayoutDirty_ = true;
}

void PageView::removePageAtIndex(int64_t index) {
  if (Layout* page = getPage(index)) removePage(page);
}

void PageView::removeAllPages() {
  for (Layout* page : pages_) {
    removeChild(page, true);
    page->release();
  }
  pages_.clear();
  interceptingChild_ = nullptr;
  // With null boundary pages dragPages() returns before it reads an edge.
  leftBoundaryChild_ = nullptr;
  rightBoundaryChild_ = nullptr;
}

Layout* PageView::getPage(int64_t index) const {
  if (index < 0 || index >= static_cast<int64_t>(pages_.size())) return nullptr;
  return pages_[static_cast<size_t>(index)];
}

// Left stands for the first page and right for the last. In a vertical view these are the topmost
// and the bottommost page.
void PageView::refreshBoundaryPages() {
  leftBoundaryChild_ = pages_.empty() ? nullptr : pages_.front();
  rightBoundaryChild_ = pages_.empty() ? nullptr : pages_.back();
}

// Jumps without a move and without a TURNING event: the next layout puts the page at the origin.
// An index outside the list is ignored.
void PageView::setCurPageIndex(int64_t index) {
  if (index < 0 || index >= static_cast<int64_t>(pages_.size())) return;
  curPageIndex_ = index;
  doLayoutDirty_ = true;
}

void PageView::setCustomScrollThreshold(float threshold) {
  customScrollThreshold_ = threshold;
  usingCustomScrollThreshold_ = true;
}

// ---- layout ----

void PageView::doLayout() {
  if (!doLayoutDirty_) return;
  doLayoutDirty_ = false;
  if (pages_.empty()) {
    curPageIndex_ = -1;
    return;
  }
  const int64_t last = static_cast<int64_t>(pages_.size()) - 1;
  // Removing the last of three pages while index 2 is current gives index 1 here.
  if (curPageIndex_ > last) curPageIndex_ = last;
  // The positions below are computed afresh from the index, so the rest of a running move would
  // push the pages off their places. A move stopped this way sends no TURNING event.
  isAutoScrolling_ = false;
  const Size& size = getContentSize();
  for (size_t i = 0; i < pages_.size(); ++i) {
    // Subtracted as signed numbers, because pages before the current one need a negative step.
    // With page 2 current and a width of 300, page 0 goes to x = -600.
    const float step = static_cast<float>(static_cast<int64_t>(i) - curPageIndex_);
    if (direction_ == Direction::HORIZONTAL) {
      pages_[i]->setPosition(Vec2(size.width * step, 0));
    } else if (direction_ == Direction::VERTICAL) {
      // The y axis points up, so later pages get negative positions: with page 0 current and a
      // height of 400, page 1 sits at y = -400.
      pages_[i]->setPosition(Vec2(0, -size.height * step));
    } else {
      pages_[i]->setPosition(Vec2::ZERO);
    }
  }
  for (Layout* page : pages_) page->setContentSize(size);
  refreshBoundaryPages();
}

void PageView::handleSizeChanged() {
  Layout::handleSizeChanged();
  // dragPages() compares page edges with this value, so it has to be the view's extent along the
  // paging axis.
  rightBoundary_ = direction_ != Direction::HORIZONTAL ? getContentSize().height : getContentSize().width;
  doLayoutDirty_ = true;
}

// ---- the snap and turn move ----

void PageView::scrollToPage(int64_t index) {
  Layout* page = getPage(index);
  if (!page) return;
  // The index changes when the move starts, not when it arrives, so getCurPageIndex() already
  // names the target page during the move.
  curPageIndex_ = index;
  const Vec2 position = page->getPosition();
  if (direction_ == Direction::HORIZONTAL) {
    // The target page has to end at 0, so the distance is its negated position: a page at x = 300
    // gives -300 and direction 0, to the left. A page already at 0 gives distance 0, and the next
    // update() finishes at once, still sending the event.
    autoScrollDistance_ = -position.x;
    autoScrollDirection_ = position.x < 0 ? 1 : 0;
  } else if (direction_ == Direction::VERTICAL) {
    autoScrollDistance_ = -position.y;
    autoScrollDirection_ = position.y < 0 ? 3 : 2;
  }
  autoScrollSpeed_ = std::fabs(autoScrollDistance_) / kPageViewAutoScrollTime;
  isAutoScrolling_ = true;
}

void PageView::update(float dt) {
  if (!isAutoScrolling_) return;
  float step = autoScrollSpeed_ * dt;
  float move = 0.0f;
  if (autoScrollDirection_ == 1 || autoScrollDirection_ == 3) {
    if (autoScrollDistance_ - step <= 0) {
      step = autoScrollDistance_;
      autoScrollDistance_ = 0;
      isAutoScrolling_ = false;
    } else {
      autoScrollDistance_ -= step;
    }
    move = step;
  } else {
    if (autoScrollDistance_ + step >= 0) {
      // The last step is cut to what remains, so the page lands on its place: with -10 left and a
      // step of 24, the pages move by -10.
      step = -autoScrollDistance_;
      autoScrollDistance_ = 0;
      isAutoScrolling_ = false;
    } else {
      autoScrollDistance_ += step;
    }
    move = -step;
  }
  if (direction_ == Direction::HORIZONTAL) {
    // Going through dragPages() keeps the end clamps in force during the move. They are chosen by
    // the direction of the last drag, not by the sign of this step.
    dragPages(Vec2(move, 0));
  } else {
    dragPages(Vec2(0, move));
  }
  // Sent after the last step and with the flag already down, so a listener that calls
  // scrollToPage() starts a new move that the next update() picks up.
  if (!isAutoScrolling_) sendTurningEvent();
}

void PageView::sendTurningEvent() {
  // Comes before the listeners, because members are read again between the calls and a listener
  // may have let go of the view by then.
  holdUntilFrameEnd();
  if (pageViewEventListener_ && pageViewEventSelector_) {
    (pageViewEventListener_->*pageViewEventSelector_)(this, static_cast<int>(EventType::TURNING));
  }
  if (pageViewCallback_) pageViewCallback_(this, EventType::TURNING);
  if (eventCallback_) eventCallback_(this, static_cast<int>(EventType::TURNING));
}

// ---- dragging ----

void PageView::movePages(const Vec2& offset) {
  // One offset for the whole list keeps the spacing set by doLayout().
  for (Layout* page : pages_) page->setPosition(page->getPosition() + offset);
}

bool PageView::dragPages(const Vec2& offset) {
  if (pages_.empty() || !leftBoundaryChild_ || !rightBoundaryChild_) return false;
  // The drag direction decides which end page can reach its limit, so just one edge is tested per
  // step.
  switch (touchMoveDirection_) {
    case TouchDirection::LEFT: {
      const float right = pageViewPageBounds(rightBoundaryChild_).getMaxX();
      if (right + offset.x <= rightBoundary_) {
        // Moves by the gap that is left instead of the full offset: with the boundary at 300, the
        // last page's right edge at 310 and an offset of -24, the pages move by -10.
        movePages(Vec2(rightBoundary_ - right, 0));
        return false;
      }
      break;
    }
    case TouchDirection::RIGHT: {
      const float left = pageViewPageBounds(leftBoundaryChild_).getMinX();
      if (left + offset.x >= leftBoundary_) {
        movePages(Vec2(leftBoundary_ - left, 0));
        return false;
      }
      break;
    }
    case TouchDirection::UP: {
      // Dragging up brings later pages into view, so the last page's bottom edge must not rise
      // above the view's lower boundary.
      const float bottom = pageViewPageBounds(rightBoundaryChild_).getMinY();
      if (bottom + offset.y >= leftBoundary_) {
        movePages(Vec2(0, leftBoundary_ - bottom));
        return false;
      }
      break;
    }
    case TouchDirection::DOWN: {
      // Dragging down goes back towards the first page, whose top edge must not sink below the
      // view's upper boundary.
      const float top = pageViewPageBounds(leftBoundaryChild_).getMaxY();
      if (top + offset.y <= rightBoundary_) {
        movePages(Vec2(0, rightBoundary_ - top));
        return false;
      }
      break;
    }
  }
  movePages(offset);
  return true;
}

void PageView::handleDragMove(Touch* touch) {
  // The delta is taken from the previous touch point, so successive calls add up to the finger's
  // path. A zero delta along the axis leaves the earlier direction in place.
  const Vec2 delta = touch->getLocation() - touch->getPreviousLocation();
  Vec2 offset;
  if (direction_ == Direction::HORIZONTAL) {
    offset = Vec2(delta.x, 0);
    if (delta.x < 0) {
      touchMoveDirection_ = TouchDirection::LEFT;
    } else if (delta.x > 0) {
      touchMoveDirection_ = TouchDirection::RIGHT;
    }
  } else if (direction_ == Direction::VERTICAL) {
    offset = Vec2(0, delta.y);
    if (delta.y > 0) {
      touchMoveDirection_ = TouchDirection::UP;
    } else if (delta.y < 0) {
      touchMoveDirection_ = TouchDirection::DOWN;
    }
  }
  dragPages(offset);
}

void PageView::handleDragRelease(Touch*) {
  Layout* page = getPage(curPageIndex_);
  if (pages_.empty() || !page) return;
  const bool horizontal = direction_ == Direction::HORIZONTAL;
  if (!horizontal && direction_ != Direction::VERTICAL) return;
  // The current page rests at 0, so its position is the distance it was dragged. With a width of
  // 300 and the default threshold of 150, -160 turns to the next page and -140 snaps back.
  const float position = horizontal ? page->getPosition().x : page->getPosition().y;
  float threshold = customScrollThreshold_;
  if (!usingCustomScrollThreshold_) {
    threshold = (horizontal ? getContentSize().width : getContentSize().height) / 2.0f;
    // Stored as well, so getCustomScrollThreshold() reports the value in use.
    customScrollThreshold_ = threshold;
  }
  const int64_t last = static_cast<int64_t>(pages_.size()) - 1;
  const Vec2 back = horizontal ? Vec2(position, 0) : Vec2(0, position);
  // Horizontal pages lie to the right of the current one, vertical pages below it.
  const bool towardsNext = horizontal ? position <= -threshold : position >= threshold;
  const bool towardsPrevious = horizontal ? position >= threshold : position <= -threshold;
  if (towardsNext) {
    if (curPageIndex_ >= last) {
      dragPages(back);
    } else {
      scrollToPage(curPageIndex_ + 1);
    }
  } else if (towardsPrevious) {
    if (curPageIndex_ <= 0) {
      dragPages(back);
    } else {
      scrollToPage(curPageIndex_ - 1);
    }
  } else {
    // A drag short of the threshold scrolls back to the same page. That move also ends in a
    // TURNING event, with the index unchanged.
    scrollToPage(curPageIndex_);
  }
}

// ---- touches ----

void PageView::onTouchMoved(Touch* touch, Event* event) {
  const bool running = isRunning();
  Layout::onTouchMoved(touch, event);
  // The base call may run listeners that take the view out of the scene, hence the check. While a
  // child's touch is being followed, interceptTouchEvent() does the dragging, and doing it here
  // too would move the pages twice.
  if (!leftSceneSince(running) && !isInterceptTouch_) handleDragMove(touch);
}

void PageView::onTouchEnded(Touch* touch, Event* event) {
  const bool running = isRunning();
  Layout::onTouchEnded(touch, event);
  if (!leftSceneSince(running) && !isInterceptTouch_) handleDragRelease(touch);
  isInterceptTouch_ = false;
}

void PageView::onTouchCancelled(Touch* touch, Event* event) {
  const bool running = isRunning();
  Layout::onTouchCancelled(touch, event);
  // A cancelled touch counts as a release, so the pages do not stay halfway between two places.
  if (!leftSceneSince(running) && !isInterceptTouch_) handleDragRelease(touch);
  isInterceptTouch_ = false;
}

void PageView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
  if (!touchEnabled_) {
    Layout::interceptTouchEvent(event, sender, touch);
    return;
  }
  const Vec2 location = touch->getLocation();
  switch (event) {
    case TouchEventType::BEGAN:
      touchBeganPosition_ = location;
      isInterceptTouch_ = true;
      // The first child touched keeps the drag until its touch ends. Moves from a second child do
      // not shift the pages meanwhile.
      if (!interceptingChild_) interceptingChild_ = sender;
      break;
    case TouchEventType::MOVED: {
      float offset = 0.0f;
      if (direction_ == Direction::HORIZONTAL) {
        offset = std::fabs(sender->getTouchBeganPosition().x - location.x);
      } else if (direction_ == Direction::VERTICAL) {
        offset = std::fabs(sender->getTouchBeganPosition().y - location.y);
      }
      touchMovePosition_ = location;
      // Measured from where the child's touch began, along the paging axis alone: with the offset
      // of 5, a move of 4 stays with the child, while 6 removes its highlight and drags the pages.
      if (offset > childFocusCancelOffset_) {
        sender->setHighlighted(false);
        if (sender == interceptingChild_) handleDragMove(touch);
      }
      break;
    }
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
      if (sender == interceptingChild_) interceptingChild_ = nullptr;
      touchEndPosition_ = location;
      handleDragRelease(touch);
      // When the child does not swallow touches the flag stays set, so the view's own
      // onTouchEnded() skips a second release and clears it.
      if (sender->isSwallowTouches()) isInterceptTouch_ = false;
      break;
  }
}

// ---- cloning ----

Widget* PageView::newCloneInstance() { return create(); }

void PageView::cloneChildWidgets(Widget* model) {
  auto* view = dynamic_cast<PageView*>(model);
  if (!view) return;
  for (Layout* page : view->getPages()) {
    // Copies go through addPage() so that they enter the page list as well as the child list.
    if (auto* copy = dynamic_cast<Layout*>(page->clone())) addPage(copy);
  }
}

void PageView::copyOwnProperties(Widget* model) {
  auto* view = dynamic_cast<PageView*>(model);
  if (!view) return;
  Layout::copyOwnProperties(model);
  pageViewCallback_ = view->pageViewCallback_;
  eventCallback_ = view->eventCallback_;
  pageViewEventListener_ = view->pageViewEventListener_;
  pageViewEventSelector_ = view->pageViewEventSelector_;
  usingCustomScrollThreshold_ = view->usingCustomScrollThreshold_;
  customScrollThreshold_ = view->customScrollThreshold_;
  direction_ = view->direction_;
}

}  // namespace ui
}  // namespace gx
