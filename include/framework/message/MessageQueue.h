#pragma once
#include <atomic>
#include <cstdint>
#include <list>
#include <unordered_map>

#include "framework/alloc/PageAllocatorAdapter.h"
#include "framework/message/MessageHandler.h"
#include "framework/thread/Task.h"
#include "framework/util/Condition.h"
#include "framework/util/LightLock.h"

namespace cdf {

// Handler tables and the two block lists of a message queue. Delivery runs on the
// calling thread with no lock held while a handler runs.
class CMessageQueueBase {
 public:
  using BlockList = std::list<CMessageBlockPtr, CPageAllocatorAdapter<CMessageBlockPtr>>;

  explicit CMessageQueueBase(IWakeMessageLoopHandler* waker);
  virtual ~CMessageQueueBase();
  CMessageQueueBase(const CMessageQueueBase&) = delete;
  CMessageQueueBase& operator=(const CMessageQueueBase&) = delete;

  // One handler per id (or key): a later registration replaces the earlier one.
  int registerHandler(int32_t messageId, const CHandle<IMessageHandler>& handler);
  int registerHandler(const SMessageKey& key, const CHandle<IMessageHandler>& handler);

  // Delivers one block now: key handlers in key order, then the id handler.
  void sendMessage(const CMessageBlockPtr& block, CSerializeStream* stream);
  // Queues a block for the next drain and wakes the loop.
  void postMessage(const CMessageBlockPtr& block);
  // Delivers the blocks waiting in the read list, then swaps in the posted ones.
  void drain();

  void setRethrow(bool rethrow) { rethrow_ = rethrow; }

 private:
  void deliver(const CHandle<IMessageHandler>& handler, const CMessageBlockPtr& block, CSerializeStream* stream);

  CLightLock keyLock_;
  std::unordered_map<SMessageKey, CHandle<IMessageHandler>, SMessageKeyHash> keyHandlers_;
  CLightLock idLock_;
  std::unordered_map<int32_t, CHandle<IMessageHandler>> idHandlers_;
  CLightLock readLock_;
  BlockList* readList_;
  CLightLock postLock_;
  BlockList* postList_;
  IWakeMessageLoopHandler* waker_;
  bool rethrow_ = false;
};

// The general task-driven queue; its own waker.
class CMessageQueue : public CMessageQueueBase, public CTask, public IWakeMessageLoopHandler {
 public:
  static CMessageQueue& instance();

  CMessageQueue();
  ~CMessageQueue() override;

  int run() override;
  void wake() override;
  void wait(int64_t milliseconds) override;
  void stop();

 private:
  CCondition condition_;
  std::atomic<bool> stop_{false};
};

}  // namespace cdf
