#include "scripting/UIModule.h"

#include "scripting/LuaModuleHooks.h"
#include "scripting/auto/extension/extension_bindings.h"
#include "scripting/auto/gxui/gxui_bindings.h"

namespace gx {

void installLuaUIModule() {
  setLuaEngineRegistrar(LuaEngineStep::UIModules, register_ui_module);
  setLuaEngineRegistrar(LuaEngineStep::ExtensionModules, register_extension_module);
}

}  // namespace gx
