#pragma once
#include <atomic>
#include <cstdint>

#include "framework/reactor/EventHandler.h"
#include "framework/util/DateTime.h"
#include "framework/util/Handle.h"

namespace cdf {

class CMessageQueueBase;

// What a reactor does: timers, and a loop that advances them (and, for the asio
// reactor, sockets and queued messages).
class CReactorImpl {
 public:
  virtual ~CReactorImpl() = default;

  virtual int schedule(const CHandle<IEventHandler>& handler, const void* act, const CInterval& delay,
                       const CInterval& interval) = 0;
  virtual int scheduleAt(const CHandle<IEventHandler>& handler, const void* act, const CDateTime& time,
                         const CInterval& interval) = 0;
  virtual int cancel(IEventHandler* handler, const void* act) = 0;
  virtual int cancelAll(IEventHandler* handler) = 0;
  virtual int run() = 0;
  virtual void stop() = 0;
  // One pass; the network tick calls this on the main thread.
  virtual int runOnce() = 0;
  virtual CMessageQueueBase* getMessageQueue() = 0;
};

// The process reactor: a facade forwarding to its implementation, which it owns.
class CReactor {
 public:
  // The process reactor; a plain timer reactor is made on first use when none was
  // installed.
  static CReactor* getInstance();
  // Installs a facade (deleting the previous one); null just removes it.
  static void setInstance(CReactor* reactor);
  static void destroyInstance();
  // Counts installs: timers armed under an older generation died with their reactor.
  static uint64_t generation() { return generation_.load(std::memory_order_acquire); }

  explicit CReactor(CReactorImpl* impl);
  virtual ~CReactor();
  CReactor(const CReactor&) = delete;
  CReactor& operator=(const CReactor&) = delete;

  virtual int schedule(const CHandle<IEventHandler>& handler, const void* act, const CInterval& delay,
                       const CInterval& interval);
  virtual int scheduleAt(const CHandle<IEventHandler>& handler, const void* act, const CDateTime& time,
                         const CInterval& interval);
  virtual int cancel(IEventHandler* handler, const void* act);
  virtual int cancelAll(IEventHandler* handler);
  virtual int run();
  virtual void stop();
  virtual CMessageQueueBase* getMessageQueue();
  virtual int runOnce();

  CReactorImpl* impl() const { return impl_; }

 private:
  static std::atomic<uint64_t> generation_;
  CReactorImpl* impl_;
};

}  // namespace cdf
