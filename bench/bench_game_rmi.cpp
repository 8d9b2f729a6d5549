// Remote calls made by scripts (perpareInvoke, two writes, invokeAsyncInAMIF, a
// reply handler reading one int) against the same calls made from C++ through
// cde::COutgoing with a C++ reply object. Both use one script session to the
// in-process loopback server and the same windows of calls.
#include <benchmark/benchmark.h>

#include <string>

#include "LuaCdeSerializestream.h"
#include "LuaRmiManualBindings.h"
#include "LuaSessionManager.h"
#include "base/ScriptEngineManager.h"
#include "engine/rmi/Communicator.h"
#include "engine/rmi/Context.h"
#include "engine/rmi/Outgoing.h"
#include "engine/rmi/RMIConnection.h"
#include "engine/rmi/RMIHeads.h"
#include "engine/rmi/RMIObject.h"
#include "engine/rmi/RMIObjectBind.h"
#include "engine/rmi/RMIServer.h"
#include "engine/rmi/Session.h"
#include "framework/reactor/Reactor.h"
#include "framework/serialize/SerializeStream.h"
#include "qd_rmi_bindings.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "support/RmiLoopbackServer.h"

namespace {

// Calls per iteration. Keep it a multiple of the window: with a window of 150 the loops would make
// 67 windows, 10050 calls, while the rate still counted 10000.
constexpr int kGameRmiCalls = 10000;
constexpr int kGameRmiWindow = 100;
constexpr int32_t kGameRmiSession = 1;

// One turn of the event loop on the calling thread. The waits below spin on it until the
// connection is up or the expected number of answers has been counted.
void gameRmiPass() {
  cdf::CDateTime::refreshNow();
  cdf::CReactor::getInstance()->runOnce();
}

// The runtime, the Lua engine with the RMI classes, the server and one connected
// script session, built once for both benchmarks.
struct GameRmiWorld {
  // The order matters: the session needs the server's endpoint, and the script looks up the RMI
  // classes as soon as it runs, so both bindings are registered before it.
  GameRmiWorld() {
    cde::CRMIServer::getInstance()->init();
    server = new gx::test::RmiLoopbackServer(gx::test::RmiLoopbackServer::Framing::Cdf, true);
    engine = gx::LuaEngine::getInstance();
    gx::ScriptEngineManager::getInstance()->setScriptEngine(engine);
    L = engine->getLuaStack()->luaState();
    registerQdRmiBindings(L);
    registerQdRmiManualBindings(L);
    CLuaSessionManager::getInstance()->createSession(0, kGameRmiSession, server->endpoint());
    session = CLuaSessionManager::getInstance()->findSession(kGameRmiSession);
    while (!session->getConnection()) gameRmiPass();
    connection = session->getConnection();
    // The count is a global so that C++ can read it. A reply counts only when it carries 7, and a
    // failure counts too, so a failed call can't stall the wait for its window.
    luaL_dostring(L,
                  "answered = 0\n"
                  "local out = CLuaCdeOutgoing:getInstance()\n"
                  "local streams = CLuaCdeSerializestream\n"
                  "local function onReply() if streams:getInstance(false):readInt() == 7 then answered = answered + 1 end end\n"
                  "local function onFailure() answered = answered + 1 end\n"
                  "function callWindow(n)\n"
                  "  for i = 1, n do\n"
                  "    local stream = streams:getInstance()\n"
                  "    out:perpareInvoke(onReply, onFailure, 1, 10)\n"
                  "    stream:writeInt(7):writeInt(8)\n"
                  "    out:invokeAsyncInAMIF()\n"
                  "  end\n"
                  "end");
    lua_settop(L, 0);
  }
  // Called over and over while waiting, so it pops what it pushed and leaves the stack level.
  int64_t luaAnswered() {
    lua_getglobal(L, "answered");
    const int64_t n = static_cast<int64_t>(lua_tonumber(L, -1));
    lua_pop(L, 1);
    return n;
  }

  gx::test::RmiLoopbackServer* server = nullptr;
  gx::LuaEngine* engine = nullptr;
  lua_State* L = nullptr;
  cdf::CHandle<cde::CClientSession> session;
  cdf::CHandle<cde::CRMIConnection> connection;
};

// The first caller builds the world before its timed loop starts; later calls get the same session
// and connection.
GameRmiWorld& gameRmiWorld() {
  static GameRmiWorld* world = new GameRmiWorld();  // lives for the process
  return *world;
}

// The C++ counterpart of the script's onReply and onFailure, one object per call. It doesn't own
// the counter, which must outlive every pending reply; the benchmark ensures this by waiting for
// each window in full.
class GameRmiCountingReply : public cde::CRMIObject {
 public:
  explicit GameRmiCountingReply(int64_t* answered) : answered_(answered) {}
  void onResponse(cdf::CSerializeStream& stream) override {
    int32_t value = 0;
    stream.read(value);
    if (value == 7) ++*answered_;
  }
  void onException(const cdf::CException&) override { ++*answered_; }

 private:
  int64_t* answered_;
};

void BM_GameRmiLuaCalls(benchmark::State& state) {
  GameRmiWorld& world = gameRmiWorld();
  // The script's count survives from one run of this function to the next, so the target starts
  // from it: after 10000 earlier answers, the first window waits for 10100.
  int64_t asked = world.luaAnswered();
  for (auto _ : state) {
    for (int done = 0; done < kGameRmiCalls; done += kGameRmiWindow) {
      lua_getglobal(world.L, "callWindow");
      lua_pushinteger(world.L, kGameRmiWindow);
      lua_call(world.L, 1, 0);
      asked += kGameRmiWindow;
      // Sends what the window queued before waiting, so at most 100 calls are outstanding at a
      // time.
      world.connection->flush();
      while (world.luaAnswered() < asked) gameRmiPass();
    }
  }
  // The rate is over wall time because of UseRealTime, so waiting for replies is included: 3
  // iterations in 0.6 s give 50000 calls/s.
  state.counters["calls/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kGameRmiCalls, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameRmiLuaCalls)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GameRmiCppCalls(benchmark::State& state) {
  GameRmiWorld& world = gameRmiWorld();
  int64_t answered = 0;
  int64_t asked = 0;
  cdf::CSerializeStream stream;
  for (auto _ : state) {
    for (int done = 0; done < kGameRmiCalls; done += kGameRmiWindow) {
      for (int i = 0; i < kGameRmiWindow; ++i) {
        cde::CContext context;
        context.session = world.session;
        context.connection = world.connection;
        // One stream serves all the calls, so the previous call's contents must go first.
        stream.clear();
        cde::CCallHead head;
        head.operation = 10;
        cdf::CHandle<cde::CRMIObjectBind> bind;
        cde::COutgoing outgoing;
        // Same order as in the script: prepare, write the two arguments, then invoke with the same
        // head, stream and bind.
        outgoing.perpareInvoke(context, stream, head, new GameRmiCountingReply(&answered), bind, cde::kMessageCall);
        stream.writeInt(7);
        stream.writeInt(8);
        outgoing.invoke(context, head, stream, bind);
      }
      asked += kGameRmiWindow;
      world.connection->flush();
      while (answered < asked) gameRmiPass();
    }
  }
  state.counters["calls/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kGameRmiCalls, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameRmiCppCalls)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
