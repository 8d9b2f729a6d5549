#include "publisher-sdk/pay/VXWebPayVC.h"

#include "publisher-sdk/core/URLEncode.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/NotificationCenter.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/platform/kit/ActivityIndicatorView.h"
#include "publisher-sdk/platform/kit/EmbeddedWebView.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/platform/kit/WebView.h"
#include "publisher-sdk/ui/SdkWebPolicy.h"
#include "publisher-sdk/ui/UiHelpers.h"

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
  const kit::Size size = view().bounds().size;
  avi = std::make_shared<kit::ActivityIndicatorView>(kit::Rect(size.width / 2 - 50, size.height / 2 - 80, 100, 100));
  avi->setAccessibilityIdentifier("avi");
  avi->setAutoresizingMask(kit::kFlexibleMargins);
  avi->setColor(kit::Color{1, 0, 0, 1});
}

void VXWebPayVC::viewWillAppear(bool animated) {
  VXBaseVC::viewWillAppear(animated);
  // Below the navigation bar: the page's top is where the player can see it.
  webView->setFrame(pageFrameBetweenBars(*this));
  VXBaseVC::setTitle(kit::ViewController::title());
}

void VXWebPayVC::viewWillLayoutSubviews() { webView->setFrame(pageFrameBetweenBars(*this)); }

void VXWebPayVC::viewDidLoad() {
  VXBaseVC::viewDidLoad();
  view().setBackgroundColor(kit::Color::white());
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  // Back from the WeChat app: the owner hears it and closes the page.
  activeToken_ = Host::get().notifications().addObserver(notification::kDidBecomeActive, [weak](const Notification&) {
    if (auto self = std::static_pointer_cast<VXWebPayVC>(weak.lock())) self->cancelBtnClick();
  });
  auto self = [weak] { return std::static_pointer_cast<VXWebPayVC>(weak.lock()); };
  webView->delegate.shouldStartLoad = [self](kit::WebView&, const kit::UrlRequest& request, kit::WebNavigationType) {
    auto page = self();
    return page && page->mayGo(request.url);
  };
  // What the page does by itself (the payment's redirects, its script's hand-off) asks too.
  if (auto* embedded = dynamic_cast<kit::EmbeddedWebView*>(webView.get())) {
    embedded->mayLoadUnasked = [self](const std::string& address) {
      auto page = self();
      return page && page->mayGo(address);
    };
  }
  webView->delegate.didStartLoad = [](kit::WebView&) { logLine("开始加载"); };
  // A failed load leaves the wheel turning; the player leaves with the back item.
  webView->delegate.didFailLoad = [](kit::WebView&, const std::string&) { logLine("加载失败"); };
  std::weak_ptr<kit::ActivityIndicatorView> weakAvi = avi;
  webView->delegate.didFinishLoad = [weakAvi](kit::WebView&) {
    if (auto wheel = weakAvi.lock()) wheel->stopAnimating();
  };
  if (!mayGo(url)) return;
  view().addSubview(avi);
  avi->startAnimating();
  kit::UrlRequest request;
  request.url = url;
  if (isGFWXH5) {
    // WeChat's page takes the address as UTF-8 escapes, with the Referer of the API host.
    request.url = URLEncode::percentEscapeAddressUtf8(url);
    request.timeoutSeconds = 60;
    request.headers["Referer"] = Host::get().settings().refererHost().value_or("") + "://";
  }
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

bool VXWebPayVC::mayGo(const std::string& address) {
  if (kit::UrlOpener::schemeOf(address) == "weixin") {
    wechatHandOff();
    return false;
  }
  return SdkWebPolicy::paymentPage().admit(address);
}

void VXWebPayVC::wechatHandOff() {
  // A page may hand off again and again: the owner hears it once per turn.
  if (handOffPending_) return;
  handOffPending_ = true;
  // The address carries the payment's ids: it stays out of the log.
  logLine("微信支付: no WeChat app on this system takes the payment; back to the game");
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  // Not from inside the web view's own question: the owner pops this page.
  Host::get().mainQueue().post([weak] {
    auto self = std::static_pointer_cast<VXWebPayVC>(weak.lock());
    if (!self) return;
    self->handOffPending_ = false;
    self->cancelBtnClick();
  });
}

}  // namespace vx
