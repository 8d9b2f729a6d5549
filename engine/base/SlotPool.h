#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace gx {

// Allocates objects of one type from cache-line aligned blocks, so objects created
// one after another sit side by side in memory and walks over them stream instead
// of chasing scattered heap nodes. Freed slots are reused first. Not thread-safe.
template <class T, size_t SlotsPerBlock = 256>
class SlotPool {
 public:
  SlotPool() = default;
  SlotPool(const SlotPool&) = delete;
  SlotPool& operator=(const SlotPool&) = delete;
  // Every object must have been destroyed by then.
  ~SlotPool() = default;

  template <class... Args>
  T* create(Args&&... args) {
    void* memory = takeSlot();
    return new (memory) T(std::forward<Args>(args)...);
  }

  void destroy(T* object) {
    if (!object) return;
    object->~T();
    auto* slot = reinterpret_cast<Slot*>(object);
    slot->nextFree = freeList_;
    freeList_ = slot;
  }

 private:
  static constexpr size_t kAlign = alignof(T) > 64 ? alignof(T) : 64;
  union alignas(kAlign) Slot {
    Slot* nextFree;
    unsigned char storage[sizeof(T)];
  };
  struct Block {
    Slot slots[SlotsPerBlock];
  };

  void* takeSlot() {
    if (freeList_) {
      Slot* slot = freeList_;
      freeList_ = slot->nextFree;
      return slot;
    }
    if (blocks_.empty() || used_ == SlotsPerBlock) {
      blocks_.push_back(std::make_unique<Block>());
      used_ = 0;
    }
    return &blocks_.back()->slots[used_++];
  }

  std::vector<std::unique_ptr<Block>> blocks_;
  size_t used_ = 0;  // slots handed out from the last block
  Slot* freeList_ = nullptr;
};

}  // namespace gx
