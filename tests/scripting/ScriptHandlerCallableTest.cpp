// The callable that keeps a Lua function for native code: one-shot and final calls,
// release, and nothing called or forgotten once its state is gone.
#include <gtest/gtest.h>

#include <string>

#include "base/ScriptEngineManager.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaStack.h"
#include "scripting/ScriptHandlerCallable.h"
#include "support/LuaStoredFunctions.h"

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
    ASSERT_EQ(luaL_dostring(L, "got = '' function note(text) got = got .. text .. ' ' end"), 0);
  }

  // A callable around `function(x) note(x) end`, made by Lua like a binding's argument.
  ScriptHandlerCallable make(ScriptHandlerCallable::Kind kind) {
    luaL_dostring(L, "return function(x) note(x) end");
    auto callable = ScriptHandlerCallable::store(L, lua_gettop(L), kind);
    lua_settop(L, 0);
    return callable;
  }
  static void say(const ScriptHandlerCallable& callable, const char* text, bool final = false) {
    callable.call(
        [text](LuaStack* stack) {
          stack->pushString(text);
          return 1;
        },
        final);
  }
  std::string got() {
    lua_getglobal(L, "got");
    std::string text = lua_tostring(L, -1);
    lua_settop(L, 0);
    return text;
  }
  bool stored(int id) { return luaFunctionStored(L, id); }

  lua_State* L = nullptr;
};

TEST_F(ScriptHandlerCallableTest, OneShotFinalAndReleasedCallablesForgetTheirFunction) {
  using Kind = ScriptHandlerCallable::Kind;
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
  EXPECT_EQ(got(), "a b c 1 2 ");

  // Not a function: id 0, nothing to call.
  lua_pushinteger(L, 5);
  auto none = ScriptHandlerCallable::store(L, 1, Kind::Lasting);
  lua_settop(L, 0);
  EXPECT_EQ(none.handlerId(), 0);
  say(none, "f");
  EXPECT_EQ(got(), "a b c 1 2 ");
}

TEST_F(ScriptHandlerCallableTest, TheLastCopyForgetsItsIdButNotInALaterState) {
  int id = 0;
  {
    auto callable = make(ScriptHandlerCallable::Kind::Lasting);
    id = callable.handlerId();
    ASSERT_TRUE(stored(id));
  }
  EXPECT_FALSE(stored(id));

  auto old = make(ScriptHandlerCallable::Kind::Lasting);
  ScriptEngineManager::destroyInstance();
  start();
  // The new state hands out ids of its own; the old callable touches none of them.
  auto fresh = make(ScriptHandlerCallable::Kind::Lasting);
  say(old, "old");
  old.release();
  ASSERT_TRUE(stored(fresh.handlerId()));
  say(fresh, "new");
  EXPECT_EQ(got(), "new ");
}

}  // namespace

}  // namespace gx::test
