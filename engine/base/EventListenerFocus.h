#pragma once

#include <functional>

#include "base/EventFocus.h"
#include "base/EventListener.h"

namespace gx {

// Focus changes between widgets.
class EventListenerFocus : public EventListener {
 public:
  static EventListenerFocus* create();

  bool checkAvailable() override;
  EventListenerFocus* clone() override;

  std::function<void(ui::Widget* widgetLoseFocus, ui::Widget* widgetGetFocus)> onFocusChanged;

  // Scripts make listeners with these and register them without callbacks.
  EventListenerFocus() = default;
  bool init();
};

}  // namespace gx
