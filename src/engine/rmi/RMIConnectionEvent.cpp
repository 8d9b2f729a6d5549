/*
 * Turns connection reports into sending or failing a client session's calls. A connect sends the
 * waiting calls and collects those that failed; a close or connect error goes to CIncomming. The
 * connect and error paths hold the session's send lock while they change the connecting flag.
 */
#include "engine/rmi/RMIConnectionEvent.h"

#include <mutex>

#include "engine/rmi/Communicator.h"
#include "engine/rmi/Incomming.h"
#include "engine/rmi/Outgoing.h"
#include "engine/rmi/RMIObjectBind.h"
#include "engine/rmi/RMIConnection.h"
#include "engine/rmi/Session.h"
#include "framework/util/Exception.h"

namespace cde {

void CRMIConnectionEvent::onConnected(const cdf::CHandle<CRMIConnection>& connection,
                                      const cdf::CHandle<CSession>& session) {
  auto client = clientSessionOf(session);
  if (!connection || !client) return;
  BindList failed;
  {
    std::lock_guard<cdf::CLightLock> sending(client->sendLock());
    COutgoing().sendWaitingCalls(session, connection, failed);
    cdf::CHandle<CCommunicator> communicator = client->getCommunicator();
    // Cleared under the same lock hold as the sending, so a thread that takes the send lock next
    // finds the waiting calls already handled.
    if (communicator) communicator->setConnecting(false);
  }
  // Runs after the block has released the send lock; the failures were only collected under it.
  CIncomming().failPendingCalls(session, failed, cdf::makeConnectionWriteException());
}

void CRMIConnectionEvent::onClose(const cdf::CHandle<CRMIConnection>& connection) {
  cdf::CHandle<CSession> session = connection ? connection->getSession() : nullptr;
  if (session) CIncomming().proccessCloseException(session);
}

void CRMIConnectionEvent::onError(const std::string&, const cdf::CHandle<CSession>& session, int32_t) {
  auto client = clientSessionOf(session);
  if (!client) return;
  std::lock_guard<cdf::CLightLock> sending(client->sendLock());
  CIncomming().proccessConnectException(session);
  cdf::CHandle<CCommunicator> communicator = client->getCommunicator();
  if (communicator) communicator->setConnecting(false);
}

}  // namespace cde
