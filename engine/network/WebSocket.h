#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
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

  // Starts connecting. False (and nothing else) for an empty url.
  bool init(Delegate& delegate, const std::string& url, const std::vector<std::string>* protocols = nullptr,
            const std::string& caFilePath = "");

  // Only while OPEN; ignored otherwise.
  void send(const std::string& message);
  void send(const unsigned char* binaryMsg, unsigned int len);

  // Returns at once; the network thread closes the connection.
  void closeAsync();
  // Waits until the network thread has closed the connection, then calls
  // handleClose directly.
  void close();

  State getReadyState() const;
  const std::string& getUrl() const { return url_; }
  std::string getProtocol() const;

 private:
  friend class WsThreadHelper;

  // Network thread.
  void connectOnNetworkThread();
  void abortIfClosingBeforeOpen();
  int onLibraryEvent(struct lws* wsi, int reason, void* in, size_t len);
  void onConnectionError();
  void onConnectionOpened();
  // Non-zero when the connection must close.
  int onClientReceive(void* in, size_t len);
  int onClientWritable();
  void onConnectionClosed();
  void postToEngineThread(std::function<void(WebSocket*, Delegate*)> call);
  void queueSend(Data* data, int kind);

  mutable std::mutex readyStateMutex_;
  State readyState_ = State::CONNECTING;
  std::string url_;
  std::vector<char> receiveBuffer_;
  std::atomic<int64_t> maxMessageSize_{kDefaultMaxMessageSize};
  bool messageTooLarge_ = false;  // network thread: closing after an oversized message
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
  bool connectQueued_ = false;
  bool established_ = false;  // network thread: the handshake ended  // engine thread: a connect was requested by init
};

}  // namespace network
}  // namespace gx
