// The script side of RMI below the bindings: the shared stream, the reply objects
// and the push handler, driven from Lua handlers through a Lua engine of its own
// (the handlers read the shared stream through its binding).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "LuaCdeSerializestream.h"
#include "LuaRmiReplies.h"
#include "base/AutoreleasePool.h"
#include "base/ScriptEngineManager.h"
#include "engine/rmi/BigMessageQueue.h"
#include "framework/message/MessageBlock.h"
#include "framework/util/Exception.h"
#include "qd_rmi_bindings.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/LuaStack.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/Toluafix.h"
#include "support/TempDir.h"

namespace {

// Drives the shared stream, the reply objects and the push handler directly from C++, with Lua
// functions stored by id as the receivers. A packet is attached to the shared stream, a Lua
// handler reads it through the binding, and its result lands in a global that the test then
// checks. Reads use the attached packet while writes go to the stream's own data, and most tests
// rely on that split. The stream and the message queue outlive a test, so what is attached or
// registered must be undone.
class ScriptRmiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = gx::LuaEngine::getInstance();
    ASSERT_NE(engine, nullptr);
    gx::ScriptEngineManager::getInstance()->setScriptEngine(engine);
    registerQdRmiBindings(L());
    // Errors reported to the scripts' handler are collected, not printed.
    run("reports = {} function __G__TRACKBACK__(m) reports[#reports + 1] = tostring(m) end\n"
        "function readSharedInt() return CLuaCdeSerializestream:getInstance(false):readInt() end");
    CLuaCdeSerializestream::getInstance(true);
  }
  void TearDown() override {
    // Detaches whatever packet a test left behind before the engine goes.
    CLuaCdeSerializestream::getInstance(true);
    gx::PoolManager::destroyInstance();
    gx::ScriptEngineManager::destroyInstance();
    gx::ScriptHandlerMgr::destroyInstance();
    gx::clearLuaRegistrars();
    gx::LuaTypeNames::instance().clear();
  }

  lua_State* L() const { return engine->getLuaStack()->luaState(); }
  void run(const std::string& code) {
    // A failed ASSERT leaves only this helper, so the calling test carries on after a broken
    // chunk.
    ASSERT_EQ(luaL_dostring(L(), code.c_str()), 0) << lua_tostring(L(), -1);
  }
  int storeFunction(const std::string& code) {
    // Assigning to a global turns the source text into a function value that can be pushed. The
    // next call overwrites that global, but the earlier function stays reachable through its id.
    run("stored = " + code);
    lua_getglobal(L(), "stored");
    const int id = toluafix_store_function(L(), lua_gettop(L()), 0);
    lua_pop(L(), 1);
    return id;
  }
  std::vector<std::string> reports() {
    std::vector<std::string> out;
    lua_getglobal(L(), "reports");
    // The table has to be back on top at the start of each round, because both lua_objlen and
    // lua_rawgeti address it as -1.
    for (int i = 1; i <= static_cast<int>(lua_objlen(L(), -1)); ++i) {
      lua_rawgeti(L(), -1, i);
      out.emplace_back(lua_tostring(L(), -1));
      lua_pop(L(), 1);
    }
    lua_pop(L(), 1);
    return out;
  }
  std::string global(const char* name) {
    // lua_tostring gives a null pointer for nil and booleans, so Lua's tostring converts the value
    // first and an unset global reads as "nil".
    lua_getglobal(L(), "tostring");
    lua_getglobal(L(), name);
    lua_call(L(), 1, 1);
    std::string value = lua_tostring(L(), -1);
    lua_pop(L(), 1);
    return value;
  }

  gx::LuaEngine* engine = nullptr;
};

TEST_F(ScriptRmiTest, ReadersAnswerDefaultsAndReportFailuresOnce) {
  CLuaCdeSerializestream* shared = CLuaCdeSerializestream::getInstance(true);
  // Nothing attached: defaults, nothing reported.
  EXPECT_EQ(shared->readInt(), 0);
  EXPECT_EQ(shared->readString(), "");
  EXPECT_FALSE(shared->readBool());
  EXPECT_TRUE(reports().empty());

  // Two bytes left for a 4-byte read.
  cdf::CSerializeStream packet;
  // The short takes two bytes and readInt wants four, so the read fails, answers 0 and leaves
  // exactly one report.
  packet.writeShort(5);
  shared->attach(&packet);
  EXPECT_EQ(shared->readInt(), 0);
  std::vector<std::string> seen = reports();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].find("code:10008"), std::string::npos) << seen[0];
  EXPECT_NE(seen[0].find("CSerializeStream::checkReadLength"), std::string::npos) << seen[0];

  // Bytes that are no UTF-8 read as the empty text, reported.
  cdf::CSerializeStream bad;
  // The length 2 is correct, so the failure comes from the content: 0xff and 0xfe never occur in
  // UTF-8. Reports add up over the test, hence 2 below.
  bad.writeSize(2);
  bad.writeByte(0xff);
  bad.writeByte(0xfe);
  shared->attach(&bad);
  EXPECT_EQ(shared->readString(), "");
  EXPECT_EQ(reports().size(), 2u);
}

TEST_F(ScriptRmiTest, ReadersReadTheAttachedStreamAndWritersTheOwnData) {
  CLuaCdeSerializestream* shared = CLuaCdeSerializestream::getInstance(true);
  cdf::CSerializeStream packet;
  packet.writeByte(200);
  packet.writeBool(true);
  packet.writeShort(-3);
  packet.writeInt(-70000);
  packet.writeLong64(int64_t{1} << 40);
  packet.writeDouble(2.5);
  packet.writeString(std::string("h\xc3\xa9"));
  packet.writeSize(300);
  shared->attach(&packet);
  shared->writeInt(9);  // own data, not the packet
  // The reads must follow the order of the writes above, as the stream carries no field names. 200
  // comes back as 200 and not -56, so a byte is read unsigned.
  EXPECT_EQ(shared->readByte(), 200);
  EXPECT_TRUE(shared->readBool());
  EXPECT_EQ(shared->readShort(), -3);
  EXPECT_EQ(shared->readInt(), -70000);
  // Long values come back as a double, the number type of Lua here; 2 to the power 40 fits without
  // rounding.
  EXPECT_EQ(shared->readLong64(), 1099511627776.0);
  EXPECT_EQ(shared->readDouble(), 2.5);
  EXPECT_EQ(shared->readString(), "h\xc3\xa9");
  EXPECT_EQ(shared->readSize(), 300);
  // Four bytes are the writeInt(9) alone: reading the packet neither used up nor changed the own
  // data.
  EXPECT_EQ(shared->size(), 4);
  EXPECT_TRUE(reports().empty());
}

TEST_F(ScriptRmiTest, WriteLong64TruncatesAndClampsNumbers) {
  // 1e20 lies beyond the int64 maximum of about 9.22e18, where a plain C++ cast would be
  // undefined, so the limits are expected. -2.7 becomes -2, cut towards zero and not rounded down
  // to -3. The last input is 2^53 + 1, which a double cannot hold; the literal is already 2^53
  // before the call.
  const struct {
    double in;
    int64_t out;
  } cases[] = {
      {1e20, std::numeric_limits<int64_t>::max()},
      {-1e20, std::numeric_limits<int64_t>::min()},
      {-2.7, -2},
      {2.7, 2},
      {std::nan(""), 0},
      {9007199254740993.0, 9007199254740992},
  };
  for (const auto& c : cases) {
    CLuaCdeSerializestream stream;
    stream.writeLong64Number(c.in);
    int64_t back = 0;
    // The inherited read() takes the stream's own data, unlike readInt and its kin, so nothing
    // needs to be attached here.
    stream.read(back);
    EXPECT_EQ(back, c.out) << c.in;
  }
}

TEST_F(ScriptRmiTest, GetInstanceResetsUnlessAskedNotTo) {
  CLuaCdeSerializestream* shared = CLuaCdeSerializestream::getInstance(true);
  cdf::CSerializeStream packet;
  shared->writeInt(1);
  shared->attach(&packet);
  // Sets the mark on the own stream and on the attached packet, so the packet has to be attached
  // first.
  shared->setUseBitMarkBoth(true);
  EXPECT_TRUE(shared->isUseBitMark());
  EXPECT_TRUE(packet.isUseBitMark());

  // With false the attachment and the written bytes survive; the call without an argument further
  // down drops both and clears the bit mark.
  EXPECT_EQ(CLuaCdeSerializestream::getInstance(false), shared);
  EXPECT_EQ(shared->attached(), &packet);
  EXPECT_GT(shared->size(), 0);

  EXPECT_EQ(CLuaCdeSerializestream::getInstance(), shared);
  EXPECT_EQ(shared->attached(), nullptr);
  EXPECT_EQ(shared->size(), 0);
  EXPECT_FALSE(shared->isUseBitMark());
}

TEST_F(ScriptRmiTest, ReadBinLoadsAFileIntoTheSharedStream) {
  gx::test::TempDir dir;
  std::string bytes;
  // Steps of 7 run through all 256 byte values before repeating, so zeros and line ends are among
  // the bytes and a text-mode or zero-terminated read would show.
  for (int i = 0; i < 2500; ++i) bytes.push_back(static_cast<char>(i * 7));
  const std::string path = dir.path() + "body.bin";
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // loaded.
  std::ofstream(path, std::ios::binary) << bytes;

  CLuaCdeSerializestream* shared = CLuaCdeSerializestream::getInstance(true);
  shared->writeInt(77);
  EXPECT_EQ(CLuaCdeSerializestream::readBin(dir.path() + "missing.bin"), nullptr);
  EXPECT_EQ(shared->size(), 4);  // untouched

  // A successful load replaces the earlier content: the 4 bytes of writeInt(77) are gone and
  // reading starts at 0.
  ASSERT_EQ(CLuaCdeSerializestream::readBin(path), shared);
  EXPECT_EQ(std::string(shared->data(), shared->size()), bytes);
  EXPECT_EQ(shared->readPosition(), 0);
}

TEST_F(ScriptRmiTest, ReplyObjectsCallTheirHandlersAndForgetThemWhenGone) {
  run("function onReply() got = readSharedInt() end\n"
      "function onError(code, message) failed = code .. ' ' .. message end");
  lua_getglobal(L(), "onReply");
  const int reply = toluafix_store_function(L(), lua_gettop(L()), 0);
  lua_getglobal(L(), "onError");
  const int failure = toluafix_store_function(L(), lua_gettop(L()), 0);
  lua_settop(L(), 0);

  cdf::CSerializeStream packet;
  packet.writeInt(4242);
  {
    // The handle owns the reply object, and leaving this block releases it. The handlers run
    // inside onResponse and onException, so the globals can be checked right after each call.
    cdf::CHandle<CDELuaRmiFunction> call(new CDELuaRmiFunction(reply, failure));
    call->onResponse(packet);
    EXPECT_EQ(global("got"), "4242");
    // The packet belongs to the delivery: nothing keeps pointing at it afterwards.
    EXPECT_EQ(CLuaCdeSerializestream::getInstance(false)->attached(), nullptr);

    call->onException(cdf::CException("CTimeOutException", 20003));
    EXPECT_EQ(global("failed"), "20003 CTimeOutException");
  }
  // Released: both ids are forgotten.
  EXPECT_FALSE(engine->getLuaStack()->pushHandler(reply));
  EXPECT_FALSE(engine->getLuaStack()->pushHandler(failure));
  lua_settop(L(), 0);

  // Only an exception handler: a reply calls nothing and fails nothing.
  const int onlyFailure = storeFunction("function(code) only = code end");
  // Handler id 0 stands for no handler, so onResponse has nothing to call. The empty report list
  // covers the whole test, the earlier deliveries included.
  cdf::CHandle<CDELuaRmiObject> partial(new CDELuaRmiObject(0, onlyFailure));
  partial->onResponse(packet);
  partial->onException(cdf::CException("CConnectionClosedException", 20005));
  EXPECT_EQ(global("only"), "20005");
  EXPECT_TRUE(reports().empty());
}

TEST_F(ScriptRmiTest, PushesReachTheHandlerRegisteredForTheirId) {
  const int handler = storeFunction("function(id) pushed = id .. ':' .. readSharedInt() end");
  CDELuaMessageHandler::registerHandler(handler, 300);
  CDELuaMessageHandler::registerHandler(0, 301);

  cdf::CSerializeStream body;
  body.writeInt(31);
  cdf::CMessageBlockPtr block(new cdf::CMessageBlock());
  block->messageId = 300;
  // These 4 bytes are lost when the push arrives, since delivery resets the shared stream before
  // attaching the body. A script must not count on a half-built request surviving a push.
  CLuaCdeSerializestream::getInstance(false)->writeInt(5);  // a request being built
  cde::CBigMessageQueue::getInstance().sendMessage(block, &body);
  EXPECT_EQ(global("pushed"), "300:31");
  // Delivery takes the shared stream with reset.
  EXPECT_EQ(CLuaCdeSerializestream::getInstance(false)->size(), 0);

  // A handler of id 0 calls nothing.
  run("pushed = nil");
  // The own data is filled again to show that the reset happens even when the id has no Lua
  // function: the size drops from 4 to 0 and pushed stays nil.
  block->messageId = 301;
  CLuaCdeSerializestream::getInstance(false)->writeInt(5);
  cde::CBigMessageQueue::getInstance().sendMessage(block, &body);
  EXPECT_EQ(global("pushed"), "nil");
  EXPECT_EQ(CLuaCdeSerializestream::getInstance(false)->size(), 0);

  // The queue is shared and outlives the engine, so both ids are cleared; a later push would
  // otherwise reach handlers whose Lua functions are gone.
  cde::CBigMessageQueue::getInstance().registerHandler(300, nullptr);
  cde::CBigMessageQueue::getInstance().registerHandler(301, nullptr);
}

}  // namespace
