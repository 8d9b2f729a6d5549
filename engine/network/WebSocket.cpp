/*
 * Runs the engine-thread side of WebSocket connections, which share one network thread driven
 * through a global helper. Connects and sends are queued on that helper under the global mutex;
 * close requests travel as an atomic state plus a wake-up, and what the network thread reports is
 * read back through the ready state, the close signal and the inbox. The first init creates the
 * helper, and destroying the last live socket stops it. A socket expects its limits to be set
 * first, then init, then sends while open, then a close. Locks nest with the global mutex outside
 * and the ready-state mutex inside.
 */
#include "network/WebSocket.h"

#include <libwebsockets.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "network/WebSocketInbox.h"
#include "network/WebSocketReceiveTotal.h"
#include "network/WebSocketShared.h"
#include "platform/FileUtils.h"

namespace gx {
namespace network {

namespace {

std::atomic<unsigned int> g_wsProtocolIdCounter{1};
std::atomic<int64_t> g_wsMaxTotalQueuedSendBytes{0};  // 0 or less: the default

}  // namespace

WebSocket::WebSocket()
    : destroyed_(std::make_shared<std::atomic<bool>>(false)) {
  inbox_ = std::make_shared<WsInbox>(this, destroyed_);
  {
    std::lock_guard<std::recursive_mutex> lock(wsGlobalMutex());
    wsLiveSockets().push_back(this);
  }
  // The listener captures a copy of the shared flag instead of the socket, so it can run after the
  // socket is gone and still read valid memory.
  auto destroyed = destroyed_;
  resetListener_ = Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      Director::EVENT_RESET, [destroyed](EventCustom*) {
        // The first socket's listener closes them all together; the others find theirs closed.
        if (!destroyed->load()) closeAll();
      });
  // The socket's own reference keeps the pointer usable until the destructor releases it, even if
  // the dispatcher lets go of the listener first.
  if (resetListener_) resetListener_->retain();
}

WebSocket::~WebSocket() {
  WsThreadHelper* endingHelper = nullptr;
  {
    std::lock_guard<std::recursive_mutex> lock(wsGlobalMutex());
    auto& live = wsLiveSockets();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (g_wsHelper) g_wsHelper->dropMessagesOf(this);
    // The network thread no longer calls this socket: what it counted goes.
    dropGathered();
    forgetTotalStop();
    if (wsi_) {
      // The network thread writes these under the global mutex too.
      WsOrphan orphan;
      // The library connection can outlive this object, so its handle and progress are copied into
      // a record that no longer refers to the socket.
      orphan.wsi = wsi_;
      orphan.open = established_;
      orphan.closing = closeHandshakeBegun_ || closeTimerArmed_;  // its close wait runs already
      wsOrphanedConnections().push_back(orphan);
      wsWakeNetworkThread();
    }
    if (protocolTable_) {
      // Virtual hosts of the current context may still point at the table.
      if (g_wsHelper) {
        wsRetiredProtocolTables().push_back(protocolTable_);
      } else {
        wsFreeProtocolTable(protocolTable_);
      }
      protocolTable_ = nullptr;
    }
    // Clearing the global pointer under the mutex lets a later init create a fresh helper while
    // this one is still being stopped.
    if (live.empty() && g_wsHelper) {
      endingHelper = g_wsHelper;
      g_wsHelper = nullptr;
    }
  }
  // Joined outside the global mutex: the network thread takes it in its callbacks.
  if (endingHelper) {
    endingHelper->stop();
    delete endingHelper;
  }
  if (resetListener_) {
    if (Director* director = Director::peekInstance()) {
      director->getEventDispatcher()->removeEventListener(resetListener_);
    }
    resetListener_->release();
    resetListener_ = nullptr;
  }
  destroyed_->store(true);
}

void WebSocket::setMaxPendingMessages(int64_t count) { maxPendingMessages_ = count; }

void WebSocket::setMaxPendingBytes(int64_t bytes) { maxPendingBytes_ = bytes; }

int64_t WebSocket::getMaxPendingMessages() const {
  return maxPendingMessages_ > 0 ? maxPendingMessages_ : kDefaultMaxPendingMessages;
}

int64_t WebSocket::getMaxPendingBytes() const {
  if (maxPendingBytes_ > 0) return maxPendingBytes_;
  const int64_t cap = maxMessageSize_.load();
  if (cap <= 0) return 2 * kDefaultMaxMessageSize;
  // Doubling saturates instead of overflowing. With the default 16 MiB message cap the result is
  // 32 MiB.
  return cap > INT64_MAX / 2 ? INT64_MAX : 2 * cap;
}

// Evaluated again at each send, so a changed limit counts from the next message on. With the
// default 16 MiB message cap it is 64 MiB.
int64_t WebSocket::getMaxQueuedSendBytes() const {
  if (maxQueuedSendBytes_ > 0) return maxQueuedSendBytes_;
  const int64_t cap = maxMessageSize_.load();
  if (cap <= 0) return 4 * kDefaultMaxMessageSize;
  return cap > INT64_MAX / 4 ? INT64_MAX : 4 * cap;
}

void WebSocket::setMaxTotalQueuedSendBytes(int64_t bytes) { g_wsMaxTotalQueuedSendBytes.store(bytes); }

int64_t WebSocket::getMaxTotalQueuedSendBytes() {
  const int64_t bytes = g_wsMaxTotalQueuedSendBytes.load();
  return bytes > 0 ? bytes : kDefaultMaxTotalQueuedSendBytes;
}

int64_t WebSocket::getTotalQueuedSendBytes() { return wsTotalQueuedSendBytes().load(); }

void WebSocket::setMaxTotalReceivedBytes(int64_t bytes) { WsReceiveTotal::setLimit(bytes); }

int64_t WebSocket::getMaxTotalReceivedBytes() { return WsReceiveTotal::limit(); }

int64_t WebSocket::getTotalReceivedBytes() { return WsReceiveTotal::total(); }

bool WebSocket::init(Delegate& delegate, const std::string& url, const std::vector<std::string>* protocols,
                     const std::string& caFilePath) {
  delegate_ = &delegate;
  url_ = url;
  caFilePath_ = caFilePath;
  // The delegate is already stored here, so a close after this failure still reports handleClose,
  // without waiting.
  if (url.empty()) return false;
  inbox_->setDelegate(&delegate);
  // The inbox receives the computed numbers, not the socket's settings: a setter called after this
  // point changes what the getters return but not these limits.
  inbox_->setLimits(getMaxPendingMessages(), getMaxPendingBytes());

  // File lookups belong to the engine thread: the CA file is found here.
  caFileFound_ = false;
  if (!caFilePath_.empty()) {
    FileUtils* files = FileUtils::getInstance();
    if (files && files->isFileExist(caFilePath_)) {
      caFilePath_ = files->fullPathForFilename(caFilePath_);
      caFileFound_ = true;
    }
  }

  if (protocols && !protocols->empty() && !protocolTable_) {
    const size_t count = protocols->size();
    // One extra zero-filled entry ends the list, which is how libwebsockets finds its length.
    protocolTable_ = new lws_protocols[count + 1]();
    for (size_t i = 0; i < count; ++i) {
      const std::string& name = (*protocols)[i];
      // The library keeps the name pointer, so the name is copied out of the caller's vector,
      // which may not live as long.
      char* copy = new char[name.size() + 1];
      std::memcpy(copy, name.c_str(), name.size() + 1);
      protocolTable_[i].name = copy;
      protocolTable_[i].callback = &WsThreadHelper::libraryCallback;
      protocolTable_[i].per_session_data_size = 0;
      protocolTable_[i].rx_buffer_size = 65536;
      protocolTable_[i].id = g_wsProtocolIdCounter.fetch_add(1);
      protocolTable_[i].user = nullptr;
      // Builds the list offered to the server: "chat" and "news" become "chat,news".
      if (i > 0) clientProtocols_ += ",";
      clientProtocols_ += name;
    }
  }

  bool created = false;
  WsThreadHelper* helper = nullptr;
  {
    std::lock_guard<std::recursive_mutex> lock(wsGlobalMutex());
    if (!g_wsHelper) {
      g_wsHelper = new WsThreadHelper();
      created = true;
    }
    helper = g_wsHelper;
    // Queued before a new helper is started, so its thread finds the request waiting.
    helper->queue(this, kWsCreateConnection, nullptr);
    connectQueued_ = true;
  }
  if (created) helper->start();
  return true;
}

// Takes over the data: it is either freed here or passed to the helper's queue.
void WebSocket::queueSend(Data* data, int kind) {
  std::lock_guard<std::recursive_mutex> lock(wsGlobalMutex());
  if (!g_wsHelper) {
    WsThreadHelper::freeSendData(data);
    return;
  }
  const int64_t queued = queuedSendBytes_.load();
  const int64_t total = wsTotalQueuedSendBytes().load();
  // Comparing with the room left avoids overflow in a sum. With a 64 MiB limit and 60 MiB queued,
  // 4 MiB still fits and one byte more is refused.
  if (data->len > getMaxQueuedSendBytes() - queued || data->len > getMaxTotalQueuedSendBytes() - total) {
    WsThreadHelper::freeSendData(data);
    {
      std::lock_guard<std::mutex> stateLock(readyStateMutex_);
      // Leaving OPEN at once makes further sends return early, before the network thread has acted
      // on the overflow.
      if (readyState_ == State::OPEN) readyState_ = State::CLOSING;
    }
    // The network thread fails the connection: error, close 1008, close.
    sendQueueOverflowed_.store(true);
    wsWakeNetworkThread();
    return;
  }
  queuedSendBytes_.fetch_add(data->len);
  wsTotalQueuedSendBytes().fetch_add(data->len);
  g_wsHelper->queue(this, kind, data);
}

void WebSocket::send(const std::string& message) {
  if (getReadyState() != State::OPEN) return;
  Data* data = new Data();
  data->bytes = new char[message.size() + 1];
  std::memcpy(data->bytes, message.data(), message.size());
  data->bytes[message.size()] = '\0';
  data->len = static_cast<int64_t>(message.size());
  queueSend(data, kWsSendText);
}

void WebSocket::send(const unsigned char* binaryMsg, unsigned int len) {
  if (getReadyState() != State::OPEN) return;
  Data* data = new Data();
  // A null pointer is sent as an empty message, whatever length came with it.
  if (len == 0 || !binaryMsg) {
    data->bytes = new char[1];
    data->bytes[0] = '\0';
    data->len = 0;
  } else {
    data->bytes = new char[len];
    std::memcpy(data->bytes, binaryMsg, len);
    data->len = len;
  }
  data->isBinary = true;
  queueSend(data, kWsSendBinary);
}

void WebSocket::closeAsync() {
  int32_t expected = 0;
  // The first close request wins. After this one a later close() is ignored, so it neither waits
  // nor calls handleClose itself.
  if (!closeState_.compare_exchange_strong(expected, 3)) return;
  {
    std::lock_guard<std::mutex> lock(readyStateMutex_);
    if (readyState_ == State::CONNECTING || readyState_ == State::OPEN) readyState_ = State::CLOSING;
  }
  wsWakeNetworkThread();
}

// Claims the close by moving the state from 0 to 1. closeAll calls this with the global mutex
// held, so that mutex has to be recursive.
WebSocket::CloseStart WebSocket::startClose() {
  int32_t expected = 0;
  if (!closeState_.compare_exchange_strong(expected, 1)) return CloseStart::kIgnored;

  // A connection that never started has no network event to wait for.
  bool started = connectQueued_;
  if (started) {
    std::lock_guard<std::recursive_mutex> lock(wsGlobalMutex());
    // Also drops what is still queued for this socket; a true answer counts as a connection that
    // never started, and the close then finishes without waiting.
    if (!g_wsHelper || g_wsHelper->dropMessagesOf(this)) started = false;
  }
  std::lock_guard<std::mutex> lock(readyStateMutex_);
  if (readyState_ == State::CLOSED || !started) {
    readyState_ = State::CLOSED;
    return CloseStart::kClosedNow;
  }
  readyState_ = State::CLOSING;
  return CloseStart::kWaiting;
}

void WebSocket::awaitClose(std::chrono::steady_clock::time_point deadline) {
  // The network thread ends the close handshake within kCloseWaitMs; the
  // deadline's margin only guards against a stuck network thread.
  std::unique_lock<std::mutex> lock(closeMutex_);
  // The flag is tested before sleeping, so a signal given before the wait began is not lost, and a
  // spurious wake-up does not end it early.
  closeCondition_.wait_until(lock, deadline, [this] { return closeSignalled_; });
  closeState_.store(2);
}

void WebSocket::close() {
  const CloseStart start = startClose();
  if (start == CloseStart::kIgnored) return;
  if (start == CloseStart::kWaiting) {
    wsWakeNetworkThread();
    awaitClose(std::chrono::steady_clock::now() + std::chrono::milliseconds(kCloseWaitMs + 1000));
  }
  // Stays the last step, since the delegate may destroy the socket during this call.
  if (delegate_) delegate_->handleClose(this);
}

void WebSocket::closeAll() {
  struct Closing {
    WebSocket* socket;
    std::shared_ptr<std::atomic<bool>> destroyed;
    CloseStart start;
  };
  // Each entry holds a share of its socket's destroyed flag, so the flag can still be read after a
  // delegate has deleted that socket.
  std::vector<Closing> closing;
  {
    std::lock_guard<std::recursive_mutex> lock(wsGlobalMutex());
    for (WebSocket* socket : wsLiveSockets()) {
      const CloseStart start = socket->startClose();
      if (start != CloseStart::kIgnored) closing.push_back({socket, socket->destroyed_, start});
    }
  }
  if (closing.empty()) return;
  wsWakeNetworkThread();
  // One close wait for them all: the network thread bounds each from the same moment.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kCloseWaitMs + 1000);
  // The mutex is released by now, because the network thread needs it to finish the closes. With a
  // common deadline, ten stalled sockets take about two seconds together, not twenty.
  for (const Closing& c : closing)
    if (c.start == CloseStart::kWaiting) c.socket->awaitClose(deadline);
  // A delegate may destroy its socket or another one of the list.
  for (const Closing& c : closing)
    if (!c.destroyed->load() && c.socket->delegate_) c.socket->delegate_->handleClose(c.socket);
}

WebSocket::State WebSocket::getReadyState() const {
  std::lock_guard<std::mutex> lock(readyStateMutex_);
  return readyState_;
}

std::string WebSocket::getProtocol() const {
  std::lock_guard<std::mutex> lock(readyStateMutex_);
  // Returns a copy made under the lock, so the caller's string is unaffected by later writes from
  // the network thread.
  return selectedProtocol_;
}

}  // namespace network
}  // namespace gx
