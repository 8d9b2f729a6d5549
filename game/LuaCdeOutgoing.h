#pragma once
// The scripts' outgoing calls: perpareInvoke names the handlers, the session and
// the operation and writes the call head into the shared script stream; the
// script writes the arguments; invokeAsyncInAMIF sends what the stream holds and
// empties the object for the next call. Main thread only.
#include <cstdint>
#include <string>

#include "engine/rmi/Context.h"
#include "engine/rmi/Outgoing.h"
#include "engine/rmi/RMIHeads.h"
#include "framework/util/Handle.h"

namespace cde {
class CClientSession;
class CRMIObjectBind;
}  // namespace cde

class CLuaCdeOutgoing : public cde::COutgoing {
 public:
  CLuaCdeOutgoing();
  ~CLuaCdeOutgoing() override;

  // The process-wide object, made on first use (null when memory is short).
  static CLuaCdeOutgoing* getInstance();

  // Handler ids 0 mean none; with both 0 nothing is prepared. The object owns the
  // ids it is given: they are forgotten with the call's reply object, or at once
  // when no call can be prepared for them.
  void perpareInvoke(int32_t responseHandler, int32_t exceptionHandler, int32_t sessionId, uint16_t operation);
  // Sends the prepared call, or runs "SessionManager:invokeError()" when there is
  // none; then clears.
  void invokeAsyncInAMIF();
  void clear();
  // Checks the session and forgets the handler id; sends nothing.
  void invokeAsyncInAMIO(int32_t responseHandler, int32_t sessionId, const std::string& text);

  bool hasCall() const { return static_cast<bool>(session_); }
  const cde::CCallHead& head() const { return head_; }

 private:
  cdf::CHandle<cde::CRMIObjectBind> bind_;
  cdf::CHandle<cde::CClientSession> session_;
  cde::CCallHead head_;
  cde::CContext context_;
};
