// generated from bindings/vomsk/module.bind; do not edit
#include "vomsk_bindings.h"

int register_vomsk_module(lua_State* L) {
  const int top = lua_gettop(L);
  tolua_open(L);
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  tolua_module(L, "qd", 0);
  tolua_beginmodule(L, "qd");
  register_vomsk_SPX_Manager(L);
  register_vomsk_SPX_FrameNode(L);
  register_vomsk_SPX_Sprite(L);
  tolua_endmodule(L);
  tolua_endmodule(L);
  lua_settop(L, top);
  return 1;
}
