#pragma once
#include <atomic>

#include "framework/thread/Task.h"
#include "framework/util/Condition.h"

namespace cde {

// Refreshes the framework clock every millisecond when activated. The network tick
// refreshes the clock instead, so the runtime builds this task without starting it.
class CUpdateDtTask : public cdf::CTask {
 public:
  ~CUpdateDtTask() override;
  int run() override;
  void stop();

 private:
  cdf::CCondition condition_;
  std::atomic<bool> stop_{false};
};

}  // namespace cde
