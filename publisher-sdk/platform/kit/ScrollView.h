#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {

class RefreshControl;
class ScrollView;

struct ScrollViewDelegate {
  std::function<void(ScrollView&)> didScroll;
  std::function<void(ScrollView&)> willBeginDragging;
  std::function<void(ScrollView&, bool decelerate)> didEndDragging;
  std::function<void(ScrollView&)> didEndDecelerating;
  std::function<void(ScrollView&)> didEndScrollingAnimation;
};

// A view whose bounds origin is the content offset. A touch that moves past
// the pan threshold along an axis the content moves on pans it (UiHost starts
// the pan, taking the touch from the view it began on, a control within the
// content included); paging settles on whole pages of the view's size;
// without bounces the offset stays inside the content.
class ScrollView : public View {
 public:
  // How long an animated scroll takes before it reports its end.
  static constexpr double kScrollAnimationSeconds = 0.3;
  // How far a touch moves before the content follows it.
  static constexpr double kPanThreshold = 10;

  // Content outside the bounds is cut off, as on the device.
  ScrollView() { setClipsToBounds(true); }
  explicit ScrollView(Rect frame) : View(frame) { setClipsToBounds(true); }
  ~ScrollView() override;

  Size contentSize() const { return contentSize_; }
  void setContentSize(Size size);
  EdgeInsets contentInset() const { return contentInset_; }
  void setContentInset(EdgeInsets insets) { contentInset_ = insets; }
  // The inset scrolling honours: contentInset, and (unless the adjustment is
  // off) below it the part of the home indicator's band this view reaches
  // into, so the content's end comes to rest above the band.
  EdgeInsets adjustedContentInset() const;
  enum class InsetAdjustment { kAutomatic, kNever };
  InsetAdjustment contentInsetAdjustmentBehavior() const { return insetAdjustment_; }
  void setContentInsetAdjustmentBehavior(InsetAdjustment behavior) { insetAdjustment_ = behavior; }
  Point contentOffset() const { return bounds().origin; }
  void setContentOffset(Point offset) { setContentOffset(offset, false); }
  // Animated: the offset is final at once, the end is reported after the animation.
  void setContentOffset(Point offset, bool animated);
  bool pagingEnabled() const { return paging_; }
  void setPagingEnabled(bool on) { paging_ = on; }
  bool bounces() const { return bounces_; }
  void setBounces(bool on) { bounces_ = on; }
  bool scrollEnabled() const { return scrollEnabled_; }
  void setScrollEnabled(bool on) { scrollEnabled_ = on; }
  bool showsVerticalScrollIndicator() const { return vIndicator_; }
  void setShowsVerticalScrollIndicator(bool on) { vIndicator_ = on; }
  bool showsHorizontalScrollIndicator() const { return hIndicator_; }
  void setShowsHorizontalScrollIndicator(bool on) { hIndicator_ = on; }
  bool isDragging() const { return dragging_; }
  // Whether a pan may take a touch from the content it began on (on by
  // default); the content view itself is asked too.
  bool canCancelContentTouches() const { return cancelsContentTouches_; }
  void setCanCancelContentTouches(bool on) { cancelsContentTouches_ = on; }
  // Every view lets go: the device holds a touch back from a control for a
  // moment, so a swipe that starts on one scrolls there too.
  virtual bool touchesShouldCancelInContentView(View& view) { return true; }
  // Whether a pan along the axis moves the content: sideways only when it is
  // wider than the view, up and down also when it bounces.
  bool pansHorizontally() const;
  bool pansVertically() const;
  // Shows the vertical scroll indicator for a moment when the content is
  // taller than the view (and the indicator is on): a sign the list scrolls.
  static constexpr double kIndicatorFlashSeconds = 1.0;
  static constexpr double kIndicatorWidth = 3;
  void flashScrollIndicators();
  // The indicator while it shows (null otherwise).
  View* verticalScrollIndicator() const { return vIndicatorView_.lock().get(); }

  // The largest and smallest offsets the content allows (by the adjusted inset).
  Point minOffset() const;
  Point maxOffset() const;

  ScrollViewDelegate delegate;

  // Pull-to-refresh controls. Setting one takes the one before off the view
  // (null removes it); a control lives on one scroll view at a time.
  void setRefreshHeader(std::shared_ptr<RefreshControl> header);
  void setRefreshFooter(std::shared_ptr<RefreshControl> footer);
  RefreshControl* refreshHeader() const { return header_.get(); }
  RefreshControl* refreshFooter() const { return footer_.get(); }

  // The pan of a touch that began at `start` (screen points), from UiHost:
  // the content follows the finger from there.
  void panBegan(Point start);
  void panMoved(const Touch& touch);
  void panEnded(const Touch& touch);
  void panCancelled();

 protected:
  // Subclasses lay out their content for the new offset here.
  virtual void offsetChanged() {}
  // Resized: the refresh controls keep spanning it and, while no finger holds
  // it, an offset past the end of the content comes back to it.
  void boundsSizeChanged() override;

 private:
  Point clamp(Point offset) const;
  void moveTo(Point offset);
  void settle();
  void setRefreshControl(std::shared_ptr<RefreshControl>& slot, std::shared_ptr<RefreshControl> control);
  // Keeps the indicator at the right edge of what shows, on top of the content.
  void placeScrollIndicator();

  Size contentSize_;
  double bottomSafeAreaOverlap() const;

  EdgeInsets contentInset_;
  InsetAdjustment insetAdjustment_ = InsetAdjustment::kAutomatic;
  bool paging_ = false;
  bool bounces_ = true;
  bool scrollEnabled_ = true;
  bool vIndicator_ = true;
  bool hIndicator_ = true;
  bool cancelsContentTouches_ = true;
  bool dragging_ = false;
  Point startScreen_;
  Point startOffset_;
  std::shared_ptr<RefreshControl> header_;
  std::shared_ptr<RefreshControl> footer_;
  std::weak_ptr<View> vIndicatorView_;  // held by the subviews while it shows
  std::uint64_t vIndicatorFlash_ = 0;
};

}  // namespace vx::kit
