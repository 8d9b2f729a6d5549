#pragma once

#include <memory>
#include <string>

#include "publisher-sdk/platform/kit/ViewController.h"

namespace vx::kit {
class Button;
class WebView;
}  // namespace vx::kit

namespace vx {

// One publisher page under the SDK's navigation bar. Back walks the page's
// history first, then pops the page or closes the user centre.
class VXSuWebVC : public kit::ViewController {
 public:
  static constexpr const char* kStoryboard = "VXSuTabBarVC";
  static constexpr const char* kScene = "VXSuWebVC";

  void loadView() override;
  void viewDidLoad() override;
  // The page sits between the bars, its top never under the navigation bar.
  void viewWillAppear(bool animated) override;
  void viewWillLayoutSubviews() override;
  void _initUI();
  void goBack();
  void goToSafari();
  // The link filter: the SDK's web policy (the box link first).
  bool shouldStartLoad(const std::string& url);

  const std::shared_ptr<kit::Button>& backBtn();
  const std::shared_ptr<kit::Button>& moreBtn();

  std::shared_ptr<kit::WebView> webView;
  std::string name;
  std::string url;
  bool isShowSuperVc = false;
  bool isShowMore = false;

 private:
  std::shared_ptr<kit::Button> backBtn_;
  std::shared_ptr<kit::Button> moreBtn_;
};

}  // namespace vx
