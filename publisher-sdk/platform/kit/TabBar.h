#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "publisher-sdk/platform/kit/Control.h"
#include "publisher-sdk/platform/kit/Image.h"
#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {

class ImageView;
class Label;
struct TabBarItem;

// The strip of tab items at the bottom of a tab bar controller: an item per
// tab (its image over its title), the selected one in its selected image and
// colour, and the line image along the top edge.
class TabBar : public View {
 public:
  static constexpr double kItemsHeight = 49;
  static constexpr double kImageSide = 25;

  struct Style {
    Color selectedColor;
    Color unselectedColor;
    ImageRef line;
  };

  using View::View;

  // Rebuilds the items; a tap on one calls `onTap` with its index.
  void show(const std::vector<TabBarItem>& items, int selected, const Style& style,
            std::function<void(int)> onTap);
  const std::vector<std::shared_ptr<Control>>& itemViews() const { return items_; }

  void layoutSubviews() override;

 private:
  std::vector<std::shared_ptr<Control>> items_;
  std::vector<std::shared_ptr<ImageView>> images_;
  std::vector<std::shared_ptr<Label>> titles_;
  std::shared_ptr<ImageView> line_;
  std::function<void(int)> onTap_;
};

}  // namespace vx::kit
