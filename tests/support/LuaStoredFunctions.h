#pragma once
// What a Lua state keeps under handler ids, for tests that check a binding lets its
// functions go. Header-only so only programs linking the Lua runtime pull it in.
#include "scripting/LuaHeaders.h"
#include "scripting/Toluafix.h"

namespace gx::test {

// Functions stored under handler ids in the state.
inline int luaStoredFunctionCount(lua_State* L) {
  const int top = lua_gettop(L);
  lua_getfield(L, LUA_REGISTRYINDEX, kToluafixRefIdFunctionMapping);
  int count = 0;
  if (lua_istable(L, -1)) {
    lua_pushnil(L);
    while (lua_next(L, -2)) {
      lua_pop(L, 1);
      ++count;
    }
  }
  lua_settop(L, top);
  return count;
}

// Whether a function is still stored under `id`.
inline bool luaFunctionStored(lua_State* L, int id) {
  const int top = lua_gettop(L);
  toluafix_push_function(L, id);
  const bool stored = lua_isfunction(L, -1);
  lua_settop(L, top);
  return stored;
}

}  // namespace gx::test
