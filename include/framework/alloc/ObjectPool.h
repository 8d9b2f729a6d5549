#pragma once
#include <mutex>
#include <vector>

#include "framework/util/LightLock.h"

namespace cdf {

// Recycles objects: deleteObject clears an object and keeps it, newObject hands
// the most recently kept one back out before making a new one. T needs a default
// constructor and clear().
template <typename T, typename Lock = CLightLock>
class CObjectPool {
 public:
  static CObjectPool& instance() {
    static CObjectPool* pool = new CObjectPool();
    return *pool;
  }

  CObjectPool() = default;
  virtual ~CObjectPool() { clear(); }
  CObjectPool(const CObjectPool&) = delete;
  CObjectPool& operator=(const CObjectPool&) = delete;

  T* newObject() {
    T* object = nullptr;
    {
      std::lock_guard<Lock> guard(lock_);
      if (count_ > 0) {
        object = objects_[count_ - 1];
        objects_[count_ - 1] = nullptr;
        --count_;
      }
    }
    return object ? object : new T();
  }

  // Null or a closed pool keeps nothing (the object is then deleted).
  void deleteObject(T* object) {
    if (!object) return;
    object->clear();
    {
      std::lock_guard<Lock> guard(lock_);
      if (!closed_) {
        if (count_ < objects_.size()) {
          objects_[count_] = object;
        } else {
          objects_.push_back(object);
        }
        ++count_;
        return;
      }
    }
    delete object;
  }

  // Deletes every kept object and closes the pool.
  void clear() {
    std::vector<T*> doomed;
    {
      std::lock_guard<Lock> guard(lock_);
      doomed.assign(objects_.begin(), objects_.begin() + count_);
      objects_.clear();
      count_ = 0;
      closed_ = true;
    }
    for (T* object : doomed) delete object;
  }

  // Lets a cleared pool keep returned objects again (tests start each case with a
  // working pool after a runtime release closed it).
  void reopen() {
    std::lock_guard<Lock> guard(lock_);
    closed_ = false;
  }
  bool isClosed() {
    std::lock_guard<Lock> guard(lock_);
    return closed_;
  }
  size_t pooledCount() {
    std::lock_guard<Lock> guard(lock_);
    return count_;
  }

 private:
  std::vector<T*> objects_;
  Lock lock_;
  size_t count_ = 0;
  bool closed_ = false;
};

// Borrows an object from a pool and hands it back on every exit.
template <typename T, typename Lock = CLightLock>
class CPoolGuard {
 public:
  CPoolGuard() : object_(CObjectPool<T, Lock>::instance().newObject()) {}
  ~CPoolGuard() { CObjectPool<T, Lock>::instance().deleteObject(object_); }
  CPoolGuard(const CPoolGuard&) = delete;
  CPoolGuard& operator=(const CPoolGuard&) = delete;

  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  T* get() const { return object_; }

 private:
  T* object_;
};

}  // namespace cdf
