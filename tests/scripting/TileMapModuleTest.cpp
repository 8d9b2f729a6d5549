// Tile maps as scripts see them: the TMX descriptions, layers and maps and the tile map
// atlas of module "gx" with their hand-written additions, and module "gxexp"'s maps and
// layers, on a headless GL context with the tile-map fixtures.
#include <climits>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "GLTestSupport.h"
#include "actions/tilemaps/FastTMXTiledMap.h"
#include "actions/tilemaps/TMXTiledMap.h"
#include "base/AutoreleasePool.h"
#include "scripting/CoreModule.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/auto/audioengine/audioengine_bindings.h"
#include "scripting/auto/gxexp/gxexp_bindings.h"
#include "scripting/manual/ManualRegistration.h"

namespace gx::test {
namespace {

// As with the sprite lists, the tests pass each length by hand. The last list repeats two names of
// the second one; the module name given with it tells the families apart.
const char* const kTMXInfoClasses[] = {"TMXObjectGroup", "TMXLayerInfo", "TMXTilesetInfo", "TMXMapInfo"};
const char* const kTileMapClasses[] = {"TMXLayer", "TMXTiledMap", "TileMapAtlas"};
const char* const kExperimentalClasses[] = {"TMXTiledMap", "TMXLayer"};

// Resolves the ".." in the path when the folder exists and otherwise keeps the path as it was
// built. The closing slash lets scripts append a bare file name.
std::string tileMapTestFixtures() {
  std::string folder = std::string(GX_SCRIPTING_TEST_DIR) + "/../actions/fixtures/tilemaps";
  // realpath writes into this buffer, which must hold PATH_MAX bytes.
  char resolved[PATH_MAX];
  if (realpath(folder.c_str(), resolved)) folder = resolved;
  return folder + "/";
}

class TileMapModuleTest : public LuaGLPixelTest {
 protected:
  // Besides the generated module, the hand-written bindings are set as the registrar of their own
  // step, so scripts get both.
  void installCoreModule() override {
    installLuaCoreModule();
    setLuaCoreRegistrar(LuaCoreStep::ManualBindings, register_gx_manual);
  }
  void SetUp() override {
    LuaGLPixelTest::SetUp();
    // As in the sprite fixture, a fatal failure in the base SetUp does not leave this function by
    // itself.
    if (HasFatalFailure()) return;
    // Lua copies the string, so the temporary may end with this statement.
    lua_pushstring(L(), tileMapTestFixtures().c_str());
    lua_setglobal(L(), "fixtures");
  }
  void expectErrors(const std::vector<std::pair<const char*, const char*>>& cases) {
    for (const auto& c : cases) {
      const std::string error = runError(c.first);
      EXPECT_TRUE(endsWithBindingError(error, c.second)) << c.first << " -> " << error;
    }
  }
};

TEST_F(TileMapModuleTest, DescriptionScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("tmx_info.lua", kTMXInfoClasses, 4), "");
}

TEST_F(TileMapModuleTest, MapScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("tilemaps.lua", kTileMapClasses, 3), "");
}

TEST_F(TileMapModuleTest, ExperimentalScriptCallsEveryRegisteredName) {
  // The extra argument selects table "gxexp", since the class names alone also exist in "gx".
  EXPECT_EQ(uncalledAfter("gxexp_tmx.lua", kExperimentalClasses, 2, "gxexp"), "");
}

TEST_F(TileMapModuleTest, ErrorTexts) {
  // Builds the same map in both families. All names are globals, so the error rows can use them in
  // chunks of their own.
  run("mapInfo = gx.TMXMapInfo:create(fixtures .. 'orthogonal.tmx')\n"
      "ti, li = mapInfo:getTilesets()[1], mapInfo:getLayers()[1]\n"
      "map = gx.TMXTiledMap:create(fixtures .. 'orthogonal.tmx') layer = map:getLayer('l')\n"
      "xmap = gxexp.TMXTiledMap:create(fixtures .. 'orthogonal.tmx') xlayer = xmap:getLayer('l')\n");
  // setTileGID is tried with too few arguments, too many, and the right number with a wrong type;
  // all three give the count message. setTiles treats the number 5 like an empty table, but
  // rejects a string as an invalid argument. setUserObject refuses mapInfo, which fits the check
  // in Values that a map description has no retain.
  expectErrors({
      {"mapInfo:setLayers(5)", "invalid arguments in function 'lua_gx_TMXMapInfo_setLayers'"},
      {"gx.TMXMapInfo:create()", "gx.TMXMapInfo:create has wrong number of arguments: 0, was expecting 1\n "},
      {"gx.Node:create():setUserObject(mapInfo)", "invalid arguments in function 'lua_gx_Node_setUserObject'"},
      {"layer:setTileGID(1)", "gx.TMXLayer:setTileGID has wrong number of arguments: 1, was expecting 2 \n"},
      {"layer:setTileGID(1, {x = 0, y = 0}, 0, 0)",
       "gx.TMXLayer:setTileGID has wrong number of arguments: 4, was expecting 2 \n"},
      {"layer:setTileGID({}, {x = 0, y = 0})",
       "gx.TMXLayer:setTileGID has wrong number of arguments: 2, was expecting 2 \n"},
      {"gx.TMXLayer:create(ti, nil, mapInfo)", "invalid arguments in function 'lua_gx_TMXLayer_create'"},
      {"gx.TMXLayer:create(ti, li, nil)", "invalid arguments in function 'lua_gx_TMXLayer_create'"},
      {"gx.TMXLayer:new():initWithTilesetInfo(ti, nil, mapInfo)",
       "invalid arguments in function 'lua_gx_TMXLayer_initWithTilesetInfo'"},
      {"layer:getTileGIDAt()", "gx.TMXLayer:getTileGIDAt has wrong number of arguments: 0, was expecting 1 \n"},
      {"layer:setTiles({})", "Table's len equal 0"},
      {"layer:setTiles(5)", "Table's len equal 0"},
      {"layer:setTiles('abc')", "invalid arguments in function 'lua_gx_TMXLayer_setTiles'"},
      {"layer:setTiles({1}, 2)", "gx.TMXLayer:setTiles has wrong number of arguments: 2, was expecting 1 \n"},
      {"map:getPropertiesForGID()",
       "gx.TMXTiledMap:getPropertiesForGID has wrong number of arguments: 0, was expecting 1 \n"},
      {"gx.TMXTiledMap.getPropertiesForGID(nil, 1)",
       "invalid 'cobj' in function 'lua_gx_TMXTiledMap_getPropertiesForGID'"},
      // Self is read first: the class table is no layer.
      {"gxexp.TMXLayer:setTileGID(1)", "invalid 'cobj' in function 'lua_gx_experimental_TMXLayer_setTileGID'"},
      {"xlayer:setTileGID(1)", "gxexp.TMXLayer:setTileGID has wrong number of arguments: 1, was expecting 2 \n"},
      {"gxexp.TMXTiledMap:create()", "gxexp.TMXTiledMap:create has wrong number of arguments: 0, was expecting 1\n "},
      {"gxexp.TMXLayer:create(ti, nil, mapInfo)", "invalid arguments in function 'lua_gx_experimental_TMXLayer_create'"},
      {"xlayer:setupTileSprite(nil, {x = 0, y = 0}, 1)",
       "invalid arguments in function 'lua_gx_experimental_TMXLayer_setupTileSprite'"},
      {"xmap:getPropertiesForGID('x')", "invalid arguments in function 'lua_gx_experimental_TMXTiledMap_getPropertiesForGID'"},
  });
}

TEST_F(TileMapModuleTest, Values) {
  // next() raises an error on anything but a table, so the second "nil" of lookups shows that a
  // missing object gives an empty table, while a missing property gives plain nil. rawget looks at
  // the class table alone and so tells a class's own "new" from an inherited one.
  run("local mapInfo = gx.TMXMapInfo:new() local layerInfo = gx.TMXLayerInfo:new()\n"
      "retain = tostring(mapInfo.retain) .. ' ' .. tostring(layerInfo.retain == gx.Ref.retain)\n"
      "local group = gx.TMXObjectGroup:new()\n"
      "lookups = tostring(group:getProperty('none')) .. ' ' .. tostring(next(group:getObject('none')))\n"
      "local info = gx.TMXMapInfo:create(fixtures .. 'orthogonal.tmx')\n"
      "created = tostring(gx.TMXLayer:create(nil, info:getLayers()[1], info))\n"
      "local atlas = gx.TileMapAtlas:create(fixtures .. 'tiles.png', fixtures .. 'tilemap_24.tga', 4, 4)\n"
      "local far = atlas:getTileAt({x = 1e6, y = 0})\n"
      "farColour = far.r .. ' ' .. far.g .. ' ' .. far.b\n"
      "local xmap = gxexp.TMXTiledMap:create(fixtures .. 'objects.tmx')\n"
      "xtypes = tolua.type(xmap:getLayer('props')) .. ' ' .. tostring(xmap:getPropertiesForGID(999)) .. ' ' ..\n"
      "  tostring(rawget(gxexp.TMXTiledMap, 'new')) .. ' ' .. type(rawget(gxexp.TMXLayer, 'new'))\n");
  EXPECT_EQ(global("retain"), "nil true");
  EXPECT_EQ(global("lookups"), "nil nil");
  // A nil tileset description gives no layer and no error, unlike a nil layer or map description,
  // which ErrorTexts expects to raise one.
  EXPECT_EQ(global("created"), "nil");
  // A position far outside the map reads as black.
  EXPECT_EQ(global("farColour"), "0 0 0");
  // An unknown tile id has no properties. The experimental map has no "new" of its own but its
  // layer has one, which is why the next test makes only the layer that way.
  EXPECT_EQ(global("xtypes"), "gxexp.TMXLayer nil nil function");
}

// Objects made by "new" take every function without arguments without harm (the
// sanitizer build checks).
TEST_F(TileMapModuleTest, FreshObjectsTakeEveryCallWithoutArguments) {
  // The two lists are matched by position, so entry i of one must be an object of the class at
  // entry i of the other. Keys that start with a dot are left out along with the "__" ones. Failed
  // calls are caught by pcall and still counted.
  run("local made = {gx.TMXObjectGroup:new(), gx.TMXLayerInfo:new(), gx.TMXTilesetInfo:new(), gx.TMXMapInfo:new(),\n"
      "  gx.TMXLayer:new(), gx.TMXTiledMap:new(), gx.TileMapAtlas:new(), gxexp.TMXLayer:new()}\n"
      "local tables = {gx.TMXObjectGroup, gx.TMXLayerInfo, gx.TMXTilesetInfo, gx.TMXMapInfo, gx.TMXLayer,\n"
      "  gx.TMXTiledMap, gx.TileMapAtlas, gxexp.TMXLayer}\n"
      "calls = 0\n"
      "for i, object in ipairs(made) do\n"
      "  local names = {}\n"
      "  for k, f in pairs(tables[i]) do if type(f) == 'function' and k:sub(1, 2) ~= '__' and k:sub(1, 1) ~= '.'\n"
      "    and k ~= 'new' then names[#names + 1] = k end end\n"
      "  table.sort(names)\n"
      "  for _, k in ipairs(names) do pcall(tables[i][k], object) calls = calls + 1 end\n"
      "end\n");
  // The total over the eight class tables, to be updated when one of them gains or loses a
  // function.
  EXPECT_EQ(global("calls"), "122");
}

// The "gxexp" step registered last: both families keep their run-time types, and the
// plain class names lead to the "gxexp" types.
TEST_F(TileMapModuleTest, TypeNamesOfBothFamilies) {
  auto& names = LuaTypeNames::instance();
  // This lookup goes by C++ type, so two classes with the same short name in different namespaces
  // stay apart. The lookup by class name below can lead to only one of them.
  EXPECT_STREQ(names.luaNameOf(typeid(gx::TMXTiledMap)), "gx.TMXTiledMap");
  EXPECT_STREQ(names.luaNameOf(typeid(gx::experimental::TMXTiledMap)), "gxexp.TMXTiledMap");
  EXPECT_STREQ(names.luaNameOfClass("TMXTiledMap"), "gxexp.TMXTiledMap");
  EXPECT_STREQ(names.luaNameOfClass("TMXLayer"), "gxexp.TMXLayer");
  // A map's layers pushed as plain nodes still arrive under their own family's type.
  run("local a = gx.TMXTiledMap:create(fixtures .. 'orthogonal.tmx')\n"
      "local b = gxexp.TMXTiledMap:create(fixtures .. 'orthogonal.tmx')\n"
      "children = tolua.type(a:getChildren()[1]) .. ' ' .. tolua.type(b:getChildren()[1])\n");
  EXPECT_EQ(global("children"), "gx.TMXLayer gxexp.TMXLayer");
}

// The audio engine's registration and the TMX registration share table "gxexp": each
// adds to it, in either order.
TEST_F(TileMapModuleTest, AudioAndTileMapRegistrationsShareTheTableInEitherOrder) {
  // Run after each order of registration: all four class tables must be there at once.
  const char* const check =
      "shared = tostring(type(gxexp.TMXTiledMap) == 'table' and type(gxexp.TMXLayer) == 'table' and\n"
      "  type(gxexp.AudioEngine) == 'table' and type(gxexp.AudioProfile) == 'table')\n";
  // Keeps a reference to the table itself. Comparing it afterwards shows that the registration
  // added to the table and did not put a new one in its place.
  run("before = gxexp");
  register_audio_module(L());
  run(check);
  EXPECT_EQ(global("shared"), "true");
  run("same = tostring(gxexp == before)");
  EXPECT_EQ(global("same"), "true");

  // Starts the other order from no table at all, so the audio registration has to create it.
  run("gxexp = nil");
  register_audio_module(L());
  // Confirms that the tile map classes are really absent first; otherwise the next check could
  // pass without the second registration doing anything.
  run("audioOnly = tostring(gxexp.AudioEngine ~= nil and gxexp.TMXTiledMap == nil) before = gxexp");
  EXPECT_EQ(global("audioOnly"), "true");
  register_experimental_module(L());
  run(check);
  EXPECT_EQ(global("shared"), "true");
  run("same = tostring(gxexp == before)");
  EXPECT_EQ(global("same"), "true");
}

// Layers made from a parsed description take its cells: neither a second layer nor the
// description frees them again (the sanitizer build checks), and the second layer has
// no cells of its own.
TEST_F(TileMapModuleTest, LayersMadeFromOneDescriptionDoNotShareCells) {
  // The first description is used up by layer one, so two reads 0 and three, of the other family,
  // has no tile. A fresh description lets the experimental family go first: x1 has a sprite at the
  // origin and x2 has nothing.
  run("local info = gx.TMXMapInfo:create(fixtures .. 'orthogonal.tmx')\n"
      "local ti, li = info:getTilesets()[1], info:getLayers()[1]\n"
      "local one = gx.TMXLayer:create(ti, li, info)\n"
      "local two = gx.TMXLayer:create(ti, li, info)\n"
      "local three = gxexp.TMXLayer:create(ti, li, info)\n"
      "cells = one:getTileGIDAt({x = 0, y = 0}) .. ' ' .. two:getTileGIDAt({x = 0, y = 0}) .. ' ' ..\n"
      "  tostring(three:getTileAt({x = 0, y = 0}))\n"
      "local xinfo = gx.TMXMapInfo:create(fixtures .. 'orthogonal.tmx')\n"
      "local x1 = gxexp.TMXLayer:create(xinfo:getTilesets()[1], xinfo:getLayers()[1], xinfo)\n"
      "local x2 = gxexp.TMXLayer:create(xinfo:getTilesets()[1], xinfo:getLayers()[1], xinfo)\n"
      "xcells = tolua.type(x1:getTileAt({x = 0, y = 0})) .. ' ' .. tostring(x2:getTileAt({x = 0, y = 0}))\n"
      "collectgarbage('collect')\n");
  EXPECT_EQ(global("cells"), "1 0 nil");
  EXPECT_EQ(global("xcells"), "gx.Sprite nil");
  // Lets the pool drop its references to the layers and descriptions, so that the last collection
  // runs after the native side has let go.
  PoolManager::getInstance()->getCurrentPool()->clear();
  run("collectgarbage('collect')");
}

// setTiles: the layer keeps an array covering all its cells, however short the table;
// values outside the 32-bit range leave a cell empty, negative ones keep their bits.
TEST_F(TileMapModuleTest, SetTilesCoversTheWholeLayer) {
  // Six values for a layer of 4 x 3 cells. The loop reads row by row: i = 5 is x 1, y 1. Each cell
  // is printed as tile id, a slash and its flags.
  run("local layer = gx.TMXTiledMap:create(fixtures .. 'orthogonal.tmx'):getLayer('l')\n"
      "layer:setTiles({2, -2147483647, 1e20, 0 / 0, 'x', 4294967295})\n"
      "local out = {}\n"
      "for i = 0, 11 do local g, f = layer:getTileGIDAt({x = i % 4, y = math.floor(i / 4)}, 0)\n"
      "  out[#out + 1] = g .. '/' .. f end\n"
      "cells = table.concat(out, ' ')\n");
  // The upper three bits are flags and the lower 29 the id. -2147483647 has the bits 0x80000001,
  // so it reads as id 1 with flag 2147483648; 4294967295 has all bits set and splits into
  // 536870911 and 3758096384. 1e20, not-a-number and the string leave their cells empty, as do the
  // six cells the table does not reach.
  EXPECT_EQ(global("cells"), "2/0 1/2147483648 0/0 0/0 0/0 536870911/3758096384 0/0 0/0 0/0 0/0 0/0 0/0");
}

}  // namespace
}  // namespace gx::test
