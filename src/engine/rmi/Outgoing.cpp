#include "engine/rmi/Outgoing.h"

#include <mutex>

#include "engine/rmi/Communicator.h"
#include "engine/rmi/Context.h"
#include "engine/rmi/Incomming.h"
#include "engine/rmi/RMIConnection.h"
#include "engine/rmi/RMIHeads.h"
#include "engine/rmi/RMIObject.h"
#include "engine/rmi/RMIObjectBind.h"
#include "framework/alloc/ObjectPool.h"
#include "framework/serialize/SerializeStream.h"

namespace cde {
namespace {
using OutgoingStreamPool = cdf::CObjectPool<cdf::CSerializeStream, cdf::CLightLock>;

cdf::CSerializeStream* packRequest(cdf::CSerializeStream& stream) {
  cdf::CSerializeStream* packed = OutgoingStreamPool::instance().newObject();
  cdf::writeMarkedStream(stream, *packed);
  return packed;
}

// The client session behind a handle the caller holds: no count changes.
CClientSession* clientOf(const cdf::CHandle<CSession>& session) {
  return session && session->isClient() ? static_cast<CClientSession*>(session.get()) : nullptr;
}

// Sends a packed request and hands the stream back to its pool.
int sendPacked(const cdf::CHandle<CRMIConnection>& connection, cdf::CSerializeStream* packed, int32_t callId) {
  const int result = connection->send(packed->data(), packed->size(), callId);
  OutgoingStreamPool::instance().deleteObject(packed);
  return result;
}

CRMIObjectBind* newPooledBind() {
  CRMIObjectBind* bind = CRMIObjectBindPool::instance().newObject();
  bind->setPooled(true);
  bind->setState(1);
  return bind;
}

// Starts the session's connect unless one is running; -1 when it could not start.
int connectFor(const cdf::CHandle<CClientSession>& client) {
  cdf::CHandle<CCommunicator> communicator = client->getCommunicator();
  if (!communicator || communicator->isConnecting()) return 0;
  return communicator->connect();
}

// A call of a client session without connection, under its send lock: parked
// until the connect, so a connection made meanwhile cannot miss it.
void outgoingPark(CClientSession* client, std::unique_lock<cdf::CLightLock>& sending,
                  const cdf::CHandle<CSession>& session, CCallHead& head, cdf::CSerializeStream& stream,
                  const cdf::CHandle<CRMIObjectBind>& bind) {
  bind->setRequest(packRequest(stream));
  client->setCallsParked(true);
  if (!client->parkCall(bind)) {
    sending.unlock();
    CIncomming().failPendingCall(
        session, head.callId,
        cdf::CException("cde::CConnectionConnectException push wait to send message error", 20000));
    return;
  }
  // A connection coming up sends the call with the parked ones: no second connect.
  if (!client->hasConnection() && connectFor(cdf::CHandle<CClientSession>(client)) == -1) {
    CIncomming().failPendingCall(session, head.callId, cdf::makeConnectionNotConnectException());
  }
}

// invokeAsyncBack, here so invoke (every call's road) has it inline.
inline void outgoingSendWithReply(CContext& context, CCallHead& head, cdf::CSerializeStream& stream,
                                  const cdf::CHandle<CRMIObjectBind>& bind) {
  // No free call id: the reply object has heard of it, and nothing goes out.
  if (head.callId < 0) return;
  const cdf::CHandle<CSession>& session = context.session;
  // The connection is the caller's context's whenever that is the one to send on
  // (the caller holds it): no handle of its own then.
  CRMIConnection* target = nullptr;
  cdf::CHandle<CRMIConnection> held;
  if (CClientSession* client = clientOf(session)) {
    target = client->connectionToSendOn(context.connection);
    if (!target) {
      // Parked calls may still be going out: the send lock puts this one after them.
      std::unique_lock<cdf::CLightLock> sending(client->sendLock());
      target = client->connectionHeldBy(context.connection, held);
      if (!target) {
        outgoingPark(client, sending, session, head, stream, bind);
        return;
      }
    }
  } else {
    target = context.connection.get();
    if (!target) {
      held = session->getConnection();
      target = held.get();
    }
    if (!target) {
      CIncomming().failPendingCall(
          session, head.callId,
          cdf::CException("cde::CConnectionConnectException server session not have connection!", 20000));
      return;
    }
  }
  if (target->sendMarked(stream, head.callId) == -1) {
    CIncomming().failPendingCall(session, head.callId, cdf::makeConnectionWriteException());
  }
}

}  // namespace

void COutgoing::perpareInvoke(CContext& context, cdf::CSerializeStream& stream, CCallHead& head,
                              const cdf::CHandle<CRMIObject>& back, cdf::CHandle<CRMIObjectBind>& bind,
                              int32_t messageType) {
  perpareInvoke(context, stream, head, cdf::CHandle<CRMIObject>(back), bind, messageType);
}

void COutgoing::perpareInvoke(CContext& context, cdf::CSerializeStream& stream, CCallHead& head,
                              cdf::CHandle<CRMIObject>&& back, cdf::CHandle<CRMIObjectBind>& bind,
                              int32_t messageType) {
  head.flag = 1;
  if (back) {
    CRMIObjectBind* taken = CRMIObjectBindPool::instance().newObject();
    taken->bindCall(std::move(back), context.session);
    bind = taken;
    CIncomming().prepare(context.session, head, bind);
  } else {
    head.callId = 0;
  }
  if (messageType == kMessagePush) {
    writeMessageType(stream, messageType);
  } else {
    writeCallPacketHead(stream, messageType, head);
  }
  stream.setUseBitMark(true);
}

void COutgoing::invoke(CContext& context, CCallHead& head, cdf::CSerializeStream& stream,
                       const cdf::CHandle<CRMIObjectBind>& bind) {
  (void)*context.session;  // a call needs a session: an empty handle throws
  CClientSession* client = clientOf(context.session);
  if (client && client->filtersCalls()) {
    cdf::CHandle<ICallFilter> filter = client->getCallFilter();
    if (filter && !filter->filter(head, context, bind ? bind->getRMIObject() : nullptr)) return;
  }
  if (bind) {
    outgoingSendWithReply(context, head, stream, bind);
  } else {
    invokeOneway(context.session, head, stream, kMessageCall);
  }
}

void COutgoing::invokeAsyncBack(CContext& context, CCallHead& head, cdf::CSerializeStream& stream,
                                const cdf::CHandle<CRMIObjectBind>& bind) {
  outgoingSendWithReply(context, head, stream, bind);
}

void COutgoing::invokeOneway(const cdf::CHandle<CSession>& session, CCallHead& head, cdf::CSerializeStream& stream,
                             int32_t) {
  cdf::CSerializeStream* packed = packRequest(stream);
  cdf::CHandle<CRMIConnection> connection = session->getConnection();
  auto client = clientSessionOf(session);
  if (client && !client->connectionToSendOn(connection)) {
    // Parked calls may still be going out: the send lock puts this one after them.
    std::unique_lock<cdf::CLightLock> sending(client->sendLock());
    connection.release();
    if (!client->connectionHeldBy(cdf::CHandle<CRMIConnection>(), connection)) {
      cdf::CHandle<CRMIObjectBind> bind = newPooledBind();
      bind->setRequest(packed);
      client->setCallsParked(true);
      client->parkCall(bind);
      if (!client->hasConnection()) connectFor(client);
      return;
    }
  }
  if (!connection) {
    OutgoingStreamPool::instance().deleteObject(packed);  // a server session drops it
    return;
  }
  sendPacked(connection, packed, 0);
}

void COutgoing::sendWaitingCalls(const cdf::CHandle<CSession>& session, const cdf::CHandle<CRMIConnection>& connection,
                                 BindList& failed) {
  BindList calls;
  session->takeWaitingCalls(calls);
  for (auto& bind : calls) {
    cdf::CSerializeStream* request = bind->takeRequest();
    const int result = request ? sendPacked(connection, request, bind->getCallId()) : -1;
    if (result == -1 && bind->getCallId() != 0) failed.push_back(bind);
  }
  // Under the send lock (the caller's): no call was parked since the take, and
  // new calls may now go out on the connection.
  if (CClientSession* client = clientOf(session)) {
    client->setCallsParked(false);
    client->openForCalls(connection.get());
  }
}

bool COutgoing::dispatch(CContext& context, cdf::CSerializeStream& reply, const CCallHead& head) {
  if (head.callId <= 0 || !context.connection) return true;
  return sendPacked(context.connection, packRequest(reply), head.callId) != -1;
}

void COutgoing::prepareReply(cdf::CSerializeStream& stream, const CCallHead& head, int32_t status) {
  writeMessageType(stream, kMessageReply);
  writeReplyHead(stream, CReplyHead{head.callId, status});
  stream.setUseBitMark(true);
}

}  // namespace cde
