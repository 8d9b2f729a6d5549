#pragma once
struct lua_State;

namespace gx {

void addDrawingManualBindings(lua_State* L);

}  // namespace gx
