#pragma once

#include <memory>

#include "publisher-sdk/platform/kit/ViewController.h"

namespace vx::kit {
class Button;
class ScrollView;
}  // namespace vx::kit

namespace vx {

// The welfare tab: a four-button switch over a paged scroll view whose pages
// (welfare, activities, gifts, server openings) are built when first shown.
class VXSuWelfareVC : public kit::ViewController {
 public:
  static constexpr int kPages = 4;

  void viewDidLoad() override;
  void viewWillLayoutSubviews() override;
  void _initUI();
  void addVcs();
  void goBack();
  void doBtnClick(kit::Button& button);
  void scrollViewDidEndScrollingAnimation(kit::ScrollView& scroll);
  void scrollViewDidEndDecelerating(kit::ScrollView& scroll);

  const std::shared_ptr<kit::View>& topView();
  const std::shared_ptr<kit::ScrollView>& scrollView();
  const std::shared_ptr<kit::Button>& backBtn();
  kit::Button* nowBtn() const { return nowBtn_; }
  kit::Button* switchButton(int index) const;

 private:
  std::shared_ptr<kit::View> topView_;
  std::shared_ptr<kit::ScrollView> scrollView_;
  std::shared_ptr<kit::Button> backBtn_;
  kit::Button* nowBtn_ = nullptr;
};

}  // namespace vx
