#pragma once
// The shape every hand-written binding shares: the fixed error texts, the argument
// count, and the boundary that turns C++ exceptions into Lua errors.
//
// A binding is a plain `int fn(lua_State*)`; register it wrapped as
// `luaGuarded<fn>` so that no C++ exception ever unwinds through Lua frames.
#include <cxxabi.h>

#include <cstddef>
#include <exception>

#include "scripting/LuaHeaders.h"

namespace gx {

// The count-error formats; each binding names the one it uses.
extern const char* const kLuaCountFormat1;  // "...was expecting %d\n"
extern const char* const kLuaCountFormat2;  // "...was expecting %d \n"
extern const char* const kLuaCountFormat3;  // "...was expecting %d\n "
extern const char* const kLuaCountFormat4;  // "...was expecting %d"

// Which null-object text a binding raises.
enum class LuaNullObjectText { Cobj, CobjNewline, Self, SelfNewline };

// Arguments after self (or after the class table of a static function).
inline int luaArgCount(lua_State* L) { return lua_gettop(L) - 1; }

// Raise through tolua_error (they do not return).
int luaRaiseNullObject(lua_State* L, LuaNullObjectText text, const char* bindingName);
int luaRaiseBadArguments(lua_State* L, const char* bindingName);
int luaRaiseCount(lua_State* L, const char* format, const char* luaName, int argc, int expected);

// Copies a caught exception's text into `out` (always zero-terminated).
void luaDescribeException(const std::exception* e, char* out, size_t size);

// Runs the binding; a C++ exception becomes the Lua error "C++ exception: <what>".
// Lua's own errors (LuaJIT raises them as foreign exceptions) pass through untouched.
template <int (*Binding)(lua_State*)>
int luaGuarded(lua_State* L) {
  char message[256];
  try {
    return Binding(L);
  } catch (const std::exception& e) {
    luaDescribeException(&e, message, sizeof message);
  } catch (...) {
    if (!abi::__cxa_current_exception_type()) throw;  // a Lua error unwinding
    luaDescribeException(nullptr, message, sizeof message);
  }
  return luaL_error(L, "C++ exception: %s", message);
}

}  // namespace gx
