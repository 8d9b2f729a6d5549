#pragma once

#include <functional>

#include "base/EventKeyboard.h"
#include "base/EventListener.h"

namespace gx {

// Key presses go to onKeyPressed, releases to onKeyReleased.
class EventListenerKeyboard : public EventListener {
 public:
  static EventListenerKeyboard* create();

  bool checkAvailable() override;
  EventListenerKeyboard* clone() override;

  std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
  std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

  // Scripts make listeners with these and register them without callbacks.
  EventListenerKeyboard() = default;
  bool init();
};

}  // namespace gx
