// generated from bindings/extension/module.bind; do not edit
#pragma once
#include "scripting/LuaHeaders.h"

// Opens module "gx" in the global table and registers its classes in order.
int register_extension_module(lua_State* L);

int register_gx_extension_ControlButton(lua_State* L);
