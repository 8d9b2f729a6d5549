/*
 * Runs a task's run() on threads started by its manager and counts them in running_ under lock_.
 * activate raises the count, threadBody lowers it after run() and then calls onThreadEnd without
 * the lock, and both wait and the destructor join through the manager.
 */
#include "framework/thread/Task.h"

#include "framework/thread/ThreadManager.h"

namespace cdf {

CTask::CTask(CThreadManager* manager) : manager_(manager ? manager : CThreadManager::getInstance()) {}

CTask::~CTask() {
  if (runningThreads() > 0) manager_->wait(this);
}

void CTask::threadBody(CTask* task) {
  task->run();
  {
    CAutoLightLock guard(task->lock_);
    --task->running_;
  }
  task->onThreadEnd();
}

int CTask::activate(int threads) {
  for (int i = 0; i < threads; ++i) {
    {
      CAutoLightLock guard(lock_);
      ++running_;  // before the start, so a fast thread never takes it below 0
    }
    try {
      manager_->spawn(&CTask::threadBody, this);
    } catch (...) {
      // Only the failed start's count is taken back; threads started earlier in the loop keep
      // running.
      CAutoLightLock guard(lock_);
      --running_;
      throw;
    }
  }
  return 0;
}

int CTask::wait() { return manager_->wait(this); }

int32_t CTask::runningThreads() {
  CAutoLightLock guard(lock_);
  return running_;
}

}  // namespace cdf
