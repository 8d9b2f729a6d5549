/*
 * Takes page loads from request to outcome and reports the steps through the delegate's callbacks.
 * A load the delegate allows tells started, then ends as finished or failed, while a refused one
 * stops without another call. The scripted view sends new loads, link taps and back steps through
 * navigate(), which picks the outcome from its failure and wait tables. The external view hands
 * the address to a URL opener and takes its answer as the result.
 */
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
  // Going back leaves the page on screen when it was asked for; a delegate may
  // load other pages meanwhile, so that entry is found again by its number.
  const std::uint64_t leaving = type == WebNavigationType::kBackForward && !history_.empty() ? history_.back().serial : 0;
  if (!askShouldStart(request, type)) return;
  // Held by value: a delegate may load again and move the history.
  started_.push_back(request);
  tellStarted();
  auto failure = failures_.find(request.url);
  // A scripted failure wins over a scripted wait and leaves the history untouched, so a failed
  // back step keeps the current page.
  if (failure != failures_.end()) {
    tellFailed(failure->second);
    return;
  }
  if (type != WebNavigationType::kBackForward && waits_.count(request.url)) {
    // There is one waiting slot: a second waiting load replaces the first, which then never
    // finishes.
    waiting_ = std::move(request);
    return;
  }
  // With pages 1 and 2, going back erases 2; if the delegate finished page 3 meanwhile, 1 and 3
  // remain. Serials start at 1, so 0 matches no page.
  if (type == WebNavigationType::kBackForward) {
    for (auto it = history_.begin(); it != history_.end(); ++it) {
      if (it->serial == leaving) {
        history_.erase(it);
        break;
      }
    }
  } else {
    history_.push_back(Page{std::move(request), ++serial_});
  }
  tellFinished();
}

std::vector<UrlRequest> ScriptedWebView::history() const {
  std::vector<UrlRequest> pages;
  pages.reserve(history_.size());
  for (const Page& page : history_) pages.push_back(page.request);
  return pages;
}

void ScriptedWebView::finishWaitingLoad() {
  if (!waiting_) return;
  history_.push_back(Page{std::move(*waiting_), ++serial_});
  waiting_.reset();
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
  navigate(history_[history_.size() - 2].request, WebNavigationType::kBackForward);
}

ExternalBrowser::ExternalBrowser(Rect frame, std::shared_ptr<UrlOpener> opener)
    : WebView(frame), opener_(std::move(opener)) {}

void ExternalBrowser::loadRequest(const UrlRequest& request) {
  std::string scheme = UrlOpener::schemeOf(request.url);
  // Checked before the delegate is asked, so a refused scheme fails with no question and no start.
  if (scheme != "http" && scheme != "https") {
    logLine("external browser: refused a page with scheme \"" + scheme + "\"");
    tellFailed("unsupported URL");
    return;
  }
  if (!askShouldStart(request, WebNavigationType::kOther)) return;
  std::shared_ptr<UrlOpener> opener = opener_;
  // Looked up at each load, so a host installed after construction is still found.
  if (!opener && UiHost::installed()) opener = UiHost::get().urlOpenerHandle();
  tellStarted();
  if (opener && opener->open(request.url)) {
    tellFinished();
  } else {
    tellFailed("the browser could not be opened");
  }
}

}  // namespace vx::kit
