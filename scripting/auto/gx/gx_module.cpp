// generated from bindings/gx/module.bind; do not edit
#include "gx_bindings.h"

int register_core_module(lua_State* L) {
  const int top = lua_gettop(L);
  tolua_open(L);
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  tolua_module(L, "gx", 0);
  tolua_beginmodule(L, "gx");
  register_cc_Ref(L);
  register_cc_Console(L);
  register_cc_Node(L);
  register_cc_Scene(L);
  register_cc_AtlasNode(L);
  register_cc_EventListener(L);
  register_cc_EventListenerKeyboard(L);
  register_cc_EventListenerMouse(L);
  register_cc_Event(L);
  register_cc_EventController(L);
  register_cc_Director(L);
  register_cc_Scheduler(L);
  register_cc_Texture2D(L);
  register_cc_EventListenerCustom(L);
  register_cc_EventMouse(L);
  register_cc_GLView(L);
  register_cc_AsyncTaskPool(L);
  register_cc_EventAcceleration(L);
  register_cc_EventKeyboard(L);
  register_cc_Timer(L);
  register_cc_EventListenerAcceleration(L);
  register_cc_GLProgram(L);
  register_cc_ClippingNode(L);
  register_cc_Image(L);
  register_cc_Touch(L);
  register_cc_EventListenerTouchAllAtOnce(L);
  register_cc_DrawNode(L);
  register_cc_Properties(L);
  register_cc_UserDefault(L);
  register_cc_EventFocus(L);
  register_cc_EventListenerFocus(L);
  register_cc_GLProgramState(L);
  register_cc_EventListenerController(L);
  register_cc_EventTouch(L);
  register_cc_EventDispatcher(L);
  register_cc_ClippingRectangleNode(L);
  register_cc_EventCustom(L);
  register_cc_Component(L);
  register_cc_EventListenerTouchOneByOne(L);
  register_cc_FileUtils(L);
  tolua_endmodule(L);
  tolua_endmodule(L);
  lua_settop(L, top);
  return 1;
}
