#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gx {

class Timer;

// The ordered timers of one scheduler target. The first lives inline, so the
// scheduler's walk over a target with one timer touches no other heap block; more
// spill to the heap. Holds plain pointers: the scheduler does the retaining.
// Neither copied nor moved (it may point into itself).
class TimerArray {
 public:
  TimerArray() = default;
  TimerArray(const TimerArray&) = delete;
  TimerArray& operator=(const TimerArray&) = delete;
  ~TimerArray() { freeHeap(); }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  Timer* operator[](size_t index) const { return data_[index]; }
  Timer* const* begin() const { return data_; }
  Timer* const* end() const { return data_ + size_; }

  void push_back(Timer* timer) {
    if (size_ == capacity_) grow();
    data_[size_++] = timer;
  }
  // Later timers move down by one.
  void erase(size_t index) {
    std::copy(data_ + index + 1, data_ + size_, data_ + index);
    --size_;
  }
  // Empties the array, handing its timers over in order.
  std::vector<Timer*> takeAll() {
    std::vector<Timer*> all(begin(), end());
    size_ = 0;
    return all;
  }

 private:
  static constexpr uint32_t kFirstHeapCapacity = 10;

  void grow() {
    const uint32_t capacity = std::max(kFirstHeapCapacity, capacity_ * 2);
    Timer** data = new Timer*[capacity];
    std::copy(data_, data_ + size_, data);
    freeHeap();
    data_ = data;
    capacity_ = capacity;
  }
  void freeHeap() {
    if (data_ != &inline_) delete[] data_;
  }

  Timer** data_ = &inline_;
  uint32_t size_ = 0;
  uint32_t capacity_ = 1;
  Timer* inline_ = nullptr;
};

}  // namespace gx
