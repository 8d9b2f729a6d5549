#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Ref.h"
#include "base/TimerState.h"

namespace gx {

// What a scheduler-made timer calls: a selector on its target when the selector is
// set, else the callback, known on its target by the key. Lives at a fixed address
// from scheduling to removal, so a callback that is running never moves.
struct TimerHandler {
  std::function<void(float)> callback;
  SEL_SCHEDULE selector = nullptr;
  std::string key;
};

// A scheduler-made timer: its timing next to what it calls.
struct TimerRecord {
  TimerState state;
  TimerHandler* handler = nullptr;  // owned by the scheduler
};
static_assert(std::is_trivially_copyable<TimerRecord>::value, "records move as plain bytes");

// The ordered timer records of one scheduler target. The first lives inline, so the
// scheduler's walk over a target with one timer reads one block; more spill to the
// heap. Neither copied nor moved (it may point into itself).
class TimerRecords {
 public:
  TimerRecords() = default;
  TimerRecords(const TimerRecords&) = delete;
  TimerRecords& operator=(const TimerRecords&) = delete;
  ~TimerRecords() { freeHeap(); }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  TimerRecord* data() { return data_; }
  TimerRecord& operator[](size_t index) { return data_[index]; }
  const TimerRecord& operator[](size_t index) const { return data_[index]; }
  const TimerRecord* begin() const { return data_; }
  const TimerRecord* end() const { return data_ + size_; }

  void push_back(const TimerRecord& record) {
    if (size_ == capacity_) grow();
    data_[size_++] = record;
  }
  // Later records move down by one.
  void erase(size_t index) {
    std::copy(data_ + index + 1, data_ + size_, data_ + index);
    --size_;
  }
  // Empties the array, handing its records over in order.
  std::vector<TimerRecord> takeAll() {
    std::vector<TimerRecord> all(begin(), end());
    size_ = 0;
    return all;
  }

 private:
  static constexpr uint32_t kFirstHeapCapacity = 10;

  void grow() {
    const uint32_t capacity = std::max(kFirstHeapCapacity, capacity_ * 2);
    auto* data = new TimerRecord[capacity];
    std::copy(data_, data_ + size_, data);
    freeHeap();
    data_ = data;
    capacity_ = capacity;
  }
  void freeHeap() {
    if (data_ != &inline_) delete[] data_;
  }

  TimerRecord* data_ = &inline_;
  uint32_t size_ = 0;
  uint32_t capacity_ = 1;
  TimerRecord inline_;
};

}  // namespace gx
