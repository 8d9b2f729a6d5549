#pragma once
#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <vector>

#include "engine/rmi/PendingCallTable.h"
#include "engine/rmi/RMIConnection.h"
#include "framework/reactor/EventHandler.h"
#include "framework/util/Handle.h"
#include "framework/util/LightLock.h"

namespace cde {

class CCallDeadlines;
class CCommunicator;
class ICallFilter;
class CRMIConnection;
class CRMIObject;
class CRMIObjectBind;
class CRMIProxyObject;

using BindList = std::list<cdf::CHandle<CRMIObjectBind>>;
using ObjectMap = std::map<uint16_t, cdf::CHandle<CRMIObject>>;

// The lasting view of one peer: the current connection, the calls waiting for
// replies, the calls made while no connection existed and the local objects
// that incoming calls may reach.
class CSession : public cdf::IEventHandler {
 public:
  CSession() : CSession(false) {}
  ~CSession() override;

  // The offline timer fired: the session closes.
  void handleTimeout(const cdf::CDateTime& now, const void* act) override;
  virtual bool close();
  // Drops the connection, keeps the session for the given seconds, then closes it.
  virtual bool offline(int32_t seconds);
  virtual bool isOffline() const { return offline_; }
  virtual void setKeepTime(int32_t seconds) { keepTime_ = seconds; }
  // Hands the objects and the parked and waiting calls to another session.
  virtual void cloneSession(const cdf::CHandle<CSession>& other);

  // A fresh call id with the binding stored under it; -1 when no id is free.
  int32_t registerCall(const cdf::CHandle<CRMIObjectBind>& bind);
  // The same, with the call's time-out armed at deadlineMs (framework time): the
  // call times out in the first pass whose clock is past it.
  int32_t registerCall(const cdf::CHandle<CRMIObjectBind>& bind, int64_t deadlineMs);
  bool takeCall(int32_t callId, cdf::CHandle<CRMIObjectBind>& out);
  // The same; armed tells whether the call's time-out was still to come. Inline:
  // every reply takes its call.
  bool takeCall(int32_t callId, cdf::CHandle<CRMIObjectBind>& out, bool& armed) {
    CPendingCallTable::Entry entry;  // its binding outlives the lock
    {
      cdf::CAutoLightLock guard(lock_);
      if (!takeLocked(callId, entry)) return false;
    }
    armed = entry.armed;
    out = std::move(entry.bind);
    return true;
  }
  bool removeCall(int32_t callId);
  // Keeps a call made without a connection; false when its id is not pending.
  bool parkCall(const cdf::CHandle<CRMIObjectBind>& bind);
  // Parked calls still pending (id order), then waiting calls (call order).
  void takeWaitingCalls(BindList& out);
  void takeAllPendingCalls(BindList& out);
  // The same, with whether each call's time-out was still to come.
  void takeAllPendingCalls(BindList& out, std::vector<bool>& armed);
  // The deadline timer fired: the calls due at its instant time out.
  void expireCalls();

  // A client session's connection is open for new calls only after openForCalls.
  bool setConnection(const cdf::CHandle<CRMIConnection>& connection);
  cdf::CHandle<CRMIConnection> getConnection();
  // Whether a connection is set, open for new calls or still coming up.
  bool hasConnection();
  // The connection closed; false when it is not this session's connection.
  bool connectionClosed(CRMIConnection* connection);

  void setObjects(const ObjectMap& objects);
  cdf::CHandle<CRMIObject> findObject(uint16_t operation);

  bool isClient() const { return isClient_; }
  bool isClosed() const { return closed_; }
  int32_t getId() const { return id_; }
  void setId(int32_t id) { id_ = id; }
  int32_t getChannelId() const { return channelId_; }
  void setChannelId(int32_t id) { channelId_ = id; }
  int32_t getKeepTime() const { return keepTime_; }
  int32_t getLastCallId();
  void setLastCallId(int32_t id);
  size_t pendingCount();
  size_t parkedCount();
  size_t waitingCount();
  // Time-outs still held, of calls pending or already completed (inspection).
  size_t deadlineCount();

 protected:
  // Only client sessions are built with the client flag (see clientSessionOf).
  explicit CSession(bool isClient);

  // Flushes the connection's batched packets and closes it after a short delay.
  static void flushAndClose(const cdf::CHandle<CRMIConnection>& connection);
  // The current connection; the lock held.
  CRMIConnection* connectionNow() const { return connection_.get(); }

  cdf::CLightLock lock_;
  // The connection new calls go out on: null or the current connection's object;
  // read without the lock, written under it.
  std::atomic<CRMIConnection*> connectionNow_{nullptr};

 private:
  int32_t registerLocked(const cdf::CHandle<CRMIObjectBind>& bind, bool armed);
  bool takeLocked(int32_t callId, CPendingCallTable::Entry& out) {
    if (!pendingCalls_.take(callId, out)) return false;
    if (out.armed) --armedCalls_;
    if (!parkedCalls_.empty()) parkedCalls_.erase(callId);
    return true;
  }

  CPendingCallTable pendingCalls_;
  cdf::CHandle<CRMIConnection> connection_;
  ObjectMap objects_;
  std::map<int32_t, cdf::CHandle<CRMIObjectBind>> parkedCalls_;
  BindList waitingCalls_;
  bool isClient_;
  bool closed_ = false;
  bool offline_ = false;
  int32_t id_ = 0;
  int32_t channelId_ = 0;
  int32_t keepTime_ = 0;
  int32_t lastCallId_ = 0;
  uint32_t callSerial_ = 0;
  size_t armedCalls_ = 0;  // pending calls whose time-out is still to come
  cdf::CHandle<CCallDeadlines> deadlines_;
};

// The session of a client endpoint, tied to its communicator.
class CClientSession : public CSession {
 public:
  CClientSession();
  ~CClientSession() override;

  // Detaches the communicator (closing the connection at once) and closes the
  // session; false when it was already closed.
  bool close() override;
  virtual void sendKeepActive();

  cdf::CHandle<CCommunicator> getCommunicator();
  // The connection open for new calls, or null. When it is the one `borrowed`
  // holds, the caller sends on that; otherwise `held` takes a handle to it.
  CRMIConnection* connectionHeldBy(const cdf::CHandle<CRMIConnection>& borrowed,
                                   cdf::CHandle<CRMIConnection>& held) {
    // The borrowed handle keeps its connection alive: no lock needed to use it.
    CRMIConnection* current = connectionNow_.load(std::memory_order_acquire);
    if (current && current == borrowed.get()) return current;
    cdf::CAutoLightLock guard(lock_);
    // Under the lock the published object is the current connection's, or null.
    current = connectionNow_.load(std::memory_order_relaxed);
    if (current && current != borrowed.get()) held = current;
    return current;
  }
  // Opens the connection for new calls when it is still the current one. Under the
  // send lock, after the calls parked before it went out (or were left to the
  // connection event), so no new call overtakes them.
  void openForCalls(const CRMIConnection* connection) {
    cdf::CAutoLightLock guard(lock_);
    if (connection && connectionNow() == connection) {
      connectionNow_.store(connectionNow(), std::memory_order_release);
    }
  }
  bool callsParked() const { return callsParked_.load(std::memory_order_acquire); }
  // The borrowed connection when it is the current one and no parked call waits to
  // go out before a new one: a send on it then needs no send lock. Null otherwise.
  CRMIConnection* connectionToSendOn(const cdf::CHandle<CRMIConnection>& borrowed) const {
    if (callsParked_.load(std::memory_order_acquire)) return nullptr;
    CRMIConnection* current = connectionNow_.load(std::memory_order_acquire);
    return current && current == borrowed.get() ? current : nullptr;
  }
  // Set under the send lock when a call is parked; cleared there once the parked
  // calls went out (a flag left set only sends the next calls through the lock).
  void setCallsParked(bool parked) { callsParked_.store(parked, std::memory_order_release); }
  // The call filter of the session's communicator, or empty.
  cdf::CHandle<ICallFilter> getCallFilter();
  // Whether the communicator has a filter (fixed for a communicator's life), read
  // on every call without the lock.
  bool filtersCalls() const { return filtersCalls_.load(std::memory_order_acquire); }
  void setCommunicator(const cdf::CHandle<CCommunicator>& communicator);
  cdf::CHandle<CRMIProxyObject> getKeepActiveProxy();
  // Held while calls are parked or the parked calls are sent.
  cdf::CLightLock& sendLock() { return sendLock_; }

 private:
  cdf::CHandle<CCommunicator> communicator_;
  cdf::CHandle<CRMIProxyObject> keepActiveProxy_;
  cdf::CLightLock sendLock_;
  std::atomic<bool> filtersCalls_{false};
  std::atomic<bool> callsParked_{false};
};

// The client session behind a session handle, or empty; no cast search, since
// only client sessions carry the client flag.
inline cdf::CHandle<CClientSession> clientSessionOf(const cdf::CHandle<CSession>& session) {
  if (!session || !session->isClient()) return cdf::CHandle<CClientSession>();
  return cdf::CHandle<CClientSession>(static_cast<CClientSession*>(session.get()));
}

}  // namespace cde
