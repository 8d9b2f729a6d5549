/*
 * Drives the channel adapter the way a game would and checks both what its account listener is
 * told and what reaches the SDK behind it. The listener records each result as a kind, a code and
 * a map of texts, with 0 as the code for success. The tests bring about outcomes by calling what
 * the SDK's own objects hold: the login screen's methods and blocks, the helper button's block and
 * the pay context's blocks. Much of that state sits in shared instances, so the fixture clears
 * windows and the init singleton after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PayDeskTestSupport.h"
#include "publisher-sdk/core/VXSdkInitUtil.h"
#include "publisher-sdk/core/VelmarSDK.h"
#include "publisher-sdk/login/VXLoginVC.h"
#include "publisher-sdk/platform/NotificationCenter.h"
#include "sdk/VelmarChannelAdapter.h"

namespace vx::test {
namespace {

// What the user system would have heard, one line per result.
class RecordingChannelAccountListener : public tolvik::ChannelAccountListener {
 public:
  struct Result {
    std::string kind;
    int code;
    tolvik::ChannelInfo info;
  };
  void onChannelInitResult(int code, const tolvik::ChannelInfo& info) override { results.push_back({"init", code, info}); }
  void onChannelLoginResult(int code, const tolvik::ChannelInfo& info) override { results.push_back({"login", code, info}); }
  void onChannelLogoutResult(int code, const tolvik::ChannelInfo& info) override {
    results.push_back({"logout", code, info});
  }
  void onChannelRechargeResult(int code, const tolvik::ChannelInfo& info) override {
    results.push_back({"pay", code, info});
  }
  std::vector<Result> results;
};

class ChannelAdapterTest : public PayDeskTest {
 protected:
  void SetUp() override {
    PayDeskTest::SetUp();
    registerLaunchNibs(kit::UiHost::get().builders());
    adapter.setListener(&listener);
  }
  // The windows belong to the shared host and outlast a test. Those other than the game's are
  // hidden and emptied, or loginScreen could find a screen from an earlier test.
  void TearDown() override {
    for (const auto& w : kit::UiHost::get().windows()) {
      if (w == kit::UiHost::get().gameWindow()) continue;
      w->hide();
      w->setRootViewController(nullptr);
    }
    VXSdkInitUtil::distroyInstance();
    PayDeskTest::TearDown();
  }
  // Goes through the windows in order and returns the first login screen that stands at the bottom
  // of a navigation stack, or null. A window without a root controller fails the cast and is
  // passed over.
  std::shared_ptr<VXLoginVC> loginScreen() const {
    for (const auto& w : kit::UiHost::get().windows()) {
      auto* stack = dynamic_cast<kit::NavigationController*>(w->rootViewController().get());
      if (!stack || stack->viewControllers().empty()) continue;
      if (auto screen = std::dynamic_pointer_cast<VXLoginVC>(stack->viewControllers().front())) return screen;
    }
    return nullptr;
  }
  // Returns a marker for a missing key, which keeps it apart from a key with an empty text. An
  // index beyond the recorded results throws.
  std::string value(std::size_t i, const char* key) const {
    const auto& info = listener.results.at(i).info;
    auto it = info.find(key);
    return it == info.end() ? "<absent>" : it->second;
  }

  // Declared before the adapter, which is given its address: members are destroyed in reverse
  // order, so the adapter goes first and its pointer never outlives the listener.
  RecordingChannelAccountListener listener;
  tolvik::VelmarChannelAdapter adapter;
};

TEST_F(ChannelAdapterTest, InitLaunchesTheSdkAndLoginSuccessReportsTheSubAccount) {
  adapter.init("12345678", "0123");
  // The launch goes on after init returns, so the test pumps until the request has gone out and
  // only then counts the results.
  ASSERT_TRUE(pumpUntil([this] { return requestsTo("Service/getkefu") == 1; }));
  ASSERT_EQ(listener.results.size(), 1u);
  EXPECT_EQ(listener.results[0].kind, "init");
  EXPECT_EQ(listener.results[0].code, 0);

  adapter.login();
  auto screen = loginScreen();
  ASSERT_NE(screen, nullptr);
  screen->loginSuccessLogintime("1700000000", "sub_1", "sign-secret-77");
  ASSERT_EQ(listener.results.size(), 2u);
  EXPECT_EQ(listener.results[1].kind, "login");
  EXPECT_EQ(listener.results[1].code, 0);
  EXPECT_EQ(value(1, "user_id"), "sub_1");
  EXPECT_EQ(value(1, "user_token"), "sign-secret-77");
  EXPECT_EQ(value(1, "login_time"), "1700000000");
  EXPECT_EQ(adapter.currentUserId(), "sub_1");

  // The user centre's logout comes back through the held login failure block.
  ASSERT_TRUE(ZQTHelperBtn::shared()->FailedBlock);
  // With "-9" the block reports a logout that succeeded, code 0, and the current user is cleared.
  // Its neighbours "-8" and "-10" stay login failures in the next test.
  ZQTHelperBtn::shared()->FailedBlock("注销", "-9");
  ASSERT_EQ(listener.results.size(), 3u);
  EXPECT_EQ(listener.results[2].kind, "logout");
  EXPECT_EQ(listener.results[2].code, 0);
  EXPECT_EQ(adapter.currentUserId(), "");
  EXPECT_EQ(log.joined().find("sign-secret-77"), std::string::npos);
}

TEST_F(ChannelAdapterTest, ALoginRefusalNeverReadsAsSuccess) {
  // A refusal carrying "0" would look like success to the listener, and an empty code has no
  // number at all, so both become -1. Other codes pass through as numbers: "501" gives 501.
  const std::pair<const char*, int> cases[] = {{"0", -1}, {"", -1}, {"501", 501}, {"-8", -8}, {"-10", -10}};
  for (const auto& [code, expected] : cases) {
    SCOPED_TRACE(code);
    listener.results.clear();
    adapter.login();
    auto screen = loginScreen();
    ASSERT_NE(screen, nullptr);
    screen->FailedBlock("账号或密码错误", code);
    ASSERT_EQ(listener.results.size(), 1u);
    EXPECT_EQ(listener.results[0].kind, "login");
    EXPECT_EQ(listener.results[0].code, expected);
    EXPECT_EQ(value(0, "message"), "账号或密码错误");
    EXPECT_EQ(value(0, "user_token"), "<absent>");
  }
}

TEST_F(ChannelAdapterTest, PayOpensTheDeskWithTwoDecimalsAndReportsBothOutcomes) {
  tolvik::ChannelRole role;
  role.roleId = "r9";
  role.serverId = "s2";
  tolvik::ChannelOrder order;
  order.productName = "宝石";
  order.gameOrderId = "cp-1";
  order.extraParams = "attach-xyz";
  order.amount = 6;
  adapter.pay(role, order);
  const auto& context = VXPayOrderContext::shared();
  EXPECT_EQ(context.money, "6.00");
  EXPECT_EQ(context.roleId, "r9");
  EXPECT_EQ(context.serverId, "s2");
  EXPECT_EQ(context.cpExtend, "attach-xyz");
  ASSERT_TRUE(context.successBlock && context.failedBlock);

  context.successBlock("支付成功", "6.00");
  context.failedBlock("支付失败", "0", "6.00");
  context.failedBlock("无法通知服务器", "3", "6.00");
  ASSERT_EQ(listener.results.size(), 3u);
  EXPECT_EQ(listener.results[0].code, 0);
  EXPECT_EQ(value(0, "cpOrderId"), "cp-1");
  // Both failures arrive as kPayFailed whatever code the desk gave, so the "0" of the first cannot
  // be taken for success. The desk's own code stays readable in the map, as the "3" below shows.
  for (std::size_t i : {1u, 2u}) {
    EXPECT_EQ(listener.results[i].kind, "pay");
    EXPECT_EQ(listener.results[i].code, tolvik::VelmarChannelAdapter::kPayFailed);
  }
  EXPECT_EQ(value(2, "code"), "3");
  EXPECT_EQ(log.joined().find("attach-xyz"), std::string::npos);
  EXPECT_EQ(log.joined().find("cp-1"), std::string::npos);

  // 0.1f has no exact binary form, so this also pins the rounding to two decimals.
  EXPECT_EQ(tolvik::VelmarChannelAdapter::moneyText(0.1f), "0.10");
  EXPECT_EQ(tolvik::VelmarChannelAdapter::moneyText(648.0f), "648.00");
}

TEST_F(ChannelAdapterTest, LogoutAndForwardedCallsReachTheFacade) {
  // Set to another value first, so that the 2 found below must come from the logout.
  ShareVale::sharedInstance().setLoginStyle(1);
  adapter.logout();
  ASSERT_EQ(listener.results.size(), 1u);
  EXPECT_EQ(listener.results[0].kind, "logout");
  EXPECT_EQ(listener.results[0].code, 0);
  EXPECT_EQ(ShareVale::sharedInstance().loginStyle(), 2u);

  // The Alipay result URL, with the source application after a blank.
  adapter.forward("openURL", "VelmarAliPaySchemeg7://safepay?result=9000 com.alipay.iphoneclient");
  ASSERT_EQ(alipay->urls, std::vector<std::string>{"VelmarAliPaySchemeg7://safepay?result=9000"});
  ASSERT_TRUE(alipay->deliverUrlResult({{"resultStatus", "9000"}}));
  ASSERT_TRUE(VXPayPlug::sharedInstance().alipayResultDic().has_value());
  // This form carries no source application and still reaches Alipay, making two URLs with the one
  // before. The foreign scheme on the next line must not add a third.
  adapter.forward("handleOpenURL", "VelmarAliPaySchemeg7://safepay?result=1");
  adapter.forward("openURL", "otherapp://safepay x");
  EXPECT_EQ(alipay->urls.size(), 2u);

  int active = 0;
  Host::get().notifications().addObserver(notification::kDidBecomeActive, [&](const Notification&) { ++active; });
  adapter.forward("didBecomeActive", "");
  // Forwarded to show that the count of 1 comes from becoming active alone.
  adapter.forward("willResignActive", "");
  EXPECT_EQ(active, 1);
  EXPECT_EQ(adapter.supportedOrientations(), static_cast<int>(VelmarSDK::supportedInterfaceOrientationsForWindow()));
}

}  // namespace
}  // namespace vx::test
