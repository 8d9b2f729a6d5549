// generated from bindings/gxaudio/module.bind; do not edit
#include "gxaudio_bindings.h"

int register_gxaudio_module(lua_State* L) {
  const int top = lua_gettop(L);
  tolua_open(L);
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  tolua_module(L, "gx", 0);
  tolua_beginmodule(L, "gx");
  register_gx_gxaudio_SimpleAudioEngine(L);
  tolua_endmodule(L);
  tolua_endmodule(L);
  lua_settop(L, top);
  return 1;
}
