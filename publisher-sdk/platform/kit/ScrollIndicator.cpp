// The scroll view's vertical indicator, shown for a moment on a flash.
#include <algorithm>
#include <memory>

#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/kit/ScrollView.h"

namespace vx::kit {

namespace {
constexpr double kIndicatorMargin = 2;
constexpr double kIndicatorMinLength = 20;
}  // namespace

void ScrollView::flashScrollIndicators() {
  // Content that fits the view has nothing to indicate.
  if (!vIndicator_ || contentSize_.height <= height() || height() <= 0) return;
  std::shared_ptr<View> bar = vIndicatorView_.lock();
  if (!bar) {
    bar = std::make_shared<View>();
    bar->setUserInteractionEnabled(false);
    bar->setBackgroundColor(Color{0, 0, 0, 0.35});
    bar->layer().cornerRadius = kIndicatorWidth / 2;
    addSubview(bar);
    vIndicatorView_ = bar;
  }
  placeScrollIndicator();
  // Each flash takes a new number. If flash 2 comes during flash 1's wait, the first timer finds 2
  // in the counter and leaves the bar to the second.
  const std::uint64_t flash = ++vIndicatorFlash_;
  if (!Host::installed()) return;
  // Leaves after a moment; a later flash restarts the wait.
  std::weak_ptr<View> weak = bar;
  std::weak_ptr<View> weakSelf = weak_from_this();
  Host::get().mainQueue().postAfter(kIndicatorFlashSeconds, [weakSelf, weak, flash] {
    auto self = std::static_pointer_cast<ScrollView>(weakSelf.lock());
    auto shown = weak.lock();
    if (!self || !shown || flash != self->vIndicatorFlash_) return;
    shown->removeFromSuperview();
  });
}

void ScrollView::placeScrollIndicator() {
  std::shared_ptr<View> bar = vIndicatorView_.lock();
  if (!bar || bar->superview() != this) return;
  const double h = height(), content = std::max(contentSize_.height, h);
  // A view of 600 over content of 2400 gets a bar of 150; over 36000 it would be 10 and is raised
  // to 20. The inner min keeps the lower bound within h, as std::clamp requires, in views shorter
  // than 20.
  const double length = std::clamp(h * h / content, std::min(kIndicatorMinLength, h), h);
  const double range = maxOffset().y - minOffset().y;
  // Held between 0 and 1, so a pull past either end leaves the bar at that end.
  const double share = range > 0 ? std::clamp((contentOffset().y - minOffset().y) / range, 0.0, 1.0) : 0;
  // The offset is added because subviews scroll with the content; this keeps the bar still on
  // screen.
  bar->setFrame(Rect(contentOffset().x + width() - kIndicatorWidth - kIndicatorMargin,
                     contentOffset().y + (h - length) * share, kIndicatorWidth, length));
  bringSubviewToFront(bar.get());
}

}  // namespace vx::kit
