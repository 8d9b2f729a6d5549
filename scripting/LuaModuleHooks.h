#pragma once
// Registration steps whose modules live in other parts of the program (generated
// bindings, GL and UI bindings, ...). Each part installs its registrar once at
// start-up; the Lua stack and register_engine_modules run the installed ones in
// their fixed order and skip the steps nobody installed.
#include "scripting/LuaHeaders.h"

namespace gx {

typedef int (*LuaModuleRegistrar)(lua_State* L);

// Run by LuaStack::init, in this order, after the runtime's own globals.
enum class LuaCoreStep : int {
  CoreModule = 0,        // module "gx" with the core classes
  GLModule,              // "gx.GLNode", "DrawPrimitives", "gl"
  ManualBindings,        // hand-written additions to the core classes
  Utils,                 // table "utils" of module "gx"
  MathHelpers,           // global matrix and vector functions
  ExperimentalModule,    // module "gxexp"
  GLDrawHandlers,        // draw handlers of "gx.GLNode"
  PlatformBridge,        // "LuaObjcBridge"
  Count
};

// Run by register_engine_modules, in this order; network is the runtime's own.
enum class LuaEngineStep : int {
  AudioModule = 0,  // simple audio engine into "gx"
  WebSocket,        // "gx.WebSocket" (inside the network registration)
  XMLHttpRequest,   // "gx.XMLHttpRequest" (inside the network registration)
  UIModules,        // "gxui" and the video player
  ExtensionModules,
  ThreeDModules,
  AudioEngineModule,  // "gxexp" audio engine
  Count
};

void setLuaCoreRegistrar(LuaCoreStep step, LuaModuleRegistrar registrar);
void setLuaEngineRegistrar(LuaEngineStep step, LuaModuleRegistrar registrar);
LuaModuleRegistrar luaCoreRegistrar(LuaCoreStep step);
LuaModuleRegistrar luaEngineRegistrar(LuaEngineStep step);
// Forgets every installed registrar (tests start clean).
void clearLuaRegistrars();

}  // namespace gx
