/*
 * Adds hand-written Lua functions to the audio class tables that the generated bindings leave in
 * the registry: two callback functions for the engine and getter and setter pairs for the profile
 * fields. register_audioengine_modules runs the generated registrar first, because it then looks
 * those tables up by class name and extends what it finds. Each field access goes through
 * audioProfileSelf, which tests the type and then whether the profile still exists, so a value
 * that a script kept too long raises an error instead of being read. The registrar is file-wide
 * state and has to be set before the registration step runs.
 */
#include "scripting/manual/LuaAudioEngine.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "audio/AudioEngine.h"
#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConvRecords.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "scripting/ScriptHandlerCallable.h"
#include "scripting/ToluaGuards.h"
#include "scripting/Toluafix.h"

namespace gx {

namespace {

using experimental::AudioEngine;
using experimental::AudioProfile;

// While this is null, registration extends only class tables that are already in the registry.
LuaModuleRegistrar s_audioModuleRegistrar = nullptr;

// Calls the stored function with what `push` put on the stack, then lets the
// handler id go: each of these callbacks runs at most once.
template <typename Push>
void audioCallOnce(int handler, int argumentCount, Push push) {
  // An id of zero or less counts as no function, so there is nothing to call or release.
  if (handler <= 0) return;
  LuaEngine* engine = LuaEngine::currentInstance();
  if (!engine || !engine->getLuaStack()) return;
  LuaStack* stack = engine->getLuaStack();
  // push must leave exactly argumentCount values, since the handler call takes that many as its
  // arguments.
  push(stack);
  stack->callHandler(handler, argumentCount);
  stack->clearStack();
  // The id is released only after the call, which still needs it to find the function.
  if (ScriptEngineProtocol* script = ScriptEngineManager::getInstance()->getScriptEngine()) {
    script->forgetHandlerId(handler);
  }
}

int audioSetFinishCallback(lua_State* L) {
  const int argc = luaArgCount(L);
  // luaArgCount leaves out the class table at index 1, so the two arguments counted here are at
  // indexes 2 and 3.
  if (argc != 2) {
    return luaRaiseCount(L, kLuaCountFormat3, "gxexp.AudioEngine:setFinishCallback", argc, 2);
  }
  int32_t audioId = 0;
  luaconv_read_int32(L, 2, &audioId, "gxexp.AudioEngine:setFinishCallback");
  // The engine destroys the callback uncalled when the sound never ends by itself
  // (stopped, uncached, an unknown id, the engine ended): its function goes with it.
  auto callable = ScriptHandlerCallable::store(L, 3, ScriptHandlerCallable::Kind::OneShot);
  // The lambda holds a copy of callable, which ties the stored function to the lifetime of the
  // engine's callback.
  AudioEngine::setFinishCallback(audioId, [callable](int id, const std::string& path) {
    callable.call([&](LuaStack* stack) {
      stack->pushInteger(id);
      stack->pushString(path.c_str());
      return 2;
    });
  });
  return 0;
}

int audioPreload(lua_State* L) {
  const int argc = luaArgCount(L);
  std::string path;
  // A wrong count, a wrong type and a failed read all end in the same error. The strict type test
  // refuses numbers, which lua_isstring would accept as strings.
  if ((argc != 1 && argc != 2) || lua_type(L, 2) != LUA_TSTRING ||
      !luaconv_read_std_string(L, 2, &path, "gxexp.AudioEngine:preload")) {
    return luaRaiseCount(L, kLuaCountFormat4, "gxexp.AudioEngine:preload", argc, 1);
  }
  // Without a callback the class table alone is left on the stack and becomes the result.
  if (argc == 1) {
    AudioEngine::preload(path);
    lua_settop(L, 1);
    return 1;
  }
  // The function has to be stored before the stack is cut to one value below, which drops it.
  const int handler = toluafix_store_function(L, 3, 0);
  // A file already loaded answers at once, and the handler call empties this
  // frame's stack: the class table is kept aside and given back afterwards.
  lua_settop(L, 1);
  const int classRef = luaL_ref(L, LUA_REGISTRYINDEX);
  AudioEngine::preload(path, [handler](bool ok) {
    audioCallOnce(handler, 1, [&](LuaStack* stack) { stack->pushBoolean(ok); });
  });
  // The stack differs here depending on whether the callback has already run. Emptying it gives
  // both cases the same start before the class table is pushed back.
  lua_settop(L, 0);
  lua_rawgeti(L, LUA_REGISTRYINDEX, classRef);
  luaL_unref(L, LUA_REGISTRYINDEX, classRef);
  return 1;
}

// The profile of a field access, or null (also for a value of another type or a
// profile the engine has dropped).
AudioProfile* audioProfileSelf(lua_State* L) {
  tolua_Error err;
  if (!luaIsUserType(L, 1, "gxexp.AudioProfile", 0, &err)) return nullptr;
  auto* profile = static_cast<AudioProfile*>(luaToUserType(L, 1, nullptr));
  // The pointer is tested here before any caller reads a field through it.
  return luaIsLiveAudioProfile(L, profile) ? profile : nullptr;
}

int audioGetName(lua_State* L) {
  AudioProfile* self = audioProfileSelf(L);
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "lua_get_AudioProfile_name");
  // Passing the size keeps zero bytes inside the name, where a plain C string would end early.
  lua_pushlstring(L, self->name.data(), self->name.size());
  return 1;
}

int audioSetName(lua_State* L) {
  AudioProfile* self = audioProfileSelf(L);
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "lua_set_AudioProfile_name");
  if (lua_gettop(L) == 2) {
    std::string name;
    // The name changes only when the read succeeds; otherwise the old one stays.
    if (luaconv_read_std_string(L, 2, &name, "lua_set_AudioProfile_name")) self->name = name;
  }
  return 0;
}

int audioGetMaxInstances(lua_State* L) {
  AudioProfile* self = audioProfileSelf(L);
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "lua_get_AudioProfile_maxInstances");
  lua_pushnumber(L, self->maxInstances);
  return 1;
}

// Negative values (and NaN) store 0, no limit; values past 32 bits the largest.
int audioSetMaxInstances(lua_State* L) {
  AudioProfile* self = audioProfileSelf(L);
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "lua_set_AudioProfile_maxInstances");
  if (lua_gettop(L) == 2) {
    double value = 0;
    if (luaconv_read_number(L, 2, &value, "lua_set_AudioProfile_maxInstances")) {
      if (!(value > 0)) value = 0;
      // The limit is tested before the cast, because converting a double that does not fit into 32
      // bits is undefined. So 2.9 stores 2, -3 stores 0 and 5000000000 stores 4294967295.
      self->maxInstances = value >= 4294967295.0 ? UINT32_MAX : static_cast<uint32_t>(value);
    }
  }
  return 0;
}

int audioGetMinDelay(lua_State* L) {
  AudioProfile* self = audioProfileSelf(L);
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "lua_get_AudioProfile_minDelay");
  lua_pushnumber(L, self->minDelay);
  return 1;
}

int audioSetMinDelay(lua_State* L) {
  AudioProfile* self = audioProfileSelf(L);
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::SelfNewline, "lua_set_AudioProfile_minDelay");
  if (lua_gettop(L) == 2) {
    double value = 0;
    // Unlike maxInstances, the number is stored without a range test, and a failed read leaves the
    // old delay.
    if (luaconv_read_number(L, 2, &value, "lua_set_AudioProfile_minDelay")) self->minDelay = value;
  }
  return 0;
}

}  // namespace

bool luaIsLiveAudioProfile(lua_State* L, const AudioProfile* profile) {
  // Null fails first, so neither owner is asked about it. The cast is needed because
  // luaWasMadeByNew takes a pointer to non-const.
  return profile && (AudioEngine::ownsProfile(profile) || luaWasMadeByNew(L, const_cast<AudioProfile*>(profile)));
}

const AudioProfile* luaAudioProfileArgument(lua_State* L, const AudioProfile* profile, const char* bindingName) {
  if (profile && !luaIsLiveAudioProfile(L, profile)) luaRaiseBadArguments(L, bindingName);
  return profile;
}

void setLuaAudioModuleRegistrar(LuaModuleRegistrar registrar) { s_audioModuleRegistrar = registrar; }
LuaModuleRegistrar luaAudioModuleRegistrar() { return s_audioModuleRegistrar; }

int register_audioengine_modules(lua_State* L) {
  lua_getglobal(L, "_G");
  if (lua_istable(L, -1)) {
    if (s_audioModuleRegistrar) s_audioModuleRegistrar(L);

    lua_pushstring(L, "gxexp.AudioProfile");
    lua_rawget(L, LUA_REGISTRYINDEX);
    // The lookup gives nil when the class was not registered, and its members are then skipped.
    if (lua_istable(L, -1)) {
      tolua_variable(L, "name", luaGuarded<audioGetName>, luaGuarded<audioSetName>);
      tolua_variable(L, "maxInstances", luaGuarded<audioGetMaxInstances>, luaGuarded<audioSetMaxInstances>);
      tolua_variable(L, "minDelay", luaGuarded<audioGetMinDelay>, luaGuarded<audioSetMinDelay>);
    }
    // The lookup pushes one value even when it is nil, so this pop belongs outside the test.
    lua_pop(L, 1);

    lua_pushstring(L, "gxexp.AudioEngine");
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_istable(L, -1)) {
      tolua_function(L, "setFinishCallback", luaGuarded<audioSetFinishCallback>);
      tolua_function(L, "preload", luaGuarded<audioPreload>);
    }
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
  return 1;
}

void installLuaAudioEngine() { setLuaEngineRegistrar(LuaEngineStep::AudioEngineModule, register_audioengine_modules); }

}  // namespace gx
