/*
 * Carries one call from binding to outcome. For an outgoing call, bindCall stores the reply object
 * and session, and __back later turns the reply status into onResponse or onException. For a
 * received call, backException builds an exception reply and sends it through the session. The
 * binding owns its packed request until takeRequest, and its last release returns it to the pool
 * if it is pooled.
 */
#include "engine/rmi/RMIObjectBind.h"

#include "engine/rmi/Context.h"
#include "engine/rmi/Incomming.h"
#include "engine/rmi/Outgoing.h"
#include "engine/rmi/RMICounters.h"
#include "engine/rmi/RMIObject.h"
#include "engine/rmi/RMIConnection.h"
#include "engine/rmi/Session.h"
#include "framework/serialize/SerializeStream.h"

namespace cde {
namespace {
using BindStreamPool = cdf::CObjectPool<cdf::CSerializeStream, cdf::CLightLock>;
}  // namespace

CRMIObjectBind::CRMIObjectBind() : CRMIObjectBind(cdf::CDateTime::now()) {}

CRMIObjectBind::CRMIObjectBind(const cdf::CDateTime& stamp) : stamp_(stamp) { ++rmiObjectBindCounter().count; }

CRMIObjectBind::~CRMIObjectBind() {
  BindStreamPool::instance().deleteObject(request_);
  --rmiObjectBindCounter().count;
}

void CRMIObjectBind::setRMIObject(const cdf::CHandle<CRMIObject>& object) { object_ = object; }

void CRMIObjectBind::setRMIObject(cdf::CHandle<CRMIObject>&& object) { object_ = std::move(object); }

void CRMIObjectBind::bindCall(cdf::CHandle<CRMIObject>&& object, const cdf::CHandle<CSession>& session) {
  setPooled(true);
  state_ = 1;
  object_ = std::move(object);
  session_ = session;
}

cdf::CHandle<CRMIObject> CRMIObjectBind::getRMIObject() const { return object_; }

void CRMIObjectBind::setSession(const cdf::CHandle<CSession>& session) { session_ = session; }

cdf::CHandle<CSession> CRMIObjectBind::getSession() const { return session_; }

void CRMIObjectBind::setRequest(cdf::CSerializeStream* request) {
  // Setting the held stream again must change nothing; otherwise it would go back to the pool
  // while still in use here.
  if (request == request_) return;
  BindStreamPool::instance().deleteObject(request_);
  request_ = request;
}

cdf::CSerializeStream* CRMIObjectBind::takeRequest() {
  // Ownership passes to the caller. Clearing the field keeps the destructor, reset and setRequest
  // from giving the same stream back as well.
  cdf::CSerializeStream* request = request_;
  request_ = nullptr;
  return request;
}

void CRMIObjectBind::handleTimeout(const cdf::CDateTime&, const void*) {
  CIncomming().proccessTimeoutException(cdf::CHandle<CRMIObjectBind>(this));
}

void CRMIObjectBind::__back(CContext& context, cdf::CSerializeStream& stream) {
  stream.setUseBitMark(true);
  CRMIObject& object = *object_;  // throws for a binding without reply object
  // A time-out has no body to read, so the stream is left alone.
  if (context.status == kReplyTimeOut) {
    object.onException(cdf::makeTimeOutException());
    return;
  }
  // A failure while reading the reply or inside onResponse reaches onException in
  // place of the reply; what onException itself throws goes to the caller.
  if (context.status == kReplyResult) {
    try {
      object.onResponse(stream);
      return;
    } catch (const cdf::CException& error) {
      object.onException(error);
    } catch (const cdf::CLangException& error) {
      object.onException(error.asException());
    }
    return;
  }
  // Reading the exception can itself fail; that failure then takes its place, so the reply object
  // still hears of one.
  cdf::CException failure;
  try {
    stream.readException(failure);
  } catch (const cdf::CException& error) {
    failure = error;
  } catch (const cdf::CLangException& error) {
    failure = error.asException();
  }
  object.onException(failure);
}

void CRMIObjectBind::backException(const cdf::CException& error) {
  cdf::CPoolGuard<cdf::CSerializeStream> stream;
  // The type and head are written raw, and bit marks go on only for the body, matching __back,
  // which turns them on before reading it.
  writeMessageType(*stream, kMessageReply);
  writeReplyHead(*stream, CReplyHead{getCallId(), kReplyException});
  stream->setUseBitMark(true);
  stream->writeException(error);
  sendReply(*stream, kReplyException);
}

void CRMIObjectBind::sendReply(cdf::CSerializeStream& stream, int32_t status) {
  // The session is dropped after the dispatch below, so a second reply through this binding does
  // nothing.
  if (!session_) return;
  CContext context;
  context.session = session_;
  context.connection = session_->getConnection();
  context.status = status;
  context.callId = getCallId();
  context.time = stamp_;
  COutgoing().dispatch(context, stream, head_);
  session_.release();
}

bool CRMIObjectBind::release() {
  // Read before the base release, which may delete this object and leave no member to read.
  const bool pooled = isPooled();
  if (!cdf::CRefShared::release()) return false;
  // Not pooled: the base has deleted this binding already.
  if (pooled) CRMIObjectBindPool::instance().deleteObject(this);
  return true;
}

void CRMIObjectBind::reset() {
  // Clears what ties the binding to its last call. state_ stays as it was; bindCall sets it to 1
  // on the next use.
  callId_.set(0);
  oneWay_ = 0;
  object_.release();
  if (request_) setRequest(nullptr);
  extra_.release();
  session_.release();
}

}  // namespace cde
