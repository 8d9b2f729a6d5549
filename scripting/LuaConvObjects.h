#pragma once
// Objects between Lua and the engine: the typed usertype test, reading an object
// argument, pushing an object under its most derived registered Lua type, and the
// Lua type name of a class that is no reference-counted object.
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/Ref.h"
#include "base/Vector.h"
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

// The objects of an array table, elements 1 to its length, each retained by `out`.
// Nil, values that are no userdata, destroyed objects and objects whose Lua type is
// not `luaTypeName` or derived from it are skipped; false only when the value at
// `index` is not a table.
template <typename T>
bool luaconv_read_object_vector(lua_State* L, int index, const char* luaTypeName, gx::Vector<T*>* out,
                                const char* bindingName = "") {
  (void)bindingName;
  if (!L || !out || index > lua_gettop(L) || !lua_istable(L, index)) return false;
  const int length = static_cast<int>(lua_objlen(L, index));
  for (int i = 1; i <= length; ++i) {
    lua_rawgeti(L, index, i);
    const int element = lua_gettop(L);
    if (lua_type(L, element) == LUA_TUSERDATA && gx::luaconv::isUserType(L, element, luaTypeName)) {
      out->pushBack(static_cast<T*>(tolua_tousertype(L, element, nullptr)));
    }
    lua_settop(L, element - 1);
  }
  return true;
}

namespace gx::luaconv {
// An object vector read from Lua, handed to an engine function that takes either the
// retaining vector or a plain one; lives for the call it is built in.
template <typename T>
class ObjectVectorArgument {
 public:
  explicit ObjectVectorArgument(const gx::Vector<T*>& held) : held_(held), plain_(held.begin(), held.end()) {}
  operator const gx::Vector<T*>&() const { return held_; }
  operator const std::vector<T*>&() const { return plain_; }

 private:
  const gx::Vector<T*>& held_;
  std::vector<T*> plain_;
};

template <typename T>
ObjectVectorArgument<T> objectVectorArgument(const gx::Vector<T*>& held) {
  return ObjectVectorArgument<T>(held);
}
}  // namespace gx::luaconv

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
namespace gx::luaconv {
template <typename T, typename Objects>
void pushObjectArray(lua_State* L, const Objects& objects) {
  static_assert(std::is_base_of<gx::Ref, T>::value, "object vectors hold reference-counted objects");
  if (!L) return;
  lua_newtable(L);
  int next = 1;
  for (T* object : objects) {
    if (!object || !pushIfRegistered(L, object)) continue;
    lua_rawseti(L, -2, next++);
  }
}
}  // namespace gx::luaconv

template <typename T>
void luaconv_push_object_vector(lua_State* L, const std::vector<T*>& objects) {
  gx::luaconv::pushObjectArray<T>(L, objects);
}
// The same for an engine result that holds its objects until the push is done.
template <typename T>
void luaconv_push_object_vector(lua_State* L, const gx::Vector<T*>& objects) {
  gx::luaconv::pushObjectArray<T>(L, objects);
}
