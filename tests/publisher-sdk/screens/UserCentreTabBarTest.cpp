/*
 * Opens the user centre from its floating button and checks the five tabs, the addresses of the
 * two web tabs, the ways of closing it and the builders registered at launch. The fixture's
 * `openCentre` taps the button, lets the transition run and waits for the server's replies, so a
 * test's settings must be made before it if they are to affect how the tabs are built. Transitions
 * run on the test clock, which is why a close is checked only after the clock has moved on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UserCentreTabTestSupport.h"
#include "publisher-sdk/core/URLEncode.h"
#include "publisher-sdk/core/VXSdkInitUtil.h"
#include "publisher-sdk/core/VelmarSDK.h"
#include "publisher-sdk/usercentre/VXSuSubNameVC.h"
#include "publisher-sdk/usercentre/VXSuWebVC.h"

namespace vx::test {
namespace {

using UserCentreTabBarTest = UserCentreTabTest;

TEST_F(UserCentreTabBarTest, TheButtonPresentsFiveTabsFullScreenFromTheTopWindowsRoot) {
  openCentre();
  EXPECT_EQ(tabs->modalPresentationStyle, kit::ModalPresentationStyle::kFullScreen);
  EXPECT_TRUE(ZQTHelperBtn::shared()->isHidden());
  std::vector<std::string> titles, images;
  for (const auto& item : tabs->items()) {
    titles.push_back(item.title);
    images.push_back(item.image + "/" + item.selectedImage);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"我的", "福利", "任务", "攻略", "客服"}));
  EXPECT_EQ(images.front(), "vx_tabbar_one0/vx_tabbar_one1");
  EXPECT_EQ(images.back(), "vx_tabbar_five0/vx_tabbar_five1");
  EXPECT_EQ(tabs->selectedIndex(), 0);
  for (int i = 0; i < 5; ++i) EXPECT_NE(dynamic_cast<VXNavigationController*>(&tabNav(i)), nullptr) << i;
  EXPECT_TRUE(mine().isOnScreen());
  // Of the five tabs the mine page is on screen, and opening the centre asks for its data once.
  EXPECT_EQ(requestsTo("sdkhomexiao/index"), 1u);
}

TEST_F(UserCentreTabBarTest, TheTasksPageIsSignedOverTheRawNameAndCarriesItEncoded) {
  // The name holds "&" and a space so that raw and encoded forms differ. It is set before opening,
  // because the addresses are built together with the tabs.
  ShareVale::sharedInstance().setUserName(std::string("a&b c"));
  openCentre();
  auto tasks = tabRoot<VXSuWebVC>(2);
  ASSERT_NE(tasks, nullptr);
  EXPECT_EQ(tasks->name, "任务");
  EXPECT_EQ(tasks->url, tabs->tasksUrl());
  // rfind with position 0 can match at the start alone, so this tests for a prefix.
  EXPECT_EQ(tasks->url.rfind(apiUrl() + "Agreement/rw?", 0), 0u) << tasks->url;
  auto q = userCentreQuery(tasks->url);
  EXPECT_EQ(q["username"], "a%26b%20c");
  EXPECT_EQ(q["device"], "ios");
  EXPECT_EQ(q["gameid"], "g7");
  EXPECT_EQ(q["logintime"], URLEncode::getNowTimeTimestamp());
  // The signature covers the raw name "a&b c", while the address carries "a%26b%20c". Signing the
  // encoded form would give another digest. The time is taken from the address itself, so both
  // parts agree on it.
  EXPECT_EQ(q["sign"], URLEncode::md5String("username=a&b c&appkey=" + std::string(kTaskKey) +
                                            "&logintime=" + q["logintime"]));
  EXPECT_EQ(q.count("imel"), 1u);

  auto service = tabRoot<VXSuWebVC>(4);
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->name, "客服");
  EXPECT_EQ(service->url.rfind(apiUrl() + "sdkservicesdk/sdk_kefu_index?", 0), 0u) << service->url;
  auto s = userCentreQuery(service->url);
  EXPECT_EQ(s["username"], "a%26b%20c");
  EXPECT_EQ(s["type"], "ios");
  EXPECT_EQ(s["cpsId"], "c9");
  EXPECT_EQ(s["appid"], "a3");
  EXPECT_FALSE(service->isShowSuperVc);
  EXPECT_FALSE(service->isShowMore);

  // The address is fixed when the tabs are built.
  const std::string first = tasks->url;
  // An address built anew after five seconds would carry a later time and another signature, so
  // equality shows that selecting the tab reuses the first one.
  advance(5);
  tabs->tapTab(2);
  EXPECT_EQ(tasks->url, first);
}

TEST_F(UserCentreTabBarTest, WithoutTheTasksKeyTheTasksTabIsEmptyAndTheKeyIsLogged) {
  useSettings(transportSettings(fake->origin(), R"(,"VELMAR_GAMEID":"g7","VELMAR_APPID":"a3","channel":"c9")"));
  log.clear();
  openCentre();
  EXPECT_EQ(tabRoot<VXSuWebVC>(2)->url, "");
  EXPECT_NE(log.joined().find("taskWebKey"), std::string::npos) << log.joined();
  // The missing key empties the tasks address alone; the service page does not need it.
  EXPECT_NE(tabRoot<VXSuWebVC>(4)->url, "");
}

TEST_F(UserCentreTabBarTest, ADirectDismissalIsRefusedUnlessAnAlertIsUp) {
  openCentre();
  bool completed = false;
  log.clear();
  // With nothing presented over the tabs, a plain dismissal leaves the centre open, and its
  // completion block is dropped and logged instead of being run.
  tabs->dismiss(false, [&] { completed = true; });
  advance(1);
  EXPECT_TRUE(centreOpen());
  EXPECT_FALSE(completed);
  EXPECT_NE(log.joined().find("completion dropped"), std::string::npos);

  // An alert over the tab bar goes alone.
  tapControl(mine().view(), "doShowOrHideSuspenBtn:");
  advance(kit::ViewController::kTransitionSeconds);
  ASSERT_NE(dynamic_cast<kit::AlertController*>(tabs->presentedViewController()), nullptr);
  // The same call now takes down the alert and runs its completion, while the centre stays
  // presented on the root.
  tabs->dismiss(false, [&] { completed = true; });
  EXPECT_TRUE(completed);
  EXPECT_EQ(tabs->presentedViewController(), nullptr);
  EXPECT_EQ(root->presentedViewController(), tabs.get());
}

TEST_F(UserCentreTabBarTest, ThePagesCloseButtonsCloseTheCentreAndShowTheButtonUnlessHidden) {
  struct Row {
    const char* name;
    int tab;
    bool hidden;
  } rows[] = {{"mine page close", 0, false}, {"mine page close, button off", 0, true}, {"tasks page back", 2, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    openCentre();
    // Set after opening, because opening shows the button first. The flag then decides whether
    // closing brings the button back, and since it lives in a shared object it is reset after each
    // row.
    ShareVale::sharedInstance().isHideSuspend = row.hidden;
    if (row.tab == 0) {
      tapControl(mine().view(), "goBack");
    } else {
      tabs->tapTab(row.tab);
      tabRoot<VXSuWebVC>(row.tab)->goBack();
    }
    advance(kit::ViewController::kTransitionSeconds);
    EXPECT_FALSE(centreOpen());
    EXPECT_EQ(ZQTHelperBtn::shared()->isHidden(), row.hidden);
    ShareVale::sharedInstance().isHideSuspend = false;
  }
}

TEST_F(UserCentreTabBarTest, LogoutWithoutABlockStillCloses) {
  for (bool fromSubAccounts : {false, true}) {
    SCOPED_TRACE(fromSubAccounts);
    openCentre();
    // With no block to tell, logging out from either page still marks the tab bar for dismissal
    // and closes it, and sends no logout request.
    tabs->logoutBlock = nullptr;
    if (fromSubAccounts) {
      tapControl(mine().view(), "goToSubNameVC");
      advance(kit::ViewController::kTransitionSeconds);
      auto* subs = dynamic_cast<VXSuSubNameVC*>(tabNav(0).viewControllers().back().get());
      ASSERT_NE(subs, nullptr);
      tapControl(subs->view(), "doLogout");
    } else {
      tapControl(mine().view(), "doLogout");
    }
    EXPECT_TRUE(tabs->isShouldDismiss);
    advance(kit::ViewController::kTransitionSeconds);
    EXPECT_FALSE(centreOpen());
    EXPECT_EQ(requestsTo("login/logout"), 0u);
  }
}

TEST_F(UserCentreTabBarTest, LaunchRegistersEveryScreenTheButtonAndTheLoginNeed) {
  // The new host drops the builders that the fixture registered, so the checks below can pass only
  // through what launch registers. The game window's root has to be set again for the centre to be
  // presented on.
  kit::UiHost::install(kit::DeviceProfile{});  // a host that knows no builders yet
  root = std::make_shared<kit::ViewController>();
  game().setRootViewController(root);
  kit::BuilderRegistry& builders = kit::UiHost::get().builders();
  ASSERT_FALSE(builders.hasScene("VXSuTabBarVC", "VXSuTabBarVC"));
  VelmarSDK::didFinishLaunching();
  EXPECT_TRUE(builders.hasScene("VXUserShow", "VXLoginVC"));
  EXPECT_TRUE(builders.hasScene("VXSuTabBarVC", "VXSuUserVC"));
  EXPECT_TRUE(builders.hasScene("VXSuTabBarVC", "VXSuWebVC"));
  EXPECT_TRUE(builders.hasNib("VXUpdateView"));
  EXPECT_TRUE(builders.hasNib("VXSuBangView"));
  EXPECT_TRUE(builders.hasNib("VXSuCouponCell"));
  EXPECT_TRUE(builders.hasNib("VXPayCell"));
  // Opening the centre shows that the registered builders also work together, not merely that
  // their names are known.
  openCentre();
  EXPECT_EQ(requestsTo("sdkhomexiao/index"), 1u);
  VXSdkInitUtil::distroyInstance();
}

}  // namespace
}  // namespace vx::test
