#include "publisher-sdk/ui/SdkEscapeKey.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "publisher-sdk/platform/kit/AlertController.h"
#include "publisher-sdk/platform/kit/Control.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/ViewController.h"
#include "publisher-sdk/platform/kit/Window.h"

namespace vx {
namespace {

// The actions the screens' back and close buttons are wired to.
const char* const kEscapeActions[] = {"popAction", "backBtnClick", "goBack", "doClose", "doCloseBtnClick", "doCancel:"};

bool escapeAction(const kit::View& view) {
  const std::string& id = view.accessibilityIdentifier();
  return std::any_of(std::begin(kEscapeActions), std::end(kEscapeActions),
                     [&](const char* action) { return id == action; });
}

// The window's SDK screen: a window of the SDK's, or on the game's window the
// controller presented over the game's (the last of the chain).
kit::ViewController* escapeScreenRoot(kit::UiHost& host, const kit::Window& window) {
  const auto& root = window.rootViewController();
  if (&window != host.gameWindow().get()) return root.get();
  return root ? root->presentedViewController() : nullptr;
}

kit::ViewController* escapeTopPresented(kit::ViewController* vc) {
  while (vc && vc->presentedViewController()) vc = vc->presentedViewController();
  return vc;
}

// Whether nothing covers the control: a tap at its middle reaches it. One
// scrolled out of sight is looked for where its scroll view shows: the tap
// must reach that view's content.
bool escapeReachable(kit::UiHost& host, kit::View& control) {
  const kit::Rect bounds = control.bounds();
  kit::Point at = control.convertToScreen({bounds.midX(), bounds.midY()});
  const kit::View* clipped = nullptr;
  for (kit::View* a = control.superview(); a; a = a->superview()) {
    if (!a->clipsToBounds()) continue;
    const kit::Rect b = a->bounds();
    const kit::Point lo = a->convertToScreen({b.minX(), b.minY()}), hi = a->convertToScreen({b.maxX(), b.maxY()});
    if (at.x > lo.x && at.x < hi.x && at.y > lo.y && at.y < hi.y) continue;
    at = {std::clamp(at.x, lo.x + 1, std::max(lo.x + 1, hi.x - 1)),
          std::clamp(at.y, lo.y + 1, std::max(lo.y + 1, hi.y - 1))};
    clipped = a;
  }
  kit::View* hit = host.hitTest(at);
  if (!hit) return false;
  if (hit == &control || hit->isDescendantOf(&control)) return true;
  return clipped && (hit == clipped || hit->isDescendantOf(clipped));
}

// The front-most back or close button in the subtree that nothing covers.
std::shared_ptr<kit::Control> escapeButton(kit::UiHost& host, kit::View& view) {
  if (view.isHidden() || view.alpha() < 0.01 || !view.userInteractionEnabled()) return nullptr;
  const auto subviews = view.subviews();
  for (auto it = subviews.rbegin(); it != subviews.rend(); ++it)
    if (auto found = escapeButton(host, **it)) return found;
  auto control = std::dynamic_pointer_cast<kit::Control>(view.handle());
  if (!control || !control->isEnabled() || !escapeAction(view) || !escapeReachable(host, view)) return nullptr;
  return control;
}

}  // namespace

bool sdkScreenShown() {
  if (!kit::UiHost::installed()) return false;
  kit::UiHost& host = kit::UiHost::get();
  for (const auto& window : host.windows())
    if (window != host.gameWindow() || escapeScreenRoot(host, *window)) return true;
  return false;
}

namespace {

// What Escape acts on: the topmost screen's alert, or its back or close button.
struct EscapeTarget {
  kit::AlertController* alert = nullptr;
  std::shared_ptr<kit::Control> button;
};

EscapeTarget escapeTarget() {
  EscapeTarget target;
  if (!sdkScreenShown()) return target;
  kit::UiHost& host = kit::UiHost::get();
  for (const auto& window : host.windows()) {
    kit::ViewController* screen = escapeScreenRoot(host, *window);
    if (window == host.gameWindow() && !screen) continue;
    // An alert over the screen: its cancel action.
    if (auto* alert = dynamic_cast<kit::AlertController*>(escapeTopPresented(screen))) {
      target.alert = alert;
      return target;
    }
    target.button = escapeButton(host, *window);
    return target;
  }
  return target;
}

}  // namespace

kit::View* sdkEscapeTarget() {
  const EscapeTarget target = escapeTarget();
  if (target.alert) return target.alert->isViewLoaded() ? &target.alert->view() : nullptr;
  return target.button.get();
}

bool sdkPressEscape() {
  if (!sdkScreenShown()) return false;
  const EscapeTarget target = escapeTarget();
  if (kit::AlertController* alert = target.alert) {
    // The screens' alerts call their cancel "取消".
    std::shared_ptr<kit::ViewController> keep = alert->weak_from_this().lock();
    const auto& actions = alert->actions();
    for (std::size_t i = 0; i < actions.size(); ++i)
      if (actions[i].style == kit::AlertActionStyle::kCancel) return alert->tapAction(i), true;
    alert->tapAction("取消");
    return true;
  }
  // Pressed as a tap would: its own action, wherever its page has scrolled it.
  if (target.button) {
    std::shared_ptr<kit::View> hold = target.button->window() ? target.button->window()->handle() : nullptr;
    target.button->sendActions(kit::ControlEvent::kTouchUpInside);
  }
  // Without a way back the topmost screen keeps the key.
  return true;
}

}  // namespace vx
