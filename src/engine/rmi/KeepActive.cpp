/*
 * Implements both ends of the keep-alive call: the servant side checks the operation number and
 * runs keepActive, and the proxy side sends the call through COutgoing. The request carries no
 * arguments, so neither end writes to or reads from a stream here.
 */
#include "engine/rmi/KeepActive.h"

#include "engine/rmi/Context.h"
#include "engine/rmi/Outgoing.h"
#include "engine/rmi/RMIConnection.h"
#include "engine/rmi/RMIHeads.h"
#include "engine/rmi/RMIObjectBind.h"
#include "engine/rmi/Session.h"
#include "framework/alloc/ObjectPool.h"
#include "framework/serialize/SerializeStream.h"

namespace Engine::RMI {

const char* const IKeepActive::kOperationName = "keepActive";

int32_t IKeepActive::__dispatch(const cde::CCallHead& head, cde::CContext&, cdf::CSerializeStream&,
                                cdf::CSerializeStream&) {
  if (head.operation != kOperation) return 4;
  keepActive();
  return cde::kReplyResult;
}

// Records the interface and operation names under the operation number.
IKeepActiveImpl::IKeepActiveImpl() { operations_[kOperation] = {"IKeepActive", kOperationName}; }

}  // namespace Engine::RMI

namespace cde_proxy::Engine::RMI {

const char* const IKeepActive::kOperationName = "keepActive";

void IKeepActive::keepActive(const cdf::CHandle<cde::CRMIObject>& back) {
  cde::CContext context;
  context.session = getSession();
  if (!context.session) return;  // the session has closed
  context.connection = context.session->getConnection();
  cdf::CPoolGuard<cdf::CSerializeStream, cdf::CLightLock> stream;
  cde::CCallHead head;
  head.operation = ::Engine::RMI::IKeepActive::kOperation;
  cdf::CHandle<cde::CRMIObjectBind> bind;
  cde::COutgoing outgoing;
  // Has to run before invoke, which is given the same context, head, stream and bind. The stream
  // goes in without any argument written to it.
  outgoing.perpareInvoke(context, *stream, head, back, bind, cde::kMessageCall);
  outgoing.invoke(context, head, *stream, bind);
}

}  // namespace cde_proxy::Engine::RMI
