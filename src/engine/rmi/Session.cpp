/*
 * Keeps the calls and the connection of one peer together while connections come and go. A
 * registered call sits in a table under its id, and taking it removes it, so a reply, a removal
 * and a time-out cannot all complete the same call. Calls made without a connection are kept apart
 * until takeWaitingCalls hands them over. The lock guards these tables and the connection, while
 * flushes, timer arming and time-out callbacks run after it is released, on handles taken out
 * under it. When its connection closes, a server session closes or goes offline, but a client
 * session only drops the connection.
 */
#include "engine/rmi/Session.h"

#include <climits>

#include "engine/rmi/CallDeadlines.h"
#include "engine/rmi/ChannelManager.h"
#include "engine/rmi/Communicator.h"
#include "engine/rmi/Incomming.h"
#include "engine/rmi/KeepActive.h"
#include "engine/rmi/RMIConnection.h"
#include "engine/rmi/RMICounters.h"
#include "engine/rmi/RMIObject.h"
#include "engine/rmi/RMIObjectBind.h"
#include "engine/rmi/SessionManager.h"
#include "framework/reactor/Reactor.h"

namespace cde {
namespace {
constexpr int32_t kSessionCloseDelayMs = 500;
}  // namespace

CSession::CSession(bool isClient) : isClient_(isClient), deadlines_(new CCallDeadlines(this)) {
  ++sessionCounter().count;
}

// The deadlines object holds a plain pointer to this session and is itself counted by handles, so
// it may outlive the session and must be cut off first.
CSession::~CSession() {
  deadlines_->detach();
  --sessionCounter().count;
}

namespace {
// Steps to the next positive id: 0 gives 1, 41 gives 42, and INT32_MAX or a negative id gives 1.
int32_t sessionNextCallId(int32_t id) { return (id < 0 || id == INT32_MAX) ? 1 : id + 1; }
}  // namespace

// Needs lock_ held. The search goes on from the last id instead of reusing the lowest free one:
// with lastCallId_ at 7 and call 8 still pending, it returns 9. It ends on coming back to the
// start id; a start of 0 is never reached again, so there the try count ends it.
inline int32_t CSession::registerLocked(const cdf::CHandle<CRMIObjectBind>& bind, bool armed) {
  const int32_t start = lastCallId_;
  int32_t candidate = sessionNextCallId(start);
  // Ids count up and calls complete: the next one is nearly always free. Else every
  // positive id is tried at most once.
  for (int64_t tries = 0; candidate != start && tries < INT32_MAX; ++tries) {
    lastCallId_ = candidate;
    if (!pendingCalls_.contains(candidate)) {
      // Ids come round again after a wrap, so each registration also gets a serial that tells it
      // from an earlier call with the same id.
      pendingCalls_.insert(candidate, bind, armed, ++callSerial_);
      if (armed) ++armedCalls_;
      return candidate;
    }
    candidate = sessionNextCallId(candidate);
  }
  return -1;
}

int32_t CSession::registerCall(const cdf::CHandle<CRMIObjectBind>& bind) {
  cdf::CAutoLightLock guard(lock_);
  return registerLocked(bind, false);
}

int32_t CSession::registerCall(const cdf::CHandle<CRMIObjectBind>& bind, int64_t deadlineMs) {
  int64_t armAt = 0;
  bool replace = false;
  int32_t callId;
  {
    cdf::CAutoLightLock guard(lock_);
    callId = registerLocked(bind, true);
    if (callId < 1) return callId;
    // callSerial_ is still this call's serial, because the lock has been held since
    // registerLocked. A false result means the timer needs no arming; otherwise arm follows
    // outside the lock.
    if (!deadlines_.get()->add(deadlineMs, callId, callSerial_, pendingCalls_, armedCalls_, armAt, replace)) {
      return callId;
    }
  }
  deadlines_.get()->arm(armAt, replace);
  return callId;
}

bool CSession::takeCall(int32_t callId, cdf::CHandle<CRMIObjectBind>& out) {
  bool armed;
  return takeCall(callId, out, armed);
}

bool CSession::removeCall(int32_t callId) {
  cdf::CHandle<CRMIObjectBind> dropped;
  return takeCall(callId, dropped);
}

void CSession::expireCalls() {
  std::vector<cdf::CHandle<CRMIObjectBind>> due;
  int64_t rearmAt = 0;
  bool rearm;
  {
    cdf::CAutoLightLock guard(lock_);
    // The callback runs with the lock held, so it uses takeLocked, not takeCall, which would lock
    // again. A call that is no longer pending is skipped and gets no time-out.
    rearm = deadlines_->popDue(
        pendingCalls_,
        [&](int32_t callId) {
          CPendingCallTable::Entry entry;
          if (takeLocked(callId, entry)) due.push_back(std::move(entry.bind));
        },
        rearmAt);
  }
  if (rearm) deadlines_->arm(rearmAt, false);
  // The lock is released by now, so code reached from the exception may register or remove calls
  // on this session.
  for (auto& bind : due) CIncomming().backException(bind->getRMIObject(), cdf::makeTimeOutException());
}

bool CSession::parkCall(const cdf::CHandle<CRMIObjectBind>& bind) {
  cdf::CAutoLightLock guard(lock_);
  const int32_t callId = bind->getCallId();
  // Without an id or a reply to come there is no pending entry to check, so the call just queues
  // in call order.
  if (callId == 0 || bind->getOneWay() != 0) {
    waitingCalls_.push_back(bind);
    return true;
  }
  // The call may have completed, for example by time-out, before it got here; parking it then
  // would send a finished call.
  if (!pendingCalls_.contains(callId)) return false;
  parkedCalls_[callId] = bind;
  return true;
}

// Parked calls stay in pendingCalls_, since their replies are still to come; only the parked
// handles are cleared.
void CSession::takeWaitingCalls(BindList& out) {
  cdf::CAutoLightLock guard(lock_);
  for (auto& [callId, bind] : parkedCalls_) {
    if (pendingCalls_.contains(callId)) out.push_back(bind);
  }
  parkedCalls_.clear();
  out.splice(out.end(), waitingCalls_);
}

// Appends one flag and one binding per call in the same order, so the two outputs match by index
// only if they start out equally long. Calls in waitingCalls_ are left alone. The parked handles
// are swapped into a local and released after the lock.
void CSession::takeAllPendingCalls(BindList& out, std::vector<bool>& armed) {
  std::vector<CPendingCallTable::Entry> taken;
  std::map<int32_t, cdf::CHandle<CRMIObjectBind>> parked;
  {
    cdf::CAutoLightLock guard(lock_);
    pendingCalls_.takeAll(taken);
    parked.swap(parkedCalls_);
    armedCalls_ = 0;
    deadlines_->clear();
  }
  for (auto& entry : taken) {
    armed.push_back(entry.armed);
    out.push_back(std::move(entry.bind));
  }
}

void CSession::takeAllPendingCalls(BindList& out) {
  std::vector<bool> armed;
  takeAllPendingCalls(out, armed);
}

bool CSession::setConnection(const cdf::CHandle<CRMIConnection>& connection) {
  // Declared before the guard, so the old connection's handle is released after the lock;
  // destroying a connection under it could run code that needs the lock.
  cdf::CHandle<CRMIConnection> old;
  cdf::CAutoLightLock guard(lock_);
  old = connection_;
  connection_ = connection;
  // A client session's new connection takes new calls only once the calls parked
  // before it went out (openForCalls).
  connectionNow_.store(isClient_ ? nullptr : connection_.get(), std::memory_order_release);
  return true;
}

bool CSession::hasConnection() {
  cdf::CAutoLightLock guard(lock_);
  return static_cast<bool>(connection_);
}

cdf::CHandle<CRMIConnection> CSession::getConnection() {
  cdf::CAutoLightLock guard(lock_);
  return connection_;
}

bool CSession::connectionClosed(CRMIConnection* connection) {
  {
    cdf::CAutoLightLock guard(lock_);
    if (!connection_ || connection_.get() != connection) return false;
  }
  // With keepTime_ at 30 the session goes offline for 30 seconds; with 0, or when already offline,
  // it closes. Both paths take the lock themselves, so it is not held here.
  if (!isClient_) {
    if (offline_) {
      close();
    } else if (keepTime_ >= 1) {
      offline(keepTime_);
    } else {
      close();
    }
  }
  cdf::CHandle<CRMIConnection> dropped;
  cdf::CAutoLightLock guard(lock_);
  // Checked again because offline has already let go of the connection, and another one may have
  // been set while the lock was free.
  if (connection_.get() == connection) {
    dropped = connection_;
    connection_.release();
    connectionNow_.store(nullptr, std::memory_order_release);
  }
  return true;
}

void CSession::setObjects(const ObjectMap& objects) {
  cdf::CAutoLightLock guard(lock_);
  if (&objects != &objects_) objects_ = objects;
}

cdf::CHandle<CRMIObject> CSession::findObject(uint16_t operation) {
  cdf::CAutoLightLock guard(lock_);
  auto it = objects_.find(operation);
  return it == objects_.end() ? cdf::CHandle<CRMIObject>() : it->second;
}

int32_t CSession::getLastCallId() {
  cdf::CAutoLightLock guard(lock_);
  return lastCallId_;
}

void CSession::setLastCallId(int32_t id) {
  cdf::CAutoLightLock guard(lock_);
  lastCallId_ = id;
}

size_t CSession::pendingCount() {
  cdf::CAutoLightLock guard(lock_);
  return pendingCalls_.size();
}

size_t CSession::parkedCount() {
  cdf::CAutoLightLock guard(lock_);
  return parkedCalls_.size();
}

size_t CSession::deadlineCount() {
  cdf::CAutoLightLock guard(lock_);
  return deadlines_->size();
}

size_t CSession::waitingCount() {
  cdf::CAutoLightLock guard(lock_);
  return waitingCalls_.size();
}

void CSession::flushAndClose(const cdf::CHandle<CRMIConnection>& connection) {
  connection->flush();
  connection->close(kSessionCloseDelayMs);
}

bool CSession::offline(int32_t seconds) {
  if (offline_) return false;  // a second offline would arm a second timer
  cdf::CHandle<CRMIConnection> connection;
  {
    // The connection leaves the session before it is closed, so a later connectionClosed for it
    // returns false and does not close the session early.
    cdf::CAutoLightLock guard(lock_);
    connection = connection_;
    connection_.release();
    connectionNow_.store(nullptr, std::memory_order_release);
  }
  if (connection) flushAndClose(connection);
  cdf::CReactor* reactor = cdf::CReactor::getInstance();
  reactor->cancelAll(this);
  const int64_t delay = seconds > 0 ? int64_t(seconds) * 1000 : 0;
  reactor->schedule(cdf::CHandle<cdf::IEventHandler>(this), nullptr, cdf::CInterval(delay), cdf::CInterval(0));
  // Must be set before removeSession, which reports sessionClosed for a session that is not
  // offline. This one is only reported once its timer fires.
  offline_ = true;
  CSessionManager::getInstance()->removeSession(id_);
  return true;
}

void CSession::handleTimeout(const cdf::CDateTime&, const void*) {
  // Keeps the session alive after cancelAll, which may drop the reactor's handle to it.
  cdf::CHandle<CSession> self(this);
  cdf::CReactor::getInstance()->cancelAll(this);
  close();
  // offline already took the session out of the manager's table, so close reported nothing and the
  // event is sent here.
  cdf::CHandle<CSessionEvent> event = CSessionManager::getInstance()->getEvent();
  if (event) event->sessionClosed(self);
}

bool CSession::close() {
  cdf::CHandle<CRMIConnection> connection = getConnection();
  if (connection) flushAndClose(connection);
  CSessionManager::getInstance()->removeSession(id_);
  // Zeroing the id keeps a second close from removing a channel that may by then belong to another
  // session.
  if (channelId_ != 0) {
    CChannelManager::getInstance().removeChannel(channelId_);
    channelId_ = 0;
  }
  closed_ = true;
  return true;
}

void CSession::cloneSession(const cdf::CHandle<CSession>& other) {
  if (!other || other.get() == this) return;
  std::map<int32_t, cdf::CHandle<CRMIObjectBind>> parked;
  BindList waiting;
  ObjectMap objects;
  {
    // The two sessions are locked one after the other, never together, so two threads cloning in
    // opposite directions cannot deadlock.
    cdf::CAutoLightLock guard(lock_);
    objects = objects_;
    parked.swap(parkedCalls_);
    waiting.swap(waitingCalls_);
  }
  // The bindings point to the new session before it can see them in its tables.
  for (auto& entry : parked) entry.second->setSession(other);
  for (auto& bind : waiting) bind->setSession(other);
  other->setObjects(objects);
  {
    cdf::CAutoLightLock guard(other->lock_);
    other->parkedCalls_.swap(parked);
    other->waitingCalls_.swap(waiting);
  }
  other->channelId_ = channelId_;
  other->setKeepTime(keepTime_);
}

CClientSession::CClientSession() : CSession(true) {
  cdf::CHandle<CRMIProxyObject> proxy(new cde_proxy::Engine::RMI::IKeepActive());
  proxy->setSession(cdf::CHandle<CSession>(this));
  keepActiveProxy_ = proxy;
}

CClientSession::~CClientSession() = default;

bool CClientSession::close() {
  cdf::CHandle<CCommunicator> communicator = getCommunicator();
  if (!communicator) return false;
  // Holds the session until CSession::close has returned, even if the communicator and the proxy
  // let go of it on the way.
  cdf::CHandle<CSession> self(this);
  setCommunicator(nullptr);
  // setCommunicator(nullptr) does not tell the old communicator, so it is told here.
  communicator->setSession(nullptr);
  cdf::CHandle<CRMIProxyObject> proxy;
  {
    cdf::CAutoLightLock guard(lock_);
    proxy = keepActiveProxy_;
    keepActiveProxy_.release();
  }
  return CSession::close();
}

void CClientSession::sendKeepActive() {
  auto proxy = cdf::CHandle<cde_proxy::Engine::RMI::IKeepActive>::dynamicCast(getKeepActiveProxy());
  if (proxy) proxy->keepActive(nullptr);
}

cdf::CHandle<ICallFilter> CClientSession::getCallFilter() {
  cdf::CAutoLightLock guard(lock_);
  return communicator_ ? communicator_->getCallFilter() : nullptr;
}

cdf::CHandle<CCommunicator> CClientSession::getCommunicator() {
  cdf::CAutoLightLock guard(lock_);
  return communicator_;
}

void CClientSession::setCommunicator(const cdf::CHandle<CCommunicator>& communicator) {
  cdf::CHandle<CCommunicator> old;
  cdf::CHandle<CRMIConnection> connection;
  {
    cdf::CAutoLightLock guard(lock_);
    // Setting the same communicator again does nothing, which also ends the recursion should
    // communicator->setSession call back into this method.
    if (communicator == communicator_) return;
    old = communicator_;
    communicator_ = communicator;
    filtersCalls_.store(communicator_ && communicator_->getCallFilter(), std::memory_order_release);
  }
  connection = getConnection();
  if (connection) connection->cancelTimers();
  if (communicator) communicator->setSession(cdf::CHandle<CClientSession>(this));
}

cdf::CHandle<CRMIProxyObject> CClientSession::getKeepActiveProxy() {
  cdf::CAutoLightLock guard(lock_);
  return keepActiveProxy_;
}

}  // namespace cde
