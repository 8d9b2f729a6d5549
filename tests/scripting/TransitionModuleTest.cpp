// Module "gx" as scripts see it: the scene transitions, generated only, run by the
// director on a headless GL context at a fixed frame step.
#include <string>
#include <utility>
#include <vector>

#include "GLTestSupport.h"
#include "actions/transitions/TransitionScene.h"
#include "scene/Scene.h"
#include "scripting/CoreModule.h"

namespace gx::test {
namespace {

// Drives the scene transitions from Lua, on a headless context where time moves only as the script
// steps the director. The fixture adds a global director and a frames function to the Lua state,
// and the tests use them to run scenes, read values and provoke errors. Results come back through
// globals, so chunks keep their helpers local and only their answers global. The class names
// listed here are handed to the coverage check, which compares them with what the script called.
const char* const kTransitionClasses[] = {
    "TransitionEaseScene", "TransitionScene", "TransitionSceneOriented", "TransitionRotoZoom",
    "TransitionJumpZoom", "TransitionMoveInL", "TransitionMoveInR", "TransitionMoveInT", "TransitionMoveInB",
    "TransitionSlideInL", "TransitionSlideInR", "TransitionSlideInB", "TransitionSlideInT",
    "TransitionShrinkGrow", "TransitionFlipX", "TransitionFlipY", "TransitionFlipAngular", "TransitionZoomFlipX",
    "TransitionZoomFlipY", "TransitionZoomFlipAngular", "TransitionFade", "TransitionCrossFade",
    "TransitionTurnOffTiles", "TransitionSplitCols", "TransitionSplitRows", "TransitionFadeTR",
    "TransitionFadeBL", "TransitionFadeUp", "TransitionFadeDown", "TransitionPageTurn", "TransitionProgress",
    "TransitionProgressRadialCCW", "TransitionProgressRadialCW", "TransitionProgressHorizontal",
    "TransitionProgressVertical", "TransitionProgressInOut", "TransitionProgressOutIn"};

class TransitionModuleTest : public LuaGLPixelTest {
 protected:
  void installCoreModule() override { installLuaCoreModule(); }
  void SetUp() override {
    LuaGLPixelTest::SetUp();
    // A failed ASSERT in the base setup returns only from that function. Without this check the
    // chunk below would run on a fixture that is only half set up.
    if (HasFatalFailure()) return;
    // With a step of 0.1, frames(10) moves the director on by one second, however long the test
    // really takes.
    run("step = 0.1 director = gx.Director:getInstance()\n"
        "function frames(n) for _ = 1, n do director:mainLoop(step) end end\n");
  }
};

TEST_F(TransitionModuleTest, ScriptRunsEveryTransitionAndCallsEveryRegisteredName) {
  // The result lists the names the script left uncalled, so an empty string means full coverage.
  // The 37 is the length of the array and has to change with it.
  EXPECT_EQ(uncalledAfter("transitions.lua", kTransitionClasses, 37), "");
}

// The incoming scene is never null: the one-list forms refuse nil, the flip and fade
// sets end in their count error.
TEST_F(TransitionModuleTest, ErrorTexts) {
  // The scene is a global because the rows below refer to it by name, each in a chunk of its own.
  run("s = gx.Scene:create()");
  // A trailing nil counts as an argument, so create(1, nil) reports 2. Where a function has
  // several forms, the count error also stands for "no form matched": TransitionFade:create(1, s,
  // 5) has the right number of arguments, but 5 is no colour, hence "3, was expecting 3".
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"gx.TransitionCrossFade:create(1)",
       "gx.TransitionCrossFade:create has wrong number of arguments: 1, was expecting 2\n "},
      {"gx.TransitionCrossFade:create('x', s)", "invalid arguments in function 'lua_gx_TransitionCrossFade_create'"},
      {"gx.TransitionCrossFade:create(1, nil)", "invalid arguments in function 'lua_gx_TransitionCrossFade_create'"},
      {"gx.TransitionScene:new():initWithDuration(1, nil)",
       "invalid arguments in function 'lua_gx_TransitionScene_initWithDuration'"},
      {"gx.TransitionSceneOriented:create(1, nil, 0)",
       "invalid arguments in function 'lua_gx_TransitionSceneOriented_create'"},
      {"gx.TransitionPageTurn:new():initWithDuration(1, nil, true)",
       "invalid arguments in function 'lua_gx_TransitionPageTurn_initWithDuration'"},
      {"gx.TransitionFlipX:create(1, s, 0, 1)", "gx.TransitionFlipX:create has wrong number of arguments: 4, was expecting 3"},
      {"gx.TransitionFlipX:create(1, nil)", "gx.TransitionFlipX:create has wrong number of arguments: 2, was expecting 3"},
      {"gx.TransitionFade:create(1, s, 5)", "gx.TransitionFade:create has wrong number of arguments: 3, was expecting 3"},
      {"gx.TransitionFade:create(1, nil)", "gx.TransitionFade:create has wrong number of arguments: 2, was expecting 3"},
      {"gx.TransitionFade:new():initWithDuration(1, nil, {r = 1, g = 2, b = 3})",
       "gx.TransitionFade:initWithDuration has wrong number of arguments: 3, was expecting 3 \n"},
      {"gx.TransitionFadeTR:create(1, s):actionWithSize()",
       "gx.TransitionFadeTR:actionWithSize has wrong number of arguments: 0, was expecting 1 \n"},
      {"gx.TransitionPageTurn:actionWithSize({width = 1, height = 1})",
       "invalid 'cobj' in function 'lua_gx_TransitionPageTurn_actionWithSize'"},
      {"gx.TransitionScene:new():getInScene(1)",
       "gx.TransitionScene:getInScene has wrong number of arguments: 1, was expecting 0 \n"},
  };
  for (const auto& c : cases) {
    const std::string error = runError(c.first);
    // Only the end is compared, so whatever Lua puts in front of the message does not matter.
    EXPECT_TRUE(endsWithBindingError(error, c.second)) << c.first << " -> " << error;
  }
}

TEST_F(TransitionModuleTest, ValuesAndTypes) {
  // The action found through t equals the one in TransitionMoveInL, while rawget on
  // TransitionMoveInR finds nothing: the method is inherited, not registered a second time. The
  // initWithDuration of TransitionFlipAngular is compared with that of its oriented parent for the
  // same reason.
  run("local s = gx.Scene:create()\n"
      "inScene = tostring(gx.TransitionScene:new():getInScene())\n"
      "local t = gx.TransitionMoveInR:create(1, s)\n"
      "typed = tolua.type(t) .. ' ' .. tostring(t.action == gx.TransitionMoveInL.action) .. ' ' ..\n"
      "  tostring(t:action() ~= nil) .. ' ' .. tostring(rawget(gx.TransitionMoveInR, 'action'))\n"
      "flip = tolua.type(gx.TransitionFlipAngular:create(1, s)) .. ' ' ..\n"
      "  tostring(gx.TransitionFlipAngular.initWithDuration == gx.TransitionSceneOriented.initWithDuration)\n"
      "ease = tostring(gx.TransitionEaseScene.new) .. ' ' .. tostring(gx.TransitionEaseScene.create) .. ' ' ..\n"
      "  tostring(gx.TransitionEaseScene.getInScene)\n");
  // A transition made by new has no incoming scene yet, and the null pointer reaches Lua as nil.
  EXPECT_EQ(global("inScene"), "nil");
  EXPECT_EQ(global("typed"), "gx.TransitionMoveInR true true nil");
  EXPECT_EQ(global("flip"), "gx.TransitionFlipAngular true");
  // The interface inherits nothing from the scene classes.
  EXPECT_EQ(global("ease"), "nil nil nil");
}

// Transitions made by "new" take every function without arguments without harm (the
// sanitizer build checks).
TEST_F(TransitionModuleTest, FreshTransitionsTakeEveryCallWithoutArguments) {
  // The calls go through pcall and its result is ignored, since many of them must fail for lack of
  // arguments; what matters is that none of them crashes. The object is never properly
  // initialised, because initWithDuration is called without arguments too.
  run("calls = 0\n"
      "for _, cls in ipairs({'TransitionScene', 'TransitionSceneOriented', 'TransitionMoveInL', 'TransitionSlideInB',\n"
      "    'TransitionShrinkGrow', 'TransitionFlipX', 'TransitionFade', 'TransitionTurnOffTiles', 'TransitionSplitRows',\n"
      "    'TransitionFadeUp', 'TransitionPageTurn', 'TransitionProgressInOut'}) do\n"
      "  local object = gx[cls]:new()\n"
      "  for _, k in ipairs({'getInScene', 'finish', 'initWithDuration', 'getDuration', 'hideOutShowIn', 'create',\n"
      "      'action', 'easeActionWithAction', 'actionWithSize'}) do\n"
      "    if object[k] then pcall(object[k], object) calls = calls + 1 end\n"
      "  end\n"
      "end\n");
  // Twelve classes and nine names make 108 lookups, of which 83 find a function. The exact number
  // guards against the loop silently skipping calls; it changes when a class gains or loses one of
  // these names.
  EXPECT_EQ(global("calls"), "83");
}

// A transition that was never initialised runs as an empty scene: the director keeps
// it and nothing is handed over, until the script replaces it.
TEST_F(TransitionModuleTest, AnUninitialisedTransitionRunsAsAnEmptyScene) {
  // A first scene has to be running before replaceScene is used. The ten frames cover one second,
  // enough to show that the empty transition stays in place and does not finish by itself.
  // Comparing with == works because a live object comes back as the same userdata.
  run("first = gx.Scene:create() director:runWithScene(first) frames(2)\n"
      "empty = gx.TransitionCrossFade:new() director:replaceScene(empty) frames(10)\n"
      "kept = tostring(director:getRunningScene() == empty)\n"
      "after = gx.Scene:create() director:replaceScene(after) frames(2)\n"
      "replaced = tostring(director:getRunningScene() == after)\n");
  EXPECT_EQ(global("kept"), "true");
  EXPECT_EQ(global("replaced"), "true");
}

}  // namespace
}  // namespace gx::test
