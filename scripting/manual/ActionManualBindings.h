#pragma once
// Hand-written creators of the actions whose arguments the generated bindings
// cannot take: sequences and spawns from lists, script call-funcs, Bezier curves
// and splines from point tables and float tweens reporting to a Lua function; the
// camera and grid actions' reverse and the orbit camera's spherical coordinates.
struct lua_State;

namespace gx {

// Adds the names to the registered action classes; classes not registered are skipped.
void addActionManualBindings(lua_State* L);
// "reverse" of gx.ActionCamera and gx.GridAction.
void addActionReverseBindings(lua_State* L);
// "sphericalRadius" of gx.OrbitCamera.
void addOrbitCameraManualBindings(lua_State* L);

}  // namespace gx
