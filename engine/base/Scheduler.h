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
#include "base/TimerRecords.h"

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

  // One cache line: the walk reads the records (the first inline) and the paused flag.
  // What the walk keeps about the target it is in lives in the scheduler.
  struct TimerHashElement {
    TimerRecords timers;
    void* target = nullptr;
    uint32_t order = 0;  // position in timerOrder_
    bool paused = false;
  };
  static_assert(sizeof(TimerHashElement) <= 64, "a timer element fills one cache line");
  struct RecordUpdate;  // the host updateTimer() runs a record's update through

  TimerHashElement* findTimerElement(void* target) const;
  TimerHashElement* findOrAddTimerElement(void* target, bool paused);
  void addTimer(TimerHashElement* element, const TimerState& state, TimerHandler* handler);
  // Frees a handler; its callback's destructor may call back into the scheduler.
  void destroyHandler(TimerHandler* handler);
  void removeTimerAt(TimerHashElement* element, size_t index);
  void removeAllTimers(TimerHashElement* element);
  // Frees an element that has no timers left, unless the update is walking it.
  void dropEmptyTimerElement(TimerHashElement* element);
  void eraseTimerElement(TimerHashElement* element);
  // Moves the record being updated aside when it is removed during its own update.
  void detachIfCurrent(TimerRecord& record);
  // Index of the first record whose handler matches, or -1.
  static int findCallbackTimer(const TimerHashElement* element, const std::string& key);
  static int findSelectorTimer(const TimerHashElement* element, SEL_SCHEDULE selector);
  // Closes the holes erased elements left in timerOrder_, unless a walk is on.
  void compactTimerOrder();

  void runUpdateList(const UpdateList& list, float dt);
  void runTimers(float dt);
  // Updates the element's timers from `first` on, with the bookkeeping that lets
  // callbacks remove timers and targets safely.
  void runElementTimers(TimerHashElement* element, size_t first, float dt);
  void prefetchAhead(size_t order, float dt) const;
  void runScriptEntries(float dt);
  void runQueuedFunctions();

  float timeScale_ = 1.0f;
  UpdateList updatesNegList_;
  UpdateList updates0List_;
  UpdateList updatesPosList_;
  std::unordered_map<void*, UpdateHashElement> hashForUpdates_;
  std::vector<UpdateEntry*> updateDeleteVector_;

  SlotPool<UpdateEntry> updateEntryPool_;

  std::unordered_map<void*, TimerHashElement*> hashForTimers_;
  // Elements in the order their targets were first scheduled; erased ones leave a
  // null until the next compaction, so walks by index stay valid.
  std::vector<TimerHashElement*> timerOrder_;
  size_t timerOrderHoles_ = 0;
  int timerWalks_ = 0;  // walks over timerOrder_ in progress
  SlotPool<TimerHashElement> timerElementPool_;
  SlotPool<TimerHandler> timerHandlerPool_;
  // The walk's place: the element, the index of the record being updated, that
  // record's handler, and, once the record was removed by its own trigger, the copy
  // its update finishes on (the walk frees the handler when the update returns).
  TimerHashElement* currentTarget_ = nullptr;
  bool currentTargetSalvaged_ = false;
  bool currentRemoved_ = false;
  int currentTimerIndex_ = 0;
  TimerHandler* currentHandler_ = nullptr;
  TimerRecord detached_;
  bool updateHashLocked_ = false;

  std::vector<SchedulerScriptHandlerEntry*> scriptHandlerEntries_;  // retained

  std::vector<std::function<void()>> functionsToPerform_;
  std::atomic<bool> functionsQueued_{false};
  std::mutex performMutex_;
};

}  // namespace gx
