// Module "gx" actions as scripts see them: the action bases, speed and follow, the
// interval and instant actions and the action manager, on headless nodes.
#include <string>
#include <utility>
#include <vector>

#include "CoreModuleFixture.h"
#include "actions/ActionManager.h"
#include "actions/ActionProperty.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "scene/Node.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/manual/ManualRegistration.h"
#include "support/SceneDoubles.h"

namespace gx::test {
namespace {

// Each list goes to uncalledAfter with one script, and its test passes only when the text that
// comes back is empty. A class added to a list therefore needs its registered names called in the
// matching script, here action_bases.lua.
const char* const kActionBaseClasses[] = {"Action", "FiniteTimeAction", "Speed", "Follow"};
const char* const kIntervalClasses[] = {
    "ActionInterval", "Sequence", "Repeat", "RepeatForever", "Spawn",  "RotateTo",  "RotateBy",  "MoveBy",
    "MoveTo",         "SkewTo",   "SkewBy", "JumpBy",        "JumpTo", "BezierBy",  "BezierTo",  "ScaleTo",
    "ScaleBy",        "Blink",    "FadeTo", "FadeIn",        "FadeOut", "TintTo",   "TintBy",    "DelayTime",
    "Animate",        "TargetedAction", "ActionFloat"};
const char* const kInstantClasses[] = {"Show",  "Hide",  "ToggleVisibility", "RemoveSelf",
                                       "FlipX", "FlipY", "Place",            "CallFunc"};
// The manager test passes the literal 1 as the count instead of countOf, so a second name here
// would need that number raised too.
const char* const kManagerClass[] = {"ActionManager"};
const char* const kEaseClasses[] = {
    "ActionEase", "EaseRateAction", "EaseExponentialIn", "EaseExponentialOut", "EaseExponentialInOut", "EaseSineIn",
    "EaseSineOut", "EaseSineInOut", "EaseBounce", "EaseBounceIn", "EaseBounceOut", "EaseBounceInOut", "EaseBackIn",
    "EaseBackOut", "EaseBackInOut", "EaseQuadraticActionIn", "EaseQuadraticActionOut", "EaseQuadraticActionInOut",
    "EaseQuarticActionIn", "EaseQuarticActionOut", "EaseQuarticActionInOut", "EaseQuinticActionIn",
    "EaseQuinticActionOut", "EaseQuinticActionInOut", "EaseCircleActionIn", "EaseCircleActionOut",
    "EaseCircleActionInOut", "EaseCubicActionIn", "EaseCubicActionOut", "EaseCubicActionInOut", "EaseIn", "EaseOut",
    "EaseInOut", "EaseElastic", "EaseElasticIn", "EaseElasticOut", "EaseElasticInOut", "EaseBezierAction"};
// Used on the fixture with the hand-written creators, unlike the lists above, which are checked
// against the generated module alone.
const char* const kCameraSplineClasses[] = {"ActionCamera",     "OrbitCamera",  "CardinalSplineTo",
                                            "CardinalSplineBy", "CatmullRomTo", "CatmullRomBy"};

// Taking the array by reference lets the compiler deduce its length, so kActionBaseClasses gives 4
// and kInstantClasses gives 8 with no number to keep in step. A plain pointer does not compile
// here, which stops a decayed array from being passed with a wrong count.
template <size_t N>
constexpr size_t countOf(const char* const (&)[N]) {
  return N;
}

// The generated module only, on a director without a GL view.
class ActionsModuleTest : public CoreModuleTest {
 protected:
  // As a fixture member it is built before SetUp runs and destroyed after TearDown, so the
  // director is there for the whole test body. frames() and the long-list test reach the action
  // manager through it.
  testing::DirectorScope directorScope;

  // Each pair holds a Lua chunk and the text its error has to end with, including the final spaces
  // and line breaks. A mismatch is recorded with EXPECT and the loop goes on, so one run reports
  // every wrong text. The chunks see globals left by earlier run() calls but not their locals.
  void expectErrors(const std::vector<std::pair<const char*, const char*>>& cases) {
    for (const auto& c : cases) {
      const std::string error = runError(c.first);
      EXPECT_TRUE(endsWithBindingError(error, c.second)) << c.first << " -> [" << error << "]";
    }
  }
  // Steps the director's action manager as frames would.
  void frames(int count) {
    // Each step is a quarter of a second, which a float holds exactly, so frames(3) advances
    // running actions by exactly 0.75 seconds.
    for (int i = 0; i < count; ++i) directorScope.director->getActionManager()->update(0.25f);
  }
};

TEST_F(ActionsModuleTest, ActionBasesScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("action_bases.lua", kActionBaseClasses, countOf(kActionBaseClasses)), "");
}

TEST_F(ActionsModuleTest, IntervalScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("action_intervals.lua", kIntervalClasses, countOf(kIntervalClasses)), "");
}

TEST_F(ActionsModuleTest, InstantScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("action_instants.lua", kInstantClasses, countOf(kInstantClasses)), "");
  // pairs walks the class table itself and does not follow __index, so inherited functions are not
  // counted, and names starting with two underscores are skipped as metamethods. A count of 0
  // means ActionInstant registers no function of its own, which is why it can be absent from
  // kInstantClasses.
  run("local n = 0 for k, v in pairs(gx.ActionInstant) do if type(v) == 'function' and k:sub(1, 2) ~= '__' "
      "then n = n + 1 end end instantOwn = n");
  EXPECT_EQ(global("instantOwn"), "0");
}

TEST_F(ActionsModuleTest, ManagerScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("action_manager.lua", kManagerClass, 1), "");
}

TEST_F(ActionsModuleTest, EaseScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("action_eases.lua", kEaseClasses, countOf(kEaseClasses)), "");
  // The same count for EaseBounce: it is in the list above yet has no plain function in its own
  // table. The case in EaseErrorTexts where gx.EaseBounce:create(a) finds a nil method rests on
  // the same fact.
  run("local n = 0 for k, v in pairs(gx.EaseBounce) do if type(v) == 'function' and k:sub(1, 2) ~= '__' "
      "then n = n + 1 end end bounceOwn = n");
  EXPECT_EQ(global("bounceOwn"), "0");
}

TEST_F(ActionsModuleTest, EaseErrorTexts) {
  // The move is a global because each case below is a chunk of its own, and a local would be gone
  // by then.
  run("a = gx.MoveBy:create(1, {x = 1, y = 1})");
  // The endings differ by kind of call: a create here closes its count message with a line break
  // and then a space, a method or constructor with a space and then a line break. The name in the
  // message is that of the class whose binding ran, so initWithAction on an EaseIn reports
  // EaseRateAction. The expected number is not the full list of accepted counts:
  // EaseElasticIn:create says 1, yet with two arguments it goes on to check the types.
  expectErrors({
      {"gx.EaseElasticIn:create(a, 'x')", "invalid arguments in function 'lua_gx_EaseElasticIn_create'"},
      {"gx.EaseElasticIn:create(a, 1, 2)", "gx.EaseElasticIn:create has wrong number of arguments: 3, was expecting 1\n "},
      {"gx.EaseElasticIn:create()", "gx.EaseElasticIn:create has wrong number of arguments: 0, was expecting 1\n "},
      {"gx.EaseElasticOut:new():initWithAction(a, {})",
       "invalid arguments in function 'lua_gx_EaseElastic_initWithAction'"},
      {"gx.EaseSineIn:create(gx.CallFunc:new())", "invalid arguments in function 'lua_gx_EaseSineIn_create'"},
      {"gx.EaseSineIn:create(gx.Node:create())", "invalid arguments in function 'lua_gx_EaseSineIn_create'"},
      {"gx.EaseIn:create(a)", "gx.EaseIn:create has wrong number of arguments: 1, was expecting 2\n "},
      {"gx.EaseIn:new():initWithAction(a)",
       "gx.EaseRateAction:initWithAction has wrong number of arguments: 1, was expecting 2 \n"},
      {"gx.EaseIn:create(a, {})", "invalid arguments in function 'lua_gx_EaseIn_create'"},
      {"gx.EaseRateAction.setRate(nil, 1)", "invalid 'cobj' in function 'lua_gx_EaseRateAction_setRate'"},
      {"gx.EaseSineIn:new(1)", "gx.EaseSineIn:EaseSineIn has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.EaseBezierAction:create(a):setBezierParamer(1, 2, 3, {})",
       "invalid arguments in function 'lua_gx_EaseBezierAction_setBezierParamer'"},
      {"gx.EaseBezierAction:create(a):setBezierParamer(1, 2, 3)",
       "gx.EaseBezierAction:setBezierParamer has wrong number of arguments: 3, was expecting 4 \n"},
      {"gx.EaseBounce:create(a)", "attempt to call method 'create' (a nil value)"},
  });
  // A nil inner action is no error here: create simply gives nil. A string that reads as a number
  // is taken as one, so '0.5' becomes the period 0.5, while 'x' in the cases above is refused.
  run("sineNil = gx.EaseSineIn:create(nil) == nil\n"
      "inner = tolua.type(gx.EaseSineOut:create(a):getInnerAction())\n"
      "numericText = gx.EaseElasticOut:create(a, '0.5'):getPeriod()");
  EXPECT_EQ(global("sineNil"), "true");
  EXPECT_EQ(global("inner"), "gx.MoveBy");
  EXPECT_EQ(global("numericText"), "0.5");
}

// An ease made by "new" has no inner action: run on a node it starts nothing and
// touches nothing.
TEST_F(ActionsModuleTest, EaseWithoutInnerActionRunsAsNothing) {
  // No scene holds this node, so the test retains it, enters it by hand and undoes both at the end
  // in reverse order.
  Node* node = Node::create();
  node->retain();
  node->onEnter();
  luaconv_push_object(L(), "gx.Node", node);
  lua_setglobal(L(), "node");
  // new() builds the object without going through create or an init method, which is how a script
  // can end up with an ease that wraps nothing.
  run("for _, name in ipairs({'EaseSineIn', 'EaseIn', 'EaseElasticOut', 'EaseBezierAction', 'EaseBounceInOut'}) do\n"
      "  node:runAction(gx[name]:new())\n"
      "end");
  frames(3);
  EXPECT_EQ(node->getPosition(), Vec2::ZERO);
  // Nothing above checks that the eases have finished after three frames, so whatever is still
  // attached is removed before the node leaves.
  node->stopAllActions();
  node->onExit();
  node->release();
}

TEST_F(ActionsModuleTest, ErrorTexts) {
  // All three stay global so that the separate chunks below can share them: node as a target or as
  // an object of the wrong class, manager for the method cases, a as a valid action.
  run("node = gx.Node:create() manager = gx.ActionManager:new() a = gx.MoveBy:create(1, {x = 1, y = 1})");
  // A wrong type is not always reported as one. MoveBy:create(1, 5) has the right count but 5 is
  // no point, and the text is still a count message, "2, was expecting 2"; Blink:create(1, {})
  // gets "invalid arguments" instead. Calls written with a dot, such as gx.CallFunc.execute(nil),
  // pass nil as the object itself and so reach the 'cobj' check. The overloaded creators, such as
  // those of MoveBy and ScaleTo, end their message without a line break.
  expectErrors({
      {"gx.MoveBy:create(1, 5)", "gx.MoveBy:create has wrong number of arguments: 2, was expecting 2"},
      {"gx.MoveBy:create(1)", "gx.MoveBy:create has wrong number of arguments: 1, was expecting 2"},
      {"gx.MoveBy:new():initWithDuration('x', {})",
       "gx.MoveBy:initWithDuration has wrong number of arguments: 2, was expecting 2 \n"},
      {"gx.ScaleTo:create(1)", "gx.ScaleTo:create has wrong number of arguments: 1, was expecting 4"},
      {"gx.RotateTo:create(1)", "gx.RotateTo:create has wrong number of arguments: 1, was expecting 2"},
      {"gx.RotateTo:new():initWithDuration(1)",
       "gx.RotateTo:initWithDuration has wrong number of arguments: 1, was expecting 3 \n"},
      {"gx.TintTo:create(1, 2, 3)", "gx.TintTo:create has wrong number of arguments: 3, was expecting 4"},
      {"gx.SkewTo:create(1, 2)", "gx.SkewTo:create has wrong number of arguments: 2, was expecting 3\n "},
      {"gx.Blink:create(1, {})", "invalid arguments in function 'lua_gx_Blink_create'"},
      {"gx.Follow:create(node, 5)", "invalid arguments in function 'lua_gx_Follow_create'"},
      {"gx.Follow:create()", "gx.Follow:create has wrong number of arguments: 0, was expecting 1\n "},
      {"gx.Follow:createWithOffset(node, 1)",
       "gx.Follow:createWithOffset has wrong number of arguments: 2, was expecting 3\n "},
      {"gx.Follow:new():initWithTarget()", "gx.Follow:initWithTarget has wrong number of arguments: 0, was expecting 1 \n"},
      {"gx.Follow:new(1)", "gx.Follow:Follow has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.Speed:new(1)", "gx.Speed:Speed has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.Sequence:new(1)", "gx.Sequence:Sequence has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.Sequence:new():init(a)", "invalid arguments in function 'lua_gx_Sequence_init'"},
      {"gx.ActionFloat:new():initWithDuration(1, 0, 100)",
       "gx.ActionFloat:initWithDuration has wrong number of arguments: 3, was expecting 4 \n"},
      {"gx.Show:create(1)", "gx.Show:create has wrong number of arguments: 1, was expecting 0\n "},
      {"gx.RemoveSelf:create(1, 2)", "gx.RemoveSelf:create has wrong number of arguments: 2, was expecting 0\n "},
      {"gx.RemoveSelf:create(1)", "invalid arguments in function 'lua_gx_RemoveSelf_create'"},
      {"gx.FlipX:create(1)", "invalid arguments in function 'lua_gx_FlipX_create'"},
      {"gx.Place:new():initWithPosition(3)", "invalid arguments in function 'lua_gx_Place_initWithPosition'"},
      {"gx.Place:new(1)", "gx.Place:Place has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.CallFunc.execute(nil)", "invalid 'cobj' in function 'lua_gx_CallFunc_execute'"},
      {"gx.MoveBy.initWithDuration(nil, 1, {})", "invalid 'cobj' in function 'lua_gx_MoveBy_initWithDuration'"},
      // A missing inner action would be read for its duration: refused.
      {"gx.Repeat:create(nil, 2)", "invalid arguments in function 'lua_gx_Repeat_create'"},
      {"gx.Repeat:new():initWithAction(nil, 2)", "invalid arguments in function 'lua_gx_Repeat_initWithAction'"},
      {"gx.TargetedAction:create(node, nil)", "invalid arguments in function 'lua_gx_TargetedAction_create'"},
      {"gx.TargetedAction:new():initWithTarget(node, nil)",
       "invalid arguments in function 'lua_gx_TargetedAction_initWithTarget'"},
      // Objects of another class fail the reader.
      {"gx.RepeatForever:create(gx.Show:create())", "invalid arguments in function 'lua_gx_RepeatForever_create'"},
      {"gx.Speed:create(node, 1)", "invalid arguments in function 'lua_gx_Speed_create'"},
      {"manager:getNumberOfRunningActionsInTargetByTag(3, node)",
       "invalid arguments in function 'lua_gx_ActionManager_getNumberOfRunningActionsInTargetByTag'"},
      {"manager:resumeTargets(node)", "invalid arguments in function 'lua_gx_ActionManager_resumeTargets'"},
      {"manager:addAction(a, node)", "gx.ActionManager:addAction has wrong number of arguments: 2, was expecting 3 \n"},
      {"manager:addAction(node, node, false)", "invalid arguments in function 'lua_gx_ActionManager_addAction'"},
      {"gx.ActionManager:new(1)",
       "gx.ActionManager:ActionManager has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.ActionManager.update(nil, 1)", "invalid 'cobj' in function 'lua_gx_ActionManager_update'"},
  });
}

// Values the engine refuses come back as nil or false, with the engine's log line.
TEST_F(ActionsModuleTest, RefusedValuesGiveNilAndTheEngineLogLine) {
  // Each chunk stores its result in the global r. Since r is nil before the first case too, a nil
  // result alone would prove little, so the log line is checked as well.
  const std::pair<const char*, const char*> cases[] = {
      {"r = gx.JumpBy:create(1, {x = 0, y = 0}, 50, -1)", "JumpBy::initWithDuration error: Number of jumps must be >= 0"},
      {"r = gx.Blink:create(2, -3)", "Blink::initWithDuration error:blinks should be >= 0"},
      {"r = gx.RepeatForever:create(nil)", "RepeatForever::initWithAction error:action is nullptr!"},
      {"r = gx.Follow:create(nil)", "Follow::initWithTarget error: followedNode is nullptr!"},
      {"r = gx.Animate:create(nil)", "Animate::initWithAnimation: argument Animation must be non-nullptr"},
  };
  for (const auto& c : cases) {
    ::testing::internal::CaptureStdout();
    // The call has to sit between starting and ending the capture. The test framework allows one
    // stdout capture at a time, so each turn closes its own before the next one opens.
    run(c.first);
    const std::string out = ::testing::internal::GetCapturedStdout();
    // A search, not a comparison, because the log may print more around the expected line.
    EXPECT_NE(out.find(c.second), std::string::npos) << c.first << " -> " << out;
    EXPECT_EQ(global("r"), "nil") << c.first;
  }
}

// Actions made by "new" and never initialised have no inner actions, animation or
// target: run on a node they finish at once and touch nothing.
TEST_F(ActionsModuleTest, UninitialisedActionsRunAsDone) {
  Node* node = Node::create();
  node->retain();
  node->onEnter();
  luaconv_push_object(L(), "gx.Node", node);
  lua_setglobal(L(), "node");
  // The count is taken in the same chunk, before any frame, so 8 shows that every one of the eight
  // actions was really attached and not dropped by runAction. The later chunk leaves out Follow
  // and drives the other seven by hand: each must be done even after stop(), and both clone and
  // reverse must give nil. The class name is the assert message, so a failure tells which one
  // broke.
  run("for _, name in ipairs({'Sequence', 'Spawn', 'Repeat', 'RepeatForever', 'TargetedAction', 'Animate', "
      "'Speed', 'Follow'}) do node:runAction(gx[name]:new()) end\n"
      "started = node:getNumberOfRunningActions()");
  EXPECT_EQ(global("started"), "8");
  frames(3);
  // After 0.75 seconds nothing may be left, not even RepeatForever, which with a real inner action
  // would go on without end.
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
  EXPECT_EQ(node->getPosition(), Vec2::ZERO);
  // Started directly, stepped and cloned: still nothing read.
  run("for _, name in ipairs({'Sequence', 'Spawn', 'Repeat', 'RepeatForever', 'TargetedAction', 'Animate', "
      "'Speed'}) do\n"
      "  local a = gx[name]:new()\n"
      "  a:startWithTarget(node) a:step(0) a:step(1) a:update(1) a:stop()\n"
      "  assert(a:isDone(), name) assert(a:clone() == nil and a:reverse() == nil, name)\n"
      "end");
  node->onExit();
  node->release();
}

// The fade keeps its reverse action unretained; once that is gone it fades as if
// none had been set.
TEST_F(ActionsModuleTest, FadeWhoseReverseWasFreedReadsNothing) {
  // The two fades are retained so that they survive the clearing of the pool below. The two
  // reverse actions are not: only the pool keeps them, and their Lua locals end with each do
  // block.
  run("fadeIn = gx.FadeIn:create(1) fadeIn:retain()\n"
      "fadeOut = gx.FadeOut:create(1) fadeOut:retain()\n"
      "do local gone = gx.FadeOut:create(1) fadeIn:setReverseAction(gone) end\n"
      "do local gone = gx.FadeIn:create(1) fadeOut:setReverseAction(gone) end\n");
  // This is the moment the reverse actions are freed. Without it they would still be alive and the
  // updates below would prove nothing.
  PoolManager::getInstance()->getCurrentPool()->clear();
  // The opacity starts at 10, a value neither fade ends on. update(1) jumps to the end of the
  // fade, so 255 and then 0 can only come from fades that did run to their own defaults.
  run("local n = gx.Node:create() n:setOpacity(10)\n"
      "fadeIn:startWithTarget(n) fadeIn:update(1) inOpacity = n:getOpacity()\n"
      "fadeOut:startWithTarget(n) fadeOut:update(1) outOpacity = n:getOpacity()\n"
      "fadeIn:release() fadeOut:release()");
  EXPECT_EQ(global("inOpacity"), "255");
  EXPECT_EQ(global("outOpacity"), "0");

  // From C++ too: the reverse of a fade links back to it, and the original may go first.
  auto* original = FadeIn::create(1);
  original->retain();
  auto* reverse = original->reverse();
  reverse->retain();
  original->release();
  // The reverse of a fade-in is a fade-out, so update(1) has to bring the starting 10 down to 0.
  Node* node = Node::create();
  node->setOpacity(10);
  reverse->startWithTarget(node);
  reverse->update(1);
  EXPECT_EQ(node->getOpacity(), 0);
  reverse->release();
}

TEST_F(ActionsModuleTest, ObjectsShowUnderTheirOwnTypesThroughNodesAndTheDirector) {
  // runAction gives back the same object, so r compares equal to its result. The type names are
  // those of the real objects: an inner action shows as gx.MoveBy or gx.DelayTime, not as a base
  // class. The last check, that a node and the director share one action manager, is what lets
  // frames() step actions started on a test's node.
  run("local n = gx.Node:create()\n"
      "local r = gx.Repeat:create(gx.MoveBy:create(1, {x = 1, y = 0}), 2)\n"
      "assert(n:runAction(r) == r and tolua.type(n:runAction(gx.Show:create())) == 'gx.Show')\n"
      "inner = tolua.type(r:getInnerAction())\n"
      "speedInner = tolua.type(gx.Speed:create(gx.DelayTime:create(1), 1):getInnerAction())\n"
      "manager = tolua.type(n:getActionManager())\n"
      "same = n:getActionManager() == gx.Director:getInstance():getActionManager()\n"
      "n:stopAllActions()\n");
  EXPECT_EQ(global("inner"), "gx.MoveBy");
  EXPECT_EQ(global("speedInner"), "gx.DelayTime");
  EXPECT_EQ(global("manager"), "gx.ActionManager");
  EXPECT_EQ(global("same"), "true");
}

// The hand-written creators register after the generated tables and extend them.
class ActionsWithManualBindingsTest : public ActionsModuleTest {
 protected:
  // The generated module goes in first and register_gx_manual is then set for the ManualBindings
  // step. Tests on this fixture can therefore use creators that take lists or Lua functions, while
  // ActionsModuleTest sees only the generated tables.
  void installCoreModule() override {
    installLuaCoreModule();
    setLuaCoreRegistrar(LuaCoreStep::ManualBindings, register_gx_manual);
  }
};

TEST_F(ActionsWithManualBindingsTest, HandWrittenCreatorsExtendTheGeneratedTables) {
  // Two one-second moves make a sequence with a duration of 2, and the closing nil ends the
  // argument list. init and new must still be there, which shows that the generated table was
  // extended and not replaced. ActionFloat goes from 0 to 100, so update(0.5) hands exactly 50 to
  // the Lua function.
  run("local a, b = gx.MoveBy:create(1, {x = 1, y = 0}), gx.MoveBy:create(1, {x = 0, y = 1})\n"
      "local s = gx.Sequence:create(a, b, nil)\n"
      "assert(tolua.type(s) == 'gx.Sequence' and s:getDuration() == 2)\n"
      "assert(gx.Sequence.init ~= nil and gx.Sequence.new ~= nil)\n"
      "assert(tolua.type(gx.Spawn:create({a, b})) == 'gx.Spawn')\n"
      "local value\n"
      "local f = gx.ActionFloat:create(1, 0, 100, function(v) value = v end)\n"
      "f:startWithTarget(gx.Node:create()) f:update(0.5)\n"
      "assert(value == 50, tostring(value))\n"
      "local called = false\n"
      "local c = gx.CallFunc:create(function() called = true end)\n"
      "assert(tolua.type(c) == 'gx.CallFunc') c:execute() assert(called)\n"
      "assert(tolua.type(gx.BezierTo:create(1, {{x = 0, y = 0}, {x = 1, y = 1}, {x = 2, y = 2}})) == 'gx.BezierTo')\n");
}

// A script's table of 300,000 moves becomes a Sequence as deep as the list:
// reversed, cloned, each run to its end on a node, and released.
TEST_F(ActionsWithManualBindingsTest, AListOfThreeHundredThousandActions) {
  Node* node = Node::create();
  node->retain();
  node->onEnter();
  luaconv_push_object(L(), "gx.Node", node);
  lua_setglobal(L(), "node");
  // Every move adds 1 to x in 0.001 seconds, so the whole list covers 300,000 units in about 300
  // seconds. Code that recursed once per level would need 300,000 nested calls to reverse, clone,
  // step or free the result.
  run("local list = {}\n"
      "for i = 1, 300000 do list[i] = gx.MoveBy:create(0.001, {x = 1, y = 0}) end\n"
      "sequence = gx.Sequence:create(list)\n"
      "reversed = sequence:reverse()\n"
      "cloned = sequence:clone()\n"
      "assert(tolua.type(reversed) == 'gx.Sequence' and tolua.type(cloned) == 'gx.Sequence')\n");
  // The manager is stepped directly because frames() advances 0.25 seconds a turn and would need
  // about 1,200 steps for one pass.
  ActionManager* manager = directorScope.director->getActionManager();
  for (const char* name : {"sequence", "reversed", "cloned"}) {
    SCOPED_TRACE(name);
    // Read anew on every turn because the node keeps its place: the first run ends near 300,000,
    // the reversed one brings it back to about 0, and the clone starts from there.
    const float start = node->getPositionX();
    run(std::string("node:runAction(") + name + ")");
    // The first step adds no time, the second lands about a third of the way in, and the third
    // goes far past the end. Each of the later two has to pass over very many moves in a single
    // update.
    for (float dt : {0.0f, 100.0f, 1000.0f}) manager->update(dt);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0);
    // Near 300,000 neighbouring float values are 1/32 apart, so a tolerance of 1 leaves room for
    // rounding but not for a clearly wrong distance.
    EXPECT_NEAR(node->getPositionX() - start, std::string(name) == "reversed" ? -300000 : 300000, 1);
  }
  // The Lua globals go first and the pool after them, so the deep chains are taken apart here,
  // inside the test. The node outlives the clearing because of the retain at the top.
  run("sequence, reversed, cloned = nil, nil, nil collectgarbage()");
  PoolManager::getInstance()->getCurrentPool()->clear();
  node->onExit();
  node->release();
}

TEST_F(ActionsWithManualBindingsTest, CameraSplineScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("action_camera_spline.lua", kCameraSplineClasses, countOf(kCameraSplineClasses)), "");
}

TEST_F(ActionsWithManualBindingsTest, CameraSplineErrorTexts) {
  // A camera made by new() is enough for the setter cases, since each of them is refused for its
  // arguments.
  run("camera = gx.ActionCamera:new()");
  // Here too the wording depends on the binding: setEye('a', 2, 3) is reported as a wrong count,
  // setCenter(1) as invalid arguments. The two initWithDuration calls on Catmull-Rom actions start
  // from a valid two-point object and show that a table with no point, or with just one, is
  // refused. The spline creators end with a bare line break, while OrbitCamera:create adds a space
  // after it, and the comparison notices the difference.
  expectErrors({
      {"camera:setEye(1, 2)", "gx.ActionCamera:setEye has wrong number of arguments: 2, was expecting 1 \n"},
      {"camera:setEye('a', 2, 3)", "gx.ActionCamera:setEye has wrong number of arguments: 3, was expecting 1 \n"},
      {"camera:setCenter(1)", "invalid arguments in function 'lua_gx_ActionCamera_setCenter'"},
      {"camera:setUp()", "gx.ActionCamera:setUp has wrong number of arguments: 0, was expecting 1 \n"},
      {"gx.ActionCamera:new(1)", "gx.ActionCamera:ActionCamera has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.OrbitCamera:create(1, 1, 0, 0, 90, 0)",
       "gx.OrbitCamera:create has wrong number of arguments: 6, was expecting 7\n "},
      {"gx.OrbitCamera:new():initWithDuration(1)",
       "gx.OrbitCamera:initWithDuration has wrong number of arguments: 1, was expecting 7 \n"},
      {"gx.OrbitCamera:create(1, 1, 0, 0, 90, 0, 0):sphericalRadius()",
       "gx.OrbitCamera:sphericalRadius has wrong number of arguments: 0, was expecting 3 \n"},
      {"gx.OrbitCamera.sphericalRadius(nil, 0, 0, 0)",
       "invalid 'cobj' in function 'lua_gx_OrbitCamera_sphericalRadius'"},
      {"gx.ActionCamera.reverse(nil)", "invalid 'cobj' in function 'tolua_gx_ActionCamera_reverse'"},
      {"gx.CatmullRomTo:create(1, {{x = 0, y = 0}, {x = 1, y = 1}}):initWithDuration(1, {})",
       "invalid arguments in function 'lua_gx_CatmullRomTo_initWithDuration'"},
      {"gx.CatmullRomBy:create(1, {{x = 0, y = 0}, {x = 1, y = 1}}):initWithDuration(1, {{x = 0, y = 0}})",
       "invalid arguments in function 'lua_gx_CatmullRomBy_initWithDuration'"},
      {"gx.CardinalSplineTo:new():initWithDuration(1, nil)",
       "gx.CardinalSplineTo:initWithDuration has wrong number of arguments: 2, was expecting 3 \n"},
      {"gx.CardinalSplineTo:new():updatePosition(3)",
       "invalid arguments in function 'lua_gx_CardinalSplineTo_updatePosition'"},
      {"gx.CatmullRomTo:create(1, {})", "gx.CatmullRomTo:create has wrong number of arguments: 2, was expecting 2\n"},
      {"gx.CatmullRomBy:create(1)", "gx.CatmullRomBy:create has wrong number of arguments: 1, was expecting 2\n"},
      {"gx.CardinalSplineBy:create(1, {}, 0.5)",
       "gx.CardinalSplineBy:create has wrong number of arguments: 3, was expecting 3\n"},
  });
  // A point table with a non-point entry gives no result and raises nothing.
  run("count = select('#', gx.CatmullRomTo:create(1, {{x = 0, y = 0}, 5}))");
  // select('#') counts returned values, so 0 means that create returned nothing at all; a returned
  // nil would have counted as 1.
  EXPECT_EQ(global("count"), "0");
}

}  // namespace
}  // namespace gx::test
