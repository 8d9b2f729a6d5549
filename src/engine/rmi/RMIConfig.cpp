/*
 * Creates the shared RMI settings on first use and deletes them on request, both under the object
 * manager's lock.
 */
#include "engine/rmi/RMIConfig.h"

#include "framework/util/ObjectManager.h"

namespace cde {

std::atomic<CRMIConfig*> CRMIConfig::instance_{nullptr};

CRMIConfig* CRMIConfig::makeInstance() {
  cdf::CAutoLightLock guard(cdf::CObjectManager::lock());
  CRMIConfig* config = instance_.load(std::memory_order_acquire);
  // Another thread may have made the settings while this one waited for the lock.
  if (!config) {
    config = new CRMIConfig();
    instance_.store(config, std::memory_order_release);
  }
  return config;
}

void CRMIConfig::destroyInstance() {
  cdf::CAutoLightLock guard(cdf::CObjectManager::lock());
  delete instance_.exchange(nullptr);
}

}  // namespace cde
