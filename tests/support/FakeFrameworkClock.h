#pragma once
// Drives the framework clock (cdf::CDateTime) from the test: the clock reads the
// fake time while an instance lives, and the system clock again after it.
#include <atomic>
#include <cstdint>

#include "framework/util/DateTime.h"

namespace gx::test {

class FakeFrameworkClock {
 public:
  explicit FakeFrameworkClock(int64_t startMs = 1700000000000) {
    now().store(startMs);
    cdf::CDateTime::setClockSource(&read);
  }
  ~FakeFrameworkClock() { cdf::CDateTime::setClockSource(nullptr); }
  FakeFrameworkClock(const FakeFrameworkClock&) = delete;
  FakeFrameworkClock& operator=(const FakeFrameworkClock&) = delete;

  void advance(int64_t ms) { now().fetch_add(ms); }
  void set(int64_t ms) { now().store(ms); }
  int64_t get() const { return now().load(); }

 private:
  static std::atomic<int64_t>& now() {
    static std::atomic<int64_t> value{0};
    return value;
  }
  static int64_t read() { return now().load(); }
};

}  // namespace gx::test
