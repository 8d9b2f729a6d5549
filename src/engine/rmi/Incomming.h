#pragma once
#include <cstdint>

#include "engine/rmi/Session.h"
#include "framework/util/Handle.h"

namespace cdf {
class CException;
}

namespace cde {

class CRMIObject;
class CRMIObjectBind;
struct CCallHead;

// The pending half of a call: registers it with its time-out, takes it back when
// its reply comes, and delivers every failure to its reply object exactly once.
class CIncomming {
 public:
  virtual ~CIncomming() = default;

  // Registers the call (id into head, timer armed); failures go to the reply object.
  bool prepare(const cdf::CHandle<CSession>& session, CCallHead& head, const cdf::CHandle<CRMIObjectBind>& bind);
  // Takes the call back; true only when it was pending and its timer still armed.
  bool prepareIncomming(const cdf::CHandle<CSession>& session, int32_t callId, cdf::CHandle<CRMIObjectBind>& bind);
  void backException(const cdf::CHandle<CRMIObject>& back, const cdf::CException& error);
  bool failPendingCall(const cdf::CHandle<CSession>& session, int32_t callId, const cdf::CException& error);
  void failPendingCalls(const cdf::CHandle<CSession>& session, const BindList& binds, const cdf::CException& error);
  void proccessTimeoutException(const cdf::CHandle<CRMIObjectBind>& bind);
  void proccessConnectException(const cdf::CHandle<CSession>& session);
  void proccessCloseException(const cdf::CHandle<CSession>& session);
};

}  // namespace cde
