/*
 * Turns input into calls on the layer's virtual handlers and, for a scripted layer, into script
 * events. Each kind of input has an enabled flag and a listener, which is built and registered
 * when the flag goes on and removed when it goes off. The listener's lambdas call the handlers;
 * these put the event into a record on the stack and pass it through sendScriptEvent to the
 * current engine. Touch mode and swallowing are read only while a touch listener is being built,
 * so changing either on a touch-enabled layer means building a new one.
 */
#include "scene/Layer.h"

#include <new>

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerAcceleration.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventListenerTouch.h"
#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"
#include "base/StringUtils.h"
#include "platform/Device.h"

namespace gx {

namespace {
// The touch handlers require exactly this script kind, while the acceleration and key handlers
// accept any kind other than 0.
constexpr int kLayerScriptLua = 1;
}  // namespace

// These settings also hold for a layer made with plain "new"; the window-sized content comes only
// with init.
Layer::Layer() {
  ignoreAnchorPointForPosition_ = true;
  setAnchorPoint(Vec2(0.5f, 0.5f));
}

// The result is autoreleased, so a caller that wants to keep it must retain it or add it to a
// parent. A failed allocation or init gives null.
Layer* Layer::create() {
  auto* layer = new (std::nothrow) Layer();
  if (layer && layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

// The window size is copied once here; a later resize does not reach the layer through this code.
bool Layer::init() {
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

std::string Layer::getDescription() const { return StringUtils::format("<Layer | Tag = %d>", tag_); }

// The event carries a bare pointer to a record on the caller's stack, so the record is valid only
// until dispatchScriptEvent returns.
int Layer::sendScriptEvent(int kind, void* record) {
  ScriptEngineProtocol* engine = ScriptEngineManager::currentEngine();
  if (!engine) return 0;
  ScriptEvent event{static_cast<ScriptEventKind>(kind), record};
  return engine->dispatchScriptEvent(&event);
}

// ---- touches ----

void Layer::setTouchEnabled(bool enabled) {
  // Past this check the flag really changes, so repeated calls with the same value cannot register
  // a second listener.
  if (enabled == touchEnabled_) return;
  touchEnabled_ = enabled;
  EventDispatcher* dispatcher = getEventDispatcher();
  if (!enabled) {
    // The layer holds no reference of its own to the listener, so the pointer is cleared together
    // with the removal and cannot be used afterwards.
    if (dispatcher && touchListener_) dispatcher->removeEventListener(touchListener_);
    touchListener_ = nullptr;
    return;
  }
  if (touchListener_ || !dispatcher) return;
  // The two modes need different listener classes, so the choice is fixed once the listener
  // exists. The lambdas capture the bare layer pointer and call virtual handlers: overrides in
  // subclasses take effect, but the listener must not fire after the layer is gone.
  if (touchMode_ != 0) {
    auto* listener = EventListenerTouchOneByOne::create();
    // The swallow flag is copied into the listener here, and only in one-by-one mode.
    listener->setSwallowTouches(swallowsTouches_);
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    touchListener_ = listener;
  } else {
    auto* listener = EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [this](const std::vector<Touch*>& t, Event* e) { onTouchesBegan(t, e); };
    listener->onTouchesMoved = [this](const std::vector<Touch*>& t, Event* e) { onTouchesMoved(t, e); };
    listener->onTouchesEnded = [this](const std::vector<Touch*>& t, Event* e) { onTouchesEnded(t, e); };
    listener->onTouchesCancelled = [this](const std::vector<Touch*>& t, Event* e) { onTouchesCancelled(t, e); };
    touchListener_ = listener;
  }
  dispatcher->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void Layer::setTouchMode(int mode) {
  if (mode == touchMode_) return;
  touchMode_ = mode;
  if (touchEnabled_) {
    // Off and then on replaces the listener with one of the new class. Calling only
    // setTouchEnabled(true) would return early, because the flag is already true.
    setTouchEnabled(false);
    setTouchEnabled(true);
  }
}

void Layer::setSwallowsTouches(bool swallow) {
  if (swallow == swallowsTouches_) return;
  swallowsTouches_ = swallow;
  // With touches off the value is just stored, and the next setTouchEnabled(true) picks it up.
  if (touchEnabled_) {
    setTouchEnabled(false);
    setTouchEnabled(true);
  }
}

bool Layer::onTouchBegan(Touch* touch, Event* event) {
  // An unscripted layer claims every touch it is offered.
  if (scriptKind_ != kLayerScriptLua) return true;
  // The first field is the phase: 0 began, 1 moved, 2 ended, 3 cancelled. Any nonzero answer from
  // the script claims the touch; with no engine the answer is 0 and the touch is not claimed.
  TouchScriptEventData record{0, this, touch, event};
  return sendScriptEvent(static_cast<int>(ScriptEventKind::Touch), &record) != 0;
}

void Layer::onTouchMoved(Touch* touch, Event* event) {
  if (scriptKind_ != kLayerScriptLua) return;
  TouchScriptEventData record{1, this, touch, event};
  sendScriptEvent(static_cast<int>(ScriptEventKind::Touch), &record);
}

void Layer::onTouchEnded(Touch* touch, Event* event) {
  if (scriptKind_ != kLayerScriptLua) return;
  TouchScriptEventData record{2, this, touch, event};
  sendScriptEvent(static_cast<int>(ScriptEventKind::Touch), &record);
}

void Layer::onTouchCancelled(Touch* touch, Event* event) {
  if (scriptKind_ != kLayerScriptLua) return;
  TouchScriptEventData record{3, this, touch, event};
  sendScriptEvent(static_cast<int>(ScriptEventKind::Touch), &record);
}

// Common path of the four all-at-once handlers, using the same phase numbers as single touches.
// The record points at the caller's vector instead of copying it, and the engine's answer is
// dropped.
void Layer::sendTouchesEvent(int phase, const std::vector<Touch*>& touches, Event* event) {
  if (scriptKind_ != kLayerScriptLua) return;
  TouchesScriptEventData record{phase, this, &touches, event};
  sendScriptEvent(static_cast<int>(ScriptEventKind::Touches), &record);
}

void Layer::onTouchesBegan(const std::vector<Touch*>& touches, Event* event) { sendTouchesEvent(0, touches, event); }
void Layer::onTouchesMoved(const std::vector<Touch*>& touches, Event* event) { sendTouchesEvent(1, touches, event); }
void Layer::onTouchesEnded(const std::vector<Touch*>& touches, Event* event) { sendTouchesEvent(2, touches, event); }
void Layer::onTouchesCancelled(const std::vector<Touch*>& touches, Event* event) {
  sendTouchesEvent(3, touches, event);
}

// ---- accelerometer ----

void Layer::setAccelerometerEnabled(bool enabled) {
  if (enabled == accelerometerEnabled_) return;
  accelerometerEnabled_ = enabled;
  // The device is switched before the dispatcher is looked at, so it follows the flag even when no
  // listener can be registered.
  Device::setAccelerometerEnabled(enabled);
  EventDispatcher* dispatcher = getEventDispatcher();
  if (dispatcher && accelerationListener_) dispatcher->removeEventListener(accelerationListener_);
  accelerationListener_ = nullptr;
  if (!enabled || !dispatcher) return;
  accelerationListener_ =
      EventListenerAcceleration::create([this](Acceleration* a, Event* e) { onAcceleration(a, e); });
  dispatcher->addEventListenerWithSceneGraphPriority(accelerationListener_, this);
}

// A call that comes too early is dropped, not remembered, so the interval has to be set after the
// accelerometer is enabled and the layer is running.
void Layer::setAccelerometerInterval(double interval) {
  if (!accelerometerEnabled_ || !running_) return;
  Device::setAccelerometerInterval(static_cast<float>(interval));
}

void Layer::onAcceleration(Acceleration* acceleration, Event*) {
  if (scriptKind_ == 0) return;
  AccelerometerScriptEventData record{this, acceleration};
  sendScriptEvent(static_cast<int>(ScriptEventKind::Accelerometer), &record);
}

// ---- keys ----

void Layer::setKeyboardEnabled(bool enabled) {
  if (enabled == keyboardEnabled_) return;
  keyboardEnabled_ = enabled;
  EventDispatcher* dispatcher = getEventDispatcher();
  // Any old listener is taken out before a new one is made, so at most one is registered for the
  // layer.
  if (dispatcher && keyboardListener_) dispatcher->removeEventListener(keyboardListener_);
  keyboardListener_ = nullptr;
  if (!enabled || !dispatcher) return;
  keyboardListener_ = EventListenerKeyboard::create();
  keyboardListener_->onKeyPressed = [this](EventKeyboard::KeyCode k, Event* e) { onKeyPressed(k, e); };
  keyboardListener_->onKeyReleased = [this](EventKeyboard::KeyCode k, Event* e) { onKeyReleased(k, e); };
  dispatcher->addEventListenerWithSceneGraphPriority(keyboardListener_, this);
}

void Layer::sendKeypadEvent(EventKeyboard::KeyCode keyCode) {
  if (scriptKind_ == 0) return;
  KeypadScriptEventData record{static_cast<int>(keyCode), this};
  sendScriptEvent(static_cast<int>(ScriptEventKind::Keypad), &record);
}

void Layer::onKeyPressed(EventKeyboard::KeyCode keyCode, Event*) { sendKeypadEvent(keyCode); }
void Layer::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) { sendKeypadEvent(keyCode); }

}  // namespace gx
