#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace gx::experimental {

// The audio engine's decoding workers: a FIFO of tasks run by a fixed set of threads.
// Deleting the pool joins the workers; tasks still queued are dropped unrun.
class AudioEngineThreadPool {
 public:
  explicit AudioEngineThreadPool(int threads = 4);
  ~AudioEngineThreadPool();
  AudioEngineThreadPool(const AudioEngineThreadPool&) = delete;
  AudioEngineThreadPool& operator=(const AudioEngineThreadPool&) = delete;

  void addTask(const std::function<void()>& task);

 private:
  void threadFunc();

  std::vector<std::thread> workers_;
  std::deque<std::function<void()>> taskQueue_;
  std::mutex queueMutex_;
  std::condition_variable taskCondition_;
  bool stop_ = false;
};

}  // namespace gx::experimental
