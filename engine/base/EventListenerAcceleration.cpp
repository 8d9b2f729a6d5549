#include "base/EventListenerAcceleration.h"

#include <new>

namespace gx {

EventListenerAcceleration* EventListenerAcceleration::create(
    const std::function<void(Acceleration*, Event*)>& callback) {
  auto* listener = new (std::nothrow) EventListenerAcceleration();
  if (!listener) return nullptr;
  listener->init(callback);
  listener->autorelease();
  return listener;
}

bool EventListenerAcceleration::init(const std::function<void(Acceleration*, Event*)>& callback) {
  bool ok = EventListener::init(Type::ACCELERATION, kListenerIdAcceleration, [this](Event* event) {
    // The listener registers without a callback; an empty one must not be called.
    if (!onAccelerationEvent) return;
    auto* acc = static_cast<EventAcceleration*>(event);
    onAccelerationEvent(acc->getAcceleration(), event);
  });
  if (ok) onAccelerationEvent = callback;
  return ok;
}

bool EventListenerAcceleration::checkAvailable() { return true; }

EventListenerAcceleration* EventListenerAcceleration::clone() {
  return create(onAccelerationEvent);
}

}  // namespace gx
