#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/Ref.h"

namespace gx {

class Event;
class Node;

// A reference-counted holder of callbacks, filed under a listener id and
// registered with the event dispatcher either at a fixed priority or attached to
// a node (scene-graph priority, fixed priority 0).
class EventListener : public Ref {
 public:
  enum class Type : int {
    UNKNOWN = 0,
    TOUCH_ONE_BY_ONE = 1,
    TOUCH_ALL_AT_ONCE = 2,
    KEYBOARD = 3,
    MOUSE = 4,
    ACCELERATION = 5,
    FOCUS = 6,
    GAME_CONTROLLER = 7,  // no listener class uses it
    CUSTOM = 8,
  };

  using ListenerID = std::string;

  ~EventListener() override = default;

  // Whether the listener has what it needs to be registered. The base answers
  // whether the callback is set; subclasses decide.
  virtual bool checkAvailable() = 0;
  // A new autoreleased, unregistered listener with copies of the callbacks.
  virtual EventListener* clone() = 0;

  // Disabled listeners are skipped.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // The associated node's camera mask, 0 without a node.
  uint16_t getCameraMask() const;

  Type getType() const { return type_; }
  const ListenerID& getListenerID() const { return listenerId_; }
  bool isRegistered() const { return registered_; }
  bool isPaused() const { return paused_; }
  int getFixedPriority() const { return fixedPriority_; }
  Node* getAssociatedNode() const { return node_; }

 protected:
  EventListener() = default;

  bool init(Type type, const ListenerID& listenerId, std::function<void(Event*)> callback);

  const std::function<void(Event*)>& getOnEvent() const { return onEvent_; }

 private:
  friend class EventDispatcher;

  void setRegistered(bool registered) { registered_ = registered; }
  void setPaused(bool paused) { paused_ = paused; }
  void setFixedPriority(int priority) { fixedPriority_ = priority; }
  void setAssociatedNode(Node* node) { node_ = node; }

  std::function<void(Event*)> onEvent_;
  Type type_ = Type::UNKNOWN;
  ListenerID listenerId_;
  bool registered_ = false;
  int fixedPriority_ = 0;
  Node* node_ = nullptr;
  bool paused_ = false;
  bool enabled_ = true;
};

// Listener ids of the input listeners.
extern const char* const kListenerIdTouchOneByOne;   // "__gx_touch_one_by_one"
extern const char* const kListenerIdTouchAllAtOnce;  // "__gx_touch_all_at_once"
extern const char* const kListenerIdKeyboard;        // "__gx_keyboard"
extern const char* const kListenerIdMouse;           // "__gx_mouse"
extern const char* const kListenerIdAcceleration;    // "__gx_acceleration"
extern const char* const kListenerIdFocus;           // "__gx_focus_event"
extern const char* const kListenerIdController;      // "__gx_controller"

}  // namespace gx
