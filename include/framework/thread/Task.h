#pragma once
#include <cstdint>

#include "framework/util/LightLock.h"

namespace cdf {

class CThreadManager;

// Work that may run on threads of its own, started through the thread manager.
class CTask {
 public:
  explicit CTask(CThreadManager* manager = nullptr);
  virtual ~CTask();
  CTask(const CTask&) = delete;
  CTask& operator=(const CTask&) = delete;

  // The work of one thread.
  virtual int run() { return 0; }
  // Starts n threads running run(); -1 when a start fails.
  virtual int activate(int threads = 1);
  // Joins every thread of this task.
  virtual int wait();
  virtual void onThreadEnd() {}

  int32_t runningThreads();

 private:
  static void threadBody(CTask* task);

  CLightLock lock_;
  int32_t running_ = 0;
  CThreadManager* manager_;
};

}  // namespace cdf
