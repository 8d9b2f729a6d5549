/*
 * Provides one process-wide message queue, created on first use and never deleted, whose wake call
 * goes to the proactor.
 */
#include "engine/rmi/BigMessageQueue.h"

#include "framework/reactor/Proactor.h"

namespace cde {

CBigMessageQueue& CBigMessageQueue::getInstance() {
  static CBigMessageQueue* queue = new CBigMessageQueue();
  return *queue;
}

CBigMessageQueue::CBigMessageQueue() : cdf::CMessageQueueBase(this) {}

void CBigMessageQueue::wake() { cdf::CProactor::getInstance()->wake(); }

}  // namespace cde
