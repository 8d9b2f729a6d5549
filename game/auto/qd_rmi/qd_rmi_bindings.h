// generated from bindings/qd_rmi/module.bind; do not edit
#pragma once
#include "scripting/LuaHeaders.h"

// Registers the classes of "qd_rmi" in the global table, in order.
int registerQdRmiBindings(lua_State* L);

int register_qd_rmi_CLuaCdeSerializestream(lua_State* L);
int register_qd_rmi_CLuaCdeOutgoing(lua_State* L);
int register_qd_rmi_CLuaSessionManager(lua_State* L);
int register_qd_rmi_CDELuaMessageHandler(lua_State* L);
