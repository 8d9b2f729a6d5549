/*
 * Connects the engine's event listeners to Lua functions. A script's function is stored under a
 * handler id, which the handler manager keeps by listener and event type number; the C++ callback
 * set on the listener knows only the listener and the type, and passes each event to the Lua
 * engine with them. Keyboard, touch and mouse listeners are created empty and given handlers one
 * type at a time, and they can be cloned with handlers of their own. Custom and acceleration
 * listeners get their single handler at creation. The type numbers tie registration, callback and
 * delivery together, so they must agree in all three places.
 */
#include "scripting/manual/EventListenerBindings.h"

#include <string>
#include <vector>

#include "base/EventCustom.h"
#include "base/EventListenerAcceleration.h"
#include "base/EventListenerCustom.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventListenerMouse.h"
#include "base/EventListenerTouch.h"
#include "base/EventMouse.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaConvRecords.h"
#include "scripting/LuaEngine.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/ToluaGuards.h"
#include "scripting/Toluafix.h"
#include "scripting/manual/ManualClassFunctions.h"

namespace gx {

namespace {

// Hands one listener event to the script engine; 0 when there is none.
int listenerBindingDeliver(int type, Ref* listener, void* value) {
  LuaEngine* engine = LuaEngine::currentInstance();
  if (!engine) return 0;
  // The data and the value it points to live on the C++ stack, so they are good only for the
  // length of this call.
  LuaHandlerEventData data{listener, value};
  return engine->handleEventByType(type, &data);
}

// Installs the engine callback of `type` on the listener; the callback captures the
// listener itself (it owns the callback, so the pointer lives as long as it does).
void listenerBindingSetCallback(EventListenerKeyboard* listener, int type) {
  auto deliver = [listener, type](EventKeyboard::KeyCode code, Event* event) {
    LuaKeyEventValue value{static_cast<int>(code), event};
    listenerBindingDeliver(type, listener, &value);
  };
  // The callers pass only types found in the class's cloneTypes, so the else branch stands for 39.
  if (type == 38) {
    listener->onKeyPressed = deliver;
  } else {
    listener->onKeyReleased = deliver;
  }
}

void listenerBindingSetCallback(EventListenerTouchOneByOne* listener, int type) {
  auto deliver = [listener, type](Touch* touch, Event* event) {
    LuaTouchEventValue value{touch, event};
    // A nonzero result from the engine becomes true. With no engine the result is 0, so the
    // callback answers false.
    return listenerBindingDeliver(type, listener, &value) != 0;
  };
  switch (type) {
    case 40:
      listener->onTouchBegan = deliver;
      break;
    case 41:
      listener->onTouchMoved = deliver;
      break;
    case 42:
      listener->onTouchEnded = deliver;
      break;
    // Only 43 gets here, since the callers have already checked or listed the types.
    default:
      listener->onTouchCancelled = deliver;
      break;
  }
}

void listenerBindingSetCallback(EventListenerTouchAllAtOnce* listener, int type) {
  auto deliver = [listener, type](const std::vector<Touch*>& touches, Event* event) {
    const std::vector<Touch*> copy = touches;  // a handler may change the engine's vector
    // The pointer refers to the local copy, which outlives the call below but nothing longer.
    LuaTouchesEventValue value{&copy, event};
    listenerBindingDeliver(type, listener, &value);
  };
  switch (type) {
    case 44:
      listener->onTouchesBegan = deliver;
      break;
    case 45:
      listener->onTouchesMoved = deliver;
      break;
    case 46:
      listener->onTouchesEnded = deliver;
      break;
    // Stands for 47, the one type of this class without a case of its own.
    default:
      listener->onTouchesCancelled = deliver;
      break;
  }
}

void listenerBindingSetCallback(EventListenerMouse* listener, int type) {
  auto deliver = [listener, type](EventMouse* event) {
    // The event travels as void*, which forgets its type. Casting to Event* first makes sure the
    // address is that of the base object, which could differ from the EventMouse address.
    listenerBindingDeliver(type, listener, static_cast<Event*>(event));
  };
  switch (type) {
    case 48:
      listener->onMouseDown = deliver;
      break;
    case 49:
      listener->onMouseUp = deliver;
      break;
    case 50:
      listener->onMouseMove = deliver;
      break;
    // Stands for 51.
    default:
      listener->onMouseScroll = deliver;
      break;
  }
}

// What differs between the four listener classes with Lua handlers.
template <typename Listener>
struct ListenerBindingTraits;

// cloneTypes has two uses: clone walks it to copy handlers, and registerScriptHandler accepts only
// types found in it. A new event type therefore has to be added here as well as in the callback
// setter.
template <>
struct ListenerBindingTraits<EventListenerKeyboard> {
  static constexpr const char* typeName = "gx.EventListenerKeyboard";
  static constexpr const char* registerBinding = "tolua_gx_EventListenerKeyboard_registerScriptHandler";
  static constexpr const char* cloneBinding = "tolua_gx_EventListenerKeyboard_clone";
  static constexpr int cloneTypes[] = {38, 39};
};

template <>
struct ListenerBindingTraits<EventListenerTouchOneByOne> {
  static constexpr const char* typeName = "gx.EventListenerTouchOneByOne";
  static constexpr const char* registerBinding = "tolua_gx_EventListenerTouchOneByOne_registerScriptHandler";
  static constexpr const char* cloneBinding = "tolua_gx_EventListenerTouchOneByOne_clone";
  static constexpr int cloneTypes[] = {40, 41, 42, 43};
};

template <>
struct ListenerBindingTraits<EventListenerTouchAllAtOnce> {
  static constexpr const char* typeName = "gx.EventListenerTouchAllAtOnce";
  static constexpr const char* registerBinding = "tolua_gx_EventListenerTouchAllAtOnce_registerScriptHandler";
  static constexpr const char* cloneBinding = "tolua_gx_EventListenerTouchAllAtOnce_clone";
  static constexpr int cloneTypes[] = {44, 45, 46, 47};
};

template <>
struct ListenerBindingTraits<EventListenerMouse> {
  static constexpr const char* typeName = "gx.EventListenerMouse";
  static constexpr const char* registerBinding = "tolua_gx_EventListenerMouse_registerScriptHandler";
  static constexpr const char* cloneBinding = "tolua_gx_EventListenerMouse_clone";
  // The order here only decides the order in which clone copies the handlers.
  static constexpr int cloneTypes[] = {48, 50, 51, 49};
};

// The type lists of the four classes do not overlap, so a number is accepted by one class only: 44
// passes for the all-at-once touch listener and fails for the mouse listener.
template <typename Listener>
bool listenerBindingOwnsType(int type) {
  for (int own : ListenerBindingTraits<Listener>::cloneTypes)
    if (own == type) return true;
  return false;
}

// Builds the name shown in count errors, such as "gx.EventListenerMouse:clone".
std::string listenerBindingLuaName(const char* typeName, const char* method) {
  return std::string(typeName) + ":" + method;
}

template <typename Listener>
int listenerBindingCreate(lua_State* L) {
  if (!L) return 0;
  using Traits = ListenerBindingTraits<Listener>;
  const int argc = luaArgCount(L);
  if (argc != 0)
    return luaRaiseCount(L, kLuaCountFormat1, listenerBindingLuaName(Traits::typeName, "create").c_str(), argc, 0);
  Listener* listener = Listener::create();
  // Returning no results gives the script nil.
  if (!listener) return 0;
  luaconv_push_object(L, Traits::typeName, listener);
  return 1;
}

// Stores the Lua function at 2 under an id and attaches it to the listener for the event type at
// 3. The listener stays without a callback for types that were not registered, so those events do
// not reach the Lua engine through it.
template <typename Listener>
int listenerBindingRegisterScriptHandler(lua_State* L) {
  if (!L) return 0;
  using Traits = ListenerBindingTraits<Listener>;
  auto* self = static_cast<Listener*>(luaSelfOfType(L, Traits::typeName));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, Traits::registerBinding);
  const int argc = luaArgCount(L);
  if (argc != 2)
    return luaRaiseCount(L, kLuaCountFormat1,
                         listenerBindingLuaName(Traits::typeName, "registerScriptHandler").c_str(), argc, 2);
  const int handler = toluafix_store_function(L, 2, 0);
  // Anything but a number becomes 0, a type that none of the classes owns, so it ends in the
  // branch that drops the function.
  const int type = lua_isnumber(L, 3) ? gx::luaconv::toInt32(lua_tonumber(L, 3)) : 0;
  // A type of another class registers nothing; the stored function is dropped again
  // so that it is not kept for the life of the state.
  if (!listenerBindingOwnsType<Listener>(type)) {
    // An id of 0 means that no function was stored, so there is nothing to drop.
    if (handler != 0 && LuaEngine::currentInstance()) LuaEngine::currentInstance()->forgetHandlerId(handler);
    return 0;
  }
  // The handler is entered before the callback is set, so an event that arrives finds its
  // function.
  ScriptHandlerMgr::getInstance()->registerScriptHandler(self, handler, type);
  listenerBindingSetCallback(self, type);
  return 0;
}

// For a one-by-one touch listener overload resolution prefers this function to the template below,
// so the swallow flag is carried over.
void listenerBindingCopyExtra(EventListenerTouchOneByOne* from, EventListenerTouchOneByOne* to) {
  to->setSwallowTouches(from->isSwallowTouches());
}

template <typename Listener>
void listenerBindingCopyExtra(Listener*, Listener*) {}

// Builds a fresh listener and registers it anew for each type; the C++ callbacks are not copied.
// Each callback has captured its own listener, so a copied one would go on delivering events in
// the name of the original.
template <typename Listener>
int listenerBindingClone(lua_State* L) {
  if (!L) return 0;
  using Traits = ListenerBindingTraits<Listener>;
  auto* self = static_cast<Listener*>(luaSelfOfType(L, Traits::typeName));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, Traits::cloneBinding);
  const int argc = luaArgCount(L);
  if (argc != 0)
    return luaRaiseCount(L, kLuaCountFormat1, listenerBindingLuaName(Traits::typeName, "clone").c_str(), argc, 0);
  Listener* copy = Listener::create();
  if (!copy) return 0;
  ScriptHandlerMgr* handlers = ScriptHandlerMgr::getInstance();
  LuaEngine* engine = LuaEngine::currentInstance();
  for (int type : Traits::cloneTypes) {
    const int source = handlers->findHandler(self, type);
    // A type without a handler is left out, so the clone has no callback for it either. Without an
    // engine the id cannot be duplicated, and the clone comes out with no handlers.
    if (source == 0 || !engine) continue;
    // The copy owns its own id, so either listener may go first.
    handlers->registerScriptHandler(copy, engine->duplicateScriptHandler(source), type);
    listenerBindingSetCallback(copy, type);
  }
  // Settings that are not handlers are copied last; for the other three classes this does nothing.
  listenerBindingCopyExtra(self, copy);
  luaconv_push_object(L, Traits::typeName, copy);
  return 1;
}

// Called on the class, as in gx.EventListenerCustom:create(name, fn), so the class table is at 1,
// the name at 2 and the function at 3.
int lua_gx_EventListenerCustom_create(lua_State* L) {
  if (!L) return 0;
  const int argc = luaArgCount(L);
  if (argc != 2) return luaRaiseCount(L, kLuaCountFormat1, "gx.EventListenerCustom:create", argc, 2);
  const char* name = lua_tostring(L, 2);
  const int handler = toluafix_store_function(L, 3, 0);
  // The lambda is made before the listener exists and so cannot capture it; the listener is handed
  // in as owner on each event instead. A name that is not a string or a number becomes an empty
  // one.
  EventListenerCustom* listener = EventListenerCustom::createWithOwner(
      name ? name : "", [](EventListenerCustom* owner, EventCustom* event) {
        listenerBindingDeliver(37, owner, event);
      });
  // Delivery looks the handler up by listener and type, so the 37 here must equal the one in the
  // lambda.
  if (listener) ScriptHandlerMgr::getInstance()->registerScriptHandler(listener, handler, 37);
  luaconv_push_object(L, "gx.EventListenerCustom", listener);
  return 1;
}

int lua_gx_EventListenerAcceleration_create(lua_State* L) {
  if (!L) return 0;
  const int argc = luaArgCount(L);
  if (argc != 1) return luaRaiseCount(L, kLuaCountFormat1, "gx.EventListenerAcceleration:create", argc, 1);
  // The function is the only argument and lies at 2, after the class table.
  const int handler = toluafix_store_function(L, 2, 0);
  EventListenerAcceleration* listener = EventListenerAcceleration::createWithOwner(
      [](EventListenerAcceleration* owner, Acceleration* acceleration, Event* event) {
        // The handler needs both the acceleration and the event, so they are packed into one value
        // that lasts for the call.
        LuaAccelerationEventValue value{acceleration, event};
        listenerBindingDeliver(36, owner, &value);
      });
  if (listener) ScriptHandlerMgr::getInstance()->registerScriptHandler(listener, handler, 36);
  luaconv_push_object(L, "gx.EventListenerAcceleration", listener);
  return 1;
}

// Instantiates the three bindings for one listener class; the traits supply its Lua name and event
// types.
template <typename Listener>
void listenerBindingAdd(lua_State* L) {
  const LuaManualFunction functions[] = {
      {"create", luaGuarded<listenerBindingCreate<Listener>>},
      {"registerScriptHandler", luaGuarded<listenerBindingRegisterScriptHandler<Listener>>},
      {"clone", luaGuarded<listenerBindingClone<Listener>>},
  };
  luaAddClassFunctions(L, ListenerBindingTraits<Listener>::typeName, functions);
}

}  // namespace

void addEventListenerManualBindings(lua_State* L) {
  if (!L) return;
  listenerBindingAdd<EventListenerKeyboard>(L);
  listenerBindingAdd<EventListenerTouchOneByOne>(L);
  listenerBindingAdd<EventListenerTouchAllAtOnce>(L);
  listenerBindingAdd<EventListenerMouse>(L);
  // These two classes get only "create", because their handler is fixed at that point.
  const LuaManualFunction custom[] = {{"create", luaGuarded<lua_gx_EventListenerCustom_create>}};
  const LuaManualFunction acceleration[] = {{"create", luaGuarded<lua_gx_EventListenerAcceleration_create>}};
  luaAddClassFunctions(L, "gx.EventListenerCustom", custom);
  luaAddClassFunctions(L, "gx.EventListenerAcceleration", acceleration);
}

}  // namespace gx
