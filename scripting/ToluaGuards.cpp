#include "scripting/ToluaGuards.h"

#include "base/Log.h"

namespace gx {

namespace {
// tolua++'s own __index and __newindex of class metatables; the same functions in
// every state.
lua_CFunction g_toluaClassIndex = nullptr;
lua_CFunction g_toluaClassNewIndex = nullptr;

// __index of a class metatable: objects go to tolua++ as before; a class table that
// misses a name looks it up raw along its base class tables.
int declaredClassIndex(lua_State* L) {
  if (lua_type(L, 1) != LUA_TTABLE) return g_toluaClassIndex ? g_toluaClassIndex(L) : 0;
  lua_settop(L, 2);
  // Class variables first, read through their getters as tolua++ does.
  lua_pushliteral(L, ".get");
  lua_rawget(L, 1);
  if (lua_istable(L, -1)) {
    lua_pushvalue(L, 2);
    lua_rawget(L, -2);
    if (lua_iscfunction(L, -1)) {
      lua_call(L, 0, 1);
      return 1;
    }
    if (lua_istable(L, -1)) return 1;
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
  lua_pushvalue(L, 1);
  for (int depth = 0; depth < 256 && lua_getmetatable(L, -1); ++depth) {
    lua_remove(L, -2);
    lua_pushvalue(L, 2);
    lua_rawget(L, -2);
    if (!lua_isnil(L, -1)) return 1;
    lua_pop(L, 1);
  }
  lua_pushnil(L);
  return 1;
}

// __newindex of a class metatable: objects go to tolua++ as before; a class table
// (tolua++ would hand it to its base's handler, which hands it back, until the stack
// overflows) keeps a new name itself, unless a class variable of that name has a setter.
int declaredClassNewIndex(lua_State* L) {
  if (lua_type(L, 1) != LUA_TTABLE) return g_toluaClassNewIndex ? g_toluaClassNewIndex(L) : 0;
  lua_settop(L, 3);
  lua_pushliteral(L, ".set");
  lua_rawget(L, 1);
  if (lua_istable(L, -1)) {
    lua_pushvalue(L, 2);
    lua_rawget(L, -2);
    if (lua_iscfunction(L, -1)) {
      lua_pushvalue(L, 1);
      lua_pushvalue(L, 3);
      lua_call(L, 2, 0);
      return 0;
    }
  }
  lua_settop(L, 3);
  lua_rawset(L, 1);
  return 0;
}

// Replaces the stock handler under `event` of the metatable on top with `ours`.
void replaceClassEvent(lua_State* L, const char* event, lua_CFunction ours, lua_CFunction* stockOut) {
  lua_pushstring(L, event);
  lua_rawget(L, -2);
  lua_CFunction stock = lua_tocfunction(L, -1);
  lua_pop(L, 1);
  if (!stock || stock == ours) return;
  *stockOut = stock;
  lua_pushstring(L, event);
  lua_pushcfunction(L, ours);
  lua_rawset(L, -3);
}
}  // namespace

void luaDeclareClass(lua_State* L, const char* name, const char* luaTypeName, const char* baseLuaTypeName,
                     lua_CFunction collector) {
  tolua_cclass(L, name, luaTypeName, baseLuaTypeName ? baseLuaTypeName : "", collector);
  luaL_getmetatable(L, luaTypeName);
  if (lua_istable(L, -1)) {
    replaceClassEvent(L, "__index", declaredClassIndex, &g_toluaClassIndex);
    replaceClassEvent(L, "__newindex", declaredClassNewIndex, &g_toluaClassNewIndex);
  }
  lua_pop(L, 1);
}

int luaAbsIndex(lua_State* L, int index) {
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
  if (!lua_isuserdata(L, index) || !lua_getmetatable(L, index)) return false;
  lua_pushliteral(L, ".collector");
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
