#include "framework/reactor/AsioTimerReactorImpl.h"

#include <sched.h>

#include <asio/io_context.hpp>

#include "framework/message/MessageQueue.h"
#include "framework/reactor/IoService.h"
#include "framework/reactor/TimerQueueFastImpl.h"

namespace cdf {

namespace {
constexpr int kPollAttempts = 16;
// Idle passes closer together than this come from a caller spinning on the
// network, not from a frame's tick.
constexpr std::chrono::microseconds kSpinningGap{100};
}  // namespace

CAsioTimerReactorImpl::CAsioTimerReactorImpl(int, CTimerQueue* timerQueue, CMessageQueueBase* messageQueue)
    : _ownsQueue(timerQueue == nullptr),
      _timerQueue(timerQueue ? timerQueue : new CTimerQueueFastImpl()),
      _messageQueue(messageQueue) {}

CAsioTimerReactorImpl::~CAsioTimerReactorImpl() {
  if (_ownsQueue) delete _timerQueue;
}

int CAsioTimerReactorImpl::schedule(const CHandle<IEventHandler>& handler, const void* act, const CInterval& delay,
                                    const CInterval& interval) {
  return _timerQueue->schedule(handler, act, delay, interval);
}

int CAsioTimerReactorImpl::scheduleAt(const CHandle<IEventHandler>& handler, const void* act,
                                      const CDateTime& time, const CInterval& interval) {
  return _timerQueue->scheduleAt(handler, act, time, interval);
}

int CAsioTimerReactorImpl::cancel(IEventHandler* handler, const void* act) {
  return _timerQueue->cancel(handler, act);
}

int CAsioTimerReactorImpl::cancelAll(IEventHandler* handler) { return _timerQueue->cancelAll(handler); }

void CAsioTimerReactorImpl::setTimeoutChecks(TimeoutCheck channels, TimeoutCheck sessions) {
  _channelChecks = std::move(channels);
  _sessionChecks = std::move(sessions);
}

void CAsioTimerReactorImpl::runCheck(const TimeoutCheck& check, const CDateTime& now) {
  if (!check) return;
  try {
    check(now);
  } catch (...) {
    // An idle check must never stop the pass.
  }
}

int CAsioTimerReactorImpl::runOnce() {
  const CDateTime now = _timerQueue->now();
  runCheck(_channelChecks, now);
  runCheck(_sessionChecks, now);
  asio::io_context& service = ioService();
  // A handler's exception ends only its own work: the poll goes on with the other
  // ready handlers (bounded, should a failing handler keep requeueing itself).
  size_t handled = 0;
  bool failed = false;
  for (int attempt = 0; attempt < kPollAttempts; ++attempt) {
    try {
      handled += service.poll();
      break;
    } catch (...) {
      failed = true;
    }
  }
  service.restart();
  const int instants = _timerQueue->expire();
  if (_messageQueue) _messageQueue->drain();
  yieldIfSpinning(handled == 0 && instants == 0 && !failed);
  return 0;
}

void CAsioTimerReactorImpl::yieldIfSpinning(bool idle) {
  if (!idle) {
    _lastIdlePass = std::chrono::steady_clock::time_point();
    return;
  }
  // A caller that spins on passes waits for a peer, often one on this machine:
  // giving up the processor lets it answer instead of spinning against it.
  const auto now = std::chrono::steady_clock::now();
  const bool spinning = _lastIdlePass != std::chrono::steady_clock::time_point() && now - _lastIdlePass < kSpinningGap;
  _lastIdlePass = now;
  if (spinning) sched_yield();
}

int CAsioTimerReactorImpl::run() {
  while (!_stop) runOnce();
  return 0;
}

void CAsioTimerReactorImpl::stop() {
  _stop = true;
  ioService().stop();
}

}  // namespace cdf
