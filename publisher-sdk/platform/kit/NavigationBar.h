#pragma once

#include <memory>

#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {

class Label;
struct NavigationItem;

// The bar over a navigation controller's pages. Its background also covers the
// status bar's strip; the top page's items sit in the strip below it: the left
// and right items at the sides, the title view (or a label with the title) in
// the middle. Each item sits in a holder of the bar's, so the page's own frame
// of the item (its offset inside the holder) is left as the page set it.
class NavigationBar : public View {
 public:
  static constexpr double kItemsHeight = 44;
  static constexpr double kSideMargin = 16;

  using View::View;

  // Shows an item's views in place of the ones shown before (null: none).
  void show(const NavigationItem* item, Color titleColor);
  View* titleView() const { return title_.item.get(); }
  View* leftItem() const { return left_.item.get(); }
  View* rightItem() const { return right_.item.get(); }

  void layoutSubviews() override;

 private:
  struct Slot {
    std::shared_ptr<View> holder = std::make_shared<View>();
    std::shared_ptr<View> item;
  };
  void take(Slot& slot, const std::shared_ptr<View>& view);
  // Places a holder so that its item's left edge (anchor < 0), middle (0) or
  // right edge (> 0) lies at `x`, centred on the items' strip.
  void place(Slot& slot, double x, int anchor);

  Slot title_;
  Slot left_;
  Slot right_;
  std::shared_ptr<Label> titleLabel_;
};

}  // namespace vx::kit
