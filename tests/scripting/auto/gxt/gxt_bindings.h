// generated from tests/scripting/bindings/gxt/module.bind; do not edit
#pragma once
#include "scripting/LuaHeaders.h"

// Opens module "gxt" in the global table and registers its classes in order.
int register_gxt_module(lua_State* L);

int register_gxt_Base(lua_State* L);
int register_gxt_Derived(lua_State* L);
int register_gxt_Plain(lua_State* L);
int register_gxt_Single(lua_State* L);
