/*
 * Keeps one communicator per endpoint text and turns its connects into RMI connections.
 * createSession finds or builds the communicator and hands out a client session, connect starts an
 * attempt, and then either createConnection wraps the new network connection or onConnectError
 * reports the failure. The communicator's lock covers its flags, handles and protocols, while the
 * manager's lock covers the endpoint table and is held while the channel table and the
 * communicators take their own locks.
 */
#include "engine/rmi/Communicator.h"

#include <cassert>
#include <vector>

#include "engine/rmi/ChannelManager.h"
#include "engine/rmi/RMIConnection.h"
#include "engine/rmi/RMIConnectionEvent.h"
#include "engine/rmi/Session.h"
#include "framework/protocol/CdfGroupProtocol.h"
#include "framework/protocol/CdfProtocol.h"
#include "framework/util/ObjectManager.h"

namespace cde {
namespace {
constexpr size_t kEndpointTableBuckets = 193;
CCommunicatorManager* gCommunicatorManager = nullptr;
}  // namespace

CCommunicator::CCommunicator()
    : protocol_(new cdf::CCdfGroupProtocol(
          kGroupLimit, new cdf::CCdfProtocol(kFrameLimit, kFrameLimit, false, kCompressThreshold, false), 0, 0)) {}

CCommunicator::~CCommunicator() = default;

void CCommunicator::setEndpoint(const std::string& endpoint) {
  cdf::CAutoLightLock guard(lock_);
  endpoint_ = endpoint;
}

void CCommunicator::setConnectionEvent(const cdf::CHandle<IRMIConnectionEvent>& event) {
  cdf::CHandle<IRMIConnectionEvent> old;
  cdf::CAutoLightLock guard(lock_);
  old = event_;
  event_ = event;
}

cdf::CHandle<IRMIConnectionEvent> CCommunicator::getConnectionEvent() {
  cdf::CAutoLightLock guard(lock_);
  return event_;
}

void CCommunicator::setSession(const cdf::CHandle<CClientSession>& session) {
  // Outlives the guard, so the previous session's handle is released after the unlock.
  cdf::CHandle<CClientSession> old;
  cdf::CAutoLightLock guard(lock_);
  old = session_;
  session_ = session;
}

cdf::CHandle<CClientSession> CCommunicator::getSession() {
  cdf::CAutoLightLock guard(lock_);
  return session_;
}

void CCommunicator::setConnecting(bool on) {
  cdf::CAutoLightLock guard(lock_);
  connecting_ = on;
}

bool CCommunicator::isConnecting() {
  cdf::CAutoLightLock guard(lock_);
  return connecting_;
}

void CCommunicator::setConnected(bool on) {
  cdf::CAutoLightLock guard(lock_);
  connected_ = on;
}

bool CCommunicator::isConnected() {
  cdf::CAutoLightLock guard(lock_);
  return connected_;
}

// Deletes the protocols held so far, so a pointer taken earlier from getProtocol is no longer
// valid. Connections already made keep working on their own clones.
void CCommunicator::setProtocols(cdf::CProtocol* protocol, cdf::CProtocol* preProtocol) {
  cdf::CAutoLightLock guard(lock_);
  protocol_.reset(protocol);
  preProtocol_.reset(preProtocol);
}

int CCommunicator::connect() {
  cdf::CAutoLightLock guard(lock_);
  if (connecting_) return 0;
  if (endpoint_.empty()) return -1;
  cdf::ConnectState state;
  cdf::splitHostPort(state, endpoint_);
  // Set before the attempt starts, so later calls return 0 instead of starting a second one. Only
  // a result of -1 clears it here; otherwise it stays set until setConnecting(false), which
  // onConnectError calls.
  connecting_ = true;
  connected_ = false;
  int result;
  try {
    result = cdf::INetConnector::connect(state, 0);
  } catch (const cdf::CException&) {
    result = -1;  // the connector was closed
  }
  if (result == -1) connecting_ = false;
  return result;
}

bool CCommunicator::createConnection(const cdf::CHandle<cdf::INetConnectionImpl>& impl,
                                     cdf::CHandle<cdf::INetConnection>& out) {
  cdf::CHandle<CRMIConnection> connection;
  {
    // Cloning under the lock keeps setProtocols from deleting a protocol halfway through. The
    // scope ends before getConnectionEvent and getSession, which take the same lock themselves.
    cdf::CAutoLightLock guard(lock_);
    if (!protocol_) return false;
    connection = new CRMIConnection(protocol_->clone(), preProtocol_ ? preProtocol_->clone() : nullptr,
                                    kConnectionFlags);
    connection->setEndpoint(endpoint_);
  }
  connection->setClient(true);
  connection->setImpl(impl);
  connection->setConnectionEvent(getConnectionEvent());
  connection->setSession(getSession());
  impl->setRecvSize(recvSize_);
  impl->setSendSize(sendSize_);
  out = connection;
  return true;
}

// The event hears of the error before the flags drop, so while connecting_ is still set a
// connect() made inside onError returns 0 and starts nothing. Swallowing exceptions ensures that
// the flags are reset even when the handler throws.
void CCommunicator::onConnectError(int32_t code, int) {
  cdf::CHandle<IRMIConnectionEvent> event = getConnectionEvent();
  assert(event && "connectionEvent");
  if (event) {
    try {
      event->onError(endpoint_, getSession(), code);
    } catch (...) {
    }
  }
  setConnecting(false);
  setConnected(false);
}

CCommunicatorManager* CCommunicatorManager::getInstance() {
  cdf::CAutoLightLock guard(cdf::CObjectManager::lock());
  if (!gCommunicatorManager) gCommunicatorManager = new CCommunicatorManager();
  return gCommunicatorManager;
}

void CCommunicatorManager::destroyInstance() {
  CCommunicatorManager* doomed;
  {
    cdf::CAutoLightLock guard(cdf::CObjectManager::lock());
    doomed = gCommunicatorManager;
    gCommunicatorManager = nullptr;
  }
  // Deleted after the unlock because the destructor runs closeAll, which closes sessions and
  // connectors. A later getInstance builds a new manager.
  delete doomed;
}

CCommunicatorManager::CCommunicatorManager() : table_(kEndpointTableBuckets) { table_.max_load_factor(1.0f); }

CCommunicatorManager::~CCommunicatorManager() { closeAll(); }

// The channel id is looked up first, then the endpoint. If the endpoint's communicator already
// holds the session of channel 3, asking for channel 7 returns that session, and 7 gets no channel
// entry. The result is false only when the channel's session is not a client session. The event is
// used just for a new communicator; an existing one keeps its own.
bool CCommunicatorManager::createSession(int32_t channelId, const std::string& endpoint,
                                         cdf::CHandle<CClientSession>& out,
                                         const cdf::CHandle<IRMIConnectionEvent>& event) {
  cdf::CAutoLightLock guard(lock_);
  cdf::CHandle<CSession> known = CChannelManager::getInstance().findChannel(channelId);
  if (known) {
    out = cdf::CHandle<CClientSession>::dynamicCast(known);
    return static_cast<bool>(out);
  }
  cdf::CHandle<CCommunicator>& slot = table_[endpoint];
  if (!slot) {
    cdf::CHandle<CCommunicator> communicator(new CCommunicator());
    communicator->setEndpoint(endpoint);
    communicator->setConnectionEvent(event);
    communicator->init();
    // Filled last: if a step above throws, the slot stays empty and the next call for this
    // endpoint builds a new communicator.
    slot = communicator;
  }
  cdf::CHandle<CCommunicator> communicator = slot;
  out = communicator->getSession();
  if (!out) {
    cdf::CHandle<CClientSession> session(new CClientSession());
    // Must precede addChannel, which files the session under the id it reads from it.
    session->setChannelId(channelId);
    session->setCommunicator(communicator);
    CChannelManager::getInstance().addChannel(session);
    out = session;
  }
  return true;
}

bool CCommunicatorManager::removeEndpoint(const std::string& endpoint, cdf::CHandle<CCommunicator>& out) {
  cdf::CAutoLightLock guard(lock_);
  auto it = table_.find(endpoint);
  if (it == table_.end()) return false;
  // Taken before the erase, so the communicator stays alive for the closing steps and for the
  // caller. When the endpoint is unknown, out is left as it was.
  out = it->second;
  table_.erase(it);
  cdf::CHandle<CClientSession> session = out->getSession();
  if (session) {
    CChannelManager::getInstance().removeChannel(session->getChannelId());
    session->close();
  }
  // The connector holds its owner until closed: let it go, nothing connects here
  // any more.
  out->close();
  return true;
}

bool CCommunicatorManager::closeAll() {
  std::unordered_map<std::string, cdf::CHandle<CCommunicator>> taken;
  {
    cdf::CAutoLightLock guard(lock_);
    // Emptying the table under the lock lets the closes below run without it, and a second
    // closeAll finds nothing left to close.
    taken.swap(table_);
  }
  for (auto& entry : taken) {
    cdf::CHandle<CClientSession> session = entry.second->getSession();
    entry.second->setSession(nullptr);
    // The session and its keep-alive proxy, and the communicator and its
    // connector, hold each other: closing both lets them go.
    if (session) session->close();
    entry.second->close();
  }
  return true;
}

cdf::CHandle<CCommunicator> CCommunicatorManager::findCommunicator(const std::string& endpoint) {
  cdf::CAutoLightLock guard(lock_);
  auto it = table_.find(endpoint);
  return it == table_.end() ? cdf::CHandle<CCommunicator>() : it->second;
}

}  // namespace cde
