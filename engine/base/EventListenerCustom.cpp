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

bool EventListenerCustom::init(const ListenerID& listenerId,
                               const std::function<void(EventCustom*)>& callback) {
  onCustomEvent_ = callback;
  return EventListener::init(Type::CUSTOM, listenerId, [this](Event* event) {
    if (onCustomEvent_) onCustomEvent_(static_cast<EventCustom*>(event));
  });
}

bool EventListenerCustom::checkAvailable() {
  return EventListener::checkAvailable() && static_cast<bool>(onCustomEvent_);
}

EventListenerCustom* EventListenerCustom::clone() {
  return create(getListenerID(), onCustomEvent_);
}

}  // namespace gx
