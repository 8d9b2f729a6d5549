// Input events reaching Lua: layer touches, multi-touches and the accelerometer
// (script event kinds 4, 5, 7) and the event-listener handler types 36-51.
#include "base/Acceleration.h"
#include "base/Event.h"
#include "base/EventCustom.h"
#include "base/Touch.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "scripting/ScriptHandlerMgr.h"

namespace gx {

namespace {

// Phase 2 gives "ended"; 4 or -1 gives null, which the callers take as a reason to call nothing.
const char* phaseName(int phase) {
  static const char* const kNames[] = {"began", "moved", "ended", "cancelled"};
  return phase >= 0 && phase <= 3 ? kNames[phase] : nullptr;
}

int findInputHandler(void* object, int type) {
  ScriptHandlerMgr* handlers = ScriptHandlerMgr::getInstance();
  return handlers ? handlers->findHandler(object, type) : 0;
}

}  // namespace

int LuaEngine::handleTouchEvent(void* data) {
  auto* record = static_cast<TouchScriptEventData*>(data);
  if (!record || !record->layer || !record->touch) return 0;
  const int handler = findInputHandler(record->layer, static_cast<int>(ScriptHandlerMgr::HandlerType::LAYER_TOUCH));
  const char* phase = phaseName(record->phase);
  // Handler and phase are both settled before the first push, so giving up here leaves no stray
  // values on the Lua stack.
  if (!handler || !phase) return 0;
  const Vec2 location = record->touch->getLocation();  // GL coordinates
  stack_->pushString(phase);
  stack_->pushFloat(location.x);
  stack_->pushFloat(location.y);
  const int result = stack_->callHandler(handler, 3);
  stack_->clearStack();
  return result;
}

// Sends the phase and one flat table with three entries per touch: x, y, id. With two touches,
// entries 1-3 describe the first and 4-6 the second, so a script walks the table in steps of
// three.
int LuaEngine::handleTouchesEvent(void* data) {
  auto* record = static_cast<TouchesScriptEventData*>(data);
  if (!record || !record->layer || !record->touches || record->touches->empty()) return 0;
  const int handler = findInputHandler(record->layer, static_cast<int>(ScriptHandlerMgr::HandlerType::LAYER_TOUCH));
  const char* phase = phaseName(record->phase);
  if (!handler || !phase) return 0;
  lua_State* L = stack_->luaState();
  // The phase goes below the table, which makes it the first argument and keeps the table on top,
  // where the loop expects it.
  stack_->pushString(phase);
  lua_newtable(L);
  int index = 1;
  for (Touch* touch : *record->touches) {
    // A null touch is skipped without advancing index, so the table has no holes. If every entry
    // is null, the handler is still called, with an empty table.
    if (!touch) continue;
    const Vec2 location = touch->getLocation();
    lua_pushnumber(L, location.x);
    // With the value on top the table sits at -2; lua_rawseti pops the value, which brings the
    // table back to the top for the next round.
    lua_rawseti(L, -2, index++);
    lua_pushnumber(L, location.y);
    lua_rawseti(L, -2, index++);
    lua_pushinteger(L, touch->getID());
    lua_rawseti(L, -2, index++);
  }
  const int result = stack_->callHandler(handler, 2);
  stack_->clearStack();
  return result;
}

int LuaEngine::handleAccelerometerEvent(void* data) {
  auto* record = static_cast<AccelerometerScriptEventData*>(data);
  if (!record || !record->layer || !record->acceleration) return 0;
  const int handler =
      findInputHandler(record->layer, static_cast<int>(ScriptHandlerMgr::HandlerType::LAYER_ACCELEROMETER));
  if (!handler) return 0;
  const Acceleration* a = record->acceleration;
  // pushFloat takes a float, hence the casts. The listener type 36 sends the same four fields
  // through lua_pushnumber without narrowing them, and puts the event in front.
  stack_->pushFloat(static_cast<float>(a->x));
  stack_->pushFloat(static_cast<float>(a->y));
  stack_->pushFloat(static_cast<float>(a->z));
  stack_->pushFloat(static_cast<float>(a->timestamp));
  const int result = stack_->callHandler(handler, 4);
  stack_->clearStack();
  return result;
}

// The handler type decides what data->value is cast to, so a sender must pair the two correctly.
// Data, object and value were already tested by handleEventByType. Each branch tests the pointers
// inside its record before pushing, and sets count to the number of values it leaves on the stack.
int LuaEngine::handleListenerEvent(int handlerType, LuaHandlerEventData* data) {
  const int handler = findInputHandler(data->object, handlerType);
  if (!handler) return 0;
  lua_State* L = stack_->luaState();
  int count = 0;
  if (handlerType == 36) {
    auto* value = static_cast<LuaAccelerationEventValue*>(data->value);
    if (!value->acceleration || !value->event) return 0;
    stack_->pushObject(value->event, "gx.Event");
    lua_pushnumber(L, value->acceleration->x);
    lua_pushnumber(L, value->acceleration->y);
    lua_pushnumber(L, value->acceleration->z);
    lua_pushnumber(L, value->acceleration->timestamp);
    // The event plus four numbers.
    count = 5;
  } else if (handlerType == 37) {
    stack_->pushObject(static_cast<EventCustom*>(data->value), "gx.EventCustom");
    count = 1;
  } else if (handlerType == 38 || handlerType == 39) {
    auto* value = static_cast<LuaKeyEventValue*>(data->value);
    if (!value->event) return 0;
    stack_->pushInteger(value->keyCode);
    stack_->pushObject(value->event, "gx.Event");
    count = 2;
  } else if (handlerType >= 40 && handlerType <= 43) {
    auto* value = static_cast<LuaTouchEventValue*>(data->value);
    if (!value->touch || !value->event) return 0;
    stack_->pushObject(value->touch, "gx.Touch");
    stack_->pushObject(value->event, "gx.Event");
    count = 2;
  } else if (handlerType >= 44 && handlerType <= 47) {
    auto* value = static_cast<LuaTouchesEventValue*>(data->value);
    if (!value->touches || value->touches->empty() || !value->event) return 0;
    // Here the table holds the touch objects themselves, one entry each, unlike the flat numbers
    // of handleTouchesEvent. It is pushed before the event, so the script receives (touches,
    // event).
    lua_newtable(L);
    int index = 1;
    for (Touch* touch : *value->touches) {
      if (!touch) continue;
      stack_->pushObject(touch, "gx.Touch");
      lua_rawseti(L, -2, index++);
    }
    stack_->pushObject(value->event, "gx.Event");
    count = 2;
  } else {
    // handleEventByType lets through types up to 51, so 48 to 51 end up here; their value is the
    // event itself, not a record around it.
    stack_->pushObject(static_cast<Event*>(data->value), "gx.Event");
    count = 1;
  }
  const int result = stack_->callHandler(handler, count);
  stack_->clearStack();
  return result;
}

}  // namespace gx
