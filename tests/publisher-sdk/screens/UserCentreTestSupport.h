#pragma once

#include <memory>
#include <string>

#include "FakeUserCentreServer.h"
#include "LoginScreenTestSupport.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/RefreshControl.h"
#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/usercentre/UserCentreNibs.h"

namespace vx::test {

// The login fixture with a logged-in player (token, sub-account 501) and the
// user-centre routes on the fake.
class UserCentreTest : public LoginScreenTest {
 protected:
  void SetUp() override {
    LoginScreenTest::SetUp();
    registerUserCentreCouponNibs(kit::UiHost::get().builders());
    centre = std::make_unique<FakeUserCentreServer>(*fake);
    auto& store = ShareVale::sharedInstance();
    store.setUserName(std::string("p1"));
    store.setLoginToken(std::string(FakeUserCentreServer::kToken));
    store.xiaohao_id = 501;
    for (const char* image : {"vx_tab_myCouponBg0.png", "vx_tab_myCouponBg1.png", "vx_tab_noPic.png"})
      std::ofstream(resourceRoot + "/VXSDK.bundle/" + image) << "x";
  }
  void TearDown() override {
    fake->releaseStalls();
    centre.reset();
    LoginScreenTest::TearDown();
  }

  // Shows `vc` as the root of a presented navigation controller and loads its view.
  template <typename T>
  std::shared_ptr<kit::NavigationController> show(const std::shared_ptr<T>& vc) {
    auto nav = std::make_shared<kit::NavigationController>(vc);
    EXPECT_TRUE(root->present(nav, false));
    vc->view();
    return nav;
  }
  // Runs the main queue's due and timed work `seconds` ahead.
  void settle(double seconds = 0) {
    clock->advance(seconds);
    Host::get().mainQueue().pump();
    Host::get().mainQueue().pump();
  }
  bool waitRequests(const std::string& path, std::size_t n) {
    return pumpUntil([&] { return requestsTo(path) >= n; });
  }
  static std::string pageOf(const FakeRequest& r) { return param(r, "pagecode"); }

  std::unique_ptr<FakeUserCentreServer> centre;
};


}  // namespace vx::test
