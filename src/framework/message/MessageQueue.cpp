/*
 * Routes message blocks to handlers registered by key or by message id. sendMessage() delivers at
 * once on the caller's thread. postMessage() appends to postList_ and wakes the queue, whose
 * thread delivers the blocks from drain(). Two lists with a lock each let threads post while
 * earlier blocks are being handled.
 */
#include "framework/message/MessageQueue.h"

#include <cassert>
#include <utility>

#include "framework/util/StringUtil.h"

namespace cdf {

CMessageQueueBase::CMessageQueueBase(IWakeMessageLoopHandler* waker)
    : readList_(new BlockList()), postList_(new BlockList()), waker_(waker) {
  keyHandlers_.max_load_factor(1.0f);
  keyHandlers_.rehash(193);
  idHandlers_.max_load_factor(1.0f);
  idHandlers_.rehash(193);
}

CMessageQueueBase::~CMessageQueueBase() {
  delete readList_;
  delete postList_;
}

int CMessageQueueBase::registerHandler(int32_t messageId, const CHandle<IMessageHandler>& handler) {
  CAutoLightLock guard(idLock_);
  idHandlers_[messageId] = handler;
  return 0;
}

int CMessageQueueBase::registerHandler(const SMessageKey& key, const CHandle<IMessageHandler>& handler) {
  CAutoLightLock guard(keyLock_);
  keyHandlers_[key] = handler;
  return 0;
}

void CMessageQueueBase::deliver(const CHandle<IMessageHandler>& handler, const CMessageBlockPtr& block,
                                CSerializeStream* stream) {
  if (rethrow_) {
    handler->handle(block, stream);
    return;
  }
  // A failing handler never stops the next handler or the next block. CLangException
  // is not a public CException, so it is named too before the catch-all.
  try {
    handler->handle(block, stream);
  } catch (const CException&) {
  } catch (const CLangException&) {
  } catch (const std::exception&) {
  } catch (...) {
  }
}

void CMessageQueueBase::sendMessage(const CMessageBlockPtr& block, CSerializeStream* stream) {
  assert(block && "message block");
  if (!block) return;
  // The keys are copied so that a handler may change the block's list without upsetting this loop.
  const std::vector<SMessageKey> keys = block->keys;
  for (const SMessageKey& key : keys) {
    CHandle<IMessageHandler> handler;
    {
      CAutoLightLock guard(keyLock_);
      auto it = keyHandlers_.find(key);
      // The handle is copied under the lock and called after it is released, so a handler can
      // register others, and stays alive if it is replaced meanwhile.
      if (it != keyHandlers_.end()) handler = it->second;
    }
    if (handler) deliver(handler, block, stream);
  }
  CHandle<IMessageHandler> handler;
  {
    CAutoLightLock guard(idLock_);
    auto it = idHandlers_.find(block->messageId);
    if (it != idHandlers_.end()) handler = it->second;
  }
  // The id handler runs after the key handlers and in addition to them, so one block may be
  // handled several times.
  if (handler) deliver(handler, block, stream);
}

void CMessageQueueBase::postMessage(const CMessageBlockPtr& block) {
  {
    CAutoLightLock guard(postLock_);
    postList_->push_back(block);
  }
  if (waker_) waker_->wake();
}

// Delivers what is in readList_, then swaps in the posted blocks for the next call. A block posted
// to an idle queue is therefore moved by the first drain() and delivered by the second.
void CMessageQueueBase::drain() {
  readLock_.lock();
  while (!readList_->empty()) {
    CMessageBlockPtr block = readList_->front();
    // Removed before delivery, so a handler that throws does not get the same block again.
    readList_->pop_front();
    readLock_.unlock();
    if (block) sendMessage(block, nullptr);  // throws only with rethrow set, lock released
    block.release();
    readLock_.lock();
  }
  {
    CAutoLightLock guard(postLock_);
    // readList_ is empty here and both locks are held, so posting goes on into an empty list.
    std::swap(readList_, postList_);
  }
  readLock_.unlock();
}

CMessageQueue& CMessageQueue::instance() {
  static CMessageQueue* queue = new CMessageQueue();
  return *queue;
}

CMessageQueue::CMessageQueue() : CMessageQueueBase(this) {}

CMessageQueue::~CMessageQueue() {
  stop();
  // Named with its class because this class's own wait(milliseconds) hides it.
  CTask::wait();
}

int CMessageQueue::run() {
  seedRandom();
  while (!stop_) {
    // A post or stop() ends the wait early; otherwise the queue is drained every 100 ms.
    condition_.wait(100);
    drain();
  }
  // Two passes are needed at the end: the first finishes readList_ and swaps in the last posts,
  // the second delivers them.
  drain();
  drain();
  return 0;
}

void CMessageQueue::wake() { condition_.notifyAll(); }

void CMessageQueue::wait(int64_t milliseconds) { condition_.wait(milliseconds); }

void CMessageQueue::stop() {
  stop_ = true;
  condition_.notifyAll();
}

}  // namespace cdf
