// The handler table per object and type, and its Lua class.
#include "LuaFixture.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/Toluafix.h"

namespace gx::test {

using HandlerType = ScriptHandlerMgr::HandlerType;

// Checks a table that finds a stored Lua function id by object address and handler type, first
// through C++ calls and then through its Lua class. The helpers store real Lua functions and ask
// whether an id still yields one, so a test can tell a removed table entry from a forgotten
// function. The manager is reached through its singleton in each test, and the C++ tests use plain
// int addresses as keys because the object itself is not needed there.
class ScriptHandlerMgrTest : public LuaFixture {
 protected:
  // The chunk must return a function, since its single result is what gets stored. The stack is
  // emptied afterwards, so call this with nothing on it that is still needed.
  int storeFunction(const char* body = "return function() return 1 end") {
    luaL_loadstring(L(), body);
    lua_call(L(), 0, 1);
    const int id = toluafix_store_function(L(), -1, 0);
    lua_settop(L(), 0);
    return id;
  }
  bool functionExists(int id) {
    toluafix_push_function(L(), id);
    const bool exists = lua_isfunction(L(), -1);
    lua_pop(L(), 1);
    return exists;
  }
  ScriptHandlerMgr* mgr() { return ScriptHandlerMgr::getInstance(); }
  int node = 0, other = 0;  // addresses standing in for objects
};

TEST_F(ScriptHandlerMgrTest, RegisterReplacesAndForgetsThePrevious) {
  const int first = storeFunction(), second = storeFunction();
  mgr()->registerScriptHandler(&node, first, HandlerType::NODE_EVENT);
  mgr()->registerScriptHandler(&node, second, HandlerType::NODE_EVENT);
  EXPECT_EQ(mgr()->findHandler(&node, HandlerType::NODE_EVENT), second);
  EXPECT_EQ(mgr()->entriesOf(&node)->size(), 1u);
  EXPECT_FALSE(functionExists(first));
  EXPECT_TRUE(functionExists(second));
  mgr()->registerScriptHandler(nullptr, second, HandlerType::NODE_EVENT);
  // 0 is the answer for "no handler", both for a null object and for one that was never
  // registered.
  EXPECT_EQ(mgr()->findHandler(nullptr, HandlerType::NODE_EVENT), 0);
  EXPECT_EQ(mgr()->findHandler(&other, HandlerType::NODE_EVENT), 0);
}

TEST_F(ScriptHandlerMgrTest, UnregisterKeepsTheListAndRemoveAllForgetsInOrder) {
  const int a = storeFunction(), b = storeFunction(), c = storeFunction();
  mgr()->registerScriptHandler(&node, a, HandlerType::NODE_EVENT);
  mgr()->registerScriptHandler(&node, b, HandlerType::LAYER_TOUCH);
  mgr()->registerScriptHandler(&node, c, 13);
  mgr()->unregisterScriptHandler(&node, HandlerType::NODE_EVENT);
  EXPECT_EQ(mgr()->findHandler(&node, HandlerType::NODE_EVENT), 0);
  EXPECT_FALSE(functionExists(a));
  ASSERT_NE(mgr()->entriesOf(&node), nullptr);
  // With the entry of a gone, the one for b moves to the front; LAYER_TOUCH has the value 4.
  EXPECT_EQ(mgr()->entriesOf(&node)->at(0).type, 4);
  mgr()->removeObjectAllHandlers(&node);
  EXPECT_EQ(mgr()->entriesOf(&node), nullptr);
  EXPECT_FALSE(functionExists(b));
  EXPECT_FALSE(functionExists(c));
  mgr()->removeObjectAllHandlers(&node);  // second call does nothing

  // An emptied list starts the per-object types again at 10000.
  mgr()->registerScriptHandler(&other, a, HandlerType::NODE_EVENT);
  // The function behind a was forgotten above, so here the id is only a number in the table.
  mgr()->unregisterScriptHandler(&other, HandlerType::NODE_EVENT);
  EXPECT_NE(mgr()->entriesOf(&other), nullptr);
  EXPECT_EQ(mgr()->addHandlerUnderNewType(&other, a), 10000);
}

TEST_F(ScriptHandlerMgrTest, NewTypesNeverCollideWithSharedTypes) {
  EXPECT_EQ(mgr()->addHandlerUnderNewType(&node, 1), 10000);
  EXPECT_EQ(mgr()->addHandlerUnderNewType(&node, 2), 10001);
  EXPECT_EQ(mgr()->addHandlerUnderNewType(&node, 3), 10002);
  // After a standard type the next per-object type is still above the shared range.
  mgr()->registerScriptHandler(&other, 4, HandlerType::NODE_EVENT);
  // Numbering is per object: node has reached 10002, yet other starts at 10000. Counting on from
  // its last entry, a shared type, would land among the shared types.
  EXPECT_EQ(mgr()->addHandlerUnderNewType(&other, 5), 10000);
  EXPECT_EQ(mgr()->findHandler(&other, HandlerType::MENU_ITEM_TAP), 0);
  EXPECT_EQ(mgr()->addHandlerUnderNewType(&other, 6), 10001);
  EXPECT_EQ(mgr()->findHandler(&other, 10001), 6);
}

TEST_F(ScriptHandlerMgrTest, LuaClassRegistersForObjects) {
  auto* thing = new Thing();
  stack()->pushObject(thing, "gx.Thing");
  lua_setglobal(L(), "obj");
  run("mgr = ScriptHandlerMgr:getInstance()");
  run("mgr:registerScriptHandler(obj, function() return 1 end, 13)");
  // Looking up by the C++ pointer shows that the script's object and the native address are the
  // same key.
  const int id = mgr()->findHandler(thing, 13);
  EXPECT_GT(id, 0);
  run("mgr:unregisterScriptHandler(obj, 13)");
  EXPECT_EQ(mgr()->findHandler(thing, 13), 0);
  EXPECT_FALSE(functionExists(id));
  run("mgr:registerScriptHandler(obj, function() end, 7) mgr:removeObjectAllHandlers(obj)");
  EXPECT_EQ(mgr()->entriesOf(thing), nullptr);
  // nil passes the object check; nothing is registered, and its function is not kept.
  const int before = storeFunction();
  run("mgr:registerScriptHandler(nil, function() end, 7)");
  // Ids are handed out in sequence. Had the nil call used one up, this would return before + 2.
  EXPECT_EQ(storeFunction(), before + 1);
  thing->release();
}

TEST_F(ScriptHandlerMgrTest, LuaClassErrorTexts) {
  // A nil obj passes the object check, so the cases below fail on their other arguments or on the
  // argument count.
  run("mgr = ScriptHandlerMgr:getInstance() obj = nil");
  struct Case {
    const char* code;
    const char* message;
  } cases[] = {
      {"ScriptHandlerMgr.getInstance()", "error in function 'getInstance'."},
      {"mgr:registerScriptHandler(obj, 5, 1)", "error in function 'registerScriptHandler'."},
      {"mgr:registerScriptHandler(obj, function() end)", "error in function 'registerScriptHandler'."},
      {"mgr:unregisterScriptHandler(obj)", "error in function 'unregisterScriptHandler'."},
      {"mgr:removeObjectAllHandlers(obj, 1)", "error in function 'removeObjectAllHandlers'."},
  };
  for (const Case& c : cases) {
    EXPECT_NE(runError(c.code).find(c.message), std::string::npos) << c.code << " -> " << runError(c.code);
  }
}

}  // namespace gx::test
