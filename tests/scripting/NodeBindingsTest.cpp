// The hand-written additions to "gx.Node", table "gx.utils" and their registration,
// driven from Lua on real nodes over the generated module "gx".
#include <cstdlib>
#include <string>

#include "LuaFixture.h"
#include "audio/AudioEngine.h"
#include "base/ScriptEngineManager.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "platform/FileUtils.h"
#include "scene/Node.h"
#include "scripting/CoreModule.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/ScriptFileSource.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/auto/audioengine/audioengine_bindings.h"
#include "scripting/auto/gx/gx_bindings.h"
#include "scripting/manual/LuaAudioEngine.h"
#include "scripting/manual/ManualRegistration.h"
#include "support/AudioTestFiles.h"
#include "support/SceneDoubles.h"

namespace gx::test {
namespace {

// Runs small Lua chunks against a real node, published to Lua as the global "node", and compares
// both the values Lua gets back and the state of the C++ object. SetUp fills in the script source
// and the registration hooks before it asks for the engine, so the state that engine builds
// already holds the hand-written functions. Chunks expected to fail go through chunkError, which
// returns the message, and storedFunctions shows whether a handler was really forgotten. The later
// fixture adds sound and a Lua-callable frame end, and leaves its calls to a script file.
class NodeBindingsTest : public LuaFixture {
 protected:
  void SetUp() override {
    // Ownership of the source passes to the hook. Its one search path is the fixture's own
    // directory, so scripts elsewhere are not picked up by name.
    auto files = std::make_unique<DirectoryScriptFileSource>();
    files->setSearchPaths({dir.path()});
    setScriptFileSource(std::move(files));
    installLuaCoreModule();
    // Both registrars have to be in place before getInstance below. Set later, they would miss the
    // state being built, and calls such as gx.utils:captureScreen would find nothing.
    setLuaCoreRegistrar(LuaCoreStep::ManualBindings, register_gx_manual);
    setLuaCoreRegistrar(LuaCoreStep::Utils, register_cc_utils);
    engine = LuaEngine::getInstance();
    ASSERT_NE(engine, nullptr);
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
    node = Node::create();
    // create() returns an autoreleased node. This extra reference keeps it alive when a test
    // clears the pool, as DestroyedNodeRaisesItsNullObjectText does, and TearDown gives it back.
    node->retain();
    luaconv_push_object(L(), "gx.Node", node);
    lua_setglobal(L(), "node");
  }
  void TearDown() override {
    // The reference goes before the base fixture shuts down, so a node that dies here still dies
    // in a working script environment.
    node->release();
    LuaFixture::TearDown();
  }

  // Stored Lua functions still held by handler ids.
  int storedFunctions() {
    // The registry table holds one entry per stored function. It has no length to ask for, so the
    // entries are counted by walking them.
    lua_getfield(L(), LUA_REGISTRYINDEX, "toluafix_refid_function_mapping");
    int count = 0;
    lua_pushnil(L());
    while (lua_next(L(), -2)) {
      // Pops the value alone: lua_next needs the key left on top of the stack to find the next
      // entry.
      lua_pop(L(), 1);
      ++count;
    }
    // When lua_next returns 0 it has already popped the last key, so the table is all that is left
    // to remove.
    lua_pop(L(), 1);
    return count;
  }

  // Runs the code as chunk "chunk" so errors carry "chunk:<line>: ".
  std::string chunkError(const std::string& code) {
    const int top = lua_gettop(L());
    std::string error;
    // The "=" makes Lua use the rest of the name unchanged instead of wrapping it as [string
    // "..."]. Compile and runtime errors both leave their message on top of the stack, so one
    // branch reads either, and an empty result means the chunk ran through.
    if (luaL_loadbuffer(L(), code.data(), code.size(), "=chunk") != 0 || lua_pcall(L(), 0, 0, 0) != 0) {
      // lua_tostring gives null for an error value that is neither string nor number, such as a
      // table, and a std::string must not be built from null.
      const char* message = lua_tostring(L(), -1);
      error = message ? message : "(non-string error)";
    }
    lua_settop(L(), top);
    return error;
  }

  // As a member it is built before SetUp and destroyed after TearDown, so nodes and captures have
  // a director throughout both.
  testing::DirectorScope directorScope;
  Node* node = nullptr;
};

TEST_F(NodeBindingsTest, ErrorTextsAreExact) {
  struct Case {
    const char* code;
    const char* error;
  };
  // Texts are compared whole, so a trailing space or newline counts, and these differ from method
  // to method. Calling with a dot drops the node, so the first argument lands in the self slot. A
  // message such as "1, was expecting 1" means that the count was right but the value did not
  // convert: the table of 15 numbers is one short of a matrix.
  const Case cases[] = {
      {"node.registerScriptHandler(function() end)",
       "chunk:1: invalid 'self' in function 'tolua_gx_Node_registerScriptHandler'\n"},
      {"node:registerScriptHandler()",
       "chunk:1: gx.Node:registerScriptHandler has wrong number of arguments: 0, was expecting 1\n"},
      {"node:unregisterScriptHandler(1)",
       "chunk:1: gx.Node:unregisterScriptHandler has wrong number of arguments: 1, was expecting 0\n"},
      {"node:unscheduleUpdate(1)", "chunk:1: gx.Node:unscheduleUpdate has wrong number of arguments: 1, was expecting 0\n"},
      {"node:scheduleUpdateWithPriorityLua(function() end)",
       "chunk:1: gx.Node:scheduleUpdateWithPriorityLua has wrong number of arguments: 1, was expecting 2\n"},
      {"node.scheduleUpdateWithPriorityLua(1, 2)",
       "chunk:1: invalid 'self' in function 'tolua_Gx_Node_scheduleUpdateWithPriorityLua'\n"},
      {"node:getPosition(1, 2, 3)",
       "chunk:1: gx.Node:getPosition function in Node has wrong number of arguments: 3, was expecting 0\n"},
      {"node.getPosition()", "chunk:1: invalid 'self' in function 'tolua_gx_Node_getPosition'\n"},
      {"node:setContentSize(1, 2, 3)",
       "chunk:1: gx.Node:setContentSize has wrong number of arguments: 3, was expecting 1 \n"},
      {"node.setContentSize({width = 1, height = 2})", "chunk:1: invalid 'cobj' in function 'lua_gx_Node_setContentSize'"},
      {"node:setAnchorPoint()", "chunk:1: gx.Node:setAnchorPoint has wrong number of arguments: 0, was expecting 1 \n"},
      {"node:setAdditionalTransform({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})",
       "chunk:1: gx.Node:setAdditionalTransform has wrong number of arguments: 1, was expecting 1 \n"},
      {"node:setAdditionalTransform()",
       "chunk:1: gx.Node:setAdditionalTransform has wrong number of arguments: 0, was expecting 1 \n"},
      {"node:setRotationQuat(5)",
       "chunk:1: gx.Node:setRotationQuat has wrong number of arguments: 1, was expecting 1 \n"},
      {"node:enumerateChildren('a')", "chunk:1: enumerateChildren has wrong number of arguments: 1, was expecting 2 \n"},
      {"node.enumerateChildren('a', function() end)",
       "chunk:1: invalid 'cobj' in function 'lua_gx_Node_enumerateChildren'"},
  };
  for (const Case& c : cases) EXPECT_EQ(chunkError(c.code), c.error) << c.code;
}

TEST_F(NodeBindingsTest, DestroyedNodeRaisesItsNullObjectText) {
  // Nothing but the autorelease pool holds this node, as it has no parent and is not retained, so
  // clearing the pool destroys it.
  run("dead = gx.Node:create()");
  PoolManager::getInstance()->getCurrentPool()->clear();  // the node dies; Lua keeps its userdata
  EXPECT_EQ(chunkError("dead:getPosition()"), "chunk:1: invalid 'self' in function 'tolua_gx_Node_getPosition'\n");
  EXPECT_EQ(chunkError("dead:setContentSize(1, 2)"),
            "chunk:1: invalid 'cobj' in function 'lua_gx_Node_setContentSize'");
}

// An object of another class at slot 1 is refused like a destroyed node: its memory
// is no node's.
TEST_F(NodeBindingsTest, MethodsRefuseSelfOfAnotherClass) {
  run("t = gx.Touch:new()");
  struct Case {
    const char* code;
    const char* error;
  };
  // The functions are taken from gx.Node and given the object explicitly, since t:setContentSize
  // would look the name up in the class of t. The io.stdout case covers a userdata that the
  // bindings did not create at all.
  const Case cases[] = {
      {"gx.Node.setContentSize(t, 1, 2)", "chunk:1: invalid 'cobj' in function 'lua_gx_Node_setContentSize'"},
      {"gx.Node.setAnchorPoint(t, 1, 2)", "chunk:1: invalid 'cobj' in function 'lua_gx_Node_setAnchorPoint'"},
      {"gx.Node.getPosition(t)", "chunk:1: invalid 'self' in function 'tolua_gx_Node_getPosition'\n"},
      {"gx.Node.registerScriptHandler(t, print)",
       "chunk:1: invalid 'self' in function 'tolua_gx_Node_registerScriptHandler'\n"},
      {"gx.Node.setRotationQuat(t, {x = 0, y = 0, z = 0, w = 1})",
       "chunk:1: invalid 'cobj' in function 'lua_gx_Node_setRotationQuat'"},
      {"gx.Node.enumerateChildren(t, 'a', print)", "chunk:1: invalid 'cobj' in function 'lua_gx_Node_enumerateChildren'"},
      {"gx.Node.unscheduleUpdate(io.stdout)", "chunk:1: invalid 'self' in function 'tolua_gx_Node_unscheduleUpdate'\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(chunkError(c.code), c.error) << c.code;
}

// The walk holds the node while the handler runs, and drops each call's result, so a
// handler that releases the node or a very long walk leave nothing broken behind.
TEST_F(NodeBindingsTest, EnumerateChildrenSurvivesItsHandler) {
  Node* inner = Node::create();
  node->addChild(inner);  // the parent holds the only reference
  Node* leaf = Node::create();
  leaf->setName("leaf");
  inner->addChild(leaf);
  luaconv_push_object(L(), "gx.Node", inner);
  lua_setglobal(L(), "inner");
  // The handler detaches the very node the walk started from. It returns false, so the walk does
  // not stop early and has to carry on after the removal.
  run("seen = 0\n"
      "inner:enumerateChildren('//leaf', function(n) seen = seen + 1; inner:removeFromParent(); return false end)");
  EXPECT_EQ(global("seen"), "1");
  // Shows that the handler did remove the node during the walk; without that, the count of 1 above
  // would prove little.
  EXPECT_EQ(node->getChildrenCount(), 0);

  const int kMany = 70000;  // more results than one Lua stack holds
  for (int i = 0; i < kMany; ++i) {
    Node* child = Node::create();
    child->setName("k");
    node->addChild(child);
  }
  // Returning false keeps the walk going through all 70000 children, so a result left behind by
  // each call would pile up on the stack.
  run("seen = 0; node:enumerateChildren('k', function(n) seen = seen + 1; return false end)");
  EXPECT_EQ(global("seen"), std::to_string(kMany));
  node->removeAllChildren();

  // Inside a coroutine the handler still gets each node, and the coroutine resumes as before.
  for (int i = 0; i < 2; ++i) {
    Node* child = Node::create();
    child->setName("kid");
    node->addChild(child);
  }
  // The first resume sets a to 1, finishes the walk and yields 1. The second makes yield return 5,
  // so the function returns 1 + 5 = 6 and r becomes "true1true6". Values left on the coroutine's
  // stack by the walk could disturb these numbers.
  run("got = ''\n"
      "co = coroutine.create(function(a)\n"
      "  node:enumerateChildren('kid', function(n) got = got .. n:getName() .. ','; return false end)\n"
      "  return a + coroutine.yield(a)\n"
      "end)\n"
      "ok1, v1 = coroutine.resume(co, 1)\n"
      "ok2, v2 = coroutine.resume(co, 5)\n"
      "r = tostring(ok1) .. v1 .. tostring(ok2) .. v2");
  EXPECT_EQ(global("got"), "kid,kid,");
  EXPECT_EQ(global("r"), "true1true6");
}

TEST_F(NodeBindingsTest, HandlerArgumentThatIsNoFunctionRegistersIdZero) {
  run("node:registerScriptHandler(function() end)");
  EXPECT_NE(ScriptHandlerMgr::getInstance()->findHandler(node, ScriptHandlerMgr::HandlerType::NODE_EVENT), 0);
  run("node:registerScriptHandler(5)");
  // The entry is read directly because it still exists with id 0; the first call had given it a
  // non-zero id. A size of 1 shows that the second call replaced the entry rather than adding
  // another.
  const auto* entries = ScriptHandlerMgr::getInstance()->entriesOf(node);
  ASSERT_NE(entries, nullptr);
  ASSERT_EQ(entries->size(), 1u);
  EXPECT_EQ((*entries)[0].type, 0);
  EXPECT_EQ((*entries)[0].handlerId, 0);
  EXPECT_EQ(storedFunctions(), 0);  // the replaced function was forgotten
  run("node:unregisterScriptHandler()");
  EXPECT_EQ(ScriptHandlerMgr::getInstance()->findHandler(node, ScriptHandlerMgr::HandlerType::NODE_EVENT), 0);
}

TEST_F(NodeBindingsTest, SizeAnchorAndPositionForms) {
  run("r = node:setContentSize({width = 30, height = 40}) == node");
  EXPECT_EQ(global("r"), "true");
  EXPECT_EQ(node->getContentSize(), Size(30, 40));
  run("node:setContentSize(5, 6)");
  EXPECT_EQ(node->getContentSize(), Size(5, 6));
  // select('#', ...) counts results, so 0 means that nothing came back, not even nil. The valid 7
  // must not be applied alone: the size stays 5 by 6.
  run("r = select('#', node:setContentSize(7, 'x'))");  // no result, size unchanged
  EXPECT_EQ(global("r"), "0");
  EXPECT_EQ(node->getContentSize(), Size(5, 6));
  run("r = select('#', node:setContentSize('x'))");
  EXPECT_EQ(global("r"), "0");
  EXPECT_EQ(node->getContentSize(), Size(5, 6));

  // 0.25 and 0.75 are exact in binary floating point, so comparing with == is reliable here.
  run("node:setAnchorPoint(0.25, 0.75)");
  EXPECT_EQ(node->getAnchorPoint(), Vec2(0.25f, 0.75f));
  run("node:setAnchorPoint({x = 1, y = 0})");
  EXPECT_EQ(node->getAnchorPoint(), Vec2(1, 0));

  node->setPosition(3, 4);
  // Two surplus arguments are ignored, whereas ErrorTextsAreExact shows three of them raising an
  // error. The position comes back as two separate numbers, not as a table.
  run("x, y = node:getPosition(9, 9)");
  EXPECT_EQ(global("x"), "3");
  EXPECT_EQ(global("y"), "4");
}

TEST_F(NodeBindingsTest, AdditionalTransformAndRotationForms) {
  // The node has no position, rotation or scale of its own, so tx and ty appear unchanged in
  // elements 12 and 13, where the matrix keeps its translation.
  run("node:setAdditionalTransform({a = 1, b = 0, c = 0, d = 1, tx = 7, ty = 8})");
  Mat4 affine = node->getNodeToParentTransform();
  EXPECT_FLOAT_EQ(affine.m[12], 7);
  EXPECT_FLOAT_EQ(affine.m[13], 8);
  // Lacks "ty": read as the matrix form from its sixteen array entries.
  run("node:setAdditionalTransform({a = 1, b = 0, c = 0, d = 1, tx = 7,"
      " 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 11, 12, 0, 1})");
  // Lua entries 13 and 14 are 11 and 12, and become m[12] and m[13]. Had the named fields been
  // used, m[12] would still be 7.
  Mat4 matrix = node->getNodeToParentTransform();
  EXPECT_FLOAT_EQ(matrix.m[12], 11);
  EXPECT_FLOAT_EQ(matrix.m[13], 12);

  run("r = node:setRotationQuat({x = 0, y = 0, z = 1, w = 0}) == node");
  EXPECT_EQ(global("r"), "true");
  EXPECT_FLOAT_EQ(node->getRotationQuat().z, 1);
}

TEST_F(NodeBindingsTest, EnumerateChildrenStopsAtFirstTrueAndForgetsItsHandler) {
  for (int i = 0; i < 3; ++i) {
    Node* child = Node::create();
    child->setName("kid");
    node->addChild(child);
  }
  const int before = storedFunctions();
  // The handler returns true for the first of three children, so the walk ends after one visit,
  // and the call still returns the node for chaining.
  run("visits = 0\n"
      "r = node:enumerateChildren('kid', function(n) visits = visits + 1; return n:getName() == 'kid' end) == node");
  EXPECT_EQ(global("visits"), "1");
  EXPECT_EQ(global("r"), "true");
  // 0 counts as true in a Lua condition, but the walk does not take it as a request to stop, so
  // all three children are visited.
  run("visits = 0; node:enumerateChildren('kid', function(n) visits = visits + 1; return 0 end)");
  EXPECT_EQ(global("visits"), "3");
  EXPECT_EQ(storedFunctions(), before);
}

// The capture ends after the frame, outside the script that asked for it: one asked
// for inside a coroutine still calls its handler, and one that ends after the engine
// restarted calls nothing.
TEST_F(NodeBindingsTest, CaptureScreenCallsBackOnlyIntoTheStateThatAsked) {
  EventDispatcher* dispatcher = directorScope.director->getEventDispatcher();
  dispatcher->setEnabled(true);  // as a view would
  // Stands in for the end of a drawn frame, which is the event a pending capture waits for, so no
  // real drawing is needed.
  const auto frameDrawn = [dispatcher] { dispatcher->dispatchCustomEvent(Director::EVENT_AFTER_DRAW); };
  // The coroutine is still suspended when the frame ends, so the handler has to run without
  // relying on the thread that registered it.
  run("co = coroutine.create(function()\n"
      "  gx.utils:captureScreen(function(ok, path) shots = (shots or 0) + 1; saved = ok end, 'shot.png')\n"
      "  coroutine.yield()\n"
      "end)\n"
      "coroutine.resume(co)\n");
  frameDrawn();
  EXPECT_EQ(global("shots"), "1");
  EXPECT_EQ(global("saved"), "false");  // no view to read here

  // This capture is still pending when its engine is removed. The frame after the restart must
  // neither touch the closed state nor run a handler in the new one, where shots has never been
  // set.
  run("gx.utils:captureScreen(function() shots = 'closed state' end, 'shot.png')");
  ScriptEngineManager::getInstance()->removeScriptEngine();
  engine = LuaEngine::getInstance();
  ASSERT_NE(engine, nullptr);
  ScriptEngineManager::getInstance()->setScriptEngine(engine);
  frameDrawn();
  EXPECT_EQ(global("shots"), "nil");
}

TEST_F(NodeBindingsTest, UtilsFindChildrenAndFindChild) {
  Node* a = Node::create();
  a->setName("a");
  node->addChild(a);
  Node* b = Node::create();
  b->setName("b");
  a->addChild(b);
  // findChildren is called with a colon, so gx.utils fills slot 1 and the node slot 2; findChild
  // is called with a dot and takes the node first. The search for "b" goes below the direct
  // children, as b sits under a. Bad nodes and names raise no error: they give an empty table or
  // nil.
  run("all = gx.utils:findChildren(node, 'a'); one = gx.utils.findChild(node, 'b')\n"
      "same = all[1] == gx.utils.findChild(node, 'a')\n"
      "none = #gx.utils:findChildren(node, 'zz'); missing = gx.utils.findChild(node, 'zz')\n"
      "noNode = #gx.utils:findChildren(nil, 'a'); noChild = gx.utils.findChild(42, 'a')\n"
      "tableName = #gx.utils:findChildren(node, {}); tableChild = gx.utils.findChild(node, {})");
  EXPECT_EQ(global("same"), "true");
  run("n = #all; oneName = one:getName()");
  EXPECT_EQ(global("n"), "1");
  EXPECT_EQ(global("oneName"), "b");
  EXPECT_EQ(global("none"), "0");
  EXPECT_EQ(global("missing"), "nil");
  EXPECT_EQ(global("noNode"), "0");
  EXPECT_EQ(global("noChild"), "nil");
  EXPECT_EQ(global("tableName"), "0");  // a name that is no string reads as empty
  EXPECT_EQ(global("tableChild"), "nil");
}

TEST_F(NodeBindingsTest, RegistrationReplacesNamesSkipsMissingClassesAndKeepsTheStack) {
  lua_State* l = L();
  // The generated setContentSize takes one Size; the hand-written one also takes two numbers.
  run("node:setContentSize(2, 3)");
  EXPECT_EQ(node->getContentSize(), Size(2, 3));
  run("r = type(gx.utils.captureScreen) .. type(gx.utils.findChildren) .. type(gx.utils.findChild)");
  EXPECT_EQ(global("r"), "functionfunctionfunction");
  const int top = lua_gettop(l);
  // Registering a second time on a live state must work and leave the stack at the same height.
  EXPECT_EQ(register_gx_manual(l), 0);
  EXPECT_EQ(register_cc_utils(l), 0);
  EXPECT_EQ(lua_gettop(l), top);
  // A null state is accepted and does nothing.
  EXPECT_EQ(register_gx_manual(nullptr), 0);
  EXPECT_EQ(register_cc_utils(nullptr), 0);

  // A state whose "gx" has no Node and no utils table yet.
  lua_State* bare = luaL_newstate();
  luaL_openlibs(bare);
  EXPECT_EQ(register_gx_manual(bare), 0);
  EXPECT_EQ(register_cc_utils(bare), 0);
  EXPECT_EQ(lua_gettop(bare), 0);
  // With no gx.utils to extend, register_cc_utils has to create the table itself, so the function
  // can be found even here.
  ASSERT_EQ(luaL_dostring(bare, "return type(gx.utils.findChild)"), 0);
  EXPECT_STREQ(lua_tostring(bare, -1), "function");
  lua_close(bare);
}

// drawFrame(): the end of a drawn frame, when a pending capture runs.
int handlerIdsDrawFrame(lua_State*) {
  // Goes through Director::getInstance() because a plain Lua C function has no access to the
  // fixture's members.
  Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(Director::EVENT_AFTER_DRAW);
  return 0;
}

// Calls whose Lua function can never run keep nothing: a script making a thousand of
// them, through nodes, the handler manager, captures and sounds, leaves the table of
// stored functions as it was.
class HandlerIdsFlatTest : public NodeBindingsTest {
 protected:
  void SetUp() override {
    // OpenAL Soft reads this variable when it picks its output, so it is set before any sound is
    // opened; the null driver needs no sound hardware.
    setenv("ALSOFT_DRIVERS", "null", 1);
    // Has to come before the base SetUp, which creates the engine.
    setLuaAudioModuleRegistrar(register_audio_module);
    NodeBindingsTest::SetUp();
    register_audioengine_modules(L());
    lua_settop(L(), 0);
    directorScope.director->getEventDispatcher()->setEnabled(true);  // as a view would
    lua_register(L(), "drawFrame", handlerIdsDrawFrame);
    const std::string wav = dir.path() + "tone.wav";
    writeWav(wav, 22050);
    // The path is pasted into a quoted Lua string, so it must contain no single quote or
    // backslash.
    run("wav = '" + wav + "'");
  }
  void TearDown() override {
    // Sound is shut down first, while the Lua state its callbacks belong to still exists.
    experimental::AudioEngine::end();
    NodeBindingsTest::TearDown();
    // The hook is not owned by the fixture and would carry over into later tests, so it is
    // cleared.
    setLuaAudioModuleRegistrar(nullptr);
    FileUtils::destroyInstance();
  }
};

TEST_F(HandlerIdsFlatTest, AThousandCallsThatCannotCallBackKeepNoFunction) {
  run("dofile('" + std::string(GX_SCRIPTING_TEST_DIR) + "/lua/handler_ids.lua')");
}

}  // namespace
}  // namespace gx::test
