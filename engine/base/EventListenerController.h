#pragma once

#include "base/EventListener.h"

namespace gx {

// Game-controller events are filed under kListenerIdController; the class exists
// as a type for scripts and has no operations of its own.
class EventListenerController : public EventListener {
 protected:
  EventListenerController() = default;
};

}  // namespace gx
