#pragma once
// The hand-written handler setters of the SPX sprite, written over the generated
// entries that register_vomsk_module (generated, game/auto/vomsk) made: each takes a
// Lua function and hands the sprite a callable that calls it with the event's values.
struct lua_State;

// Nothing when the state is null or the sprite class is not registered; returns 0.
int register_qd_spx_manual(lua_State* L);
