#include "engine/rmi/BigMessageQueue.h"

namespace cde {

CBigMessageQueue& CBigMessageQueue::getInstance() {
  static CBigMessageQueue* queue = new CBigMessageQueue();
  return *queue;
}

CBigMessageQueue::CBigMessageQueue() : cdf::CMessageQueueBase(this) {}

void CBigMessageQueue::wake() {
  if (wakeHook_) wakeHook_();
}

void CBigMessageQueue::setWakeHook(std::function<void()> hook) { wakeHook_ = std::move(hook); }

}  // namespace cde
