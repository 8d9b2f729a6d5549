#pragma once
struct lua_State;

namespace gx {

void addGLProgramManualBindings(lua_State* L);

}  // namespace gx
