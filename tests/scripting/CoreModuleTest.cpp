// Module "gx" as scripts see it after the engine starts: the generated core classes.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "CoreModuleFixture.h"
#include "LuaFixture.h"
#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "base/Timer.h"
#include "platform/GLViewImpl.h"
#include "platform/host/NativeGLView.h"
#include "scene/Camera.h"
#include "scripting/CoreModule.h"
#include "scripting/LuaConv.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/LuaTypeNames.h"
#include "support/EnvironmentMissing.h"
#include "support/SceneDoubles.h"

namespace gx::test {
namespace {

// Runs short Lua snippets and script files against a live state in which module "gx" is installed,
// then compares script globals, error texts and C++ object state with what the bindings should
// give. The basic tests need just the module, the node and director tests add a director, and the
// view and scheduling fixtures build on the director one. Values cross over through script
// globals: a C++ object is set as a global, the snippet stores its result in another, and the test
// reads that back as text. Several tests clear the current autorelease pool on purpose, so which
// side still holds a reference decides whether an object survives the next call.
const char* const kCoreClassesWithTables[] = {"Ref", "Console", "Touch", "Event", "EventTouch", "EventKeyboard",
                                              "Component"};
// The one-name lists are arrays because uncalledAfter takes a pointer and a count. The count in
// each call has to match the length of its list.
const char* const kDirectorClass[] = {"Director"};
const char* const kViewClass[] = {"GLView"};
// The call that uses this list passes a literal 3, so a class added here needs that number raised
// as well.
const char* const kSchedulingClasses[] = {"Timer", "Scheduler", "AsyncTaskPool"};

// Start-up has to leave a table for each core class, and running the registrar again must not
// discard fields that were added to "gx" in between.
TEST_F(CoreModuleTest, StartUpRegistersTheCoreClassesAndKeepsAnEarlierModuleTable) {
  // The class name is also the assert message, so a failure says which table is absent.
  for (const char* name : {"Ref", "Console", "Touch", "Event", "EventTouch", "EventKeyboard", "Component", "Director"}) {
    run(std::string("assert(type(gx.") + name + ") == 'table', '" + name + "')");
  }
  // GLNode is expected to have no entry in the module, so its type reads as nil.
  run("glNodeType = type(gx.GLNode)");
  EXPECT_EQ(global("glNodeType"), "nil");
  // A second start-up on a state whose "gx" already holds fields reuses the table.
  run("gx.keptField = 42\nlocal f = gx.Ref\n");
  // The registrar is called directly with the globals table on top of the stack. The pop
  // afterwards takes that table off again, so the stack is level for the snippets that follow.
  lua_State* l = L();
  lua_pushvalue(l, LUA_GLOBALSINDEX);
  luaCoreRegistrar(LuaCoreStep::CoreModule)(l);
  lua_pop(l, 1);
  // Both halves matter: keptField shows that the old table survived, and Touch.new shows that the
  // class functions are still there after the second registration.
  run("kept = gx.keptField; touchNew = type(gx.Touch.new)");
  EXPECT_EQ(global("kept"), "42");
  EXPECT_EQ(global("touchNew"), "function");
}

// Passes when uncalledAfter returns empty text for these classes. Director is left out of the list
// because its script needs a live director and runs under CoreDirectorTest.
TEST_F(CoreModuleTest, BaseObjectsScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("base_objects.lua", kCoreClassesWithTables, sizeof kCoreClassesWithTables / sizeof *kCoreClassesWithTables),
            "");
}

// Pins the exact wording, odd spacing included: static functions end in a line break and then a
// space, instance functions and constructors in a space and then a line break. Messages use the
// engine's name, so a script's getId is reported as getID.
TEST_F(CoreModuleTest, BaseObjectsErrorTexts) {
  struct Case {
    const char* code;
    const char* error;
  };
  // The count leaves out self. Component.create() with a dot passes nothing at all, which gives 0
  // - 1 = -1. A right count with a wrong type can still produce the count message, as
  // setTouchInfo(1, 'a', 2) does with "3, was expecting 3".
  const Case cases[] = {
      {"gx.Touch:new():setTouchInfo(1, 10)", "gx.Touch:setTouchInfo has wrong number of arguments: 2, was expecting 3 \n"},
      {"gx.Touch:new():setTouchInfo(1, 'a', 2)",
       "gx.Touch:setTouchInfo has wrong number of arguments: 3, was expecting 3 \n"},
      {"gx.Touch.getId(nil)", "invalid 'cobj' in function 'lua_gx_Touch_getID'"},
      {"gx.Touch:new():getId(1)", "gx.Touch:getID has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.EventKeyboard:new(10)", "gx.EventKeyboard:EventKeyboard has wrong number of arguments: 1, was expecting 2 \n"},
      {"gx.Event:new('x')", "invalid arguments in function 'lua_gx_Event_constructor'"},
      {"gx.Touch:new(1)", "gx.Touch:Touch has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.Component.create()", "gx.Component:create has wrong number of arguments: -1, was expecting 0\n "},
      {"gx.Console.listenOnTCP(gx.Console, 1)", "invalid 'cobj' in function 'lua_gx_Console_listenOnTCP'"},
  };
  for (const Case& c : cases) {
    // The text is searched for inside the error instead of compared whole, so whatever Lua puts
    // before or after it does not matter.
    const std::string error = runError(c.code);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.code << " -> " << error;
  }
}

// Walks the count down by hand: new and retain give 2, clearing the pool leaves 1, and the
// script's release reaches 0. The Lua variable outlives the object, so the next call must find a
// null pointer and raise an error, not reach freed memory.
TEST_F(CoreModuleTest, ReleaseToZeroLeavesANullObject) {
  run("t = gx.Touch:new() t:retain()");
  PoolManager::getInstance()->getCurrentPool()->clear();
  run("t:release()");
  EXPECT_NE(runError("t:getId()").find("invalid 'cobj' in function 'lua_gx_Touch_getID'"), std::string::npos);
}

// Nodes and scenes on a director without a GL view (a silent render back end).
class CoreNodeTest : public CoreModuleTest {
 protected:
  // As a fixture member it is constructed before SetUp runs and lasts until after TearDown, so
  // derived fixtures may use the director in both.
  testing::DirectorScope directorScope;

  // Hands a C++ node to the script as the global `name`.
  void setGlobalNode(const char* name, Node* node) {
    // "gx.Node" is the declared type, not necessarily the one the script sees: a Scene passed
    // through here arrives as gx.Scene. lua_setglobal pops the pushed value, so the stack stays
    // level.
    luaconv_push_object(L(), "gx.Node", node);
    lua_setglobal(L(), name);
  }
};

// Counts the cleanups a removal sends; its class has no Lua type of its own.
class CoreNodeCleanupCounter : public Node {
 public:
  // Counts first and then forwards to Node, so the node's own cleanup still takes place and the
  // removal behaves as it would for a plain node.
  void cleanup() override {
    ++cleanups;
    Node::cleanup();
  }
  // Read after the child has left its parent, which works because the autorelease pool still holds
  // the child at that point.
  int cleanups = 0;
};

const char* const kNodeClass[] = {"Node"};
const char* const kSceneClass[] = {"Scene"};

TEST_F(CoreNodeTest, NodeScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("node.lua", kNodeClass, 1), "");
}

// The design size has to be set before a scene is created, since a new scene takes its content
// size from the director: 480 x 320 here, read back by the script as "480x320".
TEST_F(CoreNodeTest, SceneScriptCallsEveryRegisteredName) {
  directorScope.director->onDesignResolutionChanged(Size(480, 320));
  EXPECT_EQ(uncalledAfter("scene.lua", kSceneClass, 1), "");
  run("local s = gx.Scene:create():getContentSize() sceneSize = s.width .. 'x' .. s.height");
  EXPECT_EQ(global("sceneSize"), "480x320");
}

// Compares function values, so it proves that Scene's table and a scene object lead to the very
// same Node functions. The constructor is the exception: Scene must have its own new, or
// gx.Scene:new would build a plain node.
TEST_F(CoreNodeTest, SceneObjectsAndTheSceneTableReachNodeFunctions) {
  run("assert(type(gx.Node) == 'table' and type(gx.Scene) == 'table')\n"
      "local scene = gx.Scene:create()\n"
      "viaTable = gx.Scene.addChild == gx.Node.addChild and gx.Scene.getPositionX == gx.Node.getPositionX\n"
      "viaObject = scene.addChild == gx.Node.addChild\n"
      "ownNew = gx.Scene.new ~= gx.Node.new\n"
      "scene:setPosition(3, 4) moved = scene:getPositionX()\n");
  EXPECT_EQ(global("viaTable"), "true");
  EXPECT_EQ(global("viaObject"), "true");
  EXPECT_EQ(global("ownNew"), "true");
  EXPECT_EQ(global("moved"), "3");
  // An engine-made scene handed over as a node is seen as a scene.
  setGlobalNode("s", Scene::create());
  run("sType = tolua.type(s)");
  EXPECT_EQ(global("sType"), "gx.Scene");
  // The lookup goes from the bare C++ class name to the Lua name. An object's runtime class can be
  // matched to its script type this way, whatever type it was pushed as.
  EXPECT_STREQ(LuaTypeNames::instance().luaNameOfClass("Node"), "gx.Node");
  EXPECT_STREQ(LuaTypeNames::instance().luaNameOfClass("Scene"), "gx.Scene");
}

// Covers refused calls on nodes and scenes. The C++ pointer to the node is kept so that its state
// can be checked once all the bad calls have been made.
TEST_F(CoreNodeTest, NodeAndSceneErrorTexts) {
  struct Case {
    const char* code;
    const char* error;
  };
  Node* node = Node::create();
  setGlobalNode("n", node);
  // Both objects stay in script globals for the whole table. The pool must not be cleared before
  // the loop ends, or the cases would fail on a null self instead of on their arguments.
  run("c = gx.Node:create() s = gx.Scene:create()");
  // Two kinds of refusal appear. Functions with several forms report a count even when the count
  // fits but a type does not, so addChild(nil, 1, 'x') says "3, was expecting 3". Functions with
  // one form report "invalid arguments" for a bad type, as removeChild(c, 0) does because 0 is not
  // taken for a boolean.
  const Case cases[] = {
      {"n:addChild(c, 'x')", "gx.Node:addChild has wrong number of arguments: 2, was expecting 3 \n"},
      {"n:setPosition(1)", "gx.Node:setPosition has wrong number of arguments: 1, was expecting 1 \n"},
      {"n:setScale('a', {})", "gx.Node:setScale has wrong number of arguments: 2, was expecting 1 \n"},
      {"n:removeChild(c, 0)", "invalid arguments in function 'lua_gx_Node_removeChild'"},
      {"n:removeChild()", "gx.Node:removeChild has wrong number of arguments: 0, was expecting 1 \n"},
      {"n:setCameraMask(1, 0)", "invalid arguments in function 'lua_gx_Node_setCameraMask'"},
      {"n:removeAllChildren(1, 2)",
       "gx.Node:removeAllChildrenWithCleanup has wrong number of arguments: 2, was expecting 0 \n"},
      {"gx.Node.removeFromParent(nil)", "invalid 'cobj' in function 'lua_gx_Node_removeFromParentAndCleanup'"},
      {"n:getNodeToParentTransform(1)",
       "gx.Node:getNodeToParentTransform has wrong number of arguments: 1, was expecting 0 \n"},
      {"n:setOnExitCallback()", "gx.Node:setOnExitCallback has wrong number of arguments: 0, was expecting 1 \n"},
      {"gx.Node.create()", "gx.Node:create has wrong number of arguments: -1, was expecting 0\n "},
      {"gx.Node:getAttachedNodeCount(1)",
       "gx.Node:getAttachedNodeCount has wrong number of arguments: 1, was expecting 0\n "},
      {"gx.Node:new(1)", "gx.Node:Node has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.Node:setVisible(true)", "invalid 'cobj' in function 'lua_gx_Node_setVisible'"},
      {"n:setVisible(true, 1)", "gx.Node:setVisible has wrong number of arguments: 2, was expecting 1 \n"},
      {"n:getChildByTag('x')", "invalid arguments in function 'lua_gx_Node_getChildByTag'"},
      // Nil would reach the engine as a null child, component or touch: refused.
      {"n:addChild(nil)", "gx.Node:addChild has wrong number of arguments: 1, was expecting 3 \n"},
      {"n:addChild(nil, 1, 'x')", "gx.Node:addChild has wrong number of arguments: 3, was expecting 3 \n"},
      {"n:reorderChild(nil, 1)", "invalid arguments in function 'lua_gx_Node_reorderChild'"},
      {"n:addComponent(nil)", "invalid arguments in function 'lua_gx_Node_addComponent'"},
      {"n:convertTouchToNodeSpace(nil)", "invalid arguments in function 'lua_gx_Node_convertTouchToNodeSpace'"},
      {"n:convertTouchToNodeSpaceAR(nil)", "invalid arguments in function 'lua_gx_Node_convertTouchToNodeSpaceAR'"},
      // The node's services stay set.
      {"n:setScheduler(nil)", "invalid arguments in function 'lua_gx_Node_setScheduler'"},
      {"n:setActionManager(nil)", "invalid arguments in function 'lua_gx_Node_setActionManager'"},
      {"n:setEventDispatcher(nil)", "invalid arguments in function 'lua_gx_Node_setEventDispatcher'"},
      // No script can name a renderer, so the renderer forms never run.
      {"n:visit(nil, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, 0)",
       "gx.Node:visit has wrong number of arguments: 3, was expecting 3 \n"},
      {"n:draw(nil, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, 0)",
       "gx.Node:draw has wrong number of arguments: 3, was expecting 3 \n"},
      {"n:visit(1)", "gx.Node:visit has wrong number of arguments: 1, was expecting 3 \n"},
      {"s:render(nil)", "gx.Scene:render has wrong number of arguments: 1, was expecting 2 \n"},
      {"s:render(nil, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})",
       "gx.Scene:render has wrong number of arguments: 2, was expecting 2 \n"},
      {"s:render(nil, nil, nil, 1)", "gx.Scene:render has wrong number of arguments: 4, was expecting 2 \n"},
      {"gx.Scene:new(1)", "gx.Scene:Scene has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.Scene.create()", "gx.Scene:create has wrong number of arguments: -1, was expecting 0\n "},
      {"gx.Scene:createWithSize()", "gx.Scene:createWithSize has wrong number of arguments: 0, was expecting 1\n "},
      {"gx.Scene:createWithSize(5)", "invalid arguments in function 'lua_gx_Scene_createWithSize'"},
      {"gx.Scene.setCameraOrderDirty(n)", "invalid 'cobj' in function 'lua_gx_Scene_setCameraOrderDirty'"},
  };
  for (const Case& c : cases) {
    const std::string error = runError(c.code);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.code << " -> " << error;
  }
  // A refused call must have no side effect: none of the addChild attempts left a child behind,
  // and the node still shares the director's scheduler, action manager and event dispatcher.
  EXPECT_EQ(node->getChildrenCount(), 0);
  EXPECT_EQ(node->getScheduler(), directorScope.director->getScheduler());
  EXPECT_EQ(node->getActionManager(), directorScope.director->getActionManager());
  EXPECT_EQ(node->getEventDispatcher(), directorScope.director->getEventDispatcher());
}

// A child whose class has no Lua type is left out of the script's list and leaves no hole. Of the
// three children added here the script sees two, with the scene moved up to index 2 and nil at
// index 3.
TEST_F(CoreNodeTest, ChildListHoldsOnlyChildrenOfRegisteredClasses) {
  Node* parent = Node::create();
  Node* first = Node::create();
  auto* unregistered = new CoreNodeCleanupCounter();
  // Gives the reference from new to the pool, so after addChild the parent's own reference is what
  // keeps the child in the tree.
  unregistered->autorelease();
  Scene* scene = Scene::create();
  parent->addChild(first);
  parent->addChild(unregistered);
  parent->addChild(scene);
  setGlobalNode("p", parent);
  run("local kids = p:getChildren()\n"
      "count = #kids kinds = tolua.type(kids[1]) .. ' ' .. tolua.type(kids[2]) .. ' ' .. tostring(kids[3])\n"
      "empty = #gx.Node:create():getChildren()\n");
  EXPECT_EQ(global("count"), "2");
  EXPECT_EQ(global("kinds"), "gx.Node gx.Scene nil");
  EXPECT_EQ(global("empty"), "0");
}

// Leaving the cleanup argument out means cleanup, while an explicit nil counts as false. So
// removeAllChildren() sends one cleanup and removeAllChildren(nil) sends none, although Lua code
// often treats the two calls as equal.
TEST_F(CoreNodeTest, RemovalsSendCleanupUnlessTold) {
  struct Case {
    const char* code;
    int cleanups;
  };
  const Case cases[] = {
      {"p:removeAllChildren()", 1},        {"p:removeAllChildren(nil)", 0}, {"p:removeAllChildren(true)", 1},
      {"p:removeChild(c)", 1},             {"p:removeChild(c, false)", 0},  {"p:removeChildByTag(5)", 1},
      {"p:removeChildByTag(5, false)", 0}, {"c:removeFromParent()", 1},     {"c:removeFromParent(false)", 0},
      {"p:removeChildByName('c', nil)", 0},
  };
  Node* parent = Node::create();
  setGlobalNode("p", parent);
  for (const Case& c : cases) {
    // A fresh child per case keeps the counts apart: each starts at 0 and its case removes it. The
    // global c is set again every round so that it refers to the new child.
    auto* child = new CoreNodeCleanupCounter();
    child->autorelease();
    // Tag 5 and the name "c" are there for the removeChildByTag and removeChildByName cases, which
    // find the child by them and not by the object.
    parent->addChild(child, 0, 5);
    child->setName("c");
    setGlobalNode("c", child);
    run(c.code);
    EXPECT_EQ(parent->getChildrenCount(), 0) << c.code;
    // Removal has dropped the parent's reference, but the pool still has its own, so reading the
    // counter here does not touch a destroyed node.
    EXPECT_EQ(child->cleanups, c.cleanups) << c.code;
  }
}

// These four setters take one argument of whatever type and clear the callback. Even the function
// passed to setOnEnterCallback is not installed.
TEST_F(CoreNodeTest, CallbackSettersClearWhateverTheScriptPasses) {
  Node* node = Node::create();
  setGlobalNode("n", node);
  int calls = 0;
  const char* const setters[] = {"n:setOnEnterCallback(function() end)", "n:setonEnterTransitionDidFinishCallback(nil)",
                                 "n:setonExitTransitionDidStartCallback(1)", "n:setOnExitCallback('x')"};
  // The C++ callbacks go in before the script runs, so there is something to clear. Any one that
  // survived would raise calls when its phase is triggered below.
  node->setOnEnterCallback([&calls] { ++calls; });
  node->setonEnterTransitionDidFinishCallback([&calls] { ++calls; });
  node->setonExitTransitionDidStartCallback([&calls] { ++calls; });
  node->setOnExitCallback([&calls] { ++calls; });
  for (const char* code : setters) run(code);
  // The four phases are called directly, so the node needs no parent and no running scene.
  node->onEnter();
  node->onEnterTransitionDidFinish();
  node->onExitTransitionDidStart();
  node->onExit();
  EXPECT_EQ(calls, 0);
}

// Clearing the pool destroys n, which nothing else holds, while the extra retain keeps other
// alive. With a valid argument in addChild, the error can only come from the dead self.
TEST_F(CoreNodeTest, ADestroyedNodeRaisesInsteadOfBeingTouched) {
  run("n = gx.Node:create() other = gx.Node:create() other:retain()");
  PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_NE(runError("n:addChild(other)").find("invalid 'cobj' in function 'lua_gx_Node_addChild'"),
            std::string::npos);
  EXPECT_NE(runError("n:getChildren()").find("invalid 'cobj' in function 'lua_gx_Node_getChildren'"),
            std::string::npos);
  // Balances the retain above; without it the second node would leak.
  run("other:release()");
}

// The director's binding on a director without a GL view (a silent render back end).
class CoreDirectorTest : public CoreModuleTest {
 protected:
  testing::DirectorScope directorScope;

  // Returns one letter per call, 't' for a skipped render and 'f' for a drawn one. checkSkipRender
  // keeps state between calls, so the first letter depends on what ran before.
  std::string skipPattern(int calls) {
    run("local d = gx.Director:getInstance() skips = ''\n"
        "for i = 1, " + std::to_string(calls) + " do skips = skips .. (d:checkSkipRender() and 't' or 'f') end\n");
    return global("skips");
  }
};

TEST_F(CoreDirectorTest, DirectorScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("director.lua", kDirectorClass, 1), "");
}

// Covers wrong counts, wrong types and calls on the class table in place of the instance. As with
// nodes, handing nil to a service setter is refused instead of clearing the service.
TEST_F(CoreDirectorTest, DirectorErrorTexts) {
  struct Case {
    const char* code;
    const char* error;
  };
  const Case cases[] = {
      {"gx.Director:getInstance():runPurification()",
       "gx.Director:runPurification has wrong number of arguments: 0, was expecting 1 \n"},
      {"gx.Director:getInstance():mainLoop('x')", "gx.Director:mainLoop has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.Director:getInstance():handleTouchesBegin({}, 1, 2)",
       "invalid arguments in function 'lua_gx_Director_handleTouchesBegin'"},
      {"gx.Director:getInstance():handleTouchesBegin(1, 2)",
       "gx.Director:handleTouchesBegin has wrong number of arguments: 2, was expecting 3 \n"},
      {"gx.Director:getInstance():endToLua(1)", "gx.Director:end has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.Director.getInstance()", "gx.Director:getInstance has wrong number of arguments: -1, was expecting 0\n "},
      {"gx.Director:pause()", "invalid 'cobj' in function 'lua_gx_Director_pause'"},
      {"gx.Director:endToLua()", "invalid 'cobj' in function 'lua_gx_Director_end'"},
      // Nodes use these services: a script cannot take them away.
      {"gx.Director:getInstance():setScheduler(nil)", "invalid arguments in function 'lua_gx_Director_setScheduler'"},
      {"gx.Director:getInstance():setActionManager(nil)",
       "invalid arguments in function 'lua_gx_Director_setActionManager'"},
      {"gx.Director:getInstance():setEventDispatcher(nil)",
       "invalid arguments in function 'lua_gx_Director_setEventDispatcher'"},
  };
  for (const Case& c : cases) {
    const std::string error = runError(c.code);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.code << " -> " << error;
  }
  // end is a Lua keyword, so d.end would not even parse and the name is looked up with brackets.
  // Scripts reach the function as endToLua, while its messages still say "end".
  run("endName = tostring(gx.Director:getInstance()['end'])");
  EXPECT_EQ(global("endName"), "nil");
  EXPECT_NE(directorScope.director->getScheduler(), nullptr);
  EXPECT_NE(directorScope.director->getEventDispatcher(), nullptr);
}

// The instance functions must reject the class table as self before they act on the arguments 1,
// 2, 3; a call that succeeds or fails with another message puts its name in bad.
TEST_F(CoreDirectorTest, ClassTableReachesOnlyTheTwoStatics) {
  // Every instance function called on the class table instead of the director.
  run("failures, bad = 0, ''\n"
      "for k, f in pairs(gx.Director) do\n"
      "  if type(f) == 'function' and k:sub(1, 2) ~= '__' and k ~= 'getInstance' and k ~= 'getMainLoopTime' then\n"
      "    local ok, err = pcall(f, gx.Director, 1, 2, 3)\n"
      "    if ok or not tostring(err):find(\"invalid 'cobj'\", 1, true) then bad = bad .. k .. ' ' end\n"
      "    failures = failures + 1\n"
      "  end\n"
      "end\n"
      "statics = type(gx.Director:getMainLoopTime()) .. ' ' .. tolua.type(gx.Director:getInstance())\n");
  EXPECT_EQ(global("bad"), "");
  // This counts the functions tried, whether or not they failed properly. Adding or removing a
  // function on the Director table changes it, so the number has to be updated with the binding.
  EXPECT_EQ(global("failures"), "79");
  EXPECT_EQ(global("statics"), "number gx.Director");
}

// The pixel size is the window size times the content scale: 480 x 320 at factor 2 gives 960 x
// 640. runPurification returns the director itself, which lets scripts chain calls.
TEST_F(CoreDirectorTest, SizesPurificationAndASecondInit) {
  Director* director = directorScope.director;
  director->onDesignResolutionChanged(Size(480, 320));
  // Taken before the script calls init again, so that the comparison below can tell a kept
  // scheduler from a replaced one.
  Scheduler* scheduler = director->getScheduler();
  run("local d = gx.Director:getInstance()\n"
      "d:setContentScaleFactor(2)\n"
      "local px = d:getWinSizeInPixels() pixels = px.width .. 'x' .. px.height\n"
      "purified = d:runPurification(function() end) == d\n"
      "again = d:init()\n");
  EXPECT_EQ(global("pixels"), "960x640");
  EXPECT_EQ(global("purified"), "true");
  // A second init keeps the director's services (it used to replace and leak them).
  EXPECT_EQ(global("again"), "true");
  EXPECT_EQ(director->getScheduler(), scheduler);
  EXPECT_EQ(director->getWinSize().width, 480);
}

// Two reads after a single pass must be equal, which shows that the time is recorded by the pass
// and is not a clock that runs on between calls.
TEST_F(CoreDirectorTest, MainLoopTimeAndTheSkipRule) {
  run("local d = gx.Director:getInstance()\n"
      "d:mainLoop(1 / 60)\n"
      "t1 = gx.Director:getMainLoopTime() t2 = gx.Director:getMainLoopTime()\n"
      "same = t1 == t2\n");
  EXPECT_EQ(global("same"), "true");
  // At 60 frames per second the rule alternates whatever the earlier calls left.
  const std::string skips = skipPattern(7);
  // The first of the seven letters is dropped because it depends on earlier calls. The other six
  // must alternate, and either starting letter is accepted.
  EXPECT_TRUE(skips.substr(1) == "tftftf" || skips.substr(1) == "ftftft") << skips;
}

TEST(CoreDirectorDeathTest, MainLoopTimeIsZeroBeforeTheFirstPass) {
  // The threadsafe style starts the test program afresh for the child process. That matters
  // because the loop time is static, and an earlier test in this process may already have run a
  // pass.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        testing::DirectorScope scope;
        std::exit(Director::getMainLoopTime() == 0 ? 3 : 4);
      },
      ::testing::ExitedWithCode(3), "");
}

// Ending is a request that the next mainLoop carries out. The exit codes tell the outcomes apart:
// 0 comes from the engine's own exit, and 7 is reached just when mainLoop returned after all.
TEST_F(CoreDirectorTest, EndAndPoppingTheLastSceneEndTheProcessAtTheNextPass) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // With no further pass the director must still exist after endToLua, which gives 5; 6 would mean
  // that the call had destroyed it at once.
  EXPECT_EXIT(
      {
        run("local d = gx.Director:getInstance() d:endToLua()");
        std::exit(Director::peekInstance() ? 5 : 6);
      },
      ::testing::ExitedWithCode(5), "");
  EXPECT_EXIT(
      {
        run("local d = gx.Director:getInstance() d:endToLua() d:mainLoop()");
        std::exit(7);
      },
      ::testing::ExitedWithCode(0), "");
  // The first mainLoop puts the scene in place, popScene then removes the last one, and the second
  // mainLoop must end the process with code 0.
  EXPECT_EXIT(
      {
        Scene* scene = Scene::create();
        directorScope.director->runWithScene(scene);
        run("local d = gx.Director:getInstance() d:mainLoop() d:popScene() d:mainLoop()");
        std::exit(7);
      },
      ::testing::ExitedWithCode(0), "");
}

// A class that inherits from Ref finds retain through its base. AsyncTaskPool must not have it, as
// it is not reference counted, so the fourth check is reversed and success reads as "true" four
// times.
TEST_F(CoreModuleTest, StartUpRegistersTheViewAndSchedulingClasses) {
  run("bases = tostring(gx.GLView.retain ~= nil) .. tostring(gx.Timer.retain ~= nil) ..\n"
      "  tostring(gx.Scheduler.retain ~= nil) .. tostring(gx.AsyncTaskPool.retain == nil)");
  EXPECT_EQ(global("bases"), "truetruetruetrue");
}

// The director on a headless 1136 x 640 view.
class CoreViewTest : public CoreDirectorTest {
 protected:
  void SetUp() override {
    CoreDirectorTest::SetUp();
    // The default viewport is static state in Camera and outlasts the test, so it is saved before
    // a view exists. Saving it ahead of the early return below also means that TearDown has a real
    // value to restore when no GL is available.
    savedViewport = Camera::getDefaultViewport();
    NativeGLView::Options options;
    options.width = 1136;
    options.height = 640;
    std::unique_ptr<NativeGLView> native = NativeGLView::create(options);
    if (!native) return environmentMissing("no headless GL");
    // The native view is moved in, so from here on it belongs to the GLViewImpl and the local
    // pointer is empty.
    view = GLViewImpl::createWithEAGLView(std::move(native));
    directorScope.director->setOpenGLView(view);
    // Only the director holds the view now, as in the running program.
    PoolManager::getInstance()->getCurrentPool()->clear();
  }
  void TearDown() override {
    Camera::storeDefaultViewport(savedViewport);
    CoreDirectorTest::TearDown();
  }

  experimental::Viewport savedViewport;
  // Borrowed, not owned: once SetUp is done the director has the one reference. A test that ends
  // the view must not use this pointer afterwards unless it retained the view first.
  GLView* view = nullptr;
};

// The platform's view arrives under its own type and keeps every gx.GLView function.
TEST_F(CoreViewTest, TheDirectorsViewArrivesAsTheImplementation) {
  // The type name is the implementation's, yet getFrameSize is the same function value as in
  // gx.GLView, so the derived type reaches the base's functions through inheritance.
  run("local v = gx.Director:getInstance():getOpenGLView()\n"
      "typed = tolua.type(v) .. ' ' .. v:getFrameSize().width .. ' ' .. tostring(v.getFrameSize == gx.GLView.getFrameSize)");
  EXPECT_EQ(global("typed"), "gx.GLViewImpl 1136 true");
}

// The fixture's view pointer is not used after the script, because the director's reference was
// the last one and ending the view destroys it.
TEST_F(CoreViewTest, ViewScriptCallsEveryRegisteredNameAndEndingDropsTheView) {
  EXPECT_EQ(uncalledAfter("glview.lua", kViewClass, 1), "");
  // The script ended the view: the director forgot it and draws on without it.
  EXPECT_EQ(directorScope.director->getOpenGLView(), nullptr);
  run("gx.Director:getInstance():mainLoop(1 / 60)");
  run("v = gx.Director:getInstance():getOpenGLView()");
  EXPECT_EQ(global("v"), "nil");
}

TEST_F(CoreViewTest, ViewErrorTexts) {
  struct Case {
    const char* code;
    const char* error;
  };
  const Case cases[] = {
      {"v:renderScene(nil, nil)", "invalid arguments in function 'lua_gx_GLView_renderScene'"},
      {"v:renderScene(nil)", "gx.GLView:renderScene has wrong number of arguments: 1, was expecting 2 \n"},
      {"v:setDesignResolutionSize(960, 640)",
       "gx.GLView:setDesignResolutionSize has wrong number of arguments: 2, was expecting 3 \n"},
      {"v:setDesignResolutionSize('w', 640, 2)", "invalid arguments in function 'lua_gx_GLView_setDesignResolutionSize'"},
      {"v:endToLua(1)", "gx.GLView:end has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.GLView.getFrameSize(nil)", "invalid 'cobj' in function 'lua_gx_GLView_getFrameSize'"},
      {"gx.GLView:endToLua()", "invalid 'cobj' in function 'lua_gx_GLView_end'"},
  };
  // Fetched once for the whole table; the cases fail on their arguments or on self, so v is still
  // usable after the loop.
  run("v = gx.Director:getInstance():getOpenGLView()");
  for (const Case& c : cases) {
    const std::string error = runError(c.code);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.code << " -> " << error;
  }
  // A view someone else still holds: a second end releases nothing more.
  view->retain();
  // With the test's retain the count is 2. The first endToLua gives up the director's reference,
  // leaving 1, and the second must leave it there, or the view would be destroyed while the test
  // still holds it.
  run("v:endToLua() v:endToLua()");
  EXPECT_EQ(view->getReferenceCount(), 1u);
  // The director goes on returning the view while it is alive, even after the end. It is the
  // destruction of the view that makes it forget, as the previous test shows.
  EXPECT_EQ(directorScope.director->getOpenGLView(), view);
  run("assert(v:getFrameSize().width == 1136 and not v:isOpenGLReady())");
  // Drops the last reference, so the script's v must now raise an error instead of reading a
  // destroyed view.
  view->release();
  EXPECT_NE(runError("v:getFrameSize()").find("invalid 'cobj' in function 'lua_gx_GLView_getFrameSize'"),
            std::string::npos);
}

// Timers, schedulers and pools; the shared pool is destroyed after each test.
class CoreSchedulingTest : public CoreDirectorTest {
 protected:
  void SetUp() override {
    CoreDirectorTest::SetUp();
    // A callback timer whose firings count in the script's global `fired`.
    auto* timer = new TimerTargetCallback();
    lua_State* l = L();
    timer->initWithCallback(
        directorScope.director->getScheduler(),
        [l](float) {
          // A global that was not set yet reads as nil, which lua_tointeger turns into 0, so the
          // first firing stores 1 and scripts need not initialise the counter.
          lua_getglobal(l, "fired");
          const lua_Integer fired = lua_tointeger(l, -1);
          lua_pop(l, 1);
          lua_pushinteger(l, fired + 1);
          lua_setglobal(l, "fired");
        },
        this, "handed", 1, 0, 0);
    timer->autorelease();
    // The cast to Timer makes the pointer's static type agree with the name "gx.Timer" it is
    // pushed under.
    luaconv_push_object(l, "gx.Timer", static_cast<Timer*>(timer));
    lua_setglobal(l, "handedTimer");
  }
  void TearDown() override {
    // Goes before the base TearDown, so the pool is gone before the rest of the fixture is taken
    // down.
    AsyncTaskPool::destroyInstance();
    CoreDirectorTest::TearDown();
  }
};

TEST_F(CoreSchedulingTest, SchedulingScriptCallsEveryRegisteredName) {
  EXPECT_EQ(uncalledAfter("scheduling.lua", kSchedulingClasses, 3), "");
  // The script has to leave a shared pool behind, which TearDown then destroys.
  EXPECT_NE(AsyncTaskPool::peekInstance(), nullptr);
}

// Mixes calls on real objects with calls on class tables: a class table fails as a missing self,
// while a real timer or pool gets as far as the argument checks.
TEST_F(CoreSchedulingTest, SchedulingErrorTexts) {
  struct Case {
    const char* code;
    const char* error;
  };
  const Case cases[] = {
      {"handedTimer:setupTimerWithInterval(1)",
       "gx.Timer:setupTimerWithInterval has wrong number of arguments: 1, was expecting 3 \n"},
      {"handedTimer:setupTimerWithInterval('a', {}, 0)",
       "invalid arguments in function 'lua_gx_Timer_setupTimerWithInterval'"},
      {"gx.Timer.update(nil, 1)", "invalid 'cobj' in function 'lua_gx_Timer_update'"},
      {"gx.Scheduler:new(1)", "gx.Scheduler:Scheduler has wrong number of arguments: 1, was expecting 0 \n"},
      {"gx.Scheduler:getTimeScale()", "invalid 'cobj' in function 'lua_gx_Scheduler_getTimeScale'"},
      {"gx.AsyncTaskPool:getInstance():stopTasks()",
       "gx.AsyncTaskPool:stopTasks has wrong number of arguments: 0, was expecting 1 \n"},
      {"gx.AsyncTaskPool:getInstance():stopTasks(0, 1)",
       "gx.AsyncTaskPool:stopTasks has wrong number of arguments: 2, was expecting 1 \n"},
      {"gx.AsyncTaskPool:stopTasks(0)", "invalid 'cobj' in function 'lua_gx_AsyncTaskPool_stopTasks'"},
      {"gx.AsyncTaskPool.getInstance()",
       "gx.AsyncTaskPool:getInstance has wrong number of arguments: -1, was expecting 0\n "},
      {"gx.AsyncTaskPool:destroyInstance(1)",
       "gx.AsyncTaskPool:destroyInstance has wrong number of arguments: 1, was expecting 0\n "},
      {"gx.AsyncTaskPool:new(1)", "gx.AsyncTaskPool:AsyncTaskPool has wrong number of arguments: 1, was expecting 0 \n"},
  };
  for (const Case& c : cases) {
    const std::string error = runError(c.code);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.code << " -> " << error;
  }
}

// The function is queued but not run until the scheduler updates. The script empties the queue in
// between, so the update must find nothing and ran stays false.
TEST_F(CoreSchedulingTest, TheRunningSchedulersCrossThreadQueueIsEmptiedFromScripts) {
  Scheduler* scheduler = directorScope.director->getScheduler();
  bool ran = false;
  scheduler->performFunctionInEngineThread([&ran] { ran = true; });
  run("gx.Director:getInstance():getScheduler():removeAllFunctionsToBePerformedInEngineThread()");
  scheduler->update(0.016f);
  EXPECT_FALSE(ran);
}

// Collecting a pool that a script created must run its full shutdown, which waits for the task in
// progress and stops the workers before the memory goes.
TEST_F(CoreSchedulingTest, ACollectedPoolWaitsForItsRunningTaskAndEndsItsWorkers) {
  using namespace std::chrono_literals;
  run("own = gx.AsyncTaskPool:new()");
  lua_getglobal(L(), "own");
  // The userdata holds a pointer to the object, not the object itself, hence the double step. The
  // value is popped right after, as a copy left on the stack would keep the pool from being
  // collected.
  auto* pool = static_cast<AsyncTaskPool*>(*static_cast<void**>(lua_touserdata(L(), -1)));
  lua_pop(L(), 1);
  ASSERT_NE(pool, nullptr);
  ASSERT_NE(pool, AsyncTaskPool::peekInstance());
  // Written by the worker thread and read by the test thread, so both flags are atomic. The task
  // captures them by reference, which holds as long as the pool waits for it.
  std::atomic<bool> started{false}, finished{false};
  pool->enqueue(AsyncTaskPool::TASK_SERVICE, nullptr, nullptr, [&] {
    started = true;
    std::this_thread::sleep_for(100ms);
    finished = true;
  });
  // Waits up to 500 x 2 ms, about one second, until the task is really running. Collecting the
  // pool earlier would test a queued task instead of a running one.
  for (int i = 0; i < 500 && !started; ++i) std::this_thread::sleep_for(2ms);
  ASSERT_TRUE(started);
  // Freeing the storage alone would leave the worker running on a freed pool.
  run("own = nil collectgarbage() collectgarbage()");
  // Checked with no wait of its own. The task sleeps 100 ms after it starts, so finished can be
  // true here only if the collection itself blocked until the task was done.
  EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace gx::test
