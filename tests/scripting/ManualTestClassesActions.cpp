#include "ManualTestClassesActions.h"

#include <cstdio>
#include <utility>

namespace gx::test {

void registerActionTestClasses(lua_State* L) {
  // (class, base) in base-first order.
  static const std::pair<const char*, const char*> kActionTestClasses[] = {
      {"Node", "Ref"},
      {"Action", "Ref"},
      {"FiniteTimeAction", "Action"},
      {"ActionInterval", "FiniteTimeAction"},
      {"ActionInstant", "FiniteTimeAction"},
      {"Sequence", "ActionInterval"},
      {"Spawn", "ActionInterval"},
      {"CallFunc", "ActionInstant"},
      {"BezierBy", "ActionInterval"},
      {"BezierTo", "BezierBy"},
      {"ActionFloat", "ActionInterval"},
  };
  char type[64];
  char base[64];
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  tolua_module(L, "gx", 0);
  tolua_beginmodule(L, "gx");
  for (const auto& entry : kActionTestClasses) {
    snprintf(type, sizeof type, "gx.%s", entry.first);
    tolua_usertype(L, type);
  }
  for (const auto& entry : kActionTestClasses) {
    snprintf(type, sizeof type, "gx.%s", entry.first);
    snprintf(base, sizeof base, "gx.%s", entry.second);
    tolua_cclass(L, entry.first, type, base, nullptr);
  }
  tolua_endmodule(L);
  tolua_endmodule(L);
}

}  // namespace gx::test
