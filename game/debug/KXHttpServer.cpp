/*
 * Runs a debug HTTP server on loopback whose requests a Lua handler answers on the main thread. A
 * civetweb worker checks the token, publishes its request, has the scheduler resume pollRequest
 * and sleeps; pollRequest runs the handler, setResponse stores the text, and markHandled wakes the
 * worker to send it. One request at a time goes this way and others are told the server is busy;
 * with no handler set, civetweb serves files from the writable folder. httpServerMutex guards the
 * request state, httpSettingMutex the settings.
 */
#include "debug/KXHttpServer.h"

#include <arpa/inet.h>
#include <civetweb.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <condition_variable>
#include <iterator>
#include <map>
#include <mutex>
#include <new>
#include <set>

#include "CivetwebStop.h"
#include "RefTracker.h"
#include "SettingsStrings.h"
#include "base/AccessToken.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "platform/FileUtils.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "scripting/LuaValue.h"

const char* const KXHttpServer::kTokenHeader = "X-Debug-Token";
const char* const KXHttpServer::kDefaultPorts =
    "127.0.0.1:13140,127.0.0.1:13141,127.0.0.1:13142,127.0.0.1:13143,127.0.0.1:13144,127.0.0.1:13145,"
    "127.0.0.1:13146";

namespace {

const char kHttpServerBusyAnswer[] = "HTTP/1.0 200 OK\r\n\r\n it's busy now ...";

// A request must arrive whole within this time, and this many connections are
// served at once (one worker each), so up to that many connections that never
// finish a request hold the server for at most this long.
const char kHttpServerRequestTimeoutMs[] = "3000";
const char kHttpServerWorkers[] = "384";

KXHttpServer* s_httpServer = nullptr;

// One mutex and condition variable for every server and its threads.
std::mutex& httpServerMutex() {
  static std::mutex mutex;
  return mutex;
}

// Servers share it, so a wake goes to all waiters and each tests its own flags again.
std::condition_variable& httpServerWake() {
  static std::condition_variable wake;
  return wake;
}

// Servers alive on the main thread: a resume queued by a server thread may run
// after its server is gone.
std::set<KXHttpServer*>& liveHttpServers() {
  static std::set<KXHttpServer*> servers;
  return servers;
}

std::mutex& httpSettingMutex() {
  static std::mutex mutex;
  return mutex;
}

// Hold httpSettingMutex while using the returned reference. Empty means nothing was chosen, and
// portSetting answers with the defaults.
std::string& httpPortSetting() {
  static std::string ports;
  return ports;
}

// Empty until a token is chosen or first asked for. Hold httpSettingMutex here too.
std::string& httpTokenSetting() {
  static std::string token;
  return token;
}

// Where a generated token is written when the server starts; empty: nowhere.
std::string& httpTokenFileSetting() {
  static std::string path;
  return path;
}

// Returns the first IPv4 address of the name as text, or an empty string for a null or empty name
// or a failed lookup. The lookup can block the calling thread.
std::string firstIPv4Of(const char* name) {
  if (!name || !*name) return std::string();
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(name, nullptr, &hints, &found) != 0 || !found) return std::string();
  std::string text;
  for (addrinfo* at = found; at; at = at->ai_next) {
    if (at->ai_family != AF_INET) continue;
    char buffer[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(at->ai_addr);
    if (inet_ntop(AF_INET, &address->sin_addr, buffer, sizeof(buffer))) {
      text = buffer;
      break;
    }
  }
  freeaddrinfo(found);
  return text;
}

// start() hands the server to mg_start as user data, which is how the plain callbacks find their
// object.
KXHttpServer* httpServerOf(const mg_connection* connection) {
  return static_cast<KXHttpServer*>(mg_get_user_data(mg_get_context(connection)));
}

// 0 leaves the request to civetweb; 1 says it has been answered here.
int httpServerBeginRequest(mg_connection* connection) {
  KXHttpServer* server = httpServerOf(connection);
  return server ? server->onBeginRequest(connection) : 0;
}

void httpServerEndRequest(const mg_connection* connection, int) {
  if (KXHttpServer* server = httpServerOf(connection)) server->onEndRequest(connection);
}

// Whatever the setting says, the server listens on loopback only: a bare port
// (or "+port", every interface in civetweb's terms) becomes 127.0.0.1:port, and
// an entry naming another address is dropped with a log line.
std::string loopbackHttpListeningPorts(const std::string& setting) {
  std::string ports;
  size_t start = 0;
  // start may equal the size, so an empty setting or a trailing comma yields one more blank entry,
  // which is skipped below.
  while (start <= setting.size()) {
    size_t end = setting.find(',', start);
    if (end == std::string::npos) end = setting.size();
    std::string entry = setting.substr(start, end - start);
    start = end + 1;
    const size_t first = entry.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    entry = entry.substr(first, entry.find_last_not_of(" \t") - first + 1);
    bool loopback = false;
    if (entry[0] == '+') {
      entry = "127.0.0.1:" + entry.substr(1);
      loopback = true;
    } else if (entry[0] == '[') {
      // In "[::1]:13140" the bracket is found at 4, and the three characters from 1 on, "::1", are
      // what inet_pton checks.
      const size_t close = entry.find("]:");
      in6_addr address{};
      loopback = close != std::string::npos &&
                 inet_pton(AF_INET6, entry.substr(1, close - 1).c_str(), &address) == 1 &&
                 IN6_IS_ADDR_LOOPBACK(&address);
    } else if (entry.find(':') == std::string::npos) {
      entry = "127.0.0.1:" + entry;
      loopback = true;
    } else {
      in_addr address{};
      // The top byte decides, so the whole 127 block passes. A host name such as "localhost:13140"
      // does not parse as an address and is refused.
      loopback = inet_pton(AF_INET, entry.substr(0, entry.rfind(':')).c_str(), &address) == 1 &&
                 (ntohl(address.s_addr) >> 24) == 127;
    }
    if (!loopback) {
      gx::log("KXHttpServer: refusing to listen on %s: only loopback addresses are allowed", entry.c_str());
      continue;
    }
    if (!ports.empty()) ports += ',';
    ports += entry;
  }
  return ports;
}

// The server writes no log of its own.
int httpServerLogMessage(const mg_connection*, const char*) { return 1; }

}  // namespace

// init() reads the port setting here, so setPortSetting or loadSettings has to run before the
// first call; a later change reaches this object only through another init().
KXHttpServer* KXHttpServer::getInstance() {
  if (!s_httpServer) {
    s_httpServer = new (std::nothrow) KXHttpServer();
    if (s_httpServer) s_httpServer->init();
  }
  return s_httpServer;
}

KXHttpServer* KXHttpServer::peekInstance() { return s_httpServer; }

void KXHttpServer::destroyInstance() {
  KXHttpServer* server = s_httpServer;
  s_httpServer = nullptr;
  if (!server) return;
  // Stopped now even if a script still holds the object.
  server->stop();
  server->release();
}

void KXHttpServer::setPortSetting(const std::string& ports) {
  std::lock_guard<std::mutex> lock(httpSettingMutex());
  httpPortSetting() = ports;
}

std::string KXHttpServer::portSetting() {
  std::lock_guard<std::mutex> lock(httpSettingMutex());
  return httpPortSetting().empty() ? std::string(kDefaultPorts) : httpPortSetting();
}

// Made on first use and then kept, so the token start() publishes is the one requests are compared
// with. If none could be made the setting stays empty and the next call tries again.
std::string KXHttpServer::getAuthToken() {
  std::lock_guard<std::mutex> lock(httpSettingMutex());
  std::string& token = httpTokenSetting();
  if (token.empty()) token = gx::makeAccessToken();
  return token;
}

// Empty is the mark for "none yet": stored, it would make getAuthToken generate a token in place
// of the chosen one.
bool KXHttpServer::setAuthToken(const std::string& token) {
  if (token.empty()) return false;
  std::lock_guard<std::mutex> lock(httpSettingMutex());
  httpTokenSetting() = token;
  return true;
}

void KXHttpServer::setAuthTokenFile(const std::string& path) {
  std::lock_guard<std::mutex> lock(httpSettingMutex());
  httpTokenFileSetting() = path;
}

void KXHttpServer::loadSettings(const std::string& path, const std::string& tokenFile) {
  const std::map<std::string, std::string> found =
      tolvik::readTextSettings(path, {"debugServerPorts", "debugServerToken"});
  if (found.count("debugServerPorts")) setPortSetting(found.at("debugServerPorts"));
  // The count test must come first, since at() throws for a missing key. An empty token in the
  // file does not count as chosen.
  const bool chosen = found.count("debugServerToken") && setAuthToken(found.at("debugServerToken"));
  // The developer knows a token they chose; a generated one is left where they can read it.
  setAuthTokenFile(chosen ? std::string() : tokenFile);
}

// The set has no lock of its own, so servers must be created and destroyed on the main thread,
// where the queued resumes look them up.
KXHttpServer::KXHttpServer() { liveHttpServers().insert(this); }

KXHttpServer::~KXHttpServer() {
  // Comes first because it ends the worker threads, which call into this object.
  stop();
  liveHttpServers().erase(this);
  if (s_httpServer == this) s_httpServer = nullptr;
}

// If each port entry is refused, or there is no writable path, the field stays empty and start()
// does nothing.
void KXHttpServer::init() {
  ports_ = loopbackHttpListeningPorts(portSetting());
  root_ = getDocumentRoot();
  host_ = getLocalIPAddress();
}

void KXHttpServer::start() {
  if (ports_.empty() || root_.empty() || context_) return;
  scheduler_ = gx::Director::getInstance()->getScheduler();
  scheduler_->scheduleSelectorForever(GX_SCHEDULE_SELECTOR(KXHttpServer::pollRequest), this, 0, true);
  // The poll stays paused while the server is idle. A request has it resumed, and markHandled or
  // an idle pollRequest pauses it again.
  scheduler_->pauseTarget(this);
  const std::string token = getAuthToken();
  if (token.empty()) {
    gx::log("KXHttpServer: no access token could be made; the server stays off");
    return;
  }
  {
    std::lock_guard<std::mutex> lock(httpServerMutex());
    // While this is true, requests meant for the script get the busy answer, so it is reset before
    // any worker runs.
    closing_ = false;
  }
  mg_callbacks callbacks{};
  callbacks.begin_request = httpServerBeginRequest;
  callbacks.end_request = httpServerEndRequest;
  callbacks.log_message = httpServerLogMessage;
  const char* options[] = {"listening_ports",    ports_.c_str(),
                           "document_root",      root_.c_str(),
                           "enable_directory_listing", "no",
                           "request_timeout_ms", kHttpServerRequestTimeoutMs,
                           "num_threads",        kHttpServerWorkers,
                           // The root is the writable folder, full of downloaded files:
                           // serve them as bytes, never run them as CGI or server-side includes.
                           "cgi_pattern",        "",
                           "ssi_pattern",        "",
                           nullptr};
  // Workers can call back before this returns, so scheduler_ and closing_ are set above. On
  // failure context_ stays null and start() can be tried again.
  context_ = mg_start(&callbacks, this, options);
  if (!context_) {
    gx::log("KXHttpServer: cannot listen on %s", ports_.c_str());
    return;
  }
  std::string tokenFile;
  {
    std::lock_guard<std::mutex> lock(httpSettingMutex());
    tokenFile = httpTokenFileSetting();
  }
  std::string listening;
  const std::vector<int> ports = getListeningPorts();
  for (int port : ports) listening += (listening.empty() ? "" : ", ") + std::to_string(port);
  // The log names the file, never the token.
  gx::log("KXHttpServer: listening on loopback %s %s%s", ports.size() == 1 ? "port" : "ports", listening.c_str(),
          gx::publishAccessToken("KXHttpServer", tokenFile, token).c_str());
}

// The order matters: the waiting worker is let go, civetweb ends its threads, and only then is the
// request state cleared. Resetting closing_ earlier would let a new request wait for the main
// thread, which is blocked in here. A repeated call finds context_ and scheduler_ null and just
// resets the flags.
void KXHttpServer::stop() {
  // A thread waiting for the main thread would keep the server from stopping.
  releaseWaitingThread();
  if (context_) {
    gx::stopCivetwebPromptly(context_);
    context_ = nullptr;
  }
  {
    std::lock_guard<std::mutex> lock(httpServerMutex());
    closing_ = false;
    pending_ = nullptr;
    hasReply_ = false;
    reply_.clear();
  }
  if (scheduler_) {
    scheduler_->unscheduleSelector(GX_SCHEDULE_SELECTOR(KXHttpServer::pollRequest), this);
    scheduler_ = nullptr;
  }
}

void KXHttpServer::releaseWaitingThread() {
  std::lock_guard<std::mutex> lock(httpServerMutex());
  // Set under the mutex, so a worker cannot miss it between testing its condition and falling
  // asleep.
  closing_ = true;
  httpServerWake().notify_all();
}

void KXHttpServer::registerRequestScript(int handlerId) {
  // Workers read the id without the mutex, so it is swapped in one step, and the old one is
  // forgotten only after the new one is in place. Registering the same id again keeps it.
  const int old = handlerId_.exchange(handlerId);
  if (old > 0 && old != handlerId) {
    if (gx::LuaEngine* engine = gx::LuaEngine::currentInstance()) engine->forgetHandlerId(old);
  }
}

void KXHttpServer::unregisterRequestScript() {
  const int old = handlerId_.exchange(0);
  if (old >= 1) {
    if (gx::LuaEngine* engine = gx::LuaEngine::currentInstance()) engine->forgetHandlerId(old);
  }
}

// A call with no request pending is ignored, and a second call replaces the first text. The text
// is sent unchanged; no status line or headers are added here.
void KXHttpServer::setResponse(const char* text) {
  if (!text) return;
  std::lock_guard<std::mutex> lock(httpServerMutex());
  if (!pending_) return;
  reply_ = text;
  hasReply_ = true;
}

void KXHttpServer::markHandled() {
  if (scheduler_) scheduler_->pauseTarget(this);
  std::lock_guard<std::mutex> lock(httpServerMutex());
  // Set whether or not a reply was stored; without one the worker writes nothing and ends the
  // request.
  handled_ = true;
  httpServerWake().notify_all();
}

void KXHttpServer::pollRequest(float) {
  // The request is copied under the lock and handled after it is released: setResponse and
  // markHandled take the same mutex, so holding it here would deadlock.
  PendingRequest request;
  {
    std::lock_guard<std::mutex> lock(httpServerMutex());
    // The worker has already left, or the request was answered before, so the poll goes back to
    // sleep.
    if (!pending_ || handled_) {
      if (scheduler_) scheduler_->pauseTarget(this);
      httpServerWake().notify_all();
      return;
    }
    request = pendingInfo_;
  }
  // This text anywhere in the query selects the built-in report in place of the Lua call. Such a
  // request still needs a registered handler, because onBeginRequest leaves it to civetweb
  // otherwise.
  if (request.query.find("compare_cc_object") != std::string::npos) {
    reportText_.clear();
    RefTracker::getInstance()->renderDiffHtml(1, reportText_);
    setResponse(reportText_.c_str());
  } else {
    gx::LuaEngine* engine = gx::LuaEngine::currentInstance();
    const int handler = handlerId_.load();
    if (engine && engine->getLuaStack() && handler > 0) {
      gx::LuaValueDict table;
      table["self"] = gx::LuaValue::fromObject(this, "gx.Ref");
      table["url"] = gx::LuaValue::fromString(request.url);
      table["query_string"] = gx::LuaValue::fromString(request.query);
      table["user_data"] = gx::LuaValue::fromString("");
      table["request_method"] = gx::LuaValue::fromString(request.method);
      gx::LuaStack* stack = engine->getLuaStack();
      stack->pushTaggedDict(table);
      stack->callHandler(handler, 1);
    }
  }
  // Reached on both paths, so the worker is woken even when no handler could be called or the
  // script set no response.
  markHandled();
}

// Runs on a civetweb worker thread. The token is checked before anything else, so plain file
// requests need the header as well.
int KXHttpServer::onBeginRequest(mg_connection* connection) {
  const char* given = mg_get_header(connection, kTokenHeader);
  if (!given || !gx::sameAccessToken(given, getAuthToken())) {
    mg_send_http_error(connection, 403, "%s", "Forbidden");
    return 1;
  }
  if (handlerId_.load() <= 0) return 0;

  std::unique_lock<std::mutex> lock(httpServerMutex());
  // There is room for one request, so a further one is turned away at once and does not tie up its
  // worker.
  if (pending_ || closing_) {
    mg_write(connection, kHttpServerBusyAnswer, sizeof(kHttpServerBusyAnswer) - 1);
    return 1;
  }
  const mg_request_info* info = mg_get_request_info(connection);
  pending_ = connection;
  // Copied into strings for the main thread; civetweb leaves query_string null when the URL has no
  // query.
  pendingInfo_.method = info->request_method ? info->request_method : "";
  pendingInfo_.url = info->local_uri ? info->local_uri : "";
  pendingInfo_.query = info->query_string ? info->query_string : "";
  handled_ = false;
  hasReply_ = false;
  reply_.clear();
  // The scheduler belongs to the main thread: the resume is carried out there.
  if (scheduler_) {
    // When this runs on the main thread, the set is asked first, before self is touched. The
    // scheduler comparison then skips a resume that was queued before stop() cleared the pointer.
    KXHttpServer* self = this;
    gx::Scheduler* scheduler = scheduler_;
    scheduler->performFunctionInEngineThread([self, scheduler] {
      if (liveHttpServers().count(self) && self->scheduler_ == scheduler) scheduler->resumeTarget(self);
    });
  }
  // Waiting gives up the mutex, which lets pollRequest take the request. There is no time limit:
  // the wait ends through markHandled or releaseWaitingThread.
  httpServerWake().wait(lock, [this] { return handled_ || closing_; });
  // When closing ended the wait, handled_ is still false and nothing is written.
  if (handled_ && pending_ == connection && hasReply_) {
    mg_write(connection, reply_.data(), reply_.size());
  }
  // Cleared with the mutex still held, so the next request finds no leftover reply.
  hasReply_ = false;
  reply_.clear();
  pending_ = nullptr;
  handled_ = false;
  return 1;
}

bool KXHttpServer::hasPendingRequest() const {
  std::lock_guard<std::mutex> lock(httpServerMutex());
  return pending_ != nullptr;
}

void KXHttpServer::onEndRequest(const mg_connection* connection) {
  std::lock_guard<std::mutex> lock(httpServerMutex());
  // onBeginRequest has usually cleared the field by now. The comparison keeps the end of a busy or
  // refused request from freeing the place of another connection.
  if (pending_ == connection) pending_ = nullptr;
}

std::vector<int> KXHttpServer::getListeningPorts() const {
  std::vector<int> ports;
  if (!context_) return ports;
  mg_server_port found[16] = {};
  const int count = mg_get_server_ports(context_, 16, found);
  // A count of zero or below leaves the list empty.
  for (int i = 0; i < count; ++i) ports.push_back(found[i].port);
  return ports;
}

std::string KXHttpServer::getDocumentRoot() { return gx::FileUtils::getInstance()->getWritablePath(); }

std::string KXHttpServer::getLocalIPAddress() {
  char name[256] = {};
  // One byte less is offered, so the zeroed last byte ends the name even if it was cut short.
  if (gethostname(name, sizeof(name) - 1) != 0) return std::string();
  return firstIPv4Of(name);
}

std::string KXHttpServer::getIpByHostName(const std::string& name) {
  const std::string address = firstIPv4Of(name.c_str());
  return address.empty() ? std::string("0.0.0.0") : address;
}
