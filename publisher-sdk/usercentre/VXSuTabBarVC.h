#pragma once

#include <functional>
#include <memory>
#include <string>

#include "publisher-sdk/platform/kit/TabBarController.h"
#include "publisher-sdk/ui/ZQTHelperBtn.h"

namespace vx {

// The user centre's frame: five tabs, each in its own navigation controller,
// shown full screen over the game by the floating button. It refuses to be
// dismissed unless it presents something or the player has logged out; the
// pages close it through their navigation controllers instead.
class VXSuTabBarVC : public kit::TabBarController, public VXLogoutBlockHolder {
 public:
  static constexpr const char* kStoryboard = "VXSuTabBarVC";
  static constexpr const char* kScene = "VXSuTabBarVC";

  void viewDidLoad() override;
  void addChildVcs();
  void addChildViewController(const std::shared_ptr<kit::ViewController>& content, const std::string& title,
                              const std::string& image, const std::string& selectedImage);

  bool shouldAutorotate() const override { return false; }
  unsigned preferredOrientation() const override { return kit::kOrientationPortrait; }
  // The guard: a refused request drops its completion (with a log line).
  void dismiss(bool animated, Completion completion = {}) override;

  bool isShouldDismiss = false;
  // The tab pages' addresses, fixed when the tabs were built.
  const std::string& tasksUrl() const { return tasksUrl_; }
  const std::string& serviceUrl() const { return serviceUrl_; }

 private:
  std::string tasksUrl_;
  std::string serviceUrl_;
};

// The signed tasks page for the current player at `timestamp`; empty (with a
// log line) without the tasks page key. Query values are percent-encoded, the
// sign covers the raw ones.
std::string userCentreTasksUrl(const std::string& timestamp);
// The customer-service page for the current player.
std::string userCentreServiceUrl();

}  // namespace vx
