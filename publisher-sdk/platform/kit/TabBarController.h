#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/Geometry.h"
#include "publisher-sdk/platform/kit/Image.h"
#include "publisher-sdk/platform/kit/ViewController.h"

namespace vx::kit {

class TabBar;

struct TabBarItem {
  std::string title;
  std::string image;
  std::string selectedImage;
  // The loaded images, drawn in their own colours; none leaves the renderer the names.
  ImageRef imageRef{};
  ImageRef selectedImageRef{};
};

// Children side by side, one shown at a time.
class TabBarController : public ViewController {
 public:
  // Replaces the children; the first is selected.
  void setViewControllers(std::vector<std::shared_ptr<ViewController>> vcs, std::vector<TabBarItem> items);
  const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return tabs_; }
  const std::vector<TabBarItem>& items() const { return items_; }
  int selectedIndex() const { return selected_; }
  ViewController* selectedViewController() const;
  // Out-of-range indexes are refused.
  bool setSelectedIndex(int index);
  // As a tap on a tab: selects it and tells the delegate.
  void tapTab(int index);
  std::function<void(TabBarController&, int index)> didSelect;

  // Appearance colours, recorded for the renderer.
  Color barTintColor;
  Color tintColor;
  Color unselectedTintColor;
  // The line above the bar.
  ImageRef shadowImage;

  // The bar of items over the bottom of the pages (null until the view loads).
  TabBar* tabBar() const { return bar_.get(); }
  // Redraws the bar from the items, the selection and the colours.
  void updateTabBar();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

 protected:
  std::vector<ViewController*> childrenOnScreen() const override;

 private:
  void addPageView(const std::shared_ptr<View>& page);

  std::vector<std::shared_ptr<ViewController>> tabs_;
  std::vector<TabBarItem> items_;
  int selected_ = -1;
  std::shared_ptr<TabBar> bar_;
};

}  // namespace vx::kit
