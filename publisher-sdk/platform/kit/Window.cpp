/*
 * Keeps a window's own hidden flag in step with the host, which tracks the shown windows and the
 * key one. Without a host the flag still changes, but no window becomes key and the bottom inset
 * is 0.
 */
#include "publisher-sdk/platform/kit/Window.h"

#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/ViewController.h"

namespace vx::kit {

Window::Window() {
  // Sets the flag alone: setWindowHidden() would call shared_from_this(), which cannot work during
  // construction.
  View::setHidden(true);
  if (UiHost* host = UiHost::current()) setFrame(host->profile().screenBounds());
}

Window::Window(Rect frame) : View(frame) { View::setHidden(true); }

void Window::setRootViewController(std::shared_ptr<ViewController> vc) {
  if (vc == root_) return;
  if (root_ && root_->isViewLoaded()) root_->view().removeFromSuperview();
  root_ = std::move(vc);
  if (root_) ViewController::showAsRoot(*this, root_);
}

void Window::makeKeyAndVisible() {
  setWindowHidden(false);
  makeKeyWindow();
}

void Window::makeKeyWindow() {
  if (UiHost* host = UiHost::current()) host->makeKey(this);
}

bool Window::isKeyWindow() const {
  UiHost* host = UiHost::current();
  return host && host->keyWindow() == this;
}

void Window::setWindowHidden(bool hidden) {
  View::setHidden(hidden);
  UiHost* host = UiHost::current();
  if (!host) return;
  // With a host present the window must already be owned by a shared_ptr, even when hiding, or
  // this throws.
  auto self = std::static_pointer_cast<Window>(shared_from_this());
  if (hidden) host->windowHidden(this);
  else host->windowShown(self);
}

double Window::bottomSafeAreaInset() const {
  UiHost* host = UiHost::current();
  if (!host) return 0;
  Rect screen = host->profile().screenBounds();
  return frame().size == screen.size ? host->profile().bottomSafeAreaInset : 0;
}

}  // namespace vx::kit
