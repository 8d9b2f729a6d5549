// The SPX classes of module "qd" as scripts see them, on a real GL context and a
// file written by the SPX writer: every function called once, the error texts of the
// generated and hand-written bindings, and the life of the Lua handlers the sprite keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameLuaSupport.h"
#include "SpxManualBindings.h"
#include "SpxWriter.h"
#include "base/AutoreleasePool.h"
#include "base/ScriptEngineManager.h"
#include "base/Touch.h"
#include "fx/SPXData.h"
#include "fx/SPXManager.h"
#include "fx/SPXSprite.h"
#include "scene/SpriteTestSupport.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaStack.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/auto/gx/gx_bindings.h"
#include "vomsk_bindings.h"

namespace gx::test {

namespace {

const char kSpxHero[] = "sprites/hero.spx";
// Has the same bytes as the hero file under a second name, so switching a sprite between the two
// makes it load again without changing what it shows.
const char kSpxOther[] = "sprites/other.spx";

// Holds the sprites a test makes, a parent for them and one Touch that is used again and again. As
// in a running game, the Lua state can be replaced by stopLua() and startLua() while sprites live
// on.
class ScriptSpxBindingsTest : public SpriteTest {
 protected:
  void SetUp() override {
    SpriteTest::SetUp();
    writePNG("sprites/a.png", 4, 4, Rgba{255, 0, 0, 255});
    std::string bytes, error;
    // In the file y grows downwards, so the bounds from -4 to 0 lie above the sprite's position.
    // Frame 0 is 4 x 4 and frame 1 is 4 x 8. The action "walk" shows both for 100 ms each, which
    // makes frame 1 its last, and "stand" shows frame 0 alone. The handler tests rely on these
    // numbers.
    ASSERT_TRUE(spxwriter::writeSpxFile(
        R"({"version": 14, "images": [{"id": 1, "name": "a.png"}],
            "tileSets": [{"type": 2, "image": 1, "rects": [[0, 0, 4, 4]]}],
            "frames": [{"bounds": [0, -4, 4, 0], "elements": [{"set": 0, "tile": 0, "x": 0, "y": -4}],
                        "collisions": [[0, -4, 4, 0]]},
                       {"bounds": [0, -8, 4, 0], "elements": [{"set": 0, "tile": 0, "x": 0, "y": -8}]}],
            "actions": [{"name": "walk", "refs": [[0, 100], [1, 100]], "bounds": [0, -8, 4, 0]},
                        {"name": "stand", "refs": [[0, 100]], "bounds": [0, -4, 4, 0],
                         "points": [{"name": "head", "x": 3, "y": -4}]}],
            "bounds": [0, -8, 4, 0]})",
        bytes, error))
        << error;
    writeFile(kSpxHero, Bytes(bytes.begin(), bytes.end()));
    writeFile(kSpxOther, Bytes(bytes.begin(), bytes.end()));
    parent = Node::create();
    parent->retain();
    startLua();
  }
  // The sprites go while the Lua state still exists, so their handlers are released in the state
  // they belong to. The pool is cleared for the references that are still waiting there. The
  // cached data goes after the sprites that use it.
  void TearDown() override {
    for (SPX_Sprite* sprite : held) sprite->release();
    parent->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
    stopLua();
    // The cache maps names to plain pointers, so the objects are deleted by hand and the map is
    // emptied right after, before anyone can look up a deleted one.
    for (auto& entry : SPX_Manager::cache()) delete entry.second;
    SPX_Manager::cache().clear();
    SpriteTest::TearDown();
  }

  // Runs again in the tests that replace the state, so HERO and the helpers of common.lua are
  // defined here. Globals for sprites are not: a sprite made before the restart has no name in the
  // new state.
  void startLua() {
    engine = LuaEngine::getInstance();
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
    L = engine->getLuaStack()->luaState();
    register_core_module(L);
    register_vomsk_module(L);
    register_qd_spx_manual(L);
    runLuaForGameTest(L, std::string("HERO = '") + kSpxHero + "'");
    runLuaForGameTest(L, "dofile('" + std::string(TOLVIK_SOURCE_DIR) + "/tests/game/scripts/parts/common.lua')");
  }
  void stopLua() {
    ScriptEngineManager::destroyInstance();
    ScriptHandlerMgr::destroyInstance();
    LuaTypeNames::instance().clear();
    engine = nullptr;
    L = nullptr;
  }

  // A sprite on the hero file held by the test (until `drop`), known to Lua as `name`,
  // at (100, 50) in a parent so that touches can hit it.
  SPX_Sprite* heroSprite(const char* name) {
    // The check is EXPECT and not ASSERT because a fatal assertion returns without a value, which
    // GoogleTest permits in void functions only.
    SPX_Sprite* sprite = SPX_Manager::createSprite(kSpxHero, false);
    EXPECT_NE(sprite, nullptr);
    // This reference is matched by the entry in held and is given back by drop() or by TearDown(),
    // not by the test itself.
    sprite->retain();
    held.push_back(sprite);
    sprite->setPosition(Vec2(100, 50));
    parent->addChild(sprite);
    luaconv_push_object(L, "SomethingSPX_SpriteSegistering", static_cast<Ref*>(sprite));
    lua_setglobal(L, name);
    return sprite;
  }

  // How many functions the state holds under handler ids.
  int storedHandlers() {
    // Counts the entries of the registry table from handler ids to functions, or 0 when the state
    // has none yet. The ids may have gaps, so the table is walked. Results are meaningful as
    // differences from an earlier count.
    return std::stoi(evalLuaForGameTest(
        L, "(function() local n = 0 for _ in pairs(debug.getregistry().toluafix_refid_function_mapping or {}) do "
           "n = n + 1 end return n end)()"));
  }

  // Each call overwrites the one Touch of the fixture and returns its address, so a pointer from
  // an earlier call shows the new position too. Use it at once and do not keep it.
  Touch* touchAt(float x, float y) {
    touch.setTouchInfo(0, x, y);
    return &touch;
  }
  // Places the sprite so that the view point (x, y) falls inside its first frame's
  // rectangle (4 x 4 above and right of its position); HX and HY are that point's scene
  // coordinates.
  void placeUnder(SPX_Sprite* sprite, float x, float y) {
    // The touch is given in view coordinates and getLocation() turns it into scene coordinates.
    // Setting the sprite 2 below and left puts the point in the middle of the 4 x 4 frame: for a
    // scene point (5, 100) the sprite goes to (3, 98) and covers x 3 to 7 and y 98 to 102. This
    // holds because the parent sits untransformed at the origin.
    const Vec2 at = touchAt(x, y)->getLocation();
    sprite->setPosition(at - Vec2(2, 2));
    // std::to_string writes six decimals, so Lua may get a slightly rounded value; scripts compare
    // with a tolerance for that reason.
    runLuaForGameTest(L, "HX, HY = " + std::to_string(at.x) + ", " + std::to_string(at.y));
  }

  // Lets the sprite go: out of the parent and no longer held.
  void drop(SPX_Sprite* sprite) {
    // Expects a sprite from heroSprite() that is still held, as erasing a pointer that is not
    // found would be undefined behaviour. It removes the references of the parent, the test and
    // the pool, so that the sprite is destroyed by the time this returns.
    sprite->removeFromParent();
    held.erase(std::find(held.begin(), held.end(), sprite));
    sprite->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
  }

  LuaEngine* engine = nullptr;
  lua_State* L = nullptr;
  Node* parent = nullptr;
  std::vector<SPX_Sprite*> held;
  Touch touch;
};

TEST_F(ScriptSpxBindingsTest, ScriptsCallEveryFunctionOfTheThreeClasses) {
  // Replaces the functions in the three class tables with wrappers that note the call and then
  // forward arguments and results. The note comes before the call, so one that raises counts as
  // well. The classes are named because qd may hold others that the script below does not cover.
  runLuaForGameTest(L,
                    "partCalled = {}\n"
                    "for _, cls in ipairs({'TodaySPX_ManagerChen', 'AdultSPX_FrameNodeAlt', "
                    "'SomethingSPX_SpriteSegistering'}) do\n"
                    "  local t = qd[cls]\n"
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
  runLuaForGameTest(L, "dofile('" + std::string(TOLVIK_SOURCE_DIR) + "/tests/game/scripts/parts/spx.lua')");
  // Gives the number of wrapped functions and, behind the colon, the sorted names of those not
  // called. "68:" means that none of the 68 was left out. A new binding in one of the three
  // classes needs a call in spx.lua and a higher number here.
  EXPECT_EQ(evalLuaForGameTest(L,
                               "(function() local missing, n = {}, 0\n"
                               "for k, called in pairs(partCalled) do n = n + 1 if not called then missing[#missing + 1] = k end end\n"
                               "table.sort(missing) return n .. ':' .. table.concat(missing, ' ') end)()"),
            "68:");
}

TEST_F(ScriptSpxBindingsTest, ErrorTextsOfTheGeneratedAndHandWrittenFunctions) {
  heroSprite("hero");
  // The frame node is built on the hero sprite and serves as a self of the wrong class below, as
  // does the plain node.
  runLuaForGameTest(L, "node = qd.AdultSPX_FrameNodeAlt:new(hero)  plain = gx.Node:create()");
  // The texts are compared exactly and their endings differ: the hand-written "invalid 'self'"
  // text ends in a newline for clicks, in a full stop for the load, each-frame and touch handlers,
  // and in nothing for frame events. Generated functions say 'cobj' where hand-written ones say
  // 'self'. The expected count in a text need not be the sole one accepted: the first function
  // here is called with two arguments in another test.
  const struct {
    const char* call;
    const char* text;
  } rows[] = {
      {"hero:rWeiFrEHFlagShield('walk', 1, 2)",
       "SomethingSPX_SpriteSegistering:rWeiFrEHFlagShield has wrong number of arguments: 3, was expecting 0 \n"},
      {"hero:iniSpMarkMarkWei(5)", "invalid arguments in function 'lua_vomsk_SomethingSPX_SpriteSegistering_iniSpMarkMarkWei'"},
      {"hero:liFlagAImaWiDescKODat(hero)",
       "invalid arguments in function 'lua_vomsk_SomethingSPX_SpriteSegistering_liFlagAImaWiDescKODat'"},
      {"qd.TodaySPX_ManagerChen:CreNetSHerByWeiSpr({})",
       "TodaySPX_ManagerChen:CreNetSHerByWeiSpr has wrong number of arguments: 1, was expecting 1"},
      {"qd.TodaySPX_ManagerChen:CreNetSHerByWeiSpr('a', true, 3)",
       "TodaySPX_ManagerChen:CreNetSHerByWeiSpr has wrong number of arguments: 3, was expecting 1"},
      {"qd.TodaySPX_ManagerChen:fiAdultSPXDaTargetNet()",
       "TodaySPX_ManagerChen:fiAdultSPXDaTargetNet has wrong number of arguments: 0, was expecting 1\n "},
      {"qd.SomethingSPX_SpriteSegistering:new(1)",
       "SomethingSPX_SpriteSegistering:SomethingSPX_SpriteSegistering has wrong number of arguments: 1, was expecting 0 \n"},
      {"qd.AdultSPX_FrameNodeAlt:new()",
       "AdultSPX_FrameNodeAlt:AdultSPX_FrameNodeAlt has wrong number of arguments: 0, was expecting 1 \n"},
      {"qd.AdultSPX_FrameNodeAlt:new(plain)", "invalid arguments in function 'lua_vomsk_AdultSPX_FrameNodeAlt_constructor'"},
      {"node:seHerTimeBeingFra(5, hero)", "invalid arguments in function 'lua_vomsk_AdultSPX_FrameNodeAlt_seHerTimeBeingFra'"},
      {"hero.play(node)", "invalid 'cobj' in function 'lua_vomsk_SomethingSPX_SpriteSegistering_play'"},
      {"hero:addCtrlFrERemoveHaTarget(print, 'walk')",
       "qd.SPX_Sprite:addFrameEventHandler has wrong number of arguments: 2, was expecting 3 \n"},
      {"hero.addCtrlFrERemoveHaTarget(node, print)",
       "invalid 'self' in function 'lua_qd_spx_SPX_Sprite_addFrameEventHandler'"},
      {"hero:addCEIntervalHaChenShield(print, 1)",
       "'addClickEventHandler' function of SPX_Sprite has wrong number of arguments: 2, was expecting 1\n"},
      {"hero.addCEIntervalHaChenShield(node, print)",
       "invalid 'self' in function 'lua_qd_spx_SPX_Sprite_addClickEventHandler'\n"},
      {"hero.addCEIntervalHaChenShield(plain, print)",
       "invalid 'self' in function 'lua_qd_spx_SPX_Sprite_addClickEventHandler'\n"},
      {"hero:aLoDescDatECloseHLookup()",
       "qd.SPX_Sprite:addLoadedDataEventHandler has wrong number of arguments: 0, was expecting 1 \n"},
      {"hero.aLoDescDatECloseHLookup(1, print)",
       "invalid 'self' in function 'lua_qd_spx_SPX_Sprite_addLoadedDataEventHandler'."},
      {"hero:aLoDNARemoveIEveHanClose(print, print)",
       "qd.SPX_Sprite:addLoadedImageEventHandler has wrong number of arguments: 2, was expecting 1 \n"},
      {"hero.aLoDNARemoveIEveHanClose(node, print)",
       "invalid 'self' in function 'lua_qd_spx_SPX_Sprite_addLoadedImageEventHandler'."},
      {"hero:adHokerEaKFCFraCongEveHan()",
       "qd.SPX_Sprite:addEachFrameEventHandler has wrong number of arguments: 0, was expecting 1 \n"},
      {"hero.adHokerEaKFCFraCongEveHan(node, print)",
       "invalid 'self' in function 'lua_qd_spx_SPX_Sprite_addEachFrameEventHandler'."},
      {"hero:addHelperToLookupEHHoker(print, 2)",
       "qd.SPX_Sprite:addTouchEventHandler has wrong number of arguments: 2, was expecting 1 \n"},
      {"hero.addHelperToLookupEHHoker(node, print)",
       "invalid 'self' in function 'lua_qd_spx_SPX_Sprite_addTouchEventHandler'."},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(evalLuaForGameTest(L, "errorOf(function() return " + std::string(row.call) + " end)"), row.text)
        << row.call;
  }
  // Cached data still reaches scripts as nil, and a frame handler with a frame that is no
  // number registers nothing and raises nothing.
  EXPECT_EQ(evalLuaForGameTest(L, "qd.TodaySPX_ManagerChen:fiAdultSPXDaTargetNet(HERO)"), "nil");
  const int before = storedHandlers();
  // A frame of 'x' is dropped silently: select reports no return values, and the unchanged count
  // below shows that the function was not stored either.
  EXPECT_EQ(evalLuaForGameTest(L, "select('#', hero:addCtrlFrERemoveHaTarget(print, 'walk', 'x'))"), "0");
  EXPECT_EQ(storedHandlers(), before);
}

TEST_F(ScriptSpxBindingsTest, ADestroyedSpriteRaisesTheNullObjectTexts) {
  // The global keeps the userdata after the sprite has been destroyed, so both kinds of binding
  // are called with a self whose object is gone.
  drop(heroSprite("gone"));
  EXPECT_EQ(evalLuaForGameTest(L, "errorOf(gone.addCEIntervalHaChenShield, gone, print)"),
            "invalid 'self' in function 'lua_qd_spx_SPX_Sprite_addClickEventHandler'\n");
  EXPECT_EQ(evalLuaForGameTest(L, "errorOf(gone.play, gone)"),
            "invalid 'cobj' in function 'lua_vomsk_SomethingSPX_SpriteSegistering_play'");
}

TEST_F(ScriptSpxBindingsTest, HandlersReceiveTheirPayloadsAndOnlyTheLatestPerSlotRuns) {
  SPX_Sprite* sprite = heroSprite("hero");
  sprite->setTouchEnabled(true);
  // Has to come before the script, whose touch handler compares its point with the HX and HY set
  // here.
  placeUnder(sprite, 5, 6);
  // A frame handler's slot is its action and frame, so the second one for 'walk' and 1 pushes out
  // "first". A frame of -1 stands for the end of the action, and leaving out both means the end of
  // whichever action plays. The touch handler adds coordinates to its note when the point is off
  // by 1e-3 or more, so a bare "began" also confirms the position.
  runLuaForGameTest(L,
                    "calls = {}\n"
                    "local function note(text) calls[#calls + 1] = text end\n"
                    "hero:seAltAcHokerNet('walk')\n"
                    "hero:addCtrlFrERemoveHaTarget(function() note('first') end, 'walk', 1)\n"
                    "hero:addCtrlFrERemoveHaTarget(function(s, name, i) note(tolua.type(s) .. ' ' .. name .. ' ' .. i) end, 'walk', 1)\n"
                    "hero:addCtrlFrERemoveHaTarget(function(s, name, i) note('end ' .. name .. ' ' .. i) end, 'walk', -1)\n"
                    "hero:addCtrlFrERemoveHaTarget(function(s, name, i) note('any end ' .. name .. ' ' .. i) end)\n"
                    "hero:addCEIntervalHaChenShield(function(s) note('click ' .. tolua.type(s)) end)\n"
                    "hero:addHelperToLookupEHHoker(function(s, p, phase) note(phase .. ((math.abs(p.x - HX) < 1e-3 and math.abs(p.y - HY) < 1e-3) and '' or (' ' .. p.x .. ',' .. p.y .. ' not ' .. HX .. ',' .. HY))) end)\n"
                    "hero:addCEIntervalHaChenShield(5)\n"  // id 0: the click calls nothing
                    "hero:addCEIntervalHaChenShield(function() note('click') end)\n");
  sprite->nextFrame();  // leaves frame 0
  sprite->nextFrame();  // leaves frame 1, the last
  // The touch must be accepted here for the click to be considered when it ends at the same point.
  EXPECT_TRUE(sprite->onTouchBegan(touchAt(5, 6), nullptr));
  sprite->onTouchEnded(touchAt(5, 6), nullptr);
  // The end handlers receive the index of the last frame, 1, and not the -1 they were registered
  // with. The click is reported between the two touch phases, before "ended".
  EXPECT_EQ(evalLuaForGameTest(L, "table.concat(calls, '|')"),
            "SomethingSPX_SpriteSegistering walk 1|end walk 1|any end walk 1|began|click|ended");
}

TEST_F(ScriptSpxBindingsTest, TheEachFrameHandlerGetsTheSpriteAndTheTimeSinceTheLastAdvance) {
  SPX_Sprite* sprite = heroSprite("hero");
  uint32_t now = 0;
  // The clock is a local variable, so the test decides how much time passes. The lambda holds a
  // reference to it, which is why the source is reset before the function ends.
  Director::setMainLoopTimeSource([&now] { return now; });
  runLuaForGameTest(L,
                    "ticks = {}\n"
                    "hero:adHokerEaKFCFraCongEveHan(function(s, elapsed)\n"
                    "  ticks[#ticks + 1] = tolua.type(s) .. ' ' .. string.format('%.2f', elapsed)\n"
                    "end)\n");
  // In each pass the main loop runs before the sprite's update, so the sprite works with the new
  // time.
  for (uint32_t ms : {1000u, 1100u, 1200u}) {  // frames last 100 ms
    now = ms;
    director->mainLoop(0.1f);
    sprite->update(0.1f);
  }
  Director::setMainLoopTimeSource(nullptr);
  // Three passes give two calls. The elapsed time is in seconds: 0.00 for the first and 0.10 for
  // the 100 ms between two passes.
  EXPECT_EQ(evalLuaForGameTest(L, "table.concat(ticks, '|')"),
            "SomethingSPX_SpriteSegistering 0.00|SomethingSPX_SpriteSegistering 0.10");
}

TEST_F(ScriptSpxBindingsTest, ReplacedRemovedAndDestroyedHandlersAreForgottenAtOnce) {
  SPX_Sprite* sprite = heroSprite("hero");
  const int start = storedHandlers();
  runLuaForGameTest(L, "hero:addCtrlFrERemoveHaTarget(function() end, 'walk', 2)");
  EXPECT_EQ(storedHandlers(), start + 1);
  // Uses the same action and frame again, so the new function takes the place of the old one and
  // the count must not rise.
  runLuaForGameTest(L, "hero:addCtrlFrERemoveHaTarget(function() end, 'walk', 2)");
  EXPECT_EQ(storedHandlers(), start + 1) << "the replaced id stays stored";
  runLuaForGameTest(L, "hero:rWeiFrEHFlagShield('walk', 2)");
  EXPECT_EQ(storedHandlers(), start);
  // Fills the five slots that take no action or frame. They are independent of each other, so five
  // functions are stored at once.
  runLuaForGameTest(L,
                    "hero:aLoDescDatECloseHLookup(function() end) hero:aLoDNARemoveIEveHanClose(function() end)\n"
                    "hero:adHokerEaKFCFraCongEveHan(function() end) hero:addHelperToLookupEHHoker(function() end)\n"
                    "hero:addCEIntervalHaChenShield(function() end)");
  EXPECT_EQ(storedHandlers(), start + 5);
  // No handler was removed by hand, so the count returns to its start only if the sprite's
  // destruction releases all five.
  drop(sprite);
  EXPECT_EQ(storedHandlers(), start);
}

TEST_F(ScriptSpxBindingsTest, LoadHandlersGetTheSpriteAndOneReplacingItselfWhileRunningKeepsTheNewOne) {
  SPX_Sprite* sprite = heroSprite("hero");
  // The first handler replaces itself while it is running and then forces a garbage collection,
  // which would bring out a binding that still needs the old function after the call or that drops
  // the new one when the old one returns.
  runLuaForGameTest(L,
                    "calls = ''\n"
                    "hero:aLoDescDatECloseHLookup(function()\n"
                    "  calls = calls .. 'old '\n"
                    "  hero:aLoDescDatECloseHLookup(function() calls = calls .. 'new ' end)\n"
                    "  collectgarbage()\n"
                    "end)\n"
                    "hero:aLoDNARemoveIEveHanClose(function(s) calls = calls .. tolua.type(s) .. ' ' end)\n"
                    "hero:sHerGatePlatSou('sprites/other.spx', false)\n");
  // The script only asked for the new source; the handlers run during these visits. Two are made
  // so that both the data and the image handler get their turn.
  for (int i = 0; i < 2; ++i) sprite->visit(director->getRenderer(), Mat4::IDENTITY, 0);
  // Going back to the hero file is a second change of source, which runs the handlers again and
  // shows which of the two data handlers is now in the slot.
  runLuaForGameTest(L, "hero:sHerGatePlatSou(HERO, false)");
  for (int i = 0; i < 2; ++i) sprite->visit(director->getRenderer(), Mat4::IDENTITY, 0);
  EXPECT_EQ(evalLuaForGameTest(L, "calls"),
            "old SomethingSPX_SpriteSegistering new SomethingSPX_SpriteSegistering ");
}

TEST_F(ScriptSpxBindingsTest, ASpriteOutlivingItsLuaStateCallsNothingInTheNextOne) {
  SPX_Sprite* sprite = heroSprite("hero");
  sprite->setTouchEnabled(true);
  placeUnder(sprite, 5, 6);
  runLuaForGameTest(L, "hero:addCEIntervalHaChenShield(function() clicked = true end)");
  // The sprite stays alive and still holds the handler it got from the state that ends here.
  stopLua();
  startLua();
  runLuaForGameTest(L, "clicked = false");
  // The sprite must still take the touch; otherwise the flag would stay false for the wrong
  // reason.
  EXPECT_TRUE(sprite->onTouchBegan(touchAt(5, 6), nullptr));
  sprite->onTouchEnded(touchAt(5, 6), nullptr);
  EXPECT_EQ(evalLuaForGameTest(L, "clicked"), "false");
  const int stored = storedHandlers();
  drop(sprite);  // forgets nothing in the new state
  EXPECT_EQ(storedHandlers(), stored);
}

}  // namespace

}  // namespace gx::test
