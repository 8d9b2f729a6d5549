#pragma once
// The hand-written callback setters of the skinned-model and effect classes, written
// over the generated module register_zul_module (game/auto/zul) made: each takes a Lua
// function and hands the native object a callable that calls it with the event's values.
struct lua_State;

// Skips a class that is not registered; returns 0.
int register_qd_skin_manual(lua_State* L);
