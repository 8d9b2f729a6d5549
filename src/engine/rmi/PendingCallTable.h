#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/rmi/RMIObjectBind.h"
#include "framework/util/Handle.h"

namespace cde {

// A session's calls that wait for replies, by call id: Robin Hood open addressing
// over a power-of-two array, so registering and matching a call allocate nothing. Ids
// count up, so live calls sit side by side.
class CPendingCallTable {
 public:
  struct Entry {
    int32_t callId = 0;  // 0 marks a free slot
    bool armed = false;  // the call's time-out is still to come
    uint32_t serial = 0;  // tells a later call under a reused id apart
    cdf::CHandle<CRMIObjectBind> bind;
  };

  CPendingCallTable();
  ~CPendingCallTable();
  CPendingCallTable(const CPendingCallTable&) = delete;
  CPendingCallTable& operator=(const CPendingCallTable&) = delete;

  size_t size() const { return size_; }
  bool contains(int32_t callId) const { return slotOf(callId) != kNone; }
  const Entry* find(int32_t callId) const {
    const size_t slot = slotOf(callId);
    return slot == kNone ? nullptr : &slots_[slot];
  }
  // The id must not be in the table yet.
  void insert(int32_t callId, const cdf::CHandle<CRMIObjectBind>& bind, bool armed, uint32_t serial) {
    // At most half full, so probes stay short and a free slot always exists.
    if ((size_ + 1) * 2 > mask_ + 1) grow();
    Entry& slot = slots_[home(callId)];
    ++size_;
    if (slot.callId == 0) {
      // Ids count up, so a call mostly finds its own slot free.
      slot.callId = callId;
      slot.armed = armed;
      slot.serial = serial;
      slot.bind = bind;
      return;
    }
    placeNew(callId, bind, armed, serial);
  }
  // Moves the entry out; false when the id is not in the table.
  bool take(int32_t callId, Entry& out) {
    const size_t slot = home(callId);
    Entry& entry = slots_[slot];
    if (entry.callId != callId || callId == 0) return takeAway(callId, out);
    const Entry& next = slots_[(slot + 1) & mask_];
    if (next.callId != 0 && distanceOf((slot + 1) & mask_) != 0) return takeAway(callId, out);
    // At home with nothing displaced behind it: the slot simply empties.
    out.callId = callId;
    out.armed = entry.armed;
    out.serial = entry.serial;
    out.bind = std::move(entry.bind);
    entry.callId = 0;
    --size_;
    return true;
  }
  // Every entry in id order; the table is left empty.
  void takeAll(std::vector<Entry>& out);

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);
  size_t home(int32_t callId) const { return static_cast<uint32_t>(callId) & mask_; }
  size_t distanceOf(size_t slot) const { return (slot - home(slots_[slot].callId)) & mask_; }
  size_t slotOf(int32_t callId) const {
    const size_t slot = home(callId);
    const int32_t held = slots_[slot].callId;
    if (held == callId && callId != 0) return slot;
    // A free home slot: no entry of that home was displaced past it.
    if (held == 0) return kNone;
    return probe(callId);
  }
  size_t probe(int32_t callId) const;
  void placeNew(int32_t callId, const cdf::CHandle<CRMIObjectBind>& bind, bool armed, uint32_t serial);
  bool takeAway(int32_t callId, Entry& out);
  void place(Entry&& entry);
  void grow();

  std::vector<Entry> slots_;
  size_t mask_;
  size_t size_ = 0;
};

}  // namespace cde
