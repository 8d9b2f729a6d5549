#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "publisher-sdk/ui/VXBaseVC.h"

namespace vx::kit {
class ActivityIndicatorView;
class WebView;
}  // namespace vx::kit

namespace vx {

// A payment page inside the game. It tells its owner when the player comes
// back (the game becomes active again, or the back item); the owner pops it.
// Where it may go is the SDK's web policy: a pay address off the listed hosts
// opens outside instead.
class VXWebPayVC : public VXBaseVC {
 public:
  ~VXWebPayVC() override;

  void loadView() override;
  void viewDidLoad() override;
  // The navigation title shows in the base's title label.
  void viewWillAppear(bool animated) override;
  void cancelBtnClick();
  void popAction() override;

  std::string url;
  bool isGFWXH5 = false;
  std::function<void(VXWebPayVC&)> webViewCallBack;
  std::shared_ptr<kit::WebView> webView;
  // Spins while the page loads: red, 100 × 100 a little above the middle.
  std::shared_ptr<kit::ActivityIndicatorView> avi;

 private:
  std::uint64_t activeToken_ = 0;
};

}  // namespace vx
