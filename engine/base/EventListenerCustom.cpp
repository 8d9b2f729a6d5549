/*
 * A custom listener wraps a callback taking EventCustom in the plain Event callback of the base
 * class, with the event name as its listener id. Both factories end in init, which stores the
 * typed callback and installs a lambda that casts the event and calls it. createWithOwner adds a
 * further layer that passes the listener itself, and keeps the raw callback so that clone can bind
 * it afresh.
 */
#include "base/EventListenerCustom.h"

#include <new>

#include "base/EventCustom.h"

namespace gx {

EventListenerCustom* EventListenerCustom::create(
    const std::string& eventName, const std::function<void(EventCustom*)>& callback) {
  auto* listener = new (std::nothrow) EventListenerCustom();
  if (!listener) return nullptr;
  listener->init(eventName, callback);
  listener->autorelease();
  return listener;
}

EventListenerCustom* EventListenerCustom::createWithOwner(
    const std::string& eventName, const std::function<void(EventListenerCustom*, EventCustom*)>& callback) {
  auto* listener = new (std::nothrow) EventListenerCustom();
  // The pointer is bound before init because the lambda has to know its own listener; a clone
  // therefore needs a new lambda, not a copy of this one.
  if (!listener) return nullptr;
  // The listener owns the callback, so a plain pointer to it cannot dangle.
  auto bound = [listener, callback](EventCustom* event) {
    if (callback) callback(listener, event);
  };
  if (!listener->init(eventName, bound)) {
    listener->release();
    return nullptr;
  }
  listener->onOwnedCustomEvent_ = callback;
  listener->autorelease();
  return listener;
}

bool EventListenerCustom::init(const ListenerID& listenerId,
                               const std::function<void(EventCustom*)>& callback) {
  onCustomEvent_ = callback;
  // The callback is read at dispatch, not captured. The cast is unchecked, so only EventCustom
  // objects may be sent under this listener id.
  return EventListener::init(Type::CUSTOM, listenerId, [this](Event* event) {
    if (onCustomEvent_) onCustomEvent_(static_cast<EventCustom*>(event));
  });
}

bool EventListenerCustom::checkAvailable() {
  return EventListener::checkAvailable() && static_cast<bool>(onCustomEvent_);
}

EventListenerCustom* EventListenerCustom::clone() {
  // onCustomEvent_ of such a listener has the source's pointer bound in, so copying it would hand
  // the callback the wrong listener.
  if (onOwnedCustomEvent_) return createWithOwner(getListenerID(), onOwnedCustomEvent_);
  return create(getListenerID(), onCustomEvent_);
}

}  // namespace gx
