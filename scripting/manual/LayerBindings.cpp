/*
 * Connects a layer's touch, key and accelerometer input to Lua handlers. The switches, options and
 * current listeners live in a dictionary in the layer's user-object slot, which the setters write
 * and the getters read. When input arrives, a listener's callback checks that the layer still
 * exists, fills a record on the stack and sends it to the script engine. The Lua functions
 * themselves are kept apart in ScriptHandlerMgr, so storing a handler does not switch input on,
 * and switching input on does not need a handler. A link object in the same dictionary takes the
 * tracked listeners off their dispatchers when the settings are destroyed.
 */
#include "scripting/manual/LayerBindings.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "base/EventDispatcher.h"
#include "base/EventListenerAcceleration.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventListenerTouch.h"
#include "base/LegacyDictionary.h"
#include "base/LegacyValues.h"
#include "base/Log.h"
#include "base/RefLiveSet.h"
#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"
#include "platform/Device.h"
#include "scene/Layer.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaHeaders.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/Toluafix.h"
#include "scripting/manual/ManualClassFunctions.h"

namespace gx {
namespace {

// Keys of the settings dictionary kept as the layer's user object.
const char* const kLayerKeyTouchEnabled = "touchEnabled";
// An integer: 0 builds an all-at-once listener, any other value a one-by-one listener.
const char* const kLayerKeyTouchMode = "touchMode";
// An integer, 0 or 1, unlike the enabled switches, which are stored as booleans. Only the
// one-by-one listener uses it.
const char* const kLayerKeySwallow = "swallowTouches";
// An integer: 0 means scene-graph order, any other value is used as a fixed priority.
const char* const kLayerKeyPriority = "priority";
// This key and the next hold the current touch listener. Which one is filled depends on the mode
// when the listener was built, so code that drops it has to look at both.
const char* const kLayerKeyAllAtOnce = "touchListenerAllAtOnce";
const char* const kLayerKeyOneByOne = "touchListenerOneByOne";
const char* const kLayerKeyKeyboardEnabled = "keyboardEnabled";
const char* const kLayerKeyKeyboardListener = "keyboardListener";
const char* const kLayerKeyAccEnabled = "accelerometerEnabled";
const char* const kLayerKeyAccListener = "accListener";
const char* const kLayerKeyListenerLink = "inputListenerLink";

// Kept in the settings dictionary, which the layer owns through its user-object slot,
// so it goes with the layer (or with a user object a script replaces): it takes every
// listener these bindings added off its dispatcher. Scene-graph listeners would leave
// with the layer anyway; a fixed-priority one would otherwise stay registered for good.
class LayerInputListenerLink : public Ref {
 public:
  LayerInputListenerLink() = default;
  // Each listener leaves its dispatcher before the references are released, since either release
  // may destroy its object.
  ~LayerInputListenerLink() override {
    for (auto& [dispatcher, listener] : listeners_) {
      dispatcher->removeEventListener(listener);
      listener->release();
      dispatcher->release();
    }
  }

  // Both objects are retained so that the destructor can still call them after everyone else has
  // let go.
  void track(EventDispatcher* dispatcher, EventListener* listener) {
    dispatcher->retain();
    listener->retain();
    listeners_.emplace_back(dispatcher, listener);
  }
  // Called once the bindings took the listener off the dispatcher themselves.
  void forget(EventListener* listener) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [listener](const auto& entry) { return entry.second == listener; });
    // An unknown listener is ignored. This happens in normal use: unregistering leaves the
    // listener under its key, so a later disable removes the same one again.
    if (it == listeners_.end()) return;
    // The pair is copied out because erase invalidates the iterator, and the references are
    // released only once the list no longer names them.
    const std::pair<EventDispatcher*, EventListener*> entry = *it;
    listeners_.erase(it);
    entry.second->release();
    entry.first->release();
  }

 private:
  std::vector<std::pair<EventDispatcher*, EventListener*>> listeners_;
};

// The record's type has to match the kind, as the engine receives it as a bare pointer. The
// callers' records are locals, valid only during this call. Without an engine the result is 0.
int layerSendScriptEvent(ScriptEventKind kind, void* record) {
  ScriptEngineProtocol* engine = ScriptEngineManager::currentEngine();
  if (!engine) return 0;
  ScriptEvent event{kind, record};
  return engine->dispatchScriptEvent(&event);
}

// The layer's settings, or null when it has none. A user object a script put there
// that is not a dictionary is left alone and reads as no settings.
__Dictionary* layerSettings(Layer* layer) { return dynamic_cast<__Dictionary*>(layer->getUserObject()); }

// The settings, created and installed when the layer has no user object at all;
// null (with a log line) when the slot holds something else, so nothing is lost.
__Dictionary* layerSettingsForWrite(Layer* layer) {
  Ref* current = layer->getUserObject();
  // Only an empty slot gets a new dictionary. The setters come through here, while the getters and
  // the unregister functions use layerSettings, so asking for a value never creates settings.
  if (!current) {
    __Dictionary* created = __Dictionary::create();
    layer->setUserObject(created);
    return created;
  }
  auto* settings = dynamic_cast<__Dictionary*>(current);
  if (!settings) log("layer input settings skipped: the layer's user object is not a dictionary");
  return settings;
}

int layerIntSetting(__Dictionary* settings, const char* key) {
  // An absent key or a value of another type reads as 0, which gives the defaults: all-at-once
  // mode, scene-graph order and no swallowing.
  auto* value = dynamic_cast<__Integer*>(settings->objectForKey(key));
  return value ? value->getValue() : 0;
}

bool layerBoolSetting(__Dictionary* settings, const char* key) {
  // An entry stored as an integer reads as false here, so the swallow option must be read through
  // layerIntSetting.
  auto* value = dynamic_cast<__Bool*>(settings->objectForKey(key));
  return value && value->getValue();
}

LayerInputListenerLink* layerListenerLink(__Dictionary* settings) {
  return dynamic_cast<LayerInputListenerLink*>(settings->objectForKey(kLayerKeyListenerLink));
}

// The listener leaves the dispatcher and the link, but its key stays in the dictionary. Callers
// that test the key afterwards have to remove or overwrite it themselves. With no dispatcher
// nothing is removed.
void layerRemoveListener(Layer* layer, __Dictionary* settings, const char* key) {
  EventDispatcher* dispatcher = layer->getEventDispatcher();
  auto* listener = dynamic_cast<EventListener*>(settings->objectForKey(key));
  if (!dispatcher || !listener) return;
  dispatcher->removeEventListener(listener);
  if (LayerInputListenerLink* link = layerListenerLink(settings)) link->forget(listener);
}

// Registers the listener (fixed priority when non-zero, else on the layer's scene
// graph), stores it under `key` and ties it to the layer's lifetime.
void layerAddListener(Layer* layer, __Dictionary* settings, EventDispatcher* dispatcher, EventListener* listener,
                      int priority, const char* key) {
  if (priority != 0)
    dispatcher->addEventListenerWithFixedPriority(listener, priority);
  else
    dispatcher->addEventListenerWithSceneGraphPriority(listener, layer);
  // Storing under a key that is in use replaces the old entry, so the callers take the old
  // listener off the dispatcher first.
  settings->setObject(listener, key);
  LayerInputListenerLink* link = layerListenerLink(settings);
  if (!link) {
    // The link is made with the first listener. Releasing the creation reference leaves the
    // dictionary as its only owner, so the link's destructor runs when the settings go.
    link = new (std::nothrow) LayerInputListenerLink();
    if (!link) return;
    settings->setObject(link, kLayerKeyListenerLink);
    link->release();
  }
  link->track(dispatcher, listener);
}

// The layer as its listeners' callbacks reach it: null once the layer is destroyed,
// also when another object has taken its address. The listeners leave the dispatcher
// with the settings, which an autorelease pool or another owner may keep a little
// longer than the layer.
class LayerInputTarget {
 public:
  explicit LayerInputTarget(Layer* layer) : layer_(layer), objectId_(layer->getObjectId()) { RefLiveSet::add(layer); }
  Layer* get() const {
    // The address alone is not enough. If a layer with id 7 is destroyed and an object with id 9
    // takes its address, the set finds the address but 9 is not 7, so the result is null.
    Ref* live = RefLiveSet::contains(layer_);
    return live && live->getObjectId() == objectId_ ? layer_ : nullptr;
  }

 private:
  // A plain pointer with no reference held. The layer owns the settings and they own the listener,
  // so a reference back to the layer from its callbacks would keep the whole ring alive.
  Layer* layer_;
  uint32_t objectId_;
};

// The phases are 0 for began, 1 for moved, 2 for ended and 3 for cancelled. A layer that is gone
// gives 0, which the began callback reports as false.
int layerSendTouch(const LayerInputTarget& target, int phase, Touch* touch, Event* event) {
  Layer* layer = target.get();
  if (!layer) return 0;
  TouchScriptEventData record{phase, layer, touch, event};
  return layerSendScriptEvent(ScriptEventKind::Touch, &record);
}

EventListener* layerMakeOneByOne(Layer* layer, bool swallow) {
  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(swallow);
  const LayerInputTarget target(layer);
  // Only the began callback passes the script's answer on, as true for any non-zero result. The
  // other three discard it.
  listener->onTouchBegan = [target](Touch* touch, Event* event) {
    return layerSendTouch(target, 0, touch, event) != 0;
  };
  listener->onTouchMoved = [target](Touch* touch, Event* event) { layerSendTouch(target, 1, touch, event); };
  listener->onTouchEnded = [target](Touch* touch, Event* event) { layerSendTouch(target, 2, touch, event); };
  listener->onTouchCancelled = [target](Touch* touch, Event* event) { layerSendTouch(target, 3, touch, event); };
  return listener;
}

EventListener* layerMakeAllAtOnce(Layer* layer) {
  auto* listener = EventListenerTouchAllAtOnce::create();
  const LayerInputTarget target(layer);
  // Builds one callback per phase: phase(2) returns a function that reports 2. The inner lambda
  // copies the target and the number, so it does not depend on this function's locals after it
  // returns.
  auto phase = [target](int which) {
    return [target, which](const std::vector<Touch*>& touches, Event* event) {
      Layer* live = target.get();
      if (!live) return;
      TouchesScriptEventData record{which, live, &touches, event};
      layerSendScriptEvent(ScriptEventKind::Touches, &record);
    };
  };
  listener->onTouchesBegan = phase(0);
  listener->onTouchesMoved = phase(1);
  listener->onTouchesEnded = phase(2);
  listener->onTouchesCancelled = phase(3);
  return listener;
}

// Shared by setTouchEnabled and every setting change: drops the current touch
// listeners and, when enabled, builds one from the settings.
void layerSetTouchEnabled(Layer* layer, bool enabled) {
  if (!layer) return;
  __Dictionary* settings = layerSettingsForWrite(layer);
  if (!settings) return;
  // The switch is saved before the dispatcher is looked at, so isTouchEnabled reports what the
  // script asked for even when no listener could be built.
  settings->setObject(__Bool::create(enabled), kLayerKeyTouchEnabled);
  EventDispatcher* dispatcher = layer->getEventDispatcher();
  Ref* allAtOnce = settings->objectForKey(kLayerKeyAllAtOnce);
  Ref* oneByOne = settings->objectForKey(kLayerKeyOneByOne);
  if (dispatcher && (allAtOnce || oneByOne)) {
    // layerRemoveListener finds the listener through its key, so the keys may only be removed
    // after both calls.
    layerRemoveListener(layer, settings, kLayerKeyAllAtOnce);
    layerRemoveListener(layer, settings, kLayerKeyOneByOne);
    settings->removeObjectForKey(kLayerKeyAllAtOnce);
    settings->removeObjectForKey(kLayerKeyOneByOne);
  }
  if (!enabled || !dispatcher) return;
  // The options are read at build time. For example, mode 1, swallow 1 and priority -5 give a
  // swallowing one-by-one listener at fixed priority -5, stored under the one-by-one key.
  const bool oneByOneMode = layerIntSetting(settings, kLayerKeyTouchMode) != 0;
  EventListener* listener = oneByOneMode ? layerMakeOneByOne(layer, layerIntSetting(settings, kLayerKeySwallow) != 0)
                                         : layerMakeAllAtOnce(layer);
  layerAddListener(layer, settings, dispatcher, listener, layerIntSetting(settings, kLayerKeyPriority),
                   oneByOneMode ? kLayerKeyOneByOne : kLayerKeyAllAtOnce);
}

// Rebuilds the touch listener from new settings when touch is on.
void layerReenableTouch(Layer* layer, __Dictionary* settings) {
  // While touch is off the new value just waits in the settings and is used the next time touch is
  // enabled.
  if (!layerBoolSetting(settings, kLayerKeyTouchEnabled)) return;
  layerSetTouchEnabled(layer, false);
  layerSetTouchEnabled(layer, true);
}

// Stores an integer setting and rebuilds when it changed.
void layerChangeIntSetting(Layer* layer, __Dictionary* settings, const char* key, int value) {
  // An absent setting equals 0, so setting 0 on fresh settings stores nothing and rebuilds
  // nothing. The early return also keeps a live listener in place when a script repeats a value.
  if (layerIntSetting(settings, key) == value) return;
  settings->setObject(__Integer::create(value), key);
  layerReenableTouch(layer, settings);
}

// The layer at slot 1 with the argument count checked; null after raising (also for an
// object of another class: its memory is no layer's).
Layer* layerBindingSelf(lua_State* L, const char* bindingName, const char* luaName, int minArgs, int maxArgs,
                        int expected, int* argc) {
  auto* self = static_cast<Layer*>(luaSelfOfType(L, "gx.Layer"));
  if (!self) {
    luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, bindingName);
    return nullptr;
  }
  *argc = luaArgCount(L);
  // The allowed range and the number in the message are separate: registerScriptTouchHandler
  // accepts 1 .. 4 arguments, yet its error says 1 was expected.
  if (*argc < minArgs || *argc > maxArgs) {
    luaRaiseCount(L, kLuaCountFormat1, luaName, *argc, expected);
    return nullptr;
  }
  return self;
}

int tolua_gx_Layer_registerScriptTouchHandler(lua_State* L) {
  if (!L) return 0;
  int argc = 0;
  Layer* self = layerBindingSelf(L, "tolua_gx_Layer_registerScriptTouchHandler", "gx.Layer:registerScriptTouchHandler",
                                 1, 4, 1, &argc);
  if (!self) return 0;
  const int handler = toluafix_store_function(L, 2, 0);
  // Options left out are set to their defaults, not kept. A call with only a handler selects
  // one-by-one mode, priority 0 and swallowing, overwriting what setTouchMode or
  // setSwallowsTouches stored earlier.
  const bool multiTouches = argc >= 2 ? lua_toboolean(L, 3) != 0 : false;
  const int priority = argc >= 3 ? static_cast<int>(tolua_tonumber(L, 4, 0)) : 0;
  const bool swallow = argc >= 4 ? tolua_toboolean(L, 5, 1) != 0 : true;
  if (__Dictionary* settings = layerSettingsForWrite(self)) {
    // Each changed option rebuilds the listener if touch is on, so up to three rebuilds may
    // happen. The last one sees all the new values.
    layerChangeIntSetting(self, settings, kLayerKeyTouchMode, multiTouches ? 0 : 1);
    layerChangeIntSetting(self, settings, kLayerKeyPriority, priority);
    layerChangeIntSetting(self, settings, kLayerKeySwallow, swallow ? 1 : 0);
  }
  // The handler is stored even when the settings were skipped because the slot holds another
  // object.
  ScriptHandlerMgr::getInstance()->registerScriptHandler(self, handler, ScriptHandlerMgr::HandlerType::LAYER_TOUCH);
  return 0;
}

// The three unregister bindings: drop the listeners (keys stay), forget the handler.
int layerUnregister(lua_State* L, const char* bindingName, const char* luaName, const char* const* keys, int keyCount,
                    ScriptHandlerMgr::HandlerType type) {
  if (!L) return 0;
  int argc = 0;
  Layer* self = layerBindingSelf(L, bindingName, luaName, 0, 0, 0, &argc);
  if (!self) return 0;
  // The enabled switch is not changed here, so the getter still reports true, and a touch option
  // changed later builds a new listener while touch is marked as on.
  if (__Dictionary* settings = layerSettings(self))
    for (int i = 0; i < keyCount; ++i) layerRemoveListener(self, settings, keys[i]);
  ScriptHandlerMgr::getInstance()->unregisterScriptHandler(self, type);
  return 0;
}

int tolua_gx_Layer_unregisterScriptTouchHandler(lua_State* L) {
  const char* const keys[] = {kLayerKeyAllAtOnce, kLayerKeyOneByOne};
  return layerUnregister(L, "tolua_gx_Layer_unregisterScriptTouchHandler", "gx.Layer:unregisterScriptTouchHandler",
                         keys, 2, ScriptHandlerMgr::HandlerType::LAYER_TOUCH);
}

int tolua_gx_Layer_unregisterScriptKeypadHandler(lua_State* L) {
  const char* const keys[] = {kLayerKeyKeyboardListener};
  return layerUnregister(L, "tolua_gx_Layer_unregisterScriptKeypadHandler", "gx.Layer:unregisterScriptKeypadHandler",
                         keys, 1, ScriptHandlerMgr::HandlerType::LAYER_KEYPAD);
}

int tolua_gx_Layer_unregisterScriptAccelerateHandler(lua_State* L) {
  const char* const keys[] = {kLayerKeyAccListener};
  return layerUnregister(L, "tolua_gx_Layer_unregisterScriptAccelerateHandler",
                         "gx.Layer:unregisterScriptAccelerateHandler", keys, 1,
                         ScriptHandlerMgr::HandlerType::LAYER_ACCELEROMETER);
}

int layerRegisterHandler(lua_State* L, const char* bindingName, const char* luaName,
                         ScriptHandlerMgr::HandlerType type) {
  if (!L) return 0;
  int argc = 0;
  Layer* self = layerBindingSelf(L, bindingName, luaName, 1, 1, 1, &argc);
  if (!self) return 0;
  // Only the function is stored here. Events start to arrive once setKeyboardEnabled or
  // setAccelerometerEnabled has added a listener.
  ScriptHandlerMgr::getInstance()->registerScriptHandler(self, toluafix_store_function(L, 2, 0), type);
  return 0;
}

int tolua_gx_Layer_registerScriptKeypadHandler(lua_State* L) {
  return layerRegisterHandler(L, "tolua_gx_Layer_registerScriptKeypadHandler", "gx.Layer:registerScriptKeypadHandler",
                              ScriptHandlerMgr::HandlerType::LAYER_KEYPAD);
}

int tolua_gx_Layer_registerScriptAccelerateHandler(lua_State* L) {
  return layerRegisterHandler(L, "tolua_gx_Layer_registerScriptAccelerateHandler",
                              "gx.Layer:registerScriptAccelerateHandler",
                              ScriptHandlerMgr::HandlerType::LAYER_ACCELEROMETER);
}

int lua_gx_Layer_setTouchEnabled(lua_State* L) {
  if (!L) return 0;
  int argc = 0;
  Layer* self = layerBindingSelf(L, "lua_gx_Layer_setTouchEnabled", "gx.Layer:setTouchEnabled", 1, 1, 1, &argc);
  if (!self) return 0;
  // Lua treats only nil and false as false, so setTouchEnabled(0) switches touch on.
  layerSetTouchEnabled(self, lua_toboolean(L, 2) != 0);
  return 0;
}

int lua_gx_Layer_setTouchMode(lua_State* L) {
  if (!L) return 0;
  int argc = 0;
  Layer* self = layerBindingSelf(L, "lua_gx_Layer_setTouchMode", "gx.Layer:setTouchMode", 1, 1, 1, &argc);
  if (!self) return 0;
  if (__Dictionary* settings = layerSettingsForWrite(self))
    layerChangeIntSetting(self, settings, kLayerKeyTouchMode, static_cast<int>(tolua_tonumber(L, 2, 0)));
  return 0;
}

int lua_gx_Layer_setSwallowsTouches(lua_State* L) {
  if (!L) return 0;
  int argc = 0;
  Layer* self =
      layerBindingSelf(L, "lua_gx_Layer_setSwallowsTouches", "gx.Layer:setSwallowsTouches", 1, 1, 1, &argc);
  if (!self) return 0;
  if (__Dictionary* settings = layerSettingsForWrite(self))
    layerChangeIntSetting(self, settings, kLayerKeySwallow, lua_toboolean(L, 2) ? 1 : 0);
  return 0;
}

// The getters push nothing while the layer has no settings.
template <bool IsFlag>
int layerGetter(lua_State* L, const char* bindingName, const char* luaName, const char* key) {
  if (!L) return 0;
  int argc = 0;
  Layer* self = layerBindingSelf(L, bindingName, luaName, 0, 0, 0, &argc);
  if (!self) return 0;
  __Dictionary* settings = layerSettings(self);
  if (!settings) return 0;
  // A swallow value of integer 1 takes the first path and gives true, while a boolean switch takes
  // the second. An absent key ends up false here, or 0 in the number branch.
  if (IsFlag) {
    // The swallow flag is stored as a number; the switches as booleans.
    const bool value = dynamic_cast<__Integer*>(settings->objectForKey(key)) ? layerIntSetting(settings, key) != 0
                                                                             : layerBoolSetting(settings, key);
    tolua_pushboolean(L, value);
  } else {
    tolua_pushnumber(L, layerIntSetting(settings, key));
  }
  return 1;
}

int lua_gx_Layer_isTouchEnabled(lua_State* L) {
  return layerGetter<true>(L, "lua_gx_Layer_isTouchEnabled", "gx.Layer:isTouchEnabled", kLayerKeyTouchEnabled);
}
int lua_gx_Layer_getTouchMode(lua_State* L) {
  return layerGetter<false>(L, "lua_gx_Layer_getTouchMode", "gx.Layer:getTouchMode", kLayerKeyTouchMode);
}
int lua_gx_Layer_isSwallowsTouches(lua_State* L) {
  return layerGetter<true>(L, "lua_gx_Layer_isSwallowsTouches", "gx.Layer:isSwallowsTouches", kLayerKeySwallow);
}
int lua_gx_Layer_isKeyboardEnabled(lua_State* L) {
  return layerGetter<true>(L, "lua_gx_Layer_isKeyboardEnabled", "gx.Layer:isKeyboardEnabled",
                           kLayerKeyKeyboardEnabled);
}
int lua_gx_Layer_isAccelerometerEnabled(lua_State* L) {
  return layerGetter<true>(L, "lua_gx_Layer_isAccelerometerEnabled", "gx.Layer:isAccelerometerEnabled",
                           kLayerKeyAccEnabled);
}

int lua_gx_Layer_setKeyboardEnabled(lua_State* L) {
  if (!L) return 0;
  int argc = 0;
  Layer* self =
      layerBindingSelf(L, "lua_gx_Layer_setKeyboardEnabled", "gx.Layer:setKeyboardEnabled", 1, 1, 1, &argc);
  if (!self) return 0;
  const bool enabled = lua_toboolean(L, 2) != 0;
  __Dictionary* settings = layerSettingsForWrite(self);
  if (!settings) return 0;
  settings->setObject(__Bool::create(enabled), kLayerKeyKeyboardEnabled);
  // The old listener is removed whether input is being switched on or off, so enabling twice
  // leaves one active listener. After a disable the detached listener stays under its key until
  // the next enable replaces it.
  layerRemoveListener(self, settings, kLayerKeyKeyboardListener);
  EventDispatcher* dispatcher = self->getEventDispatcher();
  if (!enabled || !dispatcher) return 0;
  auto* listener = EventListenerKeyboard::create();
  // Key presses are ignored: the script hears about a key only when it is released.
  listener->onKeyPressed = [](EventKeyboard::KeyCode, Event*) {};
  listener->onKeyReleased = [target = LayerInputTarget(self)](EventKeyboard::KeyCode keyCode, Event*) {
    Layer* live = target.get();
    if (!live) return;
    KeypadScriptEventData record{static_cast<int>(keyCode), live};
    layerSendScriptEvent(ScriptEventKind::Keypad, &record);
  };
  // Priority 0 puts the listener on the layer's scene graph, since keyboard and accelerometer
  // input have no priority setting.
  layerAddListener(self, settings, dispatcher, listener, 0, kLayerKeyKeyboardListener);
  return 0;
}

int lua_gx_Layer_setAccelerometerEnabled(lua_State* L) {
  if (!L) return 0;
  int argc = 0;
  Layer* self = layerBindingSelf(L, "lua_gx_Layer_setAccelerometerEnabled", "gx.Layer:setAccelerometerEnabled", 1,
                                 1, 1, &argc);
  if (!self) return 0;
  const bool enabled = lua_toboolean(L, 2) != 0;
  __Dictionary* settings = layerSettingsForWrite(self);
  if (!settings) return 0;
  settings->setObject(__Bool::create(enabled), kLayerKeyAccEnabled);
  layerRemoveListener(self, settings, kLayerKeyAccListener);
  // This switch takes no layer, so it acts on the device as a whole: disabling it through one
  // layer also stops the sensor for others that listen. It is set even when the layer has no
  // dispatcher.
  Device::setAccelerometerEnabled(enabled);
  EventDispatcher* dispatcher = self->getEventDispatcher();
  if (!enabled || !dispatcher) return 0;
  auto* listener =
      EventListenerAcceleration::create([target = LayerInputTarget(self)](Acceleration* acceleration, Event*) {
        Layer* live = target.get();
        if (!live) return;
        AccelerometerScriptEventData record{live, acceleration};
        layerSendScriptEvent(ScriptEventKind::Accelerometer, &record);
      });
  layerAddListener(self, settings, dispatcher, listener, 0, kLayerKeyAccListener);
  return 0;
}

int lua_gx_Layer_setAccelerometerInterval(lua_State* L) {
  if (!L) return 0;
  int argc = 0;
  Layer* self = layerBindingSelf(L, "lua_gx_Layer_setAccelerometerInterval", "gx.Layer:setAccelerometerInterval", 1,
                                 1, 1, &argc);
  if (!self) return 0;
  // The interval also belongs to the device and is not saved in the settings. The layer only
  // serves to validate the call.
  Device::setAccelerometerInterval(static_cast<float>(tolua_tonumber(L, 2, 0)));
  return 0;
}

}  // namespace

// A script needs two of these for each kind of input: a register call that stores its function and
// the matching enable call that adds the listener. Either may come first.
void addLayerManualBindings(lua_State* L) {
  const LuaManualFunction functions[] = {
      {"registerScriptTouchHandler", tolua_gx_Layer_registerScriptTouchHandler},
      {"unregisterScriptTouchHandler", tolua_gx_Layer_unregisterScriptTouchHandler},
      {"registerScriptKeypadHandler", tolua_gx_Layer_registerScriptKeypadHandler},
      {"unregisterScriptKeypadHandler", tolua_gx_Layer_unregisterScriptKeypadHandler},
      {"registerScriptAccelerateHandler", tolua_gx_Layer_registerScriptAccelerateHandler},
      {"unregisterScriptAccelerateHandler", tolua_gx_Layer_unregisterScriptAccelerateHandler},
      {"setTouchEnabled", lua_gx_Layer_setTouchEnabled},
      {"isTouchEnabled", lua_gx_Layer_isTouchEnabled},
      {"setTouchMode", lua_gx_Layer_setTouchMode},
      {"getTouchMode", lua_gx_Layer_getTouchMode},
      {"setSwallowsTouches", lua_gx_Layer_setSwallowsTouches},
      {"isSwallowsTouches", lua_gx_Layer_isSwallowsTouches},
      {"setKeyboardEnabled", lua_gx_Layer_setKeyboardEnabled},
      {"isKeyboardEnabled", lua_gx_Layer_isKeyboardEnabled},
      {"setAccelerometerEnabled", lua_gx_Layer_setAccelerometerEnabled},
      {"isAccelerometerEnabled", lua_gx_Layer_isAccelerometerEnabled},
      {"setAccelerometerInterval", lua_gx_Layer_setAccelerometerInterval},
  };
  luaAddClassFunctions(L, "gx.Layer", functions);
}

}  // namespace gx
