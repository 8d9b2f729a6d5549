#pragma once
#include <mutex>

namespace cdf {

// The framework's lock: a full recursive mutex despite the name, so a manager
// method may call another locking method of the same manager. It is BasicLockable:
// take it with std::lock_guard so every exit unlocks.
class CLightLock {
 public:
  CLightLock() = default;
  virtual ~CLightLock() = default;
  CLightLock(const CLightLock&) = delete;
  CLightLock& operator=(const CLightLock&) = delete;

  void lock() { mutex_.lock(); }
  void unlock() { mutex_.unlock(); }

 private:
  std::recursive_mutex mutex_;
};

using CAutoLightLock = std::lock_guard<CLightLock>;

}  // namespace cdf
