#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "EmbeddedWebFixture.h"
#include "publisher-sdk/pay/VXWebPayVC.h"
#include "publisher-sdk/platform/kit/ActivityIndicatorView.h"
#include "publisher-sdk/platform/kit/EmbeddedWebView.h"
#include "publisher-sdk/platform/kit/Image.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "support/TestCertificates.h"

namespace vx::test {
namespace {

TEST_F(EmbeddedWebTest, APageLoadsWithItsHeadersAndItsPixelsReachThePicture) {
  serve("/a", colourPage("/b"));
  ASSERT_TRUE(open());
  kit::UrlRequest request;
  request.url = at("/a");
  // Not a full URL, as the WeChat page's: the engine sends it as it is.
  request.headers["Referer"] = "pay.example://";
  web->loadRequest(request);
  ASSERT_TRUE(settled(3)) << ::testing::PrintToString(events);
  EXPECT_EQ(events, (Events{"should:" + at("/a"), "start", "finish"}));
  ASSERT_EQ(requestsTo("/a"), 1u);
  EXPECT_EQ(fake->requests().back().header("referer"), "pay.example://");
  EXPECT_EQ(web->currentUrl(), at("/a"));
  ASSERT_TRUE(pumpWebUntil([&] { return shown(150, 120) == std::vector<int>{255, 128, 0, 255}; }))
      << ::testing::PrintToString(shown(150, 120));
  EXPECT_EQ(shown(50, 30), (std::vector<int>{0, 160, 255, 255}));
  EXPECT_EQ(web->picture()->image()->size, (kit::Size{200, 150}));

  // A new size lays the page out again at that size.
  web->setFrame(kit::Rect(0, 0, 120, 90));
  ASSERT_TRUE(pumpWebUntil([&] {
    const kit::ImageRef& image = web->picture()->image();
    return image && image->size == kit::Size{120, 90} && shown(110, 80) == std::vector<int>{255, 128, 0, 255};
  }));
}

TEST_F(EmbeddedWebTest, TapsFollowLinksBackWalksTheHistoryAndTheFilterHoldsForEveryNavigation) {
  // Below the link: a box link, a frame off the SDK's hosts and a script that
  // tries to open a window and to move the page off the hosts.
  serve("/a", colourPage("/b", "<a id='box' href='velmar://rw?x=1' style='display:block;width:100px;height:40px;"
                               "background:rgb(0,200,0)'></a><iframe src='https://elsewhere.example/frame'></iframe>"
                               "<script>window.open('/popup');</script>"));
  serve("/b", colourPage("/a"));
  serve("/popup", "<html></html>");
  ASSERT_TRUE(open());
  load(at("/a"));
  ASSERT_TRUE(settled(3)) << ::testing::PrintToString(events);
  EXPECT_FALSE(web->canGoBack());

  tap({50, 30});
  ASSERT_TRUE(settled(6)) << ::testing::PrintToString(events);
  EXPECT_EQ(events[3], "should:" + at("/b") + " (link)");
  EXPECT_EQ(web->currentUrl(), at("/b"));
  ASSERT_TRUE(web->canGoBack());

  web->goBack();
  ASSERT_TRUE(settled(9)) << ::testing::PrintToString(events);
  EXPECT_EQ(events[6], "should:" + at("/a") + " (back)");
  EXPECT_EQ(web->currentUrl(), at("/a"));
  EXPECT_FALSE(web->canGoBack());

  // The box link loads nothing: the box page opens outside.
  tap({50, 80});
  ASSERT_TRUE(pumpWebUntil([&] { return events.size() >= 10; })) << ::testing::PrintToString(events);
  EXPECT_EQ(events[9], "deny:velmar://rw?x=1 (link)");
  pumpWebUntil([] { return false; }, 300ms);
  EXPECT_EQ(events.size(), 10u) << ::testing::PrintToString(events);
  EXPECT_EQ(web->currentUrl(), at("/a"));
  // The frame off the hosts neither loaded nor opened outside; no window opened.
  EXPECT_EQ(opener->opened(), std::vector<std::string>{"https://box.example/home"});
  EXPECT_EQ(requestsTo("/popup"), 0u);
}

// A driver of the program waits for the SDK at rest, and so for its pages: one
// counts as drawing from the load asked until the picture of its end is copied
// (then it shows the page), a load that fails too; a page gone counts no more.
TEST_F(EmbeddedWebTest, APageCountsAsDrawingFromItsLoadUntilThePictureOfItsEnd) {
  serve("/a", colourPage("/b"));
  fake->route("/slow", [](const FakeRequest&) { return FakeReply::stall(); });
  ASSERT_TRUE(open());
  // Pages of other tests may still be closing.
  const int others = kit::EmbeddedWebView::pagesDrawing();
  auto drawn = [others] { return kit::EmbeddedWebView::pagesDrawing() == others; };
  load(at("/a"));
  EXPECT_EQ(kit::EmbeddedWebView::pagesDrawing(), others + 1) << "from the load asked";
  ASSERT_TRUE(pumpWebUntil(drawn));
  EXPECT_EQ(shown(150, 120), (std::vector<int>{255, 128, 0, 255})) << "the page, once it no longer counts";

  load(at("/slow"), 1);
  ASSERT_TRUE(pumpWebUntil([&] { return !events.empty() && events.back().rfind("fail:", 0) == 0; }))
      << ::testing::PrintToString(events);
  ASSERT_TRUE(pumpWebUntil(drawn)) << "after a failed load";

  load(at("/slow"), 30);
  EXPECT_EQ(kit::EmbeddedWebView::pagesDrawing(), others + 1);
  web->removeFromSuperview();
  web.reset();
  EXPECT_EQ(kit::EmbeddedWebView::pagesDrawing(), others) << "a page gone while it loads";
}

TEST_F(EmbeddedWebTest, OnlyWebPagesLoadAndATimeOutStopsTheLoadAndFailsItOnce) {
  ASSERT_TRUE(open());
  for (const char* url : {"file:///etc/passwd", "data:text/html,<b>x</b>", "javascript:alert(1)"}) {
    SCOPED_TRACE(url);
    events.clear();
    load(url);
    EXPECT_EQ(events, Events{"fail:unsupported URL"});
  }
  events.clear();
  fake->route("/slow", [](const FakeRequest&) { return FakeReply::stall(); });
  load(at("/slow"), 1);
  ASSERT_TRUE(pumpWebUntil([&] { return !events.empty() && events.back().rfind("fail:", 0) == 0; }))
      << ::testing::PrintToString(events);
  pumpWebUntil([] { return false; }, 500ms);
  // The engine may not have told of the start yet when time runs out.
  if (events.size() == 3) events.erase(events.begin() + 1);
  EXPECT_EQ(events, (Events{"should:" + at("/slow"), "fail:The request timed out."}));
  EXPECT_FALSE(web->isLoading());
}

TEST_F(EmbeddedWebTest, AServerCertificateNobodyTrustsFailsTheLoad) {
  auto certs = gx::test::makeTestCertificates(dir.path());
  PublisherFakeServer::Options options;
  options.keys = transportKeys();
  options.certificateFile = certs.serverFile;
  PublisherFakeServer secure(options);
  secure.route("/page", [](const FakeRequest&) { return FakeReply::bytes(colourPage("/b"), "text/html"); });
  ASSERT_TRUE(open());
  load(secure.origin() + "/page");
  ASSERT_TRUE(pumpWebUntil([&] {
    return std::any_of(events.begin(), events.end(), [](const std::string& e) { return e.rfind("fail:", 0) == 0; });
  })) << ::testing::PrintToString(events);
  EXPECT_EQ(std::count(events.begin(), events.end(), "finish"), 0);
  EXPECT_EQ(secure.requestCount(), 0u);
  EXPECT_NE(log.joined().find("certificate is not trusted"), std::string::npos) << log.joined();
}

TEST_F(EmbeddedWebTest, TypingGoesToTheFieldATapFocused) {
  serve("/form", "<html><body style='margin:0'><form action='/typed'><input name='q' "
                 "style='width:190px;height:40px;font-size:20px'></form></body></html>");
  serve("/typed", "<html></html>");
  ASSERT_TRUE(open());
  load(at("/form"));
  ASSERT_TRUE(settled(3)) << ::testing::PrintToString(events);
  tap({60, 20});
  ASSERT_TRUE(pumpWebUntil([&] { return web->isFirstResponder(); }));
  pumpWebUntil([] { return false; }, 200ms);
  ui().typeText("a7");
  ui().deleteBackward();
  ui().typeText("z");
  // The caret keys and Delete move and edit in the page's own field.
  ui().moveCaret(kit::CaretMove::kLeft);
  ui().typeText("b");
  ui().moveCaret(kit::CaretMove::kLineStart);
  ui().deleteForward();
  ui().moveCaret(kit::CaretMove::kLineEnd);
  ui().typeText("c");
  ui().pressReturn();
  ASSERT_TRUE(pumpWebUntil([&] { return requestsTo("/typed") == 1; })) << ::testing::PrintToString(events);
  EXPECT_EQ(fake->requests().back().query, "q=bzc");
}

TEST_F(EmbeddedWebTest, ADragScrollsThePageAndIsNoTap) {
  // Red down to 200 pixels, green below; the whole page is a link.
  serve("/tall", "<html><body style='margin:0'><a href='/never' style='display:block'>"
                 "<div style='height:200px;background:rgb(255,0,0)'></div>"
                 "<div style='height:2000px;background:rgb(0,255,0)'></div></a></body></html>");
  ASSERT_TRUE(open());
  load(at("/tall"));
  ASSERT_TRUE(settled(3)) << ::testing::PrintToString(events);
  ASSERT_TRUE(pumpWebUntil([&] { return shown(100, 140) == std::vector<int>{255, 0, 0, 255}; }));
  const kit::Point from = web->convertToScreen({100, 140});
  const std::uint64_t id = ui().touchDown(from);
  ASSERT_NE(id, 0u);
  for (int step = 1; step <= 10; ++step) ui().touchMove(id, {from.x, from.y - 10.0 * step});
  ui().touchUp(id, {from.x, from.y - 100});
  ASSERT_TRUE(pumpWebUntil([&] { return shown(100, 140) == std::vector<int>{0, 255, 0, 255}; }))
      << ::testing::PrintToString(shown(100, 140));
  pumpWebUntil([] { return false; }, 300ms);
  EXPECT_EQ(requestsTo("/never"), 0u);
  EXPECT_EQ(events.size(), 3u) << ::testing::PrintToString(events);
}

TEST_F(EmbeddedWebTest, ADelegateMayDropTheViewFromEachOfItsCalls) {
  serve("/a", colourPage("/b"));
  fake->route("/gone", [](const FakeRequest&) { return FakeReply::closed(); });
  struct Case {
    const char* call;
    std::string url;
  };
  for (const Case& c : {Case{"start", at("/a")}, Case{"finish", at("/a")}, Case{"fail", at("/gone")}}) {
    SCOPED_TRACE(c.call);
    ASSERT_TRUE(open());
    bool called = false;
    auto drop = [this, &called] {
      called = true;
      web->removeFromSuperview();
      web.reset();
    };
    const std::string call = c.call;
    if (call == "start") web->delegate.didStartLoad = [drop](kit::WebView&) { drop(); };
    if (call == "finish") web->delegate.didFinishLoad = [drop](kit::WebView&) { drop(); };
    if (call == "fail") web->delegate.didFailLoad = [drop](kit::WebView&, const std::string&) { drop(); };
    load(c.url);
    ASSERT_TRUE(pumpWebUntil([&] { return called; }));
    EXPECT_EQ(web, nullptr);
    pumpWebUntil([] { return false; }, 200ms);
  }
}

TEST_F(EmbeddedWebTest, TheWechatPageSendsItsRefererAndSpinsUntilThePageFinishes) {
  std::atomic<bool> answer{false};
  fake->route("/wxpay", [&answer](const FakeRequest&) {
    while (!answer) std::this_thread::sleep_for(5ms);
    return FakeReply::bytes(colourPage("/b"), "text/html");
  });
  auto page = std::make_shared<VXWebPayVC>();
  page->url = at("/wxpay?item=元宝");
  page->isGFWXH5 = true;
  page->view();
  ASSERT_NE(dynamic_cast<kit::EmbeddedWebView*>(page->webView.get()), nullptr);
  ASSERT_TRUE(pumpWebUntil([&] { return requestsTo("/wxpay") == 1; }));
  const FakeRequest request = fake->requests().back();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.query, "item=%E5%85%83%E5%AE%9D");
  EXPECT_EQ(request.header("referer"), "pay.example://");
  EXPECT_TRUE(page->avi->isAnimating());
  answer = true;
  ASSERT_TRUE(pumpWebUntil([&] { return !page->avi->isAnimating(); }));
  page.reset();
}

// The page is laid out at the view's size in points and drawn at the
// screen's scale: as sharp as the kit's own text beside it.
TEST_F(EmbeddedWebTest, APageIsLaidOutInPointsAndDrawnAtTheScreensScale) {
  const double scale = ui().profile().scale;
  ASSERT_GT(scale, 1);
  // A block half the layout's width, and a one-pixel line across at y 100.
  serve("/half", "<html><body style='margin:0;background:rgb(255,128,0)'>"
                 "<div style='width:50%;height:60px;background:rgb(0,160,255)'></div>"
                 "<div style='position:absolute;top:100px;width:100%;height:1px;background:rgb(0,0,0)'></div>"
                 "</body></html>");
  ASSERT_TRUE(open());
  load(at("/half"));
  ASSERT_TRUE(settled(3)) << ::testing::PrintToString(events);
  ASSERT_TRUE(pumpWebUntil([&] { return shown(150, 120) == std::vector<int>{255, 128, 0, 255}; }));
  const kit::ImageRef image = web->picture()->image();
  EXPECT_EQ(image->size, (kit::Size{200, 150}));
  EXPECT_EQ(image->pixels->width, static_cast<int>(200 * scale)) << "the screen's pixels";
  EXPECT_EQ(image->pixels->height, static_cast<int>(150 * scale));
  EXPECT_EQ(shown(99, 30), (std::vector<int>{0, 160, 255, 255})) << "the page is 200 wide: half is 100 points";
  EXPECT_EQ(shown(101, 30), (std::vector<int>{255, 128, 0, 255}));
  // The line is `scale` pixel rows thick, drawn at the screen's pixels.
  int rows = 0;
  for (int y = static_cast<int>(95 * scale); y < static_cast<int>(105 * scale); ++y)
    rows += shown(150, (y + 0.5) / scale) == std::vector<int>{0, 0, 0, 255};
  EXPECT_EQ(rows, static_cast<int>(scale));
}

// A field the player typed in lets go of its focus, and so of its caret, once
// the keys go elsewhere.
TEST_F(EmbeddedWebTest, AFieldLetsGoOfItsFocusWhenTheKeysGoElsewhere) {
  // The page turns green while its field has the focus, blue once it loses it.
  serve("/field", "<html><body style='margin:0;background:rgb(255,128,0)'><input id='f' "
                  "style='width:190px;height:40px;font-size:20px' "
                  "onfocus=\"document.body.style.background='rgb(0,255,0)'\" "
                  "onblur=\"document.body.style.background='rgb(0,0,255)'\"></body></html>");
  ASSERT_TRUE(open());
  load(at("/field"));
  ASSERT_TRUE(settled(3)) << ::testing::PrintToString(events);
  tap({60, 20});
  ASSERT_TRUE(pumpWebUntil([&] { return web->isFirstResponder(); }));
  ASSERT_TRUE(pumpWebUntil([&] { return shown(150, 120) == std::vector<int>{0, 255, 0, 255}; }))
      << ::testing::PrintToString(shown(150, 120));
  // The keys go to nobody, as when the player taps outside the page.
  ui().setFirstResponder(nullptr);
  EXPECT_FALSE(web->isFirstResponder());
  ASSERT_TRUE(pumpWebUntil([&] { return shown(150, 120) == std::vector<int>{0, 0, 255, 255}; }))
      << ::testing::PrintToString(shown(150, 120));
  // A tap on the field brings the focus back.
  tap({60, 20});
  ASSERT_TRUE(pumpWebUntil([&] { return shown(150, 120) == std::vector<int>{0, 255, 0, 255}; }));
  EXPECT_TRUE(web->isFirstResponder());
}

}  // namespace
}  // namespace vx::test
