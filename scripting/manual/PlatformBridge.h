#pragma once
// "LuaObjcBridge": scripts call methods of registered platform classes by name
// (see PlatformClassRegistry). Its result codes, answered as (false, code):
// -1 bad arguments, -2 unknown class, -3 unusable method name, -4 the method
// threw (logged), -5 the class has no such method.
#include <string>

#include "scripting/manual/PlatformClassRegistry.h"

struct lua_State;

namespace gx {

// Sets the global table "LuaObjcBridge" with "callStaticMethod" and remembers L.
int register_lua_bridge(lua_State* L);
// The state the bridge was last registered in (null before).
lua_State* lua_bridge_state();

// Gives the function at the stack index its bridge id (kept when it has one),
// counts one more hand-over and stores that count in *count when given.
int lua_bridge_function_store(lua_State* L, int index, int* count);
// Converts the table on top of the stack into a dictionary stored in parent
// under key. False (parent unchanged) when the table holds itself.
bool lua_bridge_table_to_dictionary(lua_State* L, PlatformDictionary& parent, const std::string& key);
// Pushes a platform value: nil, boolean, integer, number, string or a table.
void lua_bridge_push_platform_value(lua_State* L, const PlatformValue& value);

// Installs register_lua_bridge in the Lua stack's platform-bridge step.
void installPlatformBridge();

}  // namespace gx
