/*
 * Builds listeners for acceleration events in two forms, one whose callback also receives the
 * listener itself. Both pass through init, which installs a wrapper that unpacks the event and
 * calls the public callback.
 */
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

EventListenerAcceleration* EventListenerAcceleration::createWithOwner(
    const std::function<void(EventListenerAcceleration*, Acceleration*, Event*)>& callback) {
  auto* listener = new (std::nothrow) EventListenerAcceleration();
  if (!listener) return nullptr;
  // The listener owns the callback, so a plain pointer to it cannot dangle.
  auto bound = [listener, callback](Acceleration* acceleration, Event* event) {
    if (callback) callback(listener, acceleration, event);
  };
  if (!listener->init(bound)) {
    listener->release();
    return nullptr;
  }
  // Kept unbound for clone: the bound form carries this listener's pointer, so a copy of it would
  // report the wrong listener.
  listener->onOwnedAcceleration_ = callback;
  listener->autorelease();
  return listener;
}

bool EventListenerAcceleration::init(const std::function<void(Acceleration*, Event*)>& callback) {
  // The wrapper reads the member at each event, so a callback assigned later takes effect without
  // another init.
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

// The owner form is tried first, so that the new listener is bound to itself.
EventListenerAcceleration* EventListenerAcceleration::clone() {
  if (onOwnedAcceleration_) return createWithOwner(onOwnedAcceleration_);
  return create(onAccelerationEvent);
}

}  // namespace gx
