#pragma once
#include <map>
#include <vector>

#include "framework/alloc/PageAllocatorAdapter.h"
#include "framework/reactor/TimerQueue.h"
#include "framework/util/LightLock.h"

namespace cdf {

// Timer queue over an ordered time map (one vector of nodes per instant, in
// scheduling order) and a handler map for cancelling. Nodes are recycled through a
// bounded free list; cancelled nodes leave the time map lazily.
class CTimerQueueFastImpl : public CTimerQueue {
 public:
  static constexpr int32_t kFreeListSize = 4000;
  // Cancelled nodes still in the time map are purged in bulk above this count.
  static constexpr int32_t kPurgeThreshold = 999;

  class CTimeNode : public CRefShared {
   public:
    bool release() override;

    CDateTime _time;
    const void* _act = nullptr;
    int64_t _interval = 0;
    bool _isDelete = false;
    CHandle<IEventHandler> _handler;
    CTimerQueueFastImpl* _owner = nullptr;
  };
  using NodePtr = CHandle<CTimeNode>;

  CTimerQueueFastImpl();
  ~CTimerQueueFastImpl() override;

  int schedule(const CHandle<IEventHandler>& handler, const void* act, const CInterval& delay,
               const CInterval& interval) override;
  int scheduleAt(const CHandle<IEventHandler>& handler, const void* act, const CDateTime& time,
                 const CInterval& interval) override;
  int cancel(IEventHandler* handler, const void* act) override;
  int cancelAll(IEventHandler* handler) override;
  int expire() override;
  int64_t nextTimeout(int64_t maximum) override;
  CDateTime now() override;

  // Inspection for tests and benchmarks.
  int32_t freeCount();
  int32_t deletedCount();
  size_t instantCount();

 private:
  using NodeVector = std::vector<NodePtr>;
  using TimeMap = std::map<CDateTime, NodeVector*>;
  using HandlerMap = std::multimap<IEventHandler*, NodePtr, std::less<IEventHandler*>,
                                   CPageAllocatorAdapter<std::pair<IEventHandler* const, NodePtr>>>;

  CTimeNode* takeNode();
  void giveBack(CTimeNode* node);
  void insertTime(const NodePtr& node);
  int cancelWhere(IEventHandler* handler, bool anyAct, const void* act);
  void purge();

  CLightLock _lock;
  TimeMap _timeMap;
  HandlerMap _handlerMap;
  std::vector<CTimeNode*> _freeNodes;
  int32_t _freeCount = 0;
  CLightLock _freeLock;
  int32_t _deletedCount = 0;
};

}  // namespace cdf
