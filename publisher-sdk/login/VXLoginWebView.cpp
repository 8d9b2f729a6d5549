/*
 * Lays out a small web page panel in code and drives it. fromNib builds the title, the two buttons
 * and the web view, then calls awakeFromNib, which sets hooks on webView and so must run after it
 * exists. From then on setUrl keeps the address and starts the load, and the kept address later
 * serves the more button.
 */
#include "publisher-sdk/login/VXLoginWebView.h"

#include "publisher-sdk/core/URLEncode.h"
#include "publisher-sdk/login/LoginNibParts.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/platform/kit/WebView.h"
#include "publisher-sdk/ui/SdkWebPolicy.h"

namespace vx {

std::shared_ptr<VXLoginWebView> VXLoginWebView::fromNib() {
  auto view = std::make_shared<VXLoginWebView>(kit::Rect(0, 0, 300, 310));
  view->setBackgroundColor(kit::Color::white());
  // The button handlers hold a raw pointer because the view owns the buttons; a shared pointer
  // here would form a cycle and keep the view alive.
  VXLoginWebView* self = view.get();
  auto back = loginNibButton(*view, "goBack", kit::Rect(5, 5, 30, 30), "", [self](kit::Button&) { self->goBack(); });
  loginNibPicture(*back, "VX_nav_back.png");
  view->titleL = loginNibLabel(*view, "titleL", kit::Rect(40, 5, 220, 30), "");
  view->titleL->setAlignment(kit::TextAlignment::kCenter);
  view->titleL->setFont(kit::Font::bold(17));
  view->moreBtn = loginNibButton(*view, "doMoreBtnClick", kit::Rect(265, 5, 30, 30), "",
                                 [self](kit::Button&) { self->doMoreBtnClick(); });
  loginNibPicture(*view->moreBtn, "vx_tab_webMore.png");
  view->webView = SdkWebPolicy::makeWebView(kit::Rect(0, 40, 300, 270));
  view->webView->setAccessibilityIdentifier("webView");
  view->addSubview(view->webView);
  view->awakeFromNib();
  return view;
}

void VXLoginWebView::awakeFromNib() {
  webView->setBackgroundColor(kit::Color::clear());
  // The policy is looked up at each navigation, not once at setup, so a later change of the
  // current policy applies to an open page too.
  webView->delegate.shouldStartLoad = [](kit::WebView&, const kit::UrlRequest& request, kit::WebNavigationType) {
    return SdkWebPolicy::current().admit(request.url);
  };
  webView->delegate.didStartLoad = [](kit::WebView&) { logLine("开始加载"); };
  webView->delegate.didFailLoad = [](kit::WebView&, const std::string&) { logLine("加载失败"); };
}

void VXLoginWebView::setName(const std::string& name) {
  name_ = name;
  titleL->setText(name);
}

void VXLoginWebView::setUrl(const std::string& url) {
  url_ = url;
  kit::UrlRequest request;
  request.url = url;
  webView->loadRequest(request);
}

void VXLoginWebView::setIsShowMore(bool on) {
  isShowMore_ = on;
  moreBtn->setHidden(!on);
}

void VXLoginWebView::goBack() { removeFromSuperview(); }

void VXLoginWebView::doMoreBtnClick() {
  // Uses the address last given to setUrl, not the page reached since by following links.
  if (URLEncode::isURL(url_)) kit::UiHost::get().urlOpener().open(url_);
}

}  // namespace vx
