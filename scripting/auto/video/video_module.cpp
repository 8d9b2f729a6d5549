// generated from bindings/video/module.bind; do not edit
#include "video_bindings.h"

int register_video_module(lua_State* L) {
  const int top = lua_gettop(L);
  tolua_open(L);
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  tolua_module(L, "gxexp", 0);
  tolua_beginmodule(L, "gxexp");
  register_gx_experimental_video_VideoPlayer(L);
  tolua_endmodule(L);
  tolua_endmodule(L);
  lua_settop(L, top);
  return 1;
}
