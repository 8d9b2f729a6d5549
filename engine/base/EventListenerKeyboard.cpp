/*
 * One keyboard listener serves both directions of a key: the callback installed by init looks at
 * the pressed state and picks onKeyPressed or onKeyReleased. Both members are read at dispatch, so
 * they may be set or replaced after create.
 */
#include "base/EventListenerKeyboard.h"

#include <new>

namespace gx {

EventListenerKeyboard* EventListenerKeyboard::create() {
  auto* listener = new (std::nothrow) EventListenerKeyboard();
  if (!listener) return nullptr;
  listener->init();
  listener->autorelease();
  return listener;
}

bool EventListenerKeyboard::init() {
  return EventListener::init(Type::KEYBOARD, kListenerIdKeyboard, [this](Event* event) {
    auto* key = static_cast<EventKeyboard*>(event);
    if (key->isPressed()) {
      // The inner test stays inside the press branch, so a press without a handler is dropped and
      // does not fall through to onKeyReleased.
      if (onKeyPressed) onKeyPressed(key->getKeyCode(), event);
    } else if (onKeyReleased) {
      onKeyReleased(key->getKeyCode(), event);
    }
  });
}

// One handler is enough; the missing one is skipped at dispatch.
bool EventListenerKeyboard::checkAvailable() {
  return static_cast<bool>(onKeyPressed) || static_cast<bool>(onKeyReleased);
}

EventListenerKeyboard* EventListenerKeyboard::clone() {
  auto* copy = create();
  if (!copy) return nullptr;
  copy->onKeyPressed = onKeyPressed;
  copy->onKeyReleased = onKeyReleased;
  return copy;
}

}  // namespace gx
