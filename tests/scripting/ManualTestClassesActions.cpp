/*
 * Registers a batch of classes in module "gx" in two passes, declaring all usertypes before
 * linking any class to its base.
 */
#include "ManualTestClassesActions.h"

#include <cstdio>

namespace gx::test {

void registerMinimalGxClasses(lua_State* L, const MinimalGxClass* classes, size_t count) {
  // Names are cut beyond 60 characters, as "gx." and the terminator take four of the 64 bytes.
  char type[64];
  char base[64];
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  tolua_module(L, "gx", 0);
  tolua_beginmodule(L, "gx");
  for (size_t i = 0; i < count; ++i) {
    std::snprintf(type, sizeof type, "gx.%s", classes[i].name);
    tolua_usertype(L, type);
  }
  for (size_t i = 0; i < count; ++i) {
    std::snprintf(type, sizeof type, "gx.%s", classes[i].name);
    std::snprintf(base, sizeof base, "gx.%s", classes[i].base);
    tolua_cclass(L, classes[i].name, type, base, nullptr);
  }
  tolua_endmodule(L);
  tolua_endmodule(L);
}

}  // namespace gx::test
