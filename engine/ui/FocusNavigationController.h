#pragma once
// Turns released D-pad keys into focus moves between widgets.
#include <cstdint>

#include "base/EventKeyboard.h"
#include "ui/Widget.h"

namespace gx {

class Event;
class EventDispatcher;
class EventListenerKeyboard;

namespace ui {

class Widget::FocusNavigationController {
 public:
  FocusNavigationController() = default;
  ~FocusNavigationController();
  FocusNavigationController(const FocusNavigationController&) = delete;
  FocusNavigationController& operator=(const FocusNavigationController&) = delete;

  void setNavigationEnabled(bool enabled);
  bool isNavigationEnabled() const { return enableFocusNavigation_; }
  // Not retained: a widget's destructor clears it when it is that widget.
  void setFirstFocusedWidget(Widget* widget) { firstFocusedWidget_ = widget; }
  Widget* getFirstFocusedWidget() const { return firstFocusedWidget_; }
  bool hasKeyboardListener() const { return keyboardListener_ != nullptr; }
  void handleKeyReleased(EventKeyboard::KeyCode keyCode, Event* event);

 private:
  void attachKeyboardListener();
  void detachKeyboardListener();

  // Both held while attached, so a director torn down first leaves nothing dangling.
  EventListenerKeyboard* keyboardListener_ = nullptr;
  EventDispatcher* dispatcher_ = nullptr;
  Widget* firstFocusedWidget_ = nullptr;
  bool enableFocusNavigation_ = false;
  int keyboardEventPriority_ = 1;
};

}  // namespace ui
}  // namespace gx
