#include "scripting/LuaClassDispatch.h"

namespace gx {

namespace {
// tolua++'s own __index and __newindex of class metatables; the same functions in
// every state.
lua_CFunction g_dispatchStockIndex = nullptr;
lua_CFunction g_dispatchStockNewIndex = nullptr;

// Registry keys (their addresses) of the state's dispatch tables.
char dispatchPeersKey;         // userdata -> its peer table (weak both ways)
char dispatchFactoryKey;       // the chunk that makes a class's __index
char dispatchMethodCachesKey;  // method caches holding names -> true (weak keys)

constexpr int kDispatchMaxDepth = 256;  // a class chain this long is a cycle

// A class's __index: peer, then the method cache checked raw in the class table it
// names, then the walk in C (which fills the cache). Class tables and other values
// go straight to the walk.
const char kDispatchIndexChunk[] =
    "local peers, methodCache, walk, rawget, type = ...\n"
    "return function(o, k)\n"
    "  if type(o) == 'userdata' then\n"
    "    local p = peers[o]\n"
    "    if p ~= nil then\n"
    "      local v = p[k]\n"
    "      if v ~= nil then return v end\n"
    "    end\n"
    "    local c = methodCache[k]\n"
    "    if c ~= nil then\n"
    "      local v = rawget(c, k)\n"
    "      if v ~= nil then return v end\n"
    "    end\n"
    "  end\n"
    "  return walk(o, k, methodCache)\n"
    "end\n";

void pushDispatchRegistryTable(lua_State* L, const char* key) {
  lua_pushlightuserdata(L, const_cast<char*>(key));
  lua_rawget(L, LUA_REGISTRYINDEX);
}

// Leaves the registry table under `key` on top, made (with the weak mode, when
// given) on first use.
void pushOrMakeDispatchTable(lua_State* L, const char* key, const char* weakMode) {
  pushDispatchRegistryTable(L, key);
  if (lua_istable(L, -1)) return;
  lua_pop(L, 1);
  lua_newtable(L);
  if (weakMode) {
    lua_newtable(L);
    lua_pushstring(L, weakMode);
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
  }
  lua_pushlightuserdata(L, const_cast<char*>(key));
  lua_pushvalue(L, -2);
  lua_rawset(L, LUA_REGISTRYINDEX);
}

// True for a key tolua++ reads through ".geti" (numbers and numeric strings).
bool dispatchKeyIsIndex(lua_State* L, int key) { return lua_isnumber(L, key) != 0; }

// The peer of the userdata at 1 for the key at 2 (tolua++ marks "no peer" with the
// registry): pushes the value and returns true on a hit. When the Lua side asked
// the state's peer table already, only a peer that table did not know yet (set by a
// path that does not report) is asked, and the table learns it.
bool dispatchPeerHit(lua_State* L, bool luaSideAsked) {
  lua_getfenv(L, 1);
  const int peer = lua_gettop(L);
  if (!lua_istable(L, peer) || lua_rawequal(L, peer, LUA_REGISTRYINDEX)) {
    lua_settop(L, peer - 1);
    return false;
  }
  if (luaSideAsked) {
    pushDispatchRegistryTable(L, &dispatchPeersKey);
    const int peers = lua_gettop(L);
    if (lua_istable(L, peers)) {
      lua_pushvalue(L, 1);
      lua_rawget(L, peers);
      const bool known = lua_rawequal(L, -1, peer) != 0;
      lua_pop(L, 1);
      if (known) {
        lua_settop(L, peer - 1);
        return false;
      }
      lua_pushvalue(L, 1);
      lua_pushvalue(L, peer);
      lua_rawset(L, peers);
    }
    lua_settop(L, peer);
  }
  lua_pushvalue(L, 2);
  lua_gettable(L, peer);
  if (!lua_isnil(L, -1)) return true;
  lua_settop(L, peer - 1);
  return false;
}

// Remembers in the method cache at `methodCache` that the key at 2 lives raw in the
// table at `level`, and marks the cache as holding names.
void dispatchRemember(lua_State* L, int methodCache, int level) {
  lua_pushvalue(L, 2);
  lua_pushvalue(L, level);
  lua_rawset(L, methodCache);
  pushOrMakeDispatchTable(L, &dispatchMethodCachesKey, "k");
  lua_pushvalue(L, methodCache);
  lua_pushboolean(L, 1);
  lua_rawset(L, -3);
  lua_pop(L, 1);
}

// tolua++'s walk up the class chain of the object at 1 for the key at 2 (its peer
// already missed). A name found raw is remembered in the method cache at 3, if any.
int dispatchObjectWalk(lua_State* L) {
  const bool canRemember = lua_istable(L, 3) && lua_type(L, 2) == LUA_TSTRING;
  const bool index = dispatchKeyIsIndex(L, 2);
  lua_pushvalue(L, 1);
  for (int depth = 0; depth < kDispatchMaxDepth && lua_getmetatable(L, -1); ++depth) {
    lua_remove(L, -2);
    const int level = lua_gettop(L);
    if (index) {
      lua_pushliteral(L, ".geti");
      lua_rawget(L, level);
      if (lua_isfunction(L, -1)) {
        lua_pushvalue(L, 1);
        lua_pushvalue(L, 2);
        lua_call(L, 2, 1);
        return 1;
      }
      lua_settop(L, level);
      continue;
    }
    lua_pushvalue(L, 2);
    lua_rawget(L, level);
    if (!lua_isnil(L, -1)) {
      if (canRemember) dispatchRemember(L, 3, level);
      return 1;
    }
    lua_pop(L, 1);
    lua_pushliteral(L, ".get");
    lua_rawget(L, level);
    if (lua_istable(L, -1)) {
      lua_pushvalue(L, 2);
      lua_rawget(L, -2);
      if (lua_iscfunction(L, -1)) {
        lua_pushvalue(L, 1);
        lua_pushvalue(L, 2);
        lua_call(L, 2, 1);
        return 1;
      }
      if (lua_istable(L, -1)) {
        // An array variable: tolua++ builds and caches its proxy.
        lua_settop(L, 2);
        return g_dispatchStockIndex ? g_dispatchStockIndex(L) : 0;
      }
    }
    lua_settop(L, level);
  }
  lua_pushnil(L);
  return 1;
}

// A class table that misses a name: its class variables first, read through their
// getters as tolua++ does, then the name raw along its base class tables.
int dispatchClassTableIndex(lua_State* L) {
  lua_settop(L, 2);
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
  for (int depth = 0; depth < kDispatchMaxDepth && lua_getmetatable(L, -1); ++depth) {
    lua_remove(L, -2);
    lua_pushvalue(L, 2);
    lua_rawget(L, -2);
    if (!lua_isnil(L, -1)) return 1;
    lua_pop(L, 1);
  }
  lua_pushnil(L);
  return 1;
}

// The miss path of a class's __index (object, key, the class's method cache), and
// the whole __index of a state without the base library.
int dispatchWalk(lua_State* L) {
  const bool luaSideAsked = lua_gettop(L) >= 3;
  lua_settop(L, 3);
  switch (lua_type(L, 1)) {
    case LUA_TUSERDATA:
      if (dispatchPeerHit(L, luaSideAsked)) return 1;
      return dispatchObjectWalk(L);
    case LUA_TTABLE:
      return dispatchClassTableIndex(L);
    default:
      lua_settop(L, 2);
      return g_dispatchStockIndex ? g_dispatchStockIndex(L) : 0;
  }
}

// __newindex of a class metatable: an object goes to tolua++ as before (a class
// variable's setter, else its peer takes the name, made when missing); a class
// table (tolua++ would hand it to its base's handler, which hands it back, until the
// stack overflows) keeps a new name itself, unless a class variable of that name has
// a setter.
int dispatchClassNewIndex(lua_State* L) {
  if (lua_type(L, 1) == LUA_TUSERDATA) {
    lua_settop(L, 3);
    if (g_dispatchStockNewIndex) g_dispatchStockNewIndex(L);
    luaSyncPeer(L, 1);
    return 0;
  }
  if (lua_type(L, 1) != LUA_TTABLE) return g_dispatchStockNewIndex ? g_dispatchStockNewIndex(L) : 0;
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
  luaInvalidateClassMethods(L);
  return 0;
}

// tolua.setpeer and debug.setfenv: the original (upvalue 1), then the peer table
// learns the object's environment.
int dispatchPeerSetter(lua_State* L) {
  const int n = lua_gettop(L);
  lua_pushvalue(L, lua_upvalueindex(1));
  for (int i = 1; i <= n; ++i) lua_pushvalue(L, i);
  lua_call(L, n, LUA_MULTRET);
  if (lua_type(L, 1) == LUA_TUSERDATA) luaSyncPeer(L, 1);
  return lua_gettop(L) - n;
}

// Replaces the function `name` of the global table `library` with the peer setter
// over it, once.
void wrapDispatchPeerSetter(lua_State* L, const char* library, const char* name) {
  lua_getglobal(L, library);
  if (lua_istable(L, -1)) {
    lua_getfield(L, -1, name);
    if (lua_isfunction(L, -1) && lua_tocfunction(L, -1) != dispatchPeerSetter) {
      lua_pushcclosure(L, dispatchPeerSetter, 1);
      lua_setfield(L, -2, name);
    } else {
      lua_pop(L, 1);
    }
  }
  lua_pop(L, 1);
}

// The stock handler under `event` of the metatable on top; null when it is ours.
lua_CFunction dispatchStockEvent(lua_State* L, const char* event) {
  lua_pushstring(L, event);
  lua_rawget(L, -2);
  lua_CFunction stock = lua_iscfunction(L, -1) ? lua_tocfunction(L, -1) : nullptr;
  const bool ours = lua_isfunction(L, -1) && !lua_iscfunction(L, -1);
  lua_pop(L, 1);
  return ours || stock == dispatchWalk || stock == dispatchClassNewIndex ? nullptr : stock;
}

// Pushes a new __index for a class: the Lua function over the state's peers and a
// fresh method cache, or the walk itself where the base library is missing.
void pushDispatchIndex(lua_State* L) {
  pushDispatchRegistryTable(L, &dispatchFactoryKey);
  if (!lua_isfunction(L, -1)) {
    lua_pop(L, 1);
    if (luaL_loadbuffer(L, kDispatchIndexChunk, sizeof kDispatchIndexChunk - 1, "=class dispatch") != 0) {
      lua_pop(L, 1);
      lua_pushcfunction(L, dispatchWalk);
      return;
    }
    lua_pushlightuserdata(L, &dispatchFactoryKey);
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
  }
  const int factory = lua_gettop(L);
  lua_getglobal(L, "rawget");
  lua_getglobal(L, "type");
  const bool baseLibrary = lua_isfunction(L, -1) && lua_isfunction(L, -2);
  lua_settop(L, factory);
  if (!baseLibrary) {
    lua_pop(L, 1);
    lua_pushcfunction(L, dispatchWalk);
    return;
  }
  pushOrMakeDispatchTable(L, &dispatchPeersKey, "kv");
  lua_newtable(L);
  lua_pushcfunction(L, dispatchWalk);
  lua_getglobal(L, "rawget");
  lua_getglobal(L, "type");
  lua_call(L, 5, 1);
}
}  // namespace

void luaInvalidateClassMethods(lua_State* L) {
  pushDispatchRegistryTable(L, &dispatchMethodCachesKey);
  const int filled = lua_gettop(L);
  if (lua_istable(L, filled)) {
    lua_pushnil(L);
    while (lua_next(L, filled)) {
      lua_pop(L, 1);
      const int methodCache = lua_gettop(L);
      if (lua_istable(L, methodCache)) {
        // Clearing fields while traversing is allowed.
        lua_pushnil(L);
        while (lua_next(L, methodCache)) {
          lua_pop(L, 1);
          lua_pushvalue(L, -1);
          lua_pushnil(L);
          lua_rawset(L, methodCache);
        }
      }
      lua_pushvalue(L, methodCache);
      lua_pushnil(L);
      lua_rawset(L, filled);
    }
  }
  lua_settop(L, filled - 1);
}

void luaSyncPeer(lua_State* L, int index) {
  if (index < 0 && index > LUA_REGISTRYINDEX) index = lua_gettop(L) + index + 1;
  if (lua_type(L, index) != LUA_TUSERDATA) return;
  pushDispatchRegistryTable(L, &dispatchPeersKey);
  if (lua_istable(L, -1)) {
    lua_pushvalue(L, index);
    lua_getfenv(L, index);
    if (!lua_istable(L, -1) || lua_rawequal(L, -1, LUA_REGISTRYINDEX)) {
      lua_pop(L, 1);
      lua_pushnil(L);
    }
    lua_rawset(L, -3);
  }
  lua_pop(L, 1);
}

void luaInstallClassDispatch(lua_State* L) {
  if (!lua_istable(L, -1)) return;
  luaInvalidateClassMethods(L);
  wrapDispatchPeerSetter(L, "tolua", "setpeer");
  wrapDispatchPeerSetter(L, "debug", "setfenv");
  if (lua_CFunction stock = dispatchStockEvent(L, "__index")) {
    g_dispatchStockIndex = stock;
    lua_pushliteral(L, "__index");
    pushDispatchIndex(L);
    lua_rawset(L, -3);
  }
  if (lua_CFunction stock = dispatchStockEvent(L, "__newindex")) {
    g_dispatchStockNewIndex = stock;
    lua_pushliteral(L, "__newindex");
    lua_pushcfunction(L, dispatchClassNewIndex);
    lua_rawset(L, -3);
  }
}

}  // namespace gx
