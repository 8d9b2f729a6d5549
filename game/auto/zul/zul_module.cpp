// generated from bindings/zul/module.bind; do not edit
#include "zul_bindings.h"

int register_zul_module(lua_State* L) {
  const int top = lua_gettop(L);
  tolua_open(L);
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  tolua_module(L, "qd", 0);
  tolua_beginmodule(L, "qd");
  register_zul_SkinTouch3DManager(L);
  register_zul_SkinSetting(L);
  register_zul_AnimTrail(L);
  register_zul_SkinPreloader(L);
  register_zul_SkinSprite3D(L);
  register_zul_SkinShadowable(L);
  register_zul_SkinTouchable(L);
  register_zul_SkinNode(L);
  register_zul_ModelViewerNode(L);
  register_zul_TransformNode(L);
  register_zul_Entity3DContainer(L);
  register_zul_WaterNode(L);
  register_zul_SkinSprite3DCache(L);
  register_zul_HUDFollower(L);
  register_zul_AnimCamera(L);
  register_zul_FxEffect(L);
  register_zul_SkinShadowLayer(L);
  register_zul_Entity3DNode(L);
  tolua_endmodule(L);
  tolua_endmodule(L);
  lua_settop(L, top);
  return 1;
}
