#pragma once
#include <cstdint>
#include <unordered_map>

#include "framework/util/DateTime.h"
#include "framework/util/Handle.h"
#include "framework/util/LightLock.h"
#include "framework/util/RefShared.h"

namespace cde {

class CRMIConnection;
class CSession;

// Makes the sessions of accepted connections and hears when they close.
class CSessionEvent : public virtual cdf::CRefShared {
 public:
  ~CSessionEvent() override = default;
  virtual bool createSession(cdf::CHandle<CSession>& out, const cdf::CHandle<CRMIConnection>& connection);
  virtual void sessionClosed(const cdf::CHandle<CSession>& session) {}
};

// Numbers and keeps the sessions of accepted connections (none on a client).
class CSessionManager {
 public:
  static CSessionManager* getInstance();
  static void destroyInstance();

  CSessionManager();
  virtual ~CSessionManager();
  CSessionManager(const CSessionManager&) = delete;
  CSessionManager& operator=(const CSessionManager&) = delete;

  virtual bool addSession(cdf::CHandle<CSession>& out, const cdf::CHandle<CRMIConnection>& connection);
  virtual cdf::CHandle<CSession> findSession(int32_t id);
  virtual bool removeSession(int32_t id);
  // Idle checks of every numbered session's connection (flushes batched packets).
  void checkTimeouts(const cdf::CDateTime& now);
  cdf::CHandle<CSessionEvent> getEvent() { return event_; }
  // Empties the table, closing every session and the socket of its connection at
  // once (the runtime's release).
  void closeAll();
  size_t size();

 private:
  cdf::CLightLock lock_;
  std::unordered_map<int32_t, cdf::CHandle<CSession>> table_;
  cdf::CHandle<CSessionEvent> event_;
};

}  // namespace cde
