#include "engine/rmi/PendingCallTable.h"

#include <algorithm>

#include "engine/rmi/RMIObjectBind.h"

namespace cde {
namespace {
constexpr size_t kPendingInitialSlots = 64;
}  // namespace

CPendingCallTable::CPendingCallTable() : slots_(kPendingInitialSlots), mask_(kPendingInitialSlots - 1) {}

CPendingCallTable::~CPendingCallTable() = default;

size_t CPendingCallTable::probe(int32_t callId) const {
  if (callId == 0) return kNone;
  for (size_t i = home(callId), distance = 0;; i = (i + 1) & mask_, ++distance) {
    const Entry& slot = slots_[i];
    if (slot.callId == callId) return i;
    // Robin Hood order: past an entry nearer its home, the id cannot follow.
    if (slot.callId == 0 || distanceOf(i) < distance) return kNone;
  }
}

void CPendingCallTable::place(Entry&& entry) {
  // Robin Hood: an entry farther from its home takes the slot of one nearer its
  // own, so every entry stays close and a removal stops at the first one at home.
  for (size_t i = home(entry.callId), distance = 0;; i = (i + 1) & mask_, ++distance) {
    Entry& slot = slots_[i];
    if (slot.callId == 0) {
      slot = std::move(entry);
      return;
    }
    const size_t held = distanceOf(i);
    if (held < distance) {
      std::swap(slot, entry);
      distance = held;
    }
  }
}

void CPendingCallTable::placeNew(int32_t callId, const cdf::CHandle<CRMIObjectBind>& bind, bool armed,
                                 uint32_t serial) {
  Entry entry;
  entry.callId = callId;
  entry.armed = armed;
  entry.serial = serial;
  entry.bind = bind;
  place(std::move(entry));
}

bool CPendingCallTable::takeAway(int32_t callId, Entry& out) {
  size_t hole = slotOf(callId);
  if (hole == kNone) return false;
  out = std::move(slots_[hole]);
  --size_;
  // Backward shift up to the first free slot or entry at its home: no tombstones.
  for (;;) {
    const size_t next = (hole + 1) & mask_;
    if (slots_[next].callId == 0 || distanceOf(next) == 0) break;
    slots_[hole] = std::move(slots_[next]);
    hole = next;
  }
  slots_[hole].callId = 0;
  slots_[hole].bind.release();
  return true;
}

void CPendingCallTable::takeAll(std::vector<Entry>& out) {
  const size_t first = out.size();
  for (Entry& entry : slots_) {
    if (entry.callId == 0) continue;
    out.push_back(std::move(entry));
    entry.callId = 0;
  }
  size_ = 0;
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
            [](const Entry& a, const Entry& b) { return a.callId < b.callId; });
}

void CPendingCallTable::grow() {
  std::vector<Entry> old(slots_.size() * 2);
  old.swap(slots_);
  mask_ = slots_.size() - 1;
  for (Entry& entry : old) {
    if (entry.callId != 0) place(std::move(entry));
  }
}

}  // namespace cde
