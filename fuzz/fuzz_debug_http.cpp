// Requests to the debug HTTP server: the access token check, the request's
// method, path and query handed to a Lua handler on the main thread as a table,
// the handler's text written back, and the tracker page. The server listens on
// an ephemeral loopback port; each input is one request (the token header put
// after its first line unless the input's first byte says otherwise), sent on
// one connection whose sending side is then shut, while the main thread runs
// the scheduler until the server hangs up.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "FuzzLeakChecks.h"
#include "base/Director.h"
#include "base/ScriptEngineManager.h"
#include "base/Scheduler.h"
#include "debug/KXHttpServer.h"
#include "platform/FileUtils.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaStack.h"
#include "scripting/Toluafix.h"
#include "scripting/auto/gx/gx_bindings.h"

namespace {

const char kToken[] = "fuzz-debug-http-token";

std::string& rootFolder() {
  static std::string folder;
  return folder;
}

void removeRootFolder() {
  std::error_code ignored;
  if (!rootFolder().empty()) std::filesystem::remove_all(rootFolder(), ignored);
}

int replyFromLua(lua_State* L) {
  if (KXHttpServer* server = KXHttpServer::peekInstance()) server->setResponse(lua_tostring(L, 1));
  return 0;
}

// The handler answers with what it was given, as a debugging script would.
const char kHandler[] =
    "return function(t) debugReply('HTTP/1.0 200 OK\\r\\n\\r\\n' .. table.concat({t.request_method, t.url, "
    "t.query_string, t.user_data, type(t.self)}, ' ')) end";

int startServer() {
  char folder[] = "/tmp/fuzz_debug_http_XXXXXX";
  if (!mkdtemp(folder)) __builtin_trap();
  rootFolder() = std::string(folder) + "/";
  std::atexit(removeRootFolder);
  gx::FileUtils::getInstance()->setWritablePath(rootFolder());
  gx::Director::getInstance();

  gx::LuaEngine* engine = gx::LuaEngine::getInstance();
  gx::ScriptEngineManager::getInstance()->setScriptEngine(engine);
  lua_State* L = engine->getLuaStack()->luaState();
  lua_register(L, "debugReply", replyFromLua);
  // The engine's classes, as the game registers them: the request's "self" is a gx.Ref.
  register_core_module(L);
  if (luaL_dostring(L, kHandler) != 0) __builtin_trap();
  const int handler = toluafix_store_function(L, lua_gettop(L), 0);
  lua_settop(L, 0);

  KXHttpServer::setAuthToken(kToken);
  KXHttpServer::setPortSetting("127.0.0.1:0");
  KXHttpServer* server = KXHttpServer::getInstance();
  server->registerRequestScript(handler);
  server->start();
  const std::vector<int> ports = server->getListeningPorts();
  if (ports.size() != 1) __builtin_trap();
  return ports[0];
}

int connectTo(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd < 0) __builtin_trap();
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    // libFuzzer's timer signal may cut the call short; the connection goes on.
    int error = errno;
    if (error == EINTR) {
      pollfd p{fd, POLLOUT, 0};
      socklen_t length = sizeof error;
      int ready = -1;
      do {
        ready = poll(&p, 1, 5000);  // the same signal may cut the wait short too
      } while (ready < 0 && errno == EINTR);
      if (ready != 1 || getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = ETIMEDOUT;
    }
    if (error != 0) {
      std::fprintf(stderr, "fuzz_debug_http: cannot connect: %s\n", std::strerror(error));
      __builtin_trap();
    }
  }
  return fd;
}

}  // namespace

// The server's worker threads allocate on their own schedule.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzleaks::perRunChecksOffUnlessAsked(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 8192) return 0;
  static const int port = startServer();
  std::string request(reinterpret_cast<const char*>(data + 1), size - 1);
  if ((data[0] & 7) != 0) {
    const std::string header = std::string(KXHttpServer::kTokenHeader) + ": " + kToken + "\r\n";
    const size_t lineEnd = request.find('\n');
    request.insert(lineEnd == std::string::npos ? request.size() : lineEnd + 1, header);
  }
  const int fd = connectTo(port);
  for (size_t sent = 0; sent < request.size();) {
    const ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<size_t>(n);
  }
  shutdown(fd, SHUT_WR);
  // The main thread runs the handler while the server waits for it.
  gx::Scheduler* scheduler = gx::Director::getInstance()->getScheduler();
  char answer[4096];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 0) > 0 && recv(fd, answer, sizeof answer, MSG_DONTWAIT) <= 0) break;
    scheduler->update(0.0f);
    std::this_thread::yield();
  }
  close(fd);
  return 0;
}
