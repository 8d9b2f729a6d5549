/*
 * Holds the process-wide reactor and forwards timer and loop calls to its implementation. Lookups
 * read an atomic pointer without locking; creating or replacing the reactor happens under the
 * CObjectManager lock and raises generation_. A reactor passed to setInstance becomes owned here
 * and is deleted when another takes its place, so a pointer from getInstance is good only until
 * then.
 */
#include "framework/reactor/Reactor.h"

#include <atomic>

#include "framework/reactor/TimerReactorImpl.h"
#include "framework/util/ObjectManager.h"

namespace cdf {
namespace {
// Read on every call: the lock is taken only to make or replace the reactor.
std::atomic<CReactor*> g_reactor{nullptr};
}  // namespace

std::atomic<uint64_t> CReactor::generation_{0};

CReactor* CReactor::getInstance() {
  CReactor* reactor = g_reactor.load(std::memory_order_acquire);
  if (reactor) return reactor;
  CAutoLightLock guard(CObjectManager::lock());
  // Looked up again under the lock: two threads may both have seen null above, and only the first
  // may create.
  reactor = g_reactor.load(std::memory_order_acquire);
  if (!reactor) {
    reactor = new CReactor(new CTimerReactorImpl());
    generation_.fetch_add(1);
    g_reactor.store(reactor, std::memory_order_release);
  }
  return reactor;
}

void CReactor::setInstance(CReactor* reactor) {
  CReactor* old = nullptr;
  {
    CAutoLightLock guard(CObjectManager::lock());
    if (reactor == g_reactor.load()) return;
    old = g_reactor.load();
    // Raised before the pointer is published, so a thread that picks up the new reactor also sees
    // the new generation.
    generation_.fetch_add(1);
    g_reactor.store(reactor, std::memory_order_release);
  }
  // Deleted after the lock is let go, as this tears down the timers and what they hold. After a
  // null replacement the next getInstance makes a fresh default reactor.
  delete old;
}

void CReactor::destroyInstance() { setInstance(nullptr); }

CReactor::CReactor(CReactorImpl* impl) : impl_(impl) {}

// The facade owns its implementation, so tearing the process reactor down frees
// the timer queue and everything its timers hold.
CReactor::~CReactor() { delete impl_; }

int CReactor::schedule(const CHandle<IEventHandler>& handler, const void* act, const CInterval& delay,
                       const CInterval& interval) {
  return impl_->schedule(handler, act, delay, interval);
}

int CReactor::scheduleAt(const CHandle<IEventHandler>& handler, const void* act, const CDateTime& time,
                         const CInterval& interval) {
  return impl_->scheduleAt(handler, act, time, interval);
}

int CReactor::cancel(IEventHandler* handler, const void* act) { return impl_->cancel(handler, act); }
int CReactor::cancelAll(IEventHandler* handler) { return impl_->cancelAll(handler); }
int CReactor::run() { return impl_->run(); }
void CReactor::stop() { impl_->stop(); }
CMessageQueueBase* CReactor::getMessageQueue() { return impl_->getMessageQueue(); }
int CReactor::runOnce() { return impl_->runOnce(); }

}  // namespace cdf
