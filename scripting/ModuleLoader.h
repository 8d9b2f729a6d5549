#pragma once
// The package loader that serves require from the engine's file system: the name
// a.b.c is read from a/b/c.lua through the script file source. Bytecode is only
// accepted from the read-only resource root.
#include "scripting/LuaHeaders.h"

namespace gx {

// A Lua C function: 1 result (the compiled chunk) or 0 (not found); a compile
// error raises "[loader_gx] error loading module %s from file %s :\n\t%s".
int loader_gx(lua_State* L);

}  // namespace gx
