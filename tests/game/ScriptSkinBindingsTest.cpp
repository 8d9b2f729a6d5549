// The skinned-model, 3D node and effect classes of module "qd" as scripts see them, on
// a real GL context with models from our model writer: every function called once by a
// script per group of classes, the error texts, the settings at start, and the life of
// the Lua functions the native objects keep.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "3d/Sprite3DFixture.h"
#include "GameLuaSupport.h"
#include "SkinManualBindings.h"
#include "base/AutoreleasePool.h"
#include "base/EngineHooks.h"
#include "base/Scheduler.h"
#include "base/ScriptEngineManager.h"
#include "fx/AnimTrail.h"
#include "fx/FxEffect.h"
#include "fx/SkinAnimation3D.h"
#include "fx/FxEffectFixture.h"
#include "fx/SkinFixture.h"
#include "fx/SkinNode.h"
#include "fx/SkinPreloader.h"
#include "fx/SkinSetting.h"
#include "fx/SkinSprite3DCache.h"
#include "fx/SkinTouchable.h"
#include "renderer/ImageFixtures.h"
#include "renderer/Texture2D.h"
#include "scripting/Lua3DBindings.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaStack.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/auto/gx/gx_bindings.h"
#include "scripting/manual/UIManualBindings.h"
#include "zul_bindings.h"

namespace gx::test {

namespace {

// Key frames 0 to 4, one hang layer, and a shake rising from 0 at frame 0 to 4 at frame 4.
const char kSkinScriptEffect[] = "EffectSystem/boom.json";
// The body is one string joined by the compiler from adjacent raw literals. Both shake keys are
// line tweens, so the value climbs between frames 0 and 4, and a callback that sees a shake above
// 0 proves the tween ran. With the last key frame at 4, an insert callback at frame 2 or 3 and the
// end callback can fire within a handful of updates.
const char kSkinScriptEffectBody[] =
    R"({"maxKeyFrame":4,"gameAttr":{"shake":{"blur":true,"direction":false,"type":2,"shakeStrength":3,)"
    R"("keyFrames":[{"index":0,"attributes":0,"isLineTween":true},{"index":4,"attributes":4,"isLineTween":true}]}},)"
    R"("layers":[{"parentLayer":{"type":"ELayerTypeHang","uid":"root","hangObjId":""},)"
    R"("childLayers":[{"type":"Y","frameBlock":{"keyFrames":[{"index":0,"attributes":1,"isLineTween":true}]}}]}]})";

// The process-wide settings as a test found them, put back at its end.
struct SkinScriptSettingsSnapshot {
  // The initialisers follow the declaration order of the members, which is the order C++ runs them
  // in; keep the two in step when a setting is added, and add it to restore() as well. The three
  // vectors start empty and are filled in the body.
  SkinScriptSettingsSnapshot()
      : rate(SkinSetting::getFrameRate()),
        shadow(SkinSetting::isShadowEnabled()),
        angle(SkinSetting::getShadowParam1()),
        length(SkinSetting::getShadowParam2()),
        color(SkinSetting::getShadowColor()),
        names(SkinSetting::getPreloadActionNames()),
        mesh(SkinSetting::getMeshFileName()),
        flow(SkinSetting::getFlowResourcePath()),
        scriptSwitch(SkinSetting::isScriptSwitch()),
        scriptValue(SkinSetting::getScriptValue()) {
    // Lights are numbered from 1 in SkinSetting but from 0 in the vectors, so light 3 lands at
    // index 2. Pushing in ascending order is what makes the light - 1 lookup in restore() right.
    for (int light = 1; light <= 3; ++light) {
      directions.push_back(SkinSetting::getLightDirection(light));
      colors.push_back(SkinSetting::getLightColor(light));
      powers.push_back(SkinSetting::getLightPower(light));
    }
  }
  // Writes the saved values back through the same setters the scripts reach, so a test may change
  // whatever this struct covers. A setting that is not listed here leaks into the tests that run
  // later in the process.
  void restore() const {
    SkinSetting::setFrameRate(rate);
    SkinSetting::setShadowEnabled(shadow);
    SkinSetting::setShadowParam1(angle);
    SkinSetting::setShadowParam2(length);
    SkinSetting::setShadowColor(color.r, color.g, color.b, color.a);
    SkinSetting::setPreloadActionNames(names);
    SkinSetting::setMeshFileName(mesh);
    SkinSetting::setFlowResourcePath(flow);
    SkinSetting::setScriptSwitch(scriptSwitch);
    SkinSetting::setScriptValue(scriptValue);
    for (int light = 1; light <= 3; ++light) {
      SkinSetting::setLightDirection(light, directions[light - 1]);
      SkinSetting::setLightColor(light, colors[light - 1]);
      SkinSetting::setLightPower(light, powers[light - 1]);
    }
  }

  int32_t rate;
  bool shadow;
  float angle, length;
  SkinSetting::ShadowColor color;
  std::vector<std::string> names;
  std::string mesh, flow;
  bool scriptSwitch;
  int32_t scriptValue;
  std::vector<Vec3> directions, colors;
  std::vector<float> powers;
};

// Gives each test a temporary directory of models, a fresh Lua state with the bindings registered,
// and the settings as they were before. Tests may call stopLua() and startLua() in their body to
// replace the state while native objects live on.
class ScriptSkinBindingsTest : public Sprite3DTest {
 protected:
  // The base set-up comes first, as the rest works on what it provides. Files are written before
  // the lookup cache and the effect archetypes are purged, so a result remembered from an earlier
  // test cannot hide the new ones. Lua starts last because common.lua runs at once and may use the
  // files.
  void SetUp() override {
    Sprite3DTest::SetUp();
    FileUtils::getInstance()->setSearchPaths({dir.path()});
    dir.write("role/a01/skin", skin::binary(skin::model()));
    dir.write("role/a01/walk", skin::binary(skin::action(1.0, 10)));
    dir.write("role/b02/skin", skin::binary(skin::model()));
    dir.write("role/c03/skin", skin::binary(skin::model()));
    // Sixteen bytes of 255 make 2 x 2 pixels of four channels, an opaque white picture that
    // scripts find as TEXTURE.
    const Bytes png = encodePNG(2, 2, 6, 8, Bytes(16, 255));
    dir.write("tex.png", std::string(png.begin(), png.end()));
    dir.write("EffectSystem/Common/EffectDunConst.json", fxConstantsJson());
    dir.write(kSkinScriptEffect, kSkinScriptEffectBody);
    FileUtils::getInstance()->purgeCachedEntries();
    fx::FxEffect::purgeArchetypes();
    SkinTouch3DManager::getInstance()->clear();
    startLua();
  }
  // The order matters. The preloader is stopped first, so that no worker can queue another
  // hand-back after the scheduler's queue is emptied; a hand-back left there could reach a Lua
  // function once the state is gone. The pool is cleared after the Lua state has ended, and the
  // caches go after the pool has let go of the objects that may use their data.
  void TearDown() override {
    runEngineHook(EngineHook::StopSkinPreloader);  // joins and forgets whatever runs
    director->getScheduler()->removeAllFunctionsToBePerformedInEngineThread();
    stopLua();
    PoolManager::getInstance()->getCurrentPool()->clear();
    SkinTouch3DManager::getInstance()->clear();
    SkinSprite3DCache::destroyInstance();
    SkinAnimation3D::destroyCache();
    fx::FxEffect::purgeArchetypes();
    // This switch is not part of the settings snapshot, so it is put back to a fixed value instead
    // of to the one found at the start.
    fx::FxEffect::setScaleBeforeRotate(true);
    settings.restore();
    Sprite3DTest::TearDown();
  }

  // Also called in the middle of a test after stopLua(), so whatever a script needs has to be set
  // up here and not in SetUp(). Globals from the former state do not carry over.
  void startLua() {
    engine = LuaEngine::getInstance();
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
    L = engine->getLuaStack()->luaState();
    register_core_module(L);
    register_ui_modules(L);
    register_3d_modules(L);
    register_zul_module(L);
    register_qd_skin_manual(L);
    // The names are set before common.lua and the parts are run, since those share this state and
    // can read them as globals.
    runLuaForGameTest(L, "MODEL, OTHER, THIRD, TEXTURE = 'role/a01', 'role/b02', 'role/c03', 'tex.png' EFFECT = '" +
                             std::string(kSkinScriptEffect) + "'");
    runLuaForGameTest(L, "dofile('" + std::string(TOLVIK_SOURCE_DIR) + "/tests/game/scripts/parts/common.lua')");
  }
  // Ends the state and then empties the two process-wide tables that go with it, so that the next
  // startLua() registers into empty ones. The pointers are nulled because L dangles from here
  // until startLua() fetches a new state.
  void stopLua() {
    ScriptEngineManager::destroyInstance();
    ScriptHandlerMgr::destroyInstance();
    LuaTypeNames::instance().clear();
    engine = nullptr;
    L = nullptr;
  }
  // The path is built from the source directory, so the scripts are found whatever the working
  // directory of the test run is.
  void runPart(const char* name) {
    runLuaForGameTest(L, "dofile('" + std::string(TOLVIK_SOURCE_DIR) + "/tests/game/scripts/parts/" + name + "')");
  }
  // How many functions the state holds under handler ids.
  int storedHandlers() {
    // Reads the registry table that maps handler ids to functions. It is counted with pairs, as
    // ids that were released leave gaps which would make the length operator unreliable. A state
    // that has no such table yet counts as 0. Tests compare the result with a count taken earlier,
    // not with an absolute number.
    return std::stoi(evalLuaForGameTest(
        L, "(function() local n = 0 for _ in pairs(debug.getregistry().toluafix_refid_function_mapping or {}) do "
           "n = n + 1 end return n end)()"));
  }
  // A model held by the test, known to Lua as `name`.
  SkinNode* heldNode(const char* name) {
    // The retain is the test's own reference, which the caller has to give back with release().
    // The node dies after that once the pool has dropped its reference too, which is why tests
    // clear the pool before they count handlers.
    SkinNode* node = SkinNode::create();
    node->retain();
    luaconv_push_object(L, "gx.VMSkinNodeInfo", static_cast<Ref*>(node));
    lua_setglobal(L, name);
    return node;
  }

  // Scheduler updates (the preloader's hand-back) until the Lua expression is true.
  bool pumpUntil(const std::string& expression) {
    // Gives up after 3000 rounds, at least three seconds of sleeping, so a load that does not
    // finish fails the test instead of hanging it. The sleep leaves the worker thread time to run;
    // the scheduler update then delivers its result on this thread. The expression is tested
    // first, so one that already holds costs no update.
    for (int i = 0; i < 3000; ++i) {
      if (evalLuaForGameTest(L, expression) == "true") return true;
      director->getScheduler()->update(0.016f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  // Built together with the fixture, before SetUp() runs, so it holds the values from before the
  // test touched anything.
  SkinScriptSettingsSnapshot settings;
  LuaEngine* engine = nullptr;
  // Valid between startLua() and stopLua(); a copy kept across a restart would point to the closed
  // state.
  lua_State* L = nullptr;
};

TEST_F(ScriptSkinBindingsTest, ScriptsCallEveryFunctionOfTheSkinClasses) {
  // Wraps the functions in the class tables of qd with one that notes the call and passes
  // arguments and results through unchanged. The note is made before the call, so a function that
  // raises still counts as called. Names starting with two underscores are metamethods and are
  // left out along with tolua_ubox. The replacement uses rawset so that no __newindex handler can
  // redirect it.
  runLuaForGameTest(L,
                    "partCalled = {}\n"
                    "for cls, t in pairs(qd) do\n"
                    "  local names = {}\n"
                    "  for k, v in pairs(t) do\n"
                    "    if type(v) == 'function' and k:sub(1, 2) ~= '__' and k ~= 'tolua_ubox' then names[#names + 1] = k end\n"
                    "  end\n"
                    "  for _, k in ipairs(names) do\n"
                    "    local f, key = t[k], cls .. ':' .. k\n"
                    "    partCalled[key] = false\n"
                    "    rawset(t, k, function(...) partCalled[key] = true return f(...) end)\n"
                    "  end\n"
                    "end\n");
  // The parts run in one state and add to the same partCalled table, so a function needs to be
  // called by one of them, not by each.
  for (const char* part : {"skin.lua", "skin_cache.lua", "skin_setting.lua", "nodes3d.lua", "visuals.lua"}) {
    runPart(part);
  }
  // The result is the number of wrapped functions, a colon and the uncalled ones. "126:" means 126
  // functions and none left out; one that was skipped would show behind the colon as class:name.
  // The list is sorted because pairs has no fixed order. Binding a new function changes the
  // number, so it needs a call in a part script and a new total here.
  EXPECT_EQ(evalLuaForGameTest(L,
                               "(function() local missing, n = {}, 0\n"
                               "for k, called in pairs(partCalled) do n = n + 1 if not called then missing[#missing + 1] = k end end\n"
                               "table.sort(missing) return n .. ':' .. table.concat(missing, ' ') end)()"),
            "126:");
}

TEST_F(ScriptSkinBindingsTest, ErrorTextsOfTheGeneratedFunctions) {
  // These are globals because every row below is compiled as a chunk of its own and could not see
  // locals of this one. The object called plain is a gx.Node, used where a self of the wrong class
  // is needed.
  runLuaForGameTest(L,
                    "node = qd.VMSkinNodeInfo:create() cache = qd.WeiSkinSprite3DCacheGate:getInstance() "
                    "entity = qd.Entity3DNode:create() trail = qd.NBAAnimTrailMark:create(5) plain = gx.Node:create() "
                    "S = qd.AltSkinSettingShield");
  // Texts are compared to the last character, including their endings: a wrong count ends in a
  // space and a newline for member functions and constructors, but in a newline and a space for
  // static ones. The counts leave out self. A single argument of a type that setTexture does not
  // take is also answered with the count text, hence "1, was expecting 1".
  const struct {
    // Has to be one Lua expression, as it is placed behind "return" in a function body. Rows with
    // a dot instead of a colon choose their own self, which is how the wrong object gets in.
    const char* call;
    const char* text;
  } rows[] = {
      {"node:setParentCBAActShiftO('a', 'b', 1, 2, 3)",
       "gx.VMSkinNodeInfo:setParentCBAActShiftO has wrong number of arguments: 5, was expecting 1 \n"},
      {"node:setParentCBAActShiftO()",
       "gx.VMSkinNodeInfo:setParentCBAActShiftO has wrong number of arguments: 0, was expecting 1 \n"},
      {"node:sNetActionURKFC('fast')", "invalid arguments in function 'lua_zul_VMSkinNodeInfo_sNetActionURKFC'"},
      {"node:seAltAcHokerNet()", "gx.VMSkinNodeInfo:seAltAcHokerNet has wrong number of arguments: 0, was expecting 1 \n"},
      {"node.getSource(plain)", "invalid 'cobj' in function 'lua_zul_VMSkinNodeInfo_getSource'"},
      {"qd.VMSkinNodeInfo:create(1)", "gx.VMSkinNodeInfo:create has wrong number of arguments: 1, was expecting 0\n "},
      {"qd.AltSkinTouch3DManagerGate:getInstance():getTargetHerToParentN()",
       "gx.AltSkinTouch3DManagerGate:getTargetHerToParentN has wrong number of arguments: 0, was expecting 1 \n"},
      {"cache:addSAdult3DBeingDClose('a', 'b')",
       "invalid arguments in function 'lua_zul_WeiSkinSprite3DCacheGate_addSAdult3DBeingDClose'"},
      {"cache:addSAdult3DBeingDClose('a')",
       "gx.WeiSkinSprite3DCacheGate:addSAdult3DBeingDClose has wrong number of arguments: 1, was expecting 2 \n"},
      {"S:seMCTimeSCoTarget(1, 2, 3)", "AltSkinSettingShield:seMCTimeSCoTarget has wrong number of arguments: 3, was expecting 4\n "},
      {"S:getLightColor('x')", "invalid arguments in function 'lua_zul_AltSkinSettingShield_getLightColor'"},
      {"entity:setRotation(45)", "gx.Entity3DNode:setRotation has wrong number of arguments: 1, was expecting 2 \n"},
      {"qd.TransformNode:create():rotate({x = 1})", "gx.TransformNode:rotate has wrong number of arguments: 1, was expecting 2 \n"},
      {"trail:setTexture(true)", "gx.NBAAnimTrailMark:setTexture has wrong number of arguments: 1, was expecting 1 \n"},
      {"trail:setTexture('a', 'b')", "gx.NBAAnimTrailMark:setTexture has wrong number of arguments: 2, was expecting 1 \n"},
      {"qd.NBAAnimTrailMark:create()", "gx.NBAAnimTrailMark:create has wrong number of arguments: 0, was expecting 1\n "},
      {"qd.KFCFxEffectToday:new(1)", "gx.KFCFxEffectToday:KFCFxEffectToday has wrong number of arguments: 1, was expecting 0 \n"},
      {"qd.KFCFxEffectToday:create()", "gx.KFCFxEffectToday:create has wrong number of arguments: 0, was expecting 1\n "},
      {"qd.KFCFxEffectToday:new():inYourFlagVMCalBac('x', print)",
       "invalid arguments in function 'lua_qd_skin_FxEffect_insertCallBack'"},
      {"qd.KFCFxEffectToday.inYourFlagVMCalBac(plain, 1, print)", "invalid 'cobj' in function 'lua_qd_skin_FxEffect_insertCallBack'"},
      {"qd.KFCFxEffectToday.sEnBeingCalChildrenBacNet(node, print)",
       "invalid 'cobj' in function 'lua_qd_skin_FxEffect_setEndCallBack'"},
      {"qd.KFCFxEffectToday.seSNBACaVMBacClose(nil, print)", "invalid 'cobj' in function 'lua_qd_skin_FxEffect_setShakeCallBack'"},
  };
  for (const auto& row : rows) {
    // The call is printed on failure, as the rows share this line and could not be told apart
    // otherwise.
    EXPECT_EQ(evalLuaForGameTest(L, "errorOf(function() return " + std::string(row.call) + " end)"), row.text)
        << row.call;
  }
  // The hand-written listener: a wrong stack top does nothing, a destroyed node raises.
  EXPECT_EQ(evalLuaForGameTest(L, "select('#', node:setEKOHelperLiGate(print, 1))"), "0");
  // The dot call passes a live node of another class as self, so it is the class check that raises
  // here.
  EXPECT_EQ(evalLuaForGameTest(L, "errorOf(node.setEKOHelperLiGate, plain, print)"),
            "invalid 'cobj' in function 'lua_qd_skin_SkinNode_setEventListener'");
}

// Reads the process-wide defaults, so it depends on every other test having put its changes back;
// a setting that leaks from one of them shows up here.
TEST_F(ScriptSkinBindingsTest, SettingsAtStartAndLightsOutsideTheRange) {
  // The boolean goes through tostring because table.concat accepts strings and numbers and raises
  // on anything else.
  EXPECT_EQ(evalLuaForGameTest(L,
                               "(function() local S = qd.AltSkinSettingShield return table.concat({S:getChildrenVMFPDNAS(), "
                               "tostring(S:isShadowEnabled()), S:gParentShaFloderVMA(), S:geSSomethingLeOpenDDA(), "
                               "S:getMeshFileName(), S:getFlowResourcePath(), S:getVersion()}, ', ') end)()"),
            "30, true, 160, 0.5, /skin, EffectSystem/Texture/, 5204");
  // Together the two checks say that light 4, one past the range, gives exactly one value and that
  // it is nil; the second alone would not show how many values came back.
  EXPECT_EQ(evalLuaForGameTest(L, "select('#', qd.AltSkinSettingShield:getLightColor(4))"), "1");
  EXPECT_EQ(evalLuaForGameTest(L, "qd.AltSkinSettingShield:getLightColor(4)"), "nil");
  // The script sets 1 for a light outside the range and the native getter is asked afterwards: 0
  // shows that the value was dropped without an error.
  runLuaForGameTest(L, "qd.AltSkinSettingShield:seKOCongLigDirPlat(4, {x = 1, y = 1, z = 1})");
  EXPECT_EQ(SkinSetting::getLightDirection(4).x, 0.0f);
  // Alpha is printed with two decimals, so a stored value that is merely close to 0.3 still
  // compares equal.
  EXPECT_EQ(evalLuaForGameTest(L, "(function() local c = qd.AltSkinSettingShield:getShadowColor() "
                                  "return string.format('%g %g %g %.2f', c.r, c.g, c.b, c.a) end)()"),
            "0 0 0 0.30");
}

// Nil is no texture object: it reads as an empty file name, which the texture cache
// answers with its stand-in, so the trail never holds a null texture.
TEST_F(ScriptSkinBindingsTest, ATrailGivenNilOrAFileThatDoesNotLoadGetsTheStandInTexture) {
  AnimTrail* trail = AnimTrail::create(5);
  ASSERT_NE(trail, nullptr);
  luaconv_push_object(L, "gx.NBAAnimTrailMark", static_cast<Ref*>(trail));
  lua_setglobal(L, "trail");
  for (const char* call : {"trail:setTexture(nil)", "trail:setTexture(TEXTURE)", "trail:setTexture('absent.png')"}) {
    runLuaForGameTest(L, call);
    ASSERT_NE(trail->getTexture(), nullptr) << call;
    EXPECT_EQ(trail->getTexture()->isDefaultTexture(), std::string(call) != "trail:setTexture(TEXTURE)") << call;
  }
}

TEST_F(ScriptSkinBindingsTest, ACacheUserdataKeptAcrossDestroyInstanceReadsAsDestroyed) {
  // The global keeps the userdata alive after the native cache is gone, so the later calls arrive
  // with a self that no longer has an object.
  runLuaForGameTest(L, "old = qd.WeiSkinSprite3DCacheGate:getInstance() qd.WeiSkinSprite3DCacheGate:destroyInstance()");
  // peekInstance() is used because it reports the instance without making one; getInstance() would
  // defeat the check.
  ASSERT_EQ(SkinSprite3DCache::peekInstance(), nullptr);
  EXPECT_EQ(evalLuaForGameTest(L, "errorOf(old.removeAllSprite3DData, old)"),
            "invalid 'cobj' in function 'lua_zul_WeiSkinSprite3DCacheGate_removeAllSprite3DData'");
  EXPECT_EQ(evalLuaForGameTest(L, "errorOf(old.iChenMarkSParent3DD, old, MODEL)"),
            "invalid 'cobj' in function 'lua_zul_WeiSkinSprite3DCacheGate_iChenMarkSParent3DD'");
  // The two failed calls must not have brought a new cache into being on their way to the error.
  EXPECT_EQ(SkinSprite3DCache::peekInstance(), nullptr);
}

TEST_F(ScriptSkinBindingsTest, TheNodeListenerGetsEventsAndAReplacedOneIsReleasedAtOnce) {
  SkinNode* node = heldNode("hero");
  const int start = storedHandlers();
  // Both listeners would write to the same list, the first with a "first" prefix, so a replaced
  // one that still ran would be visible in the joined text.
  runLuaForGameTest(L,
                    "calls = {}\n"
                    "hero:setEKOHelperLiGate(function(event, argument) calls[#calls + 1] = 'first ' .. event end)\n"
                    "hero:setEKOHelperLiGate(function(event, argument) calls[#calls + 1] = event .. ' ' .. argument end)\n");
  EXPECT_EQ(storedHandlers(), start + 1) << "the first listener's id is forgotten when it is replaced";
  // The event is raised from native code while the script is not running. The listener gets the
  // event name and the source path, which gives "setSourceSuccess role/a01".
  EXPECT_TRUE(node->setSource("role/a01"));
  EXPECT_EQ(evalLuaForGameTest(L, "table.concat(calls, '|')"), "setSourceSuccess role/a01");
  runLuaForGameTest(L, "hero:removeEventListener()");
  EXPECT_EQ(storedHandlers(), start);
  // Set again after the removal so that the node still owns a function when it is destroyed below.
  runLuaForGameTest(L, "hero:setEKOHelperLiGate(function() end)");
  EXPECT_EQ(storedHandlers(), start + 1);
  // The release gives back the reference from heldNode() and clearing the pool drops the last one,
  // so the destructor has run before the handlers are counted.
  node->release();
  PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_EQ(storedHandlers(), start) << "a destroyed node releases its listener";
}

TEST_F(ScriptSkinBindingsTest, APreloadReportsEveryModelAndAPreloadMeanwhileRunsAfterItThenBothAreForgotten) {
  // These models are written after SetUp() purged the lookup cache, so it has to be purged again
  // before they are asked for.
  const std::string bytes = skin::binary(skin::model());
  for (const char* name : {"role/p1", "role/p2", "role/p3", "role/p4"}) dir.write(std::string(name) + "/skin", bytes);
  FileUtils::getInstance()->purgeCachedEntries();
  const int start = storedHandlers();
  // The second preload is issued while the first is still under way. By the time it runs, role/p1
  // is loaded and drops out of its list, which leaves role/p4 and a total of 1. Its function also
  // notes how many reports the first had made by then.
  runLuaForGameTest(L,
                    "reports, second, added = {}, '', 0\n"
                    "local p = qd.CloseSkinPreloaderAlt:getInstance()\n"
                    "p:preload({'role/p1', 'role/p2', 'role/p3'}, function(done, total) reports[#reports + 1] = done .. '/' .. total end)\n"
                    "p:preload({'role/p1', 'role/p4'}, function(done, total) second = second .. done .. '/' .. total .. ' ' .. #reports end)\n");
  EXPECT_EQ(storedHandlers(), start + 2) << "the waiting preload keeps its function";
  ASSERT_TRUE(pumpUntil("second ~= ''"));
  // Three reports count up to 3/3, then the second list reports 1/1 with 3 earlier reports, which
  // proves that it waited for the first to finish. Interleaved loading would give a smaller last
  // number.
  EXPECT_EQ(evalLuaForGameTest(L, "table.concat(reports, ' ') .. ', ' .. second"), "1/3 2/3 3/3, 1/1 3");
  EXPECT_EQ(storedHandlers(), start) << "each forgotten after its final report";
  // "add" of a model not cached (the second list dropped it): called once loaded, then forgotten.
  runLuaForGameTest(L, "qd.CloseSkinPreloaderAlt:getInstance():add('role/p2', function() added = added + 1 end)");
  // One function is held while the model is loading, and the count falls back once it has been
  // called.
  EXPECT_EQ(storedHandlers(), start + 1);
  ASSERT_TRUE(pumpUntil("added == 1"));
  EXPECT_EQ(storedHandlers(), start);
  // The first call passes a live object of another class and the second a plain number; both must
  // end in the error for a bad self and not in a native call.
  EXPECT_EQ(evalLuaForGameTest(L, "errorOf(qd.CloseSkinPreloaderAlt.preload, qd.VMSkinNodeInfo:create(), {}, print)"),
            "invalid 'cobj' in function 'lua_qd_skin_SkinPreloader_preload'");
  EXPECT_EQ(evalLuaForGameTest(L, "errorOf(qd.CloseSkinPreloaderAlt.add, 1, 'x', print)"),
            "invalid 'cobj' in function 'lua_qd_skin_SkinPreloader_add'");
}

TEST_F(ScriptSkinBindingsTest, EffectCallbacksRunAsPlaybackPassesThemAndReplacedOnesAreForgotten) {
  fx::FxEffect* effect = fx::FxEffect::create(kSkinScriptEffect);
  ASSERT_NE(effect, nullptr);
  effect->retain();
  luaconv_push_object(L, "gx.KFCFxEffectToday", static_cast<Ref*>(effect));
  lua_setglobal(L, "boom");
  const int start = storedHandlers();
  // Five functions are handed over but two share key frame 2, so four remain: frame 2, frame 3,
  // the end and the shake. A replaced function that still ran would leave "old 2" in the notes.
  runLuaForGameTest(L,
                    "notes, shakes = {}, {}\n"
                    "boom:inYourFlagVMCalBac(2, function() notes[#notes + 1] = 'old 2' end)\n"
                    "boom:inYourFlagVMCalBac(2, function() notes[#notes + 1] = 'frame 2' end)\n"
                    "boom:inYourFlagVMCalBac(3, function() notes[#notes + 1] = 'frame 3' end)\n"
                    "boom:sEnBeingCalChildrenBacNet(function() notes[#notes + 1] = 'end' end)\n"
                    "boom:seSNBACaVMBacClose(function(s) shakes[#shakes + 1] = s end)\n");
  EXPECT_EQ(storedHandlers(), start + 4) << "the replaced key-frame function is forgotten at once";
  effect->start();
  // Ten steps are a ceiling that keeps the test finite should the effect not end; normally the
  // loop leaves as soon as playback has stopped.
  for (int i = 0; i < 10 && effect->isStarted(); ++i) effect->update(1.0f / 30);
  // The notes are joined in the order of the calls, so this checks the sequence along with each
  // function having run once.
  EXPECT_EQ(evalLuaForGameTest(L, "table.concat(notes, '|')"), "frame 2|frame 3|end");
  // The length is tested first because math.max raises when it gets no arguments, which would hide
  // the real reason for a failure.
  EXPECT_EQ(evalLuaForGameTest(L, "#shakes > 0 and math.max(unpack(shakes)) > 0"), "true");
  effect->release();
  PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_EQ(storedHandlers(), start) << "a destroyed effect forgets its functions";
}

// What a purge does to the script engine: the state goes and a new one comes.
TEST_F(ScriptSkinBindingsTest, AnEffectOutlivingItsLuaStateEndsWithoutCallingIntoTheNextOne) {
  fx::FxEffect* effect = fx::FxEffect::create(kSkinScriptEffect);
  ASSERT_NE(effect, nullptr);
  effect->retain();
  luaconv_push_object(L, "gx.KFCFxEffectToday", static_cast<Ref*>(effect));
  lua_setglobal(L, "boom");
  // The function belongs to the state that is closed next, while the effect keeps its handler and
  // is played afterwards.
  runLuaForGameTest(L, "boom:sEnBeingCalChildrenBacNet(function() ended = true end)");
  stopLua();
  startLua();
  // Functions of the new state under the ids the old one used.
  runLuaForGameTest(L, "wrong = 0 for i = 1, 8 do qd.VMSkinNodeInfo:create():setEKOHelperLiGate(function() wrong = wrong + 1 end) end");
  effect->start();
  for (int i = 0; i < 10 && effect->isStarted(); ++i) effect->update(1.0f / 30);
  // Shows that playback did reach its end, without which the check below would pass for an effect
  // that had not got to its end callback.
  EXPECT_FALSE(effect->isStarted());
  EXPECT_EQ(evalLuaForGameTest(L, "tostring(ended) .. ' ' .. wrong"), "nil 0");
  effect->release();
}

TEST_F(ScriptSkinBindingsTest, ANodeOutlivingItsLuaStateCallsNothingInTheNextOne) {
  SkinNode* node = heldNode("hero");
  runLuaForGameTest(L, "hero:setEKOHelperLiGate(function() told = true end)");
  stopLua();
  startLua();
  // Given a value so that the check further down compares with "false"; the old listener would
  // have set it to true.
  runLuaForGameTest(L, "told = false");
  const int stored = storedHandlers();
  EXPECT_TRUE(node->setSource("role/a01"));
  EXPECT_EQ(evalLuaForGameTest(L, "told"), "false");
  // Destroying the node must not release an id in the new state on behalf of a function that lived
  // in the old one, so the count has to stay as it was.
  node->release();
  PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_EQ(storedHandlers(), stored);
}

}  // namespace

}  // namespace gx::test
