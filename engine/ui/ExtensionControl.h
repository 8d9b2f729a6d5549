#pragma once
// The base of the extension controls: a layer that claims single touches, keeps
// enabled, selected and highlighted flags and a state, and reports touch phases
// as bits of an event mask to native handlers and to the scripts.
#include <array>
#include <vector>

#include "scene/Layer.h"
#include "ui/ControlInvocation.h"

namespace gx {

class Touch;

namespace extension {

class Control : public Layer {
 public:
  enum ControlState : int { NORMAL = 1, HIGHLIGHTED = 2, DISABLED = 4 };
  enum ControlEventBit : int {
    PRESS = 1 << 0,
    MOVE_INSIDE = 1 << 1,
    MOVE_OUTSIDE = 1 << 2,
    MOVE_IN = 1 << 3,
    MOVE_OUT = 1 << 4,
    RELEASE_INSIDE = 1 << 5,
    RELEASE_OUTSIDE = 1 << 6,
    CANCEL = 1 << 7,
    VALUE_CHANGE = 1 << 8,
  };
  static constexpr int kEventBitCount = 9;

  ~Control() override;

  void setOpacityModifyRGB(bool value) override;
  bool isOpacityModifyRGB() const override { return opacityModifyRGB_; }
  bool init() override;
  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;

  virtual void setEnabled(bool enabled);
  virtual bool isEnabled() const { return enabled_; }
  virtual void setSelected(bool selected);
  virtual bool isSelected() const { return selected_; }
  virtual void setHighlighted(bool highlighted);
  virtual bool isHighlighted() const { return highlighted_; }
  virtual void refreshLayout() {}
  // Runs the handlers of each set bit, bit 0 first, then tells a script-bound
  // control's scripts once with the whole mask.
  virtual void sendControlEvents(int controlEvents);
  virtual void addHandlerForControlEvents(Ref* target, ControlHandler action, int controlEvents);
  // Null target and null action together clear the bits' lists.
  virtual void removeHandlerForControlEvents(Ref* target, ControlHandler action, int controlEvents);
  virtual Vec2 touchLocationInNode(Touch* touch) const;
  virtual bool isTouchInsideControl(Touch* touch) const;
  virtual int getState() const { return state_; }

  bool allAncestorsVisible() const;
  // The handlers registered under one bit (empty for a bit never used).
  std::vector<Invocation*> handlersForEventBit(int eventBit) const;

 protected:
  Control() = default;

  bool enabled_ = false;
  bool selected_ = false;
  bool highlighted_ = false;
  // One retained list per event bit, bit 0 first.
  std::array<std::vector<Invocation*>, kEventBitCount> handlers_;
  bool opacityModifyRGB_ = false;
  int state_ = NORMAL;
};

}  // namespace extension
}  // namespace gx
