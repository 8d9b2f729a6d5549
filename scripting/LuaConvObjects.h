#pragma once
// Objects between Lua and the engine: the typed usertype test, reading an object
// argument, pushing an object under its most derived registered Lua type, and the
// Lua type name of a class that is no reference-counted object.
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/Ref.h"
#include "scripting/LuaHeaders.h"

namespace gx::luaconv {
bool isUserType(lua_State* L, int index, const char* luaTypeName);
// The name the first type-name map gives for the run-time type, else `fallback`.
const char* typeNameOf(const std::type_info& type, const char* fallback);
// A reference-counted object through the Lua-id bookkeeping (nil for null).
void pushRef(lua_State* L, gx::Ref* object, const char* luaTypeName);
// Any other object as a plain usertype (nil for null or an unregistered type).
void pushPlain(lua_State* L, void* object, const char* luaTypeName);
// Pushes the object under the Lua type registered for its own run-time class and
// returns true; pushes nothing and returns false when that class has no entry.
bool pushIfRegistered(lua_State* L, gx::Ref* object);
}  // namespace gx::luaconv

// True when missing values are allowed and `index` is past the top, for nil, and for
// a userdata of the type or a type registered as derived from it.
bool luaconv_is_usertype(lua_State* L, int index, const char* luaTypeName, bool missingAllowed);

// Stores the object of a typed userdata (nil stores null). False for a null state or
// output, an index past the top, or a value that fails luaconv_is_usertype.
template <typename T>
bool luaconv_read_object(lua_State* L, int index, const char* luaTypeName, T** out, const char* bindingName = "") {
  (void)bindingName;
  if (!L || !out || index > lua_gettop(L) || !luaconv_is_usertype(L, index, luaTypeName, false)) return false;
  *out = static_cast<T*>(tolua_tousertype(L, index, nullptr));
  return true;
}

// Pushes the object (nil for null) under its most derived registered Lua type, with
// `luaTypeName` as the fallback. Reference-counted objects keep one userdata while
// they live; the push never retains.
template <typename T>
void luaconv_push_object(lua_State* L, const char* luaTypeName, T* object) {
  if (!L) return;
  if (!object) {
    lua_pushnil(L);
    return;
  }
  if constexpr (std::is_base_of<gx::Ref, T>::value) {
    gx::luaconv::pushRef(L, object, luaTypeName);
  } else {
    gx::luaconv::pushPlain(L, const_cast<std::remove_const_t<T>*>(object),
                           gx::luaconv::typeNameOf(typeid(*object), luaTypeName));
  }
}

// The Lua type registered for the object's run-time class, else `defaultName`; null
// for a null object.
template <typename T>
const char* luaconv_type_name_of(const T* object, const char* defaultName) {
  if (!object) return nullptr;
  return gx::luaconv::typeNameOf(typeid(*object), defaultName);
}

// An array table of the objects whose own run-time class has a registered Lua type;
// null objects and objects of unregistered classes are left out and the array stays
// dense. The pushes never retain.
template <typename T>
void luaconv_push_object_vector(lua_State* L, const std::vector<T*>& objects) {
  static_assert(std::is_base_of<gx::Ref, T>::value, "object vectors hold reference-counted objects");
  if (!L) return;
  lua_newtable(L);
  int next = 1;
  for (T* object : objects) {
    if (!object || !gx::luaconv::pushIfRegistered(L, object)) continue;
    lua_rawseti(L, -2, next++);
  }
}
