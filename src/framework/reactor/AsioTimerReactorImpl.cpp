#include "framework/reactor/AsioTimerReactorImpl.h"

#include <asio/io_context.hpp>

#include "framework/message/MessageQueue.h"
#include "framework/reactor/IoService.h"
#include "framework/reactor/TimerQueueFastImpl.h"

namespace cdf {

namespace {
constexpr int kPollAttempts = 16;
}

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
  for (int attempt = 0; attempt < kPollAttempts; ++attempt) {
    try {
      service.poll();
      break;
    } catch (...) {
    }
  }
  service.restart();
  _timerQueue->expire();
  if (_messageQueue) _messageQueue->drain();
  return 0;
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
