// generated from bindings/kgh/module.bind; do not edit
#pragma once
#include "scripting/LuaHeaders.h"

// Registers the classes of "kgh" in the global table, in order.
int register_kgh_module(lua_State* L);

int register_kgh_GateKXPushNotificationCenterMark(lua_State* L);
int register_kgh_UserSystemManager(lua_State* L);
int register_kgh_MCKXCameraManagerVM(lua_State* L);
int register_kgh_SomethingKXAudioManagerSomething(lua_State* L);
