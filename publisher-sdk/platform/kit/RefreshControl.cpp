/*
 * Runs the states of the pull-to-refresh controls: the scroll view reports offset changes and
 * ended drags, and the header and footer decide from these when to start. The base class keeps the
 * state, titles and action, and its beginRefreshing() is where the action runs. Both subclasses
 * make room through the scroll view's content inset, the header while it refreshes and the footer
 * for as long as it is attached. A started control stays in its refreshing state until it is told
 * to end.
 */
#include "publisher-sdk/platform/kit/RefreshControl.h"

#include <algorithm>

#include "publisher-sdk/platform/kit/ScrollView.h"

namespace vx::kit {

RefreshControl::RefreshControl(double height) : height_(height), label_(std::make_shared<Label>()) {
  label_->setAlignment(TextAlignment::kCenter);
  label_->setFont(Font::system(14));
  addSubview(label_);
}

RefreshControl::~RefreshControl() = default;

void RefreshControl::attach(ScrollView& scroll) {
  // Set first, because placed() and scrollViewChanged() reach the scroll view through it.
  scroll_ = &scroll;
  setFrame(Rect(0, 0, scroll.width(), height_));
  scroll.addSubview(handle());
  placed();
  scrollViewChanged();
}

void RefreshControl::detach() {
  if (!scroll_) return;
  // Runs while scroll_ is still set, since giving the inset back needs the scroll view.
  removed();
  scroll_ = nullptr;
  removeFromSuperview();
}

void RefreshControl::setTitle(RefreshState state, std::string text) {
  titles_[static_cast<int>(state)] = std::move(text);
  if (state == state_) label_->setText(titles_[static_cast<int>(state)]);
}

void RefreshControl::setState(RefreshState state) {
  state_ = state;
  label_->setText(titles_[static_cast<int>(state)]);
}

void RefreshControl::beginRefreshing() {
  if (state_ == RefreshState::kRefreshing || state_ == RefreshState::kNoMoreData) return;
  // The state changes before the action runs, so an action that calls beginRefreshing() again is
  // turned away above.
  setState(RefreshState::kRefreshing);
  // Copied: the action may replace itself or drop the control.
  Action action = action_;
  if (action) action();
}

void RefreshControl::endRefreshing() {
  // Running out of data is left alone, so ending a refresh after endRefreshingWithNoMoreData()
  // does not wake the footer.
  if (state_ == RefreshState::kRefreshing || state_ == RefreshState::kPulling) setState(RefreshState::kIdle);
}

void RefreshControl::layoutSubviews() { label_->setFrame(bounds()); }

RefreshHeader::RefreshHeader() : RefreshControl(kHeight) {
  setTitle(RefreshState::kIdle, "下拉刷新");
  setTitle(RefreshState::kPulling, "松开刷新");
  setTitle(RefreshState::kRefreshing, "正在刷新…");
}

void RefreshHeader::placed() { setY(-controlHeight()); }

void RefreshHeader::removed() {
  // The flag lets the inset be taken back once only, whether the refresh ends or the control is
  // detached first.
  if (!insetAdded_) return;
  EdgeInsets inset = scrollView()->contentInset();
  inset.top -= controlHeight();
  scrollView()->setContentInset(inset);
  insetAdded_ = false;
}

void RefreshHeader::scrollViewChanged() {
  ScrollView* scroll = scrollView();
  if (!scroll || state() == RefreshState::kRefreshing) return;
  // Only a drag switches between idle and pulling; moves made by code leave the state as it is.
  if (!scroll->isDragging()) return;
  // With a top inset of 20, an offset of -80 gives a pull of 60, past the height of 54; an offset
  // of -70 gives 50, which is short of it.
  double pulled = -(scroll->contentOffset().y + scroll->contentInset().top);
  setState(pulled >= controlHeight() ? RefreshState::kPulling : RefreshState::kIdle);
}

void RefreshHeader::scrollViewEndedDrag() {
  if (state() == RefreshState::kPulling) beginRefreshing();
}

void RefreshHeader::beginRefreshing() {
  ScrollView* scroll = scrollView();
  if (state() == RefreshState::kRefreshing) return;
  // The inset goes in before the action runs, so an action that ends the refresh straight away
  // finds it there to remove.
  if (scroll && !insetAdded_) {
    EdgeInsets inset = scroll->contentInset();
    inset.top += controlHeight();
    scroll->setContentInset(inset);
    insetAdded_ = true;
    // Shown at once when started from code; a released drag settles there itself.
    if (!scroll->isDragging()) scroll->setContentOffset(scroll->minOffset());
  }
  RefreshControl::beginRefreshing();
}

void RefreshHeader::endRefreshing() {
  RefreshControl::endRefreshing();
  ScrollView* scroll = scrollView();
  if (!scroll || !insetAdded_) return;
  removed();
  Point offset = scroll->contentOffset();
  // Without the inset the top limit goes from, say, -54 back to 0: an offset of -54 moves to 0,
  // while a list scrolled down to 200 stays put.
  if (offset.y < scroll->minOffset().y) scroll->setContentOffset(Point{offset.x, scroll->minOffset().y});
}

RefreshFooter::RefreshFooter() : RefreshControl(kHeight) {
  setTitle(RefreshState::kIdle, "上拉加载更多");
  setTitle(RefreshState::kRefreshing, "正在加载…");
  setTitle(RefreshState::kNoMoreData, "没有更多了");
}

void RefreshFooter::placed() {
  // Room below the content so the footer can be scrolled into view.
  EdgeInsets inset = scrollView()->contentInset();
  inset.bottom += controlHeight();
  scrollView()->setContentInset(inset);
}

void RefreshFooter::removed() {
  EdgeInsets inset = scrollView()->contentInset();
  inset.bottom -= controlHeight();
  scrollView()->setContentInset(inset);
}

// Needs an attached scroll view. With content 1000 high in a view of 600, the footer's 44 are
// fully in view from an offset of 444.
bool RefreshFooter::atEnd() const {
  const ScrollView* scroll = scrollView();
  return scroll->contentOffset().y + scroll->height() >= scroll->contentSize().height + controlHeight();
}

void RefreshFooter::scrollViewChanged() {
  ScrollView* scroll = scrollView();
  if (!scroll) return;
  // Done before the state check, so the footer follows the end of the content even while
  // refreshing or out of data.
  setY(scroll->contentSize().height);
  if (state() != RefreshState::kIdle || scroll->contentSize().height <= 0) return;
  // A list taller than the view starts the footer once its end comes into view.
  bool taller = scroll->contentInset().top + scroll->contentSize().height > scroll->height();
  // Starting leaves the idle state, so further scrolling at the end does not start a second load.
  if (taller && atEnd()) beginRefreshing();
}

void RefreshFooter::scrollViewEndedDrag() {
  ScrollView* scroll = scrollView();
  if (state() != RefreshState::kIdle || scroll->contentSize().height <= 0) return;
  bool taller = scroll->contentInset().top + scroll->contentSize().height > scroll->height();
  // A list that fits has no end to scroll to, so letting go anywhere above its resting offset
  // counts: with no top inset, 10 starts it and 0 does not.
  if (!taller && scroll->contentOffset().y > scroll->minOffset().y) beginRefreshing();
}

void RefreshFooter::endRefreshingWithNoMoreData() { setState(RefreshState::kNoMoreData); }

void RefreshFooter::resetNoMoreData() {
  if (state() == RefreshState::kNoMoreData) setState(RefreshState::kIdle);
}

}  // namespace vx::kit
