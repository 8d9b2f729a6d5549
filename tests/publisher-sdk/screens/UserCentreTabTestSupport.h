#pragma once

#include <map>
#include <memory>
#include <string>

#include "UserCentreAccountTestSupport.h"
#include "publisher-sdk/core/SdkBuilders.h"
#include "publisher-sdk/platform/kit/AlertController.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/usercentre/VXSuTabBarVC.h"
#include "publisher-sdk/usercentre/VXSuUserVC.h"

namespace vx::test {

// The whole user centre opened from the floating button over the game, its
// pages talking to the account-centre routes of the fake.
class UserCentreTabTest : public UserCentreAccountTest {
 protected:
  static constexpr const char* kTaskKey = "Key-of-tasks";

  void SetUp() override {
    UserCentreAccountTest::SetUp();
    useSettings(transportSettings(fake->origin(), std::string(R"(,"VELMAR_GAMEID":"g7","VELMAR_APPID":"a3",)") +
                                                      R"("channel":"c9","taskWebKey":")" + kTaskKey + "\""));
    registerSdkBuilders(kit::UiHost::get().builders());
    ShareVale::sharedInstance().xiaohao_id = 42;
    ShareVale::sharedInstance().xiaohao_nickName = std::string("小明");
  }
  void TearDown() override {
    tabs.reset();
    if (root->presentedViewController()) root->dismiss(false);
    ShareVale::sharedInstance().isHideSuspend = false;
    UserCentreAccountTest::TearDown();
  }

  // Taps the floating button and waits for the mine page's first reply.
  void openCentre() {
    ZQTHelperBtn::show();
    ZQTHelperBtn::shared()->doShowHelperVC();
    tabs = std::dynamic_pointer_cast<VXSuTabBarVC>(
        root->presentedViewController() ? root->presentedViewController()->shared_from_this() : nullptr);
    ASSERT_NE(tabs, nullptr);
    advance(kit::ViewController::kTransitionSeconds);
    ASSERT_TRUE(settle());
  }
  // Runs the SDK clock on by `seconds` (transitions, delayed toasts).
  void advance(double seconds) {
    clock->advance(seconds);
    Host::get().mainQueue().pump();
  }
  kit::NavigationController& tabNav(int index) {
    return dynamic_cast<kit::NavigationController&>(*tabs->viewControllers().at(index));
  }
  template <typename T = kit::ViewController>
  std::shared_ptr<T> tabRoot(int index) {
    return std::dynamic_pointer_cast<T>(tabNav(index).viewControllers().front());
  }
  VXSuUserVC& mine() { return *tabRoot<VXSuUserVC>(0); }
  // The page on top of the mine tab's stack.
  kit::ViewController* top() { return tabNav(0).viewControllers().back().get(); }
  bool centreOpen() const { return root->presentedViewController() != nullptr; }

  std::shared_ptr<VXSuTabBarVC> tabs;
};

// "k=v&k2=v2" into its fields, values as they are (still encoded).
inline std::map<std::string, std::string> userCentreQuery(const std::string& url) {
  std::map<std::string, std::string> fields;
  auto mark = url.find('?');
  if (mark == std::string::npos) return fields;
  std::string rest = url.substr(mark + 1);
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = rest.find('&', start);
    if (end == std::string::npos) end = rest.size();
    std::string pair = rest.substr(start, end - start);
    auto eq = pair.find('=');
    if (eq != std::string::npos) fields[pair.substr(0, eq)] = pair.substr(eq + 1);
    start = end + 1;
  }
  return fields;
}

}  // namespace vx::test
