/*
 * Keeps one process-wide proactor and forwards run and wake to the implementation it owns. The
 * implementation is installed through setImpl; without one, run returns 0 at once and wake does
 * nothing.
 */
#include "framework/reactor/Proactor.h"

#include "framework/util/LightLock.h"
#include "framework/util/ObjectManager.h"

namespace cdf {
namespace {
CProactor* gProactorInstance = nullptr;
}  // namespace

CProactor* CProactor::getInstance() {
  CAutoLightLock guard(CObjectManager::lock());
  if (!gProactorInstance) gProactorInstance = new CProactor();
  return gProactorInstance;
}

void CProactor::destroyInstance() {
  CProactor* doomed;
  {
    CAutoLightLock guard(CObjectManager::lock());
    // Detached under the lock but deleted outside it, so the destructor does not run with the
    // shared lock held.
    doomed = gProactorInstance;
    gProactorInstance = nullptr;
  }
  delete doomed;
}

CProactor::~CProactor() { delete impl_; }

int CProactor::run() { return impl_ ? impl_->run() : 0; }

void CProactor::wake() {
  if (impl_) impl_->wake();
}

void CProactor::setImpl(CProactorImpl* impl) {
  // Setting the same implementation again must not delete the one in use.
  if (impl == impl_) return;
  delete impl_;
  impl_ = impl;
}

}  // namespace cdf
