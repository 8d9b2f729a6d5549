#pragma once

#include "base/Event.h"

namespace gx {

namespace ui {
class Widget;
}

// Focus moving between widgets; either side may be null. Widgets are not retained.
class EventFocus : public Event {
 public:
  EventFocus(ui::Widget* widgetLoseFocus, ui::Widget* widgetGetFocus)
      : Event(Type::FOCUS), widgetGetFocus_(widgetGetFocus), widgetLoseFocus_(widgetLoseFocus) {}

  ui::Widget* getWidgetGetFocus() const { return widgetGetFocus_; }
  ui::Widget* getWidgetLoseFocus() const { return widgetLoseFocus_; }

 private:
  ui::Widget* widgetGetFocus_;
  ui::Widget* widgetLoseFocus_;
};

}  // namespace gx
