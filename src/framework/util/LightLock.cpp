#include "framework/util/LightLock.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace cdf {
namespace {
void futexCall(std::atomic<int>& word, int op, int value) {
  syscall(SYS_futex, reinterpret_cast<int*>(&word), op, value, nullptr, nullptr, 0);
}
}  // namespace

// Marks the lock as wanted and sleeps until a release hands it over.
void CPlainLock::lockContended(int seen) {
  if (seen != kWaiters) seen = state_.exchange(kWaiters, std::memory_order_acquire);
  while (seen != kFree) {
    futexCall(state_, FUTEX_WAIT_PRIVATE, kWaiters);
    seen = state_.exchange(kWaiters, std::memory_order_acquire);
  }
}

void CPlainLock::wakeOne() { futexCall(state_, FUTEX_WAKE_PRIVATE, 1); }

}  // namespace cdf
