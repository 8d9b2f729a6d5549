/*
 * Holds the local objects by endpoint name and operation, and separately the routes by operation,
 * all under one lock. Registration fills the two tables independently, so adding an object creates
 * no route. Lookups copy their result out, so callers use it without the lock and later
 * registrations do not change it.
 */
#include "engine/rmi/ObjectAdapter.h"

#include "engine/rmi/KeepActive.h"
#include "framework/util/ObjectManager.h"

namespace cde {
namespace {
CObjectAdapter* gObjectAdapter = nullptr;
}  // namespace

CObjectAdapter* CObjectAdapter::getInstance() {
  cdf::CAutoLightLock guard(cdf::CObjectManager::lock());
  if (!gObjectAdapter) gObjectAdapter = new CObjectAdapter();
  return gObjectAdapter;
}

void CObjectAdapter::destroyInstance() {
  CObjectAdapter* doomed;
  {
    cdf::CAutoLightLock guard(cdf::CObjectManager::lock());
    doomed = gObjectAdapter;
    gObjectAdapter = nullptr;
  }
  // Deleted after the unlock, so the objects it holds are not released under the process-wide
  // lock.
  delete doomed;
}

CObjectAdapter::~CObjectAdapter() = default;

bool CObjectAdapter::getObjects(const std::string& name, ObjectMap& out) {
  cdf::CAutoLightLock guard(lock_);
  auto it = objectSets_.find(name);
  if (it != objectSets_.end()) {
    if (&it->second != &out) out = it->second;
    return true;
  }
  // The servant is not stored in the registry: each call for an unregistered name makes another
  // one.
  out[::Engine::RMI::IKeepActive::kOperation] = new ::Engine::RMI::IKeepActiveImpl();
  return false;
}

bool CObjectAdapter::findRoute(uint16_t operation, Route& out) {
  cdf::CAutoLightLock guard(lock_);
  auto it = routes_.find(operation);
  if (it == routes_.end()) return false;
  out = it->second;
  return true;
}

bool CObjectAdapter::addObject(const std::string& name, uint16_t operation, const cdf::CHandle<CRMIObject>& object) {
  if (!object) return false;
  cdf::CAutoLightLock guard(lock_);
  auto found = objectSets_.find(name);
  if (found == objectSets_.end()) {
    found = objectSets_.emplace(name, ObjectMap()).first;
    // Put in before the caller's object, so registering operation 1 replaces this default servant.
    found->second[::Engine::RMI::IKeepActive::kOperation] = new ::Engine::RMI::IKeepActiveImpl();
  }
  found->second[operation] = object;
  return true;
}

bool CObjectAdapter::removeObject(const std::string& name, uint16_t operation) {
  cdf::CAutoLightLock guard(lock_);
  auto found = objectSets_.find(name);
  if (found == objectSets_.end()) return false;
  // The name keeps its set even when the last object goes. After that getObjects still returns
  // true, with an empty set and no new keep-alive servant.
  return found->second.erase(operation) > 0;
}

void CObjectAdapter::addRoute(uint16_t operation, const std::string& interfaceName,
                              const std::string& operationName) {
  cdf::CAutoLightLock guard(lock_);
  routes_[operation] = Route(interfaceName, operationName);
}

bool CObjectAdapter::removeRoute(uint16_t operation) {
  cdf::CAutoLightLock guard(lock_);
  return routes_.erase(operation) > 0;
}

}  // namespace cde
