// generated from bindings/kgh/module.bind; do not edit
#include "kgh_bindings.h"

int register_kgh_module(lua_State* L) {
  const int top = lua_gettop(L);
  tolua_open(L);
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  register_kgh_GateKXPushNotificationCenterMark(L);
  register_kgh_UserSystemManager(L);
  register_kgh_MCKXCameraManagerVM(L);
  register_kgh_SomethingKXAudioManagerSomething(L);
  tolua_endmodule(L);
  lua_settop(L, top);
  return 1;
}
