/*
 * Registers the generated core and widget modules first and the hand-written Lua bindings last.
 */
#include "ScriptBindings.h"

#include "scripting/CoreModule.h"
#include "scripting/UIModule.h"
#include "scripting/manual/ManualBindings.h"

namespace tolvik {

void installScriptBindings() {
  gx::installLuaCoreModule();
  gx::installLuaUIModule();
  gx::installManualLuaBindings();
}

}  // namespace tolvik
