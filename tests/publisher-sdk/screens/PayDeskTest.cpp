/*
 * Checks the cash desk against a fake payment server, from exact decimal sums through coupons and
 * subsidy to what the game is told in the end. A typical test opens the desk over the game's
 * window, chooses a pay way, calls doPay() and reads the outcome from calls. Balance payments are
 * answered directly, while styles 5 and 6 leave the desk, and its notice then polls the server
 * every 2 seconds for that order. Polling runs on a clock the tests move by hand and replies
 * arrive only by pumping, so the two steps alternate. Amounts live in the shared
 * VXPayOrderContext.
 */
#include <gtest/gtest.h>

#include "PayDeskTestSupport.h"
#include "publisher-sdk/pay/PayMoney.h"
#include "publisher-sdk/pay/VXCouponsVC.h"
#include "publisher-sdk/pay/VXWebPayVC.h"
#include "publisher-sdk/platform/NotificationCenter.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/ProgressHud.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/ui/VXNavigationController.h"
#include "publisher-sdk/usercentre/VXSuWebVC.h"

namespace vx::test {
namespace {

TEST(PayMoneyTest, StrictDecimalsAndRoundingUpOnTheExactAmount) {
  // A strict decimal is digits, optionally followed by a point and more digits. Signs, exponents,
  // commas, spaces and a point with nothing on one side are all refused.
  for (const char* good : {"0", "6.5", "100", "0.05", "1048576.3"}) EXPECT_TRUE(PayMoney::isStrictDecimal(good)) << good;
  for (const char* bad : {"", ".", "1.", ".5", "1.2.3", "6,5", "-1", "+1", "1e3", " 1", "NaN"})
    EXPECT_FALSE(PayMoney::isStrictDecimal(bad)) << bad;
  // whole is the amount rounded up, coins is ten times the amount rounded up. 85.5 gives 86 and
  // 855; 0.05 is half a coin and gives 1; 99.99 is 999.9 coins and gives 1000.
  struct Row {
    const char* amount;
    const char* whole;
    const char* coins;
  } rows[] = {
      {"85.5", "86", "855"},         {"85.50", "86", "855"},   {"90", "90", "900"},
      {"0.05", "1", "1"},            {"0.1", "1", "1"},        {"0", "0", "0"},
      {"262144.01", "262145", "2621441"}, {"1048576.3", "1048577", "10485763"},
      {"99.99", "100", "1000"},      {"-0.5", "0", "-5"},      {"NaN", "0", "0"},
  };
  // Sums must be worked on the decimal text. Near 262144 neighbouring floats are 0.03125 apart, so
  // 262144.01 would collapse to 262144 and lose the round-up to 262145. Rounding goes towards plus
  // infinity, which takes -0.5 to 0, and text that is no number counts as 0.
  for (const Row& row : rows) {
    EXPECT_EQ(PayMoney::ceilWhole(row.amount), row.whole) << row.amount;
    EXPECT_EQ(PayMoney::ceilCoins(row.amount), row.coins) << row.amount;
  }
  // Six decimals hide that 0.95f is slightly below 0.95.
  EXPECT_EQ(PayMoney::discountText(0.95f), "0.950000");
  // Unlike the ceilings above, this rounds to the nearest tenth: 12.55 goes up to 12.6, 0.04 goes
  // down to 0.0, and 9.96 carries into 10.0.
  for (auto [typed, sent] : std::vector<std::pair<const char*, const char*>>{
           {"12", "12.0"}, {"12.5", "12.5"}, {"0", "0.0"}, {"12.55", "12.6"}, {"9.96", "10.0"}, {"0.04", "0.0"}})
    EXPECT_EQ(PayMoney::oneDecimal(typed), sent) << typed;
}

TEST_F(PayDeskTest, OpeningChecksTheAmountStrictly) {
  for (const char* bad : {"6,5", "", "1.2.3", "."}) {
    // With a malformed amount no desk is made, so the toast has to appear on the game's own view.
    EXPECT_EQ(open(bad, false), nullptr) << bad;
    EXPECT_EQ(lastToast(game()), "金额格式异常");
  }
  EXPECT_EQ(root->presentedViewController(), nullptr);
  ASSERT_NE(open("6.5"), nullptr);
  EXPECT_NE(root->presentedViewController(), nullptr);
  // The floating button is hidden for as long as the desk is up; the balance payment test sees it
  // return after closing.
  EXPECT_TRUE(ZQTHelperBtn::shared()->isHidden());
  EXPECT_EQ(VXPayOrderContext::shared().money, "6.5");
  EXPECT_TRUE(calls.empty());
  // The pay-way request names the player and the game, and the reply is not logged.
  auto load = requestsOn("PayBillion/getPayWayios");
  ASSERT_EQ(load.size(), 1u);
  EXPECT_EQ(param(load[0], "zz"), "player1");
  EXPECT_EQ(param(load[0], "bb"), "c9");
  EXPECT_NE(log.joined().find("结果 = code 1"), std::string::npos);
  // 0.95 is the discount inside the reply, so its absence shows that the log got the result code
  // and not the body.
  EXPECT_EQ(log.joined().find("0.95"), std::string::npos);
}

// Held sideways, a home-indicator device's rounded corners and sensor housing
// take a band at each side: neither column of the desk reaches into it.
TEST_F(PayDeskTest, ColumnsKeepClearOfTheSideBands) {
  // On the default device both columns keep a margin of 15; with a home indicator the margin is
  // the side safe-area inset.
  struct Case {
    const char* device;
    kit::DeviceProfile profile;
    double side;
  } cases[] = {{"default", kit::DeviceProfile{}, 15},
               {"home indicator", kit::DeviceProfile::withHomeIndicator(), kit::DeviceProfile::kSideSafeAreaInset}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    // Set before opening, so that the desk is laid out for this device.
    kit::UiHost::get().setProfile(c.profile);
    ASSERT_NE(open("100"), nullptr);
    const double width = desk->view().width();
    // Left column first, each view starting exactly at the margin. The table alone makes up the
    // right column and must end the same distance from the other edge.
    for (const kit::View* left : std::initializer_list<const kit::View*>{
             desk->productNameL.get(), desk->moneyL.get(), desk->discountL.get(), desk->couponBtn.get(),
             desk->payBtn.get()})
      EXPECT_EQ(left->x(), c.side) << left->accessibilityIdentifier();
    EXPECT_EQ(desk->tableView->right(), width - c.side);
    desk->popAction();
    // Waits until the desk has really gone, then drops the test's own reference, so the next
    // device starts from a bare game window.
    ASSERT_TRUE(pumpUntil([this] { return root->presentedViewController() == nullptr; }));
    desk.reset();
  }
  // The profile belongs to the global UiHost and would otherwise carry over into later tests.
  kit::UiHost::get().setProfile(kit::DeviceProfile{});
}

TEST_F(PayDeskTest, LoadFillsTheRowsAndSelectsTheFirst) {
  open("100");
  // Five pay ways at a row height of 50, and no height for the subsidy row, which this reply does
  // not offer.
  EXPECT_EQ(desk->tableViewH, 5 * 50);
  EXPECT_EQ(desk->billionViewH, 0);
  EXPECT_TRUE(desk->billionBtn->isHidden()) << "no subsidy row";
  EXPECT_TRUE(desk->billionShowL->isHidden());
  EXPECT_EQ(desk->payStyle, 1u);
  auto* first = dynamic_cast<VXPayCell*>(desk->tableView->cellForRow(kit::IndexPath{0, 0}));
  auto* voucher = dynamic_cast<VXPayCell*>(desk->tableView->cellForRow(kit::IndexPath{0, 1}));
  ASSERT_TRUE(first && voucher);
  EXPECT_EQ(first->moneyL->text(), "（余额:120平台币）");
  EXPECT_EQ(voucher->moneyL->text(), "（余额:50元）");
  EXPECT_TRUE(first->statusBtn->isSelected());
  // The list scrolls between the labels and the pay button at the screen's foot.
  EXPECT_LE(desk->payBtn->frame().maxY(), desk->view().height());
  // Five rows are taller than the list's room, so it is scrolled to its end before the fourth
  // row's cell is asked for.
  desk->tableView->setContentOffset(desk->tableView->maxOffset());
  auto* alipayRow = dynamic_cast<VXPayCell*>(desk->tableView->cellForRow(kit::IndexPath{0, 3}));
  ASSERT_NE(alipayRow, nullptr);
  EXPECT_TRUE(alipayRow->moneyL->isHidden());
  // 100 at a discount of 0.95 is 95, and at ten coins to the unit 950 coins.
  EXPECT_EQ(price(), "950平台币");
  EXPECT_EQ(desk->discountL->text(), "（9.5折）");
}

// The first way is chosen a pump after the list comes in: a way the player
// taps in between (a slow machine draws the list and takes the tap before
// that pump) stays chosen, its mark on and the first's off.
TEST_F(PayDeskTest, AWayTappedAsTheListComesInStaysChosen) {
  // The second argument leaves out the wait for the first way to be chosen, which keeps the gap
  // between list and selection open for the tap.
  open("100", false);
  ASSERT_TRUE(pumpUntil([&] { return desk->dataSource.size() > 0; }));
  // -1 means nothing is chosen yet. Without this check the test could pass after the gap had
  // already closed.
  ASSERT_EQ(desk->selectedIndex, -1);
  kit::View* voucher = desk->tableView->cellForRow(kit::IndexPath{0, 1});
  ASSERT_NE(voucher, nullptr);
  // A real tap at the middle of the row in screen coordinates, so it takes the player's path
  // through hit testing instead of calling the selection method.
  kit::UiHost::get().tap(voucher->convertToScreen({voucher->bounds().midX(), voucher->bounds().midY()}));
  // Long enough for the delayed choice of the first way to run. It must see that a way is already
  // chosen and leave it alone.
  pumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(desk->selectedIndex, 1);
  // Row index and pay style are separate numbers: row 1 holds style 4.
  EXPECT_EQ(desk->payStyle, 4u);
  auto* first = dynamic_cast<VXPayCell*>(desk->tableView->cellForRow(kit::IndexPath{0, 0}));
  auto* tapped = dynamic_cast<VXPayCell*>(desk->tableView->cellForRow(kit::IndexPath{0, 1}));
  ASSERT_TRUE(first && tapped);
  EXPECT_FALSE(first->statusBtn->isSelected());
  EXPECT_TRUE(tapped->statusBtn->isSelected());
}

// A balance past a float's range is no number the desk can show: it shows none.
TEST_F(PayDeskTest, BalancesPastTheRangeOfAFloatShowAsNone) {
  JsonValue reply = FakePayServer::deskReply(JsonValue::array());
  JsonValue ways = JsonValue::array();
  ways.push(FakePayServer::payWay(1, "平台币", false));
  ways.push(FakePayServer::payWay(4, "代金券", false));
  reply.set("data", ways);
  // A float ends near 3.4e38, so both values are beyond it. One comes as a number and one as text
  // with a minus, so both forms and both directions are covered.
  reply.set("ttb", 1e300);
  reply.set("djq", "-1e39");
  pay->setDeskReply(reply);
  open("100");
  auto* coins = dynamic_cast<VXPayCell*>(desk->tableView->cellForRow(kit::IndexPath{0, 0}));
  auto* voucher = dynamic_cast<VXPayCell*>(desk->tableView->cellForRow(kit::IndexPath{0, 1}));
  ASSERT_TRUE(coins && voucher);
  EXPECT_EQ(coins->moneyL->text(), "（余额:0平台币）");
  EXPECT_EQ(voucher->moneyL->text(), "（余额:0元）");
}

TEST_F(PayDeskTest, FailedLoadsToastAndAnEmptyListSelectsNothing) {
  // An empty toast means that none may appear: an empty list and an unreadable body pass silently,
  // while wrongly typed data, a refusal and a lost connection each have their text.
  struct Row {
    FakeReply reply;
    const char* toast;
  } rows[] = {
      {FakeReply::scrambled(FakePayServer::deskReply(JsonValue::array())), ""},
      {FakeReply::scrambled(replyObject({{"code", 1}, {"data", "x"}})), "数据格式错误"},
      {FakeReply::scrambled(replyObject({{"code", 0}, {"msg", "游戏未开通"}})), "游戏未开通"},
      {FakeReply::closed(), "服务器错误"},
      {FakeReply::bytes("<<garbage>>", "text/plain"), ""},
  };
  for (Row& row : rows) {
    fake->script("PayBillion/getPayWayios", row.reply);
    ASSERT_NE(open("100", false), nullptr);
    // Either sign ends the wait. The rows without a toast can only be recognised by the progress
    // display going away.
    ASSERT_TRUE(pumpUntil([&] { return !kit::ProgressHud::hudFor(desk->view()) || !lastToast(desk->view()).empty(); }));
    // The first way is normally chosen a pump after the load, so this gives a mistaken selection
    // the time to show up before the check for -1.
    pumpFor(std::chrono::milliseconds(30));
    EXPECT_EQ(deskToast(), row.toast);
    EXPECT_EQ(desk->selectedIndex, -1);
    EXPECT_EQ(desk->payStyle, 0u);
    desk->doPay();  // does nothing
    EXPECT_TRUE(desk->payBtn->isEnabled());
    desk->popAction();
    pumpFor(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(calls.empty());
  // Five presses on pay with nothing chosen must not have sent a single coin payment.
  EXPECT_EQ(requestsTo("TtbpayBillion/ttbnew"), 0u);
}

TEST_F(PayDeskTest, PricesFollowCouponDiscountAndStyle) {
  open("100");
  VXCouponsModel coupon;
  coupon.cid = "7";
  coupon.pay_money = "100";
  coupon.coupon_money = "10";
  desk->applyCoupon(coupon);
  // The coupon comes off first and the discount applies to the rest: 100 - 10 = 90, and 90 × 0.95
  // = 85.5, which is 855 coins.
  EXPECT_EQ(VXPayOrderContext::shared().couponMoney, "90");
  EXPECT_EQ(VXPayOrderContext::shared().realMoney, "85.5");
  EXPECT_EQ(price(), "855平台币");
  EXPECT_EQ(desk->couponBtn->currentTitle(), "满100减10");
  choose(4);
  // Style 4 pays in whole units, so 85.5 is shown as 86, with the original 100 struck through
  // beside it.
  EXPECT_EQ(price(), "86元");
  EXPECT_EQ(desk->moneyL->attributedText()->string(), "100元");
  EXPECT_TRUE(desk->moneyL->attributedText()->runAt(0)->strikethrough);
  desk->applyCoupon(coupon);
  EXPECT_EQ(price(), "85.5元");  // unrounded until the next pay-way change
  choose(1);
  desk->doPay();
  ASSERT_TRUE(pumpUntil([this] { return !calls.empty(); }));
  auto sent = requestsOn("TtbpayBillion/ttbnew");
  ASSERT_EQ(sent.size(), 1u);
  // p is the full price in coins and b the amount due: 1000 and 855. The discount goes out as the
  // text 0.95, without a float's extra digits.
  EXPECT_EQ(param(sent[0], "p"), "1000");
  EXPECT_EQ(param(sent[0], "b"), "855");
  EXPECT_EQ(param(sent[0], "cid"), "7");
  EXPECT_EQ(param(sent[0], "xx"), "0.95");
  EXPECT_EQ(param(sent[0], "sb"), "0");
}

TEST_F(PayDeskTest, AmountsSentAreRoundedUpOnTheExactDecimal) {
  // The first row is (100 - 10) × 0.95 = 85.5, sent as 86. In the second the coupon exceeds the
  // price and the amount stops at 0 instead of going negative. Style 1 sends coins, styles 4 and
  // 10 send whole units, so 262144.01 goes out as 262145.
  struct Row {
    const char* money;
    int style;
    const char* coupon;  // taken off, or null
    const char* path;
    const char* sent;
  } rows[] = {
      {"100", 4, "10", "TtbpayBillion/djqpay", "86"},
      {"5", 4, "10", "TtbpayBillion/djqpay", "0"},      // a coupon above the amount
      {"0.1", 1, nullptr, "TtbpayBillion/ttbnew", "1"},
      {"1048576.3", 1, nullptr, "TtbpayBillion/ttbnew", "10485763"},
      {"262144.01", 10, nullptr, "TtbpayBillion/starcoinpay", "262145"},
  };
  for (const Row& row : rows) {
    JsonValue reply = FakePayServer::deskReply(JsonValue::array());
    reply.set("discount", row.coupon ? "0.95" : "1");
    JsonValue ways = JsonValue::array();
    // Being the only way in the list, it is chosen by the load itself, and no choose() is needed.
    ways.push(FakePayServer::payWay(row.style, "way", false));
    reply.set("data", ways);
    pay->setDeskReply(reply);
    // Balances far above every row's amount, so no payment fails for lack of funds.
    pay->setBalances(100000000, 100000000, 100000000);
    calls.clear();
    open(row.money);
    if (row.coupon) {
      VXCouponsModel coupon;
      coupon.cid = "1";
      coupon.pay_money = "1";
      coupon.coupon_money = row.coupon;
      desk->applyCoupon(coupon);
      // Choosing the way again reprices the desk, since right after applyCoupon() the price is
      // still unrounded.
      desk->tableViewDidSelectRow(0);
    }
    desk->doPay();
    ASSERT_TRUE(pumpUntil([this] { return !calls.empty(); })) << row.money;
    // Requests pile up over the rows and some rows share a path, so only the last one belongs to
    // this row.
    auto sent = requestsOn(row.path);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(param(sent.back(), "b"), row.sent) << row.money;
  }
}

TEST_F(PayDeskTest, SubsidyAndCouponRules) {
  // Way 1 takes part in the subsidy and way 4 does not. "coupon" set to false means that coupons
  // cannot be combined with the subsidy.
  JsonValue reply = FakePayServer::deskReply(JsonValue::array());
  JsonValue ways = JsonValue::array();
  ways.push(FakePayServer::payWay(1, "平台币", true));
  ways.push(FakePayServer::payWay(4, "代金券", false));
  reply.set("data", ways);
  reply.set("billion", true);
  reply.set("coupon", false);
  pay->setDeskReply(reply);
  open("100");
  // The load switches the subsidy on by itself when the first way supports it; no click is needed.
  ASSERT_TRUE(pumpUntil([this] { return desk->billionBtn->isSelected(); }));
  EXPECT_EQ(desk->billionViewH, 42);
  EXPECT_FALSE(desk->billionBtn->isHidden());
  EXPECT_FALSE(desk->billionShowL->isHidden());
  EXPECT_GE(desk->couponBtn->y(), desk->billionBtn->frame().maxY()) << "the coupon button below the row";
  EXPECT_EQ(desk->billionShowL->text(), "优惠10%");
  // The discount is stored as a float, so the expected value goes through the same conversion. The
  // double 0.9 would not compare equal. 100 × 0.9 then gives the 900 coins below.
  EXPECT_EQ(desk->finalDiscount, static_cast<float>(0.9));
  EXPECT_EQ(desk->couponBtn->currentTitle(), "不可使用");
  EXPECT_EQ(price(), "900平台币");
  desk->goToCoupons();
  EXPECT_EQ(deskToast(), "百亿补贴不支持抵扣券");
  // The chooser would be presented on top of the desk; nothing there means that it did not open.
  EXPECT_EQ(root->presentedViewController()->presentedViewController(), nullptr);

  // A pay way without the subsidy turns it off.
  choose(4);
  EXPECT_EQ(deskToast(), "该支付不支持百亿补贴");
  EXPECT_FALSE(desk->billionBtn->isSelected());
  // With the subsidy off the ordinary discount counts again and coupons may be chosen once more.
  EXPECT_EQ(desk->finalDiscount, static_cast<float>(0.95));
  EXPECT_EQ(desk->couponBtn->currentTitle(), "选择抵扣券");
  // Switching it on by hand is refused while way 4 is chosen, and the button stays off.
  desk->doBillionBtnClick();
  EXPECT_EQ(deskToast(), "当前支付不支持百亿补贴");
  EXPECT_FALSE(desk->billionBtn->isSelected());

  // A chosen coupon is dropped when the subsidy excludes coupons; off again restores the button.
  choose(1);
  VXCouponsModel coupon;
  coupon.cid = "7";
  coupon.pay_money = "100";
  coupon.coupon_money = "10";
  desk->applyCoupon(coupon);
  desk->doBillionBtnClick();
  EXPECT_TRUE(desk->billionBtn->isSelected());
  EXPECT_FALSE(VXPayOrderContext::shared().cid);
  // With the coupon gone the base is 100 again, and the subsidy's 0.9 makes 90.
  EXPECT_EQ(VXPayOrderContext::shared().couponMoney, "100");
  EXPECT_EQ(VXPayOrderContext::shared().realMoney, "90");
  EXPECT_EQ(desk->couponBtn->currentTitle(), "不可使用");
  desk->doBillionBtnClick();
  // The coupon dropped earlier does not return: the button offers a new choice instead of showing
  // 满100减10.
  EXPECT_EQ(desk->couponBtn->currentTitle(), "选择抵扣券");
}

TEST_F(PayDeskTest, CouponChooserListsTextsAndHandsTheChoiceBack) {
  JsonValue coupons = JsonValue::array();
  // The first coupon carries numbers and the second the same fields as text, so both forms are
  // read. gid "0" makes a general coupon and another gid one for a single game; av "0" disables
  // the use button.
  coupons.push(replyObject({{"cid", 31}, {"coupon_name", "满减"}, {"pay_money", 50}, {"coupon_money", 10},
                            {"av_time", "2027-01-01"}, {"av", "1"}, {"gid", "0"}}));
  coupons.push(replyObject({{"cid", "32"}, {"coupon_name", "专用"}, {"pay_money", "200"}, {"coupon_money", "30"},
                            {"av_time", "2027-01-01"}, {"av", "0"}, {"gid", "7"}}));
  pay->setCoupons(coupons);
  open("100");
  const std::string before = price();
  desk->goToCoupons();
  // Two steps up, since the game presents the desk and the desk presents the chooser.
  auto* chooser = dynamic_cast<VXCouponsVC*>(root->presentedViewController()->presentedViewController());
  ASSERT_NE(chooser, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return chooser->dataSource.size() == 2; }));
  // The amount goes along with the request for coupons.
  EXPECT_EQ(param(requestsOn("payxiao/getcoupons")[0], "mm"), "100");
  // The list's panel 10 from the edge (40 beside a home indicator), room under the last row.
  EXPECT_EQ(chooser->left, 10);
  EXPECT_EQ(chooser->couponsView->x(), 10);
  EXPECT_EQ(chooser->tableView->superview(), chooser->couponsView.get());
  EXPECT_EQ(chooser->tableView->contentInset().bottom, 50);
  auto* usable = dynamic_cast<VXCouponsCell*>(chooser->tableView->cellForRow(kit::IndexPath{0, 0}));
  auto* disabled = dynamic_cast<VXCouponsCell*>(chooser->tableView->cellForRow(kit::IndexPath{0, 1}));
  ASSERT_TRUE(usable && disabled);
  EXPECT_EQ(usable->model.cid, "31");
  EXPECT_EQ(usable->couponsL->text(), "10元");
  EXPECT_EQ(usable->moneyL->text(), "满50元可用");
  EXPECT_EQ(usable->showL->text(), "通用券");
  EXPECT_EQ(disabled->showL->text(), "专用券");
  EXPECT_FALSE(disabled->btn->isEnabled());
  EXPECT_TRUE(usable->btn->isEnabled());
  // The use button's layer colour, and its title wrapping inside it.
  for (VXCouponsCell* cell : {usable, disabled}) {
    EXPECT_EQ(cell->btn->backgroundColor(), (kit::Color{40 / 255.0, 144 / 255.0, 249 / 255.0, 1}));
    EXPECT_EQ(cell->btn->titleLabel().numberOfLines(), 0);
    EXPECT_TRUE(cell->btn->bounds().contains(cell->btn->titleLabel().frame())) << cell->btn->titleLabel().frame().size.height;
  }

  // Closing changes nothing.
  chooser->doCancel();
  pumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(price(), before);
  EXPECT_FALSE(VXPayOrderContext::shared().cid);

  // Changed while the desk stays open: the chooser takes its margin from the device when it opens,
  // so the second one sits at 40.
  kit::UiHost::get().setProfile(kit::DeviceProfile::withHomeIndicator());
  desk->goToCoupons();
  chooser = dynamic_cast<VXCouponsVC*>(root->presentedViewController()->presentedViewController());
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->left, 40);
  EXPECT_EQ(chooser->couponsView->x(), 40);
  // Put back as soon as the margin is checked, because the profile is global.
  kit::UiHost::get().setProfile(kit::DeviceProfile{});
  ASSERT_TRUE(pumpUntil([&] { return chooser->dataSource.size() == 2; }));
  usable = dynamic_cast<VXCouponsCell*>(chooser->tableView->cellForRow(kit::IndexPath{0, 0}));
  ASSERT_NE(usable, nullptr);
  // The use button hands its coupon to the desk, which then reads (100 - 10) × 0.95 = 85.5 and
  // names the button after the coupon's terms.
  tapControl(*usable, "btnClick");
  EXPECT_EQ(VXPayOrderContext::shared().cid, std::optional<std::string>("31"));
  EXPECT_EQ(desk->couponBtn->currentTitle(), "满50减10");
  EXPECT_EQ(VXPayOrderContext::shared().realMoney, "85.5");
}

TEST_F(PayDeskTest, BalancePaymentsReportAndCloseOrStayOpen) {
  open("100");
  // Balances change after the desk has loaded, so the refusal must rest on the server's present
  // balance and not on the one shown in the list.
  pay->setBalances(100, 0, 0);
  desk->doPay();  // 950 coins due, 100 held
  ASSERT_TRUE(pumpUntil([this] { return !calls.empty(); }));
  // The fields are success, message, failure code and amount. The amount is the 100 the game asked
  // for, not the discounted sum.
  EXPECT_EQ(calls[0], (PayDeskCall{false, "平台币不足", "2", "100"}));
  EXPECT_EQ(deskToast(), "平台币不足");
  EXPECT_TRUE(desk->payBtn->isEnabled());
  EXPECT_NE(root->presentedViewController(), nullptr);

  pay->setBalances(1000, 0, 0);
  desk->doPay();
  ASSERT_TRUE(pumpUntil([this] { return calls.size() == 2; }));
  EXPECT_EQ(calls[1], (PayDeskCall{true, "支付成功", "", "100"}));
  // 1000 held less 950 due.
  EXPECT_EQ(pay->coins(), 50);
  // A finished payment clears the amount due from the shared context, so it is not left over for
  // the next order.
  EXPECT_TRUE(VXPayOrderContext::shared().realMoney.empty());
  ASSERT_TRUE(pumpUntil([this] { return root->presentedViewController() == nullptr; }));

  // A transport failure is a "501" failure; the back item never reports.
  calls.clear();
  open("100");
  fake->script("TtbpayBillion/ttbnew", FakeReply::closed());
  desk->doPay();
  ASSERT_TRUE(pumpUntil([this] { return !calls.empty(); }));
  EXPECT_EQ(calls[0], (PayDeskCall{false, "服务器错误", "501", "100"}));
  desk->popAction();
  pumpFor(std::chrono::milliseconds(20));
  // Still only the one failure from before: leaving by the back item adds no report.
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_FALSE(ZQTHelperBtn::shared()->isHidden());
}

TEST_F(PayDeskTest, FreeOrdersShowTheSuccessNotice) {
  // The free-order reply is handled on two separate paths, Alipay (5) and WeChat (6), so each is
  // driven once.
  for (int style : {5, 6}) {
    calls.clear();
    open("100");
    choose(style);
    // One reply serves both paths, as it carries 11 under z as well as under code.
    fake->script(style == 5 ? "AlipayappBillion/apppay" : "Wxh5Billion/h5pay",
                 FakeReply::scrambled(replyObject({{"z", 11}, {"code", 11}, {"b", "免单"}})));
    desk->doPay();
    // The notice view may exist without being on show, so the cover must have a superview too.
    ASSERT_TRUE(pumpUntil([this] { return desk->noticeView && desk->coverView->superview(); }));
    EXPECT_EQ(desk->noticeView->statusL->text(), "支付成功");
    tapControl(*desk->noticeView, "doCancel:");
    EXPECT_EQ(calls, (std::vector<PayDeskCall>{{true, "支付成功", "", "100"}}));
    EXPECT_EQ(desk->coverView->superview(), nullptr);
    // Lets this desk finish closing before the next style opens another.
    pumpFor(std::chrono::milliseconds(20));
  }
}

TEST_F(PayDeskTest, AlipaySuccessWaitsForTheServerToConfirmThatOrder) {
  open("100");
  choose(5);
  desk->doPay();
  // The fake client only records the order string, so the test itself decides when and how Alipay
  // answers.
  ASSERT_TRUE(pumpUntil([this] { return !alipay->orders.empty(); }));
  // Held back while the player is away in Alipay, so a second order cannot be started meanwhile.
  EXPECT_FALSE(desk->payBtn->isEnabled());
  ASSERT_EQ(pay->outsideOrders().size(), 1u);
  const std::string order = pay->outsideOrders()[0];
  // A "9000" from the URL is a hint: the notice waits and polls.
  VXPayPlug::sharedInstance().setAlipayResultDic({{"resultStatus", "9000"}, {"memo", ""}});
  EXPECT_EQ(desk->noticeView->statusL->text(), "支付中...");
  // The first poll goes out at once, without the clock moving. It asks for this order's number,
  // not just for the player.
  ASSERT_TRUE(pumpUntil([this] { return polls().size() == 1; }));
  EXPECT_EQ(param(polls()[0], "x"), order);
  EXPECT_EQ(param(polls()[0], "z"), "player1");
  // Another order of the player being paid confirms nothing.
  pay->markPaid("some-other-order");
  clock->advance(2);
  ASSERT_TRUE(pumpUntil([this] { return polls().size() == 2; }));
  // The unchanged text below proves something only after the answer has been received and handled.
  ASSERT_TRUE(pumpUntilAnswered());
  EXPECT_EQ(desk->noticeView->statusL->text(), "支付中...");
  pay->markPaid(order);
  clock->advance(2);
  ASSERT_TRUE(pumpUntil([this] { return desk->noticeView->statusL->text() == "支付成功"; }));
  // The confirmation ends the polling; the game hears of it through the notice's button.
  EXPECT_FALSE(desk->polling());
  tapControl(*desk->noticeView, "doCancel:");
  EXPECT_EQ(calls, (std::vector<PayDeskCall>{{true, "支付成功", "", "100"}}));
  // No order string, sign or query reaches the log.
  EXPECT_EQ(log.joined().find("fake-sign"), std::string::npos);
  EXPECT_EQ(log.joined().find(order), std::string::npos);
}

TEST_F(PayDeskTest, AlipayRefusalsKeepTheirStatusAndReportFailure) {
  open("100");
  choose(5);
  desk->doPay();
  ASSERT_TRUE(pumpUntil([this] { return !alipay->orders.empty(); }));
  // Unlike 9000, a cancellation is taken at its word: the notice shows it at once and no poll is
  // started.
  VXPayPlug::sharedInstance().setAlipayResultDic({{"resultStatus", "6001"}, {"memo", "用户取消"}});
  EXPECT_EQ(desk->noticeView->statusL->text(), "取消充值");
  EXPECT_FALSE(desk->polling());
  tapControl(*desk->noticeView, "doCancel:");
  EXPECT_EQ(calls, (std::vector<PayDeskCall>{{false, "取消充值", "1", "100"}}));

  // An order the server refuses: toast, failure "3", button back.
  calls.clear();
  open("100");
  choose(5);
  fake->script("AlipayappBillion/apppay", FakeReply::scrambled(replyObject({{"z", 0}, {"b", "商品已下架"}})));
  desk->doPay();
  ASSERT_TRUE(pumpUntil([this] { return !calls.empty(); }));
  // The player reads the server's reason in the toast, while the game gets a fixed message with
  // code "3".
  EXPECT_EQ(calls[0], (PayDeskCall{false, "无法通知服务器", "3", "100"}));
  EXPECT_EQ(deskToast(), "商品已下架");
  EXPECT_TRUE(desk->payBtn->isEnabled());
}

TEST_F(PayDeskTest, WithoutAnAlipayAppTheFailureNoticeShowsAndTheFailedBlockRuns) {
  Host::get().setAlipayClient(nullptr);  // the host's own: no Alipay app
  open("100");
  choose(5);
  desk->doPay();
  ASSERT_TRUE(pumpUntil([this] { return desk->noticeView && desk->coverView->superview(); }));
  // The order is made before the hand-off is tried, so it exists on the server even though no app
  // could take it.
  EXPECT_EQ(pay->outsideOrders().size(), 1u) << "the order was made on the server";
  EXPECT_EQ(desk->noticeView->statusL->text(), "充值失败");
  ASSERT_TRUE(desk->noticeView->payError.has_value());
  // The desk builds this error itself, with the reason for the log or the game under ErrorInfo.
  EXPECT_EQ(desk->noticeView->payError->code, 4000);
  EXPECT_NE(desk->noticeView->payError->userInfo.at("ErrorInfo").find("未安装支付宝客户端"), std::string::npos);
  EXPECT_FALSE(desk->polling());
  tapControl(*desk->noticeView, "doCancel:");
  EXPECT_EQ(calls, (std::vector<PayDeskCall>{{false, "充值失败", "1", "100"}}));
  ASSERT_TRUE(pumpUntil([this] { return root->presentedViewController() == nullptr; }));

  // The desk still pays with the other ways.
  calls.clear();
  // A failed hand-off must leave nothing behind that blocks a later desk.
  open("100");
  pay->setBalances(1000, 0, 0);
  choose(1);
  desk->doPay();
  ASSERT_TRUE(pumpUntil([this] { return !calls.empty(); }));
  EXPECT_EQ(calls[0], (PayDeskCall{true, "支付成功", "", "100"}));
}

TEST_F(PayDeskTest, WechatPageThenPollingWithinSixtySeconds) {
  open("100");
  choose(6);
  desk->doPay();
  auto* nav = desk->navigationController();
  ASSERT_TRUE(pumpUntil([&] { return nav->viewControllers().size() == 2; }));
  // The page must be the payment page before its web view is looked at; view() then has it loaded.
  auto* page = dynamic_cast<VXWebPayVC*>(nav->topViewController());
  ASSERT_NE(page, nullptr);
  page->view();
  auto& web = dynamic_cast<kit::ScriptedWebView&>(*page->webView);
  ASSERT_FALSE(web.startedRequests().empty());
  // The payment page is requested with the app's own scheme as Referer, and the address contains
  // the order.
  EXPECT_EQ(web.startedRequests()[0].headers.at("Referer"), "pay.example://");
  const std::string order = pay->outsideOrders().at(0);
  EXPECT_NE(web.startedRequests()[0].url.find(order), std::string::npos);

  // Coming back to the app is the only sign that the player has left WeChat. It takes the payment
  // page off the stack and starts the polling.
  Host::get().notifications().post(notification::kDidBecomeActive);
  Host::get().notifications().post(notification::kDidBecomeActive);  // the second finds the page gone
  ASSERT_TRUE(pumpUntil([&] { return nav->viewControllers().size() == 1; }));
  EXPECT_EQ(desk->noticeView->statusL->text(), "支付中...");
  EXPECT_TRUE(desk->payBtn->isEnabled());
  ASSERT_TRUE(pumpUntil([this] { return polls().size() == 1; }));
  // The first poll went out at once, so ten ticks bring the total to 11. Each round waits for its
  // request before the clock moves on.
  for (int i = 0; i < 10; ++i) {
    clock->advance(2);
    ASSERT_TRUE(pumpUntil([&] { return polls().size() == static_cast<std::size_t>(i + 2); }));
  }
  pay->markPaid(order);
  clock->advance(2);
  ASSERT_TRUE(pumpUntil([this] { return desk->noticeView->statusL->text() == "支付成功"; }));
  tapControl(*desk->noticeView, "doCancel:");
  EXPECT_EQ(calls, (std::vector<PayDeskCall>{{true, "支付成功", "", "100"}}));
}

TEST_F(PayDeskTest, AWechatHandOffTheSystemCannotTakeLeadsToTheNoticeAndPolling) {
  open("100");
  choose(6);
  desk->doPay();
  auto* nav = desk->navigationController();
  ASSERT_TRUE(pumpUntil([&] { return nav->viewControllers().size() == 2; }));
  auto* page = dynamic_cast<VXWebPayVC*>(nav->topViewController());
  ASSERT_NE(page, nullptr);
  page->view();
  // A link into WeChat that cannot be opened must not strand the player on the page: it closes,
  // and the result is polled in case the order was paid anyway.
  dynamic_cast<kit::ScriptedWebView&>(*page->webView).followLink("weixin://wap/pay?prepayid=1");
  ASSERT_TRUE(pumpUntil([&] { return nav->viewControllers().size() == 1; }));
  EXPECT_EQ(desk->noticeView->statusL->text(), "支付中...");
  EXPECT_TRUE(desk->payBtn->isEnabled());
  ASSERT_TRUE(pumpUntil([this] { return polls().size() == 1; }));
  pay->markPaid(pay->outsideOrders().at(0));
  clock->advance(2);
  ASSERT_TRUE(pumpUntil([this] { return desk->noticeView->statusL->text() == "支付成功"; }));
  tapControl(*desk->noticeView, "doCancel:");
  EXPECT_EQ(calls, (std::vector<PayDeskCall>{{true, "支付成功", "", "100"}}));
}

TEST_F(PayDeskTest, PollingStopsAfterThirtyOneRequestsAndAnUnconfirmedNoticeFails) {
  open("100");
  choose(6);
  desk->doPay();
  auto* nav = desk->navigationController();
  ASSERT_TRUE(pumpUntil([&] { return nav->viewControllers().size() == 2; }));
  // The server stalls, answers garbage, then answers "not paid".
  fake->script("Pay/getUserSuccess", FakeReply::stall());
  fake->script("Pay/getUserSuccess", FakeReply::bytes("%%%not scrambled%%%", "text/plain"));
  fake->script("Pay/getUserSuccess", FakeReply::closed());
  dynamic_cast<VXWebPayVC&>(*nav->topViewController()).popAction();
  ASSERT_TRUE(pumpUntil([&] { return nav->viewControllers().size() == 1; }));
  // Forty ticks are 80 seconds, well past the limit of 60. One poll at the start and one every 2
  // seconds make 1 + 30 = 31. The short pump lets each request out before the next tick.
  for (int tick = 0; tick < 40; ++tick) {
    pumpFor(std::chrono::milliseconds(5));
    clock->advance(2);
  }
  ASSERT_TRUE(pumpUntil([this] { return polls().size() >= 31; }));
  // Room for a surplus request to arrive, so the exact count means something.
  pumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(polls().size(), 31u);
  EXPECT_FALSE(desk->polling());
  for (const auto& poll : polls()) EXPECT_EQ(param(poll, "x"), pay->outsideOrders().at(0));
  // Running out of polls does not change the notice. Only when the player closes it is the payment
  // reported, and then as a failure, since nothing confirmed it.
  EXPECT_EQ(desk->noticeView->statusL->text(), "支付中...");
  fake->releaseStalls();
  tapControl(*desk->noticeView, "doGo:");
  EXPECT_EQ(calls, (std::vector<PayDeskCall>{{false, "支付失败", "1", "100"}}));
  // No box app: the download page with the channel.
  EXPECT_EQ(opener->opened().back(), fake->origin() + "/cdcloud/welcome/box?ag=c9");
}

TEST_F(PayDeskTest, ClosingTheDeskStopsPolling) {
  open("100");
  choose(6);
  desk->doPay();
  auto* nav = desk->navigationController();
  ASSERT_TRUE(pumpUntil([&] { return nav->viewControllers().size() == 2; }));
  // The page's cancel button is another way off the page and starts the same polling.
  dynamic_cast<VXWebPayVC&>(*nav->topViewController()).cancelBtnClick();
  ASSERT_TRUE(pumpUntil([this] { return polls().size() == 1; }));
  desk->popAction();
  EXPECT_FALSE(desk->polling());
  // Ten seconds, enough for five more polls if the timer had outlived the desk. A closed desk also
  // reports nothing to the game.
  for (int tick = 0; tick < 5; ++tick) clock->advance(2);
  pumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(polls().size(), 1u);
  EXPECT_TRUE(calls.empty());
}

TEST_F(PayDeskTest, RebateOpensTheBoxAppWhenItCan) {
  // Lists the one scheme this system can open. It is in lower case while the link has a capital,
  // and URL schemes do not depend on case.
  opener = std::make_shared<kit::RecordingUrlOpener>(std::vector<std::string>{"orvobox"});
  kit::UiHost::get().setUrlOpener(opener);
  open("100");
  // Goes straight to the success notice of a free order, without a server reply.
  desk->payWithFree();
  tapControl(*desk->noticeView, "doGo:");
  // Only the app's link is opened; the download page of the polling test is not opened as well.
  EXPECT_EQ(opener->opened(), (std::vector<std::string>{"orvoBox://fanliURL"}));
  EXPECT_EQ(calls, (std::vector<PayDeskCall>{{true, "支付成功", "", "100"}}));
  EXPECT_EQ(desk->coverView->superview(), nullptr);
}

TEST_F(PayDeskTest, APayWayListTallerThanItsRoomFlashesItsScrollIndicator) {
  // The standard reply has five ways, so it is used as it is first, before a reply with a single
  // way replaces it.
  for (std::size_t ways : {5, 1}) {
    SCOPED_TRACE(ways);
    if (ways == 1) {
      JsonValue reply = FakePayServer::deskReply(JsonValue::array());
      JsonValue list = JsonValue::array();
      list.push(FakePayServer::payWay(1, "平台币", true));
      reply.set("data", list);
      pay->setDeskReply(reply);
    }
    open("100");
    kit::TableView& list = *desk->tableView;
    ASSERT_EQ(desk->dataSource.size(), ways);
    // Read right after opening, since the indicator shows only for a short flash.
    kit::View* bar = list.verticalScrollIndicator();
    ASSERT_EQ(list.contentSize().height > list.height(), ways == 5) << "five ways pass the list's room";
    if (ways == 1) {
      EXPECT_EQ(bar, nullptr) << "a list that fits shows no indicator";
    } else {
      ASSERT_NE(bar, nullptr);
      EXPECT_EQ(bar->superview(), &list);
      // At the list's right edge, in what shows of it.
      EXPECT_EQ(bar->frame().maxX(), list.width() - 2);
      EXPECT_TRUE(list.bounds().contains(bar->frame()));
      clock->advance(kit::ScrollView::kIndicatorFlashSeconds + 1);
      EXPECT_EQ(list.verticalScrollIndicator(), nullptr) << "gone after a moment";
    }
    desk->pause();
    root->dismiss(false);
    clock->advance(1);
  }
}

// A drag from the left edge over the top page, let go after `share` of the width.
void edgeSwipe(kit::Window& window, double share) {
  kit::UiHost& ui = kit::UiHost::get();
  const double y = window.height() / 2, distance = window.width() * share;
  std::uint64_t touch = ui.touchDown({4, y});
  ASSERT_NE(touch, 0u);
  // The finger moves in four even steps. In a window 800 wide a share of 0.3 is 240, giving x
  // positions 64, 124, 184 and 244, with the release at the last one.
  for (int step = 1; step <= 4; ++step) ui.touchMove(touch, {4 + distance * step / 4, y});
  ui.touchUp(touch, {4 + distance, y});
}

TEST_F(PayDeskTest, AnEdgeSwipeGoesBackThroughThePagesOwnBackActionOnce) {
  // Each page that goes back its own way, on top of a stack over the game; what
  // its back action leaves behind; whether it ran.
  struct Row {
    const char* page;
    std::function<kit::ViewController*()> open;
    std::function<bool()> backActionRan;
  };
  std::shared_ptr<kit::ViewController> pushed;
  // Presents the stack, pushes the page without animation and moves the clock so nothing is still
  // sliding when the swipe begins. pushed keeps the page alive after it leaves the stack, so its
  // remains can be examined.
  auto overAPage = [&](std::shared_ptr<kit::NavigationController> nav, std::shared_ptr<kit::ViewController> page) {
    pushed = page;
    root->present(nav, false);
    nav->push(page, false);
    clock->advance(1);
    return page.get();
  };
  const Row rows[] = {
      {"the WeChat payment page",
       [&]() -> kit::ViewController* {
         open("100");
         choose(6);
         desk->doPay();
         auto* nav = desk->navigationController();
         EXPECT_TRUE(pumpUntil([&] { return nav->viewControllers().size() == 2; }));
         // The push has to finish its slide before an edge swipe is tried.
         clock->advance(1);
         return nav->topViewController();
       },
       [&] {
         // The notice, the button back, and the result polled every 2 seconds.
         if (!desk->polling()) return false;
         EXPECT_EQ(desk->noticeView->statusL->text(), "支付中...");
         EXPECT_TRUE(desk->payBtn->isEnabled());
         EXPECT_TRUE(pumpUntil([this] { return polls().size() == 1; }));
         clock->advance(2);
         EXPECT_TRUE(pumpUntil([this] { return polls().size() == 2; }));
         return true;
       }},
      {"the cash desk above another page",
       [&] {
         // Seeded by hand, because the desk's back action clears this amount and only a filled
         // value can show that.
         VXPayOrderContext::shared().couponMoney = "90";
         auto page = kit::UiHost::get().builders().instantiateSceneAs<VXPayVC>(VXPayVC::kStoryboard, VXPayVC::kScene);
         return overAPage(std::make_shared<VXBaseNav>(std::make_shared<kit::ViewController>()), page);
       },
       [] { return VXPayOrderContext::shared().couponMoney.empty(); }},
      {"a page with the plain back action",
       [&] {
         // This page has no result of its own to look for; the check relies on the back action
         // emptying the left bar item.
         return overAPage(std::make_shared<VXBaseNav>(std::make_shared<kit::ViewController>()),
                          std::make_shared<VXBaseVC>());
       },
       [&] { return pushed->navigationItem().leftBarItem->subviews().empty(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.page);
    kit::ViewController* page = row.open();
    ASSERT_NE(page, nullptr);
    kit::NavigationController* nav = page->navigationController();
    ASSERT_NE(nav, nullptr);
    // Let go short of half: the page springs back and nothing runs.
    edgeSwipe(game(), 0.3);
    clock->advance(1);
    EXPECT_EQ(nav->topViewController(), page);
    // No translation left over: the page is back exactly where it was.
    EXPECT_EQ(page->view().translation().x, 0);
    EXPECT_FALSE(row.backActionRan());
    // Past half: the page leaves through its back action, without a second slide.
    std::weak_ptr<kit::ViewController> weak = page->shared_from_this();
    edgeSwipe(game(), 0.7);
    clock->advance(kit::NavigationController::kEdgePanSettleSeconds + 0.01);
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    // If something still holds the page, its view must already be off the screen; a second
    // animation would keep it there for a while.
    if (auto left = weak.lock()) {
      EXPECT_EQ(left->view().superview(), nullptr) << "no second slide";
    }
    EXPECT_TRUE(row.backActionRan());
    if (desk) desk->pause();
    // Drops the test's reference and takes the stack away, so the next page starts over the bare
    // game.
    pushed.reset();
    root->dismiss(false);
    clock->advance(1);
  }
}

TEST_F(PayDeskTest, TheUserCentreWebPageKeepsThePlainPopOnAnEdgeSwipe) {
  auto nav = std::make_shared<VXNavigationController>(std::make_shared<kit::ViewController>());
  root->present(nav, false);
  auto web = std::make_shared<VXSuWebVC>();
  int backs = 0;
  web->url = fake->origin() + "/page";
  nav->push(web, false);
  clock->advance(1);
  // Counts presses of the page's back button, added next to whatever the page itself does with it.
  web->backBtn()->addTarget(kit::ControlEvent::kTouchUpInside, [&](kit::Control&) { ++backs; });
  edgeSwipe(game(), 0.7);
  clock->advance(kit::NavigationController::kEdgePanSettleSeconds + 0.01);
  EXPECT_EQ(nav->viewControllers().size(), 1u);
  EXPECT_EQ(web->view().superview(), nullptr);
  // The page left by the ordinary pop, without its back button having fired.
  EXPECT_EQ(backs, 0);
}

}  // namespace
}  // namespace vx::test
