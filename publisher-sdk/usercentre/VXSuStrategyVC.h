#pragma once

#include <memory>
#include <vector>

#include "publisher-sdk/platform/kit/ViewController.h"

namespace vx::kit {
class Button;
class ScrollView;
}  // namespace vx::kit

namespace vx {

// The guides tab: a two-button switch "攻略"/"评论" over two horizontal pages
// (the guide list and the comment board); a page builds its view when first
// shown.
class VXSuStrategyVC : public kit::ViewController {
 public:
  void viewDidLoad() override;
  // The pages follow the container's size; the one chosen stays in view.
  void viewWillLayoutSubviews() override;

  kit::View& topView();
  const std::shared_ptr<kit::Button>& backBtn();
  // Closes the whole user centre; the assistant button comes back unless hidden.
  void goBack();
  kit::ScrollView& scrollView();
  kit::Button* nowBtn() const { return nowBtn_; }
  // The switch's button of page `index` (tag index + 10).
  kit::Button* button(int index) const;

  void doBtnClick(kit::Button& button);
  void scrollViewDidEndScrollingAnimation();
  void scrollViewDidEndDecelerating();

 protected:
  // Pages already built share the container's appearance.
  std::vector<kit::ViewController*> childrenOnScreen() const override;

 private:
  std::shared_ptr<kit::View> topView_;
  std::shared_ptr<kit::ScrollView> scrollView_;
  std::shared_ptr<kit::Button> backBtn_;
  kit::Button* nowBtn_ = nullptr;
};

}  // namespace vx
