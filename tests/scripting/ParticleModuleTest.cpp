// Module "gx" as scripts see it: the particle record, the emitters and their presets,
// the particle batch node, the motion streak and the node grid, on a headless GL
// context with a fixed random seed.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "GLTestSupport.h"
#include "actions/particles/ParticleBatchNode.h"
#include "actions/particles/ParticleSystem.h"
#include "actions/particles/ParticleSystemQuad.h"
#include "renderer/Image.h"
#include "scene/MotionStreak.h"
#include "scene/Scene.h"
#include "scripting/CoreModule.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/manual/ManualRegistration.h"

namespace gx::test {
namespace {

// Drives the generated particle, streak, grid and batch node bindings from Lua and checks the
// globals that the chunks leave behind. The class lists feed coverage tests, in which a script has
// to call each function registered for those classes. The fixture writes a picture and an emitter
// description to its directory and publishes their paths; results come back as strings through
// global, or as engine objects through objectGlobal when the C++ side matters. A derived fixture
// overrides installCoreModule to run the same set-up with the hand-written functions on top.
const char* const kParticleClasses[] = {"ParticleData", "ParticleSystem", "ParticleSystemQuad"};
// The list is passed as a pointer with a separate count, so the 11 in the preset test has to
// change together with this array.
const char* const kPresetClasses[] = {"ParticleFire", "ParticleFireworks", "ParticleSun", "ParticleGalaxy",
                                      "ParticleFlower", "ParticleMeteor", "ParticleSpiral", "ParticleExplosion",
                                      "ParticleSmoke", "ParticleSnow", "ParticleRain"};
const char* const kStreakGridBatchClasses[] = {"MotionStreak", "NodeGrid", "ParticleBatchNode"};

// An emitter class scripts have no type for.
class ParticleModuleUntypedEmitter : public ParticleSystemQuad {};

// Generated module "gx" only; scripts get a 4 x 4 picture and a gravity description
// beside the texture it names.
class ParticleModuleTest : public LuaGLPixelTest {
 protected:
  // Hook for the set-up: here no manual registrar is set, so a call such as ps:setBlendFunc()
  // meets the generated function directly.
  void installCoreModule() override { installLuaCoreModule(); }
  void SetUp() override {
    LuaGLPixelTest::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone, so without this check
    // the lines below would go on with a half-built fixture.
    if (HasFatalFailure()) return;
    // Seeding for each test keeps its random values independent of which tests ran before it.
    std::srand(20261214);
    setGlobal("pngPath", writePicture("tile.png"));
    // The path is not published, because the description refers to this picture by name.
    writePicture("fire.png");
    std::ifstream in(std::string(GX_SCRIPTING_TEST_DIR) + "/../actions/fixtures/particles/gravity.plist");
    std::stringstream text;
    text << in.rdbuf();
    // A stream that failed to open reports nothing by itself; a missing fixture file shows up here
    // as empty text.
    ASSERT_FALSE(text.str().empty());
    setGlobal("plistPath", dir.write("gravity.plist", text.str()));
  }
  // Emitters leave the engine's on-stage list only when their scene exits.
  void TearDown() override {
    // The director may be null if set-up failed, and many tests never run a scene, so both are
    // checked. This has to happen before the base TearDown, while the scene still exists.
    if (director && director->getRunningScene()) director->getRunningScene()->onExit();
    LuaGLPixelTest::TearDown();
  }
  void setGlobal(const char* name, const std::string& value) {
    // Passing the value over the stack avoids quoting, so a path may hold any character.
    lua_pushlstring(L(), value.data(), value.size());
    lua_setglobal(L(), name);
  }
  std::string writePicture(const std::string& name) {
    // 4 x 4 pixels of 4 bytes make 64 bytes. The loop sets bytes 0 and 3 of each pixel to 255,
    // which gives opaque red.
    std::vector<unsigned char> pixels(4 * 4 * 4, 0);
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 3] = 255;
    auto* image = new Image();
    const std::string path = dir.path() + name;
    // Saving is tried only if the pixels were accepted. As this is an EXPECT and not an ASSERT,
    // the image is released below even after a failure.
    EXPECT_TRUE(image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), 4, 4, 8, false) &&
                image->saveToFile(path, false))
        << path;
    image->release();
    return path;
  }
  template <typename T>
  T* objectGlobal(const char* name) {
    // Anything but a userdata, such as an unset global, gives null. The cast from void* checks
    // nothing, so the caller has to name the right class. The pointer is borrowed: it stays valid
    // only as long as the engine object lives.
    lua_getglobal(L(), name);
    void* object = lua_isuserdata(L(), -1) ? tolua_tousertype(L(), -1, nullptr) : nullptr;
    lua_pop(L(), 1);
    return static_cast<T*>(object);
  }
  // All cases run in the same Lua state, so they can use globals set by an earlier chunk. A
  // mismatch does not stop the loop, and the failing code is printed with the error it gave.
  void expectErrors(const std::vector<std::pair<const char*, const char*>>& cases) {
    for (const auto& c : cases) {
      const std::string error = runError(c.first);
      EXPECT_TRUE(endsWithBindingError(error, c.second)) << c.first << " -> " << error;
    }
  }
};

TEST_F(ParticleModuleTest, ParticleScriptCallsEveryRegisteredName) {
  // An empty string means that no registered name was left uncalled; otherwise the result shows
  // what the script missed.
  EXPECT_EQ(uncalledAfter("particles.lua", kParticleClasses, 3), "");
}

TEST_F(ParticleModuleTest, PresetScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("particle_presets.lua", kPresetClasses, 11), "");
}

TEST_F(ParticleModuleTest, StreakGridBatchScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("streak_grid_batch.lua", kStreakGridBatchClasses, 3), "");
}

TEST_F(ParticleModuleTest, ErrorTexts) {
  // These are globals, not locals, because each case below is a chunk of its own and could not see
  // another chunk's locals.
  run("tex = gx.Director:getInstance():getTextureCache():addImage(pngPath)\n"
      "ps = gx.ParticleSystem:createWithTotalParticles(10) quad = gx.ParticleSystemQuad:create()\n"
      "fire = gx.ParticleFire:create() batch = gx.ParticleBatchNode:createWithTexture(tex)\n"
      "c = {r = 255, g = 255, b = 255}\n");
  // Where the message reads "1, was expecting 1", the count was right but the argument's type
  // matched no accepted form, as with create(true). Two of the fire cases are reported under
  // gx.Node and gx.ParticleSystem rather than under gx.ParticleFire.
  expectErrors({
      {"gx.ParticleSystemQuad:create(true)",
       "gx.ParticleSystemQuad:create has wrong number of arguments: 1, was expecting 1"},
      {"gx.ParticleSystemQuad:create('a', 'b')",
       "gx.ParticleSystemQuad:create has wrong number of arguments: 2, was expecting 1"},
      {"ps:initWithDictionary(5)", "gx.ParticleSystem:initWithDictionary has wrong number of arguments: 1, was expecting 1 \n"},
      {"ps:setBlendFunc()", "gx.ParticleSystem:setBlendFunc has wrong number of arguments: 0, was expecting 1 \n"},
      // The engine draws with the object it is handed: nil never reaches it.
      {"quad:setDisplayFrame(nil)", "invalid arguments in function 'lua_gx_ParticleSystemQuad_setDisplayFrame'"},
      {"quad:setTextureWithRect(nil, {x = 0, y = 0, width = 1, height = 1})",
       "invalid arguments in function 'lua_gx_ParticleSystemQuad_setTextureWithRect'"},
      {"ps:setTexture(nil)", "invalid arguments in function 'lua_gx_ParticleSystem_setTexture'"},
      {"gx.ParticleFire:create(1)", "gx.ParticleFire:create has wrong number of arguments: 1, was expecting 0\n "},
      {"fire:init(1)", "gx.Node:init has wrong number of arguments: 1, was expecting 0 \n"},
      {"fire:initWithTotalParticles()",
       "gx.ParticleSystem:initWithTotalParticles has wrong number of arguments: 0, was expecting 1 \n"},
      {"gx.ParticleMeteor:createWithTotalParticles('x')",
       "invalid arguments in function 'lua_gx_ParticleMeteor_createWithTotalParticles'"},
      {"gx.ParticleRain:createWithTotalParticles('x')",
       "invalid arguments in function 'lua_gx_ParticleRain_createWithTotalParticles'"},
      {"gx.MotionStreak:create(1, 2, 3, c, {})", "gx.MotionStreak:create has wrong number of arguments: 5, was expecting 5"},
      {"gx.MotionStreak:create(1, 2, 3, c, true)",
       "gx.MotionStreak:create has wrong number of arguments: 5, was expecting 5"},
      {"gx.MotionStreak:create(1, 2, 3, c)", "gx.MotionStreak:create has wrong number of arguments: 4, was expecting 5"},
      {"gx.MotionStreak:new():initWithFade(1, 2, 3, c, {})",
       "gx.MotionStreak:initWithFade has wrong number of arguments: 5, was expecting 5 \n"},
      {"gx.NodeGrid:create(5)", "gx.NodeGrid:create has wrong number of arguments: 1, was expecting 0"},
      {"gx.ParticleBatchNode:create(pngPath, 'x')", "invalid arguments in function 'lua_gx_ParticleBatchNode_create'"},
      {"gx.ParticleBatchNode:createWithTexture(tex, 1, 2)",
       "gx.ParticleBatchNode:createWithTexture has wrong number of arguments: 3, was expecting 1\n "},
      {"gx.ParticleBatchNode:createWithTexture(nil)",
       "invalid arguments in function 'lua_gx_ParticleBatchNode_createWithTexture'"},
      {"batch:insertChild(nil, 0)", "invalid arguments in function 'lua_gx_ParticleBatchNode_insertChild'"},
      {"batch:insertChild(ps)", "gx.ParticleBatchNode:insertChild has wrong number of arguments: 1, was expecting 2 \n"},
      {"batch:setTexture(nil)", "invalid arguments in function 'lua_gx_ParticleBatchNode_setTexture'"},
      {"gx.ParticleBatchNode:new():initWithTexture(nil, 5)",
       "invalid arguments in function 'lua_gx_ParticleBatchNode_initWithTexture'"},
      {"batch:setTextureAtlas(nil)", "invalid arguments in function 'lua_gx_ParticleBatchNode_setTextureAtlas'"},
  });
}

TEST_F(ParticleModuleTest, Values) {
  // Pins down results that are easy to change by accident. The number 5 is accepted as a file
  // name, where ErrorTexts shows true being refused, and yields an emitter with 0 particles. A
  // radius can be set and read back although the mode stays 0. For the streak, 7 as the picture
  // still gives an object, and nil as the texture still initialises it. Only batch is global, as
  // C++ fetches it below.
  run("local inert = gx.ParticleSystemQuad:create(5)\n"
      "inert5 = tolua.type(inert) .. ' ' .. inert:getTotalParticles()\n"
      "inertNil = gx.ParticleSystemQuad:create(nil):getTotalParticles()\n"
      "local ps = gx.ParticleSystemQuad:create()\n"
      "gravityRadius = ps:getEmitterMode() .. ' ' .. ps:setStartRadius(5):getStartRadius()\n"
      "local snow, made = gx.ParticleSnow:new(), gx.ParticleSnow:create()\n"
      "snowBefore = snow:getTotalParticles() .. ' ' .. snow:getLife()\n"
      "snowInit = tostring(snow:init()) .. ' ' .. tostring(snow:getTotalParticles() == made:getTotalParticles() and\n"
      "  snow:getLife() == made:getLife() and snow:getGravity().y == made:getGravity().y and snow:getLife() > 0)\n"
      "local missing = gx.MotionStreak:create(1, 2, 3, {r = 1, g = 2, b = 3}, 7)\n"
      "streakNumber = tostring(missing ~= nil)\n"
      "local bare = gx.MotionStreak:new()\n"
      "streakNil = tostring(bare:initWithFade(1, 2, 3, {r = 1, g = 2, b = 3}, nil)) .. ' ' .. tostring(bare:getTexture())\n"
      "batch = gx.ParticleBatchNode:create(pngPath)\n");
  EXPECT_EQ(global("inert5"), "gx.ParticleSystemQuad 0");
  EXPECT_EQ(global("inertNil"), "0");
  EXPECT_EQ(global("gravityRadius"), "0 5");
  // Unlike create, new leaves the preset uninitialised, so both values are 0 until init() is
  // called. After that it must match an emitter made by create.
  EXPECT_EQ(global("snowBefore"), "0 0");
  EXPECT_EQ(global("snowInit"), "true true");
  EXPECT_EQ(global("streakNumber"), "true");
  EXPECT_EQ(global("streakNil"), "true nil");
  auto* batch = objectGlobal<ParticleBatchNode>("batch");
  ASSERT_NE(batch, nullptr);
  EXPECT_NE(batch->getTextureAtlas(), nullptr);
}

// A record collected after init frees its arrays (the leak checker of the sanitizer
// build reports any left); copies outside the count write nothing (the address checker).
TEST_F(ParticleModuleTest, ParticleDataIsCollectedWithItsArrays) {
  // With room for 100 records the valid indexes are 0 to 99, so 100 is just past the end and -1
  // just before the start. Setting d to nil drops the last reference. The collector runs twice
  // because Lua can need a second cycle to free a userdata whose finalizer ran in the first.
  run("local d = gx.ParticleData:new() d:init(100)\n"
      "d:copyParticle(100, 0) d:copyParticle(0, 100) d:copyParticle(-1, 0)\n"
      "kept = d:getMaxCount() d = nil collectgarbage() collectgarbage()\n");
  EXPECT_EQ(global("kept"), "100");
}

// Only emitters on the running stage are listed, without holes for ones that left or
// that scripts have no type for.
TEST_F(ParticleModuleTest, AllParticleSystemsListsTheStageOnly) {
  // The scene becomes the running one during mainLoop, so that frame must come before the children
  // are added. The emitter named offstage is never added and must not be listed.
  run("local d = gx.Director:getInstance() scene = gx.Scene:create() d:runWithScene(scene) d:mainLoop(1 / 60)\n"
      "offstage = gx.ParticleSun:create()\n"
      "a, b, c = gx.ParticleSun:create(), gx.ParticleSystem:createWithTotalParticles(3), gx.ParticleRain:create()\n"
      "scene:addChild(a) scene:addChild(b)\n");
  auto* scene = objectGlobal<Scene>("scene");
  ASSERT_NE(scene, nullptr);
  // Made in C++ because Lua has no type for it. The scene takes its own reference in addChild, so
  // the one from new is released straight away.
  auto* untyped = new ParticleModuleUntypedEmitter();
  ASSERT_TRUE(untyped->initWithTotalParticles(4));
  scene->addChild(untyped);
  untyped->release();
  // Adding c only now places it after the untyped emitter. With b removed, the engine lists a,
  // untyped and c, while Lua must get a and c at indexes 1 and 2; a skipped entry that left a gap
  // would put c at 3.
  run("scene:addChild(c) scene:removeChild(b)\n"
      "local all = gx.ParticleSystem:getAllParticleSystems()\n"
      "listed = #all .. ' ' .. tostring(all[1] == a and all[2] == c) .. ' ' .. tolua.type(all[2])\n");
  EXPECT_EQ(global("listed"), "2 true gx.ParticleRain");
  EXPECT_EQ(ParticleSystem::getAllParticleSystems().size(), 3u);
}

// Objects made by "new" take every function without arguments without harm (the
// sanitizer build checks).
TEST_F(ParticleModuleTest, FreshObjectsTakeEveryCallWithoutArguments) {
  // Names are collected and sorted first, because pairs has no fixed order and a crash should
  // repeat at the same call. Errors raised by a call are swallowed by pcall, and the call is
  // counted either way. ParticleData is no node, so it is left out of update, visit and draw.
  run("calls = 0\n"
      "for _, cls in ipairs({'ParticleData', 'ParticleSystem', 'ParticleSystemQuad', 'ParticleFire',\n"
      "    'ParticleFireworks', 'ParticleSun', 'ParticleGalaxy', 'ParticleFlower', 'ParticleMeteor', 'ParticleSpiral',\n"
      "    'ParticleExplosion', 'ParticleSmoke', 'ParticleSnow', 'ParticleRain', 'MotionStreak', 'NodeGrid',\n"
      "    'ParticleBatchNode'}) do\n"
      "  local object, names = gx[cls]:new(), {}\n"
      "  for k, f in pairs(gx[cls]) do if type(f) == 'function' and k:sub(1, 2) ~= '__' and k:sub(1, 1) ~= '.'\n"
      "    and k ~= 'new' then\n"
      "    names[#names + 1] = k end end\n"
      "  table.sort(names)\n"
      "  for _, k in ipairs(names) do pcall(gx[cls][k], object) calls = calls + 1 end\n"
      "  if cls ~= 'ParticleData' then\n"
      "    pcall(object.update, object, 0.1) pcall(object.visit, object) pcall(object.draw, object)\n"
      "  end\n"
      "end\n");
  // Adding or removing a binding in one of these classes changes this number: 211 - 17 = 194.
  EXPECT_EQ(global("calls"), "194") << "the 211 registered names but the 17 \"new\"";
}

// With the hand-written additions: the two-number setBlendFunc returns nothing, the
// one-table form reaches the generated binding through the slot.
class ParticleModuleManualTest : public ParticleModuleTest {
 protected:
  // The registrar is added after the base hook has installed the module, in the same step of the
  // set-up, so the hand-written functions are there when the tests start.
  void installCoreModule() override {
    installLuaCoreModule();
    setLuaCoreRegistrar(LuaCoreStep::ManualBindings, register_gx_manual);
  }
};

TEST_F(ParticleModuleManualTest, SetBlendFuncForms) {
  // select('#', ...) tells no result from a nil result. Setting 770 and 1 between the two ps
  // checks moves dst away from 771, so the 771 read afterwards must come from the table form. A
  // first argument of 'x' is ignored without an error and without a result.
  run("tex = gx.Director:getInstance():getTextureCache():addImage(pngPath)\n"
      "ps = gx.ParticleSystemQuad:create() batch = gx.ParticleBatchNode:createWithTexture(tex)\n"
      "streak = gx.MotionStreak:create(1, 2, 3, {r = 1, g = 2, b = 3}, tex)\n"
      "twoPs = select('#', ps:setBlendFunc(1, 771)) .. ' ' .. ps:getBlendFunc().src .. ' ' .. ps:getBlendFunc().dst\n"
      "ps:setBlendFunc(770, 1)\n"
      "tablePs = tostring(ps:setBlendFunc({src = 1, dst = 771}) == ps) .. ' ' .. ps:getBlendFunc().dst\n"
      "twoBatch = select('#', batch:setBlendFunc(1, 771)) .. ' ' .. batch:getBlendFunc().dst\n"
      "tableBatch = tostring(batch:setBlendFunc({src = 770, dst = 1}) == batch)\n"
      "tableStreak = tostring(streak:setBlendFunc({src = 1, dst = 771}) == streak)\n"
      "quiet = select('#', ps:setBlendFunc('x', 1))\n");
  EXPECT_EQ(global("twoPs"), "0 1 771");
  EXPECT_EQ(global("tablePs"), "true 771");
  EXPECT_EQ(global("twoBatch"), "0 771");
  EXPECT_EQ(global("tableBatch"), "true");
  EXPECT_EQ(global("tableStreak"), "true");
  EXPECT_EQ(global("quiet"), "0");
  auto* batch = objectGlobal<ParticleBatchNode>("batch");
  ASSERT_NE(batch, nullptr);
  // The table form came last for the batch, so its 770 and 1 must have replaced the 1 and 771 set
  // by the two-number form.
  EXPECT_EQ(batch->getBlendFunc().src, 770u);
  EXPECT_EQ(batch->getBlendFunc().dst, 1u);
  auto* streak = objectGlobal<MotionStreak>("streak");
  ASSERT_NE(streak, nullptr);
  EXPECT_EQ(streak->getBlendFunc().dst, 771u);
  // A call without arguments gives the same text as in ErrorTexts, so the hand-written layer does
  // not alter this message.
  expectErrors({{"ps:setBlendFunc()", "gx.ParticleSystem:setBlendFunc has wrong number of arguments: 0, was expecting 1 \n"}});
}

}  // namespace
}  // namespace gx::test
