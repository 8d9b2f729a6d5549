/*
 * Keeps a Lua function as a handler id plus the id of its engine stack, and looks that stack up
 * again before calling or forgetting, so the raw stack pointer is never held between calls.
 */
#include "scripting/ScriptHandlerCallable.h"

#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaStack.h"
#include "scripting/Toluafix.h"

namespace gx {

ScriptHandlerCallable ScriptHandlerCallable::store(lua_State* L, int index, Kind kind) {
  ScriptHandlerCallable callable;
  // A value that is no function still gets a record, with id 0, and liveStack() then stops call()
  // before anything is pushed.
  const int id = lua_isfunction(L, index) ? toluafix_store_function(L, index, 0) : 0;
  callable.record_ = std::make_shared<Record>(luaEngineStackId(L), id, kind);
  return callable;
}

LuaStack* ScriptHandlerCallable::Record::liveStack() const {
  return handlerId != 0 ? luaLiveEngineStack(stackId) : nullptr;
}

void ScriptHandlerCallable::Record::callAndClear(LuaStack* stack, int count, bool forgetAfter) {
  const int id = handlerId;
  // Forgotten before the call, so a handler that re-registers meanwhile keeps its new id.
  if (forgetAfter) handlerId = 0;
  stack->callHandler(id, count);
  stack->clearStack();
  if (forgetAfter) stack->removeHandlerRef(id);
}

void ScriptHandlerCallable::Record::forget() {
  // Zeroed before the stack is asked, so forgetting again, as the destructor does after release(),
  // finds 0 and returns.
  const int id = handlerId;
  handlerId = 0;
  if (id == 0) return;
  if (LuaStack* stack = luaLiveEngineStack(stackId)) stack->removeHandlerRef(id);
}

}  // namespace gx
