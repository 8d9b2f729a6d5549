#pragma once
#include <list>
#include <thread>

#include "framework/util/LightLock.h"

namespace cdf {

class CTask;

class CThreadDescriptor {
 public:
  explicit CThreadDescriptor(CTask* task) : task(task) {}
  virtual ~CThreadDescriptor() = default;

  std::thread thread;
  CTask* task;
};

// Starts and joins the threads of tasks.
class CThreadManager {
 public:
  using ThreadBody = void (*)(CTask*);

  static CThreadManager* getInstance();
  static void destroyInstance();

  CThreadManager() = default;
  virtual ~CThreadManager();

  // Starts a thread running body(task); throws std::system_error
  // "thread constructor failed" when the platform refuses the thread.
  int spawn(ThreadBody body, CTask* task);
  // Joins and removes every joinable thread; -1 when descriptors remain.
  int waitAll();
  // Joins and removes the threads of one task; -1 when one was not joinable.
  int wait(CTask* task);
  size_t threadCount();

 private:
  CLightLock lock_;
  std::list<CThreadDescriptor*> threads_;
};

}  // namespace cdf
