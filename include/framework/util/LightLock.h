#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>

namespace cdf {

// A lock its holder never takes again (no recursion), for short critical sections
// that call nothing: an uncontended take is one compare-and-swap, a release one
// exchange; a contended take sleeps on a futex. CLightLock adds recursion on top.
class CPlainLock {
 public:
  CPlainLock() = default;
  CPlainLock(const CPlainLock&) = delete;
  CPlainLock& operator=(const CPlainLock&) = delete;

  void lock() {
    int expected = kFree;
    if (!state_.compare_exchange_strong(expected, kLocked, std::memory_order_acquire, std::memory_order_relaxed)) {
      lockContended(expected);
    }
  }
  void unlock() {
    if (state_.exchange(kFree, std::memory_order_release) == kWaiters) wakeOne();
  }

 private:
  static constexpr int kFree = 0;
  static constexpr int kLocked = 1;
  static constexpr int kWaiters = 2;

  void lockContended(int seen);
  void wakeOne();

  std::atomic<int> state_{kFree};
};

// The framework's lock: a full recursive mutex despite the name, so a manager
// method may call another locking method of the same manager. It is BasicLockable:
// take it with std::lock_guard so every exit unlocks.
//
// Taken on every call and reply, almost always by the one thread that runs the
// network: an uncontended take is one compare-and-swap, a release one exchange;
// a contended take sleeps on a futex.
class CLightLock {
 public:
  CLightLock() = default;
  virtual ~CLightLock() = default;
  CLightLock(const CLightLock&) = delete;
  CLightLock& operator=(const CLightLock&) = delete;

  void lock() {
    const uintptr_t me = selfId();
    if (owner_.load(std::memory_order_relaxed) == me) {
      ++depth_;
      return;
    }
    held_.lock();
    owner_.store(me, std::memory_order_relaxed);
    depth_ = 1;
  }
  void unlock() {
    if (--depth_ > 0) return;
    owner_.store(0, std::memory_order_relaxed);
    held_.unlock();
  }

 private:
  // The calling thread's identity: the address of a thread-local byte.
  static uintptr_t selfId() {
    static thread_local char self;
    return reinterpret_cast<uintptr_t>(&self);
  }
  CPlainLock held_;
  std::atomic<uintptr_t> owner_{0};
  int32_t depth_ = 0;  // touched only by the owner
};

using CAutoLightLock = std::lock_guard<CLightLock>;

}  // namespace cdf
