#include "engine/rmi/RMIConfig.h"

#include <atomic>

#include "framework/util/ObjectManager.h"

namespace cde {
namespace {
// Read on every call: the lock is taken only to make or destroy the settings.
std::atomic<CRMIConfig*> g_config{nullptr};
}  // namespace

CRMIConfig* CRMIConfig::getInstance() {
  CRMIConfig* config = g_config.load(std::memory_order_acquire);
  if (config) return config;
  cdf::CAutoLightLock guard(cdf::CObjectManager::lock());
  config = g_config.load(std::memory_order_acquire);
  if (!config) {
    config = new CRMIConfig();
    g_config.store(config, std::memory_order_release);
  }
  return config;
}

void CRMIConfig::destroyInstance() {
  cdf::CAutoLightLock guard(cdf::CObjectManager::lock());
  delete g_config.exchange(nullptr);
}

}  // namespace cde
