/*
 * Drives the user centre's first tab against a fake account-centre server and checks what the page
 * shows, what it asks for and what it leaves behind in ShareVale and the floating button. A test
 * sets the home reply, opens the centre, then calls the page's actions or taps controls by
 * identifier. Animations move on with advance(), while replies need settle() or pumpUntil(), so a
 * check made before the right one sees the old state. ShareVale and the floating button are
 * singletons shared with the login facade, which is how a logout on this page reaches the game's
 * failure callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UserCentreTabTestSupport.h"
#include "publisher-sdk/core/VelmarSDK.h"
#include "publisher-sdk/login/VXLoginRzView.h"
#include "publisher-sdk/login/VXLoginVC.h"
#include "publisher-sdk/login/VXLoginWebView.h"
#include "publisher-sdk/login/VXSuForgetView.h"
#include "publisher-sdk/platform/kit/CountdownButton.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/usercentre/VXSuBillVC.h"
#include "publisher-sdk/usercentre/VXSuCouponVC.h"
#include "publisher-sdk/usercentre/VXSuOrderVC.h"
#include "publisher-sdk/usercentre/VXSuSecurityForms.h"
#include "publisher-sdk/usercentre/VXSuSubNameVC.h"
#include "publisher-sdk/usercentre/VXSuWebVC.h"
#include "publisher-sdk/usercentre/VXUserMsgVC.h"

namespace vx::test {
namespace {

class MinePageTest : public UserCentreTabTest {
 protected:
  // The reply has to be in place before the centre opens, because the page asks for it on its
  // first appearance. A home set afterwards shows only after the next load.
  void openWithHome(FakeAccountCentreServer::Home home) {
    centre->setHome(std::move(home));
    openCentre();
  }
  // Ids run from 1 to n: 3 adds messages 1, 2 and 3 with the texts m1, m2 and m3, and 0 adds
  // nothing.
  void addUnread(int n) {
    for (int i = 1; i <= n; ++i) centre->addMessage({i, "m" + std::to_string(i), ""});
  }
  // The login screen open in its own window.
  static std::shared_ptr<VXLoginVC> loginScreen() {
    // Takes the first window whose root is a navigation stack with the login screen at its bottom,
    // and gives null when there is none, so callers assert on the result before using it.
    for (const auto& w : kit::UiHost::get().windows()) {
      auto* stack = dynamic_cast<kit::NavigationController*>(w->rootViewController().get());
      // An empty stack must be skipped: front() on an empty vector is undefined.
      if (!stack || stack->viewControllers().empty()) continue;
      if (auto screen = std::dynamic_pointer_cast<VXLoginVC>(stack->viewControllers().front())) return screen;
    }
    return nullptr;
  }
  // Leaves login/oneRegister out of the total, so a before-and-after comparison holds whether or
  // not that request lands in between.
  std::size_t requestsBesideOneTap() const { return fake->requestCount() - requestsTo("login/oneRegister"); }
  // Pops the page on top of the mine tab and lets the reload land.
  void popBack() {
    // The order matters: the page below reloads when it reappears, so the slide has to finish
    // before settle() has a request to wait for. A failed ASSERT here leaves only this helper, not
    // the test that called it.
    tabNav(0).pop(true);
    advance(kit::ViewController::kTransitionSeconds);
    ASSERT_TRUE(settle());
  }
};

TEST_F(MinePageTest, TheUnreadBadgeFollowsTheCountAndTheMessagesReadCallback) {
  // A reply without the count and a reply with a count of 0 are separate rows, since both must
  // hide the badge.
  struct Row {
    const char* name;
    int unread;
    bool omit;
    bool shown;
    const char* afterRead;  // nullptr: hidden after one read
  } rows[] = {
      {"missing", 0, true, false, nullptr}, {"zero", 0, false, false, nullptr},
      {"three", 3, false, true, "2"},       {"one", 1, false, true, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new server for each row starts without messages. Otherwise the three from one row would
    // add to the one of the next.
    centre = std::make_unique<FakeAccountCentreServer>(*fake);
    addUnread(row.unread);
    FakeAccountCentreServer::Home home;
    home.omitUnread = row.omit;
    openWithHome(home);
    EXPECT_EQ(!mine().msgNumL->isHidden(), row.shown);
    if (row.shown) {
      EXPECT_EQ(mine().msgNumL->text(), std::to_string(row.unread));
      // Tag 11 is the entry to the messages page. The cast is to a reference, so a view of another
      // type throws std::bad_cast instead of passing on quietly.
      mine().goToOtherVC(dynamic_cast<kit::Button&>(*mine().btnsView->viewWithTag(11)));
      auto* messages = dynamic_cast<VXUserMsgVC*>(top());
      ASSERT_NE(messages, nullptr);
      ASSERT_TRUE(messages->refreshBlock);
      // Running the callback by hand counts as one message read: 3 becomes 2 and the badge stays,
      // 1 becomes 0 and it hides. Nothing is pumped before the checks, so the page must change the
      // count itself, not ask the server for it.
      messages->refreshBlock();
      if (row.afterRead) {
        EXPECT_FALSE(mine().msgNumL->isHidden());
        EXPECT_EQ(mine().msgNumL->text(), row.afterRead);
      } else {
        EXPECT_TRUE(mine().msgNumL->isHidden());
      }
    }
    // The next row opens the centre again, so this one has to be fully closed first, its closing
    // animation included.
    mine().goBack();
    advance(1);
    ASSERT_FALSE(centreOpen());
  }
}

TEST_F(MinePageTest, TheAccountCardFromTheReply) {
  // Without a VIP picture payPicLeft is 5, with one it is 60. An empty nicename falls back to the
  // placeholder 昵称.
  struct Row {
    const char* vippic;
    const char* nicename;
    bool vipShown;
    double payPicLeft;
    const char* nick;
  } rows[] = {
      {"", "", false, 5, "昵称"},
      {"https://img.example/vip.png", "阿明", true, 60, "阿明"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.nicename);
    FakeAccountCentreServer::Home home;
    home.vippic = row.vippic;
    home.nicename = row.nicename;
    openWithHome(home);
    // Fetched again for each row, because the centre is closed and reopened in between and a
    // reference from the last row would point at the earlier page.
    VXSuUserVC& page = mine();
    EXPECT_EQ(!page.vipPic->isHidden(), row.vipShown);
    EXPECT_EQ(page.payPicLeft, row.payPicLeft);
    EXPECT_EQ(page.nickL->text(), row.nick);
    EXPECT_EQ(page.nameL->text(), "账号：player1");
    EXPECT_EQ(page.xiaohao_nickL->text(), "小号名：小明");
    // Joined with bars so that one comparison covers three labels and a failure prints all of
    // them.
    EXPECT_EQ(page.ptbL->text() + "|" + page.djqL->text() + "|" + page.xinL->text(), "12|3|7");
    // The amount is set as attributed text, an optional that must hold a value before it is read
    // below.
    ASSERT_TRUE(page.couponMoneyL->attributedText().has_value());
    EXPECT_EQ(page.couponMoneyL->attributedText()->string(), "￥30");
    EXPECT_EQ(page.couponNumL->text(), "共2张");
    EXPECT_EQ(page.rzL->text(), "未认证");
    EXPECT_EQ(page.versionL->text(), "4");
    page.goBack();
    advance(1);
  }
}

TEST_F(MinePageTest, BindingAndUnbindingTurnThePhoneRowAndTheResetEntry) {
  openWithHome({});
  VXSuUserVC& page = mine();
  EXPECT_EQ(page.mobileTitleL->text(), "手机绑定");
  EXPECT_EQ(page.mobileL->text(), "去绑定");
  // Without a bound phone the reset entry only toasts. The cover having no superview shows that no
  // form came up.
  tapControl(page.view(), "showForgetView");
  EXPECT_EQ(lastToast(page.view()), "请先绑定手机号");
  EXPECT_EQ(page.coverView()->superview(), nullptr);

  tapControl(page.view(), "showBangView");
  auto bang = page.bangView();
  ASSERT_NE(bang, nullptr);
  EXPECT_EQ(bang->superview(), page.coverView().get());
  // Over the whole user centre: a form's buttons lie over the tab bar, not under it.
  EXPECT_EQ(page.coverView()->superview(), &tabs->view());
  EXPECT_EQ(page.coverView()->frame(), tabs->view().bounds());
  bang->numF->setText("13812341234");
  bang->codeF->setText(FakeAccountCentreServer::kSmsCode);
  tapControl(*bang, "doCommit");
  // Binding is a round trip to the server, so the test waits for the flag. Labels, toast and
  // removal of the cover are then checked with no further wait: they must change together with it.
  ASSERT_TRUE(pumpUntil([&] { return page.isBang(); }));
  EXPECT_EQ(page.mobileTitleL->text(), "更换手机号");
  // The middle four digits are masked: 13812341234 shows as 138****1234.
  EXPECT_EQ(page.mobileL->text(), "138****1234");
  EXPECT_EQ(lastToast(page.view()), "绑定成功");
  EXPECT_EQ(page.coverView()->superview(), nullptr);

  // The same entry now opens the unbinding form, because a phone is bound. This form is given only
  // a code, no number.
  tapControl(page.view(), "showBangView");
  auto jie = page.jieView();
  ASSERT_NE(jie, nullptr);
  EXPECT_EQ(jie->superview(), page.coverView().get());
  jie->codeF->setText(FakeAccountCentreServer::kSmsCode);
  tapControl(*jie, "doCommit");
  ASSERT_TRUE(pumpUntil([&] { return !page.isBang(); }));
  EXPECT_EQ(page.mobileTitleL->text(), "手机绑定");
  EXPECT_EQ(page.mobileL->text(), "去绑定");
  EXPECT_EQ(lastToast(page.view()), "解绑成功");
  // Asks the server too, so a page that only changed its own labels would fail here.
  EXPECT_EQ(centre->boundPhone(), "");
  tapControl(page.view(), "showForgetView");
  EXPECT_EQ(lastToast(page.view()), "请先绑定手机号");

  // A bound phone from the server opens the reset form on the same cover.
  centre->setBoundPhone("13912345678");
  // The line above changes the server alone; the page learns of the new number only by loading
  // again.
  page.loadData();
  ASSERT_TRUE(settle());
  EXPECT_EQ(page.mobileL->text(), "139****5678");
  tapControl(page.view(), "showForgetView");
  ASSERT_NE(page.forgetView(), nullptr);
  EXPECT_EQ(page.forgetView()->superview(), page.coverView().get());
  EXPECT_TRUE(page.forgetView()->isShowCover());
}

TEST_F(MinePageTest, TheRealNameFormOpensOnlyWhenUnverifiedAndShowsItsDetailsPage) {
  FakeAccountCentreServer::Home home;
  home.realName = true;
  openWithHome(home);
  VXSuUserVC& page = mine();
  EXPECT_EQ(page.rzL->text(), "已认证");
  // For a verified player the entry does nothing, and the cover stays off the screen.
  tapControl(page.view(), "goToRz");
  EXPECT_EQ(page.coverView()->superview(), nullptr);

  // Set directly on the page, with no request. The label has to follow the setter.
  page.setIsRz(false);
  EXPECT_EQ(page.rzL->text(), "未认证");
  tapControl(page.view(), "goToRz");
  auto rz = page.rzView();
  ASSERT_NE(rz, nullptr);
  EXPECT_TRUE(rz->isShowCover);
  EXPECT_EQ(rz->superview(), page.coverView().get());
  ASSERT_TRUE(rz->goToDetail);
  // The form only calls back; the page builds the web view and puts it inside the form, not on the
  // cover beside it.
  rz->goToDetail();
  ASSERT_NE(page.webView(), nullptr);
  EXPECT_EQ(page.webView()->superview(), rz.get());
  EXPECT_EQ(page.webView()->name(), "防沉迷系统详情");
  EXPECT_EQ(page.webView()->url(), apiUrl() + "Agreement/Information2");
  // Stands for a verification that went through: the page marks the player verified and toasts.
  rz->rzBlock();
  EXPECT_TRUE(page.isRz());
  EXPECT_EQ(lastToast(page.view()), "认证成功");
}

TEST_F(MinePageTest, TheFloatingButtonSwitchedOffStaysHiddenAtCloseEvenIfSwitchedBackOn) {
  openWithHome({});
  VXSuUserVC& page = mine();
  ASSERT_TRUE(page.suspendStatusBtn->isSelected());
  // "取消" changes nothing.
  tapControl(page.view(), "doShowOrHideSuspenBtn:");
  auto* alert = dynamic_cast<kit::AlertController*>(tabs->presentedViewController());
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->alertTitle(), "温馨提示");
  EXPECT_EQ(alert->message(), "确定关闭悬浮窗？关闭后需要重新启动游戏才能显示悬浮窗");
  alert->tapAction("取消");
  advance(1);
  EXPECT_TRUE(page.suspendStatusBtn->isSelected());
  EXPECT_FALSE(ShareVale::sharedInstance().isHideSuspend);

  tapControl(page.view(), "doShowOrHideSuspenBtn:");
  alert = dynamic_cast<kit::AlertController*>(tabs->presentedViewController());
  ASSERT_NE(alert, nullptr);
  alert->tapAction("确定");
  advance(1);
  // After 确定 the switch goes off and the shared flag is set, but the centre stays open.
  EXPECT_FALSE(page.suspendStatusBtn->isSelected());
  EXPECT_TRUE(ShareVale::sharedInstance().isHideSuspend);
  EXPECT_TRUE(centreOpen());

  // Switching back on asks nothing and turns the switch on, yet the flag stays set. That is why
  // the floating button is still hidden once the centre closes, as the alert's text announced.
  tapControl(page.view(), "doShowOrHideSuspenBtn:");
  EXPECT_TRUE(page.suspendStatusBtn->isSelected());
  EXPECT_EQ(tabs->presentedViewController(), nullptr);
  EXPECT_TRUE(ShareVale::sharedInstance().isHideSuspend);
  tapControl(page.view(), "goBack");
  advance(1);
  EXPECT_FALSE(centreOpen());
  EXPECT_TRUE(ZQTHelperBtn::shared()->isHidden());
}

TEST_F(MinePageTest, ThePageAsksOnceOnFirstAppearanceAndAgainAfterEachReturn) {
  openWithHome({});
  ASSERT_EQ(requestsTo("sdkhomexiao/index"), 1u);
  // Besides the count, the request must name the player, the game, the sub-account and the
  // channel.
  auto sent = requestsOn("sdkhomexiao/index").at(0);
  EXPECT_EQ(param(sent, "username"), "player1");
  EXPECT_EQ(param(sent, "appid"), "a3");
  EXPECT_EQ(param(sent, "gid"), "g7");
  EXPECT_EQ(param(sent, "xiaohao_id"), "42");
  EXPECT_EQ(param(sent, "cpsId"), "c9");
  EXPECT_TRUE(tabNav(0).isNavigationBarHidden());

  tapControl(mine().view(), "goToCouponVc");
  advance(kit::ViewController::kTransitionSeconds);
  ASSERT_TRUE(settle());
  EXPECT_FALSE(tabNav(0).isNavigationBarHidden());
  // Opening a page over this one sends no home request; the count rises only when the page comes
  // back into view.
  EXPECT_EQ(requestsTo("sdkhomexiao/index"), 1u);
  popBack();
  EXPECT_EQ(requestsTo("sdkhomexiao/index"), 2u);
  EXPECT_TRUE(tabNav(0).isNavigationBarHidden());

  // Leaving for another tab and returning counts as a reappearance as well, hence the third
  // request.
  tabs->tapTab(3);
  tabs->tapTab(0);
  ASSERT_TRUE(settle());
  EXPECT_EQ(requestsTo("sdkhomexiao/index"), 3u);
}

TEST_F(MinePageTest, AFailedRequestToastsAndKeepsThePage) {
  // A refusal carries the server's own words in "b", which are toasted as they are. A closed
  // connection has no words, so a fixed text is shown.
  struct Row {
    const char* name;
    FakeReply reply;
    const char* toast;
  } rows[] = {
      {"refused", FakeReply::scrambled(replyObject({{"a", 0}, {"b", "登录已失效"}})), "登录已失效"},
      {"unreachable", FakeReply::closed(), "服务器错误"},
  };
  openWithHome({});
  VXSuUserVC& page = mine();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fake->script("sdkhomexiao/index", row.reply);
    page.loadData();
    // The two rows expect different toasts, so the one left from the first row cannot end the
    // second row's wait early.
    ASSERT_TRUE(pumpUntil([&] { return lastToast(page.view()) == row.toast; }));
    // Values from the earlier good reply must survive a failed reload.
    EXPECT_EQ(page.nameL->text(), "账号：player1");
    EXPECT_EQ(page.ptbL->text(), "12");
  }
}

TEST_F(MinePageTest, TheEntriesOpenTheirPages) {
  ShareVale::sharedInstance().iosWapBoxUrl = std::string("https://box.example/wap");
  FakeAccountCentreServer::Home home;
  home.avatar = "https://img.example/me.png";
  openWithHome(home);
  VXSuUserVC& page = mine();
  // Tag 10 hands the configured address to the system's opener instead of pushing a page.
  page.goToOtherVC(dynamic_cast<kit::Button&>(*page.btnsView->viewWithTag(10)));
  EXPECT_EQ(opener->opened(), std::vector<std::string>{"https://box.example/wap"});

  // Each check casts the top controller, and a wrong page gives null and fails rather than
  // crashes. The three bill entries share one class and differ in two flags: isPtb for coins,
  // isStars for stars, neither for the plain bill.
  struct Row {
    const char* id;
    std::function<bool(kit::ViewController*)> check;
  } rows[] = {
      {"goToPtbVc", [](kit::ViewController* vc) { auto* b = dynamic_cast<VXSuBillVC*>(vc); return b && b->isPtb && !b->isStars; }},
      {"goToBillVc", [](kit::ViewController* vc) { auto* b = dynamic_cast<VXSuBillVC*>(vc); return b && !b->isPtb && !b->isStars; }},
      {"goToStarsVc", [](kit::ViewController* vc) { auto* b = dynamic_cast<VXSuBillVC*>(vc); return b && b->isStars && !b->isPtb; }},
      {"goToCouponVc", [](kit::ViewController* vc) { return dynamic_cast<VXSuCouponVC*>(vc) != nullptr; }},
      {"预约", [](kit::ViewController* vc) { return dynamic_cast<VXSuOrderVC*>(vc) != nullptr; }},
      {"goToSubNameVC", [](kit::ViewController* vc) {
         // The sub-account page needs two things from this one: the avatar out of the home reply
         // and a block to run on logout.
         auto* s = dynamic_cast<VXSuSubNameVC*>(vc);
         return s && s->iconUrl == "https://img.example/me.png" && s->logoutBlock;
       }},
      {"goToWebVc", [this](kit::ViewController* vc) {
         auto* w = dynamic_cast<VXSuWebVC*>(vc);
         return w && w->name == "用户头衔等级说明" && w->url == apiUrl() + "Agreement/tx" && w->isShowSuperVc;
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    // This action is called directly, while the other rows tap a control found by its identifier.
    if (std::string(row.id) == "goToWebVc") {
      page.goToWebVc();
    } else {
      tapControl(page.view(), row.id);
    }
    advance(kit::ViewController::kTransitionSeconds);
    EXPECT_TRUE(row.check(top()));
    // Two controllers, the mine page and the one pushed. popBack() then restores the single page
    // the next row starts from.
    EXPECT_EQ(tabNav(0).viewControllers().size(), 2u);
    popBack();
  }
}

TEST_F(MinePageTest, TheSmartServiceNeedsItsSettings) {
  openWithHome({});
  // Emptied first, so the setting's name found below can only come from this tap.
  log.clear();
  tapControl(mine().view(), "智能客服");
  EXPECT_EQ(tabNav(0).viewControllers().size(), 1u);
  EXPECT_NE(log.joined().find("chatBaseUrl"), std::string::npos);
  EXPECT_TRUE(toasts(mine().view()).empty());

  // Settings are replaced while the centre is open and the very next tap uses them, so the page
  // must read them when tapped, not when it opens.
  useSettings(transportSettings(fake->origin(), R"(,"VELMAR_GAMEID":"g7","VELMAR_APPID":"a3","channel":"c9",)"
                                                R"("chatBaseUrl":"https://chat.example","sysNum":"n 1","sourceId":"s&2")"));
  tapControl(mine().view(), "智能客服");
  advance(kit::ViewController::kTransitionSeconds);
  auto* web = dynamic_cast<VXSuWebVC*>(top());
  ASSERT_NE(web, nullptr);
  EXPECT_EQ(web->name, "智能客服");
  // Both values are percent-encoded: "n 1" becomes n%201 and "s&2" becomes s%262. A bare & would
  // cut the sourceId value short.
  EXPECT_EQ(web->url, "https://chat.example/webchatbot/h5chat.html?sysNum=n%201&sourceId=s%262&lang=zh_CN");
}

TEST_F(MinePageTest, CopyAndAutoLoginSwitch) {
  openWithHome({});
  VXSuUserVC& page = mine();
  tapControl(page.view(), "doCopy");
  // The account line is copied with its label, the sub-account's name below it without one.
  EXPECT_EQ(kit::UiHost::get().pasteboard().string(), "账号：player1\n小明");
  // The toast comes a moment later, not with the tap: none yet here, present after 0.1 seconds.
  EXPECT_TRUE(toasts(page.view()).empty());
  advance(0.1);
  EXPECT_EQ(lastToast(page.view()), "账号复制成功");

  auto& share = ShareVale::sharedInstance();
  // Switch and flag are opposites: selected means isNotAutoLogin() is false, so the first tap sets
  // the flag and the second clears it.
  ASSERT_TRUE(page.autoLoginBtn->isSelected());
  tapControl(page.view(), "doAutoLoginBtnClick:");
  EXPECT_TRUE(share.isNotAutoLogin());
  tapControl(page.view(), "doAutoLoginBtnClick:");
  EXPECT_FALSE(share.isNotAutoLogin());
}

TEST_F(MinePageTest, LogoutEndsTheSessionReportsMinusNineAndTheNextLoginAsksNothing) {
  std::vector<std::pair<std::int64_t, std::string>> failures;
  auto& share = ShareVale::sharedInstance();
  share.setLoginStyle(2);
  // This login is opened only to get hold of the failure block the facade builds around the
  // callback; the screen is closed again before the centre opens.
  VelmarSDK::loadLoginViewResultSuccess(
      [](const std::string&, const std::string&, const std::string&, const std::string&) {},
      [&](std::int64_t code, const std::string& message) { failures.push_back({code, message}); });
  auto login = loginScreen();
  ASSERT_NE(login, nullptr);
  // What a finished login hands the button: the facade's own failure block.
  ZQTHelperBtn::shared()->FailedBlock = login->FailedBlock;
  login->goBackToPreviousWindow();
  advance(1);

  // Builds the session that logout has to undo: style 1, a token and a running timer. Style 1
  // differs from the 2 expected afterwards, so the check shows a real change.
  share.setLoginStyle(1);
  share.setIsNotAutoLogin(false);
  share.setLoginToken(std::string(FakeAccountCentreServer::kToken));
  ZQTHelperBtn::shared()->startTimer();
  openCentre();
  tapControl(mine().view(), "doLogout");
  // Reported once and during the tap itself, before time moves or any reply is pumped.
  EXPECT_EQ(failures, (std::vector<std::pair<std::int64_t, std::string>>{{-9, "注销"}}));
  EXPECT_EQ(share.loginStyle(), 2u);
  EXPECT_FALSE(share.loginToken().has_value());
  EXPECT_FALSE(ZQTHelperBtn::shared()->timerRunning());
  advance(kit::ViewController::kTransitionSeconds);
  EXPECT_FALSE(centreOpen());
  EXPECT_TRUE(ZQTHelperBtn::shared()->isHidden());
  ASSERT_TRUE(pumpUntil([&] { return requestsTo("login/logout") == 1; }));
  // The request still carries the token although the local copy was already gone above, so logout
  // has to take it before clearing it.
  EXPECT_EQ(requestsOn("login/logout")[0].header("authorization"), std::string("Bearer ") + FakeAccountCentreServer::kToken);

  const std::size_t before = requestsBesideOneTap();
  VelmarSDK::loadLoginViewResultSuccess(
      [](const std::string&, const std::string&, const std::string&, const std::string&) {},
      [&](std::int64_t code, const std::string& message) { failures.push_back({code, message}); });
  auto again = loginScreen();
  ASSERT_NE(again, nullptr);
  // Time for an automatic login to send something, if there were one. Neither a request nor a
  // second callback may appear.
  pumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(requestsBesideOneTap(), before);
  EXPECT_EQ(failures.size(), 1u);
  again->goBackToPreviousWindow();
  advance(1);
}

}  // namespace
}  // namespace vx::test
