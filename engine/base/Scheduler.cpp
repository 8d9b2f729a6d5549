/*
 * Runs per-frame callbacks, timers, script entries and queued functions from one update() call,
 * and keeps the bookkeeping that lets them add or remove work while they run. Per-frame entries
 * sit in one of three priority lists and are found by target through hashForUpdates_; timers are
 * records in timers_ whose callbacks live in pooled handlers. For both, removal has two steps:
 * lookups forget the item at once, but its memory stays while a walk or a running callback may
 * need it. The mutex guards the function queue alone; the other state has no locking.
 */
#include "base/Scheduler.h"

#include <algorithm>
#include <new>
#include <utility>

#include "base/ScriptHandlerEntry.h"

namespace gx {

namespace {
// Timers the walk checks at once.
constexpr size_t kTimerBlock = 8;
constexpr size_t kScriptEntriesReserve = 20;
constexpr size_t kFunctionsReserve = 30;
}  // namespace

// ---- update lists -------------------------------------------------------------

void Scheduler::UpdateList::insertBefore(UpdateEntry* position, UpdateEntry* entry) {
  if (!position) {
    entry->prev = tail;
    entry->next = nullptr;
    if (tail) tail->next = entry; else head = entry;
    tail = entry;
    return;
  }
  entry->next = position;
  entry->prev = position->prev;
  if (position->prev) position->prev->next = entry; else head = entry;
  position->prev = entry;
}

void Scheduler::UpdateList::unlink(UpdateEntry* entry) {
  if (entry->prev) entry->prev->next = entry->next; else head = entry->next;
  if (entry->next) entry->next->prev = entry->prev; else tail = entry->prev;
  entry->prev = nullptr;
}

Scheduler::Scheduler() {
  scriptHandlerEntries_.reserve(kScriptEntriesReserve);
  functionsToPerform_.reserve(kFunctionsReserve);
}

Scheduler::~Scheduler() {
  unscheduleAll();
  // Non-empty only when the scheduler dies during its own update: unscheduleAll() then parks the
  // entries here instead of freeing them.
  for (UpdateEntry* entry : updateDeleteVector_) updateEntryPool_.destroy(entry);
}

void Scheduler::schedulePerFrame(SchedulerFunc callback, void* target, int priority,
                                 bool paused) {
  auto found = hashForUpdates_.find(target);
  if (found != hashForUpdates_.end()) {
    // With an unchanged priority the existing entry stays as it is, and the new callback and
    // paused flag are dropped. A new priority replaces the entry.
    if (found->second.entry->priority == priority) return;
    unscheduleUpdate(target);
  }

  UpdateEntry* entry = updateEntryPool_.create();
  entry->callback = std::move(callback);
  entry->target = target;
  entry->priority = priority;
  entry->paused = paused;

  UpdateList* list = &updates0List_;
  UpdateEntry* position = nullptr;
  // Priority 0 keeps the null position and appends without a search. The other lists are sorted:
  // adding 3 to 1, 3, 5 steps past 1 and 3 and lands before 5.
  if (priority != 0) {
    list = priority < 0 ? &updatesNegList_ : &updatesPosList_;
    position = list->head;
    while (position && position->priority <= priority) position = position->next;
  }
  list->insertBefore(position, entry);
  hashForUpdates_.emplace(target, UpdateHashElement{list, entry});
}

void Scheduler::unscheduleUpdate(void* target) {
  if (!target) return;
  auto found = hashForUpdates_.find(target);
  if (found == hashForUpdates_.end()) return;
  UpdateEntry* entry = found->second.entry;
  found->second.list->unlink(entry);
  hashForUpdates_.erase(found);
  // During an update a walk may hold this entry, or its callback may be the one running, so
  // update() frees it later. The hash element is already gone, so the target can be scheduled
  // again right away.
  if (updateHashLocked_) {
    entry->markedForDeletion = true;
    updateDeleteVector_.push_back(entry);
  } else {
    updateEntryPool_.destroy(entry);
  }
}

// ---- timers -------------------------------------------------------------------

void Scheduler::destroyHandler(TimerHandler* handler) {
  if (handler == currentHandler_) {
    // Inside its own update: freed when that returns.
    currentRemoved_ = true;
    return;
  }
  timerHandlerPool_.destroy(handler);
}

void Scheduler::removeTimerAt(size_t index) {
  // The table is settled before the handler goes: its callback may own an object
  // whose destructor unschedules this target again.
  if (TimerHandler* handler = timers_.remove(index)) destroyHandler(handler);
}

void Scheduler::removeAllTimers(uint32_t group) {
  // The handlers are gathered first and destroyed after removeGroup() returns, so a callback's
  // destructor that calls back into the scheduler does not interrupt the removal.
  std::vector<TimerHandler*> handlers;
  timers_.removeGroup(group, handlers);
  for (TimerHandler* handler : handlers) destroyHandler(handler);
}

void Scheduler::schedule(SchedulerFunc callback, void* target, float interval, uint32_t repeat,
                         float delay, bool paused, const std::string& key) {
  if (!target || key.empty()) return;
  const uint32_t group = timers_.findOrAddGroup(target, paused);
  const int found = timers_.findKey(group, key);
  // Re-timing keeps the stored callback and drops the one passed in. An exhausted timer is no
  // match, so the key gets a fresh record.
  if (found >= 0 && !timers_.record(static_cast<size_t>(found)).state.isExhausted()) {
    timers_.record(static_cast<size_t>(found)).state.setup(interval, repeat, delay);
    // The walk compares the table's elapsed and limit arrays, not the state, so new timing has to
    // be loaded into them.
    timers_.loadHot(static_cast<size_t>(found));
    return;
  }
  TimerHandler* handler = timerHandlerPool_.create();
  handler->callback = std::move(callback);
  handler->target = target;
  handler->key = key;
  TimerState state;
  state.setup(interval, repeat, delay);
  timers_.add(group, state, handler);
}

void Scheduler::scheduleKeyForever(SchedulerFunc callback, void* target, float interval,
                                   bool paused, const std::string& key) {
  schedule(std::move(callback), target, interval, kRepeatForever, 0.0f, paused, key);
}

void Scheduler::unscheduleKey(const std::string& key, void* target) {
  if (!target || key.empty()) return;
  const uint32_t group = timers_.findGroup(target);
  if (group == TimerTable::kNoGroup) return;
  const int found = timers_.findKey(group, key);
  if (found >= 0) removeTimerAt(static_cast<size_t>(found));
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
  if (!target || key.empty()) return false;
  const uint32_t group = timers_.findGroup(target);
  if (group == TimerTable::kNoGroup) return false;
  const int found = timers_.findKey(group, key);
  // An exhausted timer can still have a record but counts as not scheduled, in line with
  // schedule(), which would add a new one.
  return found >= 0 && !timers_.record(static_cast<size_t>(found)).state.isExhausted();
}

void Scheduler::scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval,
                                 uint32_t repeat, float delay, bool paused) {
  if (!target || !selector) return;
  const uint32_t group = timers_.findOrAddGroup(target, paused);
  const int found = timers_.findSelector(group, selector);
  if (found >= 0 && !timers_.record(static_cast<size_t>(found)).state.isExhausted()) {
    timers_.record(static_cast<size_t>(found)).state.setup(interval, repeat, delay);
    timers_.loadHot(static_cast<size_t>(found));
    return;
  }
  TimerHandler* handler = timerHandlerPool_.create();
  // A handler has either a selector or a callback with a key. RecordUpdate tells them apart by
  // testing the selector, so callback stays empty here.
  handler->selector = selector;
  handler->target = target;
  TimerState state;
  state.setup(interval, repeat, delay);
  timers_.add(group, state, handler);
}

void Scheduler::scheduleSelectorForever(SEL_SCHEDULE selector, Ref* target, float interval,
                                        bool paused) {
  scheduleSelector(selector, target, interval, kRepeatForever, 0.0f, paused);
}

void Scheduler::unscheduleSelector(SEL_SCHEDULE selector, Ref* target) {
  if (!target || !selector) return;
  const uint32_t group = timers_.findGroup(target);
  if (group == TimerTable::kNoGroup) return;
  const int found = timers_.findSelector(group, selector);
  if (found >= 0) removeTimerAt(static_cast<size_t>(found));
}

// ---- whole targets --------------------------------------------------------------

void Scheduler::unscheduleAllForTarget(void* target) {
  if (!target) return;
  const uint32_t group = timers_.findGroup(target);
  if (group != TimerTable::kNoGroup) removeAllTimers(group);
  unscheduleUpdate(target);
}

void Scheduler::unscheduleAllWithMinPriority(int minPriority) {
  // Groups added meanwhile (by a destructor) go too.
  timers_.beginWalk();
  for (uint32_t group = 0; group < timers_.groupCount(); ++group) {
    if (timers_.group(group).target) removeAllTimers(group);
  }
  timers_.endWalk();

  auto unscheduleFrom = [this](const UpdateList& list, int minimum) {
    for (UpdateEntry* entry = list.head; entry;) {
      // Read first, because outside an update unscheduleUpdate() destroys the entry immediately.
      UpdateEntry* next = entry->next;
      if (entry->priority >= minimum) unscheduleUpdate(entry->target);
      entry = next;
    }
  };
  // Lists wholly below the minimum are skipped. With -5 all three are visited and a priority of
  // -10 survives; with 1 only the positive list is.
  if (minPriority < 0) unscheduleFrom(updatesNegList_, minPriority);
  if (minPriority <= 0) unscheduleFrom(updates0List_, minPriority);
  unscheduleFrom(updatesPosList_, minPriority);

  std::vector<SchedulerScriptHandlerEntry*> entries;
  // The member is emptied before the first release, so code run by an entry's destruction finds no
  // entry that is about to be released.
  entries.swap(scriptHandlerEntries_);
  for (SchedulerScriptHandlerEntry* entry : entries) entry->release();
}

void Scheduler::pauseTarget(void* target) {
  const uint32_t group = timers_.findGroup(target);
  if (group != TimerTable::kNoGroup) timers_.setPaused(group, true);
  auto found = hashForUpdates_.find(target);
  if (found != hashForUpdates_.end()) found->second.entry->paused = true;
}

void Scheduler::resumeTarget(void* target) {
  const uint32_t group = timers_.findGroup(target);
  if (group != TimerTable::kNoGroup) timers_.setPaused(group, false);
  auto found = hashForUpdates_.find(target);
  if (found != hashForUpdates_.end()) found->second.entry->paused = false;
}

// ---- script entries and the function queue ----------------------------------------

int Scheduler::scheduleScriptFunc(int handler, float interval, bool paused) {
  SchedulerScriptHandlerEntry* entry = SchedulerScriptHandlerEntry::create(handler, interval, paused);
  if (!entry) return 0;
  // This reference belongs to scriptHandlerEntries_; it is dropped when runScriptEntries() erases
  // the entry or when everything is unscheduled.
  entry->retain();
  scriptHandlerEntries_.push_back(entry);
  return entry->getEntryId();
}

void Scheduler::unscheduleScriptEntry(int entryId) {
  for (auto it = scriptHandlerEntries_.rbegin(); it != scriptHandlerEntries_.rend(); ++it) {
    if ((*it)->getEntryId() == entryId) {
      (*it)->markForDeletion();
      return;
    }
  }
}

void Scheduler::performFunctionInEngineThread(std::function<void()> function) {
  std::lock_guard<std::mutex> lock(performMutex_);
  functionsToPerform_.push_back(std::move(function));
  // Set under the lock, so the flag and the queue change together.
  functionsQueued_.store(true, std::memory_order_release);
}

void Scheduler::removeAllFunctionsToBePerformedInEngineThread() {
  std::lock_guard<std::mutex> lock(performMutex_);
  // Reaches only functions still waiting; a batch that runQueuedFunctions() has already taken out
  // runs to its end.
  functionsToPerform_.clear();
  functionsQueued_.store(false, std::memory_order_release);
}

// ---- the update -----------------------------------------------------------------

void Scheduler::update(float dt) {
  updateHashLocked_ = true;
  // Scaled once for all that follows, script timers included: at a scale of 0.5, a step of 0.5
  // becomes 0.25.
  if (timeScale_ != 1.0f) dt *= timeScale_;

  runUpdateList(updatesNegList_, dt);
  runUpdateList(updates0List_, dt);
  runUpdateList(updatesPosList_, dt);
  runTimers(dt);

  // The lists and timers have been walked, so nothing holds these entries any more. Script entries
  // and queued functions run after the unlock, and what they unschedule is freed at once.
  for (UpdateEntry* entry : updateDeleteVector_) {
    entry->callback = nullptr;
    updateEntryPool_.destroy(entry);
  }
  updateDeleteVector_.clear();
  updateHashLocked_ = false;

  runScriptEntries(dt);
  runQueuedFunctions();
}

void Scheduler::runUpdateList(const UpdateList& list, float dt) {
  for (UpdateEntry* entry = list.head; entry;) {
    // An entry inserted directly after the running one is therefore first reached in the next
    // update, while one further ahead still runs in this one.
    UpdateEntry* next = entry->next;  // the callback may unlink this entry
    // An earlier callback may have unlinked the entry held in next; the mark keeps it from
    // running, and its own next pointer still leads on.
    if (!entry->paused && !entry->markedForDeletion) entry->callback(dt);
    entry = next;
  }
}

void Scheduler::runTimers(float dt) {
  timers_.beginWalk();
  // By index and re-reading the size: callbacks may add records (walked in this
  // update when they land ahead of the walk) or remove them (leaving holes).
  size_t i = 0;
  for (;;) {
    // Size and arrays are fetched anew after each full update, since a callback run there can grow
    // the table.
    const size_t count = timers_.size();
    float* elapsed = timers_.elapsedTimes();
    const float* limits = timers_.limits();
    // Most timers only gain time: whole blocks of them at once (the compiler turns
    // the block into a few vector operations), then one by one up to the first
    // timer that needs its full update.
    while (i < count) {
      if (i + kTimerBlock <= count) {
        float next[kTimerBlock];
        bool anyDue = false;
        for (size_t k = 0; k < kTimerBlock; ++k) {
          next[k] = elapsed[i + k] + dt;
          // Reaching the limit counts as due: with a limit of 1.0 and a step of 0.25, 0.5 becomes
          // 0.75 and only gains time, while 0.75 becomes 1.0 and is due.
          anyDue |= !(next[k] < limits[i + k]);
        }
        // Written back only when no timer in the block is due; otherwise the loop below starts
        // over from untouched values, so no timer gains dt twice.
        if (!anyDue) {
          for (size_t k = 0; k < kTimerBlock; ++k) elapsed[i + k] = next[k];
          i += kTimerBlock;
          continue;
        }
      }
      // Covers one block at most, then whole blocks are tried again. With 20 timers and number 10
      // due, 0-7 go as a block, 8 and 9 singly, 10 in full, 11-18 as a block and 19 singly.
      const size_t blockEnd = std::min(i + kTimerBlock, count);
      bool due = false;
      for (; i < blockEnd; ++i) {
        const float next = elapsed[i] + dt;
        // The due timer's elapsed time is left without dt, because the full update receives the
        // same dt.
        if (!(next < limits[i])) {
          due = true;
          break;
        }
        elapsed[i] = next;
      }
      if (due) break;
    }
    if (i >= count) break;
    i = runTimerInFull(i, dt) + 1;
  }
  timers_.endWalk();
}

// Runs one record's update. Its trigger and cancel may add or remove records, so the
// record is found again through the walk's cursor each time.
struct Scheduler::RecordUpdate {
  Scheduler* scheduler;
  TimerHandler* handler;
  void* target;

  TimerState& timerState() { return scheduler->timers_.record(scheduler->timers_.cursor()).state; }
  void trigger(float dt) {
    if (handler->selector) {
      (static_cast<Ref*>(target)->*handler->selector)(dt);
    } else if (handler->callback) {
      handler->callback(dt);
    }
  }
  // Takes the ordinary unschedule path, which ends in destroyHandler(); for the running handler
  // that only sets currentRemoved_, so the handler outlives this call.
  void cancel() {
    if (handler->selector) {
      scheduler->unscheduleSelector(handler->selector, static_cast<Ref*>(target));
    } else {
      scheduler->unscheduleKey(handler->key, target);
    }
  }
};

size_t Scheduler::runTimerInFull(size_t index, float dt) {
  TimerHandler* handler = timers_.handler(index);
  // Holes and paused records are stepped over here, with their elapsed time unchanged.
  if (!handler || timers_.record(index).paused) return index;
  timers_.beginFullUpdate(index);
  // Brings the time gained in the walk's array back into the record before updateTimer() works on
  // it; loadHot() below goes the other way.
  timers_.storeElapsed(index);
  currentHandler_ = handler;
  currentRemoved_ = false;
  RecordUpdate host{this, handler, handler->target};
  updateTimer(host, dt);
  // Must be cleared before destroyHandler() below, which would otherwise take the handler for the
  // running one and merely mark it again.
  currentHandler_ = nullptr;
  if (currentRemoved_) {
    currentRemoved_ = false;
    destroyHandler(handler);
  } else {
    timers_.loadHot(timers_.cursor());
  }
  // Callbacks may have shifted the record, so index can be stale. If record 5 now sits at 6, the
  // walk goes on at 7; returning 5 would visit it twice.
  const size_t at = timers_.cursor();
  timers_.endFullUpdate();
  return at;
}

void Scheduler::runScriptEntries(float dt) {
  // Backwards, so erasing at i moves only entries already visited, and entries added by a callback
  // wait for the next update.
  for (size_t i = scriptHandlerEntries_.size(); i-- > 0;) {
    if (i >= scriptHandlerEntries_.size()) continue;  // entries went away meanwhile
    SchedulerScriptHandlerEntry* entry = scriptHandlerEntries_[i];
    if (entry->isMarkedForDeletion()) {
      scriptHandlerEntries_.erase(scriptHandlerEntries_.begin() + static_cast<std::ptrdiff_t>(i));
      entry->release();
    } else if (!entry->isPaused()) {
      // Keeps the entry alive through its own callback, which may unschedule everything and so
      // drop the list's reference.
      entry->retain();
      entry->getTimer()->update(dt);
      entry->release();
    }
  }
}

void Scheduler::runQueuedFunctions() {
  // Skips the lock when nothing is queued. A function queued just after this check waits for the
  // next update.
  if (!functionsQueued_.load(std::memory_order_acquire)) return;
  std::vector<std::function<void()>> functions;
  // The swap hands this capacity to the member, so queueing does not start from an empty
  // allocation.
  functions.reserve(kFunctionsReserve);
  {
    std::lock_guard<std::mutex> lock(performMutex_);
    functions.swap(functionsToPerform_);
    functionsQueued_.store(false, std::memory_order_release);
  }
  // Called without the lock, so a function may queue another one without deadlocking; that one
  // runs in the next update.
  for (auto& function : functions) function();
}

}  // namespace gx
