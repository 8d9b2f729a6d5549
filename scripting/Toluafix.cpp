/*
 * Ties engine objects to their Lua ids, type names and userdata, and Lua functions to handler ids,
 * through tables in the Lua registry. The first push of an object records its address and type
 * under its id, and each push roots the userdata by address. Removal starts from the id, reads the
 * address and type back, and uses them to find and null the userdata. Functions take a shorter
 * path: a counter gives the id under which they are stored, pushed and cleared. The tables must be
 * created before objects are pushed or functions stored.
 */
#include "scripting/Toluafix.h"

#include <climits>
#include <cstdio>
#include <typeinfo>

#include "base/Log.h"
#include "base/LogOutput.h"
#include "base/Ref.h"
#include "scripting/LuaClassDispatch.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"

const char* const kToluafixRefIdPtrMapping = "toluafix_refid_ptr_mapping";
const char* const kToluafixRefIdTypeMapping = "toluafix_refid_type_mapping";
const char* const kToluafixRefIdFunctionMapping = "toluafix_refid_function_mapping";
const char* const kToluaValueRoot = "tolua_value_root";

namespace {

// Process-wide: ids stay unique across Lua states, never reused.
int g_lastHandlerId = 0;

void pushRegistryTable(lua_State* L, const char* name) {
  lua_pushstring(L, name);
  lua_rawget(L, LUA_REGISTRYINDEX);
}

void createRegistryTable(lua_State* L, const char* name) {
  // The new table replaces one already kept under this name, so running this again on a state
  // loses its mappings.
  lua_pushstring(L, name);
  lua_newtable(L);
  lua_rawset(L, LUA_REGISTRYINDEX);
}

// The per-class userdata box of a registered type, or the global one: leaves it on top.
void pushUserdataBox(lua_State* L, const char* typeName) {
  luaL_getmetatable(L, typeName);
  if (lua_istable(L, -1)) {
    lua_pushliteral(L, "tolua_ubox");
    lua_rawget(L, -2);
    lua_remove(L, -2);
    if (!lua_isnil(L, -1)) return;
  }
  // Exactly one value is left to pop on both ways here: the missing metatable, or the nil read
  // from a class without its own box.
  lua_pop(L, 1);
  lua_pushliteral(L, "tolua_ubox");
  lua_rawget(L, LUA_REGISTRYINDEX);
}

}  // namespace

void toluafix_create_registry_tables(lua_State* L) {
  createRegistryTable(L, kToluafixRefIdPtrMapping);
  createRegistryTable(L, kToluafixRefIdTypeMapping);
  createRegistryTable(L, kToluafixRefIdFunctionMapping);
  createRegistryTable(L, kToluaValueRoot);
}

const char* toluafix_lua_type_of(gx::Ref* object, const char* fallbackTypeName) {
  if (!object) return nullptr;
  // typeid is given the object rather than the pointer, so the lookup goes by its dynamic class
  // and not by Ref.
  const char* name = gx::LuaTypeNames::instance().luaNameOf(typeid(*object));
  return name ? name : fallbackTypeName;
}

int toluafix_push_ref_object(lua_State* L, int objectId, int* luaIdSlot, gx::Ref* object,
                             const char* typeName) {
  if (!object || !luaIdSlot) {
    lua_pushnil(L);
    return -1;
  }
  const char* luaType = toluafix_lua_type_of(object, typeName);
  // Checked before the slot or a table is touched, so a refused push leaves no half-made mapping.
  if (!gx::luaIsTypeRegistered(L, luaType)) {
    gx::log("[lua] cannot push object %p: Lua type '%s' is not registered", static_cast<void*>(object),
            luaType ? luaType : "(null)");
    lua_pushnil(L);
    return -1;
  }
  // A zero slot marks the first push. Later pushes leave the slot and both mappings as they are
  // and make no use of objectId.
  if (*luaIdSlot == 0) {
    *luaIdSlot = objectId;
    pushRegistryTable(L, kToluafixRefIdPtrMapping);
    lua_pushinteger(L, objectId);
    lua_pushlightuserdata(L, object);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    pushRegistryTable(L, kToluafixRefIdTypeMapping);
    lua_pushinteger(L, objectId);
    lua_pushstring(L, luaType);
    lua_rawset(L, -3);
    lua_pop(L, 1);
  }
  tolua_pushusertype(L, object, luaType);
  // Keep the userdata alive while the object lives: root[address] = userdata.
  pushRegistryTable(L, kToluaValueRoot);
  lua_pushlightuserdata(L, object);
  // At -3 lies the userdata, below the root table and the address. It is copied, so the original
  // is still on top for the caller after the pop.
  lua_pushvalue(L, -3);
  lua_rawset(L, -3);
  lua_pop(L, 1);
  return 0;
}

int toluafix_remove_ref_object(lua_State* L, int luaId) {
  if (!L || luaId == 0) return -1;
  const int top = lua_gettop(L);
  pushRegistryTable(L, kToluafixRefIdPtrMapping);  // ptrs
  lua_pushinteger(L, luaId);
  lua_rawget(L, -2);  // ptrs ptr
  if (lua_isnil(L, -1)) {
    lua_settop(L, top);
    return -2;
  }
  // Read before the mapping is erased: the address is the key into both the value root and the
  // userdata box.
  void* address = lua_touserdata(L, -1);
  lua_pop(L, 1);
  lua_pushinteger(L, luaId);
  lua_pushnil(L);
  lua_rawset(L, -3);
  lua_pop(L, 1);

  pushRegistryTable(L, kToluafixRefIdTypeMapping);  // types
  lua_pushinteger(L, luaId);
  lua_rawget(L, -2);  // types type
  if (lua_isnil(L, -1)) {
    gx::printOut("[LUA ERROR] remove GXObject with NULL type, refid: %d, ptr: %p\n", luaId, address);
    lua_settop(L, top);
    return -1;
  }
  lua_pushinteger(L, luaId);
  lua_pushnil(L);
  // At -4 lies the type table, under the type name, the id and nil. The name stays on the stack
  // because the box lookup and the error message still read it.
  lua_rawset(L, -4);
  // types type
  pushUserdataBox(L, lua_tostring(L, -1));  // types type box
  const int box = lua_gettop(L);

  // The root entry and the cache entry go before the box is examined, so the early returns below
  // leave neither of them holding the userdata.
  pushRegistryTable(L, kToluaValueRoot);
  lua_pushlightuserdata(L, address);
  lua_pushnil(L);
  lua_rawset(L, -3);
  lua_pop(L, 1);
  // The Lua stack's push cache holds the userdata as well.
  if (luaId > 0) {
    lua_pushnil(L);
    lua_rawseti(L, LUA_REGISTRYINDEX, toluafix_push_cache_key(luaId));
  }

  if (!lua_istable(L, box)) {
    lua_settop(L, top);
    return -3;
  }
  lua_pushlightuserdata(L, address);
  lua_rawget(L, box);  // ... box ud
  if (lua_isnil(L, -1)) {
    lua_settop(L, top);
    return -3;
  }
  // Only a full userdata has a block of memory in which the object pointer can be nulled; a light
  // one is just the pointer value.
  if (!lua_isuserdata(L, -1) || lua_islightuserdata(L, -1)) {
    gx::printOut("[LUA ERROR] remove GXObject with NULL userdata, refid: %d, ptr: %p, type: %s\n", luaId, address,
                 lua_tostring(L, box - 1));
    lua_settop(L, top);
    return -1;
  }
  // Fields scripts stored on the object go with it.
  lua_pushvalue(L, LUA_REGISTRYINDEX);
  // tolua++ takes the registry as a userdata's environment to mean that it has no peer table, so
  // the old peer and its fields are let go.
  lua_setfenv(L, -2);
  gx::luaSyncPeer(L, -1);
  *static_cast<void**>(lua_touserdata(L, -1)) = nullptr;
  // Without this, a new object at the same address could be given the old userdata. The box index
  // is absolute, so these pushes do not shift it.
  lua_pushlightuserdata(L, address);
  lua_pushnil(L);
  lua_rawset(L, box);
  lua_settop(L, top);
  return 0;
}

int toluafix_store_function(lua_State* L, int index, int /*unused*/) {
  // Made absolute because the function table is pushed before the value is copied; -1 would then
  // name the table.
  index = gx::luaAbsIndex(L, index);
  if (!lua_isfunction(L, index)) return 0;
  // Counting past INT_MAX would overflow a signed int. The caller sees 0, just as for a value that
  // is no function.
  if (g_lastHandlerId == INT_MAX) {
    gx::log("[lua] handler ids are used up; the function is not stored");
    return 0;
  }
  const int id = ++g_lastHandlerId;
  pushRegistryTable(L, kToluafixRefIdFunctionMapping);
  lua_pushvalue(L, index);
  lua_rawseti(L, -2, id);
  lua_pop(L, 1);
  return id;
}

void toluafix_push_function(lua_State* L, int handlerId) {
  pushRegistryTable(L, kToluafixRefIdFunctionMapping);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    lua_pushnil(L);
    return;
  }
  lua_rawgeti(L, -1, handlerId);
  // Removing the table from beneath leaves exactly one value, the function or nil.
  lua_remove(L, -2);
}

void toluafix_clear_function(lua_State* L, int handlerId) {
  pushRegistryTable(L, kToluafixRefIdFunctionMapping);
  if (lua_istable(L, -1)) {
    lua_pushnil(L);
    lua_rawseti(L, -2, handlerId);
  }
  lua_pop(L, 1);
}

int toluafix_check_function(lua_State* L, int index, const char* /*typeName*/, int /*def*/, tolua_Error* err) {
  // Index 3 needs three values on the stack and -2 needs two; the depth is tested first so that a
  // negative index cannot reach below the stack.
  const int needed = index < 0 ? -index : index;
  if (lua_gettop(L) >= needed && lua_isfunction(L, index)) return 1;
  if (err) {
    err->index = index;
    err->array = 0;
    err->type = "[not function]";
  }
  return 0;
}
