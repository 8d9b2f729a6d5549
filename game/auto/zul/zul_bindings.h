// generated from bindings/zul/module.bind; do not edit
#pragma once
#include "scripting/LuaHeaders.h"

// Opens module "qd" in the global table and registers its classes in order.
int register_zul_module(lua_State* L);

int register_zul_SkinTouch3DManager(lua_State* L);
int register_zul_SkinSetting(lua_State* L);
int register_zul_AnimTrail(lua_State* L);
int register_zul_SkinPreloader(lua_State* L);
int register_zul_SkinSprite3D(lua_State* L);
int register_zul_SkinShadowable(lua_State* L);
int register_zul_SkinTouchable(lua_State* L);
int register_zul_SkinNode(lua_State* L);
int register_zul_ModelViewerNode(lua_State* L);
int register_zul_TransformNode(lua_State* L);
int register_zul_Entity3DContainer(lua_State* L);
int register_zul_WaterNode(lua_State* L);
int register_zul_SkinSprite3DCache(lua_State* L);
int register_zul_HUDFollower(lua_State* L);
int register_zul_AnimCamera(lua_State* L);
int register_zul_FxEffect(lua_State* L);
int register_zul_SkinShadowLayer(lua_State* L);
int register_zul_Entity3DNode(lua_State* L);
