/*
 * Shows one web page between the bars and decides what leaving it means. The caller must set name,
 * url and isShowMore before the view loads, because viewDidLoad passes through _initUI, which
 * reads them once. loadView creates the web view that the later steps size and fill. Link requests
 * go through shouldStartLoad to the web policy, and goBack uses up the page's own history before
 * it leaves.
 */
#include "publisher-sdk/usercentre/VXSuWebVC.h"

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/platform/kit/WebView.h"
#include "publisher-sdk/ui/SdkWebPolicy.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/ZQTHelperBtn.h"

namespace vx {
namespace {

std::shared_ptr<kit::Button> suWebBarButton(const std::string& id, const char* image, std::function<void()> action) {
  auto button = std::make_shared<kit::Button>(kit::Rect(0, 0, 25, 25));
  button->setAccessibilityIdentifier(id);
  button->setImage(sdkImageNamed(image));
  button->addTarget(kit::ControlEvent::kTouchUpInside, [action](kit::Control&) { action(); });
  return button;
}

}  // namespace

void VXSuWebVC::loadView() {
  kit::ViewController::loadView();
  webView = SdkWebPolicy::makeWebView(view().bounds());
  webView->setAccessibilityIdentifier("webView");
  view().addSubview(webView);
}

void VXSuWebVC::viewDidLoad() {
  kit::ViewController::viewDidLoad();
  // The page is opaque: the game never shows between the bars.
  view().setBackgroundColor(kit::Color::white());
  _initUI();
}

void VXSuWebVC::viewWillAppear(bool animated) {
  kit::ViewController::viewWillAppear(animated);
  // loadView could only use the full view bounds, so the frame is fitted here and again on each
  // layout pass.
  webView->setFrame(pageFrameBetweenBars(*this));
}

void VXSuWebVC::viewWillLayoutSubviews() { webView->setFrame(pageFrameBetweenBars(*this)); }

void VXSuWebVC::_initUI() {
  navigationItem().leftBarItem = backBtn();
  navigationItem().title = name;
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  // Set before loadRequest below, so the first address is filtered too. If the page is already
  // gone, the policy is asked directly and the link is still judged.
  webView->delegate.shouldStartLoad = [weak](kit::WebView&, const kit::UrlRequest& request, kit::WebNavigationType) {
    auto self = std::static_pointer_cast<VXSuWebVC>(weak.lock());
    return self ? self->shouldStartLoad(request.url) : SdkWebPolicy::current().admit(request.url);
  };
  webView->delegate.didStartLoad = [](kit::WebView&) { logLine("开始加载"); };
  webView->delegate.didFailLoad = [](kit::WebView&, const std::string&) { logLine("加载失败"); };
  kit::UrlRequest request;
  request.url = url;
  webView->loadRequest(request);
  if (isShowMore) navigationItem().rightBarItem = moreBtn();
}

const std::shared_ptr<kit::Button>& VXSuWebVC::backBtn() {
  if (!backBtn_) backBtn_ = suWebBarButton("goBack", "VX_nav_back.png", [this] { goBack(); });
  return backBtn_;
}

const std::shared_ptr<kit::Button>& VXSuWebVC::moreBtn() {
  if (!moreBtn_) moreBtn_ = suWebBarButton("goToSafari", "vx_tab_webMore.png", [this] { goToSafari(); });
  return moreBtn_;
}

void VXSuWebVC::goBack() {
  if (webView && webView->canGoBack()) {
    webView->goBack();
    return;
  }
  kit::NavigationController* nav = navigationController();
  // With isShowSuperVc set, the page was pushed onto a stack, so back pops to the page beneath it.
  if (isShowSuperVc) {
    if (nav) nav->pop(true);
    return;
  }
  // Otherwise the whole navigation controller is dismissed, not just this page. The callback then
  // brings ZQTHelperBtn back unless isHideSuspend is set.
  kit::ViewController& leaving = nav ? static_cast<kit::ViewController&>(*nav) : *this;
  leaving.dismiss(true, [] {
    if (!ShareVale::sharedInstance().isHideSuspend) ZQTHelperBtn::show();
  });
}

void VXSuWebVC::goToSafari() {
  // Opens the address the page was given, not one reached by following links. Without an installed
  // host nothing happens.
  if (kit::UiHost::installed()) kit::UiHost::get().urlOpener().open(url);
}

bool VXSuWebVC::shouldStartLoad(const std::string& address) { return SdkWebPolicy::current().admit(address); }

}  // namespace vx
