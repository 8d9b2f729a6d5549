// generated from bindings/gxexp/module.bind; do not edit
#pragma once
#include "scripting/LuaHeaders.h"

// Opens module "gxexp" in the global table and registers its classes in order.
int register_experimental_module(lua_State* L);

int register_gx_experimental_TMXTiledMap(lua_State* L);
int register_gx_experimental_TMXLayer(lua_State* L);
