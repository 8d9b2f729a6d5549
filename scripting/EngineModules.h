#pragma once
// The engine modules the shell registers after the Lua stack has opened its state,
// in a fixed order. Modules that live elsewhere are reached through the
// registrars of LuaModuleHooks.h; the network registration with LuaSocket's
// preloads is the runtime's own.
#include "scripting/LuaHeaders.h"

namespace gx {

// Audio, network, ui, extension, 3D, audio engine; returns 1.
int register_engine_modules(lua_State* L);
// Only when "_G" is a table: LuaSocket's preloads, then "gx.WebSocket" and
// "gx.XMLHttpRequest" when their registrars are installed. Stack left as found.
int register_network_modules(lua_State* L);
// Fills package.preload with "socket.core", "mime.core" and LuaSocket's Lua
// modules; runs nothing. Stack left as found.
void preload_luasocket_modules(lua_State* L);

}  // namespace gx
