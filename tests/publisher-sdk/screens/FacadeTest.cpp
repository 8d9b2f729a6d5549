/*
 * Drives the static VelmarSDK entry points as a game would and checks what comes back through
 * callbacks, the UI host's windows and the fake server's request list. A launch fetches the
 * settings reply, and the address in it decides whether later logins open a screen or add an
 * update view and fail. The screen, order and logout tests reach through to the shared objects
 * behind the facade (ShareVale, VXPayOrderContext, ZQTHelperBtn, VXPayPlug). Those outlive a
 * single call, so tests that loop over cases reset the fake server between rounds and wait for
 * exact request counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PayDeskTestSupport.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/core/VXSdkInitUtil.h"
#include "publisher-sdk/core/VelmarSDK.h"
#include "publisher-sdk/login/VXLoginVC.h"
#include "publisher-sdk/platform/NotificationCenter.h"

namespace vx::test {
namespace {

struct FacadeLoginCall {
  std::int64_t code;
  std::string message;
};

class FacadeTest : public PayDeskTest {
 protected:
  // The nibs go into the builders of the UI host that is current at this point, so the
  // registration follows the base set-up.
  void SetUp() override {
    PayDeskTest::SetUp();
    registerLaunchNibs(kit::UiHost::get().builders());
  }
  void TearDown() override {
    // Open login screens hold their own windows; let them go.
    for (const auto& screen : screens()) {
      // Moving the window out of the screen leaves the local as holder while it is hidden and
      // loses its root controller. That undoes the ring in which a screen holds its window and the
      // window, through its root, holds the screen. screens() returned its own list, so hiding
      // windows here does not disturb the loop.
      auto window = std::move(screen->keyWindow);
      window->hide();
      window->setRootViewController(nullptr);
    }
    VXSdkInitUtil::distroyInstance();
    PayDeskTest::TearDown();
  }

  // Answers the settings request with the given address, launches, and returns once the reply has
  // been handled. The wait is for a count of exactly one, so a second call in the same test needs
  // fake->reset() first. A failed ASSERT leaves only this helper, not the calling test.
  void launchWithUrl(const std::string& url) {
    fake->route("Service/getkefu", [url](const FakeRequest&) {
      return FakeReply::scrambled(replyObject({{"code", 1}, {"msg", "ok"}, {"data", replyObject({{"url", url}})}}));
    });
    VelmarSDK::didFinishLaunching();
    ASSERT_TRUE(pumpUntil([this] { return requestsTo("Service/getkefu") == 1; }));
    ASSERT_TRUE(pumpUntilAnswered());
  }
  // Drops a success and records each failure in `failures`, so a test that expects a login screen
  // checks that `failures` stayed empty.
  void login() {
    VelmarSDK::loadLoginViewResultSuccess(
        [](const std::string&, const std::string&, const std::string&, const std::string&) {},
        [this](std::int64_t code, const std::string& message) { failures.push_back({code, message}); });
  }
  // Finds login screens through the host's windows. A window's root may be the navigation
  // controller itself or a controller inside one; both are tried. Only the bottom controller of
  // the stack is looked at, so a login screen with further pages pushed on top still counts.
  std::vector<std::shared_ptr<VXLoginVC>> screens() const {
    std::vector<std::shared_ptr<VXLoginVC>> found;
    for (const auto& w : kit::UiHost::get().windows()) {
      auto* nav = w->rootViewController() ? w->rootViewController()->navigationController() : nullptr;
      auto* stack = dynamic_cast<kit::NavigationController*>(w->rootViewController().get());
      if (!stack) stack = nav;
      if (!stack || stack->viewControllers().empty()) continue;
      if (auto screen = std::dynamic_pointer_cast<VXLoginVC>(stack->viewControllers().front())) found.push_back(screen);
    }
    return found;
  }
  std::size_t updateViews() {
    std::size_t n = 0;
    // The comparison adds 1 for a subview that is a VXUpdateView and 0 for any other.
    for (const auto& view : game().subviews()) n += dynamic_cast<VXUpdateView*>(view.get()) != nullptr;
    return n;
  }

  std::vector<FacadeLoginCall> failures;
};

TEST_F(FacadeTest, LoginBeforeTheSettingsReplyOpensTheScreenAndConvertsItsCodes) {
  std::vector<std::string> successes;
  VelmarSDK::loadLoginViewResultSuccess(
      [&](const std::string& t, const std::string& u, const std::string& s, const std::string& rz) {
        successes.push_back(t + "|" + u + "|" + s + "|" + rz);
      },
      [this](std::int64_t code, const std::string& message) { failures.push_back({code, message}); });
  auto opened = screens();
  ASSERT_EQ(opened.size(), 1u);
  // The failure block is copied out before the success block runs, so the loop below can call it
  // whatever a success does to the screen.
  auto screenFailed = opened[0]->FailedBlock;
  opened[0]->SuccessBlock("1700000000", "sub_1", "sig", "1");
  EXPECT_EQ(successes, std::vector<std::string>{"1700000000|sub_1|sig|1"});

  // The screen reports codes as text and the game gets a number. Leading blanks and a sign are
  // accepted and reading stops at the first character that is no digit, so "+12x" gives 12; text
  // without leading digits, or none at all, gives 0.
  const std::pair<const char*, std::int64_t> codes[] = {
      {"501", 501}, {"-8", -8}, {"+12x", 12}, {"  7", 7}, {"abc", 0}, {"", 0}};
  for (const auto& [code, expected] : codes) {
    SCOPED_TRACE(code);
    failures.clear();
    screenFailed("服务器错误", code);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].code, expected);
    EXPECT_EQ(failures[0].message, "服务器错误");
  }
}

TEST_F(FacadeTest, AnUpdateAddressClosesTheGateAndEachLoginAddsOneView) {
  launchWithUrl("https://update.example/new");
  // The launch alone adds the first view. The two logins then bring the count to 2 and 3, hence 2u
  // + i in the loop.
  EXPECT_EQ(updateViews(), 1u);
  for (int i = 0; i < 2; ++i) {
    login();
    EXPECT_EQ(updateViews(), 2u + i);
  }
  // With the gate closed a login never gets as far as a screen; the caller is told through the
  // failure callback instead, once per attempt.
  EXPECT_TRUE(screens().empty());
  ASSERT_EQ(failures.size(), 2u);
  for (const auto& f : failures) {
    EXPECT_EQ(f.code, -10);
    EXPECT_EQ(f.message, "SDK需要更新");
  }
  // The view's one action leaves for the update page.
  for (const auto& view : game().subviews()) {
    if (auto* update = dynamic_cast<VXUpdateView*>(view.get())) {
      update->updateButton->sendActions(kit::ControlEvent::kTouchUpInside);
      // Three views are present by now and the expected list holds the address once, so only the
      // first is pressed.
      break;
    }
  }
  EXPECT_EQ(opener->opened(), std::vector<std::string>{"https://update.example/new"});
}

TEST_F(FacadeTest, ASettingsReplyWithoutAUsableAddressKeepsTheGateOpen) {
  for (const char* url : {"", "not a url", "javascript:alert(1)"}) {
    SCOPED_TRACE(url);
    // launchWithUrl waits for the first settings request, so each round must start with no
    // requests counted. The account server's answers are set up anew on the emptied fake.
    fake->reset();
    accounts = std::make_unique<FakeAccountServer>(*fake);
    launchWithUrl(url);
    login();
  }
  EXPECT_EQ(updateViews(), 0u);
  // Screens from earlier rounds stay open, so three rounds with an open gate leave three.
  EXPECT_EQ(screens().size(), 3u);
  EXPECT_TRUE(failures.empty());
}

// Two checks differ here: an ftp address is enough to close the gate at launch, while the step
// that opens the page turns it down. Compare the javascript address in the test above, which does
// not even close the gate.
TEST_F(FacadeTest, AnUpdateAddressOfAnotherSchemeShowsTheViewButOpensNothing) {
  launchWithUrl("ftp://update.example/new");
  ASSERT_EQ(updateViews(), 1u);
  VXSdkInitUtil::sharedInstance().showAlterView()->goToUrl();
  EXPECT_TRUE(opener->opened().empty());
}

TEST_F(FacadeTest, LogoutHidesTheButtonStopsTheTimerReportsAndForgetsTheToken) {
  // Logout must end in the same state whether or not the upload timer was running.
  for (bool timer : {true, false}) {
    SCOPED_TRACE(timer);
    fake->reset();
    accounts = std::make_unique<FakeAccountServer>(*fake);
    auto& share = ShareVale::sharedInstance();
    share.setUserName(std::string("player1"));
    share.setLoginStyle(1);
    share.setLoginToken(std::string("tk-secret"));
    ZQTHelperBtn::show();
    if (timer) ZQTHelperBtn::shared()->startTimer();

    VelmarSDK::LoginOut();
    // Button, timer, style and token are checked before any pumping: they change within LoginOut()
    // itself, without waiting for the server's answer.
    EXPECT_TRUE(ZQTHelperBtn::shared()->isHidden());
    EXPECT_FALSE(ZQTHelperBtn::shared()->timerRunning());
    EXPECT_EQ(share.loginStyle(), 2u);
    EXPECT_FALSE(share.loginToken().has_value());
    ASSERT_TRUE(pumpUntil([this] { return requestsTo("login/logout") == 1; }));
    auto logout = requestsOn("login/logout").at(0);
    EXPECT_EQ(param(logout, "z"), "player1");
    // The request was built before the token went.
    EXPECT_EQ(logout.header("authorization"), "Bearer tk-secret");
  }
}

TEST_F(FacadeTest, RoleReportGivesTwoForAnEmptyFieldOneOnSuccessAndZeroOnFailure) {
  struct Case {
    const char* name;
    std::string zoneName;
    // Without a scripted reply the request falls through to the fake account server, which accepts
    // it.
    std::optional<FakeReply> scripted;
    std::int64_t expected;
    std::size_t requests;
  };
  const Case cases[] = {
      {"empty zone name", "", std::nullopt, 2, 0},
      {"accepted", "一区", std::nullopt, 1, 1},
      {"refused", "一区", FakeReply::scrambled(replyObject({{"code", 0}, {"msg", "no"}})), 0, 1},
      {"unreachable", "一区", FakeReply::closed(), 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake->reset();
    accounts = std::make_unique<FakeAccountServer>(*fake);
    if (c.scripted) fake->script("User/setRole", *c.scripted);
    std::vector<std::int64_t> results;
    // The argument after the zone name is empty in all four cases and the accepted one still gives
    // 1, so that field may be empty while the zone name may not.
    VelmarSDK::SetUserInfoDataWithRoleId("r1", "勇者", "10", "z1", c.zoneName, "",
                                         [&](std::int64_t r) { results.push_back(r); });
    ASSERT_TRUE(pumpUntil([&] { return !results.empty(); }));
    // Pumping on after the first result would bring out a second callback or a late request, which
    // the exact comparisons below would then catch.
    pumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(results, std::vector<std::int64_t>{c.expected});
    EXPECT_EQ(requestsTo("User/setRole"), c.requests);
  }
}

TEST_F(FacadeTest, PayPassesTheAmountThroughAndConvertsTheCode) {
  std::vector<std::string> outcomes;
  VelmarSDK::loadToPayVCWithroleid(
      "r1", "6.00", "s1", "宝石", "60颗宝石", "ext",
      [&](const std::string& m, const std::string& money) { outcomes.push_back("ok " + m + " " + money); },
      [&](const std::string& m, std::int64_t code, const std::string& money) {
        outcomes.push_back("failed " + m + " " + std::to_string(code) + " " + money);
      });
  auto& order = VXPayOrderContext::shared();
  EXPECT_EQ(order.money, "6.00");
  EXPECT_EQ(order.roleId, "r1");
  EXPECT_EQ(order.serverId, "s1");
  EXPECT_EQ(order.cpExtend, "ext");
  // The blocks are called by hand in place of the payment screen. The code arrives as the text
  // "501" and leaves as a number, while the amount stays the text "6.00" throughout, with no
  // rounding or reformatting.
  ASSERT_TRUE(order.failedBlock && order.successBlock);
  order.failedBlock("服务器错误", "501", "6.00");
  order.successBlock("支付成功", "6.00");
  EXPECT_EQ(outcomes, (std::vector<std::string>{"failed 服务器错误 501 6.00", "ok 支付成功 6.00"}));
}

TEST_F(FacadeTest, OrientationAnswerFollowsTheSetting) {
  // The answer is a bit mask in UIKit's layout: portrait 2, the two landscapes 8 and 16. One
  // landscape entry counts as both, so portrait with landscape left gives 2 + 24 = 26. Upside-down
  // alone is answered as plain portrait, 2 and not 4, and an empty or absent list gives 24.
  const std::pair<const char*, std::uint64_t> cases[] = {
      {R"(,"UISupportedInterfaceOrientations":["UIInterfaceOrientationLandscapeLeft","UIInterfaceOrientationLandscapeRight"])", 24},
      {R"(,"UISupportedInterfaceOrientations":["UIInterfaceOrientationPortraitUpsideDown"])", 2},
      {R"(,"UISupportedInterfaceOrientations":["UIInterfaceOrientationPortrait","UIInterfaceOrientationLandscapeLeft"])", 26},
      {R"(,"UISupportedInterfaceOrientations":[])", 24},
      {"", 24},
  };
  for (const auto& [extra, expected] : cases) {
    SCOPED_TRACE(extra);
    useSettings(transportSettings(fake->origin(), extra));
    EXPECT_EQ(VelmarSDK::supportedInterfaceOrientationsForWindow(), expected);
  }
}

TEST_F(FacadeTest, UrlCallbacksReachThePayPlugOnlyForTheSafepayHost) {
  LogCapture log;
  int quickLogins = 0;
  Host::get().notifications().addObserver("SendQuickLogin", [&](const Notification&) { ++quickLogins; });
  auto& share = ShareVale::sharedInstance();
  // ShareVale is shared and may already hold a name, so the check is that it did not change, not
  // that it is empty.
  const std::string before = share.userName().value_or("");
  // Near misses: a foreign scheme, a scheme one digit off, a host that merely begins with safepay,
  // quick-login forms, a colon without slashes, an empty string and stray bytes. Scheme and host
  // must both match in full.
  const char* ignored[] = {
      "OtherScheme://safepay/?r=1", "VelmarAliPaySchemeg8://safepay/", "VelmarAliPaySchemeg7://safepayx/",
      "VelmarAliPaySchemeg7://VEL_QUICK&alice&s3cret", "VelmarAliPaySchemeg7://VEL_QUICK",
      "VelmarAliPaySchemeg7:safepay", "", "\x01\xff://"};
  VelmarSDK::handleOpenURL(ignored[0]);
  VelmarSDK::openURLSourceApplication(ignored[1]);
  VelmarSDK::openURLOptions(ignored[2]);
  for (const char* url : ignored) VelmarSDK::handleOpenURL(url);
  // Gives anything the calls may have queued time to run before its absence is checked.
  pumpFor(std::chrono::milliseconds(20));
  EXPECT_TRUE(alipay->urls.empty());
  EXPECT_EQ(quickLogins, 0);
  EXPECT_EQ(share.userName().value_or(""), before);
  EXPECT_FALSE(share.passWord.has_value());
  // A refused quick-login URL leaves a line in the log, but neither the name nor the password it
  // carried may appear there.
  EXPECT_NE(log.joined().find("quick-login URL was refused"), std::string::npos);
  EXPECT_EQ(log.joined().find("s3cret"), std::string::npos);
  EXPECT_EQ(log.joined().find("alice"), std::string::npos);

  const std::string result = "VelmarAliPaySchemeg7://safepay/?ResultStatus=9000";
  VelmarSDK::openURLOptions(result);
  ASSERT_EQ(alipay->urls, std::vector<std::string>{result});
  // Stands for Alipay answering the URL it was handed; the pay plug must then keep the result for
  // later readers.
  ASSERT_TRUE(alipay->deliverUrlResult({{"resultStatus", "9000"}}));
  ASSERT_TRUE(VXPayPlug::sharedInstance().alipayResultDic().has_value());
  EXPECT_EQ(VXPayPlug::sharedInstance().alipayResultDic()->at("resultStatus"), "9000");
}

}  // namespace
}  // namespace vx::test
