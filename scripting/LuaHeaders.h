#pragma once
// The one way runtime sources reach the Lua and tolua++ APIs. LuaJIT's include
// folder comes first on the include path, so tolua++.h binds to LuaJIT's lua.h.
#include <lua.hpp>

#include <tolua++.h>

#ifndef LUAJIT_VERSION
#error "the Lua runtime must be compiled against LuaJIT's headers"
#endif
