#pragma once
// Module "gx" as the engine starts it.
#include "LuaFixture.h"
#include "scripting/CoreModule.h"

namespace gx::test {

class CoreModuleTest : public LuaFixture {
 protected:
  void installCoreModule() override { installLuaCoreModule(); }
};

}  // namespace gx::test
