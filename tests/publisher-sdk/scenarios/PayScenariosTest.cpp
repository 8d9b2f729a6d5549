/*
 * Pays 100 yuan at the cash desk in many ways and checks both what the game hears and what the
 * world's balances lose. A table row gives the setup, the pay way and the player's steps; one
 * parameterised test logs in, runs the setup, opens the desk, picks the way and compares the
 * result. A longer test follows one coupon from its claim through its use to a refused second use.
 * The helpers are shared by both and expect a finished login.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScenarioTestSupport.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/core/VelmarSDK.h"
#include "publisher-sdk/net/VXPayAPI.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/NotificationCenter.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/ViewController.h"
#include "publisher-sdk/ui/ZQTHelperBtn.h"
#include "publisher-sdk/usercentre/VXSuTabBarVC.h"

namespace vx::test {
namespace {

using PayScenarioSteps = std::function<void(PublisherScenarioTest&)>;

// One way of paying 100 yuan at the cash desk: the world's setup, the pay way's
// row, the player's steps, what the game hears and what each balance loses.
struct PayStyle {
  const char* name;
  PayScenarioSteps setup;
  const char* way;
  PayScenarioSteps steps;
  // What the fixture's pay() must have recorded, as "ok message amount" or "failed message code
  // amount". An empty list means the game must hear nothing, and the test then does not wait for
  // an outcome.
  std::vector<std::string> outcome;
  // How far each balance must fall between the end of the setup and the end of the steps. Payments
  // made outside, such as Alipay, leave all three at 0.
  std::int64_t coinsSpent, vouchersSpent, starsSpent;
};

void PrintTo(const PayStyle& style, std::ostream* os) { *os << style.name; }

void scenarioPayTap(PublisherScenarioTest& t) { ASSERT_TRUE(t.driver->tap("doPay")); }

// The outside order handed to Alipay, once the desk has made it.
std::string scenarioAlipayOrder(PublisherScenarioTest& t) {
  // ASSERT cannot be used in a function that returns a value, so a timeout is recorded here
  // without stopping. The empty string then stands for "no order" and keeps back() off an empty
  // list.
  EXPECT_TRUE(t.driver->waitUntil([&] { return !t.alipay->orders.empty(); }));
  auto orders = t.world->pay().outsideOrders();
  return orders.empty() ? "" : orders.back();
}

// The Alipay app returns through the facade's URL callback with `status`.
void scenarioAlipayReturns(PublisherScenarioTest& t, const char* status) {
  // Both halves carry the same status: the URL enters through the facade, then the recording
  // client hands over its result. The assertion needs the client to accept that result, so an
  // order must have been placed before.
  VelmarSDK::openURLOptions(std::string("VelmarAliPaySchemeg7://safepay/?ResultStatus=") + status);
  ASSERT_TRUE(t.alipay->deliverUrlResult({{"resultStatus", status}, {"memo", ""}}));
}

// Replaces the desk's reply with one that offers platform coins alone and has the subsidy switched
// on. It must run before the desk opens. The same 100 yuan then cost 900 coins, against 950
// without the subsidy.
void scenarioSubsidy(PublisherScenarioTest& t) {
  JsonValue reply = FakePayServer::deskReply(JsonValue::array());
  JsonValue ways = JsonValue::array();
  ways.push(FakePayServer::payWay(1, "平台币", true));
  reply.set("data", ways);
  reply.set("billion", true);
  t.world->pay().setDeskReply(reply);
}

// The player claims the world's coupon in the coupon centre, opened from the
// floating button's mine page, and closes the centre again.
void scenarioClaimCoupon(PublisherScenarioTest& t) {
  // Coupons belong to the sub-account the login chose.
  ASSERT_TRUE(ShareVale::sharedInstance().xiaohao_id.has_value());
  const std::string sub = std::to_string(*ShareVale::sharedInstance().xiaohao_id);
  // Coupon 31 takes 10 yuan off an order of 50 yuan or more. It starts as claimable, so the player
  // still has to claim it in the centre before the desk can offer it.
  t.world->coupons().addCoupon(sub, 31, "10", "50", FakeUserCentreServer::CouponState::kClaimable);
  ASSERT_TRUE(t.driver->tapView(*ZQTHelperBtn::shared()));
  ASSERT_TRUE(t.driver->waitUntil([&] { return t.driver->find("goToCouponVc") != nullptr; }));
  t.driver->settle();
  ASSERT_TRUE(t.driver->tap("goToCouponVc"));
  ASSERT_TRUE(t.driver->waitUntil([&] { return t.driver->find("满50元可用") != nullptr; }));
  ASSERT_TRUE(t.driver->tapRow("满50元可用"));
  ASSERT_TRUE(t.driver->waitUntil([&] { return !t.world->coupons().claimed(sub).empty(); }));
  t.driver->advance(3);
  // Back to the mine page where the back item is held, then its close button.
  auto* tabs = dynamic_cast<VXSuTabBarVC*>(t.root->presentedViewController());
  // The cast gives null when something else, or nothing, is presented; the check keeps the next
  // line from using it.
  ASSERT_NE(tabs, nullptr);
  auto& mine = dynamic_cast<kit::NavigationController&>(*tabs->viewControllers().at(0));
  mine.pop(false);
  t.driver->advance(0.5);
  ASSERT_TRUE(t.driver->tap("goBack"));
  t.driver->advance(1);
  // The centre must be gone before the caller opens the cash desk, and some later checks expect
  // nothing presented over the root.
  ASSERT_EQ(t.root->presentedViewController(), nullptr);
}

// The prices follow from ten coins to the yuan and a discount of 0.95: 100 yuan are 1000 coins,
// and 1000 * 0.95 = 950. Vouchers and star coins are counted in yuan, so they lose 95. With the
// coupon the price is (1000 - 100) * 0.95 = 855.
const PayStyle kPayStyles[] = {
    {"PlatformCoin", {}, "平台币", scenarioPayTap, {"ok 支付成功 100"}, 950, 0, 0},
    {"Voucher", {}, "代金券", scenarioPayTap, {"ok 支付成功 100"}, 0, 95, 0},
    {"StarCoin", {}, "星币", scenarioPayTap, {"ok 支付成功 100"}, 0, 0, 95},
    {"CouponClaimedInTheCentreThenChosenAtTheDesk",
     scenarioClaimCoupon,
     "平台币",
     [](PublisherScenarioTest& t) {
       ASSERT_TRUE(t.driver->tap("goToCoupons:"));
       ASSERT_TRUE(t.driver->waitUntil([&] { return t.driver->find("btnClick") != nullptr; }));
       ASSERT_TRUE(t.driver->tap("btnClick"));
       t.driver->advance(0.5);
       // The lowered price must stand on the desk before the player pays, so the row checks what
       // is shown as well as what is taken.
       EXPECT_NE(t.driver->find("855平台币"), nullptr) << ScreenDriver::dumpViewTree();
       scenarioPayTap(t);
     },
     {"ok 支付成功 100"},
     855,
     0,
     0},
    {"SubsidyOn", scenarioSubsidy, "平台币", scenarioPayTap, {"ok 支付成功 100"}, 900, 0, 0},
    {"SubsidyOff",
     scenarioSubsidy,
     "平台币",
     [](PublisherScenarioTest& t) {
       // The desk opens with the subsidy on, so one tap turns it off and the price goes back to
       // 950.
       ASSERT_TRUE(t.driver->tap("doBillionBtnClick:"));
       scenarioPayTap(t);
     },
     {"ok 支付成功 100"},
     950,
     0,
     0},
    {"AlipayConfirmedByTheServerOnly",
     {},
     "支付宝",
     [](PublisherScenarioTest& t) {
       scenarioPayTap(t);
       const std::string order = scenarioAlipayOrder(t);
       scenarioAlipayReturns(t, "9000");
       // "9000" is a hint: polls go on until the world has the order paid.
       t.driver->advance(6.5);
       t.driver->settle();
       EXPECT_TRUE(t.out.pays.empty());
       // Several polls have gone out and the game has still heard nothing. Together the two checks
       // show that the returned status alone does not end the payment.
       EXPECT_GE(t.world->count("Pay/getUserSuccess"), 3u);
       t.world->pay().markPaid(order);
       ASSERT_TRUE(t.driver->waitUntil([&] { return t.driver->find("支付成功") != nullptr; }));
       ASSERT_TRUE(t.driver->tap("doCancel:"));
     },
     {"ok 支付成功 100"},
     0,
     0,
     0},
    {"AlipayCancelled",
     {},
     "支付宝",
     [](PublisherScenarioTest& t) {
       scenarioPayTap(t);
       // The order number is not needed here. The call is made for its wait, since a result can
       // only be delivered once an order has reached the client.
       scenarioAlipayOrder(t);
       scenarioAlipayReturns(t, "6001");
       ASSERT_TRUE(t.driver->waitUntil([&] { return t.driver->find("取消充值") != nullptr; }));
       ASSERT_TRUE(t.driver->tap("doCancel:"));
     },
     {"failed 取消充值 1 100"},
     0,
     0,
     0},
    {"WechatPageThenPoll",
     {},
     "微信支付",
     [](PublisherScenarioTest& t) {
       scenarioPayTap(t);
       ASSERT_TRUE(t.driver->waitUntil([&] { return !t.world->pay().outsideOrders().empty(); }));
       t.driver->settle();
       // Stands for the player coming back to the game from the WeChat page. The order is marked
       // paid only after a poll has been seen, so the success has to come from a later poll.
       Host::get().notifications().post(notification::kDidBecomeActive);
       ASSERT_TRUE(t.driver->waitUntil([&] { return t.world->count("Pay/getUserSuccess") >= 1; }));
       t.world->pay().markPaid(t.world->pay().outsideOrders().back());
       ASSERT_TRUE(t.driver->waitUntil([&] { return t.driver->find("支付成功") != nullptr; }));
       ASSERT_TRUE(t.driver->tap("doCancel:"));
     },
     {"ok 支付成功 100"},
     0,
     0,
     0},
    {"FreeOrder",
     [](PublisherScenarioTest& t) {
       JsonValue free = JsonValue::object();
       free.set("z", 11);
       free.set("b", "免单");
       // Scripts the answer to the order request itself. The success page must then appear with no
       // order marked paid and no result from the Alipay client.
       t.server->script("AlipayappBillion/apppay", FakeReply::scrambled(free));
     },
     "支付宝",
     [](PublisherScenarioTest& t) {
       scenarioPayTap(t);
       ASSERT_TRUE(t.driver->waitUntil([&] { return t.driver->find("支付成功") != nullptr; }));
       ASSERT_TRUE(t.driver->tap("doCancel:"));
     },
     {"ok 支付成功 100"},
     0,
     0,
     0},
    {"PriceTheWorldRefuses",
     [](PublisherScenarioTest& t) {
       // A desk reply whose discount the server does not grant.
       JsonValue reply = FakePayServer::deskReply(JsonValue::array());
       JsonValue ways = JsonValue::array();
       ways.push(FakePayServer::payWay(1, "平台币", false));
       reply.set("data", ways);
       // At 0.5 the desk would ask for half the price. The world works out its own amount and
       // refuses with code 0, and the balances stay as they were.
       reply.set("discount", "0.5");
       t.world->pay().setDeskReply(reply);
     },
     "平台币",
     scenarioPayTap,
     {"failed 金额错误 0 100"},
     0,
     0,
     0},
    {"BackItemReportsNothing",
     {},
     "平台币",
     [](PublisherScenarioTest& t) {
       ASSERT_TRUE(t.driver->tap("popAction"));
       t.driver->advance(1);
       EXPECT_EQ(t.root->presentedViewController(), nullptr);
     },
     {},
     0,
     0,
     0},
};

class PayStyleScenarioTest : public PublisherScenarioTest, public ::testing::WithParamInterface<PayStyle> {};

TEST_P(PayStyleScenarioTest, ReachesTheGameAndTheWorldsBalances) {
  const PayStyle& style = GetParam();
  launch();
  login();
  phoneLogin();
  ASSERT_EQ(out.loginSuccesses.size(), 1u);
  // Rows with {} hold an empty std::function, and calling one throws. The setup runs after the
  // login because the coupon row needs the chosen sub-account.
  if (style.setup) style.setup(*this);
  // Read after the setup and before the desk opens, so the differences at the end come from this
  // payment alone.
  const std::int64_t coins = world->pay().coins(), vouchers = world->pay().vouchers(), stars = world->pay().stars();
  pay("100");
  // The balance text shows that the desk's reply is in; before that the pay way's row may not
  // exist yet.
  ASSERT_TRUE(driver->waitUntil([&] { return driver->find(world->coinBalanceText()) != nullptr; }));
  driver->settle();
  ASSERT_TRUE(driver->tapRow(style.way));
  style.steps(*this);
  if (HasFatalFailure()) return;
  // BackItemReportsNothing expects silence, and waiting for an outcome there would only time out.
  // The comparison below still fails if the game hears something.
  if (!style.outcome.empty()) {
    ASSERT_TRUE(driver->waitUntil([this] { return !out.pays.empty(); }));
  }
  driver->settle();
  EXPECT_EQ(out.pays, style.outcome);
  EXPECT_EQ(coins - world->pay().coins(), style.coinsSpent);
  EXPECT_EQ(vouchers - world->pay().vouchers(), style.vouchersSpent);
  EXPECT_EQ(stars - world->pay().stars(), style.starsSpent);
}

INSTANTIATE_TEST_SUITE_P(Styles, PayStyleScenarioTest, ::testing::ValuesIn(kPayStyles),
                         [](const ::testing::TestParamInfo<PayStyle>& info) { return std::string(info.param.name); });

// The cash desk up for 100 yuan, paid in platform coins.
void scenarioDeskForCoins(PublisherScenarioTest& t) {
  t.pay("100");
  ASSERT_TRUE(t.driver->waitUntil([&] { return t.driver->find(t.world->coinBalanceText()) != nullptr; }));
  t.driver->settle();
  ASSERT_TRUE(t.driver->tapRow("平台币"));
}

class PayCouponScenarioTest : public PublisherScenarioTest {};

TEST_F(PayCouponScenarioTest, AClaimedCouponLowersOneOrderAndIsThenUsed) {
  launch();
  login();
  phoneLogin();
  ASSERT_EQ(out.loginSuccesses.size(), 1u);
  scenarioClaimCoupon(*this);
  if (HasFatalFailure()) return;
  const std::string sub = std::to_string(*ShareVale::sharedInstance().xiaohao_id);
  // Enough for both orders of this test, 855 + 950 = 1805 coins, so neither can fail for lack of
  // coins.
  world->pay().setBalances(5000, 100, 100);
  const std::int64_t coins = world->pay().coins();

  // The first order takes the coupon off.
  scenarioDeskForCoins(*this);
  ASSERT_TRUE(driver->tap("goToCoupons:"));
  ASSERT_TRUE(driver->waitUntil([&] { return driver->find("btnClick") != nullptr; }));
  ASSERT_TRUE(driver->tap("btnClick"));
  driver->advance(0.5);
  scenarioPayTap(*this);
  ASSERT_TRUE(driver->waitUntil([this] { return out.pays.size() == 1; }));
  driver->advance(1);
  // The desk must have closed by itself, since the next step taps the floating button on the bare
  // game screen.
  ASSERT_EQ(root->presentedViewController(), nullptr) << ScreenDriver::dumpViewTree();
  EXPECT_EQ(coins - world->pay().coins(), 855);
  // The sub-account's claimed list is empty again: paying used the coupon up on the world's side,
  // which the rest of the test relies on.
  EXPECT_TRUE(world->coupons().claimed(sub).empty());

  // The player's coupon list shows it used.
  ASSERT_TRUE(driver->tapView(*ZQTHelperBtn::shared()));
  ASSERT_TRUE(driver->waitUntil([&] { return driver->find("goToCouponVc") != nullptr; }));
  driver->settle();
  ASSERT_TRUE(driver->tap("goToCouponVc"));
  driver->advance(1);
  ASSERT_TRUE(driver->tap("navBtn"));
  driver->advance(1);
  ASSERT_TRUE(driver->tap("已使用"));
  ASSERT_TRUE(driver->waitUntil([&] { return driver->find("满50减10") != nullptr; }));
  auto* tabs = dynamic_cast<VXSuTabBarVC*>(root->presentedViewController());
  ASSERT_NE(tabs, nullptr);
  // Goes back to the mine page however many pages the coupon list lies deep; its close button is
  // the one tapped next.
  dynamic_cast<kit::NavigationController&>(*tabs->viewControllers().at(0)).popToRoot(false);
  driver->advance(0.5);
  ASSERT_TRUE(driver->tap("goBack"));
  driver->advance(1);

  // The next order: the chooser offers it no more, the price is the full one.
  scenarioDeskForCoins(*this);
  // The first order has already asked for coupons, so the wait below needs a higher count than
  // this one. Without it the missing button could be checked before the new reply is in.
  const std::size_t asked = world->count("payxiao/getcoupons");
  ASSERT_TRUE(driver->tap("goToCoupons:"));
  ASSERT_TRUE(driver->waitUntil([&] { return world->count("payxiao/getcoupons") > asked; }));
  driver->settle();
  EXPECT_EQ(driver->find("btnClick"), nullptr);
  ASSERT_TRUE(driver->tap("doCancel:"));
  driver->advance(0.5);
  EXPECT_NE(driver->find("950平台币"), nullptr) << ScreenDriver::dumpViewTree();
  scenarioPayTap(*this);
  ASSERT_TRUE(driver->waitUntil([this] { return out.pays.size() == 2; }));
  EXPECT_EQ(out.pays, (std::vector<std::string>{"ok 支付成功 100", "ok 支付成功 100"}));
  EXPECT_EQ(coins - world->pay().coins(), 855 + 950);

  // An order that still names the used coupon at the lowered price is refused.
  VXPayAPI::PayOrder replay;
  // Calls the pay API directly, since the desk no longer offers the coupon. The numbers fit
  // together, (1000 - 100) * 0.95 = 855, so the price is wrong only because coupon 31 is used.
  replay.money = "1000";
  replay.realMoney = "855";
  replay.cid = "31";
  replay.sb = "0";
  replay.discount = "0.95";
  std::string refusal;
  // Both callbacks write the same string, so the wait ends either way. An accepted order leaves
  // "paid" and fails the comparison below.
  VXPayAPI::doPtbPayWithMoney(
      replay, [&](const PtbPay&) { refusal = "paid"; },
      [&](const std::string& message, const std::string& code) { refusal = code + " " + message; });
  ASSERT_TRUE(driver->waitUntil([&] { return !refusal.empty(); }));
  EXPECT_EQ(refusal, "0 金额错误");
  EXPECT_EQ(coins - world->pay().coins(), 855 + 950);
}

}  // namespace
}  // namespace vx::test
