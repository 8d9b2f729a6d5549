#include "base/AsyncTaskPool.h"

#include <new>

#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"

namespace gx {

namespace {

// Guards s_pool; never held while a pool is deleted, since its workers' tasks
// may queue more work meanwhile.
std::mutex& poolInstanceMutex() {
  static std::mutex mutex;
  return mutex;
}
AsyncTaskPool* s_pool = nullptr;

// Hands a finished task's callback to the engine thread. Workers never create
// the director: without one there is no frame loop to run the callback.
void postToEngineThread(std::function<void()> callback) {
  Director* director = Director::peekInstance();
  Scheduler* scheduler = director ? director->getScheduler() : nullptr;
  if (!scheduler) {
    gx::log("AsyncTaskPool: no director to run a task callback; it is dropped");
    return;
  }
  scheduler->performFunctionInEngineThread(std::move(callback));
}

}  // namespace

AsyncTaskPool* AsyncTaskPool::getInstance() {
  std::lock_guard<std::mutex> lock(poolInstanceMutex());
  if (!s_pool) s_pool = new (std::nothrow) AsyncTaskPool();
  return s_pool;
}

AsyncTaskPool* AsyncTaskPool::peekInstance() {
  std::lock_guard<std::mutex> lock(poolInstanceMutex());
  return s_pool;
}

void AsyncTaskPool::destroyInstance() {
  AsyncTaskPool* pool = nullptr;
  {
    std::lock_guard<std::mutex> lock(poolInstanceMutex());
    pool = s_pool;
    s_pool = nullptr;
  }
  delete pool;
}

bool AsyncTaskPool::enqueueOnInstance(int type, TaskCallback callback, void* callbackParam,
                                      std::function<void()> task) {
  // Queuing only takes the worker's own lock, which no worker holds while it
  // waits for this one.
  std::lock_guard<std::mutex> lock(poolInstanceMutex());
  if (!s_pool) s_pool = new (std::nothrow) AsyncTaskPool();
  if (!s_pool) return false;
  s_pool->enqueue(type, std::move(callback), callbackParam, std::move(task));
  return true;
}

// The array's elements are destroyed last to first, so the workers stop in the
// order 2, 1, 0.
AsyncTaskPool::~AsyncTaskPool() = default;

void AsyncTaskPool::enqueue(int type, TaskCallback callback, void* callbackParam,
                            std::function<void()> task) {
  if (type < 0 || type >= TASK_TYPE_COUNT) {
    gx::log("AsyncTaskPool: unknown task type %d", type);
    return;
  }
  threadTasks_[type].enqueue(std::move(callback), callbackParam, std::move(task));
}

void AsyncTaskPool::stopTasks(int type) {
  if (type < 0 || type >= TASK_TYPE_COUNT) {
    gx::log("AsyncTaskPool: unknown task type %d", type);
    return;
  }
  threadTasks_[type].clear();
}

AsyncTaskPool::ThreadTask::ThreadTask() : thread_(&ThreadTask::run, this) {}

AsyncTaskPool::ThreadTask::~ThreadTask() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    tasks_ = {};
    callbacks_ = {};
  }
  condition_.notify_all();
  thread_.join();
}

void AsyncTaskPool::ThreadTask::enqueue(TaskCallback callback, void* param,
                                        std::function<void()> task) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stop_) return;
    tasks_.push(std::move(task));
    callbacks_.push(Callback{std::move(callback), param});
  }
  condition_.notify_one();
}

void AsyncTaskPool::ThreadTask::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  tasks_ = {};
  callbacks_ = {};
}

void AsyncTaskPool::ThreadTask::run() {
  for (;;) {
    std::function<void()> task;
    Callback callback;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      condition_.wait(lock, [this] { return stop_ || !tasks_.empty(); });
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop();
      callback = std::move(callbacks_.front());
      callbacks_.pop();
    }
    if (task) task();
    if (callback.callback) {
      postToEngineThread([cb = std::move(callback.callback), param = callback.param] { cb(param); });
    }
  }
}

}  // namespace gx
