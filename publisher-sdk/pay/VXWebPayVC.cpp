#include "publisher-sdk/pay/VXWebPayVC.h"

#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/NotificationCenter.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/platform/kit/WebView.h"
#include "publisher-sdk/ui/SdkWebPolicy.h"

namespace vx {

VXWebPayVC::~VXWebPayVC() {
  if (activeToken_ != 0 && Host::installed()) Host::get().notifications().removeObserver(activeToken_);
  logLine("web销毁了");
}

void VXWebPayVC::loadView() {
  VXBaseVC::loadView();
  webView = SdkWebPolicy::makeWebView(view().bounds());
  webView->setAccessibilityIdentifier("webView");
  webView->setBackgroundColor(kit::Color::white());
  view().addSubview(webView);
}

void VXWebPayVC::viewWillAppear(bool animated) {
  VXBaseVC::viewWillAppear(animated);
  VXBaseVC::setTitle(kit::ViewController::title());
}

void VXWebPayVC::viewDidLoad() {
  VXBaseVC::viewDidLoad();
  view().setBackgroundColor(kit::Color::white());
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  // Back from the WeChat app: the owner hears it and closes the page.
  activeToken_ = Host::get().notifications().addObserver(notification::kDidBecomeActive, [weak](const Notification&) {
    if (auto self = std::static_pointer_cast<VXWebPayVC>(weak.lock())) self->cancelBtnClick();
  });
  webView->delegate.shouldStartLoad = [](kit::WebView&, const kit::UrlRequest& request, kit::WebNavigationType) {
    return SdkWebPolicy::current().admit(request.url);
  };
  webView->delegate.didStartLoad = [](kit::WebView&) { logLine("开始加载"); };
  webView->delegate.didFailLoad = [](kit::WebView&, const std::string&) { logLine("加载失败"); };
  // A pay address off the SDK's hosts goes to the external opener instead.
  if (!SdkWebPolicy::current().admit(url)) return;
  kit::UrlRequest request;
  request.url = url;
  request.timeoutSeconds = 60;
  if (isGFWXH5) request.headers["Referer"] = Host::get().settings().refererHost().value_or("") + "://";
  webView->loadRequest(request);
}

void VXWebPayVC::cancelBtnClick() {
  if (!webViewCallBack) return;
  // The owner pops the page: keep it alive through the call.
  auto keep = shared_from_this();
  auto callBack = webViewCallBack;
  callBack(*this);
}

void VXWebPayVC::popAction() { cancelBtnClick(); }

}  // namespace vx
