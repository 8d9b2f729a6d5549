/*
 * Mouse events of every kind arrive under one listener id and are sorted here by their type into
 * four optional callbacks. init installs the sorting callback, which reads the members at
 * dispatch, so they can be filled in after create. clone makes a fresh listener and copies the
 * four members.
 */
#include "base/EventListenerMouse.h"

#include <new>

namespace gx {

EventListenerMouse* EventListenerMouse::create() {
  auto* listener = new (std::nothrow) EventListenerMouse();
  if (!listener) return nullptr;
  listener->init();
  listener->autorelease();
  return listener;
}

bool EventListenerMouse::init() {
  return EventListener::init(Type::MOUSE, kListenerIdMouse, [this](Event* event) {
    auto* mouse = static_cast<EventMouse*>(event);
    // Points at the chosen member, which avoids copying a std::function per event. It stays null
    // for MOUSE_NONE, so the test below has to check the pointer first and then whether the
    // function is set.
    const std::function<void(EventMouse*)>* callback = nullptr;
    switch (mouse->getMouseEventType()) {
      case EventMouse::MouseEventType::MOUSE_DOWN: callback = &onMouseDown; break;
      case EventMouse::MouseEventType::MOUSE_UP: callback = &onMouseUp; break;
      case EventMouse::MouseEventType::MOUSE_MOVE: callback = &onMouseMove; break;
      case EventMouse::MouseEventType::MOUSE_SCROLL: callback = &onMouseScroll; break;
      default: break;  // none, or a value out of range: nothing to call
    }
    if (callback && *callback) (*callback)(mouse);
  });
}

// True even with no callback set, since each one is tested before it is called.
bool EventListenerMouse::checkAvailable() { return true; }

EventListenerMouse* EventListenerMouse::clone() {
  auto* copy = create();
  if (!copy) return nullptr;
  copy->onMouseDown = onMouseDown;
  copy->onMouseUp = onMouseUp;
  copy->onMouseMove = onMouseMove;
  copy->onMouseScroll = onMouseScroll;
  return copy;
}

}  // namespace gx
