#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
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
  void* target = nullptr;
  std::string key;
};

// A timer's timing, its target's group and that target's paused flag (copied, so a
// timer that fires reads nothing of its group). Its elapsed time lives in the table's
// walk arrays; the copy in `state` is brought up to date only for a full update.
struct TimerRecord {
  TimerState state;
  uint32_t group = 0;
  bool paused = false;
};

// The timers of one target: a run of records, in the order they were added.
struct TimerGroup {
  void* target = nullptr;  // null once the group is dropped
  uint32_t first = 0;
  uint32_t span = 0;  // records in the run, removed ones included
  uint32_t live = 0;
  bool paused = false;
};

// The scheduler's timers as plain records in one array, in the order it updates them:
// targets in the order they were first scheduled, each target's timers in the order
// they were added. Beside the records, three arrays the walk streams over: each
// timer's elapsed time, its limit and its handler. While `elapsed + dt` stays below
// the limit an update only adds time; a limit of minus infinity sends the timer to the
// full update every time (not started, in its delay, an interval of 0, paused,
// removed). A removed timer has no handler and keeps its place until the table is
// compacted, so a walk by index stays valid. The walk touches a record and a handler
// only when a timer may fire. A timer added to a target other than the last shifts
// the records after it (the walk's cursor moves with them).
class TimerTable {
 public:
  static constexpr uint32_t kNoGroup = UINT32_MAX;
  static constexpr int kNotFound = -1;

  TimerTable() = default;
  TimerTable(const TimerTable&) = delete;
  TimerTable& operator=(const TimerTable&) = delete;

  size_t size() const { return records_.size(); }
  float* elapsedTimes() { return elapsed_.data(); }
  const float* limits() const { return limits_.data(); }
  TimerHandler* handler(size_t index) const { return handlers_[index]; }
  TimerRecord& record(size_t index) { return records_[index]; }
  const TimerRecord& record(size_t index) const { return records_[index]; }
  TimerGroup& group(uint32_t index) { return groups_[index]; }
  const TimerGroup& group(uint32_t index) const { return groups_[index]; }
  size_t groupCount() const { return groups_.size(); }

  uint32_t findGroup(void* target) const;
  uint32_t findOrAddGroup(void* target, bool paused);

  // Adds a timer at the end of the group's run; returns its index.
  size_t add(uint32_t group, const TimerState& state, TimerHandler* handler);
  int findKey(uint32_t group, const std::string& key) const;
  int findSelector(uint32_t group, SEL_SCHEDULE selector) const;

  // Takes the timer out and returns its handler for the caller to free once the
  // table is settled. A group left without timers is dropped (forgotten by its
  // target) unless the walk is inside it.
  TimerHandler* remove(size_t index);
  // Every timer of the group; their handlers are appended to `handlers`.
  void removeGroup(uint32_t group, std::vector<TimerHandler*>& handlers);
  void setPaused(uint32_t group, bool paused);

  // After the record's state changed (added, set up again, updated in full).
  void loadHot(size_t index);
  // The timer's elapsed time, written into its state for a full update.
  void storeElapsed(size_t index) { records_[index].state.elapsed = elapsed_[index]; }

  // Between these the table is not compacted, so indices stay valid.
  void beginWalk() { ++walks_; }
  void endWalk();

  // Around the full update of one record: the cursor follows it as records are added
  // before it, and its group stays (known to its target) while that update runs,
  // even when emptied, and is dropped after it if it is still empty.
  void beginFullUpdate(size_t index);
  void endFullUpdate();
  size_t cursor() const { return cursor_; }

 private:
  void refreshLimit(size_t index);
  void dropGroup(uint32_t group);
  void compactIfSparse();
  void compact();

  std::vector<float> elapsed_;
  std::vector<float> limits_;
  std::vector<TimerHandler*> handlers_;
  std::vector<TimerRecord> records_;
  std::vector<TimerGroup> groups_;
  std::unordered_map<void*, uint32_t> groupOfTarget_;
  size_t holes_ = 0;       // records without a handler
  size_t deadGroups_ = 0;  // groups without a target
  size_t cursor_ = 0;
  uint32_t cursorGroup_ = kNoGroup;  // the group of the record in its full update
  bool cursorGroupEmptied_ = false;
  int walks_ = 0;
};

}  // namespace gx
