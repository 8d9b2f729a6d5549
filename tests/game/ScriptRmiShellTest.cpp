// The scripts' remote calls end to end through the shell: a packed Main boots
// through Tolvik::run and talks to the loopback RMI server while frames run the
// network tick on the fake framework clock.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameFixture.h"
#include "Tolvik.h"
#include "base/Director.h"
#include "engine/rmi/BigMessageQueue.h"
#include "framework/reactor/Reactor.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "support/FakeFrameworkClock.h"
#include "support/RawPeer.h"
#include "support/RmiDoubles.h"
#include "support/RmiLoopbackProcess.h"
#include "support/RmiLoopbackServer.h"

namespace gx::test {

namespace {

std::string shellRmiMainScript() {
  std::ifstream in(std::string(TOLVIK_SOURCE_DIR) + "/tests/game/scripts/rmi_main.lua");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ScriptRmiShellTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The runtime first: the servers listen on its I/O service.
    Tolvik::startNetwork();
    Tolvik::stopNetworkTick();
    second = std::make_unique<RmiLoopbackServer>();
    gateway.expect("tgw_l7_forward\r\nHost: " + gateway.endpoint() + "\r\n\r\n\x10");
    gateway.start();
    plain.expect("\x10");
    plain.start();
  }
  void TearDown() override {
    cde::CBigMessageQueue::getInstance().registerHandler(kLoopPushId, nullptr);
    GameFixture::TearDown();
    server.reset();
    second.reset();
    // Closed sockets finish their cancelled operations in the next passes.
    for (int i = 0; i < 50; ++i) {
      clock.advance(1);
      cdf::CReactor::getInstance()->runOnce();
    }
  }

  // Packs Main with the endpoints, boots the shell and runs frames until Main is done.
  void bootAndRun(const std::string& endpoint) {
    const std::string prelude = "EP = '" + endpoint + "'\nEP2 = '" + second->endpoint() + "'\nREFUSED = '127.0.0.1:" +
                                std::to_string(refusedPort()) + "'\nGATEWAY = '" + gateway.endpoint() +
                                "'\nPLAIN = '" + plain.endpoint() + "'\n";
    packBundle(root.path() + "MorvaneS_arm64",
               {{"Agent", ""}, {"CodeRename", ""}, {"Main", prelude + shellRmiMainScript()}});
    Tolvik::getInstance()->run();
    LuaEngine* engine = LuaEngine::currentInstance();
    ASSERT_NE(engine, nullptr);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!global("done").empty() && global("done") != "true" && std::chrono::steady_clock::now() < until) {
      clock.advance(1);
      Director::getInstance()->mainLoop(1.0f / 60);
      engine->runString("frame()");
      const std::string advance = global("wantAdvance");
      if (advance != "nil") {
        clock.advance(std::stoll(advance));
        engine->runString("wantAdvance = nil");
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_EQ(global("done"), "true") << logText();
  }

  std::string global(const char* name) {
    LuaEngine* engine = LuaEngine::currentInstance();
    if (!engine) return std::string();
    lua_State* L = engine->getLuaStack()->luaState();
    lua_getglobal(L, "tostring");
    lua_getglobal(L, name);
    lua_call(L, 1, 1);
    std::string value = lua_tostring(L, -1);
    lua_settop(L, 0);
    return value;
  }
  std::vector<std::string> logLines() {
    std::vector<std::string> lines;
    lua_State* L = LuaEngine::currentInstance()->getLuaStack()->luaState();
    lua_getglobal(L, "log");
    for (int i = 1; lua_istable(L, -1) && i <= static_cast<int>(lua_objlen(L, -1)); ++i) {
      lua_rawgeti(L, -1, i);
      lines.emplace_back(lua_tostring(L, -1));
      lua_pop(L, 1);
    }
    lua_settop(L, 0);
    return lines;
  }
  std::string logText() {
    std::string text;
    for (const std::string& line : logLines()) text += line + "\n";
    return text;
  }
  size_t logCount(const std::string& line) {
    size_t n = 0;
    for (const std::string& l : logLines()) n += l == line;
    return n;
  }
  void expectScriptSawEverything() {
    for (const char* line : {"created true", "event 1 1 0 EP 0", "early reply 7", "thrown 31337 loopback failure",
                             "handlers forgotten",
                             "push 300 55", "pushing reply 0", "late 20003 CTimeOutException", "again false",
                             "abandoned 0", "closing 20005 CConnectionClosedException", "event 3 3 code REFUSED 0",
                             "refused 20004 CConnectionNotConnectException", "moved true", "event 4 1 0 EP2 0",
                             "moved reply 44", "packets true true true", "bytes true true", "shared true true", "removed 0",
                             "event 5 1 0 GATEWAY 0", "event 6 1 0 PLAIN 0"}) {
      EXPECT_EQ(logCount(line) > 0, true) << line << "\n" << logText();
    }
    // Event 1 again for the same id and endpoint; both calls without a call report it.
    EXPECT_EQ(logCount("event 1 1 0 EP 0"), 2u) << logText();
    EXPECT_EQ(logCount("invokeError"), 2u) << logText();
    // removeSession closed nothing: no event of session 4 after it.
    bool removed = false;
    for (const std::string& line : logLines()) {
      removed = removed || line == "removed 0";
      EXPECT_FALSE(removed && line.rfind("event 4 ", 0) == 0) << line << "\n" << logText();
    }
    // The framing: the preamble only for the boolean true.
    EXPECT_TRUE(gateway.waitDone(5000));
    EXPECT_TRUE(plain.waitDone(5000));
    for (const std::string& f : gateway.failures()) ADD_FAILURE() << "gateway: " << f;
    for (const std::string& f : plain.failures()) ADD_FAILURE() << "plain: " << f;
  }

  FakeFrameworkClock clock;
  std::unique_ptr<RmiLoopbackServer> server;
  std::unique_ptr<RmiLoopbackServer> second;
  RawPeer gateway;
  RawPeer plain;
};

TEST_F(ScriptRmiShellTest, MainTalksToTheServerThroughTheNetworkTick) {
  server = std::make_unique<RmiLoopbackServer>();
  bootAndRun(server->endpoint());
  expectScriptSawEverything();
  // The abandon reported the packets of its connection.
  const std::string abandonLine = "event 1 2 0 EP ";
  bool counted = false;
  for (const std::string& line : logLines()) counted = counted || line.rfind(abandonLine, 0) == 0;
  EXPECT_TRUE(counted) << logText();
  // The id that joined the second server's endpoint opened no connection of its own.
  EXPECT_EQ(second->connections().size(), 1u);
  // The servant got each operation with its first argument (both servers serve
  // the one servant table, so the call on the moved session is here too).
  std::vector<std::pair<uint16_t, int32_t>> calls;
  for (const LoopbackCall& call : server->calls()) calls.emplace_back(call.operation, call.argument);
  const std::vector<std::pair<uint16_t, int32_t>> expected = {
      {kLoopEcho, 7}, {kLoopThrowCdf, 1}, {kLoopPush, 55}, {kLoopLate, 3}, {kLoopClose, 0}, {kLoopEcho, 44}};
  std::vector<std::pair<uint16_t, int32_t>> scriptCalls;
  for (const auto& call : calls) {
    if (call.first >= kLoopEcho) scriptCalls.push_back(call);  // keep-alives are operation 1
  }
  EXPECT_EQ(scriptCalls, expected);
}

TEST_F(ScriptRmiShellTest, TheSameScriptAgainstTheServerProcess) {
  RmiLoopbackProcess process(TOLVIK_RMI_LOOPBACK_SERVER);
  ASSERT_NE(process.port(), 0);
  bootAndRun("127.0.0.1:" + std::to_string(process.port()));
  expectScriptSawEverything();
}

}  // namespace

}  // namespace gx::test
