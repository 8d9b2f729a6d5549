#pragma once
// The logging globals every state gets: "LuaLog", "LuaLogE" and "release_print".
#include "scripting/LuaHeaders.h"

namespace gx {

// Registers the three functions into the global table.
void registerLuaLogFunctions(lua_State* L);

// The three functions themselves (exposed for tests and other registrations).
int LuaLog(lua_State* L);
int LuaLogE(lua_State* L);
int lua_release_print(lua_State* L);

}  // namespace gx
