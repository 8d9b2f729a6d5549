/*
 * Defines the ids under which input listeners are filed and the base behaviour of a listener,
 * whose init sets the callback, type and id and resets the state flags.
 */
#include "base/EventListener.h"

#include <utility>

#include "scene/Node.h"

namespace gx {

const char* const kListenerIdTouchOneByOne = "__gx_touch_one_by_one";
const char* const kListenerIdTouchAllAtOnce = "__gx_touch_all_at_once";
const char* const kListenerIdKeyboard = "__gx_keyboard";
const char* const kListenerIdMouse = "__gx_mouse";
const char* const kListenerIdAcceleration = "__gx_acceleration";
const char* const kListenerIdFocus = "__gx_focus_event";
const char* const kListenerIdController = "__gx_controller";

// Succeeds even with an empty callback, which only checkAvailable reports. The node and fixed
// priority are left as they were.
bool EventListener::init(Type type, const ListenerID& listenerId,
                         std::function<void(Event*)> callback) {
  onEvent_ = std::move(callback);
  type_ = type;
  listenerId_ = listenerId;
  registered_ = false;
  paused_ = false;
  enabled_ = true;
  return true;
}

bool EventListener::checkAvailable() { return static_cast<bool>(onEvent_); }

uint16_t EventListener::getCameraMask() const { return node_ ? node_->getCameraMask() : 0; }

}  // namespace gx
