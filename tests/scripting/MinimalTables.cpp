/*
 * Gives tests a small Lua face on the audio engine: static calls that forward to it, and a
 * constructor whose profile is handed to Lua's collector. Scripts call these with a colon, so slot
 * 1 holds the class table and arguments start at slot 2. Registration nests tolua modules, and
 * every begin needs its end to leave the stack balanced.
 */
#include "MinimalTables.h"

#include <new>
#include <string>

#include "audio/AudioEngine.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/ToluaGuards.h"

namespace gx::test {

namespace {

using experimental::AudioEngine;
using experimental::AudioProfile;

int minimalPlay2d(lua_State* L) {
  const char* path = lua_tostring(L, 2);
  lua_pushinteger(L, AudioEngine::play2d(path ? path : ""));
  return 1;
}

int minimalStop(lua_State* L) {
  AudioEngine::stop(static_cast<int>(lua_tointeger(L, 2)));
  return 0;
}

int minimalGetState(lua_State* L) {
  lua_pushinteger(L, static_cast<int>(AudioEngine::getState(static_cast<int>(lua_tointeger(L, 2)))));
  return 1;
}

int minimalProfileNew(lua_State* L) {
  auto* profile = new (std::nothrow) AudioProfile();
  // A failed push leaves ownership here, so the profile is deleted; after a failed allocation the
  // delete of null does nothing. Either way the script gets no value.
  if (!profile || !luaPushUserType(L, profile, "gxexp.AudioProfile")) {
    delete profile;
    return 0;
  }
  luaRegisterGc(L, -1);
  return 1;
}

}  // namespace

int registerMinimalAudioTables(lua_State* L) {
  tolua_open(L);
  tolua_usertype(L, "gxexp.AudioEngine");
  tolua_usertype(L, "gxexp.AudioProfile");
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  tolua_module(L, "gxexp", 0);
  tolua_beginmodule(L, "gxexp");
  tolua_cclass(L, "AudioEngine", "gxexp.AudioEngine", "", nullptr);
  tolua_beginmodule(L, "AudioEngine");
  tolua_function(L, "play2d", luaGuarded<minimalPlay2d>);
  tolua_function(L, "stop", luaGuarded<minimalStop>);
  tolua_function(L, "getState", luaGuarded<minimalGetState>);
  tolua_endmodule(L);
  tolua_cclass(L, "AudioProfile", "gxexp.AudioProfile", "", luaDeleteCollector<AudioProfile>);
  tolua_beginmodule(L, "AudioProfile");
  tolua_function(L, "new", luaGuarded<minimalProfileNew>);
  tolua_endmodule(L);
  tolua_endmodule(L);
  tolua_endmodule(L);
  return 1;
}

}  // namespace gx::test
