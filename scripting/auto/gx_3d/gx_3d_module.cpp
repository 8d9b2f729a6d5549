// generated from bindings/gx_3d/module.bind; do not edit
#include "gx_3d_bindings.h"

int register_3d_module(lua_State* L) {
  const int top = lua_gettop(L);
  tolua_open(L);
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  tolua_module(L, "gx", 0);
  tolua_beginmodule(L, "gx");
  register_gx_3d_Sprite3D(L);
  register_gx_3d_TextureCube(L);
  register_gx_3d_BillBoard(L);
  register_gx_3d_Mesh(L);
  register_gx_3d_Animate3D(L);
  register_gx_3d_AttachNode(L);
  register_gx_3d_Animation3D(L);
  register_gx_3d_Skeleton3D(L);
  register_gx_3d_Sprite3DMaterial(L);
  register_gx_3d_Sprite3DCache(L);
  register_gx_3d_Terrain(L);
  register_gx_3d_Bundle3D(L);
  register_gx_3d_Skybox(L);
  tolua_endmodule(L);
  tolua_endmodule(L);
  lua_settop(L, top);
  return 1;
}
