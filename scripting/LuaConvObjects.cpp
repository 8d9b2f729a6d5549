// Object reads and pushes of the conversion layer.
#include "scripting/LuaConvObjects.h"

#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"
#include "scripting/Toluafix.h"

namespace gx::luaconv {

bool isUserType(lua_State* L, int index, const char* luaTypeName) {
  tolua_Error error;
  return gx::luaIsUserType(L, index, luaTypeName, 0, &error);
}

const char* typeNameOf(const std::type_info& type, const char* fallback) {
  const char* name = gx::LuaTypeNames::instance().luaNameOf(type);
  return name ? name : fallback;
}

// The object must not be null, as its ids are read first. The push may change the script id
// through the pointer, so the id is written back for the next push of the same object.
void pushRef(lua_State* L, gx::Ref* object, const char* luaTypeName) {
  int luaId = object->getScriptId();
  toluafix_push_ref_object(L, static_cast<int>(object->getObjectId()), &luaId, object, luaTypeName);
  object->setScriptId(luaId);
}

void pushPlain(lua_State* L, void* object, const char* luaTypeName) { gx::luaPushUserType(L, object, luaTypeName); }

bool pushIfRegistered(lua_State* L, gx::Ref* object) {
  const char* name = gx::LuaTypeNames::instance().luaNameOf(typeid(*object));
  if (!name || !gx::luaIsTypeRegistered(L, name)) return false;
  pushRef(L, object, name);
  // A push that ended in nil counts as not registered; popping it keeps the promise that false
  // leaves the stack unchanged.
  if (!lua_isnil(L, -1)) return true;
  lua_pop(L, 1);
  return false;
}

}  // namespace gx::luaconv

bool luaconv_is_usertype(lua_State* L, int index, const char* luaTypeName, bool missingAllowed) {
  if (!L) return false;
  // A missing argument is not nil to lua_isnil, so it needs its own test before the nil one.
  if (missingAllowed && index > lua_gettop(L)) return true;
  if (lua_isnil(L, index)) return true;
  return gx::luaconv::isUserType(L, index, luaTypeName);
}
