/*
 * Wraps tolua++ calls so that relative indices are made absolute before anything is pushed, and so
 * that a missing metatable or collector is noticed before tolua++ relies on it. The type tests,
 * luaToUserType and luaRegisterGc all go through luaAbsIndex, while luaPushUserType asks
 * luaIsTypeRegistered first.
 */
#include "scripting/ToluaGuards.h"

#include "base/Log.h"
#include "scripting/LuaClassDispatch.h"

namespace gx {

void luaDeclareClass(lua_State* L, const char* name, const char* luaTypeName, const char* baseLuaTypeName,
                     lua_CFunction collector) {
  tolua_cclass(L, name, luaTypeName, baseLuaTypeName ? baseLuaTypeName : "", collector);
  // The metatable exists only after tolua_cclass; it is put on top for luaInstallClassDispatch and
  // popped afterwards.
  luaL_getmetatable(L, luaTypeName);
  luaInstallClassDispatch(L);
  lua_pop(L, 1);
}

int luaAbsIndex(lua_State* L, int index) {
  // With five values on the stack, -1 becomes 5 and -5 becomes 1. Pseudo-indices start at
  // LUA_REGISTRYINDEX and go down, so they skip this branch.
  if (index < 0 && index > LUA_REGISTRYINDEX) return lua_gettop(L) + index + 1;
  return index;
}

bool luaIsTypeRegistered(lua_State* L, const char* luaTypeName) {
  if (!luaTypeName) return false;
  luaL_getmetatable(L, luaTypeName);
  bool registered = lua_istable(L, -1);
  lua_pop(L, 1);
  return registered;
}

bool luaPushUserType(lua_State* L, void* object, const char* luaTypeName) {
  // Tested before the type, so a null object gives nil without a log line.
  if (!object) {
    lua_pushnil(L);
    return false;
  }
  if (!luaIsTypeRegistered(L, luaTypeName)) {
    gx::log("[lua] cannot push an object of unregistered Lua type '%s'", luaTypeName ? luaTypeName : "(null)");
    lua_pushnil(L);
    return false;
  }
  tolua_pushusertype(L, object, luaTypeName);
  return true;
}

bool luaIsUserType(lua_State* L, int index, const char* luaTypeName, int def, tolua_Error* err) {
  // tolua++ leaves two values behind when a userdata's metatable is none of its own
  // (a file handle, another library's object): the top is put back.
  const int top = lua_gettop(L);
  const bool is = tolua_isusertype(L, luaAbsIndex(L, index), luaTypeName, def, err) != 0;
  lua_settop(L, top);
  return is;
}

bool luaIsUserTable(lua_State* L, int index, const char* luaTypeName, int def, tolua_Error* err) {
  return tolua_isusertable(L, luaAbsIndex(L, index), luaTypeName, def, err) != 0;
}

void* luaToUserType(lua_State* L, int index, void* def) {
  return tolua_tousertype(L, luaAbsIndex(L, index), def);
}

bool luaRegisterGc(lua_State* L, int index) {
  index = luaAbsIndex(L, index);
  // lua_getmetatable pushes nothing when it fails, so this early return leaves the stack level.
  if (!lua_isuserdata(L, index) || !lua_getmetatable(L, index)) return false;
  lua_pushliteral(L, ".collector");
  // A raw read sees only the metatable's own entry, not one reached through a metamethod.
  lua_rawget(L, -2);
  bool hasCollector = lua_isfunction(L, -1);
  lua_pop(L, 2);
  if (!hasCollector) {
    gx::log("[lua] refusing to hand an object without a collector to Lua's collector");
    return false;
  }
  return tolua_register_gc(L, index) != 0;
}

}  // namespace gx
