// Handler calls that hand results back in a legacy array, and handlers found by a
// notification name.
#include "LuaFixture.h"
#include "base/LegacyArray.h"
#include "base/NotificationCenter.h"
#include "scripting/Toluafix.h"

namespace gx::test {

// Each test may create the process-wide notification centre, so teardown destroys it, and an
// observer left by one test cannot show up in the next. This happens before the base teardown.
class LuaHandlerCallsTest : public LuaFixture {
 protected:
  void TearDown() override {
    __NotificationCenter::destroyInstance();
    LuaFixture::TearDown();
  }
  // Pops only the function it pushed, so values the test placed lower on the stack survive. The id
  // stands for the function as it is now; assigning the global again does not change it.
  int storeGlobalFunction(const char* name) {
    lua_getglobal(L(), name);
    const int id = toluafix_store_function(L(), lua_gettop(L()), 0);
    lua_pop(L(), 1);
    return id;
  }
};

TEST_F(LuaHandlerCallsTest, ResultsArriveLastFirstAndTheArgumentsAreConsumed) {
  run("function three(a, b) seen = a + b return 1, 'text', true end\n"
      "function fail() error('no') end");
  const int three = storeGlobalFunction("three");
  const int fail = storeGlobalFunction("fail");
  lua_settop(L(), 0);
  lua_pushinteger(L(), 99);  // something of the caller's below the arguments
  const int base = lua_gettop(L());

  __Array* out = __Array::create();
  lua_pushinteger(L(), 2);
  lua_pushinteger(L(), 3);
  EXPECT_EQ(stack()->callHandlerIntoArray(three, 2, 3, out), 1);
  EXPECT_EQ(global("seen"), "5");
  ASSERT_EQ(out->count(), 3);
  // Results are taken from the top of the stack down, so "return 1, 'text', true" gives true at
  // index 0, 'text' at 1 and the number at 2. The number arrives as a __Double although the script
  // wrote an integer.
  EXPECT_TRUE(dynamic_cast<__Bool*>(out->getObjectAtIndex(0))->getValue());
  EXPECT_EQ(dynamic_cast<__String*>(out->getObjectAtIndex(1))->getString(), "text");
  EXPECT_DOUBLE_EQ(dynamic_cast<__Double*>(out->getObjectAtIndex(2))->getValue(), 1);
  EXPECT_EQ(lua_gettop(L()), base);

  struct Case {
    int id;
    int results;
    int expected;
  };
  // An id without a function counts as handled and gives 1, while a Lua error and a request for no
  // results both give 0. The arguments must be consumed in each case.
  const Case cases[] = {
      {three + fail + 100, 3, 1},  // no function behind the id: nothing is called
      {fail, 1, 0},                // a Lua error
      {three, 0, 0},               // no results asked for
  };
  for (const Case& c : cases) {
    run("seen = nil");
    lua_pushinteger(L(), 2);
    lua_pushinteger(L(), 3);
    __Array* untouched = __Array::create();
    EXPECT_EQ(stack()->callHandlerIntoArray(c.id, 2, c.results, untouched), c.expected) << c.id;
    EXPECT_EQ(untouched->count(), 0) << c.id;
    EXPECT_EQ(lua_gettop(L()), base) << c.id;
    // The caller's 99 must be the value left, not just a stack of the right height.
    EXPECT_EQ(lua_tointeger(L(), base), 99);
  }
  EXPECT_EQ(stack()->callDepth(), 0);
}

TEST_F(LuaHandlerCallsTest, ObjectResultsAreTakenOnlyWhenTheyAreEngineObjects) {
  auto* thing = new Thing();
  stack()->pushObject(thing, "gx.Thing");
  lua_setglobal(L(), "thing");
  run("function objects() return thing, io.stdout, {} end");
  const int id = storeGlobalFunction("objects");
  __Array* out = __Array::create();
  EXPECT_EQ(stack()->callHandlerIntoArray(id, 0, 3, out), 1);
  // io.stdout is userdata as well, so being userdata is not enough for a result to be taken. The
  // file handle and the table are dropped without leaving placeholders in the array.
  ASSERT_EQ(out->count(), 1);
  EXPECT_EQ(out->getObjectAtIndex(0), thing);
  // The global is cleared while the test still holds its own reference to the object.
  run("thing = nil");
  thing->release();
}

TEST_F(LuaHandlerCallsTest, NamedHandlerIsCalledWithTheName) {
  run("function named(name) got = name return 7 end");
  const int id = storeGlobalFunction("named");
  __NotificationCenter* centre = __NotificationCenter::getInstance();
  auto* target = new Thing();
  // Without an observer, or without a centre, the call gives 0 instead of failing.
  EXPECT_EQ(engine->callNamedHandler(centre, "EVENT"), 0);
  EXPECT_EQ(engine->callNamedHandler(nullptr, "EVENT"), 0);
  centre->addScriptObserver(target, id, "EVENT");
  EXPECT_EQ(engine->callNamedHandler(centre, "EVENT"), 7);
  EXPECT_EQ(global("got"), "EVENT");
  EXPECT_EQ(engine->callNamedHandler(centre, "OTHER"), 0);
  EXPECT_EQ(lua_gettop(L()), 0);
  // Posts pass a script observer by.
  centre->postNotification("EVENT");
  centre->removeAllObservers(target);
  target->release();
}

}  // namespace gx::test
