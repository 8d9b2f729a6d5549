#pragma once

#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {

class ViewController;

// A root view on the screen. Windows start hidden; showing one puts it in front
// of the others of its level. The host's list runs front to back.
class Window : public View {
 public:
  Window();
  explicit Window(Rect frame);

  double windowLevel() const { return level_; }
  void setWindowLevel(double level) { level_ = level; }
  bool isOpaque() const { return opaque_; }
  void setOpaque(bool on) { opaque_ = on; }

  // Shows the window in front of its level and makes it key.
  void makeKeyAndVisible();
  void makeKeyWindow();
  bool isKeyWindow() const;
  // Hiding takes the window off the screen (key passes to the next visible one);
  // showing puts it back in front.
  void show() { setWindowHidden(false); }
  void hide() { setWindowHidden(true); }
  void setWindowHidden(bool hidden);

  // The controller whose view fills the window; setting one shows its view.
  const std::shared_ptr<ViewController>& rootViewController() const { return root_; }
  void setRootViewController(std::shared_ptr<ViewController> vc);

  // The safe-area inset at the bottom: the device's, for a full-screen window.
  double bottomSafeAreaInset() const;

 private:
  double level_ = 0;
  bool opaque_ = true;
  std::shared_ptr<ViewController> root_;
};

}  // namespace vx::kit
