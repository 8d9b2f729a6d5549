#include "ScriptBindings.h"

#include "scripting/CoreModule.h"
#include "scripting/manual/ManualBindings.h"

namespace tolvik {

void installScriptBindings() {
  gx::installLuaCoreModule();
  gx::installManualLuaBindings();
}

}  // namespace tolvik
