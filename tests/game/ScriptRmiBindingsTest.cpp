// The Lua face of the scripts' RMI classes: argument checks and their texts, the
// results, and the calls that send nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameLuaSupport.h"
#include "LuaCdeOutgoing.h"
#include "LuaCdeSerializestream.h"
#include "LuaRmiManualBindings.h"
#include "LuaSessionManager.h"
#include "base/AutoreleasePool.h"
#include "base/ScriptEngineManager.h"
#include "engine/rmi/BigMessageQueue.h"
#include "qd_rmi_bindings.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/LuaStack.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/Toluafix.h"

namespace {

class ScriptRmiBindingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = gx::LuaEngine::getInstance();
    ASSERT_NE(engine, nullptr);
    gx::ScriptEngineManager::getInstance()->setScriptEngine(engine);
    registerQdRmiBindings(L());
    registerQdRmiManualBindings(L());
    // failing() runs a chunk under pcall and hands the error to bindingText. A chunk that does not
    // compile also ends up as an error text, since loadstring then returns nil and pcall cannot
    // call it.
    run("reports = {} function __G__TRACKBACK__(m) reports[#reports + 1] = tostring(m) end\n"
        "invokeErrors = 0 SessionManager = {} function SessionManager:invokeError() invokeErrors = invokeErrors + 1 end\n"
        "dofile('" + std::string(TOLVIK_SOURCE_DIR) + "/tests/game/scripts/parts/common.lua')\n"
        "function failing(code)\n"
        "  local ok, message = pcall(loadstring(code))\n"
        "  return ok and 'no error' or bindingText(message)\n"
        "end");
    // Bytes left in the shared stream would spoil the exact size checks below.
    CLuaCdeSerializestream::getInstance(true);
  }
  void TearDown() override {
    CLuaCdeSerializestream::getInstance(true);
    // The outgoing call and the sessions are dropped while the engine still exists. L() must not
    // be used once ScriptEngineManager::destroyInstance() has run.
    if (CLuaCdeOutgoing* outgoing = CLuaCdeOutgoing::getInstance()) outgoing->clear();
    CLuaSessionManager::destroyInstance();
    gx::PoolManager::destroyInstance();
    gx::ScriptEngineManager::destroyInstance();
    gx::ScriptHandlerMgr::destroyInstance();
    gx::clearLuaRegistrars();
    gx::LuaTypeNames::instance().clear();
  }

  lua_State* L() const { return engine->getLuaStack()->luaState(); }
  void run(const std::string& code) { gx::test::runLuaForGameTest(L(), code); }
  std::string eval(const std::string& expression) { return gx::test::evalLuaForGameTest(L(), expression); }
  // The error text a chunk raises, or "no error".
  std::string raised(const std::string& chunk) {
    // The chunk travels as a string argument, so its quotes need no escaping. lua_call is
    // unprotected, which is fine for errors in the chunk because failing() catches them itself.
    // The result is copied before lua_settop, as Lua owns the memory behind lua_tostring.
    lua_getglobal(L(), "failing");
    lua_pushlstring(L(), chunk.data(), chunk.size());
    lua_call(L(), 1, 1);
    std::string value = lua_tostring(L(), -1);
    lua_settop(L(), 0);
    return value;
  }

  gx::LuaEngine* engine = nullptr;
};

TEST_F(ScriptRmiBindingsTest, BadCallsRaiseTheirFixedTexts) {
  // The texts are compared exactly, including their uneven endings: readInt ends in "0 \n" but the
  // session manager's getInstance in "0\n ". The count leaves out the object itself, so readInt(1)
  // reports 1. Calls written with a dot and {} pass a plain table as the object and so fail the
  // 'cobj' check.
  const struct {
    const char* chunk;
    const char* text;
  } cases[] = {
      {"CLuaCdeSerializestream:getInstance():readInt(1)",
       "CLuaCdeSerializestream:readInt has wrong number of arguments: 1, was expecting 0 \n"},
      {"CLuaSessionManager:getInstance(1)",
       "CLuaSessionManager:getInstance has wrong number of arguments: 1, was expecting 0\n "},
      {"CLuaCdeSerializestream:getInstance():writeInt('x')",
       "invalid arguments in function 'lua_qd_rmi_CLuaCdeSerializestream_writeInt'"},
      {"CLuaCdeSerializestream.readInt({})", "invalid 'cobj' in function 'lua_qd_rmi_CLuaCdeSerializestream_readInt'"},
      {"CLuaCdeOutgoing:new(1)", "CLuaCdeOutgoing:CLuaCdeOutgoing has wrong number of arguments: 1, was expecting 0 \n"},
      {"CLuaSessionManager:getInstance():createSession(function() end, 'x', 'h:1')",
       "invalid arguments in function 'lua_qd_rmi_CLuaSessionManager_createSession'"},
      {"CLuaCdeOutgoing.perpareInvoke({}, nil, nil, 1, 2)",
       "invalid 'cobj' in function 'lua_qd_rmi_CLuaCdeOutgoing_perpareInvoke'"},
      {"CLuaCdeSerializestream:getInstance(1)", "invalid arguments in function "
                                                "'lua_qd_rmi_CLuaCdeSerializestream_getInstance'"},
  };
  for (const auto& c : cases) EXPECT_EQ(raised(c.chunk), c.text) << c.chunk;
}

TEST_F(ScriptRmiBindingsTest, WritersChainAndTheHandWrittenMethodsReturnNothingOnAShortCall) {
  run("s = CLuaCdeSerializestream:getInstance()\n"
      "chained = s:writeInt(258):writeByte(7) == s");
  EXPECT_EQ(eval("chained"), "true");
  // false keeps the bytes the script has just written; a resetting call would empty the stream
  // before the check.
  CLuaCdeSerializestream* shared = CLuaCdeSerializestream::getInstance(false);
  ASSERT_EQ(shared->size(), 5);
  // 258 is 0x0102, stored low byte first as 02 01 00 00, and writeByte adds 07. The explicit
  // length 5 is needed because the literal contains zero bytes.
  EXPECT_EQ(std::string(shared->data(), 5), std::string("\x02\x01\x00\x00\x07", 5));

  // One argument short, or a value of the wrong kind: no result and no error.
  const char* const nothing[] = {
      "CLuaSessionManager:getInstance():createSession(function() end, 1)",
      "CLuaCdeOutgoing:getInstance():perpareInvoke(function() end, nil, 1)",
      "CLuaCdeSerializestream:getInstance(false):readBin(42)",
      "CDELuaMessageHandler:registerHandler(function() end, 'x')",
      "CLuaCdeSerializestream:getInstance(false):writeWString('x')",
      "CLuaSessionManager:getInstance():clearPacketReceived(1, 2)",
  };
  // A count of 0 means no result at all; a returned nil would count as 1.
  for (const char* chunk : nothing) EXPECT_EQ(eval("select('#', " + std::string(chunk) + ")"), "0") << chunk;
  EXPECT_EQ(shared->size(), 5);  // the wide-string writer wrote nothing

  // readException reads the own data: a short one is reported, nothing raised.
  EXPECT_EQ(raised("CLuaCdeSerializestream:getInstance():readException('x', 1)"), "no error");
  // getInstance() without an argument empties the stream, so readException finds too few bytes.
  // The failure goes to __G__TRACKBACK__, which adds the single entry.
  EXPECT_EQ(eval("#reports"), "1");
  EXPECT_NE(eval("reports[1]").find("code:10008"), std::string::npos) << eval("reports[1]");
  // This time a complete exception is written first, so reading it adds no second report.
  run("s = CLuaCdeSerializestream:getInstance() s:writeException('gone', 20005):readException('x', 1)");
  EXPECT_EQ(eval("#reports"), "1");
  EXPECT_FALSE(CLuaSessionManager::getInstance()->findSession(1));

  // The static destroy answers the class table; the old object is no object any more.
  run("old = CLuaSessionManager:getInstance()");
  EXPECT_EQ(eval("CLuaSessionManager:destroyInstance() == CLuaSessionManager"), "true");
  EXPECT_EQ(raised("old:removeSession(1)"),
            "invalid 'cobj' in function 'lua_qd_rmi_CLuaSessionManager_removeSession'");
}

TEST_F(ScriptRmiBindingsTest, CallsWithoutASessionOrWithoutHandlersSendNothing) {
  CLuaCdeOutgoing* outgoing = CLuaCdeOutgoing::getInstance();
  // Session 3 does not exist, so preparing the call fails and invokeAsyncInAMIF reports one
  // invokeError. The 4 bytes checked below are just the script's writeInt(1).
  run("out = CLuaCdeOutgoing:getInstance()\n"
      "out:perpareInvoke(function() end, function() end, 3, 9)\n"
      "CLuaCdeSerializestream:getInstance(false):writeInt(1)\n"
      "out:invokeAsyncInAMIF()");
  EXPECT_EQ(eval("invokeErrors"), "1");
  // Nothing was written in front of the script's argument.
  EXPECT_EQ(CLuaCdeSerializestream::getInstance(false)->size(), 4);
  EXPECT_FALSE(outgoing->hasCall());

  // Without handlers the call still lacks a session, so the counter goes from 1 to 2, while the
  // head shows call id 0 and flag 1.
  run("out:perpareInvoke(nil, nil, 3, 9) out:invokeAsyncInAMIF()");
  EXPECT_EQ(eval("invokeErrors"), "2");
  EXPECT_EQ(outgoing->head().callId, 0);
  EXPECT_EQ(outgoing->head().flag, 1);

  // The form that names its handler by id checks the session and forgets the id.
  run("stored = function() end");
  // The function is stored by its stack index, and the script then gets the id as a plain number.
  // This form leaves the counter at 2, so it does not report through invokeError.
  lua_getglobal(L(), "stored");
  const int id = toluafix_store_function(L(), lua_gettop(L()), 0);
  lua_settop(L(), 0);
  run("out:invokeAsyncInAMIO(" + std::to_string(id) + ", 3, 'a', 'b', 0)");
  EXPECT_EQ(eval("invokeErrors"), "2");

  // The handler functions of a call that could not be prepared are not kept.
  lua_getfield(L(), LUA_REGISTRYINDEX, "toluafix_refid_function_mapping");
  // Counts the entries of the registry table that maps ids to functions. lua_next needs the
  // previous key on top of the stack, so each round pops only the value. A count of 0 covers both
  // the two functions of the first call and the id stored just above.
  int stored = 0;
  lua_pushnil(L());
  while (lua_next(L(), -2) != 0) {
    ++stored;
    lua_pop(L(), 1);
  }
  lua_settop(L(), 0);
  EXPECT_EQ(stored, 0);
}

TEST_F(ScriptRmiBindingsTest, WideStringsAndPrivateStreams) {
  cdf::CSerializeStream packet;
  packet.writeWString(L"h\u00e9");
  CLuaCdeSerializestream::getInstance(false)->attach(&packet);
  // Reads come from the attached packet and writes go to the stream's own data, so the text is
  // copied from one to the other. The second collection matters because Lua frees a userdata only
  // in the cycle after its finalizer ran.
  run("s = CLuaCdeSerializestream:getInstance(false)\n"
      "w = s:readWString()\n"
      "wtype = tolua.type(w)\n"
      "s:writeWString(w)\n"
      "w = nil collectgarbage() collectgarbage()");
  EXPECT_EQ(eval("wtype"), "std::wstring");
  CLuaCdeSerializestream* shared = CLuaCdeSerializestream::getInstance(false);
  // The packet is a local of this test, so it is detached before it goes out of scope.
  shared->attach(nullptr);
  // Reading the bytes back as an ordinary string gives UTF-8, so wide and narrow strings share one
  // form in the stream.
  cdf::CSerializeStream back;
  back.append(shared->data(), shared->size());
  std::string text;
  back.read(text);
  EXPECT_EQ(text, "h\xc3\xa9");

  // A private stream is its own object; the collector deletes it.
  EXPECT_EQ(eval("CLuaCdeSerializestream:new() ~= CLuaCdeSerializestream:getInstance(false)"), "true");
  // The 1 goes to the new stream's own data, but readInt reads an attached stream. None is
  // attached, so it answers the default 0.
  EXPECT_EQ(eval("CLuaCdeSerializestream:new():writeInt(1):readInt()"), "0");
  run("collectgarbage() collectgarbage()");
}

}  // namespace
