/*
 * Swaps a page's title and side views into three holders and moves the holders rather than the
 * views. show picks the views, take puts them into their slots, and layoutSubviews positions the
 * slots through place. The plain title label is the bar's own, so its frame is set here.
 */
#include "publisher-sdk/platform/kit/NavigationBar.h"

#include <algorithm>

#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/ViewController.h"

namespace vx::kit {

void NavigationBar::take(Slot& slot, const std::shared_ptr<View>& view) {
  if (!slot.holder->superview()) addSubview(slot.holder);
  if (slot.item == view) return;
  // The old item may already sit in another bar (a page pushed meanwhile).
  if (slot.item && slot.item->superview() == slot.holder.get()) slot.item->removeFromSuperview();
  slot.item = view;
  if (slot.item) slot.holder->addSubview(slot.item);
}

void NavigationBar::show(const NavigationItem* item, Color titleColor) {
  std::shared_ptr<View> title;
  if (item && item->titleView) {
    title = item->titleView;
  } else if (item && !item->title.empty()) {
    if (!titleLabel_) {
      titleLabel_ = std::make_shared<Label>();
      titleLabel_->setFont(Font::bold(17));
      titleLabel_->setAlignment(TextAlignment::kCenter);
    }
    titleLabel_->setText(item->title);
    // A fully transparent colour stands for none given, and black is used.
    titleLabel_->setTextColor(titleColor.alpha > 0 ? titleColor : Color::black());
    title = titleLabel_;
  }
  take(title_, title);
  take(left_, item ? item->leftBarItem : nullptr);
  take(right_, item ? item->rightBarItem : nullptr);
  layoutSubviews();
}

void NavigationBar::place(Slot& slot, double x, int anchor) {
  if (!slot.item) {
    slot.holder->setFrame(Rect());
    return;
  }
  const Rect f = slot.item->frame();
  // Offset plus size, so the holder is large enough to contain the item at its own offset.
  const double w = f.origin.x + f.size.width;
  const double h = f.origin.y + f.size.height;
  // The centre of the items' strip at the bottom of the bar: for a height of 64 it is 20 + 22 =
  // 42.
  const double middle = std::max(0.0, height() - kItemsHeight) + kItemsHeight / 2;
  // The item's left edge, middle or right edge at x.
  double left = x - f.origin.x;
  if (anchor == 0) left -= f.size.width / 2;
  if (anchor > 0) left -= f.size.width;
  slot.holder->setFrame(Rect(left, middle - f.origin.y - f.size.height / 2, w, h));
}

void NavigationBar::layoutSubviews() {
  const double w = width();
  // The items keep out of the screen's side bands (a home-indicator phone held sideways).
  const EdgeInsets safe = UiHost::installed() ? UiHost::get().profile().safeAreaInsets() : EdgeInsets{};
  // The larger band counts on both sides, which keeps the layout symmetric.
  const double margin = kSideMargin + std::max(safe.left, safe.right);
  if (title_.item && title_.item == titleLabel_) {
    // The plain title keeps clear of the side items.
    double side = margin;
    // The wider side is reserved twice so the title stays centred: in 375 points, a 60-point left
    // item with margin 16 gives side 76 and a title width of 223.
    for (const Slot* s : {&left_, &right_})
      if (s->item) side = std::max(side, margin + s->item->frame().origin.x + s->item->width());
    titleLabel_->setFrame(Rect(0, 0, std::max(0.0, w - 2 * side), kItemsHeight));
  }
  place(left_, margin, -1);
  place(right_, w - margin, 1);
  place(title_, w / 2, 0);
}

}  // namespace vx::kit
