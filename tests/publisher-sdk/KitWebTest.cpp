#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "KitTestSupport.h"
#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/RemoteImageLoader.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/platform/kit/ViewController.h"
#include "publisher-sdk/platform/kit/WebView.h"

namespace vx::test {
namespace {

using Events = std::vector<std::string>;

// Writes every delegate call into a list; refuses the URLs it is told to.
void traceWebView(kit::WebView& web, Events* events, std::vector<std::string> refused = {}) {
  // The refused list is copied into the closure, but events is kept as a bare pointer, so the list
  // must outlive the last call the view makes. A URL is refused only on an exact match, and the
  // verdict is logged before it is returned.
  web.delegate.shouldStartLoad = [events, refused](kit::WebView&, const kit::UrlRequest& r, kit::WebNavigationType t) {
    bool ok = std::find(refused.begin(), refused.end(), r.url) == refused.end();
    events->push_back(std::string(ok ? "should:" : "deny:") + r.url +
                      (t == kit::WebNavigationType::kBackForward ? " (back)" : ""));
    return ok;
  };
  web.delegate.didStartLoad = [events](kit::WebView&) { events->push_back("start"); };
  web.delegate.didFinishLoad = [events](kit::WebView&) { events->push_back("finish"); };
  web.delegate.didFailLoad = [events](kit::WebView&, const std::string& e) { events->push_back("fail:" + e); };
}

kit::UrlRequest request(const std::string& url) {
  kit::UrlRequest r;
  r.url = url;
  return r;
}

using KitWebTest = KitTest;

TEST_F(KitWebTest, TheScriptedWebViewKeepsHistoryAndObeysItsDelegate) {
  auto web = std::make_shared<kit::ScriptedWebView>(kit::Rect(0, 0, 320, 480));
  Events events;
  traceWebView(*web, &events, {"velmar://rw"});
  // Scripted ahead of the link that reaches it, so that load starts and then fails with this text
  // instead of finishing.
  web->scriptFailure("https://pay.test/broken", "timed out");

  kit::UrlRequest first = request("https://pay.test/a");
  first.headers["Referer"] = "https://game.test/";
  first.timeoutSeconds = 15;
  web->loadRequest(first);
  EXPECT_FALSE(web->canGoBack());
  web->followLink("https://pay.test/b");
  web->followLink("velmar://rw");  // denied: never starts
  web->followLink("https://pay.test/broken");
  // Four navigations give ten events: two pages finish (three events each), the denied one stops
  // after its verdict (one), and the broken one starts and fails (three).
  EXPECT_EQ(events, (Events{"should:https://pay.test/a", "start", "finish", "should:https://pay.test/b", "start",
                            "finish", "deny:velmar://rw", "should:https://pay.test/broken", "start",
                            "fail:timed out"}));
  // Only finished pages count as history: a and b make two, while the denied and the failed link
  // add nothing.
  ASSERT_EQ(web->history().size(), 2u);
  EXPECT_EQ(web->startedRequests().front().headers.at("Referer"), "https://game.test/");
  EXPECT_EQ(web->startedRequests().front().timeoutSeconds, 15);

  events.clear();
  ASSERT_TRUE(web->canGoBack());
  // Going back asks the delegate again, marked as a back navigation, then loads like any page.
  // Page b is dropped rather than a being appended, so a is last and nothing lies behind it.
  web->goBack();
  EXPECT_EQ(events, (Events{"should:https://pay.test/a (back)", "start", "finish"}));
  EXPECT_EQ(web->history().back().url, "https://pay.test/a");
  EXPECT_FALSE(web->canGoBack());
  events.clear();
  // With one page left this does nothing; the delegate is not even asked.
  web->goBack();
  EXPECT_TRUE(events.empty());
}

TEST_F(KitWebTest, TheExternalBrowserHandsOnlyWebPagesToTheOpener) {
  auto browser = std::make_shared<kit::ExternalBrowser>(kit::Rect(0, 0, 320, 480));
  Events events;
  traceWebView(*browser, &events, {"https://denied.test/"});
  kit::UrlRequest page = request("https://box.test/welcome");
  page.headers["Referer"] = "https://game.test/";
  browser->loadRequest(page);
  browser->loadRequest(request("javascript:alert(1)"));
  browser->loadRequest(request("file:///etc/passwd"));
  browser->loadRequest(request("https://denied.test/"));
  // The scheme is checked before the delegate is asked: the javascript and file requests fail
  // without a "should" entry. The refused web page is asked about and stops there, so one of four
  // requests reaches the opener.
  EXPECT_EQ(opener->opened(), (std::vector<std::string>{"https://box.test/welcome"}));
  EXPECT_EQ(events, (Events{"should:https://box.test/welcome", "start", "finish", "fail:unsupported URL",
                            "fail:unsupported URL", "deny:https://denied.test/"}));
  EXPECT_FALSE(browser->canGoBack());
  EXPECT_NE(log.joined().find("refused a page with scheme \"javascript\""), std::string::npos);
}

TEST_F(KitWebTest, RemoteImagesShowThePlaceholderFirstAndOnlyTheirLatestImage) {
  auto loader = std::make_shared<kit::FakeImageLoader>();
  // Installed before any view asks for an image, since the views fetch through the host's loader.
  ui().setImageLoader(loader);
  auto placeholder = kit::imageWithColor(kit::Color::white());
  auto icon = std::make_shared<kit::Image>();
  icon->name = "icon";
  auto other = std::make_shared<kit::Image>();

  auto a = std::make_shared<kit::ImageView>(kit::Rect(0, 0, 40, 40));
  auto b = std::make_shared<kit::ImageView>(kit::Rect(0, 0, 40, 40));
  a->setRemoteImage("https://cdn.test/icon.png", placeholder);
  b->setRemoteImage("https://cdn.test/icon.png", placeholder);
  EXPECT_EQ(a->image(), placeholder);
  EXPECT_EQ(loader->fetched(), (std::vector<std::string>{"https://cdn.test/icon.png"}));  // one fetch for both
  // b is reused for another address before the first arrives.
  b->setRemoteImage("https://cdn.test/other.png", placeholder);
  // Both views asked for this address, but b has since moved on. An arrival must be matched
  // against the address a view wants now; otherwise b would show the icon under its new address.
  loader->finish("https://cdn.test/icon.png", icon);
  EXPECT_EQ(a->image(), icon);
  EXPECT_EQ(b->image(), placeholder);
  loader->fail("https://cdn.test/other.png");
  EXPECT_EQ(b->image(), placeholder);

  // Not a web address: the placeholder stays and nothing is fetched.
  a->setRemoteImage("file:///etc/passwd", placeholder);
  EXPECT_EQ(a->image(), placeholder);
  // Still two: the icon, once for both views, and b's second address.
  EXPECT_EQ(loader->fetched().size(), 2u);
  // A view gone before its image arrives is skipped.
  auto c = std::make_shared<kit::ImageView>(kit::Rect(0, 0, 40, 40));
  c->setRemoteImage("https://cdn.test/late.png", nullptr);
  // Drops the only owner, so the view is destroyed with its fetch pending; the finish below must
  // not reach it.
  c.reset();
  loader->finish("https://cdn.test/late.png", other);
}

TEST_F(KitWebTest, BuildersStandInForNibsAndScenes) {
  auto& builders = ui().builders();
  builders.registerNib("VXLoginWebView", [] { return std::make_shared<kit::ScriptedWebView>(kit::Rect(0, 0, 300, 400)); });
  builders.registerScene("VXSuTabBarVC", "VXSuWebVC", [] { return std::make_shared<kit::ViewController>(); });

  // Asked for by its base class: the scripted view qualifies because it is a WebView.
  auto web = builders.viewFromNibAs<kit::WebView>("VXLoginWebView");
  ASSERT_NE(web, nullptr);
  EXPECT_NE(web, builders.viewFromNibAs<kit::WebView>("VXLoginWebView"));  // a fresh one each time
  EXPECT_NE(builders.instantiateScene("VXSuTabBarVC", "VXSuWebVC"), nullptr);

  // Emptied so the log can be compared whole: three failed lookups, three lines.
  log.clear();
  EXPECT_EQ(builders.viewFromNib("VXMissing"), nullptr);
  EXPECT_EQ(builders.instantiateScene("VXUserShow", "VXSuWebVC"), nullptr);
  // The nib exists, only the requested type is wrong. The result is null as for a missing name,
  // and the log line is what tells the two apart.
  EXPECT_EQ(builders.viewFromNibAs<kit::ImageView>("VXLoginWebView"), nullptr);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"builder: no nib named \"VXMissing\"",
                                                    "builder: no scene \"VXSuWebVC\" in storyboard \"VXUserShow\"",
                                                    "builder: the nib \"VXLoginWebView\" builds another class"}));
}

// Runs without the KitTest fixture, so each install needs its own shutdown. The pasteboard text
// and the nib "X" are set on the first host and must be gone from the second.
TEST(KitHostServices, EachHostHasItsOwnPasteboardOpenerAndBuilders) {
  kit::UiHost::install();
  auto& host = kit::UiHost::get();
  EXPECT_NE(dynamic_cast<kit::HostUrlOpener*>(&host.urlOpener()), nullptr);  // the desktop's at start
  EXPECT_EQ(host.imageLoader(), nullptr);
  host.pasteboard().setString("gift-code");
  host.builders().registerNib("X", [] { return std::make_shared<kit::View>(); });
  host.setUrlOpener(nullptr);  // ignored
  // The default opener is still in place; urlOpener() hands out a reference and so needs an object
  // behind it.
  EXPECT_NE(dynamic_cast<kit::HostUrlOpener*>(&host.urlOpener()), nullptr);
  kit::UiHost::shutdown();

  kit::UiHost::install();
  EXPECT_FALSE(kit::UiHost::get().pasteboard().hasString());
  EXPECT_FALSE(kit::UiHost::get().builders().hasNib("X"));
  kit::UiHost::shutdown();
}

}  // namespace
}  // namespace vx::test
