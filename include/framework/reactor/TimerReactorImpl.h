#pragma once
#include <atomic>

#include "framework/reactor/Reactor.h"
#include "framework/reactor/TimerQueueFastImpl.h"
#include "framework/util/Condition.h"

namespace cdf {

// A reactor of timers only, for a thread of its own: run waits on its condition
// until the next timer is due.
class CTimerReactorImpl : public CReactorImpl {
 public:
  int schedule(const CHandle<IEventHandler>& handler, const void* act, const CInterval& delay,
               const CInterval& interval) override;
  int scheduleAt(const CHandle<IEventHandler>& handler, const void* act, const CDateTime& time,
                 const CInterval& interval) override;
  int cancel(IEventHandler* handler, const void* act) override;
  int cancelAll(IEventHandler* handler) override;
  int run() override;
  void stop() override;
  int runOnce() override;
  CMessageQueueBase* getMessageQueue() override { return nullptr; }

  CTimerQueueFastImpl& timerQueue() { return queue_; }

 private:
  CCondition condition_;
  CTimerQueueFastImpl queue_;
  std::atomic<bool> stop_{false};
};

}  // namespace cdf
