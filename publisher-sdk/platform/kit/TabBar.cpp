/*
 * Draws a row of tab items under a thin line and passes taps on as indexes. Each call to show
 * brings the views in step with the given items, adding or dropping them at the end, then restyles
 * them all and lays them out. The item, image and title lists run in parallel, so one index
 * addresses the same tab in each.
 */
#include "publisher-sdk/platform/kit/TabBar.h"

#include <algorithm>

#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/TabBarController.h"
#include "publisher-sdk/platform/kit/UiHost.h"

namespace vx::kit {

void TabBar::show(const std::vector<TabBarItem>& items, int selected, const Style& style,
                  std::function<void(int)> onTap) {
  // Tap handlers read onTap_ when the tap comes, so items kept from an earlier call use the new
  // callback.
  onTap_ = std::move(onTap);
  if (!line_) {
    line_ = std::make_shared<ImageView>();
    line_->setUserInteractionEnabled(false);
    addSubview(line_);
  }
  line_->setImage(style.line);
  line_->setHidden(!style.line);
  // Item views are kept while their count holds: the item a tap hit must
  // outlive the selection the tap makes.
  while (items_.size() > items.size()) {
    items_.back()->removeFromSuperview();
    items_.pop_back();
    images_.pop_back();
    titles_.pop_back();
  }
  while (items_.size() < items.size()) {
    auto control = std::make_shared<Control>();
    auto image = std::make_shared<ImageView>();
    image->setUserInteractionEnabled(false);
    control->addSubview(image);
    auto title = std::make_shared<Label>();
    title->setUserInteractionEnabled(false);
    title->setFont(Font::system(10));
    title->setAlignment(TextAlignment::kCenter);
    control->addSubview(title);
    // The index can be fixed at creation because items are added and removed only at the end.
    const int index = static_cast<int>(items_.size());
    control->addTarget(ControlEvent::kTouchUpInside, [this, index](Control&) {
      if (onTap_) onTap_(index);
    });
    addSubview(control);
    items_.push_back(std::move(control));
    images_.push_back(std::move(image));
    titles_.push_back(std::move(title));
  }
  // A colour with zero alpha counts as unset and gets the default.
  const Color on = style.selectedColor.alpha > 0 ? style.selectedColor : Color{0, 0.478, 1, 1};
  // Unchosen titles darker than the system's grey, readable on a white bar.
  const Color off = style.unselectedColor.alpha > 0 ? style.unselectedColor : Color{0.45, 0.45, 0.47, 1};
  for (std::size_t i = 0; i < items.size(); ++i) {
    const bool isSelected = static_cast<int>(i) == selected;
    // A selected tab without a selected image keeps its normal one.
    images_[i]->setImage(isSelected && items[i].selectedImageRef ? items[i].selectedImageRef : items[i].imageRef);
    titles_[i]->setText(items[i].title);
    titles_[i]->setTextColor(isSelected ? on : off);
    items_[i]->setSelected(isSelected);
  }
  layoutSubviews();
}

void TabBar::layoutSubviews() {
  if (line_) line_->setFrame(Rect(0, 0, width(), 1));
  if (items_.empty()) return;
  // The items share what the screen's side bands leave (a home-indicator phone held sideways).
  const EdgeInsets safe = UiHost::installed() ? UiHost::get().profile().safeAreaInsets() : EdgeInsets{};
  // On an 812-wide bar with 44 points taken at each side, four items get 724 / 4 = 181 each. Their
  // height stays fixed, so a taller bar has empty space below them.
  const double w = std::max(0.0, width() - safe.left - safe.right) / static_cast<double>(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i) {
    items_[i]->setFrame(Rect(safe.left + w * static_cast<double>(i), 0, w, kItemsHeight));
    images_[i]->setFrame(Rect((w - kImageSide) / 2, 6, kImageSide, kImageSide));
    titles_[i]->setFrame(Rect(0, 33, w, 12));
  }
}

}  // namespace vx::kit
