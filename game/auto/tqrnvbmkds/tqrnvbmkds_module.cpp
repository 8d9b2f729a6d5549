// generated from bindings/tqrnvbmkds/module.bind; do not edit
#include "tqrnvbmkds_bindings.h"

int register_tqrnvbmkds_module(lua_State* L) {
  const int top = lua_gettop(L);
  tolua_open(L);
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  register_tqrnvbmkds_QDDeviceUtil(L);
  register_tqrnvbmkds_GXUMapAStarDDA(L);
  register_tqrnvbmkds_QDPlatform(L);
  register_tqrnvbmkds_ResourceManager(L);
  register_tqrnvbmkds_QDNetworkUtil(L);
  register_tqrnvbmkds_MCQDDeviceStatusListenerChildren(L);
  register_tqrnvbmkds_ChildrenPathNodeHis(L);
  register_tqrnvbmkds_YourKXHttpClientKO(L);
  register_tqrnvbmkds_RemoveAStarVM(L);
  register_tqrnvbmkds_NetMD5TaskMark(L);
  register_tqrnvbmkds_GXUTolvikChildren(L);
  register_tqrnvbmkds_MyKXEngineUtilTarget(L);
  register_tqrnvbmkds_RemoveKXHttpServerChildren(L);
  tolua_endmodule(L);
  lua_settop(L, top);
  return 1;
}
