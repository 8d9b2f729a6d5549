#pragma once
// The hand-written functions of the game's utility classes, added to the class tables
// that register_tqrnvbmkds_module (generated, game/auto/tqrnvbmkds) made: the forms of
// the handler registrations that take Lua functions, and the crypto globals.
struct lua_State;

// Nothing when the state is null; returns 0.
int register_qd_util_manual(lua_State* L);
