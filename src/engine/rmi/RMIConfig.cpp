#include "engine/rmi/RMIConfig.h"

#include "framework/util/ObjectManager.h"

namespace cde {
namespace {
CRMIConfig* g_config = nullptr;
}

CRMIConfig* CRMIConfig::getInstance() {
  cdf::CAutoLightLock guard(cdf::CObjectManager::lock());
  if (!g_config) g_config = new CRMIConfig();
  return g_config;
}

void CRMIConfig::destroyInstance() {
  cdf::CAutoLightLock guard(cdf::CObjectManager::lock());
  delete g_config;
  g_config = nullptr;
}

}  // namespace cde
