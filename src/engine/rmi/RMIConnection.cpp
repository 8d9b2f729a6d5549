#include "engine/rmi/RMIConnection.h"

#include <mutex>
#include <string>

#include "engine/rmi/BigMessageQueue.h"
#include "engine/rmi/Communicator.h"
#include "engine/rmi/Context.h"
#include "engine/rmi/Incomming.h"
#include "engine/rmi/ObjectAdapter.h"
#include "engine/rmi/Outgoing.h"
#include "engine/rmi/RMIConfig.h"
#include "engine/rmi/RMIConnectionEvent.h"
#include "engine/rmi/RMICounters.h"
#include "engine/rmi/RMIHeads.h"
#include "engine/rmi/RMIObject.h"
#include "engine/rmi/RMIObjectBind.h"
#include "engine/rmi/Session.h"
#include "engine/rmi/SessionManager.h"
#include "framework/alloc/ObjectPool.h"
#include "framework/message/MessageBlock.h"
#include "framework/protocol/Protocol.h"
#include "framework/reactor/Reactor.h"
#include "framework/serialize/SerializeStream.h"

namespace cde {
namespace {
using ConnectionStreamGuard = cdf::CPoolGuard<cdf::CSerializeStream, cdf::CLightLock>;
constexpr int kReplyStatusOffset = 5;  // message type and call id come first

void clearCommunicatorFlagsOf(const cdf::CHandle<CSession>& session) {
  auto client = clientSessionOf(session);
  if (!client) return;
  cdf::CHandle<CCommunicator> communicator = client->getCommunicator();
  if (!communicator) return;
  communicator->setConnecting(false);
  communicator->setConnected(false);
}

// Writes an exception reply to a received call in place of whatever was written.
void writeExceptionReply(cdf::CSerializeStream& reply, const CCallHead& head, const cdf::CException& error) {
  reply.clear();
  COutgoing().prepareReply(reply, head, kReplyException);
  reply.writeException(error);
}
}  // namespace

CRMIConnection::CRMIConnection(cdf::CProtocol* protocol, cdf::CProtocol* firstChunkProtocol, int32_t flags)
    : firstChunkProtocol_(firstChunkProtocol), protocol_(protocol), flags_(flags) {
  const int64_t now = cdf::CDateTime::now().getTotalMill();
  lastWrite_.store(now);
  lastRecv_.store(now);
  lastFlushWrite_.store(now);
  ++rmiConnectionCounter().count;
}

CRMIConnection::~CRMIConnection() { --rmiConnectionCounter().count; }

namespace {
// Lends the connection's packet stream, or a pooled one should a packet be read
// while another is (a handler that pumps the network).
class PacketStream {
 public:
  PacketStream(std::unique_ptr<cdf::CSerializeStream>& own, bool& busy) : busy_(busy) {
    if (busy_) {
      pooled_ = cdf::CObjectPool<cdf::CSerializeStream, cdf::CLightLock>::instance().newObject();
      stream_ = pooled_;
      return;
    }
    if (!own) own = std::make_unique<cdf::CSerializeStream>();
    busy_ = true;
    stream_ = own.get();
  }
  ~PacketStream() {
    if (pooled_) {
      cdf::CObjectPool<cdf::CSerializeStream, cdf::CLightLock>::instance().deleteObject(pooled_);
      return;
    }
    stream_->clear();
    busy_ = false;
  }
  PacketStream(const PacketStream&) = delete;
  PacketStream& operator=(const PacketStream&) = delete;
  cdf::CSerializeStream* operator->() const { return stream_; }
  cdf::CSerializeStream& operator*() const { return *stream_; }

 private:
  bool& busy_;
  cdf::CSerializeStream* stream_ = nullptr;
  cdf::CSerializeStream* pooled_ = nullptr;
};
}  // namespace

void CRMIConnection::setSession(const cdf::CHandle<CSession>& session) {
  cdf::CHandle<CSession> old;
  cdf::CAutoLightLock guard(lock_);
  old = session_;
  session_ = session;
  sessionNow_.store(session_.get(), std::memory_order_release);
}

cdf::CHandle<CSession> CRMIConnection::getSession() {
  cdf::CAutoLightLock guard(lock_);
  return session_;
}

void CRMIConnection::setConnectionEvent(const cdf::CHandle<IRMIConnectionEvent>& event) {
  cdf::CHandle<IRMIConnectionEvent> old;
  cdf::CAutoLightLock guard(lock_);
  old = event_;
  event_ = event;
}

cdf::CHandle<IRMIConnectionEvent> CRMIConnection::getConnectionEvent() {
  cdf::CAutoLightLock guard(lock_);
  return event_;
}

int32_t CRMIConnection::getFrameCount() { return protocol_ ? protocol_->getFrameCount() : 0; }

void CRMIConnection::consumeFrameCount(int32_t n) {
  if (protocol_) protocol_->consumeFrameCount(n);
}

cdf::CDateTime CRMIConnection::getLastWriteTime() { return cdf::CDateTime(lastWrite_.load(), 0); }

void CRMIConnection::scheduleTimer(TimerId id, int64_t delay, int64_t repeat) {
  cdf::CReactor::getInstance()->schedule(cdf::CHandle<cdf::IEventHandler>(timerHandler()),
                                         reinterpret_cast<const void*>(id), cdf::CInterval(delay),
                                         cdf::CInterval(repeat));
}

bool CRMIConnection::onConnected() {
  cdf::CHandle<CRMIConnection> self(this);
  CRMIConfig* config = CRMIConfig::getInstance();
  if (!isClient()) {
    cdf::CHandle<CSession> session;
    if (!CSessionManager::getInstance()->addSession(session, self)) return false;
    ObjectMap objects;
    CObjectAdapter::getInstance()->getObjects(endpoint_, objects);
    session->setObjects(objects);
    setSession(session);
    session->setConnection(self);
    scheduleTimer(kConnectTimer, config->getConnectTimer(), 0);
    return true;
  }
  cdf::CHandle<IRMIConnectionEvent> event = getConnectionEvent();
  cdf::CHandle<CSession> session = getSession();
  if (!event || !session) {
    // Refused: the communicator must not stay "connecting" for ever.
    clearCommunicatorFlagsOf(session);
    return false;
  }
  auto client = clientSessionOf(session);
  if (client) {
    std::lock_guard<cdf::CLightLock> sending(client->sendLock());
    session->setConnection(self);
    // With calls parked, new calls wait for them to go out first.
    if (!client->callsParked()) client->openForCalls(self.get());
  } else {
    session->setConnection(self);
  }
  cdf::CHandle<CCommunicator> communicator = client ? client->getCommunicator() : nullptr;
  if (communicator) {
    communicator->setConnecting(false);
    communicator->setConnected(true);
  }
  try {
    event->onConnected(self, session);
  } catch (...) {
  }
  if (client) {
    // An event that leaves the parked calls alone still lets new calls out.
    std::lock_guard<cdf::CLightLock> sending(client->sendLock());
    client->openForCalls(self.get());
  }
  scheduleTimer(kKeepActiveTimer, config->getKeepActiveInterval(), config->getKeepActiveInterval());
  return true;
}

namespace {
// Sets the connection's reply context for one received chunk, and puts the
// previous one (a chunk handled inside a reply) back after.
class ReplyContextScope {
 public:
  ReplyContextScope(CContext*& slot, CContext* context) : slot_(slot), previous_(slot) { slot = context; }
  ~ReplyContextScope() { slot_ = previous_; }
  ReplyContextScope(const ReplyContextScope&) = delete;
  ReplyContextScope& operator=(const ReplyContextScope&) = delete;

 private:
  CContext*& slot_;
  CContext* previous_;
};
}  // namespace

bool CRMIConnection::onRecv(const char* bytes, int32_t length) {
  cdf::CHandle<CRMIConnection> self(this);  // a close inside must not free us
  if (closed_) return false;
  // Every packet of the chunk arrived now.
  lastRecv_.store(cdf::CDateTime::nowMs(), std::memory_order_relaxed);
  CContext replies;
  replies.connection = self;
  replies.session = getSession();
  ReplyContextScope scope(replyContext_, &replies);
  if (firstChunk_) {
    firstChunk_ = false;
    if (firstChunkProtocol_) {
      const int32_t result = firstChunkProtocol_->handleData(bytes, length, this, this, nullptr);
      if (result == -1) return false;
      if (result != 0) return close(CRMIConfig::getInstance()->getCloseDelay()) == 0;
    }
  }
  if (!protocol_) return false;
  try {
    return protocol_->handleData(bytes, length, this, this, nullptr) > 0;
  } catch (...) {
    return false;
  }
}

namespace {
// A received packet's mark section, found in its bytes.
struct PacketMarks {
  int32_t at = 0;      // where the mark bytes start
  uint32_t count = 0;  // how many there are
  int32_t end = 0;     // where the message type lies, after them
};

// False when the mark section does not fit in the packet.
bool findPacketMarks(const unsigned char* p, int32_t length, PacketMarks& marks) {
  if (length < 1) return false;
  marks.at = 1;
  marks.count = p[0];
  if (marks.count == 255) {
    if (length < 5) return false;
    marks.count = uint32_t(p[1]) | uint32_t(p[2]) << 8 | uint32_t(p[3]) << 16 | uint32_t(p[4]) << 24;
    marks.at = 5;
  }
  const int64_t end = int64_t(marks.at) + marks.count;
  if (end > length) return false;
  marks.end = static_cast<int32_t>(end);
  return true;
}

// Lends the connection's reply view (a read-only stream over a packet in place),
// or, while a reply being read holds that, a stream of its own; opened only for a
// reply that is delivered.
class ReplyView {
 public:
  ReplyView(std::unique_ptr<cdf::CSerializeStream>& own, bool& busy) : own_(own), busy_(busy) {}
  ~ReplyView() {
    if (lent_) busy_ = false;
    delete local_;
  }
  ReplyView(const ReplyView&) = delete;
  ReplyView& operator=(const ReplyView&) = delete;

  cdf::CSerializeStream& open(const char* bytes, int32_t length, const PacketMarks& marks, int32_t bodyAt) {
    cdf::CSerializeStream* stream = nullptr;
    if (busy_) {
      stream = local_ = new cdf::CSerializeStream(nullptr, 0);
    } else {
      if (!own_) own_ = std::make_unique<cdf::CSerializeStream>(nullptr, 0);
      stream = own_.get();
      busy_ = lent_ = true;
    }
    stream->viewPacket(bytes, length, marks.at, marks.count, bodyAt);
    return *stream;
  }

 private:
  std::unique_ptr<cdf::CSerializeStream>& own_;
  bool& busy_;
  bool lent_ = false;
  cdf::CSerializeStream* local_ = nullptr;
};
}  // namespace

int CRMIConnection::handlePacket(const char* bytes, int32_t length, void* context) {
  if (!protocol_) return 0;
  // Inside a received chunk its arrival is stamped already.
  if (!replyContext_) lastRecv_.store(cdf::CDateTime::nowMs(), std::memory_order_relaxed);
  const int32_t count = packets_.fetch_add(1) + 1;
  if (count < -1) packets_.store(2);  // never wraps back to 0
  if (count == 1 && !isClient()) {
    cdf::CReactor::getInstance()->cancel(this, reinterpret_cast<const void*>(kConnectTimer));
    const int32_t interval = CRMIConfig::getInstance()->getKeepActiveInterval();
    scheduleTimer(kReceiveTimer, interval, interval);
  }
  try {
    (void)context;
    if (protocol_->packetInPlace()) {
      // A reply read where it lies: no copy, and no stream at all for one nobody
      // waits for any more.
      const auto* p = reinterpret_cast<const unsigned char*>(bytes);
      PacketMarks marks;
      if (findPacketMarks(p, length, marks) && length - marks.end >= 6 && p[marks.end] == kMessageReply) {
        const unsigned char* head = p + marks.end + 1;
        const int32_t callId = static_cast<int32_t>(uint32_t(head[0]) | uint32_t(head[1]) << 8 |
                                                    uint32_t(head[2]) << 16 | uint32_t(head[3]) << 24);
        const int32_t status = head[4];
        if (status > kReplyLastValid) return 0;  // as readReplyHead refuses it
        ReplyView view(replyView_, replyViewBusy_);
        return deliverReply(callId, status, [&]() -> cdf::CSerializeStream& {
                 return view.open(bytes, length, marks, marks.end + 6);
               })
                   ? 1
                   : 0;
      }
    }
    return handleCopiedPacket(bytes, length);
  } catch (...) {
    // A malformed packet (CException, CLangException or worse) ends only this
    // connection.
    return 0;
  }
}

// Throws for a malformed packet (the caller drops the connection).
int CRMIConnection::handleCopiedPacket(const char* bytes, int32_t length) {
  PacketStream stream(packetStream_, packetStreamBusy_);
  stream->append(bytes, length);
  stream->parpareToRead();
  const int32_t type = readMessageType(*stream);
  switch (type) {
    case kMessageCall:
    case kMessageCallAlt:
      return handleCall(*stream, type) ? 1 : 0;
    case kMessageReply: {
      CReplyHead head;
      readReplyHead(*stream, head);
      return onCallBack(*stream, head.callId, head.status) ? 1 : 0;
    }
    case kMessageNotHandled: {
      // Nothing here produces or answers these: a sound head is dropped.
      CReplyHead head;
      readReplyHead(*stream, head);
      return 1;
    }
    default:
      onPushMessage(*stream);  // an ignored push keeps the connection
      return 1;
  }
}

bool CRMIConnection::onCallBack(cdf::CSerializeStream& stream, int32_t callId, int32_t status) {
  return deliverReply(callId, status, [&stream]() -> cdf::CSerializeStream& { return stream; });
}

template <typename StreamOf>
bool CRMIConnection::deliverReply(int32_t callId, int32_t status, StreamOf&& streamOf) {
  if (callId < 1) return true;
  if (!replyContext_) {
    // A packet handed in outside a received chunk.
    CContext context;
    context.connection = this;
    context.session = getSession();
    return deliverReplyIn(context, callId, status, streamOf);
  }
  // The chunk's context, brought up to date should a reply before this one have
  // changed the session.
  if (replyContext_->session.get() != sessionNow_.load(std::memory_order_acquire)) {
    replyContext_->session = getSession();
  }
  return deliverReplyIn(*replyContext_, callId, status, streamOf);
}

template <typename StreamOf>
bool CRMIConnection::deliverReplyIn(CContext& context, int32_t callId, int32_t status, StreamOf& streamOf) {
  if (!context.session) return false;
  context.status = status;
  // The pending entry, taken with its time-out disarmed (CIncomming::prepareIncomming).
  cdf::CHandle<CRMIObjectBind> bind;
  bool armed = false;
  if (context.session.get()->takeCall(callId, bind, armed) && armed && bind->getState() == 1) {
    try {
      bind->__back(context, streamOf());
    } catch (...) {
    }
  }
  // Not pending any more (timed out, failed): dropped. No business hook here.
  return true;
}

bool CRMIConnection::handleCall(cdf::CSerializeStream& stream, int32_t) {
  CCallHead head;
  readCallHead(stream, head);
  cdf::CHandle<CSession> session = getSession();
  if (!session) return false;
  if (session->isClosed()) return true;
  CContext context;
  context.connection = this;
  context.session = session;
  context.callId = head.callId;
  context.time = cdf::CDateTime::now();
  ConnectionStreamGuard reply;
  std::pair<std::string, std::string> route;
  if (!CObjectAdapter::getInstance()->findRoute(head.operation, route)) {
    throw cdf::CException("ExceptionCodeObjectNotExist  endpoint name:" + endpoint_ +
                              " identity name:" + std::to_string(head.operation),
                          cdf::kExceptionObjectNotExist);
  }
  cdf::CHandle<CRMIObject> object = session->findObject(head.operation);
  if (!object) return false;
  stream.setUseBitMark(true);
  COutgoing().prepareReply(*reply, head, kReplyResult);
  int32_t status;
  try {
    // The reply head carries the status the servant answers: 0 is written before
    // it runs and its answer replaces it. A servant answering 2 to 4 writes the
    // exception record itself; 5 sends nothing.
    status = object->__dispatch(head, context, stream, *reply);
    if (reply->size() > kReplyStatusOffset) reply->data()[kReplyStatusOffset] = static_cast<char>(status);
  } catch (const cdf::CException& error) {
    status = kReplyException;
    writeExceptionReply(*reply, head, error);
  } catch (const cdf::CLangException& error) {
    status = kReplyException;
    writeExceptionReply(*reply, head, error.asException());
  } catch (const std::exception& error) {
    status = kReplyException;
    writeExceptionReply(*reply, head, cdf::CException(error.what(), cdf::kExceptionStd));
  } catch (...) {
    status = kReplyException;
    writeExceptionReply(*reply, head, cdf::CException("CExceptionUnkown", cdf::kExceptionUnknown));
  }
  if (status == kReplyLastValid || head.callId == 0) return true;
  context.status = status;
  return COutgoing().dispatch(context, *reply, head);
}

int CRMIConnection::onPushMessage(cdf::CSerializeStream& stream) {
  if ((flags_ & kAcceptPush) == 0) return 0;
  cdf::CMessageBlockPtr block(new cdf::CMessageBlock());
  try {
    stream.setUseBitMark(false);
    block->readHead(stream);
  } catch (...) {
    return 1;
  }
  cdf::CHandle<CSession> session = getSession();
  if (session) block->channelId = session->getChannelId();
  stream.setUseBitMark(true);
  try {
    CBigMessageQueue::getInstance().sendMessage(block, &stream);
  } catch (...) {
  }
  return 1;
}

int CRMIConnection::sendData(const char* bytes, int32_t length, void*) {
  const int64_t now = cdf::CDateTime::nowMs();
  lastWrite_.store(now, std::memory_order_relaxed);
  lastFlushWrite_.store(now, std::memory_order_relaxed);
  return cdf::INetConnection::send(bytes, length);
}

int CRMIConnection::send(const char* bytes, int32_t length, int32_t) {
  if (!protocol_ || closed_) return -1;
  return protocol_->sendDataEncrypt(bytes, length, this, nullptr) ? 0 : -1;
}

bool CRMIConnection::flush() { return protocol_ ? protocol_->flush(this, nullptr) : false; }

void CRMIConnection::checkIdle(const cdf::CDateTime& now) {
  const cdf::CDateTime last(lastFlushWrite_.load(std::memory_order_relaxed), 0);
  if ((now - last).getTotalMill() > flushDelay_) flush();
}

int CRMIConnection::close(int32_t delay) {
  if (closed_) return -1;
  scheduleTimer(kCloseTimer, delay, 0);
  return 0;
}

int CRMIConnection::close() {
  cancelTimers();
  return 0;
}

void CRMIConnection::cancelTimers() {
  cdf::CReactor::getInstance()->cancelAll(this);
  closeImpl();
}

void CRMIConnection::handleTimeout(const cdf::CDateTime& now, const void* act) {
  cdf::CHandle<CRMIConnection> self(this);
  CRMIConfig* config = CRMIConfig::getInstance();
  switch (reinterpret_cast<intptr_t>(act)) {
    case kKeepActiveTimer: {
      if ((now - getLastWriteTime()).getTotalMill() <= config->getKeepActiveInterval()) return;
      auto client = clientSessionOf(getSession());
      if (client) client->sendKeepActive();
      return;
    }
    case kReceiveTimer: {
      const cdf::CDateTime last(lastRecv_.load(std::memory_order_relaxed), 0);
      const bool silent = (now - last).getTotalMill() > config->getReceiveTimeout();
      if (!silent && !(protocol_ && protocol_->isOverLimit(0))) return;
      break;
    }
    case kConnectTimer:
    case kCloseTimer:
      break;
    default:
      return;
  }
  // The socket is closed now; the full close runs here too, since a socket that
  // already failed may never report its read side.
  cancelTimers();
  closeOnce();
}

void CRMIConnection::onClose(int sendSide) {
  if (closed_) return;
  if (sendSide != 0) {
    // A failed write: close in the next timer pass, after this write's caller.
    close(0);
    return;
  }
  closeOnce();
}

void CRMIConnection::closeOnce() {
  if (closed_) return;
  closed_ = true;
  cdf::CHandle<CRMIConnection> self(this);
  cdf::CHandle<CSession> session = getSession();
  if (session) {
    clearCommunicatorFlagsOf(session);
    session->connectionClosed(this);
  }
  cdf::CHandle<cdf::INetConnectionImpl> impl = getImpl();
  if (impl) impl->close();
  cdf::CHandle<IRMIConnectionEvent> event = getConnectionEvent();
  if (event) {
    try {
      event->onClose(self);
    } catch (...) {
    }
  }
  cdf::CReactor::getInstance()->cancelAll(this);
  if (session) CIncomming().proccessCloseException(session);
  // The socket lets go of us too: its cancelled operations find no owner.
  if (impl) impl->setOwner(nullptr);
  setImpl(nullptr);
}

void CRMIConnection::onError(int32_t code) {
  cdf::CHandle<CRMIConnection> self(this);
  if (isClient()) {
    cdf::CHandle<IRMIConnectionEvent> event = getConnectionEvent();
    cdf::CHandle<CSession> session = getSession();
    clearCommunicatorFlagsOf(session);
    if (event) {
      try {
        event->onError(endpoint_, session, code);
      } catch (...) {
      }
    }
  }
  cancelTimers();
  setImpl(nullptr);
}

void CRMIConnection::onCallTimeout(int flag, int32_t callId) {
  if (callId == 0 || (flag & 1) != 0) return;
  cdf::CHandle<CSession> session = getSession();
  if (session) CIncomming().failPendingCall(session, callId, cdf::makeConnectionWriteException());
}

}  // namespace cde
