#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>

namespace gx {

// Runs blocking work off the engine thread: one worker per task type, each taking
// its tasks in queue order, one at a time. When a task ends, its callback is
// posted to the engine thread through the director's scheduler and runs during a
// later frame.
class AsyncTaskPool {
 public:
  // Task types: file operations and loading jobs; a worker without a user in the
  // engine; the game's own services (path searches).
  static constexpr int TASK_FILE = 0;
  static constexpr int TASK_SPARE = 1;
  static constexpr int TASK_SERVICE = 2;
  static constexpr int TASK_TYPE_COUNT = 3;

  using TaskCallback = std::function<void(void*)>;

  // Creation is safe from any thread; the pointer stays valid only until the
  // engine thread destroys the pool, so other threads queue through
  // enqueueOnInstance instead of keeping it.
  static AsyncTaskPool* getInstance();
  // The shared pool when there is one; never creates it.
  static AsyncTaskPool* peekInstance();
  // Stops the workers (a running task finishes; queued ones are dropped) and
  // deletes the pool. Engine thread only.
  static void destroyInstance();
  // enqueue on the pool (created when there is none), never racing its
  // destruction. False when no pool could be made. Safe from any thread.
  static bool enqueueOnInstance(int type, TaskCallback callback, void* callbackParam,
                                std::function<void()> task);

  // A pool of its own, apart from the shared one: its three workers start now.
  AsyncTaskPool() = default;
  // Stops the workers (a running task finishes; queued ones are dropped) and
  // waits for them to end.
  ~AsyncTaskPool();
  AsyncTaskPool(const AsyncTaskPool&) = delete;
  AsyncTaskPool& operator=(const AsyncTaskPool&) = delete;

  // Queues a task and its callback on the worker of that type. Nothing is queued
  // on a stopping worker or for an unknown type. An empty task runs nothing; an
  // empty callback posts nothing.
  void enqueue(int type, TaskCallback callback, void* callbackParam, std::function<void()> task);
  // Drops every queued task and callback of that type; the running task still
  // finishes and posts its callback. Unknown types are refused with a log line.
  void stopTasks(int type);

 private:
  class ThreadTask {
   public:
    ThreadTask();
    ~ThreadTask();
    void enqueue(TaskCallback callback, void* param, std::function<void()> task);
    void clear();

   private:
    struct Callback {
      TaskCallback callback;
      void* param;
    };
    void run();

    std::queue<std::function<void()>> tasks_;
    std::queue<Callback> callbacks_;
    std::mutex mutex_;
    std::condition_variable condition_;
    bool stop_ = false;
    std::thread thread_;  // last: starts once the queues exist
  };

  ThreadTask threadTasks_[TASK_TYPE_COUNT];
};

}  // namespace gx
