// "LuaObjcBridge.callStaticMethod" against classes registered in the test.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "LuaFixture.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/manual/PlatformBridge.h"

namespace gx::test {
namespace {

// Calls native methods from Lua and checks what crosses the bridge in both directions. Each test
// adds lambdas to the shared class registry under a class and method name, runs a script that
// calls them through LuaObjcBridge, then compares the results, the arguments the lambdas recorded,
// or the counts kept in the Lua registry. A script sees two results: a success flag, then either
// the converted return value or a negative error code. Many lambdas write to locals of their test
// by reference, so they may run only while that test body is active.
class PlatformBridgeTest : public LuaFixture {
 protected:
  void SetUp() override {
    // Takes no Lua state and comes before the base set-up, so whatever that step does with Lua
    // finds the bridge already installed.
    installPlatformBridge();
    LuaFixture::SetUp();
  }
  void TearDown() override {
    // The registry outlives the fixture, and its lambdas may refer to locals of a test body that
    // has returned; clearing it keeps them out of the next test.
    PlatformClassRegistry::instance().clear();
    LuaFixture::TearDown();
  }
  PlatformClassRegistry& registry() { return PlatformClassRegistry::instance(); }

  // Runs "ok, r = LuaObjcBridge.callStaticMethod(<args>)" and answers "ok r".
  std::string call(const std::string& args) {
    // The arguments are pasted in as Lua source, so a test can tell an explicit nil from an
    // argument left out. The results go through a global because ok and r are local to the chunk.
    run("local ok, r = LuaObjcBridge.callStaticMethod(" + args +
        ") bridge_result = tostring(ok) .. ' ' .. tostring(r)");
    return global("bridge_result");
  }

  // The retain count the registry holds for a bridge id.
  int retainCount(int id) {
    lua_State* l = L();
    lua_pushstring(l, "lua_bridge_function_id_retain");
    lua_rawget(l, LUA_REGISTRYINDEX);
    // The table must already exist, so call this after a function has crossed the bridge. An id
    // without an entry reads as nil, which converts to 0. The pop of two removes the count and the
    // table, leaving the stack as it was.
    lua_rawgeti(l, -1, id);
    const int count = static_cast<int>(lua_tointeger(l, -1));
    lua_pop(l, 2);
    return count;
  }
};

TEST_F(PlatformBridgeTest, ResultCodesAndReturnTypes) {
  registry().addMethod("Device", "name", [](const PlatformDictionary*) { return PlatformValue::string("box"); });
  registry().addMethod("Device", "nothing", [](const PlatformDictionary*) { return PlatformValue(); });
  registry().addMethod("Device", "flag", [](const PlatformDictionary*) { return PlatformValue::boolean(true); });
  registry().addMethod("Device", "count", [](const PlatformDictionary*) { return PlatformValue::integer(7); });
  registry().addMethod("Device", "half", [](const PlatformDictionary*) { return PlatformValue::number(0.5f); });
  registry().addMethod("Device", "odd", [](const PlatformDictionary*) { return PlatformValue::unsupported("d"); });
  // The return type is spelled out because a body that only throws would be deduced as void.
  registry().addMethod("Device", "boom", [](const PlatformDictionary*) -> PlatformValue {
    throw std::runtime_error("device gone");
  });
  registry().addMethod("7", "8", [](const PlatformDictionary*) { return PlatformValue::integer(78); });

  struct Case {
    const char* args;
    const char* result;
  } cases[] = {
      {"'Device', 'name', nil", "true box"},
      {"'Device', 'nothing', nil", "true nil"},
      {"'Device', 'flag', nil", "true true"},
      {"'Device', 'count', nil", "true 7"},
      {"'Device', 'half', nil", "true 0.5"},
      {"'Device', 'odd', nil", "true nil"},
      {"7, 8, nil", "true 78"},  // numbers pass as strings
      {"'Device', 'name'", "false -1"},
      {"'Device', 'name', nil, nil", "false -1"},
      {"{}, 'name', nil", "false -1"},
      {"'Device', true, nil", "false -1"},
      {"'Nowhere', 'name', nil", "false -2"},
      {"'Device', '', nil", "false -3"},
      {"'Device', 'missing', nil", "false -5"},
      {"'Device', 'name', {}", "false -5"},  // a table asks for "name:"
      {"'Device', 'boom', nil", "false -4"},
  };
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(call(c.args), c.result) << c.args;
    // The capture ends in every round, since gtest allows one stderr capturer at a time; the check
    // before it is non-fatal, so a mismatch cannot skip this line.
    const std::string log = ::testing::internal::GetCapturedStderr();
    if (std::string(c.result) == "false -4") {
      EXPECT_NE(log.find("EXCEPTION THROW: device gone"), std::string::npos);
    }
    // An unsupported return type still gives "true nil", the same as the method that returns
    // nothing, so only the log tells them apart.
    if (std::string(c.args).find("odd") != std::string::npos) {
      EXPECT_NE(log.find("not support return type = d"), std::string::npos);
    }
  }
  EXPECT_EQ(lua_bridge_state(), L());
}

TEST_F(PlatformBridgeTest, TableSelectsTheColonFormAndConvertsValues) {
  std::vector<std::string> called;
  PlatformDictionary received;
  registry().addMethod("Store", "buy", [&](const PlatformDictionary* args) {
    // A null pointer marks the plain form. Were it called with a dictionary, the other label would
    // break the comparison of the call list below.
    called.push_back(args ? "buy with args" : "buy");
    return PlatformValue();
  });
  registry().addMethod("Store", "buy:", [&](const PlatformDictionary* args) {
    called.push_back("buy:");
    // Copied so the values can be examined after the call has ended.
    received = *args;
    PlatformDictionary answer;
    answer["ok"] = PlatformValue::boolean(true);
    answer["code"] = PlatformValue::integer(3);
    return PlatformValue::dictionary(answer);
  });

  run("local ok, r = LuaObjcBridge.callStaticMethod('Store', 'buy', nil)");
  run("f = function() end "
      "ok, r = LuaObjcBridge.callStaticMethod('Store', 'buy', {price = 0.1, name = 'gem', gift = false,"
      " [1] = 'first', [2.5] = 'x', [true] = 'skipped', inner = {deep = 2, fn = f}, cb = f})");
  EXPECT_EQ(called, (std::vector<std::string>{"buy", "buy:"}));
  EXPECT_EQ(global("ok"), "true");
  run("assert(r.ok == true and r.code == 3)");

  ASSERT_EQ(received.count("price"), 1u);
  EXPECT_EQ(received["price"].type(), PlatformValue::Type::Float);
  // Exact equality holds because Lua's double 0.1 is narrowed to the same float as the literal
  // 0.1f.
  EXPECT_EQ(received["price"].floatValue(), 0.1f);
  EXPECT_EQ(received["name"].text(), "gem");
  EXPECT_EQ(received["gift"].type(), PlatformValue::Type::Bool);
  EXPECT_EQ(received["1"].text(), "first");
  EXPECT_EQ(received["2.5"].text(), "x");
  const PlatformDictionary& inner = received["inner"].dict();
  EXPECT_EQ(inner.at("deep").floatValue(), 2.0f);
  EXPECT_EQ(inner.count("fn"), 0u);  // functions count only at the top level
  EXPECT_EQ(received["cb"].type(), PlatformValue::Type::Int);
  // Eight entries go in: price, name, gift, 1, 2.5, true, inner and cb. Without the one keyed by
  // true, seven remain.
  EXPECT_EQ(received.size(), 7u);  // the boolean key is skipped
}

TEST_F(PlatformBridgeTest, SameFunctionKeepsItsIdAndCounts) {
  std::vector<int> ids;
  registry().addMethod("Ads", "show:", [&](const PlatformDictionary* args) {
    ids.push_back(args->at("done").intValue());
    return PlatformValue();
  });
  // The first two calls pass one function value, the third a new one. The repeat raises the first
  // id's count to 2 without using up an id, so the third call gets the next number with a count of
  // 1.
  run("local f = function() end "
      "LuaObjcBridge.callStaticMethod('Ads', 'show', {done = f}) "
      "LuaObjcBridge.callStaticMethod('Ads', 'show', {done = f}) "
      "LuaObjcBridge.callStaticMethod('Ads', 'show', {done = function() end})");
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_GT(ids[0], 0);
  EXPECT_EQ(ids[0], ids[1]);
  EXPECT_EQ(retainCount(ids[0]), 2);
  EXPECT_EQ(ids[2], ids[0] + 1);
  EXPECT_EQ(retainCount(ids[2]), 1);
}

TEST_F(PlatformBridgeTest, TableHoldingItselfIsRefused) {
  bool called = false;
  registry().addMethod("Store", "buy:", [&](const PlatformDictionary*) {
    called = true;
    return PlatformValue();
  });
  // t.a.back leads back to t. The refusal comes before the method is invoked and shares code -1
  // with malformed argument lists.
  EXPECT_EQ(call("'Store', 'buy', (function() local t = {a = {}} t.a.back = t return t end)()"), "false -1");
  EXPECT_FALSE(called);
  // The same table twice side by side is not a cycle.
  EXPECT_EQ(call("'Store', 'buy', (function() local s = {1} return {a = s, b = s} end)()"), "true nil");
  EXPECT_TRUE(called);
}

}  // namespace
}  // namespace gx::test
