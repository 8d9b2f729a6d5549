#pragma once
// The hand-written functions of the platform bridges, added to the class tables that
// register_kgh_module (generated, game/auto/kgh) made: handler registrations that take
// Lua functions and forget the function they replace, and the purchase call.
struct lua_State;

// Nothing when the state is null; returns 0.
int register_qd_usersystem_manual(lua_State* L);
