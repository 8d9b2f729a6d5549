#include "engine/rmi/Incomming.h"

#include "engine/rmi/RMIConfig.h"
#include "engine/rmi/RMIHeads.h"
#include "engine/rmi/RMIObject.h"
#include "engine/rmi/RMIObjectBind.h"
#include "framework/reactor/Reactor.h"
#include "framework/util/Exception.h"

namespace cde {
namespace {
// Whether the call's time-out timer was still armed (and is now cancelled): the
// one test that lets exactly one outcome reach the reply object.
bool disarmCallTimer(const cdf::CHandle<CRMIObjectBind>& bind) {
  return cdf::CReactor::getInstance()->cancel(bind.get(), nullptr) > 0;
}
}  // namespace

bool CIncomming::prepare(const cdf::CHandle<CSession>& session, CCallHead& head,
                         const cdf::CHandle<CRMIObjectBind>& bind) {
  const int32_t callId = session->registerCall(bind);
  head.callId = callId;
  cdf::CException record("", 20000);
  if (callId >= 1) {
    const int64_t timeout = CRMIConfig::getInstance()->getIncomingTimeout();
    const int scheduled = cdf::CReactor::getInstance()->schedule(cdf::CHandle<cdf::IEventHandler>(bind.get()), nullptr,
                                                                 cdf::CInterval(timeout), cdf::CInterval(0));
    if (scheduled != -1) {
      bind->setCallId(callId);
      return true;
    }
    session->removeCall(callId);
    record = cdf::CException("CRMIUserException schedule time exception", 20000);
  } else {
    record = cdf::CException("CRMIUserException insert back object exception", 20000);
  }
  backException(bind->getRMIObject(), record);
  return true;
}

bool CIncomming::prepareIncomming(const cdf::CHandle<CSession>& session, int32_t callId,
                                  cdf::CHandle<CRMIObjectBind>& bind) {
  if (!session->takeCall(callId, bind)) return false;
  return disarmCallTimer(bind);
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
  session->takeAllPendingCalls(calls);
  for (const auto& bind : calls) {
    if (disarmCallTimer(bind)) backException(bind->getRMIObject(), cdf::makeConnectionClosedException());
  }
}

}  // namespace cde
