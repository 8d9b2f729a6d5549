/*
 * Keeps a Lua function callable from C++ through a numeric id held in a shared record. The record
 * stores the id of the engine stack, not a pointer, and looks the stack up before use, so a
 * handler can outlive its engine. An id of 0 means there is no handler.
 */
#include "ScriptHandlerCallable.h"

#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaStack.h"
#include "scripting/Toluafix.h"

namespace tolvik {

ScriptHandlerCallable ScriptHandlerCallable::store(lua_State* L, int index, Kind kind) {
  ScriptHandlerCallable callable;
  // Anything but a function gets id 0, which makes liveStack answer null.
  const int id = lua_isfunction(L, index) ? toluafix_store_function(L, index, 0) : 0;
  callable.record_ = std::make_shared<Record>(gx::luaEngineStackId(L), id, kind);
  return callable;
}

gx::LuaStack* ScriptHandlerCallable::Record::liveStack() const {
  return handlerId != 0 ? gx::luaLiveEngineStack(stackId) : nullptr;
}

void ScriptHandlerCallable::Record::callAndClear(gx::LuaStack* stack, int count, bool forgetAfter) {
  const int id = handlerId;
  // Forgotten before the call, so a handler that re-registers meanwhile keeps its new id.
  if (forgetAfter) handlerId = 0;
  // The reference is removed after the call, since the call still needs it.
  stack->callHandler(id, count);
  stack->clearStack();
  if (forgetAfter) stack->removeHandlerRef(id);
}

void ScriptHandlerCallable::Record::forget() {
  const int id = handlerId;
  // Zeroed first, so a repeated forget does nothing.
  handlerId = 0;
  if (id == 0) return;
  if (gx::LuaStack* stack = gx::luaLiveEngineStack(stackId)) stack->removeHandlerRef(id);
}

}  // namespace tolvik
