#pragma once

#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {
class Window;
}

namespace vx {

// Finds the window the floating button, the cash desk and the toasts go on.
class ZQTWindowManager {
 public:
  // The key window when it covers the screen, is shown and opaque; else the
  // front-most window that does; else the key window (null when none).
  static kit::Window* topWindow();
};

// The anti-addiction cover: a dimmed layer over the game that takes every
// touch, with a box telling a minor the day's play time is used up. It has no
// button and is never removed.
class VXGameOverView : public kit::View {
 public:
  static constexpr const char* kTitle = "防沉迷提示";
  static constexpr const char* kMessage = "根据国家规定，未成年玩家每日在线时间受限。您今天的游戏时间已经到达上限。";

  explicit VXGameOverView(kit::Rect frame);

  // Every point inside is the cover's own, whatever lies on top of it.
  kit::View* hitTest(kit::Point point) override;
  void touchesBegan(const kit::Touch&) override {}
  void touchesMoved(const kit::Touch&) override {}
  void touchesEnded(const kit::Touch&) override {}
  void touchesCancelled(const kit::Touch&) override {}

 private:
  void initUI();
};

}  // namespace vx
