#include "scripting/manual/TileMapManualBindings.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "actions/tilemaps/TMXLayer.h"
#include "actions/tilemaps/TMXTiledMap.h"
#include "base/Value.h"
#include "base/Vec2.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConvRecords.h"
#include "scripting/ToluaGuards.h"
#include "scripting/manual/ManualClassFunctions.h"

namespace gx {

namespace {

// gx.TMXLayer:getTileGIDAt(cell[, flags]): the gid without its flip bits, then the flip
// bits (0 when no flags argument was given).
int lua_gx_TMXLayer_getTileGIDAt(lua_State* L) {
  if (!L) return 0;
  auto* self = static_cast<TMXLayer*>(luaSelfOfType(L, "gx.TMXLayer"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_TMXLayer_getTileGIDAt");
  const int argc = luaArgCount(L);
  if (argc != 1 && argc != 2) return luaRaiseCount(L, kLuaCountFormat2, "gx.TMXLayer:getTileGIDAt", argc, 1);
  Vec2 cell;
  if (!luaconv_read_vec2(L, 2, &cell, "gx.TMXLayer:getTileGIDAt")) return 0;
  int32_t flagsIn = 0;
  if (argc == 2 && !luaconv_read_int32(L, 3, &flagsIn, "gx.TMXLayer:getTileGIDAt")) return 0;
  uint32_t flags = static_cast<uint32_t>(flagsIn);
  const uint32_t gid = self->getTileGIDAt(cell, argc == 2 ? &flags : nullptr);
  lua_pushnumber(L, static_cast<lua_Number>(gid));
  lua_pushnumber(L, static_cast<lua_Number>(argc == 2 ? flags : 0u));
  return 2;
}

// One cell value of a setTiles table. Negative values down to -2^31 stand for their
// 32-bit pattern (combined flip bits); anything else outside 0 .. 2^32 - 1 is empty.
uint32_t tileMapBindingCell(lua_Number value) {
  const double whole = std::trunc(static_cast<double>(value));
  if (!(whole >= -2147483648.0 && whole <= 4294967295.0)) return 0;
  return static_cast<uint32_t>(static_cast<int64_t>(whole));
}

// gx.TMXLayer:setTiles(gids): the layer takes a new cell array. The array always
// covers the layer's cells (missing entries are empty), so a short table never lets
// the layer read past it.
int lua_gx_TMXLayer_setTiles(lua_State* L) {
  if (!L) return 0;
  auto* self = static_cast<TMXLayer*>(luaSelfOfType(L, "gx.TMXLayer"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_TMXLayer_setTiles");
  const int argc = luaArgCount(L);
  if (argc != 1) return luaRaiseCount(L, kLuaCountFormat2, "gx.TMXLayer:setTiles", argc, 1);
  if (!lua_istable(L, 2)) {
    if (lua_isnumber(L, 2)) return luaL_error(L, "Table's len equal 0");
    return luaRaiseBadArguments(L, "lua_gx_TMXLayer_setTiles", "gx.TMXLayer:setTiles", "number array");
  }
  const size_t length = lua_objlen(L, 2);
  if (length == 0) return luaL_error(L, "Table's len equal 0");
  const size_t cells = self->getCellCount() > 0 ? static_cast<size_t>(self->getCellCount()) : 0;
  const size_t count = length > cells ? length : cells;
  auto* tiles = static_cast<uint32_t*>(std::calloc(count, sizeof(uint32_t)));
  if (!tiles) return luaL_error(L, "Allocate uint32_t array in the lua_gx_TMXLayer_setTiles failed!");
  // Raw reads: no metamethod can raise between the allocation and the hand-over.
  for (size_t i = 0; i < length; ++i) {
    lua_rawgeti(L, 2, static_cast<int>(i + 1));
    tiles[i] = tileMapBindingCell(lua_isnumber(L, -1) ? lua_tonumber(L, -1) : 0);
    lua_pop(L, 1);
  }
  self->setTiles(tiles);
  lua_settop(L, 1);
  return 1;
}

// gx.TMXTiledMap:getPropertiesForGID(gid): nil for a gid without properties.
int lua_gx_TMXTiledMap_getPropertiesForGID(lua_State* L) {
  if (!L) return 0;
  auto* self = static_cast<TMXTiledMap*>(luaSelfOfType(L, "gx.TMXTiledMap"));
  if (!self) return luaRaiseNullObject(L, LuaNullObjectText::Cobj, "lua_gx_TMXTiledMap_getPropertiesForGID");
  const int argc = luaArgCount(L);
  if (argc != 1) return luaRaiseCount(L, kLuaCountFormat2, "gx.TMXTiledMap:getPropertiesForGID", argc, 1);
  int32_t gid = 0;
  if (!luaconv_read_int32(L, 2, &gid, "gx.TMXTiledMap:getPropertiesForGID")) return 0;
  luaPushValueOrNil(L, self->getPropertiesForGID(gid));
  return 1;
}

}  // namespace

void addTileMapManualBindings(lua_State* L) {
  if (!L) return;
  luaAddClassFunctions(L, "gx.TMXTiledMap",
                       {{"getPropertiesForGID", luaGuarded<lua_gx_TMXTiledMap_getPropertiesForGID>}});
  luaAddClassFunctions(L, "gx.TMXLayer",
                       {{"getTileGIDAt", luaGuarded<lua_gx_TMXLayer_getTileGIDAt>},
                        {"setTiles", luaGuarded<lua_gx_TMXLayer_setTiles>}});
}

}  // namespace gx
