// The network-thread side of a WebSocket: connecting, the library's events,
// fragmented writes and gathered reads.
#include <libwebsockets.h>
#include <openssl/x509.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <new>
#include <thread>

#include "base/LogOutput.h"
#include "network/ParsedUri.h"
#include "network/WebSocketFrameWatch.h"
#include "network/WebSocketInbox.h"
#include "network/WebSocketShared.h"

namespace gx {
namespace network {

namespace {

constexpr int64_t kWsFragmentSize = 65536;

}  // namespace

void WebSocket::postToEngineThread(void (*event)(WebSocket*, Delegate*)) {
  inbox_->addEvent(event);
  wsNoteGathered();
}

void WebSocket::postGathered() { inbox_->post(); }

void WebSocket::connectOnNetworkThread() {
  if (!g_wsContext) {
    printOut("E/WebSocket (924): Create websocket context failed!\n");
    onConnectionError();
    return;
  }
  {
    std::lock_guard<std::mutex> lock(readyStateMutex_);
    if (closeState_.load() != 0) {
      // Closed before the connection started: nothing to connect.
      readyState_ = State::CLOSING;
    } else {
      readyState_ = State::CONNECTING;
    }
  }
  if (closeState_.load() != 0) {
    onConnectionClosed();
    return;
  }

  const ParsedUri uri = ParsedUri::parse(url_);
  const bool secure = uri.secure;

  // Resolved by init on the engine thread: empty when the file does not exist.
  const std::string caPath = caFileFound_ ? caFilePath_ : std::string();

  struct lws_context_creation_info vhostInfo;
  std::memset(&vhostInfo, 0, sizeof vhostInfo);
  vhostInfo.port = CONTEXT_PORT_NO_LISTEN;
  vhostInfo.protocols = protocolTable_ ? protocolTable_ : WsThreadHelper::defaultProtocols();
  vhostInfo.gid = -1;
  vhostInfo.uid = -1;
  // The server's certificate is always checked, with its host name: against the
  // given CA file, else against the system store. A plain ws:// connection's
  // host has no TLS at all, so it never loads the store (tens of milliseconds).
  vhostInfo.options = LWS_SERVER_OPTION_EXPLICIT_VHOSTS;
  if (secure) vhostInfo.options |= LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
  const std::string trustFile = caPath.empty() ? std::string(X509_get_default_cert_file()) : caPath;
  if (secure) vhostInfo.client_ssl_ca_filepath = trustFile.c_str();
  vhostInfo.vhost_name = "gx-websocket-client";
  struct lws_vhost* vhost = lws_create_vhost(g_wsContext, &vhostInfo);

  const uint16_t port = uri.port != 0 ? uri.port : (secure ? 443 : 80);
  const std::string path = uri.pathEtc.empty() ? std::string("/") : uri.pathEtc;
  // The Origin carries the host and port only, never the user information.
  std::string origin = uri.host;
  if (uri.port != 0) origin += ":" + std::to_string(uri.port);

  struct lws_client_connect_info connect;
  std::memset(&connect, 0, sizeof connect);
  connect.context = g_wsContext;
  connect.address = uri.hostName.c_str();
  connect.host = uri.hostName.c_str();
  connect.port = port;
  connect.ssl_connection = secure ? LCCSCF_USE_SSL : 0;
  connect.path = path.c_str();
  connect.origin = origin.c_str();
  connect.protocol = clientProtocols_.empty() ? nullptr : clientProtocols_.c_str();
  connect.ietf_version_or_minus_one = -1;
  connect.userdata = this;
  connect.client_exts = WsThreadHelper::clientExtensions();
  connect.vhost = vhost;
  connect.pwsi = &wsi_;

  if (!vhost || uri.hostName.empty() || !uri.valid) {
    wsi_ = nullptr;
    onConnectionError();
    return;
  }
  struct lws* wsi = lws_client_connect_via_info(&connect);
  wsi_ = wsi;
  if (!wsi) onConnectionError();
}

void WebSocket::boundClosingTime() {
  if (!wsi_) return;
  const int32_t closing = closeState_.load();
  if (closing != 1 && closing != 3) return;
  if (getReadyState() != State::CLOSING) return;
  if (!established_) {
    // A connection closed before its handshake ended gets no writable callback.
    lws_set_timeout(wsi_, PENDING_TIMEOUT_SENT_CLIENT_HANDSHAKE, LWS_TO_KILL_ASYNC);
    return;
  }
  if (closeTimerArmed_ || closeHandshakeBegun_) return;
  // The close frame waits for the writable callback, which a peer that reads
  // nothing never lets come: the wait starts now instead.
  closeTimerArmed_ = true;
  lws_set_timer_usecs(wsi_, static_cast<lws_usec_t>(kCloseWaitMs) * 1000);
  lws_callback_on_writable(wsi_);
}

int WebSocket::onLibraryEvent(struct lws* wsi, int reason, void* in, size_t len) {
  switch (reason) {
    case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
      onConnectionError();
      return 0;
    case LWS_CALLBACK_CLIENT_APPEND_HANDSHAKE_HEADER:
      // The response and the frames after it are followed from here on.
      WsFrameWatch::watch(wsi);
      return 0;
    case LWS_CALLBACK_CLIENT_ESTABLISHED:
      onConnectionOpened();
      return 0;
    case LWS_CALLBACK_CLIENT_RECEIVE:
      return onClientReceive(in, len);
    case LWS_CALLBACK_WS_PEER_INITIATED_CLOSE:
      return onPeerClose(in, len);
    case LWS_CALLBACK_CLIENT_WRITEABLE:
      return onClientWritable();
    case LWS_CALLBACK_TIMER:
      // The peer did not answer the close frame in time, or never let it go out.
      if (closeHandshakeBegun_ || closeTimerArmed_) lws_set_timeout(wsi, PENDING_TIMEOUT_CLOSE_ACK, LWS_TO_KILL_ASYNC);
      return 0;
    case LWS_CALLBACK_WSI_DESTROY:
      WsFrameWatch::forget(wsi);
      if (wsi_ == wsi) wsi_ = nullptr;
      // A message the connection never ended, and its stop, count no more.
      dropGathered();
      forgetTotalStop();
      // The library gave up on a handshake (its time-out) without a connection
      // error of its own: the caller still hears of the failure first.
      if (!established_ && closeState_.load() == 0) {
        onConnectionError();
        return 0;
      }
      // An open connection that ends without a closing handshake, neither side
      // having asked for it, failed: the library's parser drops a frame with
      // reserved bits, an unknown opcode, a fragmented control frame or a
      // continuation of nothing that way, and so does a peer that hangs up.
      if (established_ && !failing_ && !peerClosed_ && closeState_.load() == 0 && !closeHandshakeBegun_) {
        failing_ = true;
        postToEngineThread([](WebSocket* ws, Delegate* d) { d->handleError(ws, ErrorCode::CONNECTION_FAILURE); });
      }
      onConnectionClosed();
      return 0;
    default:
      return 0;
  }
}

void WebSocket::onConnectionError() {
  {
    std::lock_guard<std::mutex> lock(readyStateMutex_);
    if (readyState_ == State::CLOSED) return;
    readyState_ = State::CLOSING;
  }
  postToEngineThread([](WebSocket* ws, Delegate* d) { d->handleError(ws, ErrorCode::CONNECTION_FAILURE); });
  onConnectionClosed();
}

void WebSocket::onConnectionOpened() {
  established_ = true;
  const struct lws_protocols* protocol = wsi_ ? lws_get_protocol(wsi_) : nullptr;
  if (wsi_) lws_callback_on_writable(wsi_);
  std::lock_guard<std::mutex> lock(readyStateMutex_);
  if (protocol && protocol->name) selectedProtocol_ = protocol->name;
  if (readyState_ == State::CLOSING || readyState_ == State::CLOSED) return;
  readyState_ = State::OPEN;
  postToEngineThread([](WebSocket* ws, Delegate* d) { d->handleOpen(ws); });
}

void WebSocket::beginClosingHandshake() {
  if (closeHandshakeBegun_ || !wsi_) return;
  closeHandshakeBegun_ = true;
  lws_close_reason(wsi_, LWS_CLOSE_STATUS_NORMAL, nullptr, 0);
  // The wait counts from the close request when that already started it.
  if (!closeTimerArmed_) lws_set_timer_usecs(wsi_, static_cast<lws_usec_t>(kCloseWaitMs) * 1000);
}

int WebSocket::onClientWritable() {
  failIfSendQueueOverflowed();
  if (getReadyState() == State::CLOSING) {
    // -1 has the library send the close frame and wait for the peer's.
    beginClosingHandshake();
    return -1;
  }
  if (!g_wsHelper) return 0;
  {
    std::lock_guard<std::mutex> lock(g_wsHelper->queueMutex);
    WsMessage* message = nullptr;
    std::list<WsMessage*>::iterator position;
    {
      for (auto it = g_wsHelper->messages.begin(); it != g_wsHelper->messages.end(); ++it) {
        if ((*it)->socket == this && (*it)->kind != kWsCreateConnection) {
          message = *it;
          position = it;
          break;
        }
      }
    }
    if (message && message->data) {
      Data* data = message->data;
      const int64_t remaining = data->len - data->issued;
      const int64_t fragment = std::min(remaining, kWsFragmentSize);
      int flags;
      if (data->issued == 0) {
        flags = message->kind == kWsSendBinary ? LWS_WRITE_BINARY : LWS_WRITE_TEXT;
        if (data->len > kWsFragmentSize) flags |= LWS_WRITE_NO_FIN;
      } else {
        flags = LWS_WRITE_CONTINUATION;
        if (remaining > kWsFragmentSize) flags |= LWS_WRITE_NO_FIN;
      }

      auto* frame = static_cast<WsFrameBuffer*>(data->pendingFrame);
      if (!frame) {
        frame = new (std::nothrow) WsFrameBuffer();
        if (frame) {
          frame->bytes.resize(LWS_PRE + static_cast<size_t>(fragment));
          if (fragment > 0) std::memcpy(frame->bytes.data() + LWS_PRE, data->bytes + data->issued, fragment);
          frame->remaining = static_cast<size_t>(fragment);
          frame->fragmentLength = static_cast<size_t>(fragment);
          data->pendingFrame = frame;
        }
      }
      auto dropMessage = [&] {
        releaseQueuedSend(data);
        WsThreadHelper::releaseSendData(data);
        delete message;
        g_wsHelper->messages.erase(position);
      };
      if (!frame) {
        dropMessage();
      } else {
        const int written = lws_write(wsi_, frame->bytes.data() + frame->writeOffset, frame->remaining,
                                      static_cast<enum lws_write_protocol>(flags));
        if (written > 0) wsNoteNetworkTraffic();
        if (written < 0) {
          dropMessage();
          closeAsync();
        } else if (static_cast<size_t>(written) < frame->remaining) {
          frame->writeOffset += static_cast<size_t>(written);
          frame->remaining -= static_cast<size_t>(written);
        } else if (remaining > fragment) {
          data->issued += static_cast<int64_t>(frame->fragmentLength);
          delete frame;
          data->pendingFrame = nullptr;
        } else {
          dropMessage();
        }
      }
    }
  }
  if (wsi_) lws_callback_on_writable(wsi_);
  return 0;
}

void WebSocket::releaseQueuedSend(const Data* data) { queuedSendBytes_.fetch_sub(data->len); }

void WebSocket::failIfSendQueueOverflowed() {
  if (!sendQueueOverflowed_.exchange(false)) return;
  // What still waits is never sent: the close frame goes next.
  if (g_wsHelper) g_wsHelper->dropMessagesOf(this);
  queuedSendBytes_.store(0);
  if (!wsi_ || !established_) return;
  failConnection(LWS_CLOSE_STATUS_POLICY_VIOLATION, "send queue full");
}

void WebSocket::failIfPeerMasked() {
  // The library never parsed the masked frame: its reads stopped before it.
  if (wsi_ && established_ && !failing_ && WsFrameWatch::sawMaskedFrame(wsi_))
    failConnection(LWS_CLOSE_STATUS_PROTOCOL_ERR, "masked frame");
}

void WebSocket::onConnectionClosed() {
  // What still waits to be sent never will be: it stops counting against the caps.
  if (g_wsHelper) g_wsHelper->dropSendsOf(this);
  std::unique_lock<std::mutex> lock(readyStateMutex_);
  if (readyState_ == State::CLOSED) return;
  if (closeState_.load() == 2) {
    // The synchronous close has told the delegate already.
    readyState_ = State::CLOSED;
    return;
  }
  if (readyState_ == State::CLOSING && closeState_.load() == 1) {
    // A synchronous close is waiting: it tells the delegate itself. The signal
    // stays set, so a wait that begins later ends at once.
    readyState_ = State::CLOSED;
    {
      std::lock_guard<std::mutex> closeLock(closeMutex_);
      closeSignalled_ = true;
    }
    closeCondition_.notify_all();
    return;
  }
  readyState_ = State::CLOSED;
  lock.unlock();
  postToEngineThread([](WebSocket* ws, Delegate* d) { d->handleClose(ws); });
}

}  // namespace network
}  // namespace gx
