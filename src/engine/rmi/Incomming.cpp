#include "engine/rmi/Incomming.h"

#include "engine/rmi/RMIConfig.h"
#include "engine/rmi/RMIHeads.h"
#include "engine/rmi/RMIObject.h"
#include "engine/rmi/RMIObjectBind.h"
#include "framework/util/Exception.h"

namespace cde {

namespace {

// No call id was free: the reply object hears of it at once. Kept off the
// call's road, so the road's frame stays small.
__attribute__((noinline, cold)) void refuseUnregisteredCall(CIncomming& incomming,
                                                            const cdf::CHandle<CRMIObjectBind>& bind) {
  incomming.backException(bind->getRMIObject(), cdf::CException("CRMIUserException insert back object exception", 20000));
}

}  // namespace

// The call's time-out is armed in the session's deadlines: one reactor timer per
// session, not one per call. Taking the call out of the session disarms it, and
// whether it was still armed is the one test that lets exactly one outcome reach
// the reply object.
bool CIncomming::prepare(const cdf::CHandle<CSession>& session, CCallHead& head,
                         const cdf::CHandle<CRMIObjectBind>& bind) {
  const int64_t timeout = CRMIConfig::getInstance()->getIncomingTimeout();
  const int64_t deadline = cdf::CDateTime::deadlineBaseMs() + timeout;
  const int32_t callId = session->registerCall(bind, deadline);
  head.callId = callId;
  if (__builtin_expect(callId >= 1, 1)) {
    bind->setCallId(callId);
    return true;
  }
  refuseUnregisteredCall(*this, bind);
  return true;
}

bool CIncomming::prepareIncomming(const cdf::CHandle<CSession>& session, int32_t callId,
                                  cdf::CHandle<CRMIObjectBind>& bind) {
  bool armed = false;
  return session->takeCall(callId, bind, armed) && armed;
}

void CIncomming::backException(const cdf::CHandle<CRMIObject>& back, const cdf::CException& error) {
  if (!back) return;
  try {
    back->onException(error);
  } catch (...) {
  }
}

bool CIncomming::failPendingCall(const cdf::CHandle<CSession>& session, int32_t callId, const cdf::CException& error) {
  cdf::CHandle<CRMIObjectBind> bind;
  if (!prepareIncomming(session, callId, bind)) return false;
  backException(bind->getRMIObject(), error);
  return true;
}

void CIncomming::failPendingCalls(const cdf::CHandle<CSession>& session, const BindList& binds,
                                  const cdf::CException& error) {
  for (const auto& bind : binds) failPendingCall(session, bind->getCallId(), error);
}

void CIncomming::proccessTimeoutException(const cdf::CHandle<CRMIObjectBind>& bind) {
  cdf::CHandle<CSession> session = bind->getSession();
  if (session) session->removeCall(bind->getCallId());
  backException(bind->getRMIObject(), cdf::makeTimeOutException());
}

void CIncomming::proccessConnectException(const cdf::CHandle<CSession>& session) {
  BindList calls;
  session->takeWaitingCalls(calls);
  for (const auto& bind : calls) {
    failPendingCall(session, bind->getCallId(), cdf::makeConnectionNotConnectException());
  }
}

void CIncomming::proccessCloseException(const cdf::CHandle<CSession>& session) {
  BindList calls;
  std::vector<bool> armed;
  session->takeAllPendingCalls(calls, armed);
  size_t i = 0;
  for (const auto& bind : calls) {
    if (armed[i++]) backException(bind->getRMIObject(), cdf::makeConnectionClosedException());
  }
}

}  // namespace cde
