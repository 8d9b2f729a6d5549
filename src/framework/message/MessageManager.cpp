/*
 * Maps type numbers to prototype messages and creates new messages by cloning them, with one lock
 * around the map. Registering a type again replaces its prototype.
 */
#include "framework/message/MessageManager.h"

namespace cdf {

CMessageManager& CMessageManager::instance() {
  static CMessageManager* manager = new CMessageManager();
  return *manager;
}

CMessageManager::CMessageManager() {
  prototypes_.rehash(193);
  prototypes_.max_load_factor(1.0f);
}

void CMessageManager::registerMessage(int32_t typeId, const CHandle<IMessage>& prototype) {
  CAutoLightLock guard(lock_);
  prototypes_[typeId] = prototype;
}

CHandle<IMessage> CMessageManager::createMessage(int32_t typeId) {
  CAutoLightLock guard(lock_);
  auto it = prototypes_.find(typeId);
  // An unknown type yields a null handle, which CMessageBlock::readBody turns into an exception.
  if (it == prototypes_.end() || !it->second) return CHandle<IMessage>();
  return it->second->clone();
}

}  // namespace cdf
