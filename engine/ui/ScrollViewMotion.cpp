// How the scroll view's container moves: dragging with touch samples, taking
// over a child's touch, inertia, bounce back, timed scrolls and jumps.
#include <cmath>
#include <limits>
#include <utility>

#include "actions/TweenFunction.h"
#include "base/Director.h"
#include "base/Touch.h"
#include "base/Utils.h"
#include "base/Vec3.h"
#include "platform/Device.h"
#include "platform/GLView.h"
#include "ui/ScrollView.h"
#include "ui/ScrollViewBar.h"

namespace gx {
namespace ui {

namespace {

// Older samples are dropped beyond this count, so the release velocity reflects only the latest
// moves.
constexpr size_t kScrollViewMaxSamples = 5;
// Seconds between two clearings of the touch samples.
constexpr float kScrollViewSamplePurgeTime = 0.1f;
// Seconds' worth of release velocity that an inertia scroll travels: 625 points per second carries
// the content 437.5 points.
constexpr float kScrollViewInertiaFactor = 0.7f;
constexpr float kScrollViewBounceBackTime = 1.0f;
// Past an edge, an auto-scroll covers this share of its distance while its time runs faster by the
// inverse, 20 times.
constexpr float kScrollViewBrakingFactor = 0.05f;
constexpr float kScrollViewZeroAmount = 0.0001f;

// One clock for all scroll views; while it is null, the system time is used.
ScrollView::Clock scrollViewClock = nullptr;

bool scrollViewIsNearlyZero(const Vec2& v) {
  return std::fabs(v.x) <= kScrollViewZeroAmount && std::fabs(v.y) <= kScrollViewZeroAmount;
}

}  // namespace

void ScrollView::setClock(Clock clock) { scrollViewClock = clock; }

// Milliseconds, which recordTouchMove turns into seconds.
int64_t ScrollView::now() { return scrollViewClock ? scrollViewClock() : utils::getTimeInMilliseconds(); }

// ---- boundaries ----

Vec2 ScrollView::measureOutOfBoundary(const Vec2& addition) {
  // The result is the correction that brings the container back inside once it has moved by
  // `addition`: a left edge at 30 with the boundary at 0 gives x = -30. A zero addition asks about
  // the present position, whose answer is cached until the dirty flag is set, so whatever moves or
  // resizes the container must set that flag.
  const bool zero = addition.x == 0.0f && addition.y == 0.0f;
  if (zero && !outOfBoundaryAmountDirty_) return outOfBoundaryAmount_;
  Vec2 amount;
  const float left = innerContainer_->getLeftBoundary() + addition.x;
  const float right = innerContainer_->getRightBoundary() + addition.x;
  const float top = innerContainer_->getTopBoundary() + addition.y;
  const float bottom = innerContainer_->getBottomBoundary() + addition.y;
  if (left > leftBoundary_) {
    amount.x = leftBoundary_ - left;
  } else if (right < rightBoundary_) {
    amount.x = rightBoundary_ - right;
  }
  if (top < topBoundary_) {
    amount.y = topBoundary_ - top;
  } else if (bottom > bottomBoundary_) {
    amount.y = bottomBoundary_ - bottom;
  }
  // Only the answer for the present position may be cached; storing a trial move would misreport
  // where the container is now.
  if (zero) {
    outOfBoundaryAmount_ = amount;
    outOfBoundaryAmountDirty_ = false;
  }
  return amount;
}

bool ScrollView::isOutOfBoundary() { return !scrollViewIsNearlyZero(measureOutOfBoundary()); }

// Zeroes the axis the view does not scroll along. Every direction other than VERTICAL and
// HORIZONTAL keeps both components.
Vec2 ScrollView::restrictToDirection(const Vec2& vector) const {
  return Vec2(direction_ == Direction::VERTICAL ? 0.0f : vector.x,
              direction_ == Direction::HORIZONTAL ? 0.0f : vector.y);
}

// ---- moving ----

void ScrollView::shiftInnerContainer(const Vec2& delta, bool canStartBounceBack) {
  // The state is read before the move because a listener may take the view out of the scene during
  // it; the rest of the step is then skipped.
  const bool running = isRunning();
  setInnerContainerPosition(innerContainer_->getPosition() + restrictToDirection(delta));
  if (leftSceneSince(running)) return;
  updateScrollBars(measureOutOfBoundary());
  // A drag passes false here, so the finger can hold the content past an edge until release. Jumps
  // and the last step of an auto-scroll pass true.
  if (bounceEnabled_ && canStartBounceBack) startBounceBack();
}

void ScrollView::scrollContent(const Vec2& deltaMove) {
  Vec2 delta = deltaMove;
  if (bounceEnabled_) {
    const Vec2 amount = measureOutOfBoundary();
    // While an axis is already past its edge the content follows at half speed: 10 points of
    // finger movement move it 5. The step that first crosses the edge is not halved.
    if (amount.x != 0.0f) delta.x /= 2.0f;
    if (amount.y != 0.0f) delta.y /= 2.0f;
  } else {
    // Without bounce the move is cut to end at the edge. With the bottom at -4, its boundary at 0
    // and a move of 10, the correction is -6 and 4 remains.
    delta += measureOutOfBoundary(delta);
  }
  // The edges are tested before the container moves, by adding the move to its present boundaries.
  // Reaching an edge exactly counts, and each further non-zero move past it reports it again.
  bool toBottom = false, toTop = false, toLeft = false, toRight = false;
  if (delta.y > 0.0f) {
    toBottom = innerContainer_->getBottomBoundary() + delta.y >= bottomBoundary_;
  } else if (delta.y < 0.0f) {
    toTop = innerContainer_->getTopBoundary() + delta.y <= topBoundary_;
  }
  if (delta.x < 0.0f) {
    toRight = innerContainer_->getRightBoundary() + delta.x <= rightBoundary_;
  } else if (delta.x > 0.0f) {
    toLeft = innerContainer_->getLeftBoundary() + delta.x >= leftBoundary_;
  }
  const bool running = isRunning();
  shiftInnerContainer(delta, false);
  const bool moved = delta.x != 0.0f || delta.y != 0.0f;
  // Must be worked out before scrolling_ is set, as only the first real move of a drag raises
  // SCROLLING_BEGAN.
  const bool began = moved && !scrolling_;
  if (moved) scrolling_ = true;
  // In order, each only while a listener has not taken the view out of the scene.
  const std::pair<bool, EventType> events[] = {
      {began, EventType::SCROLLING_BEGAN},    {moved, EventType::SCROLLING},
      {toBottom, EventType::SCROLL_TO_BOTTOM}, {toTop, EventType::SCROLL_TO_TOP},
      {toLeft, EventType::SCROLL_TO_LEFT},     {toRight, EventType::SCROLL_TO_RIGHT}};
  for (const auto& event : events) {
    if (leftSceneSince(running)) return;
    if (event.first) raiseEvent(event.second);
  }
}

// ---- touch samples ----

bool ScrollView::touchMoveDelta(Touch* touch, Vec2* delta) {
  // Both the present and the previous touch point are projected through the camera that was hit,
  // so the difference is in the view's own coordinates rather than the screen's. On false, *delta
  // is left as it was.
  if (!hittingCamera_) return false;
  Vec3 current, previous;
  if (!hitTest(touch->getLocation(), hittingCamera_, &current)) return false;
  if (!hitTest(touch->getPreviousLocation(), hittingCamera_, &previous)) return false;
  *delta = Vec2(current.x - previous.x, current.y - previous.y);
  return true;
}

void ScrollView::recordTouchMove(const Vec2& delta) {
  // The two queues are trimmed and filled together, so each displacement keeps its own time.
  while (touchMoveDisplacements_.size() >= kScrollViewMaxSamples) {
    touchMoveDisplacements_.pop_front();
    touchMoveTimeDeltas_.pop_front();
  }
  touchMoveDisplacements_.push_back(delta);
  const int64_t timestamp = now();
  touchMoveTimeDeltas_.push_back(static_cast<float>(timestamp - touchMovePreviousTimestamp_) / 1000.0f);
  touchMovePreviousTimestamp_ = timestamp;
}

Vec2 ScrollView::touchMoveVelocity() const {
  float total = 0.0f;
  for (float t : touchMoveTimeDeltas_) total += t;
  // A zero total means no samples, or none with measurable time, and would divide by zero. A total
  // at or above the threshold means the finger was too slow to start inertia. Otherwise five moves
  // of 10 points at 0.016 s each give 50 / 0.08 = 625 points per second.
  if (total == 0.0f || total >= touchTotalTimeThreshold_) return Vec2::ZERO;
  Vec2 sum;
  for (const Vec2& d : touchMoveDisplacements_) sum += d;
  return sum / total;
}

void ScrollView::update(float dt) {
  if (autoScrolling_) stepAutoScroll(dt);
  // The samples are thrown away at each interval whether or not the finger moved, so a finger that
  // rests before release leaves no old speed behind.
  samplePurgeAccumulator_ += dt;
  if (samplePurgeAccumulator_ >= kScrollViewSamplePurgeTime) {
    samplePurgeAccumulator_ = 0.0f;
    touchMoveDisplacements_.clear();
    touchMoveTimeDeltas_.clear();
  }
}

// ---- drag ----

void ScrollView::beginDrag(Touch* /*touch*/) {
  pressed_ = true;
  // A new touch stops a running auto-scroll where it stands.
  autoScrolling_ = false;
  // The first move's duration is measured from this moment; a stale timestamp would make it far
  // too long.
  touchMovePreviousTimestamp_ = now();
  touchMoveDisplacements_.clear();
  touchMoveTimeDeltas_.clear();
  if (verticalScrollBar_) verticalScrollBar_->onTouchBegan();
  if (horizontalScrollBar_) horizontalScrollBar_->onTouchBegan();
}

void ScrollView::continueDrag(Touch* touch) {
  Vec2 delta;
  if (!touchMoveDelta(touch, &delta)) return;
  // The full finger movement is recorded afterwards, not the halved or cut one, so the release
  // velocity follows the finger.
  scrollContent(delta);
  recordTouchMove(delta);
}

void ScrollView::endDrag(Touch* touch) {
  Vec2 delta;
  // The last sample also counts the time since the previous move, so a pause before lifting lowers
  // the velocity.
  if (touchMoveDelta(touch, &delta)) recordTouchMove(delta);
  pressed_ = false;
  // Returning to the edge takes precedence: content released past it bounces back and gets no
  // inertia.
  const bool bouncing = startBounceBack();
  if (!bouncing && inertiaScrollEnabled_) {
    const Vec2 velocity = touchMoveVelocity();
    if (velocity.x != 0.0f || velocity.y != 0.0f) startDeceleratingScroll(velocity * kScrollViewInertiaFactor, velocity);
  }
  if (verticalScrollBar_) verticalScrollBar_->onTouchEnded();
  if (horizontalScrollBar_) horizontalScrollBar_->onTouchEnded();
  // Raised last, when the bounce or inertia has already started and the bars know of the release.
  // A touch that never moved the content raises nothing.
  if (scrolling_) {
    scrolling_ = false;
    raiseEvent(EventType::SCROLLING_ENDED);
  }
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
  const bool running = isRunning();
  const bool pass = Layout::onTouchBegan(touch, event);
  // A touch that began on a child is already driving the drag through interceptTouchEvent, so it
  // must not start a second one here. hitted_ is read after the base call.
  if (!leftSceneSince(running) && !isInterceptTouch_ && hitted_) beginDrag(touch);
  return pass;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
  const bool running = isRunning();
  Layout::onTouchMoved(touch, event);
  if (!leftSceneSince(running) && !isInterceptTouch_) continueDrag(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
  const bool running = isRunning();
  Layout::onTouchEnded(touch, event);
  // Once a listener has taken the view out of the scene, only the pressed flag is cleared; no
  // bounce, inertia or event follows.
  if (leftSceneSince(running)) {
    pressed_ = false;
  } else if (!isInterceptTouch_) {
    endDrag(touch);
  }
  isInterceptTouch_ = false;
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
  const bool running = isRunning();
  Layout::onTouchCancelled(touch, event);
  if (leftSceneSince(running)) {
    pressed_ = false;
  } else if (!isInterceptTouch_) {
    endDrag(touch);
  }
  isInterceptTouch_ = false;
}

void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
  // A view that does not take touches itself leaves the child's touch to the base class.
  if (!touchEnabled_) {
    Layout::interceptTouchEvent(event, sender, touch);
    return;
  }
  if (direction_ == Direction::NONE) return;
  const Vec2 location = touch->getLocation();
  switch (event) {
    case TouchEventType::BEGAN:
      // Makes the view's own touch handlers skip this touch while the child's events drive the
      // drag.
      isInterceptTouch_ = true;
      touchBeganPosition_ = location;
      beginDrag(touch);
      break;
    case TouchEventType::MOVED: {
      touchMovePosition_ = location;
      const Vec2 began = sender->getTouchBeganPosition();
      Vec2 offset = location - began;
      // Only the distance along the scrolling axis counts, so a sideways move on a button in a
      // vertical list does not cancel its press.
      if (direction_ == Direction::VERTICAL) {
        offset = Vec2(0.0f, std::fabs(offset.y));
      } else if (direction_ == Direction::HORIZONTAL) {
        offset = Vec2(std::fabs(offset.x), 0.0f);
      }
      const GLView* view = Director::getInstance()->getOpenGLView();
      const float scaleX = view ? view->getScaleX() : 1.0f;
      const float scaleY = view ? view->getScaleY() : 1.0f;
      const float dpi = static_cast<float>(Device::getDPI());
      // Points become pixels through the view scale and inches through the screen density, so the
      // threshold is the same finger distance on every screen: 32 points at scale 2 and 320 dpi
      // are 0.2 inches.
      const Vec2 inches(offset.x * scaleX / dpi, offset.y * scaleY / dpi);
      // Up to the threshold the child keeps its highlight and nothing scrolls. Beyond it each move
      // scrolls by its own delta only, so the content does not jump to catch up.
      if (inches.length() > childFocusCancelOffsetInInch_) {
        sender->setHighlighted(false);
        continueDrag(touch);
      }
      break;
    }
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
      touchEndPosition_ = location;
      endDrag(touch);
      // A sender that does not swallow touches lets this one reach the view's own end handler too.
      // The flag then stays set so that handler skips a second endDrag and clears it.
      if (sender->isSwallowTouches()) isInterceptTouch_ = false;
      break;
  }
}

// ---- auto-scroll ----

void ScrollView::startTimedScroll(const Vec2& delta, float timeInSec, bool attenuated) {
  autoScrollTargetDelta_ = restrictToDirection(delta);
  // All state of the previous auto-scroll is overwritten here, so a new scroll simply replaces a
  // running one.
  autoScrolling_ = true;
  autoScrollAttenuate_ = attenuated;
  autoScrollStartPosition_ = innerContainer_->getPosition();
  autoScrollTotalTime_ = timeInSec;
  autoScrollAccumulatedTime_ = 0.0f;
  autoScrollBraking_ = false;
  autoScrollBrakingStartPosition_ = Vec2::ZERO;
  const Vec2 current = measureOutOfBoundary();
  if (!scrollViewIsNearlyZero(current)) {
    autoScrollCurrentlyOutOfBoundary_ = true;
    const Vec2 after = measureOutOfBoundary(autoScrollTargetDelta_);
    // The same sign before and after means the target is still past the same edge, so the scroll
    // brakes from the start. A bounce back ends on the edge, where the second amount is zero, and
    // runs unbraked.
    if (current.x * after.x > 0.0f || current.y * after.y > 0.0f) autoScrollBraking_ = true;
  }
}

void ScrollView::scrollInnerContainerTo(const Vec2& destination, float timeInSec, bool attenuated) {
  startTimedScroll(destination - innerContainer_->getPosition(), timeInSec, attenuated);
}

void ScrollView::jumpInnerContainerTo(const Vec2& destination) {
  // Stopped first, or the next update would pull the container back onto the old scroll's path. A
  // jump past an edge then bounces back if bounce is enabled.
  autoScrolling_ = false;
  shiftInnerContainer(destination - innerContainer_->getPosition(), true);
}

// An eased scroll comes this close to its end at about 96 % of its time and finishes there, as the
// quintic curve is almost flat by then.
float ScrollView::autoScrollStopEpsilon() const { return std::numeric_limits<float>::epsilon(); }

bool ScrollView::checkAutoScrollBrake() {
  // Braking, once begun, lasts until the next scroll starts.
  if (autoScrollBraking_) return true;
  if (!isOutOfBoundary()) {
    autoScrollCurrentlyOutOfBoundary_ = false;
    return false;
  }
  // A scroll that began outside is on its way back and is not braked. Once it has been inside, the
  // flag is cleared, and crossing an edge after that starts the brake at the position reached.
  if (autoScrollCurrentlyOutOfBoundary_) return false;
  autoScrollCurrentlyOutOfBoundary_ = true;
  autoScrollBraking_ = true;
  autoScrollBrakingStartPosition_ = innerContainer_->getPosition();
  return true;
}

void ScrollView::stepAutoScroll(float dt) {
  const float brakingFactor = checkAutoScrollBrake() ? kScrollViewBrakingFactor : 1.0f;
  // While braking, a frame of 0.016 s counts as 0.32 s, so a scroll past the edge ends quickly.
  autoScrollAccumulatedTime_ += dt / brakingFactor;
  // A total time of zero or less ends at this step: 0 / 0 would give no position at all.
  float progress = autoScrollTotalTime_ > 0.0f ? std::min(1.0f, autoScrollAccumulatedTime_ / autoScrollTotalTime_) : 1.0f;
  if (autoScrollAttenuate_) progress = tweenQuinticEaseOut(progress);
  Vec2 position = autoScrollStartPosition_ + autoScrollTargetDelta_ * progress;
  bool reachedEnd = std::fabs(progress - 1.0f) <= autoScrollStopEpsilon();
  // Lands exactly on the target, free of the rounding in the eased progress.
  if (reachedEnd) position = autoScrollStartPosition_ + autoScrollTargetDelta_;
  if (bounceEnabled_) {
    // Past the point where the brake began, 200 points of planned travel become 10. Unbraked, the
    // factor is 1 and the formula returns the position unchanged.
    position = autoScrollBrakingStartPosition_ + (position - autoScrollBrakingStartPosition_) * brakingFactor;
  } else {
    // Without bounce, the first step that would leave the boundary is pulled back to the edge and
    // ends the scroll early.
    const Vec2 outOfBoundary = measureOutOfBoundary(position - innerContainer_->getPosition());
    if (!scrollViewIsNearlyZero(outOfBoundary)) {
      position += outOfBoundary;
      reachedEnd = true;
    }
  }
  if (reachedEnd) {
    // Cleared before the event, so a scroll started by the listener is not switched off again. The
    // listener still finds the container where the previous step left it, because the last step is
    // applied below.
    autoScrolling_ = false;
    const bool running = isRunning();
    raiseEvent(EventType::AUTOSCROLL_ENDED);
    if (leftSceneSince(running)) return;
  }
  // On the last step this may start a bounce back, which is how inertia that ran past an edge
  // returns.
  shiftInnerContainer(position - innerContainer_->getPosition(), reachedEnd);
}

void ScrollView::stopAutoScroll() {
  // The container stays where it is, even past an edge, and no AUTOSCROLL_ENDED is raised.
  autoScrolling_ = false;
  autoScrollAttenuate_ = true;
  autoScrollTotalTime_ = 0.0f;
}

// True only when a bounce was started; endDrag relies on this to choose between bounce and
// inertia.
bool ScrollView::startBounceBack() {
  if (!bounceEnabled_) return false;
  const Vec2 amount = measureOutOfBoundary();
  if (scrollViewIsNearlyZero(amount)) return false;
  startTimedScroll(amount, kScrollViewBounceBackTime, true);
  return true;
}

void ScrollView::startDeceleratingScroll(const Vec2& deltaMove, const Vec2& initialVelocity) {
  // The duration is the fourth root of a fifth of the speed, so it grows slowly: 80 points per
  // second give 2 s, and 16 times that speed only doubles it.
  const float time = std::sqrt(std::sqrt(initialVelocity.length() / 5.0f));
  startTimedScroll(deltaMove, time, true);
}

// ---- destinations ----

void ScrollView::scrollToBottom(float t, bool a) {
  scrollInnerContainerTo(Vec2(innerContainer_->getPosition().x, 0.0f), t, a);
}

void ScrollView::scrollToTop(float t, bool a) {
  // The top is reached when the container's y is the view height less the content height: -600 for
  // content of 1000 in a view of 400. The bottom is y = 0.
  scrollInnerContainerTo(
      Vec2(innerContainer_->getPosition().x, contentSize_.height - innerContainer_->getContentSize().height), t, a);
}

void ScrollView::scrollToLeft(float t, bool a) {
  scrollInnerContainerTo(Vec2(0.0f, innerContainer_->getPosition().y), t, a);
}

void ScrollView::scrollToRight(float t, bool a) {
  scrollInnerContainerTo(
      Vec2(contentSize_.width - innerContainer_->getContentSize().width, innerContainer_->getPosition().y), t, a);
}

void ScrollView::scrollToTopLeft(float t, bool a) {
  // Corner targets need both axes; in the other directions the call does nothing.
  if (direction_ != Direction::BOTH) return;
  scrollInnerContainerTo(Vec2(0.0f, contentSize_.height - innerContainer_->getContentSize().height), t, a);
}

void ScrollView::scrollToTopRight(float t, bool a) {
  if (direction_ != Direction::BOTH) return;
  const Size& inner = innerContainer_->getContentSize();
  scrollInnerContainerTo(Vec2(contentSize_.width - inner.width, contentSize_.height - inner.height), t, a);
}

void ScrollView::scrollToBottomLeft(float t, bool a) {
  if (direction_ != Direction::BOTH) return;
  scrollInnerContainerTo(Vec2::ZERO, t, a);
}

void ScrollView::scrollToBottomRight(float t, bool a) {
  if (direction_ != Direction::BOTH) return;
  scrollInnerContainerTo(Vec2(contentSize_.width - innerContainer_->getContentSize().width, 0.0f), t, a);
}

void ScrollView::scrollToPercentVertical(float percent, float t, bool a) {
  const float minY = contentSize_.height - innerContainer_->getContentSize().height;
  // Percentages count from the top: with minY = -600, 0 gives -600, 25 gives -450 and 100 gives 0,
  // the bottom.
  scrollInnerContainerTo(Vec2(innerContainer_->getPosition().x, minY + minY * percent / -100.0f), t, a);
}

void ScrollView::scrollToPercentHorizontal(float percent, float t, bool a) {
  const float w = innerContainer_->getContentSize().width - contentSize_.width;
  // Counts from the left: with 600 points to scroll, 25 gives x = -150.
  scrollInnerContainerTo(Vec2(w * percent / -100.0f, innerContainer_->getPosition().y), t, a);
}

void ScrollView::scrollToPercentBothDirection(const Vec2& percent, float t, bool a) {
  if (direction_ != Direction::BOTH) return;
  const Size& inner = innerContainer_->getContentSize();
  const float minY = contentSize_.height - inner.height;
  const float w = inner.width - contentSize_.width;
  scrollInnerContainerTo(Vec2(w * percent.x / -100.0f, minY + minY * percent.y / -100.0f), t, a);
}

void ScrollView::jumpToBottom() { jumpInnerContainerTo(Vec2(innerContainer_->getPosition().x, 0.0f)); }

void ScrollView::jumpToTop() {
  jumpInnerContainerTo(
      Vec2(innerContainer_->getPosition().x, contentSize_.height - innerContainer_->getContentSize().height));
}

void ScrollView::jumpToLeft() { jumpInnerContainerTo(Vec2(0.0f, innerContainer_->getPosition().y)); }

void ScrollView::jumpToRight() {
  jumpInnerContainerTo(
      Vec2(contentSize_.width - innerContainer_->getContentSize().width, innerContainer_->getPosition().y));
}

void ScrollView::jumpToTopLeft() {
  if (direction_ != Direction::BOTH) return;
  jumpInnerContainerTo(Vec2(0.0f, contentSize_.height - innerContainer_->getContentSize().height));
}

void ScrollView::jumpToTopRight() {
  if (direction_ != Direction::BOTH) return;
  const Size& inner = innerContainer_->getContentSize();
  jumpInnerContainerTo(Vec2(contentSize_.width - inner.width, contentSize_.height - inner.height));
}

void ScrollView::jumpToBottomLeft() {
  if (direction_ != Direction::BOTH) return;
  jumpInnerContainerTo(Vec2::ZERO);
}

void ScrollView::jumpToBottomRight() {
  if (direction_ != Direction::BOTH) return;
  jumpInnerContainerTo(Vec2(contentSize_.width - innerContainer_->getContentSize().width, 0.0f));
}

void ScrollView::jumpToPercentVertical(float percent) {
  const float minY = contentSize_.height - innerContainer_->getContentSize().height;
  // The same mapping from the top as in scrollToPercentVertical, applied at once.
  jumpInnerContainerTo(Vec2(innerContainer_->getPosition().x, minY + minY * percent / -100.0f));
}

void ScrollView::jumpToPercentHorizontal(float percent) {
  const float w = innerContainer_->getContentSize().width - contentSize_.width;
  jumpInnerContainerTo(Vec2(w * percent / -100.0f, innerContainer_->getPosition().y));
}

void ScrollView::jumpToPercentBothDirection(const Vec2& percent) {
  if (direction_ != Direction::BOTH) return;
  const Size& inner = innerContainer_->getContentSize();
  const float minY = contentSize_.height - inner.height;
  const float w = inner.width - contentSize_.width;
  jumpInnerContainerTo(Vec2(w * percent.x / -100.0f, minY + minY * percent.y / -100.0f));
}

// An axis the container exactly fills has nothing to scroll: 0 instead of 0 / 0.
float ScrollView::getScrolledPercentVertical() const {
  const float minY = contentSize_.height - innerContainer_->getContentSize().height;
  if (minY == 0.0f) return 0.0f;
  // The inverse of scrollToPercentVertical: y = -450 with minY = -600 gives 25. Content pulled
  // past an edge gives values outside 0 to 100, such as -10 at y = -660.
  return (1.0f - innerContainer_->getPosition().y / minY) * 100.0f;
}

float ScrollView::getScrolledPercentHorizontal() const {
  const float minX = contentSize_.width - innerContainer_->getContentSize().width;
  if (minX == 0.0f) return 0.0f;
  // Both numbers are negative while wider content is scrolled, so the quotient is positive: -150 /
  // -600 gives 25.
  return innerContainer_->getPosition().x / minX * 100.0f;
}

Vec2 ScrollView::getScrolledPercentBothDirection() const {
  return Vec2(getScrolledPercentHorizontal(), getScrolledPercentVertical());
}

}  // namespace ui
}  // namespace gx
