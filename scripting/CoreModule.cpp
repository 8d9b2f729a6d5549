#include "scripting/CoreModule.h"

#include "scripting/LuaModuleHooks.h"
#include "scripting/auto/gx/gx_bindings.h"

namespace gx {

void installLuaCoreModule() { setLuaCoreRegistrar(LuaCoreStep::CoreModule, register_core_module); }

}  // namespace gx
