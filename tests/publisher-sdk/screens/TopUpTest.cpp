/*
 * Drives the top-up page and the web payment page through a player's taps and typed text, then
 * checks what reached the fake server, which toast showed and how the page stack changed. The
 * top-up tests share a fixture that presents the page and records the balances it reports, while
 * the tests on the web payment page build that page by themselves and steer its scripted web view.
 * Results arrive over the main loop, so a test pumps until an expected result shows. To prove that
 * nothing happened it pumps for a short fixed time and then compares counts.
 */
#include <gtest/gtest.h>

#include "PayDeskTestSupport.h"
#include "publisher-sdk/pay/VXSuPtbVC.h"
#include "publisher-sdk/pay/VXWebPayVC.h"
#include "publisher-sdk/platform/kit/ActivityIndicatorView.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/ui/SdkWebPolicy.h"

namespace vx::test {
namespace {

// The top-up page inside a navigation controller over the game.
class TopUpTest : public PayDeskTest {
 protected:
  // The refresh block is set before the page is presented and its view asked for, so the first
  // balance reload is recorded. SetUp returns with one entry in `refreshed`; a test that expects a
  // further reload therefore waits for a size of 2.
  void SetUp() override {
    PayDeskTest::SetUp();
    page = kit::UiHost::get().builders().instantiateSceneAs<VXSuPtbVC>(VXSuPtbVC::kStoryboard, VXSuPtbVC::kScene);
    page->dataDic = replyObject({{"avatar", "not a url"}, {"money", "5"}});
    page->doRefreshBlock = [this](const std::string& balance) { refreshed.push_back(balance); };
    nav = std::make_shared<kit::NavigationController>(page);
    root->present(nav, false);
    page->view();
    EXPECT_TRUE(pumpUntil([this] { return refreshed.size() == 1; }));  // the first balance reload
  }
  void TearDown() override {
    page.reset();
    nav.reset();
    PayDeskTest::TearDown();
  }
  // Takes the focus before setting the text, as a player's tap on the field would. Afterwards the
  // page holds no chosen preset, which the first test checks through `priceBtn`.
  void typeAmount(const std::string& text) {
    page->priceF->becomeFirstResponder();
    page->priceF->setText(text);
  }
  std::string sentAmount(const char* path) {
    auto sent = requestsOn(path);
    return sent.empty() ? "<none>" : param(sent.back(), "b");
  }

  std::shared_ptr<VXSuPtbVC> page;
  std::shared_ptr<kit::NavigationController> nav;
  // Balances handed to the page's refresh block, oldest first.
  std::vector<std::string> refreshed;
};

TEST_F(TopUpTest, AmountsFromPresetsAndTypedText) {
  // The reloaded balance wins over the "5" that SetUp put into `dataDic`.
  EXPECT_EQ(page->ptbL->text(), "1000");
  EXPECT_EQ(refreshed, std::vector<std::string>{"1000"});
  EXPECT_EQ(page->nameL->text(), "player1");

  // The amount has one source at a time: typing drops the chosen preset, and tapping a preset
  // empties the field. Here the typed 20 gives way to the preset with tag 14, and 500 is sent.
  typeAmount("20");
  EXPECT_EQ(page->priceBtn, nullptr);
  tapControl(*page->priceView, "doSelectedPriceBtn:14");
  EXPECT_EQ(page->priceF->text(), "");
  EXPECT_EQ(page->money, "500");
  page->doPay();
  ASSERT_TRUE(pumpUntil([this] { return !alipay->orders.empty(); }));
  EXPECT_EQ(sentAmount("Alipay/alipay"), "500");

  // Typed text is sent as a decimal number, so "12" goes out as "12.0" and "0" as "0.0". Text that
  // is no number, such as one with two dots, a lone dot or nothing, brings a toast and no request.
  struct Row {
    const char* typed;
    const char* sent;  // null: refused
  } rows[] = {{"12.5", "12.5"}, {"0", "0.0"}, {"12", "12.0"}, {"1.2.3", nullptr}, {".", nullptr}, {"", nullptr}};
  for (const Row& row : rows) {
    // Earlier rows have left requests behind, so each row is measured against the count at its own
    // start.
    std::size_t before = requestsTo("Alipay/alipay");
    typeAmount(row.typed);
    page->doPay();
    if (!row.sent) {
      EXPECT_EQ(lastToast(page->view()), "请输入有效金额") << row.typed;
      // The toast alone does not prove a refusal; pumping gives a request that was started after
      // all the time to be counted.
      pumpFor(std::chrono::milliseconds(20));
      EXPECT_EQ(requestsTo("Alipay/alipay"), before) << row.typed;
      continue;
    }
    ASSERT_TRUE(pumpUntil([&] { return requestsTo("Alipay/alipay") == before + 1; })) << row.typed;
    EXPECT_EQ(sentAmount("Alipay/alipay"), row.sent);
  }
}

TEST_F(TopUpTest, AlipayResultToastsAndReloadsOnlyOnSuccess) {
  page->doPay();
  ASSERT_TRUE(pumpUntil([this] { return !alipay->orders.empty(); }));
  // Hands the result straight to the pay plug, as if the Alipay app had returned it. Status 6001
  // shows the cancel toast and must not reload; 9000 shows success and must.
  VXPayPlug::sharedInstance().setAlipayResultDic({{"resultStatus", "6001"}, {"memo", ""}});
  EXPECT_EQ(lastToast(page->view()), "取消充值");
  pumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(refreshed.size(), 1u);
  // The server's balance changes before the success result, so the second reload shows 1100 and
  // can't be mistaken for the first one's 1000.
  pay->setBalances(1100, 0, 0);
  VXPayPlug::sharedInstance().setAlipayResultDic({{"resultStatus", "9000"}, {"memo", ""}});
  EXPECT_EQ(lastToast(page->view()), "充值成功");
  ASSERT_TRUE(pumpUntil([this] { return refreshed.size() == 2; }));
  EXPECT_EQ(refreshed.back(), "1100");
  EXPECT_EQ(page->ptbL->text(), "1100");
  // A failed order request only toasts.
  fake->script("Alipay/alipay", FakeReply::closed());
  page->doPay();
  ASSERT_TRUE(pumpUntil([this] { return lastToast(page->view()) == "服务器错误"; }));
}

// The order is still requested once; the payment fails at the step after it, where the client is
// needed.
TEST_F(TopUpTest, WithoutAnAlipayAppThePaymentToastsItsFailureAndReloadsNothing) {
  Host::get().setAlipayClient(nullptr);
  page->doPay();
  ASSERT_TRUE(pumpUntil([this] { return lastToast(page->view()) == "充值失败"; }));
  EXPECT_EQ(requestsTo("Alipay/alipay"), 1u);
  pumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(refreshed.size(), 1u);
}

TEST_F(TopUpTest, TheCardsGetTheirCornersAndShadowsOnTheFirstLayoutOnly) {
  EXPECT_TRUE(page->isLayout);
  for (kit::View* card : {page->moneyView.get(), page->aliView.get(), page->wxView.get()}) {
    SCOPED_TRACE(card->accessibilityIdentifier());
    const kit::Layer& layer = card->layer();
    EXPECT_EQ(layer.cornerRadius, 5);
    EXPECT_EQ(layer.shadowRadius, 5);
    EXPECT_EQ(layer.shadowOffset, (kit::Size{0, 0}));
    EXPECT_EQ(layer.shadowOpacity, 0.9);
    EXPECT_FALSE(layer.masksToBounds);
  }
  EXPECT_EQ(page->alipayIcon->frame(), page->aliView->frame()) << "the choice's picture lies on its card";
  // A radius of 1 marks the card: if a second layout pass styled it again, the value would be back
  // at 5.
  page->moneyView->layer().shadowRadius = 1;
  page->viewDidLayoutSubviews();
  EXPECT_EQ(page->moneyView->layer().shadowRadius, 1) << "set once";
}

TEST_F(TopUpTest, WechatPageCallBackPopsAndReloads) {
  tapControl(page->view(), "payTypeBtnClick:wx");
  EXPECT_TRUE(page->wxBtn->isSelected());
  EXPECT_FALSE(page->alipayBtn->isSelected());
  page->doPay();
  ASSERT_TRUE(pumpUntil([this] { return nav->viewControllers().size() == 2; }));
  // Nothing was typed or tapped as an amount, so 10 is what the page sends by default.
  EXPECT_EQ(sentAmount("Wxh5ptb/wxpay"), "10");
  auto* web = dynamic_cast<VXWebPayVC*>(nav->topViewController());
  ASSERT_NE(web, nullptr);
  web->view();
  EXPECT_EQ(web->title(), "微信支付");
  // Becoming active is how the page learns that the player is back. The stack then shrinks from 2
  // pages to 1 and the balance is reloaded a second time.
  Host::get().notifications().post(notification::kDidBecomeActive);
  ASSERT_TRUE(pumpUntil([this] { return nav->viewControllers().size() == 1 && refreshed.size() == 2; }));
}

TEST_F(PayDeskTest, PayPagesGoAnywhereOnTheWebInsideAndOpenNothingOutside) {
  auto web = std::make_shared<VXWebPayVC>();
  web->url = "https://elsewhere.example/pay?token=secret";
  web->isGFWXH5 = true;
  int backs = 0;
  web->webViewCallBack = [&backs](VXWebPayVC&) { ++backs; };
  web->view();
  auto& scripted = dynamic_cast<kit::ScriptedWebView&>(*web->webView);
  ASSERT_EQ(scripted.startedRequests().size(), 1u) << "off the SDK's hosts, and loaded inside";
  EXPECT_EQ(scripted.startedRequests()[0].url, "https://elsewhere.example/pay?token=secret");
  struct Link {
    const char* url;
    bool loads;
  };
  // The scheme decides, not the host: http and https load on hosts unknown to the SDK, other
  // schemes do not, and neither does an https address without a host.
  for (const Link& link : {Link{"http://plain.example/step", true}, Link{"https://pay.other.example/next", true},
                           Link{"javascript:alert(1)", false}, Link{"alipays://platformapi/startapp", false},
                           Link{"file:///etc/passwd", false}, Link{"https://", false}}) {
    const std::size_t before = scripted.startedRequests().size();
    scripted.followLink(link.url);
    EXPECT_EQ(scripted.startedRequests().size(), before + (link.loads ? 1 : 0)) << link.url;
  }
  EXPECT_TRUE(opener->opened().empty()) << ::testing::PrintToString(opener->opened());
  pumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(backs, 0);
  // The back action and the return to the app each call back, which makes 2. Once the page is
  // released, a further notification must leave the count there.
  web->popAction();
  Host::get().notifications().post(notification::kDidBecomeActive);
  EXPECT_EQ(backs, 2);
  web.reset();
  Host::get().notifications().post(notification::kDidBecomeActive);
  EXPECT_EQ(backs, 2);
  EXPECT_NE(log.joined().find("web销毁了"), std::string::npos);
  EXPECT_EQ(log.joined().find("secret"), std::string::npos);
}

TEST_F(PayDeskTest, AWechatHandOffWithNoWechatAppComesBackAsThePlayerWould) {
  auto web = std::make_shared<VXWebPayVC>();
  web->url = "https://wx.example/pay";
  int backs = 0;
  // A plain pointer to the local owner lets the call-back release the page. Capturing a copy of
  // the shared pointer would make the page own itself through its own block and keep it alive.
  std::shared_ptr<VXWebPayVC>* held = &web;
  // The owner lets the page go from its call-back, as the cash desk pops it.
  web->webViewCallBack = [&backs, held](VXWebPayVC&) {
    ++backs;
    held->reset();
  };
  web->view();
  auto& scripted = dynamic_cast<kit::ScriptedWebView&>(*web->webView);
  scripted.followLink("weixin://wap/pay?prepayid=wx-secret");
  // The scheme is matched without regard to case, so both spellings count as hand-offs.
  scripted.followLink("WEIXIN://wap/pay?prepayid=wx-secret");
  EXPECT_EQ(scripted.startedRequests().size(), 1u) << "the hand-off is not loaded";
  EXPECT_EQ(backs, 0) << "not from inside the web view's question";
  // The call-back comes in a later turn of the loop and releases the page, so `scripted` must not
  // be used from here on.
  ASSERT_TRUE(pumpUntil([&] { return backs == 1; }));
  pumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(backs, 1) << "two hand-offs in one turn come back once";
  EXPECT_EQ(web, nullptr);
  EXPECT_TRUE(opener->opened().empty());
  EXPECT_NE(log.joined().find("no WeChat app"), std::string::npos) << log.joined();
  EXPECT_EQ(log.joined().find("wx-secret"), std::string::npos);

  // The server's address itself may be the hand-off.
  auto direct = std::make_shared<VXWebPayVC>();
  direct->url = "weixin://wap/pay?prepayid=2";
  direct->webViewCallBack = [&backs](VXWebPayVC&) { ++backs; };
  direct->view();
  EXPECT_TRUE(dynamic_cast<kit::ScriptedWebView&>(*direct->webView).startedRequests().empty());
  // `backs` carries on from the first part, so 2 means one call-back for this page.
  ASSERT_TRUE(pumpUntil([&] { return backs == 2; }));
}

TEST_F(PayDeskTest, TheWebPayPageSpinsWhileItLoadsAndLoadsWechatAddressesEscapedAsUtf8) {
  const std::string base = fake->origin() + "/wxpay?item=";
  struct Case {
    const char* what;
    std::string url;
    bool wechat;
    std::string loaded;
    bool fails;
  };
  // In the first row 元 becomes its three UTF-8 bytes, %E5%85%83, and the space becomes %20. %3A is
  // a valid escape and stays, while %zz is not, so its percent sign turns into %25.
  const Case cases[] = {
      {"WeChat: other characters escaped, the address's own escapes kept", base + "元宝 x&r=https%3A%2F%2Fg&p=%zz",
       true, base + "%E5%85%83%E5%AE%9D%20x&r=https%3A%2F%2Fg&p=%25zz", false},
      {"another page loads as given", base + "a", false, base + "a", false},
      {"a failed load leaves the wheel turning", base + "b", true, base + "b", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The maker has to be in place before the page's view is loaded. It holds the loop's `c` by
    // reference, so it must not be used after the loop; the plain maker set at the end replaces
    // it.
    SdkWebPolicy::setWebViewMaker([&c](kit::Rect frame) {
      auto web = std::make_shared<kit::ScriptedWebView>(frame);
      if (c.fails) {
        web->scriptFailure(c.loaded, "timed out");
      } else {
        web->scriptWait(c.loaded);
      }
      return web;
    });
    auto page = std::make_shared<VXWebPayVC>();
    page->url = c.url;
    page->isGFWXH5 = c.wechat;
    page->view();
    auto& web = dynamic_cast<kit::ScriptedWebView&>(*page->webView);
    ASSERT_EQ(web.startedRequests().size(), 1u);
    EXPECT_EQ(web.startedRequests()[0].url, c.loaded);
    EXPECT_EQ(page->avi->superview(), &page->view());
    // A wheel of 100 by 100, centred across the page, with its middle 30 points above the page's:
    // 80 up for the top edge, less half its height.
    EXPECT_EQ(page->avi->frame(), kit::Rect(page->view().width() / 2 - 50, page->view().height() / 2 - 80, 100, 100));
    EXPECT_TRUE(page->avi->isAnimating()) << "while the page loads";
    EXPECT_FALSE(page->avi->isHidden());
    web.finishWaitingLoad();
    EXPECT_EQ(page->avi->isAnimating(), c.fails);
    EXPECT_EQ(page->avi->isHidden(), !c.fails);
  }
  SdkWebPolicy::setWebViewMaker([](kit::Rect frame) { return std::make_shared<kit::ScriptedWebView>(frame); });
}

}  // namespace
}  // namespace vx::test
