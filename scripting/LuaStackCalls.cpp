// The Lua stack's pushes and its protected calls into Lua.
#include <string>
#include <typeinfo>

#include "base/LegacyArray.h"
#include "base/Ref.h"
#include "scripting/LuaStack.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"
#include "scripting/Toluafix.h"

namespace gx {

void LuaStack::pushInteger(int value) { lua_pushinteger(state_, value); }
void LuaStack::pushFloat(float value) { lua_pushnumber(state_, value); }
void LuaStack::pushLong(long value) { lua_pushnumber(state_, static_cast<lua_Number>(value)); }
void LuaStack::pushBoolean(bool value) { lua_pushboolean(state_, value ? 1 : 0); }

void LuaStack::pushString(const char* text) {
  if (text) {
    lua_pushstring(state_, text);
  } else {
    lua_pushnil(state_);
  }
}

void LuaStack::pushBytes(const char* bytes, int length) {
  if (!bytes || length < 0) {
    lua_pushnil(state_);
    return;
  }
  lua_pushlstring(state_, bytes, size_t(length));
}

void LuaStack::pushNil() { lua_pushnil(state_); }

void LuaStack::pushObject(Ref* object, const char* typeName) {
  lua_State* L = state_;
  if (!object) {
    lua_pushnil(L);
    return;
  }
  // Fast path: objects whose dynamic class is registered have one fixed Lua type,
  // so their rooted userdata is exactly what a full push gives; the registry keeps
  // a second reference to it under the object's push-cache key.
  int luaId = object->getScriptId();
  if (luaId > 0) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, toluafix_push_cache_key(luaId));
    if (lua_type(L, -1) == LUA_TUSERDATA) return;
    lua_settop(L, -2);
  }
  if (toluafix_push_ref_object(L, static_cast<int>(object->getObjectId()), &luaId, object, typeName) == 0 &&
      luaId > 0 && LuaTypeNames::instance().luaNameOf(typeid(*object))) {
    lua_pushvalue(L, -1);
    lua_rawseti(L, LUA_REGISTRYINDEX, toluafix_push_cache_key(luaId));
  }
  object->setScriptId(luaId);
}

void LuaStack::pushTaggedValue(const LuaValue& value) {
  switch (value.getType()) {
    case LuaValueTypeInt: pushInteger(value.intValue()); break;
    case LuaValueTypeFloat: pushFloat(value.floatValue()); break;
    case LuaValueTypeBoolean: pushBoolean(value.booleanValue()); break;
    case LuaValueTypeString: lua_pushstring(state_, value.stringValue().c_str()); break;
    case LuaValueTypeDict: pushTaggedDict(value.dictValue()); break;
    case LuaValueTypeArray: pushTaggedArray(value.arrayValue()); break;
    case LuaValueTypeObject:
      if (value.objectValue()) {
        pushObject(value.objectValue(), value.getObjectTypename().c_str());
      } else {
        lua_pushnil(state_);
      }
      break;
    default: break;
  }
}

void LuaStack::pushTaggedDict(const LuaValueDict& dict) {
  lua_newtable(state_);
  for (const auto& entry : dict) {
    const int top = lua_gettop(state_);
    lua_pushstring(state_, entry.first.c_str());
    pushTaggedValue(entry.second);
    if (lua_gettop(state_) == top + 2) {
      lua_rawset(state_, -3);
    } else {
      lua_settop(state_, top);  // a tag that pushes nothing adds no field
    }
  }
}

void LuaStack::pushTaggedArray(const LuaValueArray& array) {
  lua_newtable(state_);
  int index = 1;
  for (const LuaValue& element : array) {
    const int top = lua_gettop(state_);
    pushTaggedValue(element);
    if (lua_gettop(state_) == top + 1) {
      lua_rawseti(state_, -2, index++);
    } else {
      lua_settop(state_, top);
    }
  }
}

bool LuaStack::pushHandler(int handlerId) {
  lua_State* L = state_;
  lua_rawgeti(L, LUA_REGISTRYINDEX, functionTableRef_);
  lua_rawgeti(L, -1, handlerId);
  if (lua_type(L, -1) != LUA_TFUNCTION) {
    lua_settop(L, -3);
    return false;
  }
  lua_replace(L, -2);
  return true;
}

int LuaStack::insertTraceback(int functionIndex) {
  if (!pushTracebackCandidate()) {
    lua_settop(state_, -2);
    return 0;
  }
  lua_insert(state_, functionIndex);
  return functionIndex;
}

int LuaStack::pushTracebackCandidate() {
  lua_State* L = state_;
  lua_rawgeti(L, LUA_REGISTRYINDEX, tracebackNameRef_);
  lua_rawget(L, LUA_GLOBALSINDEX);
  return lua_type(L, -1) == LUA_TFUNCTION ? lua_gettop(L) : 0;
}

int LuaStack::resultAsInt(int index) {
  lua_State* L = state_;
  // Numbers and strings that read as numbers; everything else converts to 0.
  const lua_Integer number = lua_tointeger(L, index);
  if (number != 0) return static_cast<int>(number);
  return lua_type(L, index) == LUA_TBOOLEAN ? lua_toboolean(L, index) : 0;
}

int LuaStack::protectedCall(int functionIndex, int argumentCount) {
  lua_State* L = state_;
  const int handler = insertTraceback(functionIndex);
  ++callDepth_;
  const int error = lua_pcall(L, argumentCount, 1, handler);
  --callDepth_;
  lastCallFailed_ = error != 0;
  const int result = error ? 0 : resultAsInt(-1);
  lua_settop(L, handler ? -3 : -2);
  return result;
}

int LuaStack::callFunction(int argumentCount) {
  lua_State* L = state_;
  const int top = lua_gettop(L);
  if (argumentCount < 0 || top < argumentCount + 1) {
    lua_settop(L, 0);
    lastCallFailed_ = true;
    return 0;
  }
  const int functionIndex = top - argumentCount;
  if (lua_type(L, functionIndex) != LUA_TFUNCTION) {
    // A chunk that did not compile leaves its message here.
    lua_settop(L, functionIndex - 1);
    lastCallFailed_ = true;
    return 0;
  }
  return protectedCall(functionIndex, argumentCount);
}

namespace {
// Calls a stored handler by id as a protected call under "__G__TRACKBACK__" (looked up
// raw on every call; without a function there, the call is made without a message
// handler) and returns its first result, or nil and true when the call failed, or
// nothing when there is no such function. One C-to-Lua entry per call costs less
// than the API calls the same rules take from C. ARGS becomes the argument list: a
// fixed one for the usual counts (varargs make xpcall markedly slower), "..." for the rest.
const char kHandlerTrampolineSource[] =
    "local functions, globals = ...\n"
    "local rawget, type, xpcall, pcall = rawget, type, xpcall, pcall\n"
    "return function(id ARGS)\n"
    "  local f = rawget(functions, id)\n"
    "  if type(f) ~= 'function' then return end\n"
    "  local traceback = rawget(globals, '__G__TRACKBACK__')\n"
    "  if type(traceback) == 'function' then\n"
    "    local ok, result = xpcall(f, traceback ARGS)\n"
    "    if ok then return result end\n"
    "    return nil, true\n"
    "  end\n"
    "  local ok, result = pcall(f ARGS)\n"
    "  if ok then return result end\n"
    "  return nil, true\n"
    "end\n";

std::string handlerTrampolineSource(int argumentCount) {
  std::string arguments;
  if (argumentCount < 0) {
    arguments = ", ...";
  } else {
    for (int i = 1; i <= argumentCount; ++i) arguments += ", a" + std::to_string(i);
  }
  std::string source = kHandlerTrampolineSource;
  for (size_t at = source.find("ARGS"); at != std::string::npos; at = source.find("ARGS", at)) {
    source.replace(at, 4, arguments);
    at += arguments.size();
  }
  return source;
}
}  // namespace

bool LuaStack::makeHandlerTrampolines() {
  lua_State* L = state_;
  for (int count = 0; count <= kFixedArityTrampolines; ++count) {
    // The last one takes any number of arguments.
    const std::string source = handlerTrampolineSource(count < kFixedArityTrampolines ? count : -1);
    if (luaL_loadbuffer(L, source.data(), source.size(), "=callHandler") != 0) {
      lua_settop(L, 0);
      return false;
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, functionTableRef_);
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    if (lua_pcall(L, 2, 1, 0) != 0 || lua_type(L, -1) != LUA_TFUNCTION) {
      lua_settop(L, 0);
      return false;
    }
    handlerTrampolineRefs_[count] = luaL_ref(L, LUA_REGISTRYINDEX);
  }
  return true;
}

int LuaStack::callHandler(int handlerId, int argumentCount) {
  lua_State* L = state_;
  const int top = lua_gettop(L);
  int result = 0;
  // The arguments are dropped afterwards, so rather than shifting them down, the
  // call is built above them: the trampoline, the id, copies of the arguments.
  if (argumentCount >= 0 && argumentCount <= top) {
    const int trampoline = argumentCount < kFixedArityTrampolines ? argumentCount : kFixedArityTrampolines;
    lua_rawgeti(L, LUA_REGISTRYINDEX, handlerTrampolineRefs_[trampoline]);
    lua_pushinteger(L, handlerId);
    for (int i = top - argumentCount + 1; i <= top; ++i) lua_pushvalue(L, i);
    ++callDepth_;
    const int error = lua_pcall(L, argumentCount + 1, 2, 0);
    --callDepth_;
    lastCallFailed_ = error != 0 || lua_toboolean(L, -1) != 0;
    if (!error) result = resultAsInt(-2);
  } else {
    lastCallFailed_ = true;
  }
  // Outermost: empty the stack. Inside a Lua call the frame below the arguments
  // belongs to the binding that fired the handler (clearStack says why).
  if (!insideLuaCall()) {
    lua_settop(L, 0);
  } else {
    lua_settop(L, argumentCount >= 0 && argumentCount <= top ? top - argumentCount : top);
  }
  return result;
}

int LuaStack::callHandlerIntoArray(int handlerId, int argumentCount, int resultCount, __Array* out) {
  lua_State* L = state_;
  const int top = lua_gettop(L);
  if (argumentCount < 0 || argumentCount > top) return 0;
  // The call consumes its arguments on every path.
  const int base = top - argumentCount;
  if (!pushHandler(handlerId)) {
    lua_settop(L, base);
    lastCallFailed_ = false;
    return 1;
  }
  if (argumentCount > 0) lua_insert(L, -(argumentCount + 1));
  const int handler = insertTraceback(base + 1);
  ++callDepth_;
  const int error = lua_pcall(L, argumentCount, resultCount, handler);
  --callDepth_;
  lastCallFailed_ = error != 0;
  if (error || resultCount <= 0) {
    lua_settop(L, base);
    return 0;
  }
  for (int i = 0; i < resultCount; ++i) {
    Ref* boxed = nullptr;
    switch (lua_type(L, -1)) {
      case LUA_TBOOLEAN: boxed = __Bool::create(lua_toboolean(L, -1) != 0); break;
      case LUA_TNUMBER: boxed = __Double::create(lua_tonumber(L, -1)); break;
      case LUA_TSTRING: boxed = __String::create(lua_tostring(L, -1)); break;
      case LUA_TUSERDATA: {
        // Only engine objects; any other userdata is not something an array can hold.
        tolua_Error typeError;
        if (luaIsUserType(L, -1, "gx.Ref", 0, &typeError)) boxed = static_cast<Ref*>(luaToUserType(L, -1, nullptr));
        break;
      }
      default: break;
    }
    if (out && boxed) out->addObject(boxed);
    lua_pop(L, 1);
  }
  lua_settop(L, base);
  return 1;
}

int LuaStack::callHandlerWithCallback(int handlerId, int argumentCount, int resultCount,
                                      const std::function<void(lua_State*, int)>& reader) {
  lua_State* L = state_;
  if (!pushHandler(handlerId)) {
    lastCallFailed_ = false;
    return 1;
  }
  if (argumentCount > 0) lua_insert(L, -(argumentCount + 1));
  const int functionIndex = lua_gettop(L) - argumentCount;
  const int handler = insertTraceback(functionIndex);
  ++callDepth_;
  const int error = lua_pcall(L, argumentCount, resultCount, handler);
  --callDepth_;
  lastCallFailed_ = error != 0;
  if (error) {
    lua_pop(L, handler ? 2 : 1);
    return 0;
  }
  if (resultCount > 0 && reader) reader(L, resultCount);
  if (handler) lua_remove(L, handler);
  return 1;
}

bool LuaStack::reportAssert(const char* text) {
  if (callDepth_ == 0) return false;
  // Raised on the state that runs: inside a coroutine the main state is suspended.
  lua_State* L = runningLuaState(state_, runningCoroutine_, callDepth_);
  luaL_error(L, "ASSERT FAILED ON LUA EXECUTE: %s", text ? text : "unknown");
  return true;
}

}  // namespace gx
