#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioTestSupport.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/core/VelmarSDK.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/ViewController.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "publisher-sdk/platform/kit/AlertController.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/ui/SdkEscapeKey.h"
#include "publisher-sdk/ui/ZQTHelperBtn.h"
#include "publisher-sdk/ui/ZQTWindowManager.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/TextView.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/usercentre/VXInputView.h"
#include "publisher-sdk/usercentre/VXPingCell.h"
#include "publisher-sdk/usercentre/VXSuTabBarVC.h"
#include "publisher-sdk/usercentre/VXSuUserVC.h"

namespace vx::test {
namespace {

class SessionScenarioTest : public PublisherScenarioTest {
 protected:
  void loggedIn() {
    launch();
    login();
    phoneLogin();
    ASSERT_EQ(out.loginSuccesses.size(), 1u);
  }
  // The floating button tapped: the user centre over the game, its mine page loaded.
  void openCentre() {
    auto button = ZQTHelperBtn::shared();
    ASSERT_FALSE(button->isHidden());
    ASSERT_TRUE(driver->tapView(*button));
    ASSERT_TRUE(driver->waitUntil([this] { return dynamic_cast<VXSuTabBarVC*>(root->presentedViewController()); }));
    ASSERT_TRUE(driver->waitUntil([this] { return world->count("sdkhomexiao/index") > homeLoads; }));
    driver->settle();
    homeLoads = world->count("sdkhomexiao/index");
  }
  std::string labelText(const std::string& id) {
    auto* label = dynamic_cast<kit::Label*>(driver->find(id));
    return label ? label->text() : "<none>";
  }

  std::size_t homeLoads = 0;
};

TEST_F(SessionScenarioTest, TheFloatingButtonOpensTheCentreAndSwitchedOffStaysHidden) {
  loggedIn();
  // Two coupons the sub-account holds, one it has yet to claim.
  const std::string sub = std::to_string(ShareVale::sharedInstance().xiaohao_id.value_or(0));
  world->coupons().addCoupon(sub, 51, "10", "50", FakeUserCentreServer::CouponState::kClaimed);
  world->coupons().addCoupon(sub, 52, "5", "30", FakeUserCentreServer::CouponState::kClaimed);
  world->coupons().addCoupon(sub, 53, "8", "40", FakeUserCentreServer::CouponState::kClaimable);
  openCentre();
  // The balances the world holds, the account logged in and the coupons held.
  EXPECT_EQ(labelText("ptbL"), std::to_string(world->pay().coins()));
  EXPECT_EQ(labelText("djqL"), std::to_string(world->pay().vouchers()));
  EXPECT_EQ(labelText("xinL"), std::to_string(world->pay().stars()));
  EXPECT_EQ(labelText("nameL"), std::string("账号：") + FakePublisherWorld::kPhone);
  EXPECT_EQ(labelText("couponNumL"), "共2张");
  EXPECT_EQ(world->requestsOn("sdkhomexiao/index").back().header("authorization"),
            std::string("Bearer ") + FakePublisherWorld::kToken);

  ASSERT_TRUE(driver->tap("doShowOrHideSuspenBtn:"));
  driver->advance(0.5);
  ASSERT_TRUE(driver->tapAlert("确定"));
  driver->advance(1);
  ASSERT_TRUE(driver->tap("goBack"));
  driver->advance(1);
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_TRUE(ZQTHelperBtn::shared()->isHidden());
  driver->advance(5);
  EXPECT_TRUE(ZQTHelperBtn::shared()->isHidden());
}

TEST_F(SessionScenarioTest, TheMinePageBindsAPhoneAndReadingAMessageTakesOneOffTheBadge) {
  world->centre().addMessage({1, "第一条", ""});
  world->centre().addMessage({2, "第二条", ""});
  loggedIn();
  openCentre();
  EXPECT_EQ(labelText("msgNumL"), "2");
  EXPECT_EQ(labelText("mobileL"), "去绑定");

  // Bind a phone: the row shows it masked, the world holds it.
  ASSERT_TRUE(driver->tap("showBangView"));
  ASSERT_TRUE(driver->typeInto("numF", "13900139000"));
  ASSERT_TRUE(driver->tap("doSendCode:"));
  driver->settle();
  ASSERT_TRUE(driver->typeInto("codeF", FakeAccountCentreServer::kSmsCode));
  ASSERT_TRUE(driver->tap("doCommit"));
  ASSERT_TRUE(driver->waitUntil([this] { return world->centre().boundPhone() == "13900139000"; }));
  ASSERT_TRUE(driver->waitUntil([this] { return labelText("mobileL") != "去绑定"; }));
  EXPECT_EQ(labelText("mobileL").find("13900139000"), std::string::npos);
  EXPECT_EQ(labelText("mobileL").substr(0, 3), "139");
  driver->advance(3);

  // Read one message: the badge counts one fewer.
  ASSERT_TRUE(driver->tap("消息"));
  driver->advance(1);
  ASSERT_TRUE(driver->waitUntil([this] { return driver->find("第一条") != nullptr; }));
  ASSERT_TRUE(driver->tapRow("第一条"));
  ASSERT_TRUE(driver->waitUntil([this] { return world->centre().isRead(1); }));
  driver->settle();
  EXPECT_FALSE(world->centre().isRead(2));
  auto* tabs = dynamic_cast<VXSuTabBarVC*>(root->presentedViewController());
  ASSERT_NE(tabs, nullptr);
  auto& mine = dynamic_cast<kit::NavigationController&>(*tabs->viewControllers().at(0));
  auto page = std::dynamic_pointer_cast<VXSuUserVC>(mine.viewControllers().front());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->msgNumL->text(), "1");
  EXPECT_FALSE(page->msgNumL->isHidden());
}

TEST_F(SessionScenarioTest, TheVoucherLedgerFiltersIncomeAndSpending) {
  world->centre().addLedger("Sdkhome/getdjqlog", 0, 3, 100);
  world->centre().addLedger("Sdkhome/paydjqlog", 1, 2, 95);
  loggedIn();
  openCentre();
  ASSERT_TRUE(driver->tap("goToBillVc"));
  driver->advance(1);
  ASSERT_TRUE(driver->waitUntil([this] { return driver->find("+100") != nullptr; }));
  EXPECT_EQ(driver->find("-95"), nullptr);
  ASSERT_TRUE(driver->tap("twoBtn"));
  ASSERT_TRUE(driver->waitUntil([this] { return driver->find("-95") != nullptr; }));
  EXPECT_EQ(driver->find("+100"), nullptr);
  auto spent = world->requestsOn("Sdkhome/paydjqlog");
  ASSERT_EQ(spent.size(), 1u);
  EXPECT_EQ(param(spent[0], "screen"), "1");
  EXPECT_EQ(spent[0].header("authorization"), std::string("Bearer ") + FakePublisherWorld::kToken);
}

// The world tells one story: the sub-account added at the login's chooser is
// the one the player logs in with and one the user centre's management lists;
// the cash desk shows the balance the mine page shows, and a payment takes
// from both.
TEST_F(SessionScenarioTest, ASubAccountAddedAtTheChooserLogsInAndEveryScreenShowsTheSameBalance) {
  launch();
  login();
  ASSERT_NO_FATAL_FAILURE(submitPhoneLogin());
  ASSERT_TRUE(driver->waitUntil([this] { return driver->find("doCloseBtnClick") || driver->find("大号"); }));
  if (driver->find("doCloseBtnClick")) {
    ASSERT_TRUE(driver->tap("doCloseBtnClick"));
  }
  ASSERT_TRUE(driver->waitUntil([this] { return driver->find("大号") != nullptr; }));
  ASSERT_TRUE(driver->tap("addSub:"));
  driver->advance(0.5);
  kit::ViewController* front = kit::UiHost::get().windows().front()->rootViewController().get();
  while (front && front->presentedViewController()) front = front->presentedViewController();
  auto* alert = dynamic_cast<kit::AlertController*>(front);
  ASSERT_NE(alert, nullptr) << ScreenDriver::dumpViewTree();
  alert->textFields().at(0)->setText("二号");
  ASSERT_TRUE(driver->tapAlert("确认"));
  ASSERT_TRUE(driver->waitUntil([this] { return world->count("loginxiao/addxiaohao") == 1; }));
  driver->advance(1);
  ASSERT_TRUE(driver->waitUntil([this] { return driver->find("二号") != nullptr; }));
  ASSERT_TRUE(driver->tapRow("二号"));
  ASSERT_TRUE(driver->waitUntil([this] { return !out.loginSuccesses.empty(); }));
  EXPECT_NE(out.loginSuccesses[0].find(std::string(FakePublisherWorld::kPhone) + "-sub"), std::string::npos);
  EXPECT_EQ(ShareVale::sharedInstance().xiaohao_nickName, "二号");
  driver->advance(1);

  openCentre();
  const std::string before = labelText("ptbL");
  ASSERT_TRUE(driver->tap("goToSubNameVC"));
  ASSERT_TRUE(driver->waitUntil([this] { return driver->find("二号") && driver->find("大号"); }));
  ASSERT_TRUE(driver->tap("backBtnClick"));
  driver->advance(1);
  ASSERT_TRUE(driver->tap("goBack"));
  driver->advance(1);

  // The desk: the same balance; paid in coins, both show what is left.
  pay("10");
  ASSERT_TRUE(driver->waitUntil([this] { return driver->find(world->coinBalanceText()) != nullptr; }));
  EXPECT_EQ(world->coinBalanceText(), "（余额:" + before + "平台币）");
  driver->settle();
  ASSERT_TRUE(driver->tapRow("平台币"));
  ASSERT_TRUE(driver->tap("doPay"));
  ASSERT_TRUE(driver->waitUntil([this] { return !out.pays.empty(); }));
  driver->advance(3);
  EXPECT_LT(world->pay().coins(), std::stoll(before));
  openCentre();
  EXPECT_EQ(labelText("ptbL"), std::to_string(world->pay().coins()));
}

// A password login hands out no token: the user centre answers all the same,
// with that account's figures.
TEST_F(SessionScenarioTest, APasswordLoginsUserCentreShowsItsAccount) {
  launch();
  login();
  ASSERT_NO_FATAL_FAILURE(submitPasswordLogin(FakePublisherWorld::kPassword));
  finishLoginSteps();
  ASSERT_EQ(out.loginSuccesses.size(), 1u);
  openCentre();
  EXPECT_EQ(labelText("nameL"), std::string("账号：") + FakePublisherWorld::kAccount);
  EXPECT_EQ(labelText("ptbL"), std::to_string(world->pay().coins()));
  EXPECT_EQ(world->requestsOn("sdkhomexiao/index").back().header("authorization"), "");
}

// Escape on the SDK's screens does what the topmost one's own back or close
// button does; with none up it stays the game's.
TEST_F(SessionScenarioTest, EscapeGoesBackOnTheTopmostScreenOnly) {
  launch();
  login();
  driver->settle();
  // The password page's reset form closes; the panel itself has no way back.
  ASSERT_TRUE(driver->tap("tab1"));
  driver->advance(1);
  ASSERT_TRUE(driver->tap("forgetPwd"));
  driver->advance(1);
  ASSERT_NE(driver->find("doClose"), nullptr);
  EXPECT_TRUE(sdkPressEscape());
  driver->advance(1);
  EXPECT_EQ(driver->find("doClose"), nullptr);
  EXPECT_TRUE(sdkPressEscape());
  driver->advance(1);
  EXPECT_TRUE(loginScreenShown());
  ASSERT_TRUE(driver->tap("tab0"));
  driver->advance(1);
  phoneLogin();
  ASSERT_EQ(out.loginSuccesses.size(), 1u);
  driver->advance(1);
  EXPECT_FALSE(sdkScreenShown());
  EXPECT_FALSE(sdkPressEscape()) << "the game's back key";

  openCentre();
  // A pushed page goes back to the mine page.
  ASSERT_TRUE(driver->tap("goToSubNameVC"));
  ASSERT_TRUE(driver->waitUntil([this] { return driver->find("backBtnClick") != nullptr; }));
  driver->advance(1);
  EXPECT_TRUE(sdkPressEscape());
  driver->advance(1);
  EXPECT_EQ(driver->find("backBtnClick"), nullptr);
  // An alert takes its cancel: the floating button stays on.
  ASSERT_TRUE(driver->tap("doShowOrHideSuspenBtn:"));
  driver->advance(0.5);
  EXPECT_TRUE(sdkPressEscape());
  driver->advance(1);
  EXPECT_FALSE(ShareVale::sharedInstance().isHideSuspend);
  ASSERT_NE(root->presentedViewController(), nullptr);
  EXPECT_EQ(root->presentedViewController()->presentedViewController(), nullptr) << "the alert went";
  // The centre's close button.
  EXPECT_TRUE(sdkPressEscape());
  driver->advance(1);
  EXPECT_EQ(root->presentedViewController(), nullptr);

  // The cash desk's back: the payment is left, nothing reported.
  pay("10");
  ASSERT_TRUE(driver->waitUntil([this] { return driver->find(world->coinBalanceText()) != nullptr; }));
  driver->settle();
  EXPECT_TRUE(sdkPressEscape());
  driver->advance(1);
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_TRUE(out.pays.empty());
}

// The comment row holding `shown`.
VXPingCell* sessionPingRow(kit::View* shown) {
  for (kit::View* v = shown; v; v = v->superview())
    if (auto* cell = dynamic_cast<VXPingCell*>(v)) return cell;
  return nullptr;
}

TEST_F(SessionScenarioTest, AGiftCodeIsCopiedAndACommentIsPostedAndLiked) {
  world->coupons().addGift(1, 2, "至尊礼包", "CODE-S3CRET-42", true);
  FakeCommentServer::Comment old;
  old.author = "a";
  old.content = "老玩家的评论";
  old.baseLikes = 3;
  const int oldId = world->comments().addComment(old);
  loggedIn();
  openCentre();

  // Welfare tab, its gift page: a claimed gift's code goes to the pasteboard.
  auto* tabs = dynamic_cast<VXSuTabBarVC*>(root->presentedViewController());
  ASSERT_NE(tabs, nullptr);
  ASSERT_TRUE(driver->tap("福利"));
  driver->advance(1);
  ASSERT_TRUE(driver->tap("礼包"));
  driver->advance(1);
  ASSERT_TRUE(driver->waitUntil([this] { return driver->find("复制") != nullptr; }));
  ASSERT_TRUE(driver->tap("复制"));
  EXPECT_EQ(kit::UiHost::get().pasteboard().string(), "CODE-S3CRET-42");
  driver->advance(3);

  // The board: a comment typed and sent reaches the world.
  ASSERT_TRUE(driver->tap("攻略"));
  driver->advance(1);
  ASSERT_TRUE(driver->tap("评论"));
  driver->advance(1);
  ASSERT_TRUE(driver->waitUntil([this] { return driver->find("老玩家的评论") != nullptr; }));
  VXPingCell* row = sessionPingRow(driver->find("老玩家的评论"));
  ASSERT_NE(row, nullptr);
  auto* board = dynamic_cast<VXInputView*>(driver->find("发送") ? driver->find("发送")->superview() : nullptr);
  ASSERT_NE(board, nullptr) << ScreenDriver::dumpViewTree();
  // The landscape page is shorter than the keyboard: the bar stays inside it,
  // where the player's touches reach it.
  ASSERT_TRUE(driver->tapView(board->textView()));
  driver->advance(1);
  ASSERT_TRUE(board->isEditingText());
  driver->type("新来的评论");
  ASSERT_TRUE(driver->tap("发送"));
  ASSERT_TRUE(driver->waitUntil([this] {
    for (const auto& c : world->comments().comments())
      if (c.content == "新来的评论") return true;
    return false;
  }));
  EXPECT_EQ(world->requestsOn("Sdkcomments/commit").back().header("authorization"),
            std::string("Bearer ") + FakePublisherWorld::kToken);
  driver->advance(3);
  EXPECT_FALSE(board->isEditingText());

  // A like: the count goes up, the button is spent, the world counts the player once.
  EXPECT_EQ(row->like.numberL->text(), "3");
  ASSERT_TRUE(driver->tap("doGoodBtnClick"));
  ASSERT_TRUE(driver->waitUntil([&] { return row->like.numberL->text() == "4"; }));
  EXPECT_FALSE(row->like.goodBtn->isEnabled());
  for (const auto& c : world->comments().comments())
    if (c.id == oldId) {
      EXPECT_EQ(c.likedBy.size(), 1u);
    }

  // The sort menu: its list opens below the title row and an option's tap
  // reloads the board in that order.
  const std::size_t loads = world->requestsOn("Sdkcomments/get").size();
  EXPECT_EQ(param(world->requestsOn("Sdkcomments/get").back(), "px"), "1");
  ASSERT_TRUE(driver->tap("按热度"));
  ASSERT_TRUE(driver->tap("按时间"));
  ASSERT_TRUE(driver->waitUntil([&] { return world->requestsOn("Sdkcomments/get").size() > loads; }));
  EXPECT_EQ(param(world->requestsOn("Sdkcomments/get").back(), "px"), "0");
  EXPECT_EQ(param(world->requestsOn("Sdkcomments/get").back(), "pagecode"), "1");
}

TEST_F(SessionScenarioTest, LogoutFromTheMinePageReportsMinusNineAndTheNextLoginNeedsThePlayer) {
  loggedIn();
  openCentre();
  ASSERT_TRUE(driver->tap("doLogout"));
  ASSERT_TRUE(driver->waitUntil([this] { return !out.loginFailures.empty(); }));
  driver->advance(1);
  EXPECT_EQ(out.loginFailures, std::vector<std::string>{"-9|注销"});
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_TRUE(ZQTHelperBtn::shared()->isHidden());
  EXPECT_FALSE(ZQTHelperBtn::shared()->timerRunning());

  login();
  driver->advance(1);
  driver->settle();
  EXPECT_TRUE(loginScreenShown());
  EXPECT_EQ(world->count("Login/auto_login"), 0u);
  EXPECT_EQ(out.loginSuccesses.size(), 1u);
}

TEST_F(SessionScenarioTest, OnlineTimeUploadsEvery120SecondsUntilTheWorldSaysStopOrTheGameLogsOut) {
  struct Row {
    const char* name;
    bool refused;  // the world answers -2: time is up
  } rows[] = {{"logout", false}, {"refused", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    restartGame();
    world = std::make_unique<FakePublisherWorld>(*server);
    loggedIn();
    const std::size_t before = world->count("login/setTime");
    driver->advance(119);
    driver->settle();
    EXPECT_EQ(world->count("login/setTime"), before);
    driver->advance(1);
    // One step of slack: a clock moved in 0.05 s steps may stop a rounding
    // error short of the tick.
    ASSERT_TRUE(driver->waitUntil([&] { return world->count("login/setTime") == before + 1; }, 0.05));
    EXPECT_EQ(world->requestsOn("login/setTime").back().header("authorization"),
              std::string("Bearer ") + FakePublisherWorld::kToken);
    if (row.refused) {
      world->accounts().setOnlineStatus(-2);
      driver->advance(120);
      ASSERT_TRUE(driver->waitUntil([&] { return world->count("login/setTime") == before + 2; }, 0.05));
      driver->settle();
      driver->advance(0.5);
      // The game-over cover lies over the top window now and takes every touch.
      auto windows = kit::UiHost::get().windows();
      ASSERT_FALSE(windows.empty());
      ASSERT_FALSE(windows.front()->subviews().empty());
      EXPECT_NE(dynamic_cast<VXGameOverView*>(windows.front()->subviews().back().get()), nullptr)
          << ScreenDriver::dumpViewTree();
      EXPECT_NE(dynamic_cast<VXGameOverView*>(kit::UiHost::get().hitTest(kit::Point{284, 160})), nullptr);
    } else {
      VelmarSDK::LoginOut();
      driver->settle();
    }
    const std::size_t stopped = world->count("login/setTime");
    driver->advance(360);
    driver->settle();
    EXPECT_EQ(world->count("login/setTime"), stopped);
  }
}

}  // namespace
}  // namespace vx::test
