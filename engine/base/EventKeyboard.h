#pragma once

#include <cstdint>

#include "base/Event.h"

namespace gx {

// A key press or release. Key codes are passed through unchanged between
// scripts and listeners; the window sends the back and menu keys (the codes
// scripts know as "backClicked" and "menuClicked") and a game controller's D-pad.
class EventKeyboard : public Event {
 public:
  enum class KeyCode : int32_t {
    KEY_NONE = 0,
    KEY_BACK = 6,
    KEY_MENU = 18,
    KEY_HOME = 21,
    KEY_DELETE = 23,
    KEY_END = 24,
    KEY_LEFT_ARROW = 26,
    KEY_RIGHT_ARROW = 27,
    KEY_UP_ARROW = 28,
    KEY_DOWN_ARROW = 29,
    KEY_KP_HOME = 36,
    KEY_KP_DELETE = 46,
    KEY_DPAD_LEFT = 159,
    KEY_DPAD_RIGHT = 160,
    KEY_DPAD_UP = 161,
    KEY_DPAD_DOWN = 162,
  };

  EventKeyboard(KeyCode keyCode, bool isPressed)
      : Event(Type::KEYBOARD), keyCode_(keyCode), isPressed_(isPressed) {}

  KeyCode getKeyCode() const { return keyCode_; }
  bool isPressed() const { return isPressed_; }

 private:
  KeyCode keyCode_;
  bool isPressed_;
};

}  // namespace gx
