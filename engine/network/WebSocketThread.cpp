#include <libwebsockets.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "network/WebSocketFrameWatch.h"
#include "network/WebSocketServiceLock.h"
#include "network/WebSocketShared.h"

namespace gx {
namespace network {

namespace {

std::atomic<uint32_t> g_wsMessageIdCounter{1};

// The library reads at most this much per service call; its default (4096)
// made a large message take thousands of passes.
constexpr unsigned int kWsServiceBufferBytes = 65536;

// Network thread only (the fuzz harness plays the library from a thread of its
// own, hence atomics; relaxed, they cost the network thread nothing): traffic
// seen since the current pass began.
std::atomic<bool> g_wsTrafficThisPass{false};
// Inside the library's service, and whether it was woken during this one already.
std::atomic<bool> g_wsInService{false};
std::atomic<bool> g_wsWokenThisPass{false};
// Set by any thread that woke the network thread for queued work; an idle pause
// ends at it.
std::atomic<bool> g_wsWakeRequested{false};

std::mutex& wsIdleMutex() {
  static std::mutex mutex;
  return mutex;
}

std::condition_variable& wsIdleCondition() {
  static std::condition_variable condition;
  return condition;
}

void wsDropLibraryLogLine(int, const char*) {}

const struct lws_extension kWsClientExtensions[] = {
    {"permessage-deflate", lws_extension_callback_pm_deflate, "permessage-deflate; client_max_window_bits"},
    {nullptr, nullptr, nullptr},
};

struct lws_protocols g_wsDefaultProtocols[] = {
    {"", &WsThreadHelper::libraryCallback, 0, 65536, ~0u, nullptr, 0},
    {nullptr, nullptr, 0, 0, 0, nullptr, 0},
};

}  // namespace

WsThreadHelper* g_wsHelper = nullptr;
struct lws_context* g_wsContext = nullptr;

std::mutex& wsContextMutex() {
  static std::mutex mutex;
  return mutex;
}

void wsNoteNetworkTraffic() { g_wsTrafficThisPass.store(true, std::memory_order_relaxed); }

void wsNoteGathered() {
  // The library may go on to wait for the network before the service returns
  // (after its timers, or after rereading what a paused socket kept): woken
  // once, it returns and the gathered events are posted.
  if (!g_wsInService.load(std::memory_order_relaxed) || g_wsWokenThisPass.load(std::memory_order_relaxed) || !g_wsContext) return;
  g_wsWokenThisPass.store(true, std::memory_order_relaxed);
  lws_cancel_service(g_wsContext);
}

void wsWakeNetworkThread() {
  {
    std::lock_guard<std::mutex> idle(wsIdleMutex());
    g_wsWakeRequested.store(true);
  }
  wsIdleCondition().notify_one();
  std::lock_guard<std::mutex> lock(wsContextMutex());
  if (g_wsContext) lws_cancel_service(g_wsContext);
}

std::recursive_mutex& wsGlobalMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

std::vector<WebSocket*>& wsLiveSockets() {
  static std::vector<WebSocket*>* sockets = new std::vector<WebSocket*>();
  return *sockets;
}

bool wsIsLive(const WebSocket* socket) {
  const auto& live = wsLiveSockets();
  return std::find(live.begin(), live.end(), socket) != live.end();
}

std::vector<WsOrphan>& wsOrphanedConnections() {
  static std::vector<WsOrphan>* connections = new std::vector<WsOrphan>();
  return *connections;
}

WsOrphan* wsFindOrphan(const struct lws* wsi) {
  for (WsOrphan& orphan : wsOrphanedConnections()) {
    if (orphan.wsi == wsi) return &orphan;
  }
  return nullptr;
}

std::vector<struct lws_protocols*>& wsRetiredProtocolTables() {
  static std::vector<struct lws_protocols*>* tables = new std::vector<struct lws_protocols*>();
  return *tables;
}

void wsFreeProtocolTable(struct lws_protocols* table) {
  if (!table) return;
  for (struct lws_protocols* p = table; p->name; ++p) delete[] p->name;
  delete[] table;
}

const struct lws_protocols* WsThreadHelper::defaultProtocols() { return g_wsDefaultProtocols; }
const void* WsThreadHelper::clientExtensions() { return kWsClientExtensions; }

void WsThreadHelper::freeSendData(WebSocket::Data* data) {
  if (!data) return;
  delete static_cast<WsFrameBuffer*>(data->pendingFrame);
  delete[] data->bytes;
  delete data;
}

void WsThreadHelper::releaseSendData(WebSocket::Data* data) {
  if (!data) return;
  wsTotalQueuedSendBytes().fetch_sub(data->len);
  freeSendData(data);
}

std::atomic<int64_t>& wsTotalQueuedSendBytes() {
  static std::atomic<int64_t> bytes{0};
  return bytes;
}

WsThreadHelper::~WsThreadHelper() {
  stop();
  for (WsMessage* message : messages) {
    releaseSendData(message->data);
    delete message;
  }
  messages.clear();
}

void WsThreadHelper::start() {
  // Before the thread reads anything: the library's reads of client connections
  // are watched for masked frames, and its waits let go of the global mutex.
  WsFrameWatch::install();
  WsServiceLock::install();
  quit_.store(false);
  {
    std::lock_guard<std::mutex> lock(finishedMutex_);
    finished_ = false;
  }
  thread_ = new std::thread([this] { run(); });
}

void WsThreadHelper::stop() {
  quit_.store(true);
  wsWakeNetworkThread();
  if (thread_) {
    // The library sleeps until its own next timer, which a stalled peer may put
    // far off: it is woken often enough that the drain deadline is seen in time.
    std::unique_lock<std::mutex> lock(finishedMutex_);
    while (!finishedCondition_.wait_for(lock, std::chrono::milliseconds(20), [this] { return finished_; })) {
      lock.unlock();
      wsWakeNetworkThread();
      lock.lock();
    }
  }
  if (thread_) {
    if (thread_->joinable()) thread_->join();
    delete thread_;
    thread_ = nullptr;
  }
}

void WsThreadHelper::queue(WebSocket* socket, int32_t kind, WebSocket::Data* data) {
  WsMessage* message = new WsMessage();
  message->id = g_wsMessageIdCounter.fetch_add(1);
  message->kind = kind;
  message->data = data;
  message->socket = socket;
  {
    std::lock_guard<std::mutex> lock(queueMutex);
    messages.push_back(message);
  }
  wsWakeNetworkThread();
}

bool WsThreadHelper::dropMessagesOf(WebSocket* socket) {
  bool hadConnect = false;
  std::lock_guard<std::mutex> lock(queueMutex);
  for (auto it = messages.begin(); it != messages.end();) {
    WsMessage* message = *it;
    if (message->socket != socket) {
      ++it;
      continue;
    }
    if (message->kind == kWsCreateConnection) hadConnect = true;
    releaseSendData(message->data);
    delete message;
    it = messages.erase(it);
  }
  return hadConnect;
}

void WsThreadHelper::dropSendsOf(WebSocket* socket) {
  std::lock_guard<std::mutex> lock(queueMutex);
  for (auto it = messages.begin(); it != messages.end();) {
    WsMessage* message = *it;
    if (message->socket != socket || message->kind == kWsCreateConnection) {
      ++it;
      continue;
    }
    socket->releaseQueuedSend(message->data);
    releaseSendData(message->data);
    delete message;
    it = messages.erase(it);
  }
}

void WsThreadHelper::connectQueuedSockets() {
  std::lock_guard<std::recursive_mutex> global(wsGlobalMutex());
  std::vector<WebSocket*> toConnect;
  {
    std::lock_guard<std::mutex> lock(queueMutex);
    for (auto it = messages.begin(); it != messages.end();) {
      if ((*it)->kind == kWsCreateConnection) {
        toConnect.push_back((*it)->socket);
        delete *it;
        it = messages.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Connect outside the queue lock: the library may call back at once.
  for (WebSocket* socket : toConnect) {
    if (wsIsLive(socket)) socket->connectOnNetworkThread();
  }
  if (g_wsContext) {
    for (WsOrphan& orphan : wsOrphanedConnections()) {
      if (orphan.closing) continue;
      orphan.closing = true;
      if (orphan.open) {
        // The close frame goes with the next writable callback; the timer ends
        // the wait for the peer's.
        lws_set_timer_usecs(orphan.wsi, static_cast<lws_usec_t>(WebSocket::kCloseWaitMs) * 1000);
        lws_callback_on_writable(orphan.wsi);
      } else {
        lws_set_timeout(orphan.wsi, PENDING_TIMEOUT_USER_OK, LWS_TO_KILL_ASYNC);
      }
    }
    for (WebSocket* socket : wsLiveSockets()) {
      socket->boundClosingTime();
      socket->resumeReadingIfAllowed();
      socket->failIfSendQueueOverflowed();
      socket->failIfPeerMasked();
    }
  }
  // Before the library may sleep: a socket that could not connect hears it now.
  postGatheredEvents();
}

void WsThreadHelper::postGatheredEvents() {
  std::lock_guard<std::recursive_mutex> global(wsGlobalMutex());
  for (WebSocket* socket : wsLiveSockets()) socket->postGathered();
}

void WsThreadHelper::run() {
  // The library's lines are all dropped, so none is formatted: at the levels it
  // would otherwise log, formatting them was most of the cost of a tiny message.
  lws_set_log_level(0, wsDropLibraryLogLine);

  struct lws_context_creation_info info;
  std::memset(&info, 0, sizeof info);
  info.port = CONTEXT_PORT_NO_LISTEN;
  info.protocols = g_wsDefaultProtocols;
  info.gid = -1;
  info.uid = -1;
  info.options = LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT | LWS_SERVER_OPTION_EXPLICIT_VHOSTS;
  info.pt_serv_buf_size = kWsServiceBufferBytes;
  struct lws_context* context = lws_create_context(&info);
  {
    std::lock_guard<std::recursive_mutex> global(wsGlobalMutex());
    std::lock_guard<std::mutex> lock(wsContextMutex());
    g_wsContext = context;
  }

  // On quit the connections of destroyed sockets still get their close
  // handshake, for as long as one close may wait.
  auto drainUntil = std::chrono::steady_clock::time_point::max();
  bool wokeItselfBefore = false;
  for (;;) {
    if (quit_.load()) {
      const auto now = std::chrono::steady_clock::now();
      if (drainUntil == std::chrono::steady_clock::time_point::max()) {
        drainUntil = now + std::chrono::milliseconds(WebSocket::kCloseWaitMs + 100);
      }
      bool drained = true;
      {
        std::lock_guard<std::recursive_mutex> global(wsGlobalMutex());
        drained = !g_wsContext || wsOrphanedConnections().empty();
      }
      if (drained || now >= drainUntil) break;
    }
    // Without a context each waiting socket still hears that it cannot connect.
    connectQueuedSockets();
    // The library takes no service time limit: it returns on the next event or
    // when woken for queued work.
    g_wsTrafficThisPass.store(false, std::memory_order_relaxed);
    g_wsWokenThisPass.store(false, std::memory_order_relaxed);
    if (g_wsContext) {
      WsServiceLock::Pass pass;
      g_wsInService.store(true, std::memory_order_relaxed);
      lws_service(g_wsContext, 0);
      g_wsInService.store(false, std::memory_order_relaxed);
    }
    postGatheredEvents();
    // The pause is for idle passes only: while bytes move, or when woken for
    // queued work (a send, a close, reading again), service again at once. A
    // wake this thread gave itself in one pass may end the next one at once.
    // An idle pass (a paused socket's library returns at once) pauses until
    // the next wake, at most 3 ms.
    const bool woken = g_wsWakeRequested.exchange(false);
    const bool wokeItself = g_wsWokenThisPass.load(std::memory_order_relaxed);
    const bool selfWoken = wokeItself || wokeItselfBefore;
    wokeItselfBefore = wokeItself;
    if (!g_wsTrafficThisPass.load(std::memory_order_relaxed) && !woken && !selfWoken) {
      std::unique_lock<std::mutex> idle(wsIdleMutex());
      wsIdleCondition().wait_for(idle, std::chrono::milliseconds(3), [] { return g_wsWakeRequested.load(); });
    }
  }

  std::lock_guard<std::recursive_mutex> global(wsGlobalMutex());
  if (g_wsContext) {
    std::lock_guard<std::mutex> lock(wsContextMutex());
    lws_context_destroy(g_wsContext);
    g_wsContext = nullptr;
  }
  wsOrphanedConnections().clear();
  for (struct lws_protocols* table : wsRetiredProtocolTables()) wsFreeProtocolTable(table);
  wsRetiredProtocolTables().clear();
  {
    std::lock_guard<std::mutex> lock(finishedMutex_);
    finished_ = true;
  }
  finishedCondition_.notify_all();
}

int WsThreadHelper::libraryCallback(struct lws* wsi, enum lws_callback_reasons reason, void* user, void* in, size_t len) {
  (void)user;
  if (!wsi) return 0;
  WsServiceLock::Callback global;
  auto* socket = static_cast<WebSocket*>(lws_wsi_user(wsi));
  if (WsOrphan* orphan = wsFindOrphan(wsi)) {
    // The socket is gone: close its connection at the first chance.
    switch (reason) {
      case LWS_CALLBACK_WSI_DESTROY: {
        WsFrameWatch::forget(wsi);
        auto& orphans = wsOrphanedConnections();
        orphans.erase(orphans.begin() + (orphan - orphans.data()));
        return 0;
      }
      case LWS_CALLBACK_CLIENT_WRITEABLE:
        // -1 has the library send the close frame and wait for the peer's.
        if (orphan->open) lws_close_reason(wsi, LWS_CLOSE_STATUS_NORMAL, nullptr, 0);
        orphan->open = false;
        return -1;
      case LWS_CALLBACK_TIMER:
        lws_set_timeout(wsi, PENDING_TIMEOUT_CLOSE_ACK, LWS_TO_KILL_ASYNC);
        return 0;
      case LWS_CALLBACK_CLIENT_ESTABLISHED:
      case LWS_CALLBACK_CLIENT_RECEIVE:
        lws_callback_on_writable(wsi);
        return 0;
      default:
        return 0;
    }
  }
  if (!socket || !wsIsLive(socket)) return 0;
  return socket->onLibraryEvent(wsi, static_cast<int>(reason), in, len);
}

}  // namespace network
}  // namespace gx
