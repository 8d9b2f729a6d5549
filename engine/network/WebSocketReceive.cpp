// The network-thread side of receiving: gathering a message, checking its text,
// handing it to the engine thread while bounding how much waits there, and
// failing the connection when the peer breaks the protocol.
#include <libwebsockets.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <utility>

#include "base/ConvertUTF.h"
#include "base/Log.h"
#include "network/WebSocketInbox.h"
#include "network/WebSocketReceiveTotal.h"
#include "network/WebSocketShared.h"

namespace gx {
namespace network {

namespace {

constexpr size_t kWsReceiveIllFormed = std::numeric_limits<size_t>::max();

// Checks the UTF-8 text in bytes [from, size). Returns where checking stopped (the
// start of a character the end cuts, else size), or kWsReceiveIllFormed. At the
// end of a message a cut character is ill-formed too.
size_t wsReceiveCheckUtf8(const char* bytes, size_t from, size_t size, bool atEnd) {
  const auto* text = reinterpret_cast<const UTF8*>(bytes);
  size_t at = from;
  while (at < size) {
    if (text[at] < 0x80) {
      ++at;
      continue;
    }
    const int length = getNumBytesForUTF8(text[at]);
    if (length > 4) return kWsReceiveIllFormed;
    if (size - at < static_cast<size_t>(length)) return atEnd ? kWsReceiveIllFormed : at;
    if (!isLegalUTF8Sequence(text + at, length)) return kWsReceiveIllFormed;
    at += static_cast<size_t>(length);
  }
  return at;
}

// Close codes a peer may send: the defined ones and those for libraries and
// applications. The rest are reserved or never sent on the wire.
bool wsReceiveIsSendableCloseCode(int code) {
  return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
}

// The reason a socket stops reading for the total of all sockets, beside the
// one for its own pending messages (the library's user bit).
constexpr int kWsTotalFlowReason = 1 << 1;

// Sockets stopping for the total come in waves while the engine thread is
// behind: one log line a wave, and at most one a second.
bool wsTotalStopLogDue() {
  static std::atomic<int64_t> lastLogged{0};
  const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::steady_clock::now().time_since_epoch())
                          .count();
  int64_t last = lastLogged.load();
  return (last == 0 || now - last >= 1000) && lastLogged.compare_exchange_strong(last, now);
}

}  // namespace

int WebSocket::onClientReceive(void* in, size_t len) {
  wsNoteNetworkTraffic();
  // Never -1 here: the library goes on parsing the rest of its read after this
  // call. A failing connection drops what still arrives until it ends.
  if (failing_ || !wsi_) return 0;
  const int64_t cap = maxMessageSize_.load();
  const size_t frameRest = lws_remaining_packet_payload(wsi_);
  if (!messageStarted_) {
    messageIsText_ = lws_frame_is_binary(wsi_) == 0;
    utf8CheckedBytes_ = 0;
    // A small message whole in one frame goes to the engine thread straight
    // from the library's buffer.
    if (frameRest == 0 && len <= WsInbox::kSmallMessageBytes && (cap <= 0 || len <= static_cast<uint64_t>(cap)) &&
        lws_is_final_fragment(wsi_)) {
      const char* bytes = static_cast<const char*>(in);
      if (messageIsText_ && !acceptInvalidUtf8_.load() && len > 0 &&
          wsReceiveCheckUtf8(bytes, 0, len, true) == kWsReceiveIllFormed) {
        failConnection(LWS_CLOSE_STATUS_INVALID_PAYLOAD, "text is not UTF-8");
        return 0;
      }
      deliverSmallMessage(len > 0 ? bytes : "", len, !messageIsText_);
      stopReadingIfPastTotal();
      return 0;
    }
    messageStarted_ = true;
  }
  const size_t size = receiveBuffer_.size();
  // A peer that never ends its message must not grow the client without bound;
  // a frame that announces more than the cap is refused at its first bytes.
  if (cap > 0 && (static_cast<uint64_t>(cap) - size < len || static_cast<uint64_t>(cap) - size - len < frameRest)) {
    failConnection(LWS_CLOSE_STATUS_MESSAGE_TOO_LARGE, "message too large");
    return 0;
  }
  if (in && len > 0) {
    if (!WsReceiveTotal::gather(static_cast<int64_t>(len))) {
      gx::log("WebSocket: a message being received would take the bytes all sockets are receiving past their total "
              "of %lld: its connection is closed (1009)",
              static_cast<long long>(WsReceiveTotal::limit()));
      failConnection(LWS_CLOSE_STATUS_MESSAGE_TOO_LARGE, "message too large");
      return 0;
    }
    gatheredCharge_ += static_cast<int64_t>(len);
    try {
      // Room for the rest of the frame the peer announced (within the cap) and
      // the zero after text, so a one-frame message is held in exactly its bytes.
      const size_t needed = size + len + 1;
      if (needed > receiveBuffer_.capacity()) {
        size_t room = std::max(needed, receiveBuffer_.capacity() * 2);
        if (cap > 0) {
          const size_t limit = static_cast<size_t>(cap) + 1;
          room = std::min(std::max(room, needed + std::min(frameRest, limit)), limit);
        }
        receiveBuffer_.reserve(std::max(room, needed));
      }
      const char* bytes = static_cast<const char*>(in);
      receiveBuffer_.insert(receiveBuffer_.end(), bytes, bytes + len);
    } catch (const std::bad_alloc&) {
      failConnection(LWS_CLOSE_STATUS_MESSAGE_TOO_LARGE, "message too large");
      return 0;
    }
  }
  const bool messageEnds = frameRest == 0 && lws_is_final_fragment(wsi_);
  if (messageIsText_ && !acceptInvalidUtf8_.load()) {
    const size_t checked =
        wsReceiveCheckUtf8(receiveBuffer_.data(), utf8CheckedBytes_, receiveBuffer_.size(), messageEnds);
    if (checked == kWsReceiveIllFormed) {
      failConnection(LWS_CLOSE_STATUS_INVALID_PAYLOAD, "text is not UTF-8");
      return 0;
    }
    utf8CheckedBytes_ = checked;
  }
  if (messageEnds) {
    messageStarted_ = false;
    deliverMessage(!messageIsText_);
  }
  stopReadingIfPastTotal();
  return 0;
}

void WebSocket::deliverSmallMessage(const char* bytes, size_t length, bool binary) {
  if (inbox_->addSmallMessage(bytes, length, binary) && wsi_) lws_rx_flow_control(wsi_, 0);
  wsNoteGathered();
}

void WebSocket::deliverMessage(bool binary) {
  // Past the limits this socket stops reading; the engine thread asks for more
  // once it has taken half of what waits. The network thread never waits. The
  // receive buffer is left empty, keeping its room when the message was small.
  if (inbox_->addMessage(receiveBuffer_, binary) && wsi_) lws_rx_flow_control(wsi_, 0);
  // Its bytes are counted as waiting now.
  WsReceiveTotal::releaseGathered(gatheredCharge_);
  gatheredCharge_ = 0;
  wsNoteGathered();
}

void WebSocket::resumeReadingIfAllowed() {
  if (inbox_->takeResumeRequest() && wsi_) {
    lws_rx_flow_control(wsi_, LWS_RXFLOW_REASON_APPLIES_ENABLE | LWS_RXFLOW_REASON_USER_BOOL |
                                  LWS_RXFLOW_REASON_FLAG_PROCESS_NOW);
  }
  if (stoppedForTotal_ && WsReceiveTotal::mayRead()) {
    forgetTotalStop();
    if (wsi_) {
      lws_rx_flow_control(wsi_, LWS_RXFLOW_REASON_APPLIES_ENABLE | kWsTotalFlowReason |
                                    LWS_RXFLOW_REASON_FLAG_PROCESS_NOW);
    }
  }
}

void WebSocket::stopReadingIfPastTotal() {
  if (stoppedForTotal_ || !wsi_ || failing_ || !WsReceiveTotal::mustStop()) return;
  // Counted before reading stops: a release on the engine thread from now on
  // wakes the network thread, whose next pass sees an earlier one.
  stoppedForTotal_ = true;
  const bool first = WsReceiveTotal::countStop();
  lws_rx_flow_control(wsi_, LWS_RXFLOW_REASON_APPLIES_DISABLE | kWsTotalFlowReason);
  if (first && wsTotalStopLogDue()) {
    gx::log("WebSocket: %lld bytes received by all sockets wait to be delivered, past their total of %lld: "
            "sockets stop reading until the game has taken them",
            static_cast<long long>(WsReceiveTotal::total()), static_cast<long long>(WsReceiveTotal::limit()));
  }
}

void WebSocket::dropGathered() {
  receiveBuffer_ = std::vector<char>();
  WsReceiveTotal::releaseGathered(gatheredCharge_);
  gatheredCharge_ = 0;
}

void WebSocket::forgetTotalStop() {
  if (!stoppedForTotal_) return;
  stoppedForTotal_ = false;
  WsReceiveTotal::endStop();
}

int WebSocket::onPeerClose(const void* in, size_t len) {
  peerClosed_ = true;
  const auto* payload = static_cast<const unsigned char*>(in);
  int failure = 0;
  if (len == 1) {
    failure = LWS_CLOSE_STATUS_PROTOCOL_ERR;
  } else if (len >= 2 && payload) {
    const int code = (payload[0] << 8) | payload[1];
    if (!wsReceiveIsSendableCloseCode(code)) {
      failure = LWS_CLOSE_STATUS_PROTOCOL_ERR;
    } else if (!acceptInvalidUtf8_.load() &&
               wsReceiveCheckUtf8(reinterpret_cast<const char*>(payload), 2, len, true) == kWsReceiveIllFormed) {
      failure = LWS_CLOSE_STATUS_INVALID_PAYLOAD;
    } else if (code == LWS_CLOSE_STATUS_PROTOCOL_ERR) {
      // The library puts 1002 in place of reserved codes it will not pass on,
      // so the two cannot be told apart; either way the connection failed. The
      // library answers with the same 1002.
      failConnection(0, nullptr);
    }
  }
  if (failure == 0) return 0;  // the library answers the close
  failConnection(failure, failure == LWS_CLOSE_STATUS_PROTOCOL_ERR ? "bad close frame" : "close reason is not UTF-8");
  // Non-zero: the library closes without echoing the peer's close, sending ours.
  return -1;
}

void WebSocket::failConnection(int status, const char* reason) {
  if (failing_) return;
  failing_ = true;
  messageStarted_ = false;
  dropGathered();
  {
    std::lock_guard<std::mutex> lock(readyStateMutex_);
    if (readyState_ != State::CLOSED) readyState_ = State::CLOSING;
  }
  postToEngineThread([](WebSocket* ws, Delegate* d) { d->handleError(ws, ErrorCode::CONNECTION_FAILURE); });
  closeHandshakeBegun_ = true;
  if (!wsi_ || status == 0) return;
  lws_close_reason(wsi_, static_cast<enum lws_close_status>(status),
                   reinterpret_cast<unsigned char*>(const_cast<char*>(reason)), std::strlen(reason));
  lws_set_timer_usecs(wsi_, static_cast<lws_usec_t>(kCloseWaitMs) * 1000);
  // The close frame goes out when the writable callback returns -1 (CLOSING),
  // outside the library's parsing of what it read.
  lws_callback_on_writable(wsi_);
}

}  // namespace network
}  // namespace gx
