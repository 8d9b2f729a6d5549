#pragma once
#include <cstdint>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "framework/util/LightLock.h"

namespace cdf {

class CCountHandler;

// Lists the live-object counters and owns the lock under which every framework
// singleton is created and destroyed.
class CObjectManager {
 public:
  static CObjectManager& instance();
  // The object-manager lock.
  static CLightLock& lock();

  virtual ~CObjectManager() = default;

  void registerCounter(CCountHandler* counter);
  // Removes every entry equal to the counter.
  void unregisterCounter(CCountHandler* counter);
  // Empties the list; the counters live on and keep counting.
  void clear();
  // Lists again every live counter that clear took off, in registration order.
  void relistCounters();

  // Name and live count of every registered counter, in registration order.
  std::vector<std::pair<std::string, int32_t>> snapshot();

 private:
  CObjectManager() = default;
  CLightLock listLock_;
  std::list<CCountHandler*> counters_;
  std::list<CCountHandler*> live_;  // every constructed counter, listed or not
};

}  // namespace cdf
