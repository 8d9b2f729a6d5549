// generated from bindings/tqrnvbmkds/module.bind; do not edit
#pragma once
#include "scripting/LuaHeaders.h"

// Registers the classes of "tqrnvbmkds" in the global table, in order.
int register_tqrnvbmkds_module(lua_State* L);

int register_tqrnvbmkds_QDDeviceUtil(lua_State* L);
int register_tqrnvbmkds_GXUMapAStarDDA(lua_State* L);
int register_tqrnvbmkds_QDPlatform(lua_State* L);
int register_tqrnvbmkds_ResourceManager(lua_State* L);
int register_tqrnvbmkds_QDNetworkUtil(lua_State* L);
int register_tqrnvbmkds_MCQDDeviceStatusListenerChildren(lua_State* L);
int register_tqrnvbmkds_ChildrenPathNodeHis(lua_State* L);
int register_tqrnvbmkds_YourKXHttpClientKO(lua_State* L);
int register_tqrnvbmkds_RemoveAStarVM(lua_State* L);
int register_tqrnvbmkds_NetMD5TaskMark(lua_State* L);
int register_tqrnvbmkds_GXUTolvikChildren(lua_State* L);
int register_tqrnvbmkds_MyKXEngineUtilTarget(lua_State* L);
int register_tqrnvbmkds_RemoveKXHttpServerChildren(lua_State* L);
