#include "scripting/manual/ManualClassFunctions.h"

#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaHeaders.h"

namespace gx {

bool luaAddClassFunctions(lua_State* L, const char* luaTypeName, const LuaManualFunction* functions,
                          size_t count) {
  if (!L || !luaTypeName) return false;
  lua_pushstring(L, luaTypeName);
  lua_rawget(L, LUA_REGISTRYINDEX);
  const bool registered = lua_istable(L, -1);
  if (registered) {
    // The class table is also the metatable of its objects; as an upvalue it lets
    // the self check recognise objects of exactly this class without a lookup.
    for (size_t i = 0; i < count; ++i) luaClassFunction(L, functions[i].name, functions[i].function);
  }
  lua_pop(L, 1);
  return registered;
}

void luaSetClassCollector(lua_State* L, const char* luaTypeName, lua_CFunction collector) {
  if (!L || !luaTypeName) return;
  lua_getfield(L, LUA_REGISTRYINDEX, luaTypeName);
  if (lua_istable(L, -1)) {
    lua_pushstring(L, ".collector");
    lua_pushcfunction(L, collector);
    lua_rawset(L, -3);
  }
  lua_pop(L, 1);
}

}  // namespace gx
