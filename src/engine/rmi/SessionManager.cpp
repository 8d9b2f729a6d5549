/*
 * Numbers the sessions of accepted connections and finds, checks and closes them by that table.
 * Each operation changes or copies the table under the lock and then works on its own handles with
 * the lock released, because closing a session calls back into removeSession. The single manager
 * is made on first use and can be destroyed and made again.
 */
#include "engine/rmi/SessionManager.h"

#include <atomic>
#include <vector>

#include "engine/rmi/RMIConnection.h"
#include "engine/rmi/Session.h"
#include "framework/util/ObjectManager.h"

namespace cde {
namespace {
constexpr size_t kSessionTableBuckets = 193;
// Read by every network pass: the lock is taken only to make or destroy it.
std::atomic<CSessionManager*> gSessionManager{nullptr};

// The counter is static, so numbering goes on when the manager is destroyed and made again.
int32_t drawSessionId() {
  static std::atomic<int32_t> counter{0};
  return counter.fetch_add(1) + 1;
}
}  // namespace

// Makes a server session whatever the connection. An override can refuse by returning false or
// leaving out empty; addSession then fails without using up an id.
bool CSessionEvent::createSession(cdf::CHandle<CSession>& out, const cdf::CHandle<CRMIConnection>&) {
  out = new CSession();
  return true;
}

CSessionManager* CSessionManager::getInstance() {
  CSessionManager* manager = gSessionManager.load(std::memory_order_acquire);
  if (manager) return manager;
  cdf::CAutoLightLock guard(cdf::CObjectManager::lock());
  // Loaded again under the lock, since another thread may have made the manager between the first
  // load and here.
  manager = gSessionManager.load(std::memory_order_acquire);
  if (!manager) {
    manager = new CSessionManager();
    gSessionManager.store(manager, std::memory_order_release);
  }
  return manager;
}

// Pointers from getInstance dangle after this, so nothing may still be using them. The delete runs
// outside the shared lock, and a later getInstance makes a new manager.
void CSessionManager::destroyInstance() {
  CSessionManager* doomed;
  {
    cdf::CAutoLightLock guard(cdf::CObjectManager::lock());
    doomed = gSessionManager.exchange(nullptr);
  }
  delete doomed;
}

CSessionManager::CSessionManager() : table_(kSessionTableBuckets), event_(new CSessionEvent()) {
  table_.max_load_factor(1.0f);
}

CSessionManager::~CSessionManager() = default;

bool CSessionManager::addSession(cdf::CHandle<CSession>& out, const cdf::CHandle<CRMIConnection>& connection) {
  if (!event_ || !event_->createSession(out, connection) || !out) return false;
  cdf::CAutoLightLock guard(lock_);
  // Drawing and inserting under one lock keeps an id unique in the table. Zero is passed over
  // because it marks a session without a number.
  int32_t id = drawSessionId();
  while (id == 0 || table_.count(id) != 0) id = drawSessionId();
  table_[id] = out;
  out->setId(id);
  return true;
}

cdf::CHandle<CSession> CSessionManager::findSession(int32_t id) {
  cdf::CAutoLightLock guard(lock_);
  auto it = table_.find(id);
  return it == table_.end() ? cdf::CHandle<CSession>() : it->second;
}

bool CSessionManager::removeSession(int32_t id) {
  cdf::CHandle<CSession> session;
  {
    cdf::CAutoLightLock guard(lock_);
    auto it = table_.find(id);
    if (it == table_.end()) return false;
    session = it->second;
    table_.erase(it);
  }
  // An offline session is not reported here; its timer does that when it closes for good. The lock
  // is free, so the event may call the manager.
  if (!session->isOffline() && event_) event_->sessionClosed(session);
  return true;
}

void CSessionManager::checkTimeouts(const cdf::CDateTime& now) {
  std::vector<cdf::CHandle<CSession>> sessions;
  {
    cdf::CAutoLightLock guard(lock_);
    sessions.reserve(table_.size());
    for (auto& entry : table_) sessions.push_back(entry.second);
  }
  for (auto& session : sessions) {
    // A failing check is swallowed per session, so the remaining connections still get theirs.
    try {
      cdf::CHandle<CRMIConnection> connection = session->getConnection();
      if (connection) connection->checkIdle(now);
    } catch (...) {
    }
  }
}

void CSessionManager::closeAll() {
  std::vector<cdf::CHandle<CSession>> sessions;
  {
    cdf::CAutoLightLock guard(lock_);
    for (auto& entry : table_) sessions.push_back(entry.second);
    // With the table already empty, the removeSession inside each close finds nothing and sends no
    // sessionClosed. Offline sessions left the table earlier and are not reached.
    table_.clear();
  }
  for (auto& session : sessions) {
    cdf::CHandle<CRMIConnection> connection = session->getConnection();
    session->close();
    if (connection) connection->cancelTimers();
  }
}

size_t CSessionManager::size() {
  cdf::CAutoLightLock guard(lock_);
  return table_.size();
}

}  // namespace cde
