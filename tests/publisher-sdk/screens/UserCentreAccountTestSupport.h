#pragma once

#include <memory>
#include <string>

#include "FakeAccountCentreServer.h"
#include "LoginScreenTestSupport.h"
#include "publisher-sdk/platform/HttpWorker.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/RefreshControl.h"
#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/ui/VXNavigationController.h"
#include "publisher-sdk/ui/VXRefreshViewController.h"
#include "publisher-sdk/usercentre/UserCentreAccountNibs.h"

namespace vx::test {

// The login screens' host with the user centre's nibs and routes, a signed-in
// player holding the routes' token, and a navigation controller to push on.
class UserCentreAccountTest : public LoginScreenTest {
 protected:
  void SetUp() override {
    LoginScreenTest::SetUp();
    centre = std::make_unique<FakeAccountCentreServer>(*fake);
    registerUserCentreNibs(kit::UiHost::get().builders());
    ShareVale::sharedInstance().setUserName(std::string("player1"));
    ShareVale::sharedInstance().setLoginToken(std::string(FakeAccountCentreServer::kToken));
  }
  void TearDown() override {
    if (nav) root->dismiss(false);
    nav.reset();
    centre.reset();
    LoginScreenTest::TearDown();
  }

  // Shows `page` as the root of a presented navigation controller.
  template <typename T>
  std::shared_ptr<T> show(std::shared_ptr<T> page) {
    nav = std::make_shared<VXNavigationController>(page);
    root->present(nav, false);
    page->view();
    return page;
  }
  // Waits until no transfer is running and the main queue has run dry.
  bool settle() {
    bool ok = pumpUntil([] { return Host::get().http().inFlight() == 0; });
    for (int i = 0; i < 4; ++i) {
      clock->advance(0);
      Host::get().mainQueue().pump();
    }
    return ok;
  }
  static void pullUp(VXRefreshViewController& list) {
    kit::TableView& t = list.tableView();
    t.setContentOffset(t.maxOffset());
  }

  std::unique_ptr<FakeAccountCentreServer> centre;
  std::shared_ptr<VXNavigationController> nav;
};

}  // namespace vx::test
