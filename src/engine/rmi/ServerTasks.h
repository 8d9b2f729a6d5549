#pragma once
#include <atomic>

#include "framework/thread/Task.h"
#include "framework/util/Condition.h"

namespace cde {

// Runs the process proactor's loop on a thread of its own. Built by the runtime
// and never started on this client.
class CProactorThread : public cdf::CTask {
 public:
  int run() override;
};

// Runs the process reactor's loop on a thread of its own. Built by the runtime
// and never started: the network tick drives the reactor pass by pass.
class CReactorThread : public cdf::CTask {
 public:
  int run() override;
};

// Runs the channel and session idle checks every 20 ms from a thread of its own.
// Built by the runtime and never started: every reactor pass runs the same checks.
class CFlushTask : public cdf::CTask {
 public:
  ~CFlushTask() override;
  int run() override;
  void stop();

 private:
  cdf::CCondition condition_;
  std::atomic<bool> stop_{false};
};

}  // namespace cde
