/*
 * Gives a page its back item, title view and keyboard handling. viewDidLoad installs the back item
 * and the touch handler, and viewWillAppear then makes the title label that setTitle needs.
 * Changes to the navigation item are followed by redrawNavigationBar, which does nothing outside a
 * navigation controller. The back button and the edge swipe both go through the virtual popAction,
 * so an override changes both.
 */
#include "publisher-sdk/ui/VXBaseVC.h"

#include <algorithm>

#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/ui/UiHelpers.h"

namespace vx {

void VXBaseVC::viewDidLoad() {
  kit::ViewController::viewDidLoad();
  createLeftItem();
  // The keyboard goes away when the player touches outside a field.
  view().setTouchHandler([this](const kit::Touch& touch) {
    if (touch.phase == kit::TouchPhase::kBegan) view().endEditing(true);
    return false;
  });
}

void VXBaseVC::viewWillAppear(bool animated) {
  kit::ViewController::viewWillAppear(animated);
  titlelable_ = std::make_shared<kit::Label>(kit::Rect(0, 0, kTitleWidth, 30));
  titlelable_->setAlignment(kit::TextAlignment::kCenter);
  titlelable_->setFont(kit::Font::bold(20));
  titlelable_->setTextColor(kit::Color::black());
  // Called last so that an override already finds the new label and can call setTitle. Text from
  // the previous appearance is not carried over.
  updateViewConstraints();
}

void VXBaseVC::hiddenNavBar(bool hidden) {
  if (kit::NavigationController* nav = navigationController()) nav->setNavigationBarHidden(hidden);
}

void VXBaseVC::SetBarTitleViewWithTitle(const std::string& title, kit::ImageRef image) {
  auto container = std::make_shared<kit::View>(kit::Rect(0, 0, 120, 30));
  // popAction recognises this container by its tag and removes it on the way out.
  container->setTag(kTitleViewTag);
  auto label = std::make_shared<kit::Label>(kit::Rect(25, 0, 95, 30));
  label->setText(title);
  label->setFont(kit::Font::bold(20));
  label->setAlignment(kit::TextAlignment::kCenter);
  label->setTextColor(kit::Color::black());
  container->addSubview(label);
  auto icon = std::make_shared<kit::ImageView>(kit::Rect(0, 0, 20, 20));
  icon->setImage(std::move(image));
  // The label's centre is at 15, so the 20-point icon moves from y 0 to y 5.
  setCenterY(*icon, centerY(*label));
  container->addSubview(icon);
  navigationItem().titleView = container;
  redrawNavigationBar();
}

void VXBaseVC::setTitle(const std::string& title) {
  if (!titlelable_) return;
  titlelable_->setText(title);
  // The bar gives a title its whole width, as the device's bar sizes a title
  // view to its text: never narrower than the label was made.
  titlelable_->setWidth(std::max(kTitleWidth, titlelable_->intrinsicContentSize().width));
  navigationItem().titleView = titlelable_;
  redrawNavigationBar();
}

void VXBaseVC::createLeftItem() {
  auto holder = std::make_shared<kit::View>(kit::Rect(15, 0, 70, 30));
  auto back = std::make_shared<kit::Button>(kit::Rect(0, 2, 30, 25));
  back->setImage(sdkImageNamed("VX_nav_back"));
  // The Escape key finds the back button by this identifier, listed in SdkEscapeKey.cpp; change
  // both together.
  back->setAccessibilityIdentifier("popAction");
  back->addTarget(kit::ControlEvent::kTouchUpInside, [this](kit::Control&) { popAction(); });
  holder->addSubview(back);
  navigationItem().leftBarItem = holder;
  redrawNavigationBar();
}

void VXBaseVC::hiddenLeftBtn() {
  navigationItem().leftBarItem = std::make_shared<kit::View>();
  redrawNavigationBar();
}

void VXBaseVC::redrawNavigationBar() {
  // A page that changes its items after it appeared is shown with the new ones.
  if (kit::NavigationController* nav = navigationController()) nav->updateNavigationBar();
}

void VXBaseVC::popAction() {
  // The bar items are cleared before the navigation controller is looked up, so the back item goes
  // even when there is nothing to leave.
  hiddenLeftBtn();
  if (navigationItem().titleView && navigationItem().titleView->tag() == kTitleViewTag)
    navigationItem().titleView.reset();
  kit::NavigationController* nav = navigationController();
  if (!nav) return;
  // A single controller on the stack is the root, with nothing beneath it to pop to, so the whole
  // navigation controller is dismissed.
  if (nav->viewControllers().size() == 1)
    nav->dismiss(true);
  else
    nav->pop(true);
}

bool VXBaseVC::popByEdgeSwipe() {
  popAction();
  return true;
}

void VXBaseVC::adoptTextField(kit::TextField& field) {
  // The callbacks hold a bare this, so the field must not call them after the controller is gone.
  field.delegate.shouldChangeCharacters = [this](kit::TextField& f, kit::TextRange range, const std::string& text) {
    return textFieldShouldChangeCharacters(f, range, text);
  };
  field.delegate.shouldBeginEditing = [this](kit::TextField& f) { return textFieldShouldBeginEditing(f); };
}

bool VXBaseVC::textFieldShouldChangeCharacters(kit::TextField& field, kit::TextRange, const std::string& replacement) {
  // Only a replacement that is exactly one line feed counts as the return key; pasted text such as
  // "a\nb" is let through.
  if (replacement == "\n") {
    field.endEditing(true);
    return false;
  }
  return true;
}

}  // namespace vx
