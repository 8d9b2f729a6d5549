// generated from bindings/qd_rmi/module.bind; do not edit
#include "qd_rmi_bindings.h"

int registerQdRmiBindings(lua_State* L) {
  const int top = lua_gettop(L);
  tolua_open(L);
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  register_qd_rmi_CLuaCdeSerializestream(L);
  register_qd_rmi_CLuaCdeOutgoing(L);
  register_qd_rmi_CLuaSessionManager(L);
  register_qd_rmi_CDELuaMessageHandler(L);
  tolua_endmodule(L);
  lua_settop(L, top);
  return 1;
}
