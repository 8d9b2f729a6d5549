#pragma once
// The scene-graph node that receives input: touches, keys and acceleration, each
// through its own listener registered for the layer, forwarded to the layer's
// script handler when the layer is scripted.
#include <string>
#include <vector>

#include "base/EventKeyboard.h"
#include "scene/Node.h"

namespace gx {

class Acceleration;
class Event;
class EventListener;
class EventListenerAcceleration;
class EventListenerKeyboard;
class Touch;

class Layer : public Node {
 public:
  static Layer* create();

  bool init() override;
  std::string getDescription() const override;

  // Reserved hooks of older input paths; they do nothing.
  virtual bool legacyTouchBegan(Touch*, Event*) { return false; }
  virtual void legacyTouchMoved(Touch*, Event*) {}
  virtual void legacyTouchEnded(Touch*, Event*) {}
  virtual void legacyTouchCancelled(Touch*, Event*) {}
  virtual void legacyTouchesBegan(const std::vector<Touch*>&, Event*) {}
  virtual void legacyTouchesMoved(const std::vector<Touch*>&, Event*) {}
  virtual void legacyTouchesEnded(const std::vector<Touch*>&, Event*) {}
  virtual void legacyTouchesCancelled(const std::vector<Touch*>&, Event*) {}

  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);
  virtual void onTouchesBegan(const std::vector<Touch*>& touches, Event* event);
  virtual void onTouchesMoved(const std::vector<Touch*>& touches, Event* event);
  virtual void onTouchesEnded(const std::vector<Touch*>& touches, Event* event);
  virtual void onTouchesCancelled(const std::vector<Touch*>& touches, Event* event);

  virtual void legacyAccelerate(Acceleration*) {}
  virtual void onAcceleration(Acceleration* acceleration, Event* event);
  virtual void legacyRegisterWithTouchDispatcher() {}

  // Mode 0 takes all touches at once; any other value one by one.
  virtual void setTouchMode(int mode);
  virtual int getTouchMode() const { return touchMode_; }
  virtual void setSwallowsTouches(bool swallow);
  virtual bool isSwallowsTouches() const { return swallowsTouches_; }
  virtual bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
  virtual void setAccelerometerEnabled(bool enabled);
  // Reaches the device only while the accelerometer is on and the layer runs.
  virtual void setAccelerometerInterval(double interval);
  virtual bool isKeyboardEnabled() const { return keyboardEnabled_; }
  virtual void setKeyboardEnabled(bool enabled);

  virtual void legacyKeyPressed(EventKeyboard::KeyCode) {}
  virtual void legacyKeyReleased(EventKeyboard::KeyCode) {}
  virtual void onKeyPressed(EventKeyboard::KeyCode keyCode, Event* event);
  virtual void onKeyReleased(EventKeyboard::KeyCode keyCode, Event* event);

  virtual bool isKeypadEnabled() const { return keyboardEnabled_; }
  virtual void setKeypadEnabled(bool enabled) { setKeyboardEnabled(enabled); }
  virtual void legacyKeyBackClicked() {}
  virtual void legacyKeyMenuClicked() {}

  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }

  // Scripts make these with "new"; init has not run.
  Layer();

 protected:

  // Hands one event to the installed script engine; its answer, 0 without one.
  static int sendScriptEvent(int kind, void* record);
  void sendKeypadEvent(EventKeyboard::KeyCode keyCode);
  void sendTouchesEvent(int phase, const std::vector<Touch*>& touches, Event* event);

  bool touchEnabled_ = false;
  bool accelerometerEnabled_ = false;
  bool keyboardEnabled_ = false;
  EventListener* touchListener_ = nullptr;  // kept alive by the dispatcher
  EventListenerKeyboard* keyboardListener_ = nullptr;
  EventListenerAcceleration* accelerationListener_ = nullptr;
  int touchMode_ = 1;
  bool swallowsTouches_ = true;
};

}  // namespace gx
