/*
 * Sets up two kinds of navigation stack, both with a white bar. One gives pages pushed above the
 * root a custom back button whose tap pops the stack; the other lets the page on top answer the
 * orientation questions. The free push function checks the dynamic type of the stack it is given,
 * because a plain push through the base class would skip the back button and the hiding of the
 * bottom bar.
 */
#include "publisher-sdk/ui/VXNavigationController.h"

#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"

namespace vx {
namespace {
kit::Color vxNavBarButtonTitleColor = kit::Color::black();
}  // namespace

void VXNavigationController::viewDidLoad() {
  kit::NavigationController::viewDidLoad();
  titleColor = kit::Color::black();
  shadowImage_ = kit::imageWithColor(colorWithHexString("#f0f0f0"));
  barTintColor = kit::Color::white();
}

bool VXNavigationController::pushViewController(const std::shared_ptr<kit::ViewController>& vc, bool /*animated*/) {
  // This is tested before the push, so an empty stack means vc is about to become the root: it
  // gets no back button and its bottom bar setting is left alone. A null vc skips the setup and
  // still reaches push.
  if (vc && !viewControllers().empty()) {
    addbackBtn(*vc);
    vc->setHidesBottomBarWhenPushed(true);
  }
  return push(vc, true);
}

void VXNavigationController::addbackBtn(kit::ViewController& vc) {
  auto back = std::make_shared<kit::Button>(kit::Rect(0, 0, 25, 25));
  back->setAccessibilityIdentifier("backBtnClick");
  back->setImage(sdkImageNamed("VX_nav_back.png"));
  // The button lives in the page's item: it must not keep this controller.
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  back->addTarget(kit::ControlEvent::kTouchUpInside, [weak](kit::Control&) {
    if (auto nav = std::static_pointer_cast<VXNavigationController>(weak.lock())) nav->backBtnClick();
  });
  vc.navigationItem().leftBarItem = back;
}

void VXNavigationController::backBtnClick() { pop(true); }

bool vxPushViewController(kit::NavigationController* nav, const std::shared_ptr<kit::ViewController>& page,
                          bool animated) {
  if (!nav) return false;
  if (auto* own = dynamic_cast<VXNavigationController*>(nav)) return own->pushViewController(page, animated);
  return nav->push(page, animated);
}

void VXBaseNav::viewDidLoad() {
  kit::NavigationController::viewDidLoad();
  vxNavBarButtonTitleColor = kit::Color::black();
  barTintColor = kit::Color::white();
}

bool VXBaseNav::shouldAutorotate() const {
  // An empty stack has no page to ask, so the base class answers. The two methods below follow the
  // same rule.
  const kit::ViewController* top = topViewController();
  return top ? top->shouldAutorotate() : kit::NavigationController::shouldAutorotate();
}

unsigned VXBaseNav::supportedOrientations() const {
  const kit::ViewController* top = topViewController();
  return top ? top->supportedOrientations() : kit::NavigationController::supportedOrientations();
}

unsigned VXBaseNav::preferredOrientation() const {
  const kit::ViewController* top = topViewController();
  return top ? top->preferredOrientation() : kit::NavigationController::preferredOrientation();
}

kit::Color VXBaseNav::barButtonTitleColor() { return vxNavBarButtonTitleColor; }

}  // namespace vx
