/*
 * Keeps the list of registered counters and gives out their values by name. counters_ is the list
 * that snapshot reads, while live_ holds each registered counter, so that relistCounters can
 * restore the first after clear. listLock_ guards both lists.
 */
#include "framework/util/ObjectManager.h"

#include "framework/util/CountHandler.h"

namespace cdf {

// Both live to process exit: counters of other static objects may unregister late.
CObjectManager& CObjectManager::instance() {
  static CObjectManager* manager = new CObjectManager();
  return *manager;
}

CLightLock& CObjectManager::lock() {
  static CLightLock* objectLock = new CLightLock();
  return *objectLock;
}

void CObjectManager::registerCounter(CCountHandler* counter) {
  CAutoLightLock guard(listLock_);
  counters_.push_back(counter);
  live_.push_back(counter);
}

void CObjectManager::unregisterCounter(CCountHandler* counter) {
  CAutoLightLock guard(listLock_);
  // Must leave both lists, or a later relist or snapshot would use a destroyed counter.
  counters_.remove(counter);
  live_.remove(counter);
}

void CObjectManager::clear() {
  CAutoLightLock guard(listLock_);
  counters_.clear();
}

void CObjectManager::relistCounters() {
  CAutoLightLock guard(listLock_);
  counters_ = live_;
}

// Names and values are copied under the lock, so the result stays usable after counters are gone.
std::vector<std::pair<std::string, int32_t>> CObjectManager::snapshot() {
  CAutoLightLock guard(listLock_);
  std::vector<std::pair<std::string, int32_t>> out;
  out.reserve(counters_.size());
  for (CCountHandler* c : counters_) out.emplace_back(c->name(), c->count.get());
  return out;
}

}  // namespace cdf
