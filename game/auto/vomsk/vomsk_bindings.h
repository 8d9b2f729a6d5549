// generated from bindings/vomsk/module.bind; do not edit
#pragma once
#include "scripting/LuaHeaders.h"

// Opens module "qd" in the global table and registers its classes in order.
int register_vomsk_module(lua_State* L);

int register_vomsk_SPX_Manager(lua_State* L);
int register_vomsk_SPX_FrameNode(lua_State* L);
int register_vomsk_SPX_Sprite(lua_State* L);
