// generated from bindings/gxaudio/module.bind; do not edit
#pragma once
#include "scripting/LuaHeaders.h"

// Opens module "gx" in the global table and registers its classes in order.
int register_gxaudio_module(lua_State* L);

int register_gx_gxaudio_SimpleAudioEngine(lua_State* L);
