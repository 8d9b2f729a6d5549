#pragma once
// Adding hand-written functions to class tables the generated modules made.
#include <cstddef>
#include <initializer_list>

struct lua_State;
typedef int (*lua_CFunction)(lua_State* L);

namespace gx {

struct LuaManualFunction {
  const char* name;
  lua_CFunction function;
};

// Sets each name on the class table registered under `luaTypeName` ("gx.Node"),
// replacing a generated function of the same name. A class no module registered is
// skipped without an error (returns false). The Lua stack is left as it was.
bool luaAddClassFunctions(lua_State* L, const char* luaTypeName, const LuaManualFunction* functions,
                          size_t count);

// Sets the class's ".collector" (what Lua's collector calls for objects it owns);
// a class no module registered is skipped. The Lua stack is left as it was.
void luaSetClassCollector(lua_State* L, const char* luaTypeName, lua_CFunction collector);

template <size_t N>
bool luaAddClassFunctions(lua_State* L, const char* luaTypeName, const LuaManualFunction (&functions)[N]) {
  return luaAddClassFunctions(L, luaTypeName, functions, N);
}

inline bool luaAddClassFunctions(lua_State* L, const char* luaTypeName,
                                 std::initializer_list<LuaManualFunction> functions) {
  return luaAddClassFunctions(L, luaTypeName, functions.begin(), functions.size());
}

}  // namespace gx
