#pragma once
#include <atomic>
#include <chrono>
#include <functional>

#include "framework/reactor/Reactor.h"
#include "framework/reactor/TimerQueue.h"
#include "framework/util/Condition.h"

namespace cdf {

// The network pass: idle checks, a non-blocking poll of the I/O service, timer
// expiry and the message-queue drain, in that order.
class CAsioTimerReactorImpl : public CReactorImpl {
 public:
  // A pass's time-out check, given the pass's time.
  using TimeoutCheck = std::function<void(const CDateTime& now)>;

  // reserved is ignored; a null queue makes (and owns) a fast timer queue.
  CAsioTimerReactorImpl(int reserved, CTimerQueue* timerQueue, CMessageQueueBase* messageQueue);
  ~CAsioTimerReactorImpl() override;

  int schedule(const CHandle<IEventHandler>& handler, const void* act, const CInterval& delay,
               const CInterval& interval) override;
  int scheduleAt(const CHandle<IEventHandler>& handler, const void* act, const CDateTime& time,
                 const CInterval& interval) override;
  int cancel(IEventHandler* handler, const void* act) override;
  int cancelAll(IEventHandler* handler) override;
  int run() override;
  void stop() override;
  int runOnce() override;
  CMessageQueueBase* getMessageQueue() override { return _messageQueue; }

  // The channel and the session managers register their idle checks here; they run
  // first in every pass, channels before sessions. An exception from one is dropped.
  void setTimeoutChecks(TimeoutCheck channels, TimeoutCheck sessions);

  CTimerQueue* timerQueue() const { return _timerQueue; }

 private:
  static void runCheck(const TimeoutCheck& check, const CDateTime& now);
  // Yields the processor when idle passes come back to back.
  void yieldIfSpinning(bool idle);

  CCondition _condition;  // kept for a reactor thread; the pass never waits
  bool _ownsQueue;
  CTimerQueue* _timerQueue;
  CMessageQueueBase* _messageQueue;
  std::atomic<bool> _stop{false};
  TimeoutCheck _channelChecks;
  TimeoutCheck _sessionChecks;
  std::chrono::steady_clock::time_point _lastIdlePass;  // zero after a busy pass
};

}  // namespace cdf
