// Requests to the debug HTTP server: the access token check, the request's
// method, path and query handed to a Lua handler on the main thread as a table,
// the handler's text written back, the tracker page, and the files the server
// hands out without a handler. The server listens on an ephemeral loopback
// port; each input is one request on one connection, while the main thread runs
// the scheduler until the server hangs up.
//
// The input names the request's parts and the target writes the request whole,
// so the server's parser (a library's, not ours) takes nearly every input and
// the request goes on to our code: a first byte of switches, then lines (LF
// ends each): the method (one the parser knows, picked by the line's length
// unless it names one), the path, the query, header lines up to an empty line,
// and the body after it. Switches: bits 0-2 not all 0, the token header is
// sent; bit 3, HTTP/1.1 (else 1.0); bit 4, no Lua handler; bit 5, the body goes
// in chunks. Bytes a request line cannot hold are percent-encoded, header names
// keep their token characters.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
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

// Inputs in all, and those the Lua handler answered: told at exit.
size_t g_debugHttpInputs = 0;
size_t g_debugHttpHandled = 0;

void tellDebugHttpReach() {
  std::fprintf(stderr, "fuzz_debug_http: %zu of %zu requests reached the Lua handler\n", g_debugHttpHandled,
               g_debugHttpInputs);
}

int replyFromLua(lua_State* L) {
  ++g_debugHttpHandled;
  if (KXHttpServer* server = KXHttpServer::peekInstance()) server->setResponse(lua_tostring(L, 1));
  return 0;
}

// The handler answers with what it was given, as a debugging script would. It
// stays in a global, to be registered again after a run without it.
const char kHandler[] =
    "fuzzHandler = function(t) debugReply('HTTP/1.0 200 OK\\r\\n\\r\\n' .. table.concat({t.request_method, "
    "t.url, t.query_string, t.user_data, type(t.self)}, ' ')) end";

void registerDebugHandler(bool on) {
  KXHttpServer* server = KXHttpServer::getInstance();
  if (!on) {
    server->unregisterRequestScript();
    return;
  }
  if (server->getRequestScript() > 0) return;
  lua_State* L = gx::LuaEngine::getInstance()->getLuaStack()->luaState();
  lua_getglobal(L, "fuzzHandler");
  const int handler = toluafix_store_function(L, lua_gettop(L), 0);
  lua_settop(L, 0);
  server->registerRequestScript(handler);
}

// The bytes as they may stand in a request line: anything else percent-encoded.
std::string debugHttpLineText(const std::string& text, bool query) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (c <= 0x20 || c >= 0x7F || c == '#' || (!query && c == '?')) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// The request the input names, whole.
std::string debugHttpRequest(const uint8_t* data, size_t size) {
  const unsigned switches = data[0];
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<std::string> lines;
  size_t at = 0;
  while (lines.size() < 3 && at <= rest.size()) {
    size_t end = rest.find('\n', at);
    if (end == std::string::npos) end = rest.size();
    lines.push_back(rest.substr(at, end - at));
    at = end + 1;
  }
  lines.resize(3);
  // A method the parser knows: the line names one, or picks one by its length.
  static const char* const kMethods[] = {"GET", "POST", "PUT", "DELETE", "HEAD", "OPTIONS", "PATCH"};
  std::string method = kMethods[lines[0].size() % (sizeof kMethods / sizeof kMethods[0])];
  for (const char* known : kMethods) {
    if (lines[0] == known) method = known;
  }
  std::string target = "/" + debugHttpLineText(lines[1], false);
  if (!lines[2].empty()) target += "?" + debugHttpLineText(lines[2], true);
  std::string request = method + " " + target + ((switches & 8) ? " HTTP/1.1\r\n" : " HTTP/1.0\r\n");
  request += "Host: 127.0.0.1\r\n";
  if ((switches & 7) != 0) request += std::string(KXHttpServer::kTokenHeader) + ": " + kToken + "\r\n";
  // Header lines up to an empty one; the body after it.
  while (at < rest.size()) {
    size_t end = rest.find('\n', at);
    if (end == std::string::npos) end = rest.size();
    std::string line = rest.substr(at, end - at);
    at = end + 1;
    if (line.empty()) break;
    // A name of token characters, a value without line breaks.
    const size_t colon = line.find(':');
    std::string name;
    for (unsigned char c : line.substr(0, colon)) {
      if (std::isalnum(c) || c == '-' || c == '_') name += static_cast<char>(c);
    }
    std::string value;
    if (colon != std::string::npos) {
      for (unsigned char c : line.substr(colon + 1)) {
        if (c != '\r' && c != 0) value += static_cast<char>(c);
      }
    }
    request += (name.empty() ? "X" : name) + ":" + value + "\r\n";
  }
  const std::string body = at < rest.size() ? rest.substr(at) : std::string();
  if (body.empty()) return request + "\r\n";
  if (!(switches & 32)) return request + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  char chunk[32];
  std::snprintf(chunk, sizeof chunk, "%zx", body.size());
  return request + "Transfer-Encoding: chunked\r\n\r\n" + chunk + "\r\n" + body + "\r\n0\r\n\r\n";
}

int startServer() {
  // In TMPDIR, which run-fuzzers.sh removes however the target ends.
  std::string folder = (std::filesystem::temp_directory_path() / "fuzz_debug_http_XXXXXX").string();
  if (!mkdtemp(&folder[0])) __builtin_trap();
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
  lua_settop(L, 0);
  // A file for the server to hand out without a handler.
  std::FILE* file = std::fopen((rootFolder() + "hello.txt").c_str(), "wb");
  if (!file) __builtin_trap();
  std::fputs("hello", file);
  std::fclose(file);
  std::atexit(tellDebugHttpReach);

  KXHttpServer::setAuthToken(kToken);
  KXHttpServer::setPortSetting("127.0.0.1:0");
  KXHttpServer* server = KXHttpServer::getInstance();
  registerDebugHandler(true);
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
  ++g_debugHttpInputs;
  registerDebugHandler(!(data[0] & 16));
  const std::string request = debugHttpRequest(data, size);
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
