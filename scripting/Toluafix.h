#pragma once
// Bookkeeping between engine objects, their Lua userdata and Lua functions kept
// under integer handler ids. Three registry tables hold the mappings; a fourth,
// "tolua_value_root", keeps each pushed object's userdata alive while the object
// lives. Everything here runs on the main thread.
#include "scripting/LuaHeaders.h"

namespace gx {
class Ref;
}

// Registry table names.
extern const char* const kToluafixRefIdPtrMapping;       // "toluafix_refid_ptr_mapping"
extern const char* const kToluafixRefIdTypeMapping;      // "toluafix_refid_type_mapping"
extern const char* const kToluafixRefIdFunctionMapping;  // "toluafix_refid_function_mapping"
extern const char* const kToluaValueRoot;                // "tolua_value_root"

// Creates the three id tables and the value root, empty. Once per state, before
// any class is registered.
void toluafix_create_registry_tables(lua_State* L);

// Pushes a reference-counted object as userdata of its most derived registered Lua
// type (typeName is the fallback). 0 after a push, -1 after pushing nil (null
// object, null id slot, or a type Lua does not know). Never retains the object.
int toluafix_push_ref_object(lua_State* L, int objectId, int* luaIdSlot, gx::Ref* object,
                             const char* typeName);

// The Lua type registered for the object's dynamic class, else the fallback;
// null for a null object.
const char* toluafix_lua_type_of(gx::Ref* object, const char* fallbackTypeName);

// Registry key under which the Lua stack caches the userdata of a pushed object with
// a positive Lua id: its negation, a key luaL_ref never hands out.
inline int toluafix_push_cache_key(int luaId) { return -luaId; }

// Drops the mappings of an object being destroyed; its userdata then reads as null.
// 0 done, -1 no id or inconsistent tables (logged), -2 never pushed here,
// -3 the userdata was already collected.
int toluafix_remove_ref_object(lua_State* L, int luaId);

// Stores the function at `index` under a new handler id and returns it; 0 (and no
// id used up) when the value is not a function.
int toluafix_store_function(lua_State* L, int index, int unused);
// Pushes the function of the id, or nil.
void toluafix_push_function(lua_State* L, int handlerId);
// Forgets the function; the id is never handed out again.
void toluafix_clear_function(lua_State* L, int handlerId);
// 1 when the value at `index` exists and is a function; else fills the error
// record with type "[not function]" and returns 0.
int toluafix_check_function(lua_State* L, int index, const char* typeName, int def, tolua_Error* err);

