// The hand-written functions of "gx.Terrain": create from a terrain data table, and
// getHeight in its four forms.
#include <cstdint>

#include "3d/Terrain.h"
#include "3d/TerrainData.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "scripting/Lua3DBindings.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConv.h"
#include "scripting/ToluaGuards.h"

namespace gx {
namespace {

// Adds the hand-written create and getHeight to the "gx.Terrain" class table. A script call passes
// its class or object at index 1, so arguments begin at index 2; the argument count picks the
// form, and the value types settle which overload runs. Both functions push their results straight
// from the Terrain call.
const char kTerrainLuaType[] = "gx.Terrain";

int lua3dTerrainCreate(lua_State* L) {
  const int argc = luaArgCount(L);
  if (argc != 1 && argc != 2) return luaRaiseCount(L, kLuaCountFormat3, "gx.Terrain:create", argc, 1);
  TerrainData data;
  // Used when the call brings only the data table; a second argument replaces it.
  int32_t type = static_cast<int32_t>(Terrain::CrackFixedType::INCREASE_LOWER);
  // The table test comes first because the reader raises Lua's indexing error on a value that
  // cannot be indexed, which would bypass the bad-argument error below.
  if (!lua_istable(L, 2) || !luaconv_read_terrain_data(L, 2, &data) ||
      (argc == 2 && !luaconv_read_int32(L, 3, &type, "gx.Terrain:create")))
    return luaRaiseBadArguments(L, "lua_gx_3d_Terrain_create");
  luaconv_push_object(L, kTerrainLuaType, Terrain::create(data, static_cast<Terrain::CrackFixedType>(type)));
  return 1;
}

// (x, z); (point); (point, normal object); (x, z, normal table). With two arguments the
// point form goes first: a number fails it at its first read.
int lua3dTerrainGetHeight(lua_State* L) {
  auto* self = static_cast<Terrain*>(luaSelfOfType(L, kTerrainLuaType));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_3d_Terrain_getHeight");
  const int argc = luaArgCount(L);
  Vec2 point;
  if (argc == 1 && luaconv_read_vec2(L, 2, &point, "gx.Terrain:getHeight")) {
    lua_pushnumber(L, self->getHeight(point));
    return 1;
  }
  if (argc == 2) {
    Vec3* normalObject = nullptr;
    if (lua_istable(L, 2) && luaconv_read_vec2(L, 2, &point, "gx.Terrain:getHeight") &&
        luaconv_read_object(L, 3, "gx.Vec3", &normalObject)) {
      Vec3 normal;
      lua_pushnumber(L, self->getHeight(point, &normal));
      // A nil third argument leaves normalObject null, so the normal is computed into a local and
      // copied only when there is an object. It is also returned as the second result.
      if (normalObject) *normalObject = normal;
      luaconv_push_vec3(L, normal);
      return 2;
    }
    double x = 0;
    double z = 0;
    if (luaconv_read_number(L, 2, &x, "gx.Terrain:getHeight") && luaconv_read_number(L, 3, &z, "gx.Terrain:getHeight")) {
      lua_pushnumber(L, self->getHeight(static_cast<float>(x), static_cast<float>(z)));
      return 1;
    }
  }
  if (argc == 3) {
    double x = 0;
    double z = 0;
    if (luaconv_read_number(L, 2, &x, "gx.Terrain:getHeight") && luaconv_read_number(L, 3, &z, "gx.Terrain:getHeight") &&
        lua_istable(L, 4)) {
      Vec3 normal;
      // The table at index 4 only selects this form: it is neither read nor written, and the
      // normal comes back as the second result.
      lua_pushnumber(L, self->getHeight(static_cast<float>(x), static_cast<float>(z), &normal));
      luaconv_push_vec3(L, normal);
      return 2;
    }
  }
  // Reached by an unsupported count and also by a supported count whose values fit no form.
  return luaRaiseCount(L, kLuaCountFormat2, "gx.Terrain:getHeight", argc, 2);
}

}  // namespace

// Must run after the class table is in the registry; otherwise the lookup gives nil and nothing is
// added.
void register_3d_terrain_functions(lua_State* L) {
  lua_pushstring(L, kTerrainLuaType);
  lua_rawget(L, LUA_REGISTRYINDEX);
  if (lua_istable(L, -1)) {
    luaClassFunction(L, "create", luaGuarded<lua3dTerrainCreate>);
    luaClassFunction(L, "getHeight", luaGuarded<lua3dTerrainGetHeight>);
  }
  lua_pop(L, 1);
}

}  // namespace gx
