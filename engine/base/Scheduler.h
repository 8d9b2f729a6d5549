#pragma once

#include <atomic>
#include <climits>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "base/SlotPool.h"
#include "base/Timer.h"
#include "base/TimerTable.h"

namespace gx {

class SchedulerScriptHandlerEntry;

// Lowest priority; the director's action manager runs at it.
constexpr int kPrioritySystem = INT_MIN;

// Drives everything that happens over time. Each update runs, in order: per-frame
// callbacks by priority (negative, zero, positive), per-target timers in the order
// their targets were first scheduled, script timers, then the functions other
// threads queued. Unscheduling during an update is safe: entries are marked and
// freed once the walk is over.
class Scheduler : public Ref {
 public:
  Scheduler();
  ~Scheduler() override;

  float getTimeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale; }

  void update(float dt);

  // Callback timers, identified on their target by key. Scheduling a key the target
  // already has (not exhausted) re-times that timer instead of adding one.
  void schedule(SchedulerFunc callback, void* target, float interval, uint32_t repeat,
                float delay, bool paused, const std::string& key);
  void scheduleKeyForever(SchedulerFunc callback, void* target, float interval, bool paused,
                          const std::string& key);
  void unscheduleKey(const std::string& key, void* target);
  bool isScheduled(const std::string& key, void* target) const;

  // Selector timers, identified on their target by selector.
  void scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, uint32_t repeat,
                        float delay, bool paused);
  void scheduleSelectorForever(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);
  void unscheduleSelector(SEL_SCHEDULE selector, Ref* target);

  // Per-frame callbacks: one per target. Equal priorities run in scheduling order.
  template <class T>
  void scheduleUpdate(T* target, int priority, bool paused) {
    schedulePerFrame([target](float dt) { target->update(dt); }, target, priority, paused);
  }
  void schedulePerFrame(SchedulerFunc callback, void* target, int priority, bool paused);
  void unscheduleUpdate(void* target);

  void unscheduleAllForTarget(void* target);
  // Timers of every target, per-frame callbacks of at least the given priority and
  // every script entry.
  void unscheduleAllWithMinPriority(int minPriority);
  void unscheduleAll() { unscheduleAllWithMinPriority(kPrioritySystem); }

  void pauseTarget(void* target);
  void resumeTarget(void* target);

  // Script timers by handler id; returns the entry id (0 when the entry cannot be built).
  int scheduleScriptFunc(int handler, float interval, bool paused);
  // Marks the entry; the next update removes it.
  void unscheduleScriptEntry(int entryId);

  // Any thread: queue a function for the end of the next update on the engine thread.
  void performFunctionInEngineThread(std::function<void()> function);
  void removeAllFunctionsToBePerformedInEngineThread();

 private:
  // Fields the walk reads come first: an entry fills one cache line.
  struct UpdateEntry {
    UpdateEntry* next = nullptr;
    bool paused = false;
    bool markedForDeletion = false;
    int priority = 0;
    SchedulerFunc callback;
    UpdateEntry* prev = nullptr;
    void* target = nullptr;
  };

  // Intrusive doubly linked list. An unlinked entry keeps its next pointer, so a
  // walk that already holds it can step past it.
  struct UpdateList {
    UpdateEntry* head = nullptr;
    UpdateEntry* tail = nullptr;
    void insertBefore(UpdateEntry* position, UpdateEntry* entry);  // null position appends
    void unlink(UpdateEntry* entry);
  };

  struct UpdateHashElement {
    UpdateList* list;
    UpdateEntry* entry;
  };

  struct RecordUpdate;  // the host updateTimer() runs a record's full update through

  // Frees a handler; its callback's destructor may call back into the scheduler.
  void destroyHandler(TimerHandler* handler);
  void removeTimerAt(size_t index);
  void removeAllTimers(uint32_t group);

  void runUpdateList(const UpdateList& list, float dt);
  void runTimers(float dt);
  // Records whose timers only gain time are updated in place; the rest get the full
  // update, with the bookkeeping that lets callbacks remove timers and targets safely.
  // The full update of the record at `index`; returns where the walk goes on from.
  size_t runTimerInFull(size_t index, float dt);
  void runScriptEntries(float dt);
  void runQueuedFunctions();

  float timeScale_ = 1.0f;
  UpdateList updatesNegList_;
  UpdateList updates0List_;
  UpdateList updatesPosList_;
  std::unordered_map<void*, UpdateHashElement> hashForUpdates_;
  std::vector<UpdateEntry*> updateDeleteVector_;

  SlotPool<UpdateEntry> updateEntryPool_;

  TimerTable timers_;
  SlotPool<TimerHandler> timerHandlerPool_;
  // The handler of the record having its full update, and whether a callback removed
  // that record meanwhile (the handler is then freed once the update returns).
  TimerHandler* currentHandler_ = nullptr;
  bool currentRemoved_ = false;
  bool updateHashLocked_ = false;

  std::vector<SchedulerScriptHandlerEntry*> scriptHandlerEntries_;  // retained

  std::vector<std::function<void()>> functionsToPerform_;
  std::atomic<bool> functionsQueued_{false};
  std::mutex performMutex_;
};

}  // namespace gx
