#pragma once

#include <memory>
#include <string>

#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {
class Button;
class Label;
class WebView;
}  // namespace vx::kit

namespace vx {

// A web page inside a view with a title and a back button, over the login
// panel (the anti-addiction rules). Its navigation follows the SDK's web policy.
class VXLoginWebView : public kit::View {
 public:
  static constexpr const char* kNib = "VXLoginWebView";
  static std::shared_ptr<VXLoginWebView> fromNib();

  using kit::View::View;

  void awakeFromNib();
  const std::string& name() const { return name_; }
  void setName(const std::string& name);
  const std::string& url() const { return url_; }
  // Keeps the address and loads it.
  void setUrl(const std::string& url);
  bool isShowMore() const { return isShowMore_; }
  void setIsShowMore(bool on);
  void goBack();
  // Opens `url` outside the game through the URL opener, when it is a URL.
  void doMoreBtnClick();

  std::shared_ptr<kit::WebView> webView;
  std::shared_ptr<kit::Label> titleL;
  std::shared_ptr<kit::Button> moreBtn;

 private:
  std::string name_;
  std::string url_;
  bool isShowMore_ = false;
};

}  // namespace vx
