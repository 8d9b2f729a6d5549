#pragma once
#include <atomic>
#include <cstdint>

namespace cdf {

// A signed 32-bit counter whose changes are sequentially consistent.
class CAtomic {
 public:
  explicit CAtomic(int32_t value = 0) : value_(value) {}
  virtual ~CAtomic() = default;
  CAtomic(const CAtomic&) = delete;
  CAtomic& operator=(const CAtomic&) = delete;

  // Both return the value held before the change.
  int32_t add(int32_t n) { return value_.fetch_add(n); }
  int32_t sub(int32_t n) { return value_.fetch_sub(n); }
  int32_t operator++() { return value_.fetch_add(1) + 1; }
  int32_t operator--() { return value_.fetch_sub(1) - 1; }
  int32_t get() const { return value_.load(); }
  void set(int32_t value) { value_.store(value); }

 private:
  std::atomic<int32_t> value_;
};

}  // namespace cdf
