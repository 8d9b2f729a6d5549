#include "publisher-sdk/platform/kit/WebView.h"

#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"

namespace vx::kit {

bool WebView::askShouldStart(const UrlRequest& request, WebNavigationType type) {
  return !delegate.shouldStartLoad || delegate.shouldStartLoad(*this, request, type);
}

void WebView::tellStarted() {
  if (delegate.didStartLoad) delegate.didStartLoad(*this);
}

void WebView::tellFinished() {
  if (delegate.didFinishLoad) delegate.didFinishLoad(*this);
}

void WebView::tellFailed(const std::string& error) {
  if (delegate.didFailLoad) delegate.didFailLoad(*this, error);
}

void ScriptedWebView::navigate(UrlRequest request, WebNavigationType type) {
  if (!askShouldStart(request, type)) return;
  // Held by value: a delegate may load again and move the history.
  started_.push_back(request);
  tellStarted();
  auto failure = failures_.find(request.url);
  if (failure != failures_.end()) {
    tellFailed(failure->second);
    return;
  }
  if (type == WebNavigationType::kBackForward) {
    history_.pop_back();
  } else {
    history_.push_back(request);
  }
  tellFinished();
}

void ScriptedWebView::loadRequest(const UrlRequest& request) { navigate(request, WebNavigationType::kOther); }

void ScriptedWebView::followLink(const std::string& url) {
  UrlRequest request;
  request.url = url;
  navigate(request, WebNavigationType::kLinkClicked);
}

void ScriptedWebView::goBack() {
  if (!canGoBack()) return;
  navigate(history_[history_.size() - 2], WebNavigationType::kBackForward);
}

ExternalBrowser::ExternalBrowser(Rect frame, std::shared_ptr<UrlOpener> opener)
    : WebView(frame), opener_(std::move(opener)) {}

void ExternalBrowser::loadRequest(const UrlRequest& request) {
  std::string scheme = UrlOpener::schemeOf(request.url);
  if (scheme != "http" && scheme != "https") {
    logLine("external browser: refused a page with scheme \"" + scheme + "\"");
    tellFailed("unsupported URL");
    return;
  }
  if (!askShouldStart(request, WebNavigationType::kOther)) return;
  std::shared_ptr<UrlOpener> opener = opener_;
  if (!opener && UiHost::installed()) opener = UiHost::get().urlOpenerHandle();
  tellStarted();
  if (opener && opener->open(request.url)) {
    tellFinished();
  } else {
    tellFailed("the browser could not be opened");
  }
}

}  // namespace vx::kit
