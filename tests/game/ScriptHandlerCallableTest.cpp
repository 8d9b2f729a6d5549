// The callable that keeps a Lua function for native code: one-shot and final calls,
// release, and nothing called or forgotten once its state is gone.
#include <gtest/gtest.h>

#include <string>

#include "GameLuaSupport.h"
#include "ScriptHandlerCallable.h"
#include "base/ScriptEngineManager.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaStack.h"
#include "scripting/Toluafix.h"

namespace gx::test {

namespace {

class ScriptHandlerCallableTest : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  void TearDown() override { ScriptEngineManager::destroyInstance(); }

  void start() {
    LuaEngine* engine = LuaEngine::getInstance();
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
    L = engine->getLuaStack()->luaState();
    runLuaForGameTest(L, "got = '' function note(text) got = got .. text .. ' ' end");
  }

  // A callable around `function(x) note(x) end`, made by Lua like a binding's argument.
  tolvik::ScriptHandlerCallable make(tolvik::ScriptHandlerCallable::Kind kind) {
    luaL_dostring(L, "return function(x) note(x) end");
    auto callable = tolvik::ScriptHandlerCallable::store(L, lua_gettop(L), kind);
    lua_settop(L, 0);
    return callable;
  }
  static void say(const tolvik::ScriptHandlerCallable& callable, const char* text, bool final = false) {
    callable.call(
        [text](LuaStack* stack) {
          stack->pushString(text);
          return 1;
        },
        final);
  }
  bool stored(int id) {
    toluafix_push_function(L, id);
    const bool isFunction = lua_isfunction(L, -1);
    lua_settop(L, 0);
    return isFunction;
  }

  lua_State* L = nullptr;
};

TEST_F(ScriptHandlerCallableTest, OneShotFinalAndReleasedCallablesForgetTheirFunction) {
  using Kind = tolvik::ScriptHandlerCallable::Kind;
  auto lasting = make(Kind::Lasting);
  auto once = make(Kind::OneShot);
  auto progress = make(Kind::Lasting);
  const int onceId = once.handlerId(), progressId = progress.handlerId();
  say(lasting, "a");
  say(lasting, "b");
  auto copy = once;  // copies share the id
  say(once, "c");
  say(copy, "d");
  EXPECT_FALSE(stored(onceId));
  say(progress, "1");
  say(progress, "2", true);
  say(progress, "3");
  EXPECT_FALSE(stored(progressId));
  const int lastingId = lasting.handlerId();
  lasting.release();
  say(lasting, "e");
  EXPECT_FALSE(stored(lastingId));
  EXPECT_EQ(evalLuaForGameTest(L, "got"), "a b c 1 2 ");

  // Not a function: id 0, nothing to call.
  lua_pushinteger(L, 5);
  auto none = tolvik::ScriptHandlerCallable::store(L, 1, Kind::Lasting);
  lua_settop(L, 0);
  EXPECT_EQ(none.handlerId(), 0);
  say(none, "f");
  EXPECT_EQ(evalLuaForGameTest(L, "got"), "a b c 1 2 ");
}

TEST_F(ScriptHandlerCallableTest, TheLastCopyForgetsItsIdButNotInALaterState) {
  int id = 0;
  {
    auto callable = make(tolvik::ScriptHandlerCallable::Kind::Lasting);
    id = callable.handlerId();
    ASSERT_TRUE(stored(id));
  }
  EXPECT_FALSE(stored(id));

  auto old = make(tolvik::ScriptHandlerCallable::Kind::Lasting);
  ScriptEngineManager::destroyInstance();
  start();
  // The new state hands out ids of its own; the old callable touches none of them.
  auto fresh = make(tolvik::ScriptHandlerCallable::Kind::Lasting);
  say(old, "old");
  old.release();
  ASSERT_TRUE(stored(fresh.handlerId()));
  say(fresh, "new");
  EXPECT_EQ(evalLuaForGameTest(L, "got"), "new ");
}

}  // namespace

}  // namespace gx::test
