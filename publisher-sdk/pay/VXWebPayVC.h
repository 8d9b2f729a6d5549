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
// Its pages load inside wherever the payment goes (http and https; nothing
// opens outside). The WeChat page's hand-off to the WeChat app ("weixin://")
// finds no WeChat app here: the page tells its owner as if the player came back.
class VXWebPayVC : public VXBaseVC {
 public:
  ~VXWebPayVC() override;

  void loadView() override;
  void viewDidLoad() override;
  // The navigation title shows in the base's title label.
  void viewWillAppear(bool animated) override;
  void viewWillLayoutSubviews() override;
  void cancelBtnClick();
  void popAction() override;
  // Whether the page may go to the address (every navigation and our own load ask).
  bool mayGo(const std::string& address);

  std::string url;
  bool isGFWXH5 = false;
  std::function<void(VXWebPayVC&)> webViewCallBack;
  std::shared_ptr<kit::WebView> webView;
  // Spins while the page loads: red, 100 × 100 a little above the middle.
  std::shared_ptr<kit::ActivityIndicatorView> avi;

 private:
  void wechatHandOff();

  std::uint64_t activeToken_ = 0;
  bool handOffPending_ = false;
};

}  // namespace vx
