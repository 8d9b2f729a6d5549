#pragma once

#include <memory>

#include "publisher-sdk/platform/kit/Image.h"
#include "publisher-sdk/platform/kit/NavigationController.h"

namespace vx {

// The navigation controller of the login window and the user-centre tabs:
// white bar, a thin grey shadow line, a back button on every pushed page.
class VXNavigationController : public kit::NavigationController {
 public:
  using kit::NavigationController::NavigationController;

  void viewDidLoad() override;
  // Pages above the root get a back button and hide the bottom bar; every push
  // is animated whatever the caller asks.
  bool pushViewController(const std::shared_ptr<kit::ViewController>& vc, bool animated);
  void addbackBtn(kit::ViewController& vc);
  void backBtnClick();

  const kit::ImageRef& shadowImage() const { return shadowImage_; }

 private:
  kit::ImageRef shadowImage_;
};

// Pushes as the stack's own push does: through a VXNavigationController the
// page gets its back button and hides the bottom bar. False without a stack.
bool vxPushViewController(kit::NavigationController* nav, const std::shared_ptr<kit::ViewController>& page,
                          bool animated);

// The cash desk's navigation controller: black bar-button titles, white bar,
// and the page on top decides the orientations.
class VXBaseNav : public kit::NavigationController {
 public:
  using kit::NavigationController::NavigationController;

  void viewDidLoad() override;
  bool shouldAutorotate() const override;
  unsigned supportedOrientations() const override;
  unsigned preferredOrientation() const override;

  // The bar-button title colour shared by every bar of the application.
  static kit::Color barButtonTitleColor();
};

}  // namespace vx
