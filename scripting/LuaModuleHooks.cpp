/*
 * Keeps one function pointer per registration step in two arrays indexed by the step enums.
 * Installing again replaces the earlier pointer, and an empty slot reads as null. LuaStack::init
 * reads the core array, so core registrars must be set before a stack is created.
 */
#include "scripting/LuaModuleHooks.h"

namespace gx {

namespace {
LuaModuleRegistrar g_core[static_cast<int>(LuaCoreStep::Count)];
LuaModuleRegistrar g_engine[static_cast<int>(LuaEngineStep::Count)];
}  // namespace

void setLuaCoreRegistrar(LuaCoreStep step, LuaModuleRegistrar registrar) {
  g_core[static_cast<int>(step)] = registrar;
}

void setLuaEngineRegistrar(LuaEngineStep step, LuaModuleRegistrar registrar) {
  g_engine[static_cast<int>(step)] = registrar;
}

LuaModuleRegistrar luaCoreRegistrar(LuaCoreStep step) { return g_core[static_cast<int>(step)]; }
LuaModuleRegistrar luaEngineRegistrar(LuaEngineStep step) { return g_engine[static_cast<int>(step)]; }

void clearLuaRegistrars() {
  for (auto& r : g_core) r = nullptr;
  for (auto& r : g_engine) r = nullptr;
}

}  // namespace gx
