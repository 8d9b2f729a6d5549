#pragma once
// The embedded web view against pages of the loopback publisher server, in the
// virtual display: a web view in the game window whose delegate writes every
// call down and answers as the SDK's pages do.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "LoginScreenTestSupport.h"
#include "WebTestDisplay.h"
#include "publisher-sdk/platform/kit/EmbeddedWebView.h"
#include "publisher-sdk/platform/kit/Image.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "support/EnvironmentMissing.h"

namespace vx::test {

using Events = std::vector<std::string>;
using namespace std::chrono_literals;

// A page of two colours: an orange body with a blue link block in its top
// left corner, and whatever else the test adds below it.
inline std::string colourPage(const std::string& link, const std::string& more = "") {
  return "<html><body style='margin:0;background:rgb(255,128,0)'>"
         "<a id='go' href='" + link + "' style='display:block;width:100px;height:60px;background:rgb(0,160,255)'></a>" +
         more + "</body></html>";
}

class EmbeddedWebTest : public LoginScreenTest {
 protected:
  void SetUp() override {
    LoginScreenTest::SetUp();
    if (!webTestDisplayReady()) return gx::test::environmentMissing("no virtual display for the web engine");
    useSettings(transportSettings(fake->origin(), R"(,"refererHost":"pay.example")"));
    SdkWebPolicy::setWebViewMaker([](kit::Rect frame) { return SdkWebPolicy::makeEmbeddedWebView(frame); });
    ShareVale::sharedInstance().iosWapBoxUrl = std::string("https://box.example/home");
  }
  void TearDown() override {
    web.reset();
    fake->releaseStalls();
    pumpWebUntil([] { return false; }, 100ms);
    LoginScreenTest::TearDown();
  }

  // A web view in the game window whose delegate writes every call down and
  // answers as the SDK's pages do.
  std::shared_ptr<kit::EmbeddedWebView> open(kit::Rect frame = kit::Rect(0, 0, 200, 150)) {
    web = std::dynamic_pointer_cast<kit::EmbeddedWebView>(SdkWebPolicy::makeWebView(frame));
    if (!web) return nullptr;
    game().addSubview(web);
    Events* out = &events;
    web->delegate.shouldStartLoad = [out](kit::WebView&, const kit::UrlRequest& r, kit::WebNavigationType t) {
      const bool ok = SdkWebPolicy::current().admit(r.url);
      out->push_back(std::string(ok ? "should:" : "deny:") + r.url +
                     (t == kit::WebNavigationType::kBackForward  ? " (back)"
                      : t == kit::WebNavigationType::kLinkClicked ? " (link)"
                                                                  : ""));
      return ok;
    };
    web->delegate.didStartLoad = [out](kit::WebView&) { out->push_back("start"); };
    web->delegate.didFinishLoad = [out](kit::WebView&) { out->push_back("finish"); };
    web->delegate.didFailLoad = [out](kit::WebView&, const std::string& e) { out->push_back("fail:" + e); };
    return web;
  }
  std::string at(const std::string& path) const { return fake->origin() + path; }
  void serve(const std::string& path, std::string html) {
    fake->route(path, [html](const FakeRequest&) { return FakeReply::bytes(html, "text/html; charset=utf-8"); });
  }
  void load(const std::string& url, double timeout = 30) {
    kit::UrlRequest request;
    request.url = url;
    request.timeoutSeconds = timeout;
    web->loadRequest(request);
  }
  bool settled(std::size_t count) {
    return pumpWebUntil([&] { return events.size() >= count && (events.back() == "finish" ||
                                                                events.back().rfind("fail:", 0) == 0); });
  }
  // A tap through the UI host at a point of the web view.
  void tap(kit::Point point) {
    const kit::Point screen = web->convertToScreen(point);
    const std::uint64_t id = ui().touchDown(screen);
    ASSERT_NE(id, 0u);
    ui().touchUp(id, screen);
  }
  // The colour the picture shows at a point of the view: premultiplied RGBA.
  std::vector<int> shown(double x, double y) const {
    const kit::ImageRef& image = web->picture()->image();
    if (!image || !image->pixels || x < 0 || y < 0) return {};
    const int px = static_cast<int>(x * image->scale), py = static_cast<int>(y * image->scale);
    if (px >= image->pixels->width || py >= image->pixels->height) return {};
    const std::uint8_t* p = image->pixels->rgba.data() + (static_cast<std::size_t>(py) * image->pixels->width + px) * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  std::size_t requestsTo(const std::string& path) const {
    std::size_t n = 0;
    for (const FakeRequest& r : fake->requests()) n += r.path == path;
    return n;
  }

  static kit::UiHost& ui() { return kit::UiHost::get(); }

  std::shared_ptr<kit::EmbeddedWebView> web;
  Events events;
};

}  // namespace vx::test
