// generated from bindings/audioengine/module.bind; do not edit
#pragma once
#include "scripting/LuaHeaders.h"

// Opens module "gxexp" in the global table and registers its classes in order.
int register_audio_module(lua_State* L);

int register_gx_audioengine_AudioProfile(lua_State* L);
int register_gx_audioengine_AudioEngine(lua_State* L);
