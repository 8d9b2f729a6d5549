/*
 * Registers the engine's Lua modules in a fixed order, calling registrars that were installed
 * through hooks. The network step also places LuaSocket's C openers and embedded Lua sources in
 * package.preload, where require finds them later. Steps depend on "_G" being a table, and the
 * stack height is restored after each one.
 */
#include "scripting/EngineModules.h"

#include "base/Log.h"
#include "scripting/EmbeddedLuaSources.h"
#include "scripting/LuaModuleHooks.h"

extern "C" {
int luaopen_socket_core(lua_State* L);
int luaopen_mime_core(lua_State* L);
}

namespace gx {

namespace {

// Reads "_G" raw, so a metatable that a script has put on the globals cannot run code or raise an
// error here.
bool globalsAreTable(lua_State* L) {
  lua_pushliteral(L, "_G");
  lua_rawget(L, LUA_GLOBALSINDEX);
  const bool isTable = lua_istable(L, -1);
  lua_pop(L, 1);
  return isTable;
}

// Runs the registrar of a step only when "_G" is a table; each step answers 1.
int runStep(lua_State* L, LuaEngineStep step) {
  LuaModuleRegistrar registrar = luaEngineRegistrar(step);
  // A step without a registrar is skipped and still answers 1, so leaving a module out does not
  // stop the later steps.
  if (!registrar || !globalsAreTable(L)) return 1;
  const int top = lua_gettop(L);
  registrar(L);
  lua_settop(L, top);
  return 1;
}

// package.preload, or false when `package` is not what the library made.
bool pushPreloadTable(lua_State* L) {
  lua_getfield(L, LUA_GLOBALSINDEX, "package");
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    return false;
  }
  lua_getfield(L, -1, "preload");
  lua_remove(L, -2);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    return false;
  }
  return true;
}

// Runs inside lua_cpcall, so a Lua error raised by the field accesses or by lack of memory is
// caught there.
int preloadProtected(lua_State* L) {
  if (!pushPreloadTable(L)) return 0;
  const int preload = lua_gettop(L);
  // Pushes the opener without calling it; the C core is opened when a script first requires it.
  lua_pushcfunction(L, luaopen_socket_core);
  lua_setfield(L, preload, "socket.core");
  lua_pushcfunction(L, luaopen_mime_core);
  lua_setfield(L, preload, "mime.core");
  for (int i = 0; i < kLuaSocketSourceCount; ++i) {
    const EmbeddedLuaSource& source = kLuaSocketSources[i];
    if (luaL_loadbuffer(L, reinterpret_cast<const char*>(source.bytes), size_t(source.size), source.chunkName) != 0) {
      gx::log("[lua] cannot compile the built-in module %s: %s", source.moduleName, lua_tostring(L, -1));
      // Drops the error message and goes on, so one module that fails to compile does not keep the
      // others out.
      lua_pop(L, 1);
      continue;
    }
    // Takes the compiled chunk off the stack as the module's loader; its code first runs on
    // require.
    lua_setfield(L, preload, source.moduleName);
  }
  return 0;
}

}  // namespace

void preload_luasocket_modules(lua_State* L) {
  const int top = lua_gettop(L);
  if (lua_cpcall(L, preloadProtected, nullptr) != 0) {
    gx::log("[lua] cannot preload LuaSocket: %s", lua_tostring(L, -1));
  }
  lua_settop(L, top);
}

int register_network_modules(lua_State* L) {
  const int top = lua_gettop(L);
  lua_pushliteral(L, "_G");
  lua_rawget(L, LUA_GLOBALSINDEX);
  if (lua_istable(L, -1)) {
    preload_luasocket_modules(L);
    if (LuaModuleRegistrar webSocket = luaEngineRegistrar(LuaEngineStep::WebSocket)) webSocket(L);
    // Cuts the stack back to "_G", so the second registrar finds the same top as the first,
    // whatever that one left behind.
    lua_settop(L, top + 1);
    if (LuaModuleRegistrar request = luaEngineRegistrar(LuaEngineStep::XMLHttpRequest)) request(L);
  }
  lua_settop(L, top);
  return 1;
}

int register_engine_modules(lua_State* L) {
  runStep(L, LuaEngineStep::AudioModule);
  // Called directly rather than through runStep because it tests "_G" itself.
  register_network_modules(L);
  runStep(L, LuaEngineStep::UIModules);
  runStep(L, LuaEngineStep::ExtensionModules);
  runStep(L, LuaEngineStep::ThreeDModules);
  runStep(L, LuaEngineStep::AudioEngineModule);
  return 1;
}

}  // namespace gx
