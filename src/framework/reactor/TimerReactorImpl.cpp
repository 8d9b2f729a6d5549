/*
 * Drives a timer queue from a loop that sleeps until the next timer is due and then expires it.
 * Scheduling wakes the loop so that an earlier timer shortens the sleep; cancelling does not, as
 * waking for a cancelled timer only finds nothing to call.
 */
#include "framework/reactor/TimerReactorImpl.h"

namespace cdf {

namespace {
// In milliseconds, like nextTimeout; it caps each sleep even when no timer is set.
constexpr int64_t kLongestWait = 1000;
}

int CTimerReactorImpl::schedule(const CHandle<IEventHandler>& handler, const void* act, const CInterval& delay,
                                const CInterval& interval) {
  const int result = queue_.schedule(handler, act, delay, interval);
  condition_.notifyAll();
  return result;
}

int CTimerReactorImpl::scheduleAt(const CHandle<IEventHandler>& handler, const void* act, const CDateTime& time,
                                  const CInterval& interval) {
  const int result = queue_.scheduleAt(handler, act, time, interval);
  condition_.notifyAll();
  return result;
}

int CTimerReactorImpl::cancel(IEventHandler* handler, const void* act) { return queue_.cancel(handler, act); }

int CTimerReactorImpl::cancelAll(IEventHandler* handler) { return queue_.cancelAll(handler); }

int CTimerReactorImpl::run() {
  while (!stop_) {
    condition_.wait(queue_.nextTimeout(kLongestWait));
    queue_.expire();
  }
  return 0;
}

void CTimerReactorImpl::stop() {
  // Set before the wake-up, so the loop sees it on waking. If stop comes first, run returns
  // without a pass.
  stop_ = true;
  condition_.notifyAll();
}

int CTimerReactorImpl::runOnce() {
  // Nothing waits on this result: a single pass fires what is due and returns.
  queue_.nextTimeout(kLongestWait);
  queue_.expire();
  return 0;
}

}  // namespace cdf
