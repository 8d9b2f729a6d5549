#include "scripting/UIModule.h"

#include "scripting/LuaModuleHooks.h"
#include "scripting/auto/gxui/gxui_bindings.h"

namespace gx {

void installLuaUIModule() { setLuaEngineRegistrar(LuaEngineStep::UIModules, register_ui_module); }

}  // namespace gx
