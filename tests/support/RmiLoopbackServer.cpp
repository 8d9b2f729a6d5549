/*
 * Accepts loopback sockets on the shared I/O service, wraps each in a server-side RMI connection
 * and answers calls through one servant registered with the object adapter. Dispatch records a
 * call, then replies, throws, pushes, closes, or parks the call until answerLate takes it up. The
 * acceptor, the protocol prototype and the records sit in one State, which the accept handler
 * shares and the servant holds weakly, so either may outlive the server object. State's lock
 * guards the lists of connections, calls and late calls.
 */
#include "support/RmiLoopbackServer.h"

#include <asio/ip/tcp.hpp>
#include <deque>
#include <mutex>
#include <stdexcept>

#include "engine/rmi/Communicator.h"
#include "engine/rmi/ObjectAdapter.h"
#include "engine/rmi/Outgoing.h"
#include "engine/rmi/RMIObject.h"
#include "framework/message/MessageBlock.h"
#include "framework/net/ASIONetConnectionImpl.h"
#include "framework/protocol/CdfGroupProtocol.h"
#include "framework/protocol/CdfProtocol.h"
#include "framework/protocol/TGWCdfProtocol.h"
#include "framework/reactor/IoService.h"
#include "framework/serialize/SerializeStream.h"
#include "framework/util/Exception.h"

namespace gx::test {

// What a reply needs once dispatch has returned; answerLate consumes it.
struct LateCall {
  cde::CCallHead head;
  cde::CContext context;
};

struct RmiLoopbackServer::State {
  explicit State(asio::io_context& service) : acceptor(service) {}
  asio::ip::tcp::acceptor acceptor;
  // The prototype: each accepted connection gets its own clone.
  std::unique_ptr<cdf::CProtocol> protocol;
  mutable std::mutex lock;
  std::vector<cdf::CHandle<cde::CRMIConnection>> connections;
  std::vector<LoopbackCall> calls;
  std::deque<std::unique_ptr<LateCall>> late;
  // Set by the destructor; an accept handler that runs afterwards closes its socket instead of
  // serving it.
  bool closed = false;
  bool flushAfterRead = false;
};

namespace {

using LoopState = RmiLoopbackServer::State;

class LoopbackServant : public cde::CRMIObject {
 public:
  // The pointer is weak so that a servant still held elsewhere does not keep State, and with it
  // the acceptor and connections, alive.
  explicit LoopbackServant(std::weak_ptr<LoopState> state) : state_(std::move(state)) {}

  int32_t __dispatch(const cde::CCallHead& head, cde::CContext& context, cdf::CSerializeStream& request,
                     cdf::CSerializeStream& reply) override {
    int32_t argument = 0;
    try {
      request.read(argument);
    } catch (...) {
      argument = 0;  // called without arguments
    }
    // The call is recorded before the switch, so operations that throw or send nothing still show
    // up in calls(). Once the server is gone nothing is recorded, but the switch still runs.
    std::shared_ptr<LoopState> state = state_.lock();
    if (state) {
      std::lock_guard<std::mutex> guard(state->lock);
      state->calls.push_back({head.operation, head.callId, argument});
    }
    switch (head.operation) {
      case kLoopEcho:
        reply.writeInt(argument);
        return cde::kReplyResult;
      case kLoopFixed:
        reply.writeInt(kLoopFixedResult);
        return cde::kReplyResult;
      case kLoopThrowCdf:
        throw cdf::CException("loopback failure", kLoopErrorCode);
      case kLoopThrowStd:
        throw std::runtime_error("loopback std failure");
      case kLoopThrowOther:
        throw 7;
      case kLoopStatus5:
        return cde::kReplyLastValid;
      case kLoopLate: {
        if (state) {
          // The head and context are references owned by the caller, so the fields a later reply
          // needs are copied out. The status is left for answerLate to set.
          auto late = std::make_unique<LateCall>();
          late->head = head;
          late->context.connection = context.connection;
          late->context.session = context.session;
          late->context.callId = context.callId;
          late->context.time = context.time;
          std::lock_guard<std::mutex> guard(state->lock);
          state->late.push_back(std::move(late));
        }
        // The same status as kLoopStatus5: nothing is sent now.
        return cde::kReplyLastValid;
      }
      case kLoopPush:
        // Handed to the connection before dispatch returns, so the push goes ahead of the empty
        // result.
        RmiLoopbackServer::sendPush(context.connection, kLoopPushId, argument);
        return cde::kReplyResult;
      case kLoopClose:
        if (context.connection) context.connection->close(0);
        return cde::kReplyLastValid;
      default:
        // kLoopNoRoute has no case above, so it would land here if dispatched.
        return 4;
    }
  }

 private:
  std::weak_ptr<LoopState> state_;
};

// Sends what the handled bytes produced before the read returns.
class FlushingLoopbackConnection : public cde::CRMIConnection {
 public:
  using cde::CRMIConnection::CRMIConnection;
  bool onRecv(const char* bytes, int32_t length) override {
    // Replies made while the base handles the bytes are flushed before this returns; when the base
    // returns false there is no flush, and its result is passed on unchanged.
    const bool open = cde::CRMIConnection::onRecv(bytes, length);
    if (open) flush();
    return open;
  }
};

// The caller owns the result. Both framings are wrapped in the group protocol, so they differ only
// in the frame around each group.
cdf::CProtocol* makeLoopbackProtocol(RmiLoopbackServer::Framing framing) {
  cdf::CProtocol* frames;
  if (framing == RmiLoopbackServer::Framing::Gateway) {
    // Not yet skipped: the first bytes of every accepted socket are the preamble.
    frames = new cdf::CTGWCdfProtocol(false, false, cde::CCommunicator::kFrameLimit, cde::CCommunicator::kFrameLimit,
                                      false, cde::CCommunicator::kCompressThreshold);
  } else {
    frames = new cdf::CCdfProtocol(cde::CCommunicator::kFrameLimit, cde::CCommunicator::kFrameLimit, false,
                                   cde::CCommunicator::kCompressThreshold, false);
  }
  return new cdf::CCdfGroupProtocol(cde::CCommunicator::kGroupLimit, frames, 0, 0);
}

// Closed connections kept for inspection; older closed ones are let go, so a
// server that accepts for ever holds only its open connections and these.
constexpr size_t kLoopbackKeptClosed = 8;

// Compacts the list in place and keeps its order; the caller holds the lock. With 10 closed
// connections toDrop is 2, so the two oldest closed ones are skipped and the others move down over
// them. Open connections are kept whatever their number.
void dropOldClosedConnections(std::vector<cdf::CHandle<cde::CRMIConnection>>& connections) {
  size_t closed = 0;
  for (const auto& connection : connections) closed += connection->isClosed() ? 1 : 0;
  if (closed <= kLoopbackKeptClosed) return;
  size_t toDrop = closed - kLoopbackKeptClosed;
  auto kept = connections.begin();
  for (auto& connection : connections) {
    if (toDrop > 0 && connection->isClosed()) {
      --toDrop;
      continue;
    }
    *kept++ = connection;
  }
  connections.erase(kept, connections.end());
}

// Keeps one accept pending: the handler starts the next one as its last step. The lambda holds
// both State and the socket, so they live until it runs. An accept error or the closed flag ends
// the chain for good.
void acceptNext(const std::shared_ptr<LoopState>& state) {
  cdf::CHandle<cdf::CASIONetConnectionImpl> socket(new cdf::CASIONetConnectionImpl(cdf::ioService()));
  state->acceptor.async_accept(socket->socket(), [state, socket](const asio::error_code& error) {
    if (error || state->closed) {
      socket->close();
      return;
    }
    cdf::CProtocol* protocol = state->protocol->clone();
    const int32_t flags = cde::CCommunicator::kConnectionFlags;
    cdf::CHandle<cde::CRMIConnection> connection(
        state->flushAfterRead ? new FlushingLoopbackConnection(protocol, nullptr, flags)
                              : new cde::CRMIConnection(protocol, nullptr, flags));
    // All of this is set before socket->open(), so that traffic finds the connection's side, the
    // name its servants are registered under, and the link to its socket in place.
    connection->setClient(false);
    connection->setEndpoint(RmiLoopbackServer::kEndpointName);
    connection->setImpl(socket);
    socket->setOwner(connection);
    {
      std::lock_guard<std::mutex> guard(state->lock);
      dropOldClosedConnections(state->connections);
      state->connections.push_back(connection);
    }
    socket->open();
    acceptNext(state);
  });
}

// The constructor and destructor both walk this list, so an operation added here is registered and
// removed alike. kLoopNoRoute stays out because it must get a servant but no route.
const uint16_t kLoopbackOperations[] = {kLoopEcho,     kLoopFixed,    kLoopThrowCdf, kLoopThrowStd,
                                        kLoopThrowOther, kLoopStatus5, kLoopLate,     kLoopPush,     kLoopClose};

}  // namespace

RmiLoopbackServer::RmiLoopbackServer(Framing framing, bool flushAfterRead, uint16_t port)
    : state_(std::make_shared<State>(cdf::ioService())) {
  state_->protocol.reset(makeLoopbackProtocol(framing));
  state_->flushAfterRead = flushAfterRead;
  cde::CObjectAdapter* adapter = cde::CObjectAdapter::getInstance();
  cdf::CHandle<cde::CRMIObject> servant(new LoopbackServant(state_));
  // Operation 1 gets a route only; no servant is added for it here.
  adapter->addRoute(1, "IKeepActive", "keepActive");
  for (uint16_t op : kLoopbackOperations) {
    adapter->addObject(kEndpointName, op, servant);
    adapter->addRoute(op, "ILoopback", "op" + std::to_string(op));
  }
  adapter->addObject(kEndpointName, kLoopNoRoute, servant);
  const asio::ip::tcp::endpoint local(asio::ip::address_v4::loopback(), port);
  state_->acceptor.open(local.protocol());
  // Must come before bind. It lets a fixed port be bound again while old connections on it are
  // still in TIME_WAIT.
  state_->acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
  state_->acceptor.bind(local);
  state_->acceptor.listen();
  acceptNext(state_);
}

RmiLoopbackServer::~RmiLoopbackServer() {
  std::vector<cdf::CHandle<cde::CRMIConnection>> connections;
  {
    std::lock_guard<std::mutex> guard(state_->lock);
    state_->closed = true;
    // Swapped out so that the timers are cancelled and the handles released without the lock held.
    connections.swap(state_->connections);
    state_->late.clear();
  }
  asio::error_code ignored;
  // The pending accept now completes with an error, and its handler just closes the unused socket.
  state_->acceptor.close(ignored);
  for (auto& connection : connections) connection->cancelTimers();
  cde::CObjectAdapter* adapter = cde::CObjectAdapter::getInstance();
  // The adapter is shared by the whole process, so every registration made by the constructor is
  // undone here; a leftover one would carry over into the next test.
  adapter->removeRoute(1);
  for (uint16_t op : kLoopbackOperations) {
    adapter->removeObject(kEndpointName, op);
    adapter->removeRoute(op);
  }
  adapter->removeObject(kEndpointName, kLoopNoRoute);
}

// Asks the socket itself, so a server made with port 0 reports the port the system picked. On an
// error the endpoint is empty and the result is 0.
uint16_t RmiLoopbackServer::port() const {
  asio::error_code error;
  return state_->acceptor.local_endpoint(error).port();
}

std::vector<cdf::CHandle<cde::CRMIConnection>> RmiLoopbackServer::connections() const {
  std::lock_guard<std::mutex> guard(state_->lock);
  return state_->connections;
}

cdf::CHandle<cde::CRMIConnection> RmiLoopbackServer::lastOpen() const {
  std::lock_guard<std::mutex> guard(state_->lock);
  for (auto it = state_->connections.rbegin(); it != state_->connections.rend(); ++it) {
    if (!(*it)->isClosed()) return *it;
  }
  return cdf::CHandle<cde::CRMIConnection>();
}

std::vector<LoopbackCall> RmiLoopbackServer::calls() const {
  std::lock_guard<std::mutex> guard(state_->lock);
  return state_->calls;
}

size_t RmiLoopbackServer::lateWaiting() const {
  std::lock_guard<std::mutex> guard(state_->lock);
  return state_->late.size();
}

// The result is dispatch's own once a call was taken, so false does not only mean an empty queue.
// A call is used up even if its reply fails.
bool RmiLoopbackServer::answerLate(int32_t value) {
  std::unique_ptr<LateCall> late;
  {
    // Taking the entry under the lock means two callers cannot answer the same call; the reply
    // itself is sent after the lock is released.
    std::lock_guard<std::mutex> guard(state_->lock);
    if (state_->late.empty()) return false;
    late = std::move(state_->late.front());
    state_->late.pop_front();
  }
  cdf::CSerializeStream reply;
  cde::COutgoing outgoing;
  // The reply head goes in first, built from the saved call head, and the value follows it.
  outgoing.prepareReply(reply, late->head, cde::kReplyResult);
  reply.writeInt(value);
  late->context.status = cde::kReplyResult;
  return outgoing.dispatch(late->context, reply, late->head);
}

int RmiLoopbackServer::sendPush(const cdf::CHandle<cde::CRMIConnection>& connection, int32_t messageId,
                                int32_t payload) {
  if (!connection) return -1;
  cdf::CSerializeStream body;
  // Bit marks are off for the message type and block head and on for the payload. The client reads
  // them the same way, so moving either switch would change the bytes.
  body.setUseBitMark(false);
  cde::writeMessageType(body, cde::kMessagePush);
  cdf::CMessageBlock block;
  block.messageId = messageId;
  block.writeHead(body);
  body.setUseBitMark(true);
  body.writeInt(payload);
  cdf::CSerializeStream packed;
  cdf::writeMarkedStream(body, packed);
  return connection->send(packed.data(), packed.size());
}

}  // namespace gx::test
