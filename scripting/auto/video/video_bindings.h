// generated from bindings/video/module.bind; do not edit
#pragma once
#include "scripting/LuaHeaders.h"

// Opens module "gxexp" in the global table and registers its classes in order.
int register_video_module(lua_State* L);

int register_gx_experimental_video_VideoPlayer(lua_State* L);
