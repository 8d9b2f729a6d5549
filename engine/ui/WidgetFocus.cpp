// Keyboard focus: the one focused widget, focus changes with their event, the
// widget's choice of the next widget and D-pad navigation.
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventFocus.h"
#include "base/EventListenerKeyboard.h"
#include "ui/FocusNavigationController.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

namespace gx {
namespace ui {
namespace {

constexpr int kFocusFirstDpadKey = 159;  // left, right, up, down follow in order
constexpr int kFocusLastDpadKey = 162;

EventDispatcher* focusDispatcher() {
  // The result is null when there is no director, and both callers then do without a dispatcher.
  Director* director = Director::peekInstance();
  return director ? director->getEventDispatcher() : nullptr;
}

}  // namespace

Widget* Widget::focusedWidget_ = nullptr;
Widget::FocusNavigationController* Widget::focusNavigationController_ = nullptr;

void Widget::setFocused(bool focus) {
  focused_ = focus;
  // Losing focus clears the flag but leaves focusedWidget_ in place until another widget gains
  // focus, and D-pad steps still start from the old one.
  if (!focus) return;
  focusedWidget_ = this;
  if (focusNavigationController_) focusNavigationController_->setFirstFocusedWidget(this);
}

void Widget::requestFocus() {
  if (this == focusedWidget_) return;
  dispatchFocusEvent(focusedWidget_, this);
}

Widget* Widget::getCurrentFocusedWidget() { return focusedWidget_; }

Widget::FocusNavigationController* Widget::getFocusNavigationController() {
  return focusNavigationController_;
}

void Widget::onFocusChange(Widget* widgetLostFocus, Widget* widgetGetFocus) {
  // Either side may be null: nothing was focused before, or focus is given up.
  if (widgetLostFocus) widgetLostFocus->setFocused(false);
  if (widgetGetFocus) widgetGetFocus->setFocused(true);
}

void Widget::dispatchFocusEvent(Widget* widgetLoseFocus, Widget* widgetGetFocus) {
  // A named loser that does not hold focus is replaced by the recorded focused widget, which may
  // be null.
  if (widgetLoseFocus && !widgetLoseFocus->isFocused()) widgetLoseFocus = focusedWidget_;
  if (widgetLoseFocus == widgetGetFocus) return;
  // The gaining widget hears first. With the default handlers both calls pass the same pair to
  // onFocusChange, so the second repeats the assignments; it does the work alone when no widget
  // gains focus.
  if (widgetGetFocus && widgetGetFocus->onFocusChanged) widgetGetFocus->onFocusChanged(widgetLoseFocus, widgetGetFocus);
  if (widgetLoseFocus && widgetLoseFocus->onFocusChanged) {
    widgetLoseFocus->onFocusChanged(widgetLoseFocus, widgetGetFocus);
  }
  // The event lives on the stack, so a listener must not keep its address.
  EventFocus event(widgetLoseFocus, widgetGetFocus);
  if (EventDispatcher* dispatcher = focusDispatcher()) dispatcher->dispatchEvent(&event);
}

Widget* Widget::findNextFocusedWidget(FocusDirection direction, Widget* current) {
  // A widget chosen by the handler takes precedence over the layout search, and its focus change
  // is dispatched here.
  if (onNextFocusedWidget && onNextFocusedWidget(direction)) {
    Widget* next = onNextFocusedWidget(direction);
    dispatchFocusEvent(this, next);
    return next;
  }
  auto* currentLayout = dynamic_cast<Layout*>(current);
  if (isFocused() || currentLayout) {
    // The search goes up first, handing current to the parent layout. A current layout is searched
    // itself when there is no parent layout, and a plain widget in that position ends with current
    // as the answer.
    if (auto* parentLayout = dynamic_cast<Layout*>(getParent())) {
      return parentLayout->findNextFocusedWidget(direction, current);
    }
    if (currentLayout) return currentLayout->findNextFocusedWidget(direction, current);
  }
  return current;
}

void Widget::enableDpadNavigation(bool enable) {
  if (enable) {
    if (!focusNavigationController_) {
      // Enabling again keeps the existing controller. A new one starts from the focused widget;
      // while that is null, keys are ignored until setFocused supplies one.
      focusNavigationController_ = new FocusNavigationController();
      focusNavigationController_->setFirstFocusedWidget(focusedWidget_);
    }
    focusNavigationController_->setNavigationEnabled(true);
  } else {
    // The controller's destructor detaches its key listener, and deleting null is allowed when
    // navigation was already off.
    delete focusNavigationController_;
    focusNavigationController_ = nullptr;
  }
}

// ---- navigation controller ----

Widget::FocusNavigationController::~FocusNavigationController() { detachKeyboardListener(); }

void Widget::FocusNavigationController::setNavigationEnabled(bool enabled) {
  if (enableFocusNavigation_ == enabled) return;
  enableFocusNavigation_ = enabled;
  if (enabled) {
    attachKeyboardListener();
  } else {
    detachKeyboardListener();
  }
}

void Widget::FocusNavigationController::attachKeyboardListener() {
  if (keyboardListener_) return;
  EventDispatcher* dispatcher = focusDispatcher();
  if (!dispatcher) return;
  keyboardListener_ = EventListenerKeyboard::create();
  keyboardListener_->retain();
  keyboardListener_->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* event) {
    handleKeyReleased(code, event);
  };
  dispatcher_ = dispatcher;
  // Retained so that detaching reaches the dispatcher the listener was added to, even after the
  // director has let go of it.
  dispatcher_->retain();
  dispatcher_->addEventListenerWithFixedPriority(keyboardListener_, keyboardEventPriority_);
}

void Widget::FocusNavigationController::detachKeyboardListener() {
  if (!keyboardListener_) return;
  // The listener's lambda captures this controller, so it must be unregistered before the
  // controller goes away.
  dispatcher_->removeEventListener(keyboardListener_);
  dispatcher_->release();
  dispatcher_ = nullptr;
  keyboardListener_->release();
  keyboardListener_ = nullptr;
}

void Widget::FocusNavigationController::handleKeyReleased(EventKeyboard::KeyCode keyCode, Event* /*event*/) {
  if (!enableFocusNavigation_ || !firstFocusedWidget_) return;
  const int code = static_cast<int>(keyCode);
  if (code < kFocusFirstDpadKey || code > kFocusLastDpadKey) return;
  // Code 161 gives 161 - 159 = 2, which is UP.
  const auto direction = static_cast<FocusDirection>(code - kFocusFirstDpadKey);
  Widget* current = firstFocusedWidget_;
  current->retain();  // focus callbacks may drop the last other reference
  Widget* next = current->findNextFocusedWidget(direction, current);
  // A callback may have switched navigation off or destroyed the focused widget,
  // and this controller with it.
  if (focusNavigationController_ == this) firstFocusedWidget_ = next;
  // This may destroy the widget, and through its destructor this controller, so no member may be
  // touched afterwards.
  current->release();
}

}  // namespace ui
}  // namespace gx
