#pragma once
// Global 4x4 matrix and 3-vector functions for scripts, working on plain tables.
struct lua_State;

namespace gx {

// Adds mat4_* and vec3_cross to the global table; returns 0.
int register_math_helpers(lua_State* L);

}  // namespace gx
