#pragma once
// How objects of declared classes, and the class tables themselves, find names.
//
// An object looks a name up in its peer table first (a Lua class derived from a
// bound class keeps its functions there), then in its class table and up the class
// chain, each class's functions before its ".get" variables. Each class's __index is
// a small Lua function the JIT compiles into the calling trace: it asks a table of the
// state's peers, then the class's method cache (name -> the class table that held it
// when the chain was last walked), and checks a hit with a raw read in that class
// table, so a function a script replaces anywhere up the chain is seen at once. A
// name new to a class table reaches its __newindex, which empties every method
// cache; misses walk the chain in C and fill the cache.
#include "scripting/LuaHeaders.h"

namespace gx {

// Makes the class metatable on top of the stack look names up as above, and lets
// its class table fall through to the class tables of its bases (gx.Derived.baseFn
// is gx.Base.baseFn); a name a script stores in a class table stays there.
void luaInstallClassDispatch(lua_State* L);

// Empties the method caches of the state: a class table got a name without its
// __newindex (registration writes raw).
void luaInvalidateClassMethods(lua_State* L);

// The peer of the userdata at `index` changed outside the paths that report it
// (tolua.setpeer, debug.setfenv and an object's __newindex do): the peer table
// learns its current environment.
void luaSyncPeer(lua_State* L, int index);

}  // namespace gx
