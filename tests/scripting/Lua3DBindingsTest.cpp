// "gx.AABB", "gx.OBB" and "gx.Ray" from Lua, and the terrain data reader.
#include <string>

#include "3d/AABB.h"
#include "3d/TerrainData.h"
#include "LuaFixture.h"
#include "scripting/EngineModules.h"
#include "scripting/Lua3DBindings.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/LuaTypeNames.h"

namespace gx::test {

// The value classes are checked mostly by asserts inside the scripts: a failing one surfaces as an
// error of run(). What Lua cannot see, such as the number of owned objects, is read from C++.
class Lua3DBindingsTest : public LuaFixture {
 protected:
  // The modules have to be installed before register_engine_modules runs on the state. Clearing
  // the stack afterwards lets the tests use absolute indexes and expect a height of 0.
  void SetUp() override {
    LuaFixture::SetUp();
    installLua3DModules();
    register_engine_modules(L());
    lua_settop(L(), 0);
  }
};

TEST_F(Lua3DBindingsTest, RegistrationAddsTheClassesAndTheirTypeNames) {
  EXPECT_STREQ(LuaTypeNames::instance().luaNameOf(typeid(AABB)), "gx.AABB");
  EXPECT_STREQ(LuaTypeNames::instance().luaNameOfClass("Ray"), "gx.Ray");
  AABB box;
  // The name comes from the object's type, so the fallback is not used; the push below relies on
  // the same lookup.
  EXPECT_STREQ(luaconv_type_name_of(&box, "fallback"), "gx.AABB");
  // A box the engine owns, pushed without handing it to Lua's collector.
  box.set(Vec3(1, 2, 3), Vec3(4, 5, 6));
  const int owned = lua3DOwnedValueObjects();
  luaconv_push_object(L(), "fallback", &box);
  lua_setglobal(L(), "engineBox");
  run("assert(tolua.type(engineBox) == 'gx.AABB' and engineBox._max.z == 6)");
  // The box lives on the C++ stack, so collecting its Lua object must not delete it. The unchanged
  // count shows that it was never taken over.
  run("engineBox = nil collectgarbage()");
  EXPECT_EQ(lua3DOwnedValueObjects(), owned);
  run("assert(type(gx.AABB.new) == 'function' and type(gx.OBB.new) == 'function' and type(gx.Ray.new) == 'function')");
  EXPECT_EQ(lua_gettop(L()), 0);
}

// The bounds are inclusive, so the corner (1, 2, 3) is contained while x = 1.5 is not. The matrix
// holds its translation in the last four numbers: moving x by 10 turns the range -1 to 5 into 9 to
// 15.
TEST_F(Lua3DBindingsTest, AABBFromLua) {
  run("b = gx.AABB:new()\n"
      "assert(b:isEmpty())\n"
      "b:set({x = -1, y = -2, z = -3}, {x = 1, y = 2, z = 3})\n"
      "assert(not b:isEmpty())\n"
      "local c = b:getCenter() assert(c.x == 0 and c.y == 0 and c.z == 0)\n"
      "assert(b._max.y == 2 and b._min.z == -3)\n"
      "assert(b:containPoint({x = 1, y = 2, z = 3}) and not b:containPoint({x = 1.5}))\n"
      "b._max = {x = 5, y = 5, z = 5} assert(b._max.x == 5)\n"
      "b:transform({1,0,0,0, 0,1,0,0, 0,0,1,0, 10,0,0,1}) assert(b._min.x == 9 and b._max.x == 15)\n"
      "assert(b:reset() == b and b:isEmpty())\n"
      "local two = gx.AABB:new({x = 0, y = 0, z = 0}, {x = 1, y = 1, z = 1}) assert(not two:isEmpty())\n"
      "assert(select('#', b:containPoint(5)) == 0)\n"  // a failed read gives no results
      "b:getCorners(nil) b:updateMinMax(nil, 3)\n");  // no vector storage: nothing happens
}

TEST_F(Lua3DBindingsTest, ObjectsMadeByNewAreDeletedWhenCollected) {
  // Counted as a difference, so objects made earlier do not matter.
  const int before = lua3DOwnedValueObjects();
  run("a = gx.AABB:new() o = gx.OBB:new() r = gx.Ray:new()");
  EXPECT_EQ(lua3DOwnedValueObjects(), before + 3);
  // The globals are the only references, so they have to be cleared before collecting can delete
  // the three objects.
  run("a, o, r = nil, nil, nil collectgarbage() collectgarbage()");
  EXPECT_EQ(lua3DOwnedValueObjects(), before);
}

TEST_F(Lua3DBindingsTest, ErrorsNameTheMethodAndItsCount) {
  struct Case {
    const char* code;
    const char* message;  // contained in the error
  };
  // The arguments are counted without self, so set({}) reports 1. An empty table and a number both
  // end in the same length error from getCorners. The two intersects cases use the dot to pass a
  // wrong self.
  const Case cases[] = {
      {"gx.AABB:new():set({})", "gx.AABB:set has wrong number of arguments: 1, was expecting 2 \n"},
      {"gx.AABB:new(1)", "gx.AABB:AABB has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.OBB:new(1, 2, 3)", "gx.OBB:OBB has wrong number of arguments: 3, was expecting 2 \n"},
      {"gx.Ray:new(1)", "gx.Ray:Ray has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.OBB:new():transform()", "gx.OBB:transform has wrong number of arguments: 0, was expecting 1 \n"},
      {"gx.Ray:new():set()", "gx.Ray:set has wrong number of arguments: 0, was expecting 2 \n"},
      {"gx.OBB:new():getCorners({})", "Table's len equal 0"},
      {"gx.OBB:new():getCorners(5)", "Table's len equal 0"},
      {"gx.OBB.intersects({}, gx.OBB:new())", "invalid 'self' in function 'lua_gx_3d_OBB_intersects'\n"},
      {"gx.Ray.intersects(5, gx.OBB:new())", "invalid 'self' in function 'lua_gx_3d_Ray_intersects'\n"},
  };
  for (const Case& c : cases) {
    const std::string error = runError(c.code);
    EXPECT_NE(error.find(c.message), std::string::npos) << c.code << " gave: " << error;
  }
  // A field read on something that is no box.
  lua_settop(L(), 0);
  // Walks gx.AABB to its ".get" table and takes the reader of _min as a plain function, so that it
  // can be called with 5 in place of a box. Through normal field syntax a number would never reach
  // it.
  lua_getglobal(L(), "gx");
  lua_getfield(L(), -1, "AABB");
  lua_getfield(L(), -1, ".get");
  lua_getfield(L(), -1, "_min");
  lua_pushnumber(L(), 5);
  // A result other than 0 means that the call raised an error, whose message is then on top of the
  // stack.
  ASSERT_NE(lua_pcall(L(), 1, 1, 0), 0);
  EXPECT_NE(std::string(lua_tostring(L(), -1)).find("invalid 'self' in function 'lua_gx_3d_get_AABB_min'\n"),
            std::string::npos)
      << lua_tostring(L(), -1);
  lua_settop(L(), 0);
}

// The ray's direction (0, 0, 3) is stored with length 1. From z = -10 it meets the box's face at z
// = -1 after 9; raised to y = 5 it misses and reports distance 0. getCorners overwrites the first
// eight entries, or adds them when the table is shorter, and leaves a ninth alone. After set, the
// center 1 less the extent 2 puts the first corner at x = -1.
TEST_F(Lua3DBindingsTest, OBBAndRayFromLua) {
  run("box = gx.OBB:new(gx.AABB:new({x = -1, y = -1, z = -1}, {x = 1, y = 1, z = 1}))\n"
      "assert(box._extents.x == 1 and box._xAxis.x == 1 and box._center.z == 0)\n"
      "assert(box:containPoint({x = 1, y = 1, z = 1}) and not box:containPoint({x = 1.01}))\n"
      "local far = gx.OBB:new(gx.AABB:new({x = 5, y = -1, z = -1}, {x = 7, y = 1, z = 1}))\n"
      "assert(not box:intersects(far) and box:intersects(box))\n"
      "assert(select('#', box:intersects({})) == 0)\n"
      "local ray = gx.Ray:new({x = 0, y = 0, z = -10}, {x = 0, y = 0, z = 3})\n"
      "assert(ray._direction.z == 1)\n"
      "local hit, d = ray:intersects(box) assert(hit == true and math.abs(d - 9) < 1e-5)\n"
      "ray:set({x = 0, y = 5, z = -10}, {x = 0, y = 0, z = 1})\n"
      "hit, d = ray:intersects(box) assert(hit == false and d == 0)\n"
      "local corners = box:getCorners({{x = 9, y = 9, z = 9}})\n"
      "assert(#corners == 8 and corners[1].x == -1 and corners[1].y == 1 and corners[8].z == -1)\n"
      "local many = box:getCorners({1, 2, 3, 4, 5, 6, 7, 8, {x = 4, y = 5, z = 6}})\n"
      "assert(#many == 9 and many[9].y == 5 and many[4].x == 1)\n"
      "local empty = gx.OBB:new(nil, 0) assert(empty._extents.x == 0 and empty._xAxis.x == 0)\n"
      "box:set({x = 1, y = 0, z = 0}, {x = 1, y = 0, z = 0}, {x = 0, y = 1, z = 0}, {x = 0, y = 0, z = 1},"
      "        {x = 2, y = 2, z = 2})\n"
      "assert(box:getCorners({0})[1].x == -1)\n"
      "assert(box:reset() == box and box._extents.x == 0)\n");
}

TEST_F(Lua3DBindingsTest, TerrainDataDefaultsAndDetailMaps) {
  ASSERT_EQ(luaL_dostring(L(), "return {}"), 0);
  TerrainData data;
  // A value that is not the default shows that a missing field is overwritten with 2 and not just
  // left alone.
  data._mapHeight = 77;
  ASSERT_TRUE(luaconv_read_terrain_data(L(), 1, &data));
  EXPECT_EQ(data._chunkSize.width, 32);
  EXPECT_EQ(data._chunkSize.height, 32);
  EXPECT_FLOAT_EQ(data._mapHeight, 2);
  EXPECT_FLOAT_EQ(data._mapScale, 0.1f);
  EXPECT_EQ(data._detailMapAmount, 0);
  EXPECT_FLOAT_EQ(data._skirtHeightRatio, 1);
  EXPECT_EQ(data._heightMapSrc, "");
  // The next table has to land at index 1 again, where the reader is told to look.
  lua_settop(L(), 0);

  // Lua's maps[i] fills _detailMaps[i - 1], so maps[4] ends up in slot 3 as "d4". The string in
  // maps[2] is skipped, which leaves slot 1 as it was. The number 3 is read as the text "3", and
  // 4.9 is cut to 4.
  ASSERT_EQ(luaL_dostring(L(),
                          "local maps = {} for i = 1, 5 do maps[i] = {_detailMapSrc = 'd' .. i, _detailMapSize = i} end\n"
                          "maps[2] = 'not a table'\n"
                          "return {_chunkSize = {width = 16, height = 8}, _heightMapSrc = 'h.png', _alphaMapSrc = 3,"
                          " _detailMaps = maps, _mapHeight = 5, _detailMapAmount = 4.9}"),
            0);
  TerrainData out;
  out._detailMaps[1]._detailMapSrc = "kept";
  ASSERT_TRUE(luaconv_read_terrain_data(L(), 1, &out));
  EXPECT_EQ(out._chunkSize.width, 16);
  EXPECT_EQ(out._heightMapSrc, "h.png");
  EXPECT_EQ(out._alphaMapSrc, "3");
  EXPECT_EQ(out._detailMaps[0]._detailMapSrc, "d1");
  EXPECT_EQ(out._detailMaps[1]._detailMapSrc, "kept");
  EXPECT_EQ(out._detailMaps[3]._detailMapSrc, "d4");
  EXPECT_FLOAT_EQ(out._detailMaps[3]._detailMapSize, 4);
  EXPECT_EQ(out._detailMapAmount, 4);
  // Only the table itself is left: the reader has popped every field it fetched, including those
  // of the nested tables.
  EXPECT_EQ(lua_gettop(L()), 1);
}

}  // namespace gx::test
