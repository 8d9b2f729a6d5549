/*
 * Declares a view that keeps enabled, selected and highlighted flags, folds them into one state
 * mask, and maps touches to events for registered actions. The flag setters are virtual, and the
 * touch handlers change the highlight through its setter, so a subclass override also sees changes
 * made by touches.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {

// Control states, combinable.
enum ControlState : unsigned {
  kStateNormal = 0,
  kStateHighlighted = 1,
  kStateDisabled = 2,
  // Each state has its own bit, so the next would be 8, not 5.
  kStateSelected = 4,
};

enum class ControlEvent {
  kTouchDown,
  kTouchUpInside,
  kTouchUpOutside,
  kTouchCancel,
  // The touch handlers here send only the four events above; this one and those below need a
  // caller of sendActions.
  kValueChanged,
  kEditingDidBegin,
  kEditingChanged,
  kEditingDidEnd,
  kEditingDidEndOnExit,
};

// A view that tracks a touch and sends actions to its targets. A disabled
// control still takes the touch but fires nothing.
class Control : public View {
 public:
  using Action = std::function<void(Control&)>;
  using View::View;

  // Returns the token removeTarget needs; tokens start at 1 and are not reused after removal.
  std::uint64_t addTarget(ControlEvent event, Action action);
  void removeTarget(std::uint64_t token);
  void sendActions(ControlEvent event);
  std::size_t targetCount(ControlEvent event) const;

  bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool on) { enabled_ = on; noteChanged(); }
  bool isSelected() const { return selected_; }
  virtual void setSelected(bool on) { selected_ = on; noteChanged(); }
  bool isHighlighted() const { return highlighted_; }
  virtual void setHighlighted(bool on) { highlighted_ = on; noteChanged(); }
  unsigned state() const;

  void touchesBegan(const Touch& touch) override;
  void touchesMoved(const Touch& touch) override;
  void touchesEnded(const Touch& touch) override;
  void touchesCancelled(const Touch& touch) override;

 private:
  struct Target {
    std::uint64_t token;
    ControlEvent event;
    Action action;
  };
  bool touchInside(const Touch& touch) const;

  std::vector<Target> targets_;
  std::uint64_t nextToken_ = 1;
  bool enabled_ = true;
  bool selected_ = false;
  bool highlighted_ = false;
  bool tracking_ = false;
};

}  // namespace vx::kit
