#pragma once

#include <functional>

#include "base/EventListener.h"
#include "base/EventMouse.h"

namespace gx {

// Mouse events by type: down, up, move, scroll. Registrable without callbacks.
class EventListenerMouse : public EventListener {
 public:
  static EventListenerMouse* create();

  bool checkAvailable() override;
  EventListenerMouse* clone() override;

  std::function<void(EventMouse*)> onMouseDown;
  std::function<void(EventMouse*)> onMouseUp;
  std::function<void(EventMouse*)> onMouseMove;
  std::function<void(EventMouse*)> onMouseScroll;

  // Scripts make listeners with these and register them without callbacks.
  EventListenerMouse() = default;
  bool init();
};

}  // namespace gx
