#pragma once
// The hand-written members of the "gxexp" audio classes: "setFinishCallback" and
// "preload" on "gxexp.AudioEngine", and the fields "name", "maxInstances" and
// "minDelay" of "gxexp.AudioProfile".
#include "scripting/LuaModuleHooks.h"

namespace gx {

// Where the generated "gxexp" audio classes come from: the generated bindings
// install their registration here (null: none, and nothing is extended).
void setLuaAudioModuleRegistrar(LuaModuleRegistrar registrar);
LuaModuleRegistrar luaAudioModuleRegistrar();

// Registers the generated audio classes, then adds the members above; returns 1.
int register_audioengine_modules(lua_State* L);

// Installs register_audioengine_modules as the audio-engine step of the engine modules.
void installLuaAudioEngine();

}  // namespace gx
