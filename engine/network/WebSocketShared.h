#pragma once

// State shared by every WebSocket of the process and its network thread.
// Lock order: the global mutex before the queue mutex.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include <libwebsockets.h>

#include "network/WebSocket.h"

namespace gx {
namespace network {

enum WsMessageKind : int32_t { kWsSendText = 0, kWsSendBinary = 1, kWsCreateConnection = 2 };

// One fragment in flight (a send's pending frame): head room for the frame
// header, then the bytes.
struct WsFrameBuffer {
  std::vector<unsigned char> bytes;
  size_t writeOffset = LWS_PRE;
  size_t remaining = 0;
  size_t fragmentLength = 0;
};

struct WsMessage {
  uint32_t id = 0;
  int32_t kind = kWsSendText;
  WebSocket::Data* data = nullptr;
  WebSocket* socket = nullptr;
};

// The network thread and the queue of messages it works through.
class WsThreadHelper {
 public:
  WsThreadHelper() = default;
  ~WsThreadHelper();

  // Throws std::system_error when the thread cannot start.
  void start();
  // Sets the quit flag and joins the thread, which ends within one close wait
  // whatever the peers do: the library is woken until the thread has left.
  void stop();

  void queue(WebSocket* socket, int32_t kind, WebSocket::Data* data);
  // Drops every queued message of the socket; true when a connect was among them.
  bool dropMessagesOf(WebSocket* socket);
  // Drops the socket's queued sends: its connection ended and they can never go out.
  void dropSendsOf(WebSocket* socket);

  std::list<WsMessage*> messages;
  std::mutex queueMutex;

  static int libraryCallback(struct lws* wsi, enum lws_callback_reasons reason, void* user, void* in, size_t len);
  // After each pass of the library's service: what each live socket gathered
  // goes to the engine thread. Whoever plays the library's thread calls it too.
  void postGatheredEvents();
  static const struct lws_protocols* defaultProtocols();
  static const void* clientExtensions();
  static void freeSendData(WebSocket::Data* data);
  // Frees a queued send and takes its bytes off the total of all sockets.
  static void releaseSendData(WebSocket::Data* data);

 private:
  void run();
  void connectQueuedSockets();

  std::thread* thread_ = nullptr;
  std::atomic<bool> quit_{false};
  std::mutex finishedMutex_;
  std::condition_variable finishedCondition_;
  bool finished_ = false;
};

// Bytes of all sockets' queued sends (WebSocket::getTotalQueuedSendBytes).
std::atomic<int64_t>& wsTotalQueuedSendBytes();

// Guarded by wsGlobalMutex().
std::recursive_mutex& wsGlobalMutex();
std::vector<WebSocket*>& wsLiveSockets();
bool wsIsLive(const WebSocket* socket);
extern WsThreadHelper* g_wsHelper;
extern struct lws_context* g_wsContext;  // written by the network thread under wsContextMutex()
std::mutex& wsContextMutex();
// The library sleeps until something happens: wakes it for queued work.
void wsWakeNetworkThread();
// Network thread: a callback moved bytes, so the next pass services at once.
void wsNoteNetworkTraffic();
// Network thread: a delegate event or a message was gathered for the engine
// thread; the current service returns soon, so it is posted.
void wsNoteGathered();
// The connection of a destroyed socket, closed by the network thread: with a
// close frame when it was open, else at once.
struct WsOrphan {
  struct lws* wsi = nullptr;
  bool open = false;
  bool closing = false;  // the close has begun
};
std::vector<WsOrphan>& wsOrphanedConnections();
WsOrphan* wsFindOrphan(const struct lws* wsi);
// Protocol tables in use by the current context's virtual hosts; freed with it.
std::vector<struct lws_protocols*>& wsRetiredProtocolTables();
void wsFreeProtocolTable(struct lws_protocols* table);

}  // namespace network
}  // namespace gx
