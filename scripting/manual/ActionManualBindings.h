#pragma once
// Hand-written creators of the actions whose arguments the generated bindings
// cannot take: sequences and spawns from lists, script call-funcs, Bezier curves
// from point tables and float tweens reporting to a Lua function.
struct lua_State;

namespace gx {

// Adds the names to the registered action classes; classes not registered are skipped.
void addActionManualBindings(lua_State* L);

}  // namespace gx
