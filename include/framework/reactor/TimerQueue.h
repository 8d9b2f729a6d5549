#pragma once
#include <cstdint>

#include "framework/reactor/EventHandler.h"
#include "framework/util/DateTime.h"
#include "framework/util/Handle.h"

namespace cdf {

// A queue of timers keyed by expiry time.
class CTimerQueue {
 public:
  virtual ~CTimerQueue() = default;

  // -1 for a negative interval (nothing scheduled), else 1. Interval 0 is one-shot.
  virtual int schedule(const CHandle<IEventHandler>& handler, const void* act, const CInterval& delay,
                       const CInterval& interval) = 0;
  virtual int scheduleAt(const CHandle<IEventHandler>& handler, const void* act, const CDateTime& time,
                         const CInterval& interval) = 0;
  // Both return the number of timers cancelled.
  virtual int cancel(IEventHandler* handler, const void* act) = 0;
  virtual int cancelAll(IEventHandler* handler) = 0;
  // Fires every due timer; returns the number of expiry instants processed.
  virtual int expire() = 0;
  // Milliseconds until the earliest timer, clamped to [0, maximum]; maximum with no
  // timer; 0 when maximum is 0.
  virtual int64_t nextTimeout(int64_t maximum) = 0;
  virtual CDateTime now() = 0;
};

}  // namespace cdf
