// Every function of the game's global class tables, called by one script per group of
// classes on live objects (the shell, the debug server on loopback, a written map,
// the bridges); a function no script calls fails its test.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "GameLuaSupport.h"
#include "MapWriter.h"
#include "astar/AStarNodes.h"
#include "astar/MapAStar.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/ScriptEngineManager.h"
#include "bridge/KXCameraManager.h"
#include "debug/KXHttpServer.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaStack.h"

// Checks that each function bound into the listed global Lua classes is really exercised by a
// script. The fixture puts the shared Lua engine in place, registers the bindings and loads the
// common script; a test then replaces the class functions with recording wrappers, runs its part
// script and compares what was called with what was wrapped. The order matters, because a call
// made before the wrapping is not recorded. One test also talks to the debug server over a
// loopback socket while the main loop runs. The server, camera and map settings are static, so the
// teardown puts them back.
int register_qd_script_modules(lua_State* L);

namespace gx::test {

namespace {

const char kPartsToken[] = "parts-test-token-93ad";

// One plain GET over loopback; the whole reply.
std::string partsHttpGet(int port, const std::string& target, bool withToken) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return "<no socket>";
  // A receive gives up after ten seconds, so a server that accepts and never answers cannot block
  // the test for good.
  timeval timeout{10, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    close(fd);
    return "<no connection>";
  }
  // HTTP/1.0 without a keep-alive header lets the server close the connection after its reply, and
  // that close is what ends the read loop below.
  std::string request = "GET " + target + " HTTP/1.0\r\nHost: 127.0.0.1\r\n";
  if (withToken) request += std::string(KXHttpServer::kTokenHeader) + ": " + kPartsToken + "\r\n";
  request += "\r\n";
  // MSG_NOSIGNAL makes a send to an already closed connection return an error; otherwise SIGPIPE
  // would end the whole test process.
  send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  std::string reply;
  char buffer[4096];
  for (;;) {
    const ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
    // Zero means the server closed the connection, a negative value an error or the timeout. Both
    // return whatever has arrived so far.
    if (n <= 0) break;
    reply.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return reply;
}

class ScriptBindingPartsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    savedToken = KXHttpServer::getAuthToken();
    KXHttpServer::setAuthToken(kPartsToken);
    // Port 0 lets the system choose a free port, so parallel runs do not collide. The real number
    // has to be asked from the server once it listens.
    KXHttpServer::setPortSetting("127.0.0.1:0");
    engine = LuaEngine::getInstance();
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
    L = engine->getLuaStack()->luaState();
    register_qd_script_modules(L);
    // common.lua runs right after this, so the two globals have to exist before it.
    runLuaForGameTest(L, "DATA = '" + data.path() + "' PORTS = '127.0.0.1:0'");
    runPart("common.lua");
  }

  void TearDown() override {
    KXCameraManager::destroyInstance();
    MapAStar::setMaxCacheCount(2);
    // The server goes before its port setting and token are put back, so it never runs with the
    // restored values.
    KXHttpServer::destroyInstance();
    KXHttpServer::setPortSetting("");
    KXHttpServer::setAuthToken(savedToken);
    GameFixture::TearDown();
  }

  void runPart(const std::string& file) {
    runLuaForGameTest(L, "dofile('" + std::string(TOLVIK_SOURCE_DIR) + "/tests/game/scripts/parts/" + file + "')");
  }

  // Wraps every function of the global class tables so calls are recorded.
  void recordCalls(const std::vector<std::string>& classes) {
    // Two classes A and B give "'A','B',"; Lua accepts the trailing comma in a table constructor.
    std::string list;
    for (const std::string& name : classes) list += "'" + name + "',";
    // pairs sees only the functions stored in the class table itself, not inherited ones, and
    // names starting with "__" are passed over. rawset stores each wrapper without triggering a
    // __newindex metamethod. The wrapper marks its "class:function" key and forwards all arguments
    // and results, so scripts behave as before.
    runLuaForGameTest(L,
                      "partCalled = {}\n"
                      "for _, cls in ipairs({" + list + "}) do\n"
                      "  local t = _G[cls]\n"
                      "  assert(type(t) == 'table', cls)\n"
                      "  local names = {}\n"
                      "  for k, v in pairs(t) do\n"
                      "    if type(v) == 'function' and k:sub(1, 2) ~= '__' and k ~= 'tolua_ubox' then names[#names + 1] = k end\n"
                      "  end\n"
                      "  for _, k in ipairs(names) do\n"
                      "    local f, key = t[k], cls .. ':' .. k\n"
                      "    partCalled[key] = false\n"
                      "    rawset(t, k, function(...) partCalled[key] = true return f(...) end)\n"
                      "  end\n"
                      "end\n");
  }

  // The names no script called, sorted, blank-separated; and how many were wrapped.
  std::string uncalled(int* wrapped) {
    // pairs has no fixed order, so the names are sorted to keep the failure text the same from run
    // to run.
    runLuaForGameTest(L,
                      "local missing, n = {}, 0\n"
                      "for k, called in pairs(partCalled) do n = n + 1 if not called then missing[#missing + 1] = k end end\n"
                      "table.sort(missing)\n"
                      "partUncalled, partWrapped = table.concat(missing, ' '), n\n");
    *wrapped = std::stoi(evalLuaForGameTest(L, "partWrapped"));
    return evalLuaForGameTest(L, "partUncalled");
  }

  void expectAllCalled(int expectedCount) {
    int wrapped = 0;
    // uncalled() fills in the count, so it has to run before the next check. The count matters on
    // its own: a binding that disappeared from its table would leave nothing uncalled and go
    // unnoticed otherwise.
    EXPECT_EQ(uncalled(&wrapped), "");
    EXPECT_EQ(wrapped, expectedCount);
  }

  std::string savedToken;
  LuaEngine* engine = nullptr;
  lua_State* L = nullptr;
};

TEST_F(ScriptBindingPartsTest, ShellAndEngineUtility) {
  recordCalls({"GXUTolvikChildren", "MyKXEngineUtilTarget"});
  runPart("shell.lua");
  // The sum has one term per class, in the order given to recordCalls, so a changed binding can be
  // traced to its class.
  expectAllCalled(15 + 15);
}

TEST_F(ScriptBindingPartsTest, HttpClientDebugServerAndDigestTask) {
  recordCalls({"YourKXHttpClientKO", "RemoveKXHttpServerChildren", "NetMD5TaskMark"});
  runPart("http.lua");
  KXHttpServer* server = KXHttpServer::peekInstance();
  ASSERT_NE(server, nullptr);
  const std::vector<int> ports = server->getListeningPorts();
  ASSERT_EQ(ports.size(), 1u);
  // A request without the token never reaches the handler; one with it does.
  EXPECT_NE(partsHttpGet(ports[0], "/nope", false).find("403"), std::string::npos);
  // The handler's answer needs the main loop, which runs on this thread. Fetching the page here
  // directly would block that loop until the receive timed out, so the request goes to a second
  // thread.
  auto reply = std::async(std::launch::async, [&] { return partsHttpGet(ports[0], "/ping", true); });
  // Each round waits up to 1 ms for the reply and then runs one frame, so the loop gives up after
  // about ten seconds plus the frame time.
  for (int i = 0; i < 10000 && reply.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready; ++i) {
    Director::getInstance()->mainLoop();
  }
  EXPECT_NE(reply.get().find("pong"), std::string::npos);
  EXPECT_EQ(evalLuaForGameTest(L, "table.concat(served, ',')"), "/ping");
  runPart("http_end.lua");
  expectAllCalled(9 + 16 + 3);
}

TEST_F(ScriptBindingPartsTest, PathSearchOnAWrittenMap) {
  std::string bytes, error;
  ASSERT_TRUE(mapwriter::writeMapFile("mapId 7\ncellSize 10 10\ngrid\n......\n.##...\n......\n......\nend\n"
                                      "permit 3 1 2\nfunc 3 1 door\ncover 3 1 4\n",
                                      bytes, error))
      << error;
  root.write("seven.map", bytes);
  // The id has to match the "mapId 7" line of the written map, and the file name the one used in
  // the root.
  runLuaForGameTest(L, "MAP_ID, MAP_FILE = 7, 'seven.map'");
  recordCalls({"RemoveAStarVM", "ChildrenPathNodeHis", "GXUMapAStarDDA"});
  runPart("astar.lua");
  expectAllCalled(11 + 7 + 5);
  // The node handed back while autoreleased outlives its autorelease in the pool.
  PoolManager::getInstance()->getCurrentPool()->clear();
  // All four nodes are taken before any is given back, so they come out as four separate ones, and
  // a node that the autorelease had freed too early would be touched here.
  std::vector<PathNode*> taken;
  for (int i = 0; i < 4; ++i) taken.push_back(PathNode::get(i, i));
  for (PathNode* node : taken) PathNode::revert(node);
}

TEST_F(ScriptBindingPartsTest, DevicePlatformNetworkAndDeviceStatus) {
  recordCalls({"QDDeviceUtil", "QDPlatform", "QDNetworkUtil", "MCQDDeviceStatusListenerChildren"});
  runPart("device.lua");
  expectAllCalled(25 + 7 + 4 + 12);
}

TEST_F(ScriptBindingPartsTest, ResourceManager) {
  packList("files", root.path() + "files.list", std::string(32, 'A') + "\timg/a.png,8,6\n");
  recordCalls({"ResourceManager"});
  runPart("resources.lua");
  expectAllCalled(19 + 1);
}

TEST_F(ScriptBindingPartsTest, NotificationAccountCameraAndVoiceBridges) {
  recordCalls({"GateKXPushNotificationCenterMark", "UserSystemManager", "MCKXCameraManagerVM",
               "SomethingKXAudioManagerSomething"});
  runPart("bridges.lua");
  // The hand-written account functions add five names to the class.
  expectAllCalled(9 + 15 + 5 + 7 + 10);
}

}  // namespace

}  // namespace gx::test
