#include "scripting/UIModule.h"

#include "scripting/LuaModuleHooks.h"
#include "scripting/manual/UIManualBindings.h"

namespace gx {

// Only hands over the two functions; nothing is registered in Lua until those steps run.
void installLuaUIModule() {
  setLuaEngineRegistrar(LuaEngineStep::UIModules, register_ui_modules);
  setLuaEngineRegistrar(LuaEngineStep::ExtensionModules, register_extension_modules);
}

}  // namespace gx
