/*
 * Builds a bare Lua class by declaring its usertype, opening the global module and then "gx"
 * inside it, and adding the class there. Each opened module must be closed again, or later
 * registrations land in the wrong table.
 */
#include "ManualTestClasses.h"

#include "scene/Layer.h"
#include "scripting/LuaTypeNames.h"

namespace gx::test {

void registerManualTestClass(lua_State* L, const char* className, const char* luaTypeName,
                             const char* baseTypeName) {
  tolua_open(L);
  tolua_usertype(L, luaTypeName);
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  tolua_module(L, "gx", 0);
  tolua_beginmodule(L, "gx");
  // The null collector means Lua does not delete the C++ object when its userdata is collected.
  tolua_cclass(L, className, luaTypeName, baseTypeName, nullptr);
  tolua_endmodule(L);
  tolua_endmodule(L);
}

int registerManualTestClasses(lua_State* L) {
  registerManualTestClass(L, "Layer", "gx.Layer", "gx.Node");
  LuaTypeNames::instance().add<Layer>("Layer", "gx.Layer");
  return 0;
}

}  // namespace gx::test
