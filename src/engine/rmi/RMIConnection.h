#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/net/IOHandler.h"
#include "framework/net/NetConnection.h"
#include "framework/protocol/Protocol.h"
#include "framework/reactor/EventHandler.h"
#include "framework/util/DateTime.h"
#include "framework/util/Handle.h"
#include "framework/util/LightLock.h"

namespace cdf {
class CSerializeStream;
}  // namespace cdf

namespace cde {

class CContext;
class CSession;
class IRMIConnectionEvent;

// The RMI layer's view of one TCP connection: received bytes go through its
// protocol and each packet to its call, reply or push handling; outgoing packets
// go out through the same protocol. Runs the keep-alive and close timers.
class CRMIConnection : public cdf::INetConnection,
                       public cdf::IIOHandler,
                       public cdf::IBusinessHandler,
                       public cdf::IEventHandler {
 public:
  // Flag bit that lets the connection accept server pushes.
  static constexpr int32_t kAcceptPush = 4;
  // Timer ids (the act values of the connection's reactor timers).
  enum TimerId : intptr_t { kKeepActiveTimer = 1, kConnectTimer = 2, kCloseTimer = 3, kReceiveTimer = 4 };

  // Owns both protocols; the first-chunk one may be null.
  CRMIConnection(cdf::CProtocol* protocol, cdf::CProtocol* firstChunkProtocol, int32_t flags);
  ~CRMIConnection() override;

  // Closes after the delay, in a later timer pass.
  int close(int32_t delay) override;
  bool onConnected() override;
  void onClose(int sendSide) override;
  void onError(int32_t code) override;
  void onCallTimeout() override {}
  // The socket reports that writing the request of a call failed.
  void onCallTimeout(int flag, int32_t callId);
  bool onRecv(const char* bytes, int32_t length) override;

  // 0 when the protocol accepted the packet, -1 otherwise.
  int send(const char* bytes, int32_t length, int32_t callId = 0);
  // The same for a written call stream, packed for the wire on the way.
  int sendMarked(cdf::CSerializeStream& stream, int32_t /*callId*/) {
    if (!protocol_ || closed_) return -1;
    return protocol_->sendMarked(stream, this, nullptr) ? 0 : -1;
  }
  // Cancels the timers and closes the socket now.
  void cancelTimers();
  // Sends batched packets once the flush delay has passed since the last write.
  void checkIdle(const cdf::CDateTime& now);
  bool flush();

  // From the protocol: a finished frame, and a received packet.
  int sendData(const char* bytes, int32_t length, void* context) override;
  int close() override;  // the I/O-handler part: cancelTimers
  int handlePacket(const char* bytes, int32_t length, void* context) override;
  void handleTimeout(const cdf::CDateTime& now, const void* act) override;

  void setEndpoint(const std::string& endpoint) { endpoint_ = endpoint; }
  const std::string& getEndpoint() const { return endpoint_; }
  void setSession(const cdf::CHandle<CSession>& session);
  cdf::CHandle<CSession> getSession();
  void setConnectionEvent(const cdf::CHandle<IRMIConnectionEvent>& event);
  cdf::CHandle<IRMIConnectionEvent> getConnectionEvent();
  int32_t getFlags() const { return flags_; }
  cdf::CProtocol* getProtocol() const { return protocol_.get(); }
  int32_t getFrameCount();
  void consumeFrameCount(int32_t n);
  int32_t getPacketCount() const { return packets_.load(); }
  cdf::CDateTime getLastWriteTime();
  // True once the close has run (flags, session, event, timers, pending calls).
  bool isClosed() const { return closed_; }

 private:
  cdf::IEventHandler* timerHandler() { return this; }
  void scheduleTimer(TimerId id, int64_t delay, int64_t repeat);
  // The one full close of the connection, whatever reports lead to it.
  void closeOnce();
  bool handleCall(cdf::CSerializeStream& stream, int32_t type);
  // A packet read from a copy of its bytes (everything but replies read in place).
  int handleCopiedPacket(const char* bytes, int32_t length);
  bool onCallBack(cdf::CSerializeStream& stream, int32_t callId, int32_t status);
  // Hands the reply to its pending call; streamOf gives the stream to read it from.
  template <typename StreamOf>
  bool deliverReply(int32_t callId, int32_t status, StreamOf&& streamOf);
  template <typename StreamOf>
  bool deliverReplyIn(CContext& context, int32_t callId, int32_t status, StreamOf& streamOf);
  int onPushMessage(cdf::CSerializeStream& stream);
  void clearCommunicatorFlags();

  cdf::CLightLock lock_;
  cdf::CHandle<CSession> session_;
  // session_'s object, read without the lock to see whether it changed.
  std::atomic<CSession*> sessionNow_{nullptr};
  // The context the replies of the received chunk being handled share (connection
  // and session held once per chunk, not per reply); null outside onRecv.
  CContext* replyContext_ = nullptr;
  std::string endpoint_;
  cdf::CHandle<IRMIConnectionEvent> event_;
  // Framework milliseconds (zone 0): stamped at every packet, so atomics, not the lock.
  std::atomic<int64_t> lastWrite_{0};
  std::atomic<int64_t> lastRecv_{0};
  std::atomic<int64_t> lastFlushWrite_{0};
  int64_t flushDelay_ = 0;
  std::atomic<int32_t> packets_{0};
  bool firstChunk_ = true;
  std::unique_ptr<cdf::CProtocol> firstChunkProtocol_;
  std::unique_ptr<cdf::CProtocol> protocol_;
  int32_t flags_;
  bool closed_ = false;
  // The stream received packets are read from, reused; busy while one is read.
  std::unique_ptr<cdf::CSerializeStream> packetStream_;
  bool packetStreamBusy_ = false;
  // The same for replies read in place: a view over the packet's own bytes.
  std::unique_ptr<cdf::CSerializeStream> replyView_;
  bool replyViewBusy_ = false;
};

}  // namespace cde
