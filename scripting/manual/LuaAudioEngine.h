#pragma once
// The hand-written members of the "gxexp" audio classes: "setFinishCallback" and
// "preload" on "gxexp.AudioEngine", and the fields "name", "maxInstances" and
// "minDelay" of "gxexp.AudioProfile".
#include "scripting/LuaModuleHooks.h"

namespace gx {
namespace experimental {
struct AudioProfile;
}

// Whether a profile value may still be used: one this state made with "new" (and has
// not collected), or one the engine holds now. The engine's own profiles go with its
// end (and a purge), while scripts may keep their values.
bool luaIsLiveAudioProfile(lua_State* L, const experimental::AudioProfile* profile);
// A profile argument: null stays null; one that is no longer live raises
// "invalid arguments in function '<bindingName>'" (it does not return then).
const experimental::AudioProfile* luaAudioProfileArgument(lua_State* L, const experimental::AudioProfile* profile,
                                                          const char* bindingName);

// Where the generated "gxexp" audio classes come from: the generated bindings
// install their registration here (null: none, and nothing is extended).
void setLuaAudioModuleRegistrar(LuaModuleRegistrar registrar);
LuaModuleRegistrar luaAudioModuleRegistrar();

// Registers the generated audio classes, then adds the members above; returns 1.
int register_audioengine_modules(lua_State* L);

// Installs register_audioengine_modules as the audio-engine step of the engine modules.
void installLuaAudioEngine();

}  // namespace gx
