#pragma once
// Safe forms of the tolua++ calls that misbehave on their own: pushing an object of
// a Lua type that was never registered (stock tolua++ indexes a nil metatable),
// type tests given relative stack indices (they push before reading the index),
// and collectors (the default one frees with free() what was made with new).
#include "scripting/LuaHeaders.h"

namespace gx {

// A relative index (-1 is the top) as an absolute one; pseudo-indices unchanged.
int luaAbsIndex(lua_State* L, int index);

// True when a Lua type of this name was registered (its metatable is in the registry).
bool luaIsTypeRegistered(lua_State* L, const char* luaTypeName);

// Pushes the object as tolua++ userdata of that type. A null object or a type that
// was never registered pushes nil (the latter with a log line); returns whether a
// userdata was pushed.
bool luaPushUserType(lua_State* L, void* object, const char* luaTypeName);

bool luaIsUserType(lua_State* L, int index, const char* luaTypeName, int def, tolua_Error* err);
bool luaIsUserTable(lua_State* L, int index, const char* luaTypeName, int def, tolua_Error* err);
void* luaToUserType(lua_State* L, int index, void* def);

// Declares a class to tolua++ (tolua_cclass) with the lookups of LuaClassDispatch.h:
// objects find their class's functions in one step whatever the depth of the class
// chain, and the class table falls through to the class tables of its bases
// (gx.Derived.baseFn is gx.Base.baseFn). `collector` may be null.
void luaDeclareClass(lua_State* L, const char* name, const char* luaTypeName, const char* baseLuaTypeName,
                     lua_CFunction collector);

// Hands the userdata at `index` to Lua's collector. Refused (false, logged) when its
// class has no collector of its own, so the stock free() never meets an object made
// with new.
bool luaRegisterGc(lua_State* L, int index);

// A collector that runs the destructor: pass it to tolua_cclass for classes whose
// objects Lua may own.
template <typename T>
int luaDeleteCollector(lua_State* L) {
  void* slot = lua_touserdata(L, 1);
  if (slot) {
    T* object = static_cast<T*>(*static_cast<void**>(slot));
    *static_cast<void**>(slot) = nullptr;
    delete object;
  }
  return 0;
}

}  // namespace gx
