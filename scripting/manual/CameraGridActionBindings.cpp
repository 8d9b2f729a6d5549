/*
 * Gives Lua the reverse of camera and grid actions and the spherical coordinates of the orbit
 * camera. Each binding checks self against its Lua class name, then the argument count, and only
 * then calls the engine object and pushes the results. The two add functions put the bindings into
 * their class tables, each wrapped in luaGuarded, and do nothing for a null state.
 */
#include "scripting/manual/ActionManualBindings.h"

#include "actions/CameraActions.h"
#include "actions/GridAction.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaConvRecords.h"
#include "scripting/ToluaGuards.h"
#include "scripting/manual/ManualClassFunctions.h"

namespace gx {

namespace {

// The reverse of a camera or grid action, pushed under the class's own Lua name:
// the generated "reverse" of gx.Action would show the reversed grid action only as
// what its run-time type maps to.
template <typename ActionClass>
int cameraGridBindingReverse(lua_State* L, const char* luaType, const char* bindingName, const char* luaName) {
  // ActionClass and luaType must stand for the same class, since the cast relies on the type check
  // made by name.
  if (!L) return 0;
  auto* self = static_cast<ActionClass*>(luaSelfOfType(L, luaType));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, bindingName);
  const int argc = luaArgCount(L);
  // Self is not counted, so action:reverse() has argc 0.
  if (argc != 0) return luaRaiseCount(L, kLuaCountFormat2, luaName, argc, 0);
  luaconv_push_object(L, luaType, self->reverse());
  return 1;
}

// A Lua function gets only the state, so this one fixes the class and the names used in the error
// texts.
int tolua_gx_ActionCamera_reverse(lua_State* L) {
  return cameraGridBindingReverse<ActionCamera>(L, "gx.ActionCamera", "tolua_gx_ActionCamera_reverse",
                                                "gx.ActionCamera:reverse");
}

int tolua_gx_GridAction_reverse(lua_State* L) {
  return cameraGridBindingReverse<GridAction>(L, "gx.GridAction", "tolua_gx_GridAction_reverse",
                                              "gx.GridAction:reverse");
}

// The three numbers passed are only placeholders for the three results.
int lua_gx_OrbitCamera_sphericalRadius(lua_State* L) {
  if (!L) return 0;
  auto* self = static_cast<OrbitCamera*>(luaSelfOfType(L, "gx.OrbitCamera"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_OrbitCamera_sphericalRadius");
  const int argc = luaArgCount(L);
  // The three arguments must be present, as in camera:sphericalRadius(0, 0, 0), though their
  // values are not read.
  if (argc != 3) return luaRaiseCount(L, kLuaCountFormat2, "gx.OrbitCamera:sphericalRadius", argc, 3);
  float radius = 0;
  float zenith = 0;
  float azimuth = 0;
  self->sphericalRadius(&radius, &zenith, &azimuth);
  // The order of the pushes is the order of the Lua results: radius, zenith, azimuth.
  lua_pushnumber(L, radius);
  lua_pushnumber(L, zenith);
  lua_pushnumber(L, azimuth);
  return 3;
}

}  // namespace

void addActionReverseBindings(lua_State* L) {
  if (!L) return;
  // Putting "reverse" on each class itself makes a lookup find it ahead of the one inherited from
  // gx.Action.
  const LuaManualFunction camera[] = {{"reverse", luaGuarded<tolua_gx_ActionCamera_reverse>}};
  const LuaManualFunction grid[] = {{"reverse", luaGuarded<tolua_gx_GridAction_reverse>}};
  luaAddClassFunctions(L, "gx.ActionCamera", camera);
  luaAddClassFunctions(L, "gx.GridAction", grid);
}

void addOrbitCameraManualBindings(lua_State* L) {
  if (!L) return;
  const LuaManualFunction orbit[] = {{"sphericalRadius", luaGuarded<lua_gx_OrbitCamera_sphericalRadius>}};
  luaAddClassFunctions(L, "gx.OrbitCamera", orbit);
}

}  // namespace gx
