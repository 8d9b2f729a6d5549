/*
 * Keeps the live-object counts in step with construction and destruction, and holds a proxy's
 * session. A proxy raises both counters, because its base constructor runs too.
 */
#include "engine/rmi/RMIObject.h"

#include "engine/rmi/RMICounters.h"
#include "engine/rmi/Session.h"

namespace cde {

CRMIObject::CRMIObject() { ++rmiObjectCounter().count; }

CRMIObject::~CRMIObject() { --rmiObjectCounter().count; }

int32_t CRMIObject::__dispatch(const CCallHead&, CContext&, cdf::CSerializeStream&, cdf::CSerializeStream&) {
  // Neither result nor time-out, so __back handles it as an exception.
  return 4;
}

CRMIProxyObject::CRMIProxyObject() { ++rmiProxyObjectCounter().count; }

CRMIProxyObject::~CRMIProxyObject() { --rmiProxyObjectCounter().count; }

void CRMIProxyObject::setSession(const cdf::CHandle<CSession>& session) { session_ = session; }

cdf::CHandle<CSession> CRMIProxyObject::getSession() { return session_; }

}  // namespace cde
