// Pages that try to leave the SDK's hosts, or to open the system browser,
// without the player: scripts moving the page, forms they submit, refreshes,
// windows, frames and server redirects. The fake server answers "localhost" as
// well as 127.0.0.1, so a request that got out shows in its log; "localhost" is
// not one of the SDK's hosts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EmbeddedWebFixture.h"
#include "publisher-sdk/pay/VXWebPayVC.h"

namespace vx::test {
namespace {

class HostileWebPageTest : public EmbeddedWebTest {
 protected:
  // The same server under a host the pages may not go to.
  std::string away(const std::string& path) const { return "http://localhost:" + std::to_string(fake->port()) + path; }
  std::size_t requestsAway() const {
    std::size_t n = 0;
    for (const char* path : {"/away", "/form", "/frame", "/popup", "/refresh", "/blank"}) n += requestsTo(path);
    return n;
  }
  void serveAwayPages() {
    for (const char* path : {"/away", "/form", "/frame", "/popup", "/refresh", "/blank"}) serve(path, "<html></html>");
  }
  std::size_t asked() const {
    std::size_t n = 0;
    for (const std::string& e : events) n += e.rfind("should:", 0) == 0 || e.rfind("deny:", 0) == 0;
    return n;
  }
};

TEST_F(HostileWebPageTest, APageThatKeepsTryingToLeaveByItselfOpensNothingAndStays) {
  serveAwayPages();
  serve("/ping", "");
  // Every 20 ms one more way out: the box link, another host, a form to it, a
  // window, and a refresh; a frame off the hosts from the start.
  serve("/loop", "<html><body><form id='f' action='" + away("/form") + "'><input name='q' value='1'></form>"
                 "<iframe src='" + away("/frame") + "'></iframe><script>var n = 0; setInterval(function() {"
                 "  switch (n++ % 5) {"
                 "    case 0: location = 'velmar://rw'; break;"
                 "    case 1: location.href = '" + away("/away") + "'; break;"
                 "    case 2: document.getElementById('f').submit(); break;"
                 "    case 3: window.open('" + away("/popup") + "'); break;"
                 "    case 4: var m = document.createElement('meta'); m.httpEquiv = 'refresh';"
                 "            m.content = '0;url=" + away("/refresh") + "'; document.head.appendChild(m); break;"
                 "  }"
                 "  new Image().src = '/ping?' + n;"
                 "}, 20);</script></body></html>");
  ASSERT_TRUE(open());
  load(at("/loop"));
  ASSERT_TRUE(settled(3)) << ::testing::PrintToString(events);
  // A hundred tries at least, each told to the server by the page.
  ASSERT_TRUE(pumpWebUntil([&] { return web->currentUrl() != at("/loop") || requestsTo("/ping") >= 100; }))
      << "the page stopped trying after " << requestsTo("/ping");
  EXPECT_EQ(web->currentUrl(), at("/loop"));
  EXPECT_TRUE(opener->opened().empty()) << ::testing::PrintToString(opener->opened());
  EXPECT_EQ(requestsAway(), 0u);
  // Only our own load asked the delegate.
  EXPECT_EQ(asked(), 1u) << ::testing::PrintToString(events);
  RecordProperty("tries", static_cast<int>(requestsTo("/ping")));
  RecordProperty("launches", static_cast<int>(opener->opened().size()));
}

TEST_F(HostileWebPageTest, ARedirectOffTheHostsFailsTheLoadAtOnceAndOpensNothing) {
  serveAwayPages();
  fake->route("/hop", [this](const FakeRequest&) {
    FakeReply reply = FakeReply::bytes("", "text/html", 302);
    reply.location = away("/away");
    return reply;
  });
  fake->route("/tofile", [](const FakeRequest&) {
    FakeReply reply = FakeReply::bytes("", "text/html", 302);
    reply.location = "file:///etc/passwd";
    return reply;
  });
  fake->route("/box", [](const FakeRequest&) {
    FakeReply reply = FakeReply::bytes("", "text/html", 302);
    reply.location = "velmar://rw";
    return reply;
  });
  ASSERT_TRUE(open());
  for (const char* path : {"/hop", "/tofile", "/box"}) {
    SCOPED_TRACE(path);
    events.clear();
    // A time-out far beyond the wait: the failure must come from the refusal.
    load(at(path), 600);
    ASSERT_TRUE(pumpWebUntil([&] { return !events.empty() && events.back().rfind("fail:", 0) == 0; }))
        << ::testing::PrintToString(events);
    EXPECT_NE(events.back(), "fail:The request timed out.");
    EXPECT_EQ(std::count(events.begin(), events.end(), "finish"), 0) << ::testing::PrintToString(events);
    EXPECT_FALSE(web->isLoading());
  }
  EXPECT_TRUE(opener->opened().empty()) << ::testing::PrintToString(opener->opened());
  EXPECT_EQ(requestsAway(), 0u);
}

TEST_F(HostileWebPageTest, OurLoadDecidesOnlyItsOwnAddressNotAFrameThatComesFirst) {
  serveAwayPages();
  // A frame off the hosts, and one whose script keeps moving it there: their
  // decisions race the next load of ours.
  serve("/framed", "<html><body><iframe src='" + away("/frame") + "'></iframe><iframe srcdoc=\"<script>"
                   "setInterval(function() { location = '" + away("/frame") + "'; }, 2);</script>\"></iframe>"
                   "</body></html>");
  ASSERT_TRUE(open());
  for (int i = 0; i < 20; ++i) {
    events.clear();
    load(at("/framed"));
    ASSERT_TRUE(settled(3)) << ::testing::PrintToString(events);
  }
  EXPECT_EQ(requestsTo("/framed"), 20u);
  EXPECT_EQ(requestsTo("/frame"), 0u);
  EXPECT_TRUE(opener->opened().empty());
}

TEST_F(HostileWebPageTest, EachTapOpensOutsideOnceWhateverThePageDoesWithIt) {
  serveAwayPages();
  // The link wants a window of its own; its click also moves the page, opens a
  // window and submits a form, each off the hosts.
  serve("/tap", colourPage("https://outside.example/offer' target='_blank",
                           "<form id='f' action='" + away("/form") + "'></form><script>"
                           "document.getElementById('go').addEventListener('click', function() {"
                           "  window.open('https://outside.example/second');"
                           "  location = '" + away("/away") + "';"
                           "  document.getElementById('f').submit();"
                           "});</script>"));
  ASSERT_TRUE(open());
  load(at("/tap"));
  ASSERT_TRUE(settled(3)) << ::testing::PrintToString(events);
  for (std::size_t taps = 1; taps <= 10; ++taps) {
    tap({50, 30});
    ASSERT_TRUE(pumpWebUntil([&] { return opener->opened().size() >= taps; }));
  }
  pumpWebUntil([] { return false; }, 300ms);
  // Whichever of the tap's navigations came first opened, and nothing else did.
  ASSERT_EQ(opener->opened().size(), 10u) << ::testing::PrintToString(opener->opened());
  for (const std::string& url : opener->opened()) {
    EXPECT_TRUE(url == "https://outside.example/offer" || url == "https://outside.example/second" ||
                url == away("/away") || url == away("/form?"))
        << url;
  }
  EXPECT_EQ(requestsAway(), 0u);
  EXPECT_EQ(web->currentUrl(), at("/tap"));
}

// The web payment page goes wherever the payment takes it, off the SDK's hosts
// too, by redirect or by script; its script's hand-off to the WeChat app finds
// none here and the page calls back once, as when the player comes back.
TEST_F(HostileWebPageTest, TheWebPayPageFollowsItsPaymentAnywhereAndAWechatHandOffCallsBack) {
  fake->route("/order", [this](const FakeRequest&) {
    FakeReply reply = FakeReply::bytes("", "text/html", 302);
    reply.location = away("/away");
    return reply;
  });
  serve("/away", "<html><script>location.href = '" + away("/form") + "';</script></html>");
  serve("/form", "<html><script>setTimeout(function() { location.href = 'weixin://wap/pay?prepayid=1'; }, 30);"
                 "</script></html>");
  auto page = std::make_shared<VXWebPayVC>();
  page->url = at("/order");
  page->isGFWXH5 = true;
  int backs = 0;
  page->webViewCallBack = [&backs](VXWebPayVC&) { ++backs; };
  page->view();
  ASSERT_TRUE(pumpWebUntil([&] { return backs == 1; })) << "away " << requestsTo("/away") << ", form "
                                                         << requestsTo("/form");
  EXPECT_EQ(requestsTo("/away"), 1u);
  EXPECT_EQ(requestsTo("/form"), 1u);
  pumpWebUntil([] { return false; }, 300ms);
  EXPECT_EQ(backs, 1);
  EXPECT_TRUE(opener->opened().empty()) << ::testing::PrintToString(opener->opened());
  page.reset();
}

TEST_F(HostileWebPageTest, ADelegateMayDropTheViewWhenARefusedRedirectFailsTheLoad) {
  fake->route("/hop", [this](const FakeRequest&) {
    FakeReply reply = FakeReply::bytes("", "text/html", 302);
    reply.location = away("/away");
    return reply;
  });
  ASSERT_TRUE(open());
  bool called = false;
  web->delegate.didFailLoad = [&](kit::WebView&, const std::string&) {
    called = true;
    web->removeFromSuperview();
    web.reset();
  };
  load(at("/hop"), 600);
  ASSERT_TRUE(pumpWebUntil([&] { return called; }));
  EXPECT_EQ(web, nullptr);
  pumpWebUntil([] { return false; }, 200ms);
}

}  // namespace
}  // namespace vx::test
