#include "scripting/manual/ManualRegistration.h"

#include "scripting/LuaHeaders.h"
#include "scripting/manual/ActionManualBindings.h"
#include "scripting/manual/DrawingBindings.h"
#include "scripting/manual/EventListenerBindings.h"
#include "scripting/manual/GLProgramBindings.h"
#include "scripting/manual/LabelBindings.h"
#include "scripting/manual/LayerBindings.h"
#include "scripting/manual/MenuBindings.h"
#include "scripting/manual/MoreServiceManualBindings.h"
#include "scripting/manual/NodeBindings.h"
#include "scripting/manual/ServiceManualBindings.h"
#include "scripting/manual/SpriteBindings.h"
#include "scripting/manual/TileMapManualBindings.h"

namespace gx {

int register_gx_manual(lua_State* L) {
  if (!L) return 0;
  // Families in the order of their first class; within a family its classes keep
  // their order. No two families set the same name on one class, so a later family
  // never replaces an earlier one's function.
  addNodeManualBindings(L);       // gx.Node (gx.Scene gains nothing)
  addLayerManualBindings(L);      // gx.Layer
  addMenuManualBindings(L);       // gx.MenuItem, the item classes, gx.Menu, gx.LayerMultiplex
  addServiceManualBindings(L);    // gx.Scheduler, gx.FileUtils
  addActionManualBindings(L);     // gx.Sequence, gx.CallFunc, gx.Spawn, the splines, gx.BezierBy, gx.BezierTo, gx.ActionFloat
  addDrawingManualBindings(L);    // the drawing, batch, streak, atlas-node and particle classes
  addSpriteManualBindings(L);     // gx.Sprite, gx.AutoPolygon, gx.PolygonInfo
  addGLProgramManualBindings(L);  // gx.GLProgram, gx.Texture2D, gx.GLProgramState, gx.TextureCache
  addEventListenerManualBindings(L);  // keyboard, touch, mouse, custom and acceleration listeners
  addActionReverseBindings(L);        // gx.ActionCamera, gx.GridAction
  addMoreServiceManualBindings(L);    // gx.UserDefault, gx.Console, gx.Application
  addLabelManualBindings(L);          // gx.Label
  addTileMapManualBindings(L);        // gx.TMXTiledMap, gx.TMXLayer
  addOrbitCameraManualBindings(L);    // gx.OrbitCamera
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
