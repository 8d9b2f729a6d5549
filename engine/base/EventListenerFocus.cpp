/*
 * A focus event is unpacked here into the widget losing focus and the widget gaining it, and both
 * go to onFocusChanged. The base callback installed by init reads that member at dispatch, so it
 * can be assigned after create.
 */
#include "base/EventListenerFocus.h"

#include <new>

namespace gx {

EventListenerFocus* EventListenerFocus::create() {
  auto* listener = new (std::nothrow) EventListenerFocus();
  if (!listener) return nullptr;
  listener->init();
  listener->autorelease();
  return listener;
}

bool EventListenerFocus::init() {
  return EventListener::init(Type::FOCUS, kListenerIdFocus, [this](Event* event) {
    auto* focus = static_cast<EventFocus*>(event);
    if (onFocusChanged) onFocusChanged(focus->getWidgetLoseFocus(), focus->getWidgetGetFocus());
  });
}

bool EventListenerFocus::checkAvailable() { return static_cast<bool>(onFocusChanged); }

// Builds a new listener instead of copying this one, because the base callback captures this and a
// copied one would call back into the source.
EventListenerFocus* EventListenerFocus::clone() {
  auto* copy = create();
  if (!copy) return nullptr;
  copy->onFocusChanged = onFocusChanged;
  return copy;
}

}  // namespace gx
