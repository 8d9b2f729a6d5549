/*
 * Maps channel numbers to client sessions under one lock and runs the idle checks of their
 * connections. A lookup returns a handle of its own, so a session found here outlives the removal
 * of its entry. The idle checks work on a copy of the handles with the lock released, so they can
 * call back into this table.
 */
#include "engine/rmi/ChannelManager.h"

#include <vector>

#include "engine/rmi/RMIConnection.h"
#include "engine/rmi/Session.h"

namespace cde {
namespace {
constexpr size_t kChannelTableBuckets = 193;
}  // namespace

CChannelManager& CChannelManager::getInstance() {
  static CChannelManager manager;
  return manager;
}

CChannelManager::CChannelManager() : table_(kChannelTableBuckets) { table_.max_load_factor(1.0f); }

CChannelManager::~CChannelManager() = default;

cdf::CHandle<CSession> CChannelManager::findChannel(int32_t channelId) {
  cdf::CAutoLightLock guard(lock_);
  auto it = table_.find(channelId);
  return it == table_.end() ? cdf::CHandle<CSession>() : it->second;
}

void CChannelManager::addChannel(const cdf::CHandle<CSession>& session) {
  if (!session) return;
  // Declared before the guard and so destroyed after the unlock: if this is the last handle, the
  // old session is destroyed without the lock held.
  cdf::CHandle<CSession> replaced;
  cdf::CAutoLightLock guard(lock_);
  cdf::CHandle<CSession>& slot = table_[session->getChannelId()];
  replaced = slot;
  slot = session;
}

void CChannelManager::removeChannel(int32_t channelId) {
  cdf::CHandle<CSession> removed;
  cdf::CAutoLightLock guard(lock_);
  auto it = table_.find(channelId);
  if (it == table_.end()) return;
  removed = it->second;
  table_.erase(it);
}

size_t CChannelManager::size() {
  cdf::CAutoLightLock guard(lock_);
  return table_.size();
}

void CChannelManager::checkTimeouts(const cdf::CDateTime& now) {
  // A check may close a session and so change the table: walk a copy.
  // The copy's storage is kept for the next pass.
  std::vector<cdf::CHandle<CSession>> sessions;
  {
    cdf::CAutoLightLock guard(lock_);
    sessions.swap(walkSpare_);
    for (auto& entry : table_) sessions.push_back(entry.second);
  }
  for (auto& session : sessions) {
    try {
      cdf::CHandle<CRMIConnection> connection = session->getConnection();
      if (connection) connection->checkIdle(now);
    } catch (...) {
    }
  }
  // Drops the handles before locking, since the last one destroys its session. The larger buffer
  // is then kept, as an overlapping pass may have stored its own.
  sessions.clear();
  cdf::CAutoLightLock guard(lock_);
  if (walkSpare_.capacity() < sessions.capacity()) walkSpare_.swap(sessions);
}

}  // namespace cde
