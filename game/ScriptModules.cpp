// The registration hub: every Lua module of the system, in the one order in
// which later registrations may rely on earlier ones.
#include "GameModuleHooks.h"
#include "LuaRmiManualBindings.h"
#include "SkinManualBindings.h"
#include "SpxManualBindings.h"
#include "Tolvik.h"
#include "profiler/LuaProfiler.h"
#include "UserSystemManualBindings.h"
#include "UtilManualBindings.h"
#include "scripting/EngineModules.h"
#include "scripting/LuaHeaders.h"
#include "qd_rmi_bindings.h"
#include "kgh_bindings.h"
#include "tqrnvbmkds_bindings.h"
#include "vomsk_bindings.h"
#include "zul_bindings.h"

// lua-cjson's openers (its static library is built against LuaJIT's API).
extern "C" int luaopen_cjson(lua_State* L);
extern "C" int luaopen_cjson_safe(lua_State* L);

namespace {

gx::LuaModuleRegistrar s_gameModuleRegistrars[static_cast<int>(GameModuleStep::Count)] = {};

void runGameModuleStep(lua_State* L, GameModuleStep step) {
  // The game's own classes live in this library: their steps are not installed from outside.
  if (step == GameModuleStep::SkinModule) {
    register_zul_module(L);
    return;
  }
  if (step == GameModuleStep::SkinManual) {
    register_qd_skin_manual(L);
    return;
  }
  if (step == GameModuleStep::UtilModule) {
    register_tqrnvbmkds_module(L);
    return;
  }
  if (step == GameModuleStep::UtilManual) {
    register_qd_util_manual(L);
    return;
  }
  if (step == GameModuleStep::RmiModule) {
    registerQdRmiBindings(L);
    return;
  }
  if (step == GameModuleStep::RmiManual) {
    registerQdRmiManualBindings(L);
    return;
  }
  if (step == GameModuleStep::UserSystemModule) {
    register_kgh_module(L);
    return;
  }
  if (step == GameModuleStep::UserSystemManual) {
    register_qd_usersystem_manual(L);
    return;
  }
  if (step == GameModuleStep::SpxModule) {
    register_vomsk_module(L);
    return;
  }
  if (step == GameModuleStep::SpxManual) {
    register_qd_spx_manual(L);
    return;
  }
  if (gx::LuaModuleRegistrar registrar = s_gameModuleRegistrars[static_cast<int>(step)]) registrar(L);
}

}  // namespace

void setGameModuleRegistrar(GameModuleStep step, gx::LuaModuleRegistrar registrar) {
  s_gameModuleRegistrars[static_cast<int>(step)] = registrar;
}

gx::LuaModuleRegistrar gameModuleRegistrar(GameModuleStep step) {
  return s_gameModuleRegistrars[static_cast<int>(step)];
}

void clearGameModuleRegistrars() {
  for (auto& registrar : s_gameModuleRegistrars) registrar = nullptr;
}

int register_qd_script_modules(lua_State* L) {
  gx::register_engine_modules(L);
  for (int step = 0; step < static_cast<int>(GameModuleStep::Profiler); ++step) {
    runGameModuleStep(L, static_cast<GameModuleStep>(step));
  }
  // The opener of "cjson" leaves its table on the stack; the global is what scripts use.
  luaopen_cjson(L);
  lua_setglobal(L, "cjson");
  luaopen_cjson_safe(L);
  runGameModuleStep(L, GameModuleStep::Profiler);
  tolvik::registerProfilerFunctions(L);
  lua_settop(L, 0);
  return 0;
}
