// generated from tests/scripting/bindings/gxt/module.bind; do not edit
#include "gxt_bindings.h"

int register_gxt_module(lua_State* L) {
  const int top = lua_gettop(L);
  tolua_open(L);
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  tolua_module(L, "gxt", 0);
  tolua_beginmodule(L, "gxt");
  register_gxt_Base(L);
  register_gxt_Derived(L);
  register_gxt_Plain(L);
  register_gxt_Single(L);
  tolua_endmodule(L);
  tolua_endmodule(L);
  lua_settop(L, top);
  return 1;
}
