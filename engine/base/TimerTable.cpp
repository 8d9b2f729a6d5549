/*
 * Adds, finds, removes and pauses timers held in four parallel arrays, where one index means the
 * same timer in each. Removal only empties a slot; compact() later closes the gaps and renumbers
 * records and groups, so an index holds good only until then. Walks postpone that compaction, and
 * a full update inside a walk also marks its record and group so that both stay reachable while
 * callbacks change the table.
 */
#include "base/TimerTable.h"

#include <limits>

namespace gx {

namespace {
// A walk over more holes than this share of the records is worth a compaction.
constexpr size_t kTimerHoleShare = 8;
}  // namespace

uint32_t TimerTable::findGroup(void* target) const {
  auto found = groupOfTarget_.find(target);
  return found == groupOfTarget_.end() ? kNoGroup : found->second;
}

// The map is offered the index the new group will get, and an existing entry wins. A new run
// starts empty at the end of the records; for a known target `paused` is ignored.
uint32_t TimerTable::findOrAddGroup(void* target, bool paused) {
  auto inserted = groupOfTarget_.try_emplace(target, static_cast<uint32_t>(groups_.size()));
  if (inserted.second) {
    TimerGroup group;
    group.target = target;
    group.first = static_cast<uint32_t>(records_.size());
    group.paused = paused;
    groups_.push_back(group);
  }
  return inserted.first->second;
}

// With runs 0-1 and 2-4, adding to the first group inserts at 2 and moves the second run to 3-5. A
// cursor at 2 or later moves up too, while one at 1 stays.
size_t TimerTable::add(uint32_t groupIndex, const TimerState& state, TimerHandler* handler) {
  TimerGroup& group = groups_[groupIndex];
  const size_t at = group.first + group.span;
  TimerRecord record;
  record.state = state;
  record.group = groupIndex;
  record.paused = group.paused;
  if (at == records_.size()) {
    records_.push_back(record);
    elapsed_.push_back(-1);
    limits_.push_back(0);
    handlers_.push_back(handler);
  } else {
    // Later targets' runs move up by one; so does the walk if it is past the place.
    records_.insert(records_.begin() + static_cast<std::ptrdiff_t>(at), record);
    const auto offset = static_cast<std::ptrdiff_t>(at);
    elapsed_.insert(elapsed_.begin() + offset, -1.0f);
    limits_.insert(limits_.begin() + offset, 0.0f);
    handlers_.insert(handlers_.begin() + offset, handler);
    for (size_t g = groupIndex + 1; g < groups_.size(); ++g) ++groups_[g].first;
    if (cursorGroup_ != kNoGroup && at <= cursor_) ++cursor_;
  }
  ++group.span;
  ++group.live;
  loadHot(at);
  return at;
}

int TimerTable::findKey(uint32_t groupIndex, const std::string& key) const {
  const TimerGroup& group = groups_[groupIndex];
  for (size_t i = group.first; i < group.first + group.span; ++i) {
    const TimerHandler* handler = handlers_[i];
    // Selector timers share the run but are not known by key, so they are passed over.
    if (handler && !handler->selector && handler->key == key) return static_cast<int>(i);
  }
  return kNotFound;
}

int TimerTable::findSelector(uint32_t groupIndex, SEL_SCHEDULE selector) const {
  const TimerGroup& group = groups_[groupIndex];
  for (size_t i = group.first; i < group.first + group.span; ++i) {
    const TimerHandler* handler = handlers_[i];
    if (handler && handler->selector == selector) return static_cast<int>(i);
  }
  return kNotFound;
}

// Removing the same index twice is harmless to the counts: the second call finds no handler and
// returns null.
TimerHandler* TimerTable::remove(size_t index) {
  TimerRecord& record = records_[index];
  TimerHandler* handler = handlers_[index];
  if (!handler) return nullptr;
  handlers_[index] = nullptr;
  record.state.aborted = true;  // a timer inside its own update stops catching up
  limits_[index] = -std::numeric_limits<float>::infinity();
  ++holes_;
  TimerGroup& group = groups_[record.group];
  if (--group.live == 0) {
    // Dropping waits for endFullUpdate(), so a callback that removes its target's last timer and
    // adds another still finds the same group.
    if (record.group == cursorGroup_) cursorGroupEmptied_ = true;
    else dropGroup(record.group);
  }
  // This may move records and groups, so `record` and `group` must not be used after it.
  compactIfSparse();
  return handler;
}

void TimerTable::removeGroup(uint32_t groupIndex, std::vector<TimerHandler*>& handlers) {
  const TimerGroup& group = groups_[groupIndex];
  const size_t first = group.first;
  const size_t end = first + group.span;
  // Nothing compacts until every handler is taken.
  ++walks_;
  for (size_t i = first; i < end; ++i) {
    if (TimerHandler* handler = remove(i)) handlers.push_back(handler);
  }
  --walks_;
  compactIfSparse();
}

void TimerTable::setPaused(uint32_t groupIndex, bool paused) {
  TimerGroup& group = groups_[groupIndex];
  group.paused = paused;
  for (size_t i = group.first; i < group.first + group.span; ++i) {
    records_[i].paused = paused;
    refreshLimit(i);
  }
}

// Elapsed time goes first because refreshLimit() tests the array's value, not the one in the
// state.
void TimerTable::loadHot(size_t index) {
  elapsed_[index] = records_[index].state.elapsed;
  refreshLimit(index);
}

void TimerTable::refreshLimit(size_t index) {
  const TimerRecord& record = records_[index];
  const TimerState& state = record.state;
  // A started timer with interval 0.5 gets the limit 0.5: from 0.25, a step of 0.125 only adds
  // time, while a step of 0.25 reaches the limit and needs the full update.
  const bool onlyAddsTime = handlers_[index] && !record.paused && elapsed_[index] != -1 &&
                            !state.useDelay && state.interval > 0;
  limits_[index] = onlyAddsTime ? state.interval : -std::numeric_limits<float>::infinity();
}

void TimerTable::beginFullUpdate(size_t index) {
  cursor_ = index;
  cursorGroup_ = records_[index].group;
}

// Must run before the enclosing walk ends, since compact() does not renumber cursorGroup_. A timer
// added during the update makes `live` nonzero again, and the group is kept.
void TimerTable::endFullUpdate() {
  const uint32_t groupIndex = cursorGroup_;
  cursorGroup_ = kNoGroup;
  if (!cursorGroupEmptied_) return;
  cursorGroupEmptied_ = false;
  TimerGroup& group = groups_[groupIndex];
  if (group.target && group.live == 0) dropGroup(groupIndex);
}

// The group's slot and its run of holes stay until compaction. If the target is scheduled again
// before that, it gets a new group at the end of the update order.
void TimerTable::dropGroup(uint32_t groupIndex) {
  TimerGroup& group = groups_[groupIndex];
  groupOfTarget_.erase(group.target);
  group.target = nullptr;
  ++deadGroups_;
}

void TimerTable::endWalk() {
  --walks_;
  compactIfSparse();
}

void TimerTable::compactIfSparse() {
  if (walks_ > 0) return;
  // Of 100 records, 12 holes are tolerated (96 is not above 100) and 13 trigger a compaction; with
  // fewer than 8 records one hole is enough.
  if (holes_ * kTimerHoleShare > records_.size() || deadGroups_ * kTimerHoleShare > groups_.size()) compact();
}

// Works in place: the write position never passes the read position, so no live entry is
// overwritten before it is copied. Order is kept, and dropped groups can be skipped whole because
// their runs hold only holes.
void TimerTable::compact() {
  size_t written = 0;
  uint32_t keptGroups = 0;
  for (const TimerGroup& group : groups_) {
    if (!group.target) continue;
    TimerGroup kept = group;
    kept.first = static_cast<uint32_t>(written);
    for (size_t i = group.first; i < group.first + group.span; ++i) {
      if (!handlers_[i]) continue;
      records_[written] = records_[i];
      records_[written].group = keptGroups;
      elapsed_[written] = elapsed_[i];
      limits_[written] = limits_[i];
      handlers_[written] = handlers_[i];
      ++written;
    }
    kept.span = static_cast<uint32_t>(written - kept.first);
    groupOfTarget_[kept.target] = keptGroups;
    groups_[keptGroups++] = kept;
  }
  records_.resize(written);
  elapsed_.resize(written);
  limits_.resize(written);
  handlers_.resize(written);
  groups_.resize(keptGroups);
  holes_ = 0;
  deadGroups_ = 0;
}

}  // namespace gx
