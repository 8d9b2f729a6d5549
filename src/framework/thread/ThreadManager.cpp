/*
 * Starts threads for tasks and keeps a descriptor for each in threads_, guarded by lock_. A
 * descriptor belongs to the manager from spawn until a wait has joined its thread and deleted it.
 * The single instance is created on first request and removed by destroyInstance, both under the
 * object manager's lock.
 */
#include "framework/thread/ThreadManager.h"

#include <system_error>

#include "framework/util/ObjectManager.h"

namespace cdf {
namespace {
CThreadManager* g_instance = nullptr;
}

CThreadManager* CThreadManager::getInstance() {
  CAutoLightLock guard(CObjectManager::lock());
  if (!g_instance) g_instance = new CThreadManager();
  return g_instance;
}

void CThreadManager::destroyInstance() {
  CAutoLightLock guard(CObjectManager::lock());
  delete g_instance;
  g_instance = nullptr;
}

CThreadManager::~CThreadManager() {
  waitAll();
  for (CThreadDescriptor* d : threads_) {
    // Destroying a std::thread that is still joinable ends the process, so it is detached first.
    if (d->thread.joinable()) d->thread.detach();
    delete d;
  }
}

int CThreadManager::spawn(ThreadBody body, CTask* task) {
  auto* descriptor = new CThreadDescriptor(task);
  try {
    descriptor->thread = std::thread(body, task);
  } catch (const std::system_error& e) {
    delete descriptor;
    // The error code is kept and only the text changes. Nothing has been listed yet, so deleting
    // the descriptor is all the cleanup.
    throw std::system_error(e.code(), "thread constructor failed");
  }
  CAutoLightLock guard(lock_);
  threads_.push_back(descriptor);
  return 0;
}

int CThreadManager::waitAll() {
  CAutoLightLock guard(lock_);
  for (auto it = threads_.begin(); it != threads_.end();) {
    if ((*it)->thread.joinable()) {
      (*it)->thread.join();
      delete *it;
      it = threads_.erase(it);
    } else {
      ++it;
    }
  }
  return threads_.empty() ? 0 : -1;
}

// Joins the threads of one task and leaves the others listed. Gives 0 when the task has none, and
// -1 when one of its descriptors could not be joined and stays.
int CThreadManager::wait(CTask* task) {
  CAutoLightLock guard(lock_);
  int result = 0;
  for (auto it = threads_.begin(); it != threads_.end();) {
    if ((*it)->task != task) {
      ++it;
    } else if ((*it)->thread.joinable()) {
      (*it)->thread.join();
      delete *it;
      it = threads_.erase(it);
    } else {
      result = -1;
      ++it;
    }
  }
  return result;
}

size_t CThreadManager::threadCount() {
  CAutoLightLock guard(lock_);
  return threads_.size();
}

}  // namespace cdf
