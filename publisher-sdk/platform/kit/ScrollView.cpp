/*
 * Scrolls by moving the origin of the view's bounds, which is the content offset. Offset changes
 * go through moveTo(), which places the indicator, then tells the refresh controls and last the
 * delegate. A drag runs from panBegan() through panMoved() to panEnded() or panCancelled(), and
 * settle() brings an offset that is out of range or between pages to rest. The limits come from
 * the content size, the insets and the bottom safe area.
 */
#include "publisher-sdk/platform/kit/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/kit/RefreshControl.h"
#include "publisher-sdk/platform/kit/UiHost.h"

namespace vx::kit {

ScrollView::~ScrollView() {
  // Controls held elsewhere must not reach back into a gone view.
  if (header_) header_->scroll_ = nullptr;
  if (footer_) footer_->scroll_ = nullptr;
}

Point ScrollView::minOffset() const { return Point{-contentInset_.left, -contentInset_.top}; }

double ScrollView::bottomSafeAreaOverlap() const {
  UiHost* host = UiHost::current();
  if (insetAdjustment_ == InsetAdjustment::kNever || !host || !window()) return 0;
  const DeviceProfile& profile = host->profile();
  const double band = profile.safeAreaInsets().bottom;
  const double bottom = convertToScreen(bounds().origin).y + height();
  // Only the part of the view inside the band counts. On a screen 800 high with a band of 34, a
  // view ending at 800 overlaps by 34, one ending at 780 by 14, and one ending at 700 by 0.
  return std::clamp(bottom - (profile.screenPoints.height - band), 0.0, band);
}

EdgeInsets ScrollView::adjustedContentInset() const {
  EdgeInsets inset = contentInset_;
  inset.bottom += bottomSafeAreaOverlap();
  return inset;
}

Point ScrollView::maxOffset() const {
  Point lo = minOffset();
  // The upper limit never falls below the lower one, which clamp() relies on. Content of 200 in a
  // view of 600 with a top inset of 20 gives -20 for both, so it rests there.
  const EdgeInsets inset = adjustedContentInset();
  return Point{std::max(lo.x, contentSize_.width + inset.right - width()),
               std::max(lo.y, contentSize_.height + inset.bottom - height())};
}

Point ScrollView::clamp(Point offset) const {
  Point lo = minOffset();
  Point hi = maxOffset();
  return Point{std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y)};
}

void ScrollView::moveTo(Point offset) {
  // An unchanged offset stops here, so the controls and delegate hear of real moves only.
  if (offset == contentOffset()) return;
  Rect b = bounds();
  b.origin = offset;
  setBounds(b);
  offsetChanged();
  if (!vIndicatorView_.expired()) placeScrollIndicator();
  if (header_) header_->scrollViewChanged();
  if (footer_) footer_->scrollViewChanged();
  if (delegate.didScroll) delegate.didScroll(*this);
}

void ScrollView::boundsSizeChanged() {
  for (RefreshControl* control : {header_.get(), footer_.get()})
    if (control) control->setWidth(width());
  // An offset past the end of the content comes back to it (a pull down stays).
  const Point at = contentOffset(), end = maxOffset();
  // Only the far limits are applied, and not during a drag, when the finger decides the offset.
  if (!dragging_) moveTo(Point{std::min(at.x, end.x), std::min(at.y, end.y)});
  // Told even if nothing moved, since the new size alone can bring the footer into view.
  if (header_) header_->scrollViewChanged();
  if (footer_) footer_->scrollViewChanged();
}

void ScrollView::setContentSize(Size size) {
  if (size == contentSize_) return;
  contentSize_ = size;
  if (header_) header_->scrollViewChanged();
  if (footer_) footer_->scrollViewChanged();
}

void ScrollView::setRefreshHeader(std::shared_ptr<RefreshControl> header) { setRefreshControl(header_, std::move(header)); }

void ScrollView::setRefreshFooter(std::shared_ptr<RefreshControl> footer) { setRefreshControl(footer_, std::move(footer)); }

void ScrollView::setRefreshControl(std::shared_ptr<RefreshControl>& slot, std::shared_ptr<RefreshControl> control) {
  if (slot == control) return;
  // The outgoing control gives back its inset before the new one adds its own.
  if (slot) slot->detach();
  slot = std::move(control);
  if (!slot) return;
  // Taken off any other scroll view first (the one it is set on, wherever the view now is).
  if (ScrollView* old = slot->scroll_) {
    if (old->header_ == slot) old->setRefreshHeader(nullptr);
    if (old->footer_ == slot) old->setRefreshFooter(nullptr);
  }
  slot->attach(*this);
}

void ScrollView::setContentOffset(Point offset, bool animated) {
  // The offset jumps at once even when animated; only the delegate's end call waits, and without a
  // host it is not made.
  moveTo(offset);
  if (!animated || !Host::installed()) return;
  std::weak_ptr<View> weak = weak_from_this();
  Host::get().mainQueue().postAfter(kScrollAnimationSeconds, [weak] {
    auto self = std::static_pointer_cast<ScrollView>(weak.lock());
    if (self && self->delegate.didEndScrollingAnimation) self->delegate.didEndScrollingAnimation(*self);
  });
}

bool ScrollView::pansHorizontally() const { return scrollEnabled_ && contentSize_.width > width(); }

// Bouncing lets content that fits be dragged too, which a pull to refresh on a short list depends
// on.
bool ScrollView::pansVertically() const { return scrollEnabled_ && (contentSize_.height > height() || bounces_); }

void ScrollView::panBegan(Point start) {
  std::shared_ptr<View> keep = weak_from_this().lock();  // the delegate may let it go
  dragging_ = true;
  startScreen_ = start;
  startOffset_ = contentOffset();
  if (delegate.willBeginDragging) delegate.willBeginDragging(*this);
}

void ScrollView::panMoved(const Touch& touch) {
  if (!dragging_) return;
  std::shared_ptr<View> keep = weak_from_this().lock();
  // Measured from the start of the drag, not from the last move: from an offset of 100, a finger
  // going up from 500 to 460 gives 140.
  Point next{startOffset_.x - (touch.screenLocation.x - startScreen_.x),
             startOffset_.y - (touch.screenLocation.y - startScreen_.y)};
  // Content narrower than the view does not move sideways (nor shorter, up and down).
  if (contentSize_.width <= width()) next.x = startOffset_.x;
  if (contentSize_.height <= height() && !bounces_) next.y = startOffset_.y;
  moveTo(bounces_ ? next : clamp(next));
}

void ScrollView::panEnded(const Touch& touch) {
  if (!dragging_) return;
  std::shared_ptr<View> keep = weak_from_this().lock();
  // The finger's last stretch counts as a move.
  panMoved(touch);
  // Cleared after the last move, which panMoved() would otherwise ignore.
  dragging_ = false;
  // Noted before the controls act, because a starting header can bring the offset into range: a
  // pull to -60 is out of range, yet lies at the limit once the header has added 54 and moved it
  // to -54. The check after them catches limits they have changed the other way.
  bool decelerate = paging_ || clamp(contentOffset()) != contentOffset();
  // A pull past a control's edge starts it refreshing before the content settles.
  if (header_) header_->scrollViewEndedDrag();
  if (footer_) footer_->scrollViewEndedDrag();
  decelerate = decelerate || clamp(contentOffset()) != contentOffset();
  if (delegate.didEndDragging) delegate.didEndDragging(*this, decelerate);
  if (decelerate) settle();
}

void ScrollView::panCancelled() {
  if (!dragging_) return;
  std::shared_ptr<View> keep = weak_from_this().lock();
  // The controls are not told of an ended drag, so a cancelled pull starts no refresh.
  dragging_ = false;
  settle();
}

void ScrollView::settle() {
  Point target = clamp(contentOffset());
  if (paging_) {
    // Goes to the nearest page: with pages 300 wide, an offset of 460 is 1.53 pages and becomes
    // 600. The clamp that follows pulls it back if the content ends before that page does.
    if (width() > 0) target.x = std::round(target.x / width()) * width();
    if (height() > 0 && contentSize_.height > height()) target.y = std::round(target.y / height()) * height();
    target = clamp(target);
  }
  moveTo(target);
  // Called even when the offset was already at rest.
  if (delegate.didEndDecelerating) delegate.didEndDecelerating(*this);
}

}  // namespace vx::kit
