// Registration of the 3D bindings and the terrain data reader.
#include "3d/TerrainData.h"
#include "gx_3d_bindings.h"
#include "scripting/Lua3DBindings.h"
#include "scripting/LuaConvRecords.h"
#include "scripting/LuaModuleHooks.h"

namespace gx {

// Registers the 3D bindings in a Lua state and turns a script's terrain table into a TerrainData.
// Registration begins with register_3d_module, because the two hand-written steps look up class
// tables in the registry and add nothing where one is absent. The reader stands apart from that:
// it fills the output key by key, with the helpers for text and number fields supplying the
// fallbacks.
int register_3d_modules(lua_State* L) {
  lua_pushliteral(L, "_G");
  lua_rawget(L, LUA_GLOBALSINDEX);
  if (lua_istable(L, -1)) {
    register_3d_module(L);
    register_3d_manual_functions(L);
    register_3d_terrain_functions(L);
    register_3d_math_classes(L);
  }
  lua_pop(L, 1);
  return 1;
}

void installLua3DModules() { setLuaEngineRegistrar(LuaEngineStep::ThreeDModules, register_3d_modules); }

}  // namespace gx

namespace {

// A string or number field as text, else "".
std::string luaTerrainText(lua_State* L, int index, const char* key) {
  lua_getfield(L, index, key);
  std::string text;
  const int type = lua_type(L, -1);
  // Other types are skipped because lua_tolstring returns null for them. A number is converted on
  // the stack only, so the script's table keeps its number.
  if (type == LUA_TSTRING || type == LUA_TNUMBER) {
    size_t length = 0;
    const char* bytes = lua_tolstring(L, -1, &length);
    text.assign(bytes, length);
  }
  lua_pop(L, 1);
  return text;
}

double luaTerrainNumber(lua_State* L, int index, const char* key, double def) {
  double value = def;
  gx::luaconv::fieldNumber(L, index, key, &value);
  return value;
}

}  // namespace

bool luaconv_read_terrain_data(lua_State* L, int index, gx::TerrainData* out) {
  if (!L || !out) return false;
  lua_getfield(L, index, "_chunkSize");
  // Size(32, 32) covers both a missing key and a value that cannot be read as a size.
  if (lua_isnil(L, -1) || !luaconv_read_size(L, lua_gettop(L), &out->_chunkSize)) out->_chunkSize = gx::Size(32, 32);
  lua_pop(L, 1);
  out->_heightMapSrc = luaTerrainText(L, index, "_heightMapSrc");
  out->_alphaMapSrc = luaTerrainText(L, index, "_alphaMapSrc");

  lua_getfield(L, index, "_detailMaps");
  if (lua_istable(L, -1)) {
    const int maps = lua_gettop(L);
    for (int k = 0; k < gx::TerrainData::kMaxDetailMaps; ++k) {
      // Lua lists start at 1, so slot k = 0 comes from entry 1. An entry that is not a table
      // leaves its slot untouched.
      lua_rawgeti(L, maps, k + 1);
      if (lua_istable(L, -1)) {
        const int entry = lua_gettop(L);
        out->_detailMaps[k]._detailMapSrc = luaTerrainText(L, entry, "_detailMapSrc");
        out->_detailMaps[k]._detailMapSize = static_cast<float>(luaTerrainNumber(L, entry, "_detailMapSize", 0));
      }
      lua_pop(L, 1);
    }
  }
  lua_pop(L, 1);

  out->_mapHeight = static_cast<float>(luaTerrainNumber(L, index, "_mapHeight", 2));
  out->_mapScale = static_cast<float>(luaTerrainNumber(L, index, "_mapScale", 0.1));
  out->_detailMapAmount = gx::luaconv::toInt32(luaTerrainNumber(L, index, "_detailMapAmount", 0));
  out->_skirtHeightRatio = static_cast<float>(luaTerrainNumber(L, index, "_skirtHeightRatio", 1));
  return true;
}
