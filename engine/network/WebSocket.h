#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct lws;
struct lws_protocols;

namespace gx {

class EventListenerCustom;

namespace network {

class WsThreadHelper;
class WsInbox;

// A WebSocket client connection (ws and wss). Every socket of the process shares
// one network thread; all delegate calls arrive on the engine thread.
class WebSocket {
 public:
  enum class State : int32_t { CONNECTING = 0, OPEN = 1, CLOSING = 2, CLOSED = 3 };
  enum class ErrorCode : int32_t { CONNECTION_FAILURE = 1 };

  // A message payload. For delivered text messages one zero byte follows the
  // `len` bytes.
  struct Data {
    char* bytes = nullptr;
    int64_t len = 0;
    int64_t issued = 0;  // bytes already written
    bool isBinary = false;
    void* pendingFrame = nullptr;  // the fragment in flight, null when none
  };

  class Delegate {
   public:
    virtual ~Delegate() = default;
    virtual void handleOpen(WebSocket* ws) = 0;
    virtual void handleMessage(WebSocket* ws, const Data& data) = 0;
    virtual void handleClose(WebSocket* ws) = 0;
    virtual void handleError(WebSocket* ws, ErrorCode error) = 0;
  };

  WebSocket();
  virtual ~WebSocket();
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;

  // Incoming messages longer than this close the connection with status 1009
  // after an error; 0 or less: no cap.
  static constexpr int64_t kDefaultMaxMessageSize = int64_t{16} << 20;
  // Engine thread, before init.
  void setMaxMessageSize(int64_t bytes) { maxMessageSize_.store(bytes); }
  int64_t getMaxMessageSize() const { return maxMessageSize_.load(); }

  // Received messages wait for the engine thread; once this many, or this many
  // bytes, wait, the socket stops reading until the engine thread has taken half
  // of them. Other sockets read on. Engine thread, before init; 0 or less: the
  // default (bytes: twice the message cap, or twice the default cap without one).
  static constexpr int64_t kDefaultMaxPendingMessages = 1024;
  void setMaxPendingMessages(int64_t count);
  void setMaxPendingBytes(int64_t bytes);
  int64_t getMaxPendingMessages() const;
  int64_t getMaxPendingBytes() const;

  // Bytes of sent messages not yet written to the peer. A send that would pass
  // this fails the connection (error, close 1008, close): a peer that never
  // reads must not grow the client without bound. Engine thread; 0 or less: the
  // default (four times the message cap, or four times the default cap).
  void setMaxQueuedSendBytes(int64_t bytes) { maxQueuedSendBytes_ = bytes; }
  int64_t getMaxQueuedSendBytes() const;
  // The same bound over all sockets together, so many stalled peers cannot add
  // up past it either: a send that would pass it fails its own connection the
  // same way. Engine thread; 0 or less: the default.
  static constexpr int64_t kDefaultMaxTotalQueuedSendBytes = int64_t{128} << 20;
  static void setMaxTotalQueuedSendBytes(int64_t bytes);
  static int64_t getMaxTotalQueuedSendBytes();
  // Bytes of all sockets' sent messages not yet written or dropped.
  static int64_t getTotalQueuedSendBytes();

  // Bytes received by all sockets and not yet delivered (messages being
  // gathered and whole ones waiting for the engine thread) are bounded together
  // too. A socket whose read takes them past this stops reading until the engine
  // thread has taken half of them, or all that waited; a message being gathered
  // that would take the gathered bytes of all sockets past it fails its
  // connection (error, close 1009, close). Each with one log line. Engine
  // thread; 0 or less: the default.
  static constexpr int64_t kDefaultMaxTotalReceivedBytes = int64_t{128} << 20;
  static void setMaxTotalReceivedBytes(int64_t bytes);
  static int64_t getMaxTotalReceivedBytes();
  static int64_t getTotalReceivedBytes();

  // A text message that is not UTF-8 fails the connection with status 1007
  // unless this is set, for servers known to send such text. Before init.
  void setAcceptInvalidUtf8(bool accept) { acceptInvalidUtf8_.store(accept); }

  // How long a close waits for the peer's close frame before the connection is
  // dropped, counted from the close request, whether or not the peer reads.
  static constexpr int kCloseWaitMs = 1000;

  // Starts connecting. False (and nothing else) for an empty url.
  bool init(Delegate& delegate, const std::string& url, const std::vector<std::string>* protocols = nullptr,
            const std::string& caFilePath = "");

  // Only while OPEN; ignored otherwise.
  void send(const std::string& message);
  void send(const unsigned char* binaryMsg, unsigned int len);

  // Returns at once; the network thread sends a close frame (1000) and ends the
  // connection when the peer answers, or after kCloseWaitMs.
  void closeAsync();
  // The same close, waited for (at most about kCloseWaitMs); then calls
  // handleClose directly.
  void close();
  // Closes every socket of the process as close() does, all at once: the wait
  // is about kCloseWaitMs in all, however many peers stall. A director reset
  // does this. Engine thread.
  static void closeAll();

  State getReadyState() const;
  const std::string& getUrl() const { return url_; }
  std::string getProtocol() const;

 private:
  friend class WsThreadHelper;

  // Engine thread: the halves of a synchronous close. Starting answers whether
  // there is anything to wait for (kWaiting) or to tell (kClosedNow).
  enum class CloseStart { kIgnored, kClosedNow, kWaiting };
  CloseStart startClose();
  void awaitClose(std::chrono::steady_clock::time_point deadline);

  // Network thread.
  void connectOnNetworkThread();
  // A close asked for before the handshake ended kills the connection; one
  // asked for after it starts the close wait at once, even when the peer reads
  // nothing and the close frame cannot go out.
  void boundClosingTime();
  int onLibraryEvent(struct lws* wsi, int reason, void* in, size_t len);
  void onConnectionError();
  void onConnectionOpened();
  // Gathers and checks the message; always 0 (the library parses on after it).
  int onClientReceive(void* in, size_t len);
  // Fails the connection when the peer's close frame breaks the protocol.
  int onPeerClose(const void* in, size_t len);
  // Network thread: fails the connection with the close status (once); what
  // arrives afterwards is dropped. Status 0: the library is closing it already.
  void failConnection(int status, const char* reason);
  // Network thread: hands a whole message to the engine thread.
  void deliverMessage(bool binary);
  void deliverSmallMessage(const char* bytes, size_t length, bool binary);
  // Network thread: reading stopped for pending messages starts again once the
  // engine thread took enough of them, of this socket and of all together.
  void resumeReadingIfAllowed();
  // Network thread, after a read: past the total of all sockets, this one stops.
  void stopReadingIfPastTotal();
  // Network thread (or the destructor): the message being gathered is dropped,
  // and a stop for the total is no longer counted.
  void dropGathered();
  void forgetTotalStop();
  // Network thread: the close frame goes out with the writable callback that
  // returns -1; the connection ends kCloseWaitMs later at the latest.
  void beginClosingHandshake();
  int onClientWritable();
  void onConnectionClosed();
  // Network thread: a delegate event, after what came before it.
  void postToEngineThread(void (*event)(WebSocket*, Delegate*));
  // Network thread, after each service pass: what the pass gathered goes to the
  // engine thread's deliveries.
  void postGathered();
  void queueSend(Data* data, int kind);
  // Network thread: a send passed the queue cap on the engine thread.
  void failIfSendQueueOverflowed();
  // Network thread: a written or dropped send leaves the queue.
  void releaseQueuedSend(const Data* data);
  // Network thread: the peer sent a masked frame, which a server must not.
  void failIfPeerMasked();

  mutable std::mutex readyStateMutex_;
  State readyState_ = State::CONNECTING;
  std::string url_;
  std::vector<char> receiveBuffer_;
  std::atomic<int64_t> maxMessageSize_{kDefaultMaxMessageSize};
  std::atomic<bool> acceptInvalidUtf8_{false};
  std::shared_ptr<WsInbox> inbox_;  // made with the destroyed flag
  int64_t maxPendingMessages_ = 0;  // engine thread; 0 or less: the default
  int64_t maxPendingBytes_ = 0;
  int64_t maxQueuedSendBytes_ = 0;  // engine thread; 0 or less: the default
  std::atomic<int64_t> queuedSendBytes_{0};
  std::atomic<bool> sendQueueOverflowed_{false};
  // Network thread: the message being received.
  bool messageStarted_ = false;
  bool messageIsText_ = false;
  size_t utf8CheckedBytes_ = 0;
  int64_t gatheredCharge_ = 0;    // network thread: bytes of it counted in the total
  bool stoppedForTotal_ = false;  // network thread
  bool failing_ = false;         // network thread: the connection is being failed
  bool closeHandshakeBegun_ = false;  // network thread
  bool closeTimerArmed_ = false;      // network thread: the close wait has begun
  bool peerClosed_ = false;           // network thread: the peer's close frame arrived
  struct lws* wsi_ = nullptr;
  struct lws_protocols* protocolTable_ = nullptr;
  std::string clientProtocols_;
  std::string selectedProtocol_;  // guarded by readyStateMutex_
  std::shared_ptr<std::atomic<bool>> destroyed_;
  Delegate* delegate_ = nullptr;
  std::mutex closeMutex_;
  std::condition_variable closeCondition_;
  bool closeSignalled_ = false;
  std::atomic<int32_t> closeState_{0};  // 0 none, 1 closing synchronously, 2 acknowledged, 3 closing asynchronously
  std::string caFilePath_;
  bool caFileFound_ = false;
  EventListenerCustom* resetListener_ = nullptr;
  bool connectQueued_ = false;  // engine thread: a connect was requested by init
  bool established_ = false;  // network thread: the handshake ended
};

}  // namespace network
}  // namespace gx
