#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/util/Handle.h"

namespace cde {

class CRMIObjectBind;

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
  const Entry* find(int32_t callId) const;
  // The id must not be in the table yet.
  void insert(int32_t callId, const cdf::CHandle<CRMIObjectBind>& bind, bool armed, uint32_t serial);
  // Moves the entry out; false when the id is not in the table.
  bool take(int32_t callId, Entry& out);
  // Every entry in id order; the table is left empty.
  void takeAll(std::vector<Entry>& out);

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);
  size_t home(int32_t callId) const { return static_cast<uint32_t>(callId) & mask_; }
  size_t distanceOf(size_t slot) const { return (slot - home(slots_[slot].callId)) & mask_; }
  size_t slotOf(int32_t callId) const;
  void place(Entry&& entry);
  void grow();

  std::vector<Entry> slots_;
  size_t mask_;
  size_t size_ = 0;
};

}  // namespace cde
