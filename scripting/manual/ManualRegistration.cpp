#include "scripting/manual/ManualRegistration.h"

#include "scripting/LuaHeaders.h"
#include "scripting/manual/NodeBindings.h"

namespace gx {

int register_gx_manual(lua_State* L) {
  if (!L) return 0;
  // Families in their fixed order; a later name replaces an earlier one of the same class.
  addNodeManualBindings(L);  // gx.Node (gx.Scene gains nothing)
  // Layer input (gx.Layer): entry function to be wired here.
  // Menu items and menus: entry function to be wired here.
  // Scheduler: entry function to be wired here.
  // Actions (Sequence, CallFunc, Spawn, splines, Bezier): entry function to be wired here.
  // DrawNode, Sprite, LayerColor, LayerMultiplex, ParticleSystem: entry functions to be wired here.
  // FileUtils, UserDefault: entry function to be wired here.
  // GLProgram, Texture2D, SpriteBatchNode: entry functions to be wired here.
  // Event listeners (keyboard, touch, mouse, custom, acceleration): entry function to be wired here.
  // ActionCamera, GridAction, blend functions, Label, TMX, Console, GLProgramState, OrbitCamera,
  // Application, TextureCache, GLView, Camera, Properties, AutoPolygon, PolygonInfo, ActionFloat:
  // entry functions to be wired here.
  return 0;
}

int register_cc_utils(lua_State* L) {
  if (!L) return 0;
  tolua_open(L);
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  tolua_module(L, "gx", 0);
  tolua_beginmodule(L, "gx");
  tolua_module(L, "utils", 0);
  tolua_beginmodule(L, "utils");
  addNodeUtilsBindings(L);
  tolua_endmodule(L);
  tolua_endmodule(L);
  tolua_endmodule(L);
  return 0;
}

}  // namespace gx
