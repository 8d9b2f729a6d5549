#include "audio/AudioEngineThreadPool.h"

namespace gx::experimental {

AudioEngineThreadPool::AudioEngineThreadPool(int threads) {
  for (int i = 0; i < threads; ++i) workers_.emplace_back(&AudioEngineThreadPool::threadFunc, this);
}

AudioEngineThreadPool::~AudioEngineThreadPool() {
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    stop_ = true;
  }
  taskCondition_.notify_all();
  for (std::thread& worker : workers_) worker.join();
  // Dropped after the join: a task's captures may end with it (its ticket tells a
  // waiting cache that its task will not run).
  taskQueue_.clear();
}

void AudioEngineThreadPool::addTask(const std::function<void()>& task) {
  std::lock_guard<std::mutex> lock(queueMutex_);
  taskQueue_.push_back(task);
  taskCondition_.notify_one();
}

void AudioEngineThreadPool::threadFunc() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock<std::mutex> lock(queueMutex_);
      if (stop_) return;
      if (taskQueue_.empty()) {
        taskCondition_.wait(lock);
        continue;
      }
      task = std::move(taskQueue_.front());
      taskQueue_.pop_front();
    }
    task();
  }
}

}  // namespace gx::experimental
