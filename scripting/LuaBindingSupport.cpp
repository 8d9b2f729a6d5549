#include "scripting/LuaBindingSupport.h"

#include <cstdio>
#include <cstring>

#include "base/Value.h"
#include "base/Vec2.h"
#include "scripting/LuaClassDispatch.h"
#include "scripting/LuaConvContainers.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "scripting/ToluaGuards.h"

namespace gx {

const char* const kLuaCountFormat1 = "%s has wrong number of arguments: %d, was expecting %d\n";
const char* const kLuaCountFormat2 = "%s has wrong number of arguments: %d, was expecting %d \n";
const char* const kLuaCountFormat3 = "%s has wrong number of arguments: %d, was expecting %d\n ";
const char* const kLuaCountFormat4 = "%s has wrong number of arguments: %d, was expecting %d";

namespace {
// Pushes `text`, followed by `detail` when there is one, after Lua's position prefix.
// Callers raise once their own strings are gone, so nothing of C++ is alive while
// Lua unwinds.
void pushBindingError(lua_State* L, const char* text, const std::string& detail) {
  luaL_where(L, 1);
  lua_pushstring(L, text);
  if (detail.empty()) {
    lua_concat(L, 2);
    return;
  }
  // Texts that end in a line break or a blank take the detail as they are.
  const size_t length = std::strlen(text);
  const bool endsInSpace = length > 0 && (text[length - 1] == '\n' || text[length - 1] == ' ');
  lua_pushstring(L, endsInSpace ? "" : ": ");
  lua_pushlstring(L, detail.data(), detail.size());
  lua_concat(L, 4);
}
}  // namespace

int luaRaiseNullObject(lua_State* L, LuaNullObjectText text, const char* bindingName, const char* luaName,
                       const char* selfType) {
  {
    const char* format = "invalid 'cobj' in function '%s'";
    switch (text) {
      case LuaNullObjectText::Cobj: break;
      case LuaNullObjectText::CobjNewline: format = "invalid 'cobj' in function '%s'\n"; break;
      case LuaNullObjectText::Self: format = "invalid 'self' in function '%s'"; break;
      case LuaNullObjectText::SelfNewline: format = "invalid 'self' in function '%s'\n"; break;
    }
    char message[256];
    std::snprintf(message, sizeof message, format, bindingName);
    std::string detail;
    if (luaName && selfType) {
      std::string kind = luaValueKind(L, 1);
      // An object of the right type refused all the same: its engine side is gone.
      if (lua_type(L, 1) == LUA_TUSERDATA && kind.compare(0, 10, "destroyed ") != 0 &&
          luaconv::isUserType(L, 1, selfType)) {
        kind = "destroyed " + kind;
      }
      detail = "self (to " + std::string(luaName) + ") expected " + selfType + ", got " + kind;
    }
    pushBindingError(L, message, detail);
  }
  return lua_error(L);
}

int luaRaiseBadArguments(lua_State* L, const char* bindingName, const char* luaName, const char* signature) {
  {
    char message[256];
    std::snprintf(message, sizeof message, "invalid arguments in function '%s'", bindingName);
    pushBindingError(L, message, luaName && signature ? luaArgumentMismatch(L, luaName, signature) : std::string());
  }
  return lua_error(L);
}

int luaRaiseCount(lua_State* L, const char* format, const char* luaName, int argc, int expected,
                  const char* signature, const char* scriptName) {
  {
    char message[512];
    std::snprintf(message, sizeof message, format, luaName, argc, expected);
    pushBindingError(L, message,
                     signature ? luaArgumentMismatch(L, scriptName ? scriptName : luaName, signature) : std::string());
  }
  return lua_error(L);
}

namespace {
const char* const kBindingMadeByNewTable = "gx_objects_made_by_new";

// Leaves the table of objects made by "new" on top, creating it on first use.
void pushBindingMadeByNewTable(lua_State* L) {
  lua_pushstring(L, kBindingMadeByNewTable);
  lua_rawget(L, LUA_REGISTRYINDEX);
  if (lua_istable(L, -1)) return;
  lua_pop(L, 1);
  lua_newtable(L);
  lua_pushstring(L, kBindingMadeByNewTable);
  lua_pushvalue(L, -2);
  lua_rawset(L, LUA_REGISTRYINDEX);
}

void* bindingUserdataObject(lua_State* L, int index) {
  void* slot = lua_touserdata(L, index);
  return slot ? *static_cast<void**>(slot) : nullptr;
}
}  // namespace

namespace {
// Registry key of the cache of derived self types: metatable of an object -> table of
// type-name pointer -> that type name, for the pairs the type-name walk accepted.
char bindingDerivedSelfKey;

// Leaves the cache's entry table for the metatable at `mt` on top (nil when none and
// not `create`).
void pushBindingDerivedEntries(lua_State* L, int mt, bool create) {
  lua_pushlightuserdata(L, &bindingDerivedSelfKey);
  lua_rawget(L, LUA_REGISTRYINDEX);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    if (!create) {
      lua_pushnil(L);
      return;
    }
    lua_newtable(L);
    lua_pushlightuserdata(L, &bindingDerivedSelfKey);
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
  }
  lua_pushvalue(L, mt);
  lua_rawget(L, -2);
  if (!lua_istable(L, -1) && create) {
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushvalue(L, mt);
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
  }
  lua_remove(L, -2);
}

// Whether an object of the metatable at `mt` already passed as `luaTypeName`. The
// pointer finds the entry; the stored name guards against a pointer reused for
// another name.
bool bindingDerivedSelfKnown(lua_State* L, int mt, const char* luaTypeName) {
  pushBindingDerivedEntries(L, mt, false);
  bool known = false;
  if (lua_istable(L, -1)) {
    lua_pushlightuserdata(L, const_cast<char*>(luaTypeName));
    lua_rawget(L, -2);
    const char* stored = lua_tostring(L, -1);
    known = stored && std::strcmp(stored, luaTypeName) == 0;
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
  return known;
}

void rememberBindingDerivedSelf(lua_State* L, int mt, const char* luaTypeName) {
  pushBindingDerivedEntries(L, mt, true);
  lua_pushlightuserdata(L, const_cast<char*>(luaTypeName));
  lua_pushstring(L, luaTypeName);
  lua_rawset(L, -3);
  lua_pop(L, 1);
}
}  // namespace

namespace {
// Registry key of the classes' sets of derived metatables: class table -> {metatable
// of a class derived from it = true}, one set per class shared by its functions.
char bindingDerivedMetatablesKey;

void pushBindingDerivedMetatables(lua_State* L, int cls) {
  lua_pushlightuserdata(L, &bindingDerivedMetatablesKey);
  lua_rawget(L, LUA_REGISTRYINDEX);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushlightuserdata(L, &bindingDerivedMetatablesKey);
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
  }
  lua_pushvalue(L, cls);
  lua_rawget(L, -2);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushvalue(L, cls);
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
    // The class's own objects pass the same one-lookup test as derived ones.
    lua_pushvalue(L, cls);
    lua_pushboolean(L, 1);
    lua_rawset(L, -3);
  }
  lua_remove(L, -2);
}

// Whether the running function's class (its first upvalue) is the one registered
// under `luaTypeName`.
bool bindingUpvalueClassIs(lua_State* L, const char* luaTypeName) {
  luaL_getmetatable(L, luaTypeName);
  const bool same = lua_rawequal(L, -1, lua_upvalueindex(1)) != 0;
  lua_pop(L, 1);
  return same;
}
}  // namespace

void* luaSelfOfTypeSlow(lua_State* L, const char* luaTypeName) {
  if (lua_type(L, 1) == LUA_TUSERDATA) {
    // Methods of a base class run on objects of derived classes at every call (a
    // sprite's setRotation is the node's): the walk over type names is done once per
    // pair of types.
    if (!lua_getmetatable(L, 1)) return nullptr;
    const int mt = lua_gettop(L);
    void* object = nullptr;
    if (bindingDerivedSelfKnown(L, mt, luaTypeName)) {
      object = bindingUserdataObject(L, 1);
    } else {
      tolua_Error error;
      if (luaIsUserType(L, 1, luaTypeName, 0, &error)) {
        rememberBindingDerivedSelf(L, mt, luaTypeName);
        object = bindingUserdataObject(L, 1);
      }
    }
    // The function's class accepts this metatable from now on without the walk; only a
    // function of the very class named here carries that class's set.
    if (object && lua_type(L, lua_upvalueindex(2)) == LUA_TTABLE && lua_istable(L, lua_upvalueindex(1)) &&
        bindingUpvalueClassIs(L, luaTypeName)) {
      lua_pushvalue(L, mt);
      lua_pushboolean(L, 1);
      lua_rawset(L, lua_upvalueindex(2));
    }
    lua_settop(L, mt - 1);
    return object;
  }
  if (!lua_istable(L, 1)) return nullptr;
  const int top = lua_gettop(L);
  lua_pushliteral(L, ".c_instance");
  lua_gettable(L, 1);
  void* object = nullptr;
  tolua_Error error;
  if (lua_type(L, -1) == LUA_TUSERDATA && luaIsUserType(L, lua_gettop(L), luaTypeName, 0, &error)) {
    object = bindingUserdataObject(L, -1);
  }
  lua_settop(L, top);
  return object;
}

uint32_t luaEngineStackId(lua_State* L) {
  LuaEngine* engine = L ? LuaEngine::currentInstance() : nullptr;
  LuaStack* stack = engine ? engine->getLuaStack() : nullptr;
  lua_State* main = stack ? stack->luaState() : nullptr;
  if (!main) return 0;
  if (main != L && lua_topointer(L, LUA_REGISTRYINDEX) != lua_topointer(main, LUA_REGISTRYINDEX)) return 0;
  return stack->getObjectId();
}

LuaStack* luaLiveEngineStack(uint32_t stackId) {
  LuaEngine* engine = LuaEngine::currentInstance();
  LuaStack* stack = engine ? engine->getLuaStack() : nullptr;
  if (stackId == 0 || !stack || !stack->luaState() || stack->getObjectId() != stackId) return nullptr;
  return stack;
}

void luaClassFunction(lua_State* L, const char* name, lua_CFunction fn) {
  // Written raw: the method caches must learn of the name.
  luaInvalidateClassMethods(L);
  const int cls = lua_gettop(L);
  lua_pushstring(L, name);
  lua_pushvalue(L, cls);
  pushBindingDerivedMetatables(L, cls);
  lua_pushcclosure(L, fn, 2);
  lua_rawset(L, cls);
}

void luaMarkMadeByNew(lua_State* L, void* object) {
  pushBindingMadeByNewTable(L);
  lua_pushlightuserdata(L, object);
  lua_pushboolean(L, 1);
  lua_rawset(L, -3);
  lua_pop(L, 1);
}

void luaForgetMadeByNew(lua_State* L, void* object) {
  pushBindingMadeByNewTable(L);
  lua_pushlightuserdata(L, object);
  lua_pushnil(L);
  lua_rawset(L, -3);
  lua_pop(L, 1);
}

bool luaWasMadeByNew(lua_State* L, void* object) {
  if (!object) return false;
  pushBindingMadeByNewTable(L);
  lua_pushlightuserdata(L, object);
  lua_rawget(L, -2);
  const bool made = lua_toboolean(L, -1) != 0;
  lua_pop(L, 2);
  return made;
}

void luaPushValueOrNil(lua_State* L, const Value& value) {
  const int top = lua_gettop(L);
  luaconv_push_value(L, value);
  if (lua_gettop(L) == top) lua_pushnil(L);
}

bool luaReadBindingPoints(lua_State* L, int index, LuaBindingPoints* out, const char* bindingName) {
  Vec2* points = nullptr;
  int count = 0;
  if (!luaconv_read_points(L, index, &points, &count, bindingName)) return false;
  out->points.reset(points);
  out->count = points ? count : 0;
  return true;
}

void luaDescribeException(const std::exception* e, char* out, size_t size) {
  const char* what = e ? e->what() : "unknown exception";
  std::snprintf(out, size, "%s", what ? what : "");
}

}  // namespace gx
