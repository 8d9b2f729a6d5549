/*
 * Turns a touch into highlight changes and control events, and delivers those events to the
 * registered actions. touchesBegan starts tracking on an enabled control; the move, end and cancel
 * handlers do nothing unless tracking is on. End and cancel clear the tracking and highlight
 * before they send, so actions see the control already at rest.
 */
#include "publisher-sdk/platform/kit/Control.h"

#include <algorithm>

namespace vx::kit {

std::uint64_t Control::addTarget(ControlEvent event, Action action) {
  std::uint64_t token = nextToken_++;
  targets_.push_back(Target{token, event, std::move(action)});
  return token;
}

void Control::removeTarget(std::uint64_t token) {
  targets_.erase(std::remove_if(targets_.begin(), targets_.end(), [&](const Target& t) { return t.token == token; }),
                 targets_.end());
}

void Control::sendActions(ControlEvent event) {
  std::shared_ptr<View> keep = weak_from_this().lock();  // an action may remove the control
  // Matching actions are copied out first, since one may add or remove targets as it runs and so
  // invalidate a loop over targets_. An action removed during the send still runs this time.
  std::vector<Action> actions;
  for (const Target& t : targets_) {
    if (t.event == event) actions.push_back(t.action);
  }
  for (auto& action : actions) {
    if (action) action(*this);
  }
}

std::size_t Control::targetCount(ControlEvent event) const {
  return static_cast<std::size_t>(
      std::count_if(targets_.begin(), targets_.end(), [&](const Target& t) { return t.event == event; }));
}

// The flags combine: highlighted and selected while enabled gives 1 | 4 = 5.
unsigned Control::state() const {
  unsigned s = kStateNormal;
  if (highlighted_) s |= kStateHighlighted;
  if (!enabled_) s |= kStateDisabled;
  if (selected_) s |= kStateSelected;
  return s;
}

bool Control::touchInside(const Touch& touch) const { return pointInside(touch.locationIn(this)); }

void Control::touchesBegan(const Touch& touch) {
  if (!enabled_) return;
  tracking_ = true;
  setHighlighted(true);
  sendActions(ControlEvent::kTouchDown);
}

void Control::touchesMoved(const Touch& touch) {
  if (!tracking_) return;
  setHighlighted(touchInside(touch));
}

void Control::touchesEnded(const Touch& touch) {
  if (!tracking_) return;
  tracking_ = false;
  setHighlighted(false);
  // Disabled mid-touch: the highlight has been cleared, but no touch-up event goes out.
  if (!enabled_) return;
  sendActions(touchInside(touch) ? ControlEvent::kTouchUpInside : ControlEvent::kTouchUpOutside);
}

void Control::touchesCancelled(const Touch& touch) {
  if (!tracking_) return;
  tracking_ = false;
  setHighlighted(false);
  sendActions(ControlEvent::kTouchCancel);
}

}  // namespace vx::kit
