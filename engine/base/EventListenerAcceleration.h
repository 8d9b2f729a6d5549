#pragma once

#include <functional>

#include "base/EventAcceleration.h"
#include "base/EventListener.h"

namespace gx {

// Accelerometer samples.
class EventListenerAcceleration : public EventListener {
 public:
  static EventListenerAcceleration* create(
      const std::function<void(Acceleration*, Event*)>& callback);
  // Like create, but the callback also receives the listener it belongs to; a clone
  // hands itself, never its source.
  static EventListenerAcceleration* createWithOwner(
      const std::function<void(EventListenerAcceleration*, Acceleration*, Event*)>& callback);

  bool checkAvailable() override;
  EventListenerAcceleration* clone() override;

  std::function<void(Acceleration*, Event*)> onAccelerationEvent;

  // Scripts make listeners with these and register them without callbacks.
  EventListenerAcceleration() = default;
  bool init(const std::function<void(Acceleration*, Event*)>& callback);

 private:
  std::function<void(EventListenerAcceleration*, Acceleration*, Event*)> onOwnedAcceleration_;
};

}  // namespace gx
