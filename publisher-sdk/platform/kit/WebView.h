#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {

class UrlOpener;
class WebView;

struct UrlRequest {
  std::string url;
  std::map<std::string, std::string> headers{};  // "Referer" and the like
  double timeoutSeconds = 60;
};

enum class WebNavigationType { kLinkClicked, kFormSubmitted, kBackForward, kReload, kOther };

// What a web view asks and tells; an unset question is answered yes.
struct WebViewDelegate {
  std::function<bool(WebView&, const UrlRequest&, WebNavigationType)> shouldStartLoad;
  std::function<void(WebView&)> didStartLoad;
  std::function<void(WebView&)> didFinishLoad;
  std::function<void(WebView&, const std::string& error)> didFailLoad;
};

// A page inside a view. Every load first asks the delegate whether it may start.
class WebView : public View {
 public:
  using View::View;

  WebViewDelegate delegate;

  virtual void loadRequest(const UrlRequest& request) = 0;
  virtual bool canGoBack() const = 0;
  // Does nothing when there is no page to go back to.
  virtual void goBack() = 0;

 protected:
  bool askShouldStart(const UrlRequest& request, WebNavigationType type);
  void tellStarted();
  void tellFinished();
  void tellFailed(const std::string& error);
};

// A web view that plays a script instead of fetching: every page loads at once
// unless scripted to fail; finished pages make the history.
class ScriptedWebView : public WebView {
 public:
  using WebView::WebView;

  // Loads of this URL fail with the error text.
  void scriptFailure(const std::string& url, std::string error) { failures_[url] = std::move(error); }
  // A new load of this URL starts and waits for finishWaitingLoad().
  void scriptWait(const std::string& url) { waits_.insert(url); }
  bool isWaiting() const { return waiting_.has_value(); }
  // Finishes the load that waits, if one does.
  void finishWaitingLoad();

  void loadRequest(const UrlRequest& request) override;
  bool canGoBack() const override { return history_.size() > 1; }
  void goBack() override;
  // The injected tap on a link inside the page.
  void followLink(const std::string& url);

  // Finished pages, oldest first; the last one is on screen.
  std::vector<UrlRequest> history() const;
  // Every request that started loading, in order.
  const std::vector<UrlRequest>& startedRequests() const { return started_; }

 private:
  void navigate(UrlRequest request, WebNavigationType type);

  struct Page {
    UrlRequest request;
    std::uint64_t serial = 0;
  };
  std::map<std::string, std::string> failures_;
  std::set<std::string> waits_;
  std::optional<UrlRequest> waiting_;
  std::vector<Page> history_;
  std::uint64_t serial_ = 0;
  std::vector<UrlRequest> started_;
};

// Shows pages in the system's browser: http and https pages go to the URL
// opener (the host's when none is given), anything else fails. It keeps no
// history and sends no headers.
class ExternalBrowser : public WebView {
 public:
  explicit ExternalBrowser(Rect frame, std::shared_ptr<UrlOpener> opener = nullptr);

  void loadRequest(const UrlRequest& request) override;
  bool canGoBack() const override { return false; }
  void goBack() override {}

 private:
  std::shared_ptr<UrlOpener> opener_;
};

}  // namespace vx::kit
