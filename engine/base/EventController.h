/*
 * Carries an event type number, a controller pointer and either a key code or a connection state
 * to listeners.
 */
#pragma once

#include "base/Event.h"

namespace gx {

class Controller;

// A game-controller event; posted by scripts only. The controller is not retained.
class EventController : public Event {
 public:
  // The type of the last argument picks the constructor: an int such as 1 is a key code and lands
  // here with the controller marked connected, while true selects the other one.
  EventController(int controllerEventType, Controller* controller, int keyCode)
      : Event(Type::GAME_CONTROLLER),
        controllerEventType_(controllerEventType),
        controller_(controller),
        keyCode_(keyCode),
        isConnected_(true) {}
  // The key code is 0 here.
  EventController(int controllerEventType, Controller* controller, bool isConnected)
      : Event(Type::GAME_CONTROLLER),
        controllerEventType_(controllerEventType),
        controller_(controller),
        keyCode_(0),
        isConnected_(isConnected) {}

  int getControllerEventType() const { return controllerEventType_; }
  Controller* getController() const { return controller_; }
  int getKeyCode() const { return keyCode_; }
  void setKeyCode(int keyCode) { keyCode_ = keyCode; }
  bool isConnected() const { return isConnected_; }
  void setConnectStatus(bool isConnected) { isConnected_ = isConnected; }

 private:
  int controllerEventType_;
  Controller* controller_;
  int keyCode_;
  bool isConnected_;
};

}  // namespace gx
