#pragma once

#include <cstdint>

#include "base/Event.h"

namespace gx {

// A key press or release. Key codes are passed through unchanged between
// scripts and listeners; the window sends only the back and menu keys, the
// codes scripts know as "backClicked" and "menuClicked".
class EventKeyboard : public Event {
 public:
  enum class KeyCode : int32_t { KEY_NONE = 0, KEY_BACK = 6, KEY_MENU = 18 };

  EventKeyboard(KeyCode keyCode, bool isPressed)
      : Event(Type::KEYBOARD), keyCode_(keyCode), isPressed_(isPressed) {}

  KeyCode getKeyCode() const { return keyCode_; }
  bool isPressed() const { return isPressed_; }

 private:
  KeyCode keyCode_;
  bool isPressed_;
};

}  // namespace gx
