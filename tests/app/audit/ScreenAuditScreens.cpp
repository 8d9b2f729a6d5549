// The screens the audit visits, road by road: each step is what a player does
// to get from the screen before to the next one. New screens go into a road
// here (or a road of their own).
#include "ScreenAuditFixture.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/pay/VXSuPtbVC.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/NotificationCenter.h"
#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/ViewController.h"
#include "publisher-sdk/ui/VXNavigationController.h"
#include "publisher-sdk/usercentre/VXSuTabBarVC.h"
#include "publisher-sdk/usercentre/VXSuUserVC.h"

namespace vx::test {
namespace {

using AuditRun = ScreenAuditFixture;

// The mine page of the open user centre.
VXSuUserVC* screenAuditMinePage(AuditRun& t) {
  // Each dynamic_cast gives null when nothing is presented or another type stands there, so with
  // the user centre closed the walk ends in nullptr instead of a crash.
  auto* tabs = dynamic_cast<VXSuTabBarVC*>(t.root->presentedViewController());
  if (!tabs || tabs->viewControllers().empty()) return nullptr;
  // Both uses of front() take the first entry: the first tab, then the first controller of its
  // stack rather than the top one. The mine page is therefore found even with another page pushed
  // over it.
  auto* nav = dynamic_cast<kit::NavigationController*>(tabs->viewControllers().front().get());
  return nav && !nav->viewControllers().empty() ? dynamic_cast<VXSuUserVC*>(nav->viewControllers().front().get())
                                                  : nullptr;
}

// Sets the offset directly instead of dragging, so a step lands at exactly the top or the bottom
// whatever the window's height. An ASSERT here returns from this helper only; the step that called
// it runs on to its next line.
void screenAuditScrollMine(AuditRun& t, bool down) {
  VXSuUserVC* page = screenAuditMinePage(t);
  ASSERT_NE(page, nullptr);
  kit::ScrollView& scroll = *page->scrollView;
  scroll.setContentOffset(kit::Point{0, down ? scroll.maxOffset().y : 0});
}

// Used as the "real-name" step, after "one-tap-register" has left the login on tab2; that is why
// tab0 is tapped before the phone login is submitted. The step has to be switched on at the server
// before the submit, or the login would be answered without it.
void screenAuditRealNameLogin(AuditRun& t) {
  t.world->accounts().setRealNameStep(true, true);
  ASSERT_TRUE(t.driver->tap("tab0"));
  t.rest(1);
  // A fatal failure inside submitPhoneLogin() would return only from that method; the wrapper ends
  // this step as well, before the wait below.
  ASSERT_NO_FATAL_FAILURE(t.submitPhoneLogin());
  ASSERT_TRUE(t.driver->waitUntil([&] { return t.driver->find("doCommit") != nullptr; }));
}

}  // namespace

// Test names in GoogleTest may hold only letters, digits and underscores, so a hyphen in a road's
// name becomes an underscore: a road "one-tap" would give "one_tap". An index past the last road
// throws from at().
std::string screenAuditTestName(int road) {
  std::string name = screenAuditRoads().at(static_cast<std::size_t>(road)).name;
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
}

// Built on the first call and kept for the whole run, so references and pointers to a road stay
// valid. A road's position is its test parameter. Within a road each step starts on the screen the
// step before left open, so a step put in, moved or removed must still leave what the next one
// taps. An ASSERT in a step returns from that step's function only.
const std::vector<AuditRoad>& screenAuditRoads() {
  static const std::vector<AuditRoad> roads = {
      {"login",
       {
           {"phone-login",
            [](AuditRun& t) {
              t.launch();
              t.login();
            }},
           {"password-login", [](AuditRun& t) { ASSERT_TRUE(t.driver->tap("tab1")); }},
           {"password-reset", [](AuditRun& t) { ASSERT_TRUE(t.driver->tap("forgetPwd")); }},
           {"one-tap-register",
            [](AuditRun& t) {
              // Closes the password reset first; the tabs are reached again only from the login
              // page under it.
              ASSERT_TRUE(t.driver->tap("doClose"));
              t.rest(1);
              t.tapTill("tab2", "vx_auto_1001");
            }},
           {"real-name", screenAuditRealNameLogin},
           {"real-name-details", [](AuditRun& t) { ASSERT_TRUE(t.driver->tap("showDetail")); }},
           {"notice",
            [](AuditRun& t) {
              // Leaves the details for the form they were opened from, where the two fields are
              // filled before doCommit is pressed.
              ASSERT_TRUE(t.driver->tap("goBack"));
              t.rest(1);
              ASSERT_TRUE(t.driver->typeInto("nameF", "张三"));
              ASSERT_TRUE(t.driver->typeInto("codeF", "110101199001011234"));
              // The awaited doCloseBtnClick is the notice's own button, which the next step
              // presses to go on.
              t.tapTill("doCommit", "doCloseBtnClick");
            }},
           {"sub-accounts", [](AuditRun& t) { t.tapTill("doCloseBtnClick", "大号"); }},
           {"add-sub-account", [](AuditRun& t) { ASSERT_TRUE(t.driver->tap("addSub:")); }},
           {"floating-button",
            [](AuditRun& t) {
              // The step before leaves its alert open, so it is cancelled before the row under it
              // is tapped. Choosing the row finishes the login, and the road ends once a success
              // has been recorded.
              ASSERT_TRUE(t.driver->tapAlert("取消"));
              t.rest(1);
              ASSERT_TRUE(t.driver->tapRow("大号"));
              ASSERT_TRUE(t.driver->waitUntil([&] { return !t.out.loginSuccesses.empty(); }));
            }},
       }},
      {"pay",
       {
           {"cash-desk",
            [](AuditRun& t) {
              t.loggedIn();
              // Read after loggedIn(), because the coupons are filed under the sub-account that
              // login chose. Without one they would go under "0".
              const std::string sub = std::to_string(ShareVale::sharedInstance().xiaohao_id.value_or(0));
              t.world->coupons().addCoupon(sub, 31, "10", "50", FakeUserCentreServer::CouponState::kClaimed);
              t.world->coupons().addCoupon(sub, 32, "30", "200", FakeUserCentreServer::CouponState::kClaimed);
              // Opened after the coupons are added, so the desk and the chooser after it find them
              // already held.
              t.pay("100");
              ASSERT_TRUE(t.driver->waitUntil([&] { return t.driver->find(t.world->coinBalanceText()) != nullptr; }));
            }},
           {"coupon-chooser", [](AuditRun& t) { t.tapTill("goToCoupons:", "btnClick"); }},
           {"wechat-page",
            [](AuditRun& t) {
              // Here doCancel: closes the coupon chooser and returns to the desk, whose pay ways
              // are tapped next.
              ASSERT_TRUE(t.driver->tap("doCancel:"));
              t.rest(1);
              ASSERT_TRUE(t.driver->tapRow("微信支付"));
              ASSERT_TRUE(t.driver->tap("doPay"));
              // The order at the server is the sign that the payment has left the desk; the next
              // step plays the return from it.
              ASSERT_TRUE(t.driver->waitUntil([&] { return !t.world->pay().outsideOrders().empty(); }));
            }},
           {"pay-result",
            [](AuditRun& t) {
              // Back in the game from the payment's page: the notice waits for the server.
              Host::get().notifications().post(notification::kDidBecomeActive);
              ASSERT_TRUE(t.driver->waitUntil([&] { return t.driver->find("支付中...") != nullptr; }));
            }},
           {"alipay-without-app",
            [](AuditRun& t) {
              // No Alipay app on this system: the payment answers with its failure at once.
              Host::get().setAlipayClient(nullptr);
              // Leaves the earlier payment, then opens a new desk with the client already removed.
              // Nothing later in this road puts the client back.
              ASSERT_TRUE(t.driver->tap("doCancel:"));
              t.rest(1);
              t.pay("100");
              ASSERT_TRUE(t.driver->waitUntil([&] { return t.driver->find(t.world->coinBalanceText()) != nullptr; }));
              t.rest(1);  // the desk chooses its first pay way after the list shows
              ASSERT_TRUE(t.driver->tapRow("支付宝"));
              ASSERT_TRUE(t.driver->tap("doPay"));
              ASSERT_TRUE(t.driver->waitUntil([&] { return t.driver->find("充值失败") != nullptr; }));
            }},
           {"top-up",
            [](AuditRun& t) {
              ASSERT_TRUE(t.driver->tap("doCancel:"));
              t.rest(1);
              // No screen opens the page: its opener shows it in a navigation controller.
              auto page = kit::UiHost::get().builders().instantiateSceneAs<VXSuPtbVC>(VXSuPtbVC::kStoryboard,
                                                                                     VXSuPtbVC::kScene);
              // Stops the step before the page is dereferenced. Its data is filled in before
              // present(), so the amount is there when the page first shows.
              ASSERT_NE(page, nullptr);
              page->dataDic = JsonValue::object();
              page->dataDic.set("money", "120");
              t.root->present(std::make_shared<VXNavigationController>(page), true);
            }},
       }},
      {"centre",
       {
           {"mine",
            [](AuditRun& t) {
              t.loggedIn();
              // Coupons to claim and coupons held, for the coupon pages.
              const std::string sub = std::to_string(ShareVale::sharedInstance().xiaohao_id.value_or(0));
              t.world->coupons().addCoupon(sub, 41, "5", "30", FakeUserCentreServer::CouponState::kClaimable);
              // Three usable ones: my coupons fills its list down to the bottom band.
              t.world->coupons().addCoupon(sub, 42, "20", "100", FakeUserCentreServer::CouponState::kClaimed);
              t.world->coupons().addCoupon(sub, 43, "8", "60", FakeUserCentreServer::CouponState::kClaimed);
              t.world->coupons().addCoupon(sub, 44, "50", "500", FakeUserCentreServer::CouponState::kClaimed);
              // Opened last, so every coupon is at the server before a page of the centre can ask
              // for them.
              t.openCentre();
            }},
           {"mine-lower", [](AuditRun& t) { screenAuditScrollMine(t, true); }},
           {"coin-ledger",
            [](AuditRun& t) {
              // "mine-lower" left the page at its bottom, and goToPtbVc is tapped with the page
              // back at its top. Later steps set the scroll position in the same way before they
              // tap.
              screenAuditScrollMine(t, false);
              t.tapTill("goToPtbVc", "backBtnClick");
            }},
           {"voucher-ledger",
            [](AuditRun& t) {
              t.back();
              screenAuditScrollMine(t, false);
              // Waits for text of the ledger's content rather than its back button, so the screen
              // is audited with its list filled.
              t.tapTill("goToBillVc", "+100");
            }},
           {"voucher-ledger-options", [](AuditRun& t) { ASSERT_TRUE(t.driver->tap("menu")); }},
           {"star-ledger",
            [](AuditRun& t) {
              // One back() is enough although the options were opened on the ledger: the next tap
              // is already on the mine page.
              t.back();
              t.tapTill("goToStarsVc", "backBtnClick");
            }},
           {"coupon-centre",
            [](AuditRun& t) {
              t.back();
              t.tapTill("goToCouponVc", "navBtn");
            }},
           {"my-coupons", [](AuditRun& t) { t.tapTill("navBtn", "backBtnClick"); }},
           {"sub-account-management",
            [](AuditRun& t) {
              // Two pages are left here, my coupons and then the coupon centre, before the mine
              // page is on top again.
              t.back();
              t.back();
              t.tapTill("goToSubNameVC", "backBtnClick");
            }},
           {"messages",
            [](AuditRun& t) {
              t.back();
              screenAuditScrollMine(t, true);
              t.tapTill("消息", "系统维护通知");
            }},
           {"reservations",
            [](AuditRun& t) {
              t.back();
              screenAuditScrollMine(t, true);
              t.tapTill("预约", "backBtnClick");
            }},
           {"my-reservations", [](AuditRun& t) { t.tapTill("goToMyOrderVc", "backBtnClick"); }},
           {"phone-binding",
            [](AuditRun& t) {
              // Again two pages deep: my reservations, then the reservations it was opened from.
              t.back();
              t.back();
              screenAuditScrollMine(t, true);
              t.tapTill("showBangView", "numF");
            }},
           {"real-name-form",
            [](AuditRun& t) {
              // The binding form is closed with its own button, not back(). The mine page under it
              // is still scrolled to the bottom, so goToRz is tapped without scrolling again.
              ASSERT_TRUE(t.driver->tap("doClose"));
              t.rest(1);
              t.tapTill("goToRz", "doCommit");
            }},
           {"welfare",
            [](AuditRun& t) {
              ASSERT_TRUE(t.driver->tap("doClose"));
              t.rest(1);
              screenAuditScrollMine(t, false);
              ASSERT_TRUE(t.driver->tap("福利"));
            }},
           {"activities", [](AuditRun& t) { ASSERT_TRUE(t.driver->tap("活动")); }},
           {"gifts", [](AuditRun& t) { t.tapTill("礼包", "新手礼包"); }},
           {"server-openings", [](AuditRun& t) { ASSERT_TRUE(t.driver->tap("开服")); }},
           {"tasks", [](AuditRun& t) { ASSERT_TRUE(t.driver->tap("任务")); }},
           {"guides",
            [](AuditRun& t) {
              // Counted before the tap, so that an earlier request cannot end the wait: with 2
              // already made, the wait needs a third.
              const std::size_t asked = t.world->count("Sdkdetail/gonglue");
              ASSERT_TRUE(t.driver->tap("攻略"));
              // The list's reply has arrived and its rows are drawn.
              ASSERT_TRUE(t.driver->waitUntil([&] {
                return t.world->count("Sdkdetail/gonglue") > asked && t.driver->find("guide 0") != nullptr;
              }));
            }},
           {"comment-board",
            [](AuditRun& t) {
              ASSERT_TRUE(t.driver->tap("评论"));
              // This ends when the request has reached the server, which may be before the rows
              // show. The next step does its own waiting for the row.
              ASSERT_TRUE(t.driver->waitUntil([&] { return t.world->count("Sdkcomments/get") > 0; }));
            }},
           // The board's list is short on a landscape screen: the row is scrolled to.
           {"comment-thread",
            [](AuditRun& t) {
              // reveal() is tried again on each turn of the wait, which covers both a list still
              // loading and a row outside the visible part.
              ASSERT_TRUE(t.driver->waitUntil([&] { return t.driver->reveal("这个游戏很好玩") != nullptr; }));
              ASSERT_TRUE(t.driver->tapRow("这个游戏很好玩"));
            }},
           {"service",
            [](AuditRun& t) {
              t.back();
              ASSERT_TRUE(t.driver->tap("客服"));
            }},
       }},
  };
  return roads;
}

}  // namespace vx::test
