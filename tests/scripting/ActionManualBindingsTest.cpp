// Script-made actions: sequences and spawns from lists, call-funcs with their extra
// value and clones, Bezier curves from point tables, float tweens.
#include <string>

#include "CoreModuleFixture.h"
#include "actions/ActionComposite.h"
#include "actions/ActionProperty.h"
#include "base/AutoreleasePool.h"
#include "scene/Node.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/ToluaGuards.h"
#include "scripting/manual/ActionManualBindings.h"
#include "scripting/manual/LuaCallFunc.h"

namespace gx::test {
namespace {

// The hand-written creators added to the generated action classes.
class ActionBindingsTest : public CoreModuleTest {
 protected:
  // The manual creators go in after the base set-up, which provides the Lua state and the classes
  // they are added to.
  void SetUp() override {
    CoreModuleTest::SetUp();
    addActionManualBindings(L());
    node = Node::create();
    // create() leaves the node to the autorelease pool. Some tests clear that pool halfway and go
    // on using the node, so the fixture holds its own reference until TearDown.
    node->retain();
    pushGlobal("node", node, "gx.Node");
  }
  void TearDown() override {
    node->release();
    CoreModuleTest::TearDown();
  }
  // Makes a C++ object reachable from scripts as a global of the given Lua type. Scripts can then
  // compare it by identity, as in target == node.
  void pushGlobal(const char* name, Ref* object, const char* type) {
    luaconv_push_object(L(), type, object);
    lua_setglobal(L(), name);
  }
  template <typename T>
  T* globalObject(const char* name) {
    lua_getglobal(L(), name);
    // The cast is unchecked, so T must be the real class of the object. The pop leaves the Lua
    // stack as it was. The caller gets a borrowed pointer and has to retain the object if it is to
    // outlive the global and the pool.
    auto* object = static_cast<T*>(luaToUserType(L(), -1, nullptr));
    lua_pop(L(), 1);
    return object;
  }
  // A filler action of duration 1 with all its points at zero. Two of them last 2 in a sequence
  // and 1 in a spawn, which lets a test tell from the duration that both were taken.
  BezierBy* makeBezier() { return BezierBy::create(1, BezierConfig{}); }

  Node* node = nullptr;
};

TEST_F(ActionBindingsTest, SequenceAndSpawnSkipUnusableArgumentsAndTakeATable) {
  BezierBy* a = makeBezier();
  BezierBy* b = makeBezier();
  pushGlobal("a", a, "gx.BezierBy");
  pushGlobal("b", b, "gx.BezierBy");
  run("s1 = gx.Sequence:create(a, b, nil, nil)\n"
      "s2 = gx.Sequence:create({a, b})\n"
      "s3 = gx.Spawn:create(a, 7, b)\n");
  // Loose arguments with trailing nils and a single table must give the same sequence. In s3 the 7
  // is no action and is passed over, so the spawn still joins a and b.
  for (const char* name : {"s1", "s2"}) {
    auto* sequence = globalObject<Sequence>(name);
    ASSERT_NE(sequence, nullptr) << name;
    EXPECT_EQ(sequence->getAction(0), a) << name;
    EXPECT_EQ(sequence->getAction(1), b) << name;
  }
  auto* spawn = globalObject<Spawn>("s3");
  ASSERT_NE(spawn, nullptr);
  EXPECT_EQ(spawn->getOne(), a);
  EXPECT_EQ(spawn->getTwo(), b);
}

// A nil with actions after it is a misspelt name, not the list's end: the error names
// its place and nothing is made.
TEST_F(ActionBindingsTest, ANilInsideAnActionListIsAnError) {
  pushGlobal("a", makeBezier(), "gx.BezierBy");
  pushGlobal("b", makeBezier(), "gx.BezierBy");
  struct Case {
    // The argument list for pcall: the creator, the class as its self, then the actions. Places in
    // the messages are counted after self, so the nil in "a, nil, b" is #2. Loose arguments are
    // called "argument", table items "entry".
    const char* call;
    const char* message;
  } cases[] = {
      {"gx.Sequence.create, gx.Sequence, a, nil, b",
       "gx.Sequence:create: argument #2 of the action list is nil, and actions follow it (only a trailing nil ends "
       "the list)"},
      {"gx.Spawn.create, gx.Spawn, nil, a",
       "gx.Spawn:create: argument #1 of the action list is nil, and actions follow it (only a trailing nil ends the "
       "list)"},
      {"gx.Sequence.create, gx.Sequence, {a, b, nil, a}",
       "gx.Sequence:create: entry #3 of the action list is nil, and actions follow it (only a trailing nil ends the "
       "list)"},
      // A hole the length operator may not see.
      {"gx.Spawn.create, gx.Spawn, {a, [3] = b}",
       "gx.Spawn:create: entry #2 of the action list is nil, and actions follow it (only a trailing nil ends the "
       "list)"},
      {"gx.Sequence.create, gx.Sequence, {a, [1e9] = b}",
       "gx.Sequence:create: entry #2 of the action list is nil, and actions follow it (only a trailing nil ends the "
       "list)"},
  };
  // The place reported is the first nil, however far away the next action is: with b at 1e9 it is
  // still entry #2.
  for (const Case& c : cases) {
    run(std::string("made = nil ok, err = pcall(") + c.call + ")");
    EXPECT_EQ(global("ok"), "false") << c.call;
    EXPECT_EQ(global("err"), c.message) << c.call;
  }
  // Nils after the last action, and keys that are no positions, leave the list as it was.
  run("assert(gx.Sequence:create(a, b, nil):getDuration() == 2)\n"
      "assert(gx.Spawn:create({a, b, n = 5, [0] = a, [1.5] = b}):getDuration() == 1)");
}

TEST_F(ActionBindingsTest, ErrorTextsAreExact) {
  // Called through pcall directly so that the message carries no chunk position.
  struct Case {
    // Again the arguments for pcall. The class passed as self is not counted, so print, 1, 2 are
    // the three arguments named in the message.
    const char* call;
    const char* message;
  } cases[] = {
      {"gx.Sequence.create, gx.Sequence", "gx.Sequence:create has wrong number of arguments: 0, was expecting 1\n"},
      {"gx.Spawn.create, gx.Spawn", "gx.Spawn:create has wrong number of arguments: 0, was expecting 1\n"},
      {"gx.CallFunc.create, gx.CallFunc, print, 1, 2",
       "gx.CallFunc:create has wrong number of arguments: 3, was expecting 1\n"},
      {"gx.BezierTo.create, gx.BezierTo, 1", "gx.BezierTo:create has wrong number of arguments: 1, was expecting 2\n"},
      {"gx.ActionFloat.create, gx.ActionFloat, 1, 2, print",
       "gx.ActionFloat:create has wrong number of arguments: 3, was expecting 4\n "},
      {"gx.ActionFloat.create, gx.ActionFloat, 1, 'x', 3, print",
       "invalid arguments in function 'tolua_gx_ActionFloat_create': "
       "argument #2 (to gx.ActionFloat:create) expected number, got string"},
  };
  for (const Case& c : cases) {
    run(std::string("ok, err = pcall(") + c.call + ")");
    EXPECT_EQ(global("ok"), "false") << c.call;
    // The whole text is compared, including the line break, and in one case a space after it, that
    // ends the argument count messages.
    EXPECT_EQ(global("err"), c.message) << c.call;
  }
}

TEST_F(ActionBindingsTest, CallFuncDeliversATableExtraOnlyOnTheFirstRun) {
  run("calls = {}\n"
      "local extra = {tag = 'x'}\n"
      "f = function(target, data) calls[#calls + 1] = {target, data} end\n"
      "withTable = gx.CallFunc:create(f, extra)\n"
      "withNumber = gx.CallFunc:create(f, 42)\n"
      "function describe(i) local c = calls[i]\n"
      "  return tostring(c[1] == node) .. ',' .. (c[2] and c[2].tag or 'none') end\n");
  auto* withTable = globalObject<LuaCallFunc>("withTable");
  auto* withNumber = globalObject<LuaCallFunc>("withNumber");
  ASSERT_NE(withTable, nullptr);
  ASSERT_NE(withNumber, nullptr);
  // execute() is called directly, without an action manager, so the target has to be set first for
  // the script function to receive it.
  withTable->startWithTarget(node);
  withTable->execute();
  withTable->execute();
  withNumber->startWithTarget(node);
  withNumber->execute();
  // describe() gives the target check and the extra's tag for one call. Had the 42 been delivered,
  // indexing it would raise a Lua error, so the "none" of the third call shows that a number is
  // not passed on.
  run("r = describe(1) .. ' ' .. describe(2) .. ' ' .. describe(3) .. ' ' .. #calls");
  EXPECT_EQ(global("r"), "true,x true,none true,none 3");
}

TEST_F(ActionBindingsTest, CallFuncCloneOwnsItsHandlerAndOutlivesTheOriginal) {
  // Made with new and no script function, so it has no handler to copy, and clone() answers null
  // instead of an action that does nothing.
  auto* bare = new LuaCallFunc();
  EXPECT_EQ(bare->clone(), nullptr);  // no script handler
  bare->release();

  run("count = 0\n"
      "original = gx.CallFunc:create(function(target) if target == node then count = count + 1 end end)\n");
  auto* original = globalObject<LuaCallFunc>("original");
  ASSERT_NE(original, nullptr);
  auto* handlers = ScriptHandlerMgr::getInstance();
  // Handlers are looked up by object and type. An id of 0 would mean that none was found, which is
  // why the copy's id is compared with 0 as well as with the original's.
  const int originalId = handlers->findHandler(original, ScriptHandlerMgr::HandlerType::CALL_FUNC);
  LuaCallFunc* copy = original->clone();
  ASSERT_NE(copy, nullptr);
  // The pool is cleared further down, so the copy needs a reference of its own to survive that.
  copy->retain();
  const int copyId = handlers->findHandler(copy, ScriptHandlerMgr::HandlerType::CALL_FUNC);
  EXPECT_NE(copyId, 0);
  EXPECT_NE(copyId, originalId);

  // The original is held from two sides, by the Lua global and by the autorelease pool. Both have
  // to let go before it is destroyed.
  run("original = nil; collectgarbage()");
  PoolManager::getInstance()->getCurrentPool()->clear();  // the original dies here
  EXPECT_EQ(handlers->findHandler(copy, ScriptHandlerMgr::HandlerType::CALL_FUNC), copyId);
  copy->startWithTarget(node);
  // The count can rise only if the function is still reachable through the copy's own handler, as
  // the original and its handler are gone by now.
  copy->execute();
  EXPECT_EQ(global("count"), "1");
  copy->release();
}

TEST_F(ActionBindingsTest, CallFuncExtraGoesWithTheLastActionHoldingIt) {
  // The extras are watched through a weak table: only the actions keep them alive.
  run("watch = setmetatable({}, {__mode = 'v'})\n"
      "local function make(tag)\n"
      "  local extra = {tag = tag}\n"
      "  watch[tag] = extra\n"
      "  return gx.CallFunc:create(function() end, extra)\n"
      "end\n"
      "never, ran, original = make('never'), make('ran'), make('shared')\n"
      "function alive() collectgarbage() collectgarbage()\n"
      "  return tostring(watch.never ~= nil) .. ',' .. tostring(watch.ran ~= nil) .. ','\n"
      "      .. tostring(watch.shared ~= nil) end\n");
  auto* ran = globalObject<LuaCallFunc>("ran");
  auto* original = globalObject<LuaCallFunc>("original");
  ASSERT_NE(ran, nullptr);
  ASSERT_NE(original, nullptr);
  ran->startWithTarget(node);
  ran->execute();  // delivered and let go at once
  // The clone is made while the original still holds its extra. It is retained so that it alone is
  // left after the pool is cleared.
  LuaCallFunc* copy = original->clone();
  ASSERT_NE(copy, nullptr);
  copy->retain();
  // Dropping the globals is not enough to free the actions, since the pool still holds them. So
  // "never" and "shared" remain, while "ran" gave up its extra when it was executed.
  run("never, ran, original = nil, nil, nil\n"
      "r = alive()");
  EXPECT_EQ(global("r"), "true,false,true");

  PoolManager::getInstance()->getCurrentPool()->clear();  // all but the clone die here
  run("r = alive()");
  EXPECT_EQ(global("r"), "false,false,true");  // the clone shares the original's extra
  // The clone was the last holder, so releasing it must free the shared extra. If original and
  // clone did not count their holds together, the extra would vanish too early or stay for good.
  copy->release();
  run("r = alive()");
  EXPECT_EQ(global("r"), "false,false,false");

  // Each reference went back once: two new ones get two different slots.
  lua_newtable(L());
  // luaL_unref puts a slot on a free list, and luaL_ref takes from it. A slot returned twice could
  // be handed out twice, and the second table would then overwrite the first.
  const int first = luaL_ref(L(), LUA_REGISTRYINDEX);
  lua_newtable(L());
  const int second = luaL_ref(L(), LUA_REGISTRYINDEX);
  EXPECT_NE(first, second);
  luaL_unref(L(), LUA_REGISTRYINDEX, first);
  luaL_unref(L(), LUA_REGISTRYINDEX, second);
}

TEST_F(ActionBindingsTest, ActionsMadeInACoroutineStillCallTheirFunctions) {
  // The coroutine has ended and nothing refers to it, so the collection can free its thread. The
  // functions must therefore run on a state that outlives the one in which the actions were made.
  run("seen = {}\n"
      "coroutine.wrap(function()\n"
      "  call = gx.CallFunc:create(function(target, data) seen[#seen + 1] = data.tag end, {tag = 'call'})\n"
      "  tween = gx.ActionFloat:create(1, 0, 4, function(v) seen[#seen + 1] = v end)\n"
      "end)()\n"
      "collectgarbage()\n");
  auto* call = globalObject<LuaCallFunc>("call");
  auto* tween = globalObject<ActionFloat>("tween");
  ASSERT_NE(call, nullptr);
  ASSERT_NE(tween, nullptr);
  call->startWithTarget(node);
  call->execute();
  tween->startWithTarget(node);
  // Progress 1 is the end of the tween from 0 to 4, so the function receives 4.
  tween->update(1.0f);
  run("r = table.concat(seen, ',')");
  EXPECT_EQ(global("r"), "call,4");
}

// A method whose C++ work fires a Lua handler keeps its own frame: it still answers
// its object, handlers nested in handlers too, and the outermost stack ends empty.
TEST_F(ActionBindingsTest, MethodsThatFireAHandlerStillAnswerTheirObject) {
  // The first execute() adds 'call'. update(1) adds 4 and its handler runs call again, which adds
  // another 'call'; the first update(0.5) then adds 2. The 5000 rounds are there to make a leak
  // visible: one value left on the stack per round would pile up.
  run("seen = {}\n"
      "call = gx.CallFunc:create(function() seen[#seen + 1] = 'call' end)\n"
      "tween = gx.ActionFloat:create(1, 0, 4, function(v)\n"
      "  seen[#seen + 1] = v\n"
      "  nested = call:execute() == call\n"
      "end)\n"
      "call:startWithTarget(node)\n"
      "tween:startWithTarget(node)\n"
      "executed = call:execute() == call\n"
      "updated = tween:update(1) == tween\n"
      "for i = 1, 5000 do tween:update(0.5) end\n"
      "r = table.concat(seen, ',', 1, 4)\n");
  EXPECT_EQ(global("executed"), "true");
  EXPECT_EQ(global("updated"), "true");
  EXPECT_EQ(global("nested"), "true");
  EXPECT_EQ(global("r"), "call,4,call,2");
  // Zero shows that neither the handlers nor the methods that fired them left anything on the main
  // stack.
  EXPECT_EQ(lua_gettop(L()), 0);
}

TEST_F(ActionBindingsTest, BezierTakesItsFirstThreePointsAndNeedsThree) {
  // Two points are too few, and a 5 in place of a point spoils the list, so both creators answer
  // nil. The fourth point of the good curve differs from the third so that the end position shows
  // which one was used.
  run("short = gx.BezierTo:create(1, {{x = 1, y = 1}, {x = 2, y = 2}})\n"
      "curve = gx.BezierTo:create(2, {{x = 1, y = 2}, {x = 3, y = 4}, {x = 30, y = 40}, {x = 9, y = 9}})\n"
      "bad = gx.BezierBy:create(2, {{x = 1, y = 2}, 5, {x = 30, y = 40}})\n");
  EXPECT_EQ(global("short"), "nil");
  EXPECT_EQ(global("bad"), "nil");
  auto* curve = globalObject<BezierTo>("curve");
  ASSERT_NE(curve, nullptr);
  EXPECT_FLOAT_EQ(curve->getDuration(), 2.0f);
  curve->startWithTarget(node);
  // At progress 1 a Bezier curve stands on its end point, here the third entry (30, 40). Had the
  // last entry been taken, the node would stand at (9, 9).
  curve->update(1.0f);
  EXPECT_FLOAT_EQ(node->getPosition().x, 30.0f);
  EXPECT_FLOAT_EQ(node->getPosition().y, 40.0f);
}

TEST_F(ActionBindingsTest, ActionFloatReportsEachValue) {
  run("seen = {}\n"
      "tween = gx.ActionFloat:create(1, 0, 10, function(v) seen[#seen + 1] = v end)\n");
  auto* tween = globalObject<ActionFloat>("tween");
  ASSERT_NE(tween, nullptr);
  tween->startWithTarget(node);
  // update() takes progress from 0 to 1, not seconds. Half of the way from 0 to 10 reports 5 and
  // the end reports 10, one call to the function per update.
  tween->update(0.5f);
  tween->update(1.0f);
  run("r = table.concat(seen, ',')");
  EXPECT_EQ(global("r"), "5,10");
}

}  // namespace
}  // namespace gx::test
