// generated from bindings/gx_3d/module.bind; do not edit
#pragma once
#include "scripting/LuaHeaders.h"

// Opens module "gx" in the global table and registers its classes in order.
int register_3d_module(lua_State* L);

int register_gx_3d_Sprite3D(lua_State* L);
int register_gx_3d_TextureCube(lua_State* L);
int register_gx_3d_BillBoard(lua_State* L);
int register_gx_3d_Mesh(lua_State* L);
int register_gx_3d_Animate3D(lua_State* L);
int register_gx_3d_AttachNode(lua_State* L);
int register_gx_3d_Animation3D(lua_State* L);
int register_gx_3d_Skeleton3D(lua_State* L);
int register_gx_3d_Sprite3DMaterial(lua_State* L);
int register_gx_3d_Sprite3DCache(lua_State* L);
int register_gx_3d_Terrain(lua_State* L);
int register_gx_3d_Bundle3D(lua_State* L);
int register_gx_3d_Skybox(lua_State* L);

// Bindings that hand-written code calls.
int lua_gx_3d_Sprite3D_setBlendFunc(lua_State* L);
