#pragma once
// Registration steps of the game's own Lua modules whose bindings live in other
// parts of the program (generated and hand-written game bindings, the RMI
// classes, the profiler). Each installs its registrar once at start-up;
// register_qd_script_modules runs the installed ones in this order and skips the
// steps nobody installed.
#include "scripting/LuaModuleHooks.h"

enum class GameModuleStep : int {
  SkinModule = 0,      // built in: "qd": skinned models, 3D entities, effects (register_zul_module)
  SkinManual,          // built in: their callback setters (register_qd_skin_manual)
  UtilModule,          // the game's utility classes in the global table
  UtilManual,
  RmiModule,           // built in: the generated RMI classes (registerQdRmiBindings)
  RmiManual,           // built in: their hand-written methods (registerQdRmiManualBindings)
  UserSystemModule,    // user system, notifications, audio and camera bridges
  UserSystemManual,
  SpxModule,           // built in: "qd": SPX sprites (register_vomsk_module)
  SpxManual,           // built in: their handler setters (register_qd_spx_manual)
  // cjson and its safe variant are registered between these two steps.
  Profiler,
  Count
};

void setGameModuleRegistrar(GameModuleStep step, gx::LuaModuleRegistrar registrar);
gx::LuaModuleRegistrar gameModuleRegistrar(GameModuleStep step);
void clearGameModuleRegistrars();
