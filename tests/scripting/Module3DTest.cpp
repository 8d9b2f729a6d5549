// The 3D classes of module "gx" as scripts see them after the engine modules' 3D
// step: model sprites, meshes, bundles, skeletons, animations, cube textures and 3D
// materials, generated and hand-written, on a headless GL context with models from
// our model writer.
#include <string>
#include <utility>
#include <vector>

#include "3d/Animation3D.h"
#include "3d/Bundle3D.h"
#include "3d/Sprite3D.h"
#include "3d/Sprite3DCache.h"
#include "3d/Sprite3DFixture.h"
#include "GLTestSupport.h"
#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/ScriptEngineManager.h"
#include "renderer/Image.h"
#include "scripting/CoreModule.h"
#include "scripting/EngineModules.h"
#include "scripting/Lua3DBindings.h"
#include "scripting/LuaModuleHooks.h"

namespace gx::test {
namespace {

// The tests pass these lists with their lengths written out, 5 for this one, so a name added here
// needs the number in its test raised too.
const char* const kSpriteClasses[] = {"Sprite3D", "Mesh", "AttachNode", "Sprite3DCache", "Bundle3D"};
const char* const kAnimationClasses[] = {"Animation3D", "Skeleton3D"};
const char* const kTextureMaterialClasses[] = {"TextureCube", "Sprite3DMaterial"};
const char* const kAnimateClasses[] = {"Animate3D"};
const char* const kBillBoardSkyboxClasses[] = {"BillBoard", "Skybox"};
const char* const kTerrainClasses[] = {"Terrain"};

// Three unit squares side by side, each its own part, so a sprite has mesh indices 0 to 2.
// Expected values further down rest on this shape: the box ends at x = 3, and 3 squares of 2
// triangles give 18 corners.
std::string module3dThreeMeshes() {
  const std::vector<model3d::Quad> quads = {{0, 0, 1, 1}, {1, 0, 2, 1}, {2, 0, 3, 1}};
  return model3d::model(
      {model3d::mesh("PNT", quads, {"p0", "p1", "p2"})}, {},
      {model3d::node("root", {model3d::part("p0", "m"), model3d::part("p1", "m"), model3d::part("p2", "m")})});
}

// One clip, "walk", with a single bone that moves from x = 0 to x = 4, doubles its scale and makes
// a half turn about z between its two keyframes.
std::string module3dAnimation() {
  return R"({"version": "0.6", "animations": [{"id": "walk", "length": 2, "bones": [
      {"boneId": "b", "keyframes": [
        {"keytime": 0, "rotation": [0,0,0,1], "scale": [1,1,1], "translation": [0,0,0]},
        {"keytime": 1, "rotation": [0,0,1,0], "scale": [2,2,2], "translation": [4,0,0]}]}]}]})";
}

// Generated module "gx" and the engine modules' 3D step; scripts get a three-mesh
// model and a 4 x 4 picture.
class Module3DTest : public LuaGLPixelTest {
 protected:
  void installCoreModule() override { installLuaCoreModule(); }
  void SetUp() override {
    LuaGLPixelTest::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so without this check
    // the rest would run on a half-built fixture.
    if (HasFatalFailure()) return;
    // The 3D step has to be installed before the engine modules are registered, as registration is
    // what runs it on the Lua state.
    installLua3DModules();
    register_engine_modules(L());
    // Drops whatever registration left on the stack, so that a test starts with an empty one.
    lua_settop(L(), 0);
    std::string bytes, error;
    ASSERT_TRUE(modelwriter::writeBinaryModel(module3dThreeMeshes(), bytes, error)) << error;
    modelPath = dir.write("model.g3b", bytes);
    setGlobal("modelPath", modelPath);
    ASSERT_TRUE(modelwriter::writeBinaryModel(module3dAnimation(), bytes, error)) << error;
    setGlobal("animPath", dir.write("anim.g3b", bytes));
    setGlobal("heightPath", writeHeightMap("height.png", 33));
    std::vector<unsigned char> pixels(4 * 4 * 4, 255);
    auto* image = new Image();
    const std::string png = dir.path() + "tile.png";
    ASSERT_TRUE(image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), 4, 4, 8, false) &&
                image->saveToFile(png, false));
    image->release();
    setGlobal("pngPath", png);
  }
  // The task pool goes before the caches that its loads fill, and all of them go before the base
  // fixture is taken down.
  void TearDown() override {
    AsyncTaskPool::destroyInstance();
    Sprite3DCache::destroyInstance();
    Animation3DCache::destroyInstance();
    LuaGLPixelTest::TearDown();
  }
  // A grey ramp along x: heights rise with x.
  std::string writeHeightMap(const std::string& name, int side) {
    // Every byte starts at 255 and the loop below writes only channels 0 to 2, so alpha stays
    // opaque.
    std::vector<unsigned char> pixels(static_cast<size_t>(side * side * 4), 255);
    // With a side of 33 the last column is 32 * 7 = 224, which fits a byte. Beyond a side of 37
    // the value would wrap (37 * 7 = 259 becomes 3) and the ramp would no longer rise.
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
        for (int c = 0; c < 3; ++c) pixels[static_cast<size_t>((y * side + x) * 4 + c)] = static_cast<unsigned char>(x * 7);
    auto* image = new Image();
    const std::string path = dir.path() + name;
    EXPECT_TRUE(image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), side, side, 8, false) &&
                image->saveToFile(path, false));
    image->release();
    return path;
  }
  // The length is passed along, so a value with zero bytes would arrive whole. Setting the global
  // pops the string, which leaves the stack as it was.
  void setGlobal(const char* name, const std::string& value) {
    lua_pushlstring(L(), value.data(), value.size());
    lua_setglobal(L(), name);
  }
  // Runs each piece of code and compares the end of its error with the expected text. A mismatch
  // does not stop the loop, so one run reports all wrong cases with their code and full error.
  void expectErrors(const std::vector<std::pair<const char*, const char*>>& cases) {
    for (const auto& c : cases) {
      const std::string error = runError(c.first);
      EXPECT_TRUE(endsWithBindingError(error, c.second)) << c.first << " -> " << error;
    }
  }

  // Kept on the C++ side as well, because a test that replaces the Lua state loses the global and
  // has to set it again.
  std::string modelPath;
};

// The helper returns the registered names that the script left uncalled, so an empty string is a
// pass and a failure prints what is missing. A function newly bound to one of these classes needs
// a call in the script.
TEST_F(Module3DTest, SpriteScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("sprite3d.lua", kSpriteClasses, 5), "");
}

TEST_F(Module3DTest, AnimationScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("animation3d.lua", kAnimationClasses, 2), "");
}

TEST_F(Module3DTest, TextureMaterialScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("textures_materials.lua", kTextureMaterialClasses, 2), "");
}

TEST_F(Module3DTest, AnimateScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("animate3d.lua", kAnimateClasses, 1), "");
}

TEST_F(Module3DTest, BillBoardSkyboxScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("billboard_skybox.lua", kBillBoardSkyboxClasses, 2), "");
}

TEST_F(Module3DTest, TerrainScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("terrain.lua", kTerrainClasses, 1), "");
}

// The 3D step adds its classes and the three value classes to "gx"; the hand-written
// functions join the generated ones (setBlendFunc replaces the generated entry).
TEST_F(Module3DTest, ClassTablesAndFunctionCounts) {
  // A class counts only if its entry in gx is the very table the registry holds under its full
  // name. The nil test comes first because two missing entries would compare equal. The function
  // count skips names that start with an underscore or a dot, which leaves out metamethods and
  // tolua's own entries.
  run("local names = {'Sprite3D', 'TextureCube', 'BillBoard', 'Mesh', 'Animate3D', 'AttachNode', 'Animation3D',\n"
      "  'Skeleton3D', 'Sprite3DMaterial', 'Sprite3DCache', 'Terrain', 'Bundle3D', 'Skybox', 'AABB', 'OBB', 'Ray'}\n"
      "local reg = debug.getregistry() classes = 0\n"
      "for _, n in ipairs(names) do if rawget(gx, n) ~= nil and rawget(gx, n) == reg['gx.' .. n] then classes = classes + 1 end end\n"
      "local function count(t) local n = 0 for k, v in pairs(t) do\n"
      "  if type(v) == 'function' and not tostring(k):match('^[_.]') then n = n + 1 end\n"
      "end return n end\n"
      "sprite = count(gx.Sprite3D) bundle = count(gx.Bundle3D) terrain = count(gx.Terrain)\n");
  // All 16 listed names: 13 classes of the 3D step and the value classes AABB, OBB and Ray.
  EXPECT_EQ(global("classes"), "16");
  EXPECT_EQ(global("sprite"), "24");
  EXPECT_EQ(global("terrain"), "23");
  EXPECT_EQ(global("bundle"), "7");
}

TEST_F(Module3DTest, ErrorTexts) {
  // The id table is a 4 x 4 identity matrix and c a four-part value; both are well-formed, so the
  // draw cases below fail for their count or their nil and not for these.
  run("s3d = gx.Sprite3D:create(modelPath) m = s3d:getMaterial(0) mesh = s3d:getMesh()\n"
      "id = {1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1} c = {x = 1, y = 1, z = 1, w = 1}\n");
  // The endings are part of the expected texts: some close with a space and a newline, some with a
  // newline and a space, some with neither. A wrong count and a wrong type usually differ: draw
  // with 6 arguments reports the count, while 7 with a nil first reports invalid arguments. Where
  // several forms are tried, as in createAsync(1, function), a wrong type ends in the count text
  // instead.
  expectErrors({
      {"gx.Sprite3D:create('a', 'b', 'c')", "gx.Sprite3D:create has wrong number of arguments: 3, was expecting 2"},
      {"s3d:setMaterial(m, 'ab')", "gx.Sprite3D:setMaterial has wrong number of arguments: 2, was expecting 1 \n"},
      {"mesh:draw(nil, 0, id, 0, 0, c)", "gx.Mesh:draw has wrong number of arguments: 6, was expecting 7 \n"},
      {"mesh:draw(nil, 0, id, 0, 0, c, true)", "invalid arguments in function 'lua_gx_3d_Mesh_draw'"},
      {"mesh:setMeshIndexData(nil)", "invalid arguments in function 'lua_gx_3d_Mesh_setMeshIndexData'"},
      {"gx.AttachNode:create(nil)", "invalid arguments in function 'lua_gx_3d_AttachNode_create'"},
      {"gx.AttachNode:create()", "gx.AttachNode:create has wrong number of arguments: 0, was expecting 1\n "},
      {"gx.Skeleton3D:new():addBone(nil)", "invalid arguments in function 'lua_gx_3d_Skeleton3D_addBone'"},
      {"gx.Animation3D:create('a', 'b', 'c')", "gx.Animation3D:create has wrong number of arguments: 3, was expecting 1\n "},
      {"gx.Mesh:new(1)", "gx.Mesh:Mesh has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.Bundle3D:createBundle(1)", "gx.Bundle3D:createBundle has wrong number of arguments: 1, was expecting 0\n "},
      {"s3d:getAABB(1)", "gx.Sprite3D:getAABB has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.Sprite3D:createAsync(modelPath)", "gx.Sprite3D:createAsync has wrong number of arguments: 1, was expecting 3"},
      {"gx.Sprite3D:createAsync(1, function() end)",
       "gx.Sprite3D:createAsync has wrong number of arguments: 2, was expecting 3"},
      {"gx.Bundle3D:getTrianglesList({})", "invalid arguments in function 'lua_gx_3d_Bundle3D_getTrianglesList'"},
      {"gx.Bundle3D:getTrianglesList()",
       "gx.Bundle3D:getTrianglesList has wrong number of arguments: 0, was expecting 1\n "},
  });
  // A string that reads as a number is taken as the index, so '2' reaches the third mesh, while
  // 'ab' above was refused.
  run("s3d:setMaterial(m, '2') same = s3d:getMaterial(2) == m");
  EXPECT_EQ(global("same"), "true");
}

TEST_F(Module3DTest, ActionBillboardSkyboxTerrainErrorTexts) {
  run("anim = gx.Animation3D:create(animPath, 'walk')\n"
      "terrain = gx.Terrain:create({_heightMapSrc = heightPath})\n");
  // Some functions answer a refused argument with the count text even when the count fits, so
  // init(nil) and create(nil) read "1, was expecting 1". That wording is what scripts see and is
  // pinned here as it stands.
  expectErrors({
      {"gx.Animate3D:new():init(anim, 1)", "gx.Animate3D:init has wrong number of arguments: 2, was expecting 1 \n"},
      {"gx.Animate3D:new():init(nil)", "gx.Animate3D:init has wrong number of arguments: 1, was expecting 1 \n"},
      {"gx.Animate3D:create(nil)", "gx.Animate3D:create has wrong number of arguments: 1, was expecting 1"},
      {"gx.Animate3D:new():initWithFrames(nil, 0, 1, 30)",
       "invalid arguments in function 'lua_gx_3d_Animate3D_initWithFrames'"},
      {"gx.Animate3D:createWithFrames(nil, 0, 1)",
       "invalid arguments in function 'lua_gx_3d_Animate3D_createWithFrames'"},
      {"gx.Animate3D:createWithFrames(anim, 0, 1, 30, 5)",
       "gx.Animate3D:createWithFrames has wrong number of arguments: 5, was expecting 3\n "},
      {"gx.BillBoard:create(true)", "gx.BillBoard:create has wrong number of arguments: 1, was expecting 2"},
      {"gx.BillBoard:create(pngPath, 1, 2, 3)", "gx.BillBoard:create has wrong number of arguments: 4, was expecting 2"},
      {"gx.Skybox:create(1, 2, 3)", "gx.Skybox:create has wrong number of arguments: 3, was expecting 0"},
      {"terrain:setLODDistance(1, 2)", "gx.Terrain:setLODDistance has wrong number of arguments: 2, was expecting 3 \n"},
      {"terrain:setLightDir(5)", "invalid arguments in function 'lua_gx_3d_Terrain_setLightDir'"},
      {"terrain:getHeight()", "gx.Terrain:getHeight has wrong number of arguments: 0, was expecting 2 \n"},
      {"gx.Terrain:create(5)", "invalid arguments in function 'lua_gx_3d_Terrain_create'"},
      {"gx.Terrain:create()", "gx.Terrain:create has wrong number of arguments: 0, was expecting 1\n "},
  });
  // One argument is a path first: the number 1 names the image file "1" (the mode list
  // would have made a billboard in mode 1).
  run("one = gx.BillBoard:create(1):getMode()\n"
      "local h = {terrain:getHeight(10, 20)} local n = {terrain:getHeight(10, 20, {})}\n"
      "heights = #h .. ' ' .. #n .. ' ' .. type(n[2].y)\n");
  EXPECT_EQ(global("one"), "0");
  // Two arguments give the height alone. A table as the third argument adds a second result, the
  // normal, whose y must be a number.
  EXPECT_EQ(global("heights"), "1 2 number");
}

// Meshes, bones and attributes outside their ranges give nil, an empty attribute or
// change nothing.
TEST_F(Module3DTest, IndicesOutsideTheirRanges) {
  // The model has meshes 0 to 2, so 3 is the first index past the end and -2 lies below the range.
  // After both writes, mesh 0 must still have its first material and mesh 2 must not have the new
  // one.
  run("local s = gx.Sprite3D:create(modelPath) local m = s:getMaterial(0)\n"
      "local other = gx.Sprite3DMaterial:createBuiltInMaterial(0, false)\n"
      "s:setMaterial(other, 3) s:setMaterial(other, -2)\n"
      "kept = tostring(s:getMaterial(0) == m and s:getMaterial(2) ~= other)\n"
      "local a = s:getMesh():getMeshVertexAttribute(99)\n"
      "attr = a.size .. ' ' .. a.type .. ' ' .. a.vertexAttrib .. ' ' .. a.attribSizeBytes\n"
      "outside = tostring(s:getMeshByIndex(3)) .. ' ' .. tostring(s:getMaterial(-1)) .. ' ' .. \n"
      "  tostring(gx.Skeleton3D:new():getRootBone(5))\n");
  EXPECT_EQ(global("kept"), "true");
  // The four fields are read without a nil check in the script, so an index out of range has to
  // yield a zeroed attribute and not nil.
  EXPECT_EQ(global("attr"), "0 0 0 0");
  EXPECT_EQ(global("outside"), "nil nil nil");
}

TEST_F(Module3DTest, TwoNumberBlendFuncSetsAndReturnsTheSprite) {
  // Each step builds on the one before: the failed call must leave the source at 1 from the first
  // call, and the table form then changes it to 770. select('#') counts results, which tells no
  // result from a returned nil.
  run("s = gx.Sprite3D:create(modelPath)\n"
      "same = tostring(s:setBlendFunc(1, 771) == s) .. ' ' .. s:getBlendFunc().src .. ' ' .. s:getBlendFunc().dst\n"
      "-- a failed read returns nothing and sets nothing\n"
      "failed = select('#', s:setBlendFunc('x', 1)) .. ' ' .. s:getBlendFunc().src\n"
      "tbl = tostring(s:setBlendFunc({src = 770, dst = 1}) == s) .. ' ' .. s:getBlendFunc().src\n");
  EXPECT_EQ(global("same"), "true 1 771");
  EXPECT_EQ(global("failed"), "0 1");
  EXPECT_EQ(global("tbl"), "true 770");
  EXPECT_TRUE(endsWithBindingError(runError("s:setBlendFunc()"),
                                   "gx.Sprite3D:setBlendFunc has wrong number of arguments: 0, was expecting 1 \n"));
}

// The box is a Lua-owned copy: it outlives the sprite (the address checker would catch
// a read of the freed sprite) and writing to it leaves the sprite's box alone.
TEST_F(Module3DTest, AABBIsALuaOwnedCopy) {
  // Only the difference from this starting count is checked, so value objects that exist already
  // do not matter.
  const int before = lua3DOwnedValueObjects();
  run("local s = gx.Sprite3D:create(modelPath)\n"
      "box = s:getAABB() maxX = box._max.x\n"
      "box._max = {x = 50, y = 50, z = 50}\n"
      "spriteKept = s:getAABB()._max.x\n");
  // The rightmost square ends at x = 3. The sprite still reports 3 after 50 was written to the
  // box, because the second getAABB makes a fresh copy from the sprite.
  EXPECT_EQ(global("maxX"), "3");
  EXPECT_EQ(global("spriteKept"), "3");
  // The sprite is held by the autorelease pool and not by the script's local, so clearing the pool
  // is what frees it while the box lives on.
  PoolManager::getInstance()->getCurrentPool()->clear();
  run("collectgarbage() collectgarbage() afterX = box._max.x");
  // Two boxes were made, but the one from the second getAABB was a temporary and has been
  // collected, so only the global box remains.
  EXPECT_EQ(lua3DOwnedValueObjects(), before + 1);
  EXPECT_EQ(global("afterX"), "50");
  run("box = nil collectgarbage() collectgarbage()");
  EXPECT_EQ(lua3DOwnedValueObjects(), before);
}

// A cached model completes at once; each handler is called once with its sprite, and
// its id is released afterwards.
TEST_F(Module3DTest, CreateAsyncCallsEachHandlerOnceAndReleasesIt) {
  // The first create puts the model in the cache, so both createAsync calls below finish before
  // they return and the results can be checked without running frames. countRefs counts the
  // handler ids held in the registry, and falls back to an empty table when none has been made
  // yet.
  run("cache = gx.Sprite3D:create(modelPath)\n"
      "function countRefs() local n = 0\n"
      "  for k, v in pairs(debug.getregistry().toluafix_refid_function_mapping or {}) do n = n + 1 end return n end\n"
      "calls = 0 kinds = '' during = ''\n"
      "local function f(sprite) calls = calls + 1 kinds = kinds .. tolua.type(sprite) .. ' '\n"
      "  during = during .. countRefs() .. ' ' end\n"
      "same = tostring(gx.Sprite3D:createAsync(modelPath, f) == gx.Sprite3D)\n"
      "gx.Sprite3D:createAsync(modelPath, pngPath, f)\n");
  EXPECT_EQ(global("same"), "true");
  EXPECT_EQ(global("calls"), "2");
  EXPECT_EQ(global("kinds"), "gx.Sprite3D gx.Sprite3D ");
  // The id is held during its call and released after it.
  EXPECT_EQ(global("during"), "1 1 ");
  // Counted after both calls returned; an id left here would keep its Lua function alive.
  run("refs = countRefs()");
  EXPECT_EQ(global("refs"), "0");
}

// A load still pending when the Lua state goes calls nothing in the next state, even
// where that state has a handler of the same id.
TEST_F(Module3DTest, CreateAsyncAfterItsStateWentCallsNothing) {
  // This model has not been loaded yet in this test, so the load goes to the background and is
  // still pending when the state is destroyed on the next line.
  run("gx.Sprite3D:createAsync(modelPath, function() end)");
  ScriptEngineManager::destroyInstance();
  // The fixture's pointer must be renewed, since the old engine went with the manager. The new
  // state starts without the modules and globals, hence the steps that follow.
  engine = LuaEngine::getInstance();
  ASSERT_NE(engine, nullptr);
  ScriptEngineManager::getInstance()->setScriptEngine(engine);
  register_engine_modules(L());
  setGlobal("modelPath", modelPath);
  // The handler of the new state waits on a missing file, and a failed load still calls it once.
  // If the old load reached it too, calls would become 2.
  run("calls = 0 gx.Sprite3D:createAsync(modelPath .. '.missing', function() calls = calls + 1 end)");
  // Waits for both loads, up to 500 frames: the old one shows by its data appearing in the cache,
  // the new one by its call.
  for (int i = 0; i < 500 && !(Sprite3DCache::getInstance()->getSprite3DData(modelPath) && global("calls") == "1");
       ++i)
    director->mainLoop(0.01f);
  // A few more frames give a late, unwanted call the chance to show before the count is checked.
  for (int i = 0; i < 5; ++i) director->mainLoop(0.01f);
  EXPECT_NE(Sprite3DCache::getInstance()->getSprite3DData(modelPath), nullptr);
  EXPECT_EQ(global("calls"), "1");
}

TEST_F(Module3DTest, BundlesAreDeletedOnceByTheirOwner) {
  // "new": destroyBundle leaves it alone, the collector deletes it (once, or the
  // address checker reports it).
  run("local b = gx.Bundle3D:new() gx.Bundle3D:destroyBundle(b) kept = tostring(b:load(modelPath))\n"
      "b = nil collectgarbage() collectgarbage()\n");
  EXPECT_EQ(global("kept"), "true");
  // A bundle from createBundle is the opposite case: destroyBundle does delete it, and the
  // script's value for it becomes invalid. A nil is accepted and the class table returned, as for
  // a real bundle.
  run("b = gx.Bundle3D:createBundle() gx.Bundle3D:destroyBundle(b)\n"
      "nilOk = tostring(gx.Bundle3D:destroyBundle(nil) == gx.Bundle3D)\n");
  EXPECT_EQ(global("nilOk"), "true");
  // The second case destroys the bundle again before using it. The expected error names clear, so
  // the repeated destroyBundle itself must pass without raising.
  expectErrors({
      {"b:load('x.g3b')", "invalid 'cobj' in function 'lua_gx_3d_Bundle3D_load'"},
      {"gx.Bundle3D:destroyBundle(b) b:clear()", "invalid 'cobj' in function 'lua_gx_3d_Bundle3D_clear'"},
  });
  // Collecting the value of a destroyed bundle must not delete it a second time. The list has one
  // entry per triangle corner: 3 squares * 2 triangles * 3 corners = 18.
  run("b = nil collectgarbage() tris = #gx.Bundle3D:getTrianglesList(modelPath)");
  EXPECT_EQ(global("tris"), "18");
}

TEST_F(Module3DTest, SharedCacheValueIsRefusedAfterDestroyInstance) {
  // The shared value is fetched before destroyInstance so that it outlives its object. The cache
  // made with new belongs to the script and must go on working after the shared one is gone.
  run("own = gx.Sprite3DCache:new() c = gx.Sprite3DCache:getInstance() gx.Sprite3DCache:destroyInstance()");
  EXPECT_TRUE(endsWithBindingError(runError("c:removeAllSprite3DData()"),
                                   "invalid 'cobj' in function 'lua_gx_3d_Sprite3DCache_removeAllSprite3DData'"));
  run("ok = tostring(own:removeAllSprite3DData() == own) own = nil collectgarbage()");
  EXPECT_EQ(global("ok"), "true");
}

// The core step alone, without the GL bindings the other fixture adds.
class Module3DClassCountTest : public LuaFixture {
 protected:
  void installCoreModule() override { installLuaCoreModule(); }
  // Counts whatever class tables gx holds, unlike the fixed list of names used above, so an
  // unexpected extra class changes the result too.
  std::string gxClassTables() {
    run("local reg, n = debug.getregistry(), 0\n"
        "for k, v in pairs(gx) do if type(k) == 'string' and reg['gx.' .. k] == v then n = n + 1 end end\n"
        "classes = n\n");
    return global("classes");
  }
};

// The first count is taken before the 3D step is installed or run. Its registrar is then called
// directly, so the rise from 268 to 284 comes from that step alone: 13 classes and 3 value
// classes. A class added to either step needs its number changed here.
TEST_F(Module3DClassCountTest, CoreStepRegistersEveryGxClassAndThe3DStepItsOwn) {
  EXPECT_EQ(gxClassTables(), "268");
  installLua3DModules();
  LuaModuleRegistrar threeD = luaEngineRegistrar(LuaEngineStep::ThreeDModules);
  // Fatal, because the next line calls through this pointer.
  ASSERT_NE(threeD, nullptr);
  threeD(L());
  EXPECT_EQ(gxClassTables(), std::to_string(268 + 13 + 3));
}

}  // namespace
}  // namespace gx::test
