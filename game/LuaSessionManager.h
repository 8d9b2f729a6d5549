#pragma once
// The scripts' table of RMI sessions, keyed by a session id the script chooses,
// and the connection event that tells a script's handler about connects, closes
// and connect errors. Main thread only.
#include <cstdint>
#include <map>
#include <string>

#include "engine/rmi/RMIConnectionEvent.h"
#include "framework/util/Handle.h"

namespace cde {
class CClientSession;
}

// Calls the script's event handler with (session id, event, code, endpoint, count):
// event 1 connected, 2 closed, 3 connect error. On a connect it first sends the
// calls parked while connecting (failing unsent ones with 20006); on a connect
// error it first fails them with 20004, so no parked call is lost.
class CLuaConnectionEvent : public cde::CRMIConnectionEvent {
 public:
  enum Event : int32_t { kConnected = 1, kClosed = 2, kConnectError = 3 };

  CLuaConnectionEvent(int32_t handlerId, int32_t sessionId, const std::string& endpoint);
  ~CLuaConnectionEvent() override;

  void onConnected(const cdf::CHandle<cde::CRMIConnection>& connection,
                   const cdf::CHandle<cde::CSession>& session) override;
  void onClose(const cdf::CHandle<cde::CRMIConnection>& connection) override;
  void onError(const std::string& endpoint, const cdf::CHandle<cde::CSession>& session, int32_t code) override;

  int32_t handlerId() const { return handlerId_; }
  int32_t sessionId() const { return sessionId_; }
  const std::string& endpoint() const { return endpoint_; }

 private:
  void callScript(int32_t event, int32_t code, const std::string& endpoint, int32_t count);

  int32_t handlerId_;
  int32_t sessionId_;
  std::string endpoint_;
};

class CLuaSessionManager {
 public:
  // The process-wide table, made on first use (null when memory is short).
  static CLuaSessionManager* getInstance();
  // The table if it exists, without making one.
  static CLuaSessionManager* peekInstance();
  static void destroyInstance();

  CLuaSessionManager() = default;
  virtual ~CLuaSessionManager();
  CLuaSessionManager(const CLuaSessionManager&) = delete;
  CLuaSessionManager& operator=(const CLuaSessionManager&) = delete;

  // True when a new session was made (also after an endpoint change); false when
  // the existing session was kept or none could be made.
  bool createSession(int32_t handlerId, int32_t sessionId, const std::string& endpoint);
  cdf::CHandle<cde::CClientSession> findSession(int32_t sessionId);
  // Forgets the id; the session and its connection stay as they are.
  void removeSession(int32_t sessionId);
  // Forgets the id, closes the session and tells its event about the close.
  void abandon(int32_t sessionId);
  int64_t getSendSize(int32_t sessionId);
  int64_t getRecvSize(int32_t sessionId);
  int32_t getNumPacketReceived(int32_t sessionId);
  void clearPacketReceived(int32_t count, int32_t sessionId);

  // For the connection event: the entry of a session that closed by itself.
  void forgetClosed(int32_t sessionId, const std::string& endpoint);

 private:
  bool makeSession(int32_t handlerId, int32_t sessionId, const std::string& endpoint);

  std::map<int32_t, cdf::CHandle<cde::CClientSession>> sessions_;
};
