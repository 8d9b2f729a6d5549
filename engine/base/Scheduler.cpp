#include "base/Scheduler.h"

#include <new>
#include <utility>

#include "base/ScriptHandlerEntry.h"

namespace gx {

namespace {
// How many targets ahead the timer walk starts loading their records.
constexpr size_t kTimerPrefetchDistance = 16;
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
  for (UpdateEntry* entry : updateDeleteVector_) updateEntryPool_.destroy(entry);
}

void Scheduler::schedulePerFrame(SchedulerFunc callback, void* target, int priority,
                                 bool paused) {
  auto found = hashForUpdates_.find(target);
  if (found != hashForUpdates_.end()) {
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
  if (updateHashLocked_) {
    entry->markedForDeletion = true;
    updateDeleteVector_.push_back(entry);
  } else {
    updateEntryPool_.destroy(entry);
  }
}

// ---- timers -------------------------------------------------------------------

Scheduler::TimerHashElement* Scheduler::findTimerElement(void* target) const {
  auto found = hashForTimers_.find(target);
  return found == hashForTimers_.end() ? nullptr : found->second;
}

Scheduler::TimerHashElement* Scheduler::findOrAddTimerElement(void* target, bool paused) {
  auto inserted = hashForTimers_.try_emplace(target, nullptr);
  if (inserted.second) {
    TimerHashElement* element = timerElementPool_.create();
    element->target = target;
    element->paused = paused;
    element->order = static_cast<uint32_t>(timerOrder_.size());
    timerOrder_.push_back(element);
    inserted.first->second = element;
  }
  return inserted.first->second;
}

void Scheduler::addTimer(TimerHashElement* element, const TimerState& state, TimerHandler* handler) {
  TimerRecord record;
  record.state = state;
  record.handler = handler;
  element->timers.push_back(record);
}

void Scheduler::destroyHandler(TimerHandler* handler) {
  timerHandlerPool_.destroy(handler);
}

void Scheduler::detachIfCurrent(TimerRecord& record) {
  // The record is inside its own update: its handler stays alive until that returns,
  // and the rest of the update (no further catch-up) runs on a copy.
  if (record.handler != currentHandler_ || currentRemoved_) return;
  detached_ = record;
  detached_.state.aborted = true;
  currentRemoved_ = true;
  record.handler = nullptr;
}

void Scheduler::removeTimerAt(TimerHashElement* element, size_t index) {
  TimerRecord& record = element->timers[index];
  detachIfCurrent(record);
  TimerHandler* handler = record.handler;
  element->timers.erase(index);
  if (element == currentTarget_ && static_cast<int>(index) <= currentTimerIndex_) --currentTimerIndex_;
  // Settled before the handler goes: its callback may own an object whose
  // destructor unschedules this target again.
  dropEmptyTimerElement(element);
  if (handler) destroyHandler(handler);
}

void Scheduler::removeAllTimers(TimerHashElement* element) {
  std::vector<TimerRecord> records = element->timers.takeAll();
  for (TimerRecord& record : records) detachIfCurrent(record);
  dropEmptyTimerElement(element);
  for (const TimerRecord& record : records) {
    if (record.handler) destroyHandler(record.handler);
  }
}

void Scheduler::dropEmptyTimerElement(TimerHashElement* element) {
  if (!element->timers.empty()) return;
  if (element == currentTarget_) currentTargetSalvaged_ = true;
  else eraseTimerElement(element);
}

void Scheduler::eraseTimerElement(TimerHashElement* element) {
  timerOrder_[element->order] = nullptr;
  ++timerOrderHoles_;
  hashForTimers_.erase(element->target);
  std::vector<TimerRecord> records = element->timers.takeAll();
  timerElementPool_.destroy(element);
  for (const TimerRecord& record : records) destroyHandler(record.handler);
  if (timerOrderHoles_ * 2 > timerOrder_.size()) compactTimerOrder();
}

void Scheduler::compactTimerOrder() {
  if (timerWalks_ > 0 || timerOrderHoles_ == 0) return;
  size_t kept = 0;
  for (TimerHashElement* element : timerOrder_) {
    if (!element) continue;
    element->order = static_cast<uint32_t>(kept);
    timerOrder_[kept++] = element;
  }
  timerOrder_.resize(kept);
  timerOrderHoles_ = 0;
}

int Scheduler::findCallbackTimer(const TimerHashElement* element, const std::string& key) {
  for (size_t i = 0; i < element->timers.size(); ++i) {
    const TimerHandler* handler = element->timers[i].handler;
    if (!handler->selector && handler->key == key) return static_cast<int>(i);
  }
  return -1;
}

int Scheduler::findSelectorTimer(const TimerHashElement* element, SEL_SCHEDULE selector) {
  for (size_t i = 0; i < element->timers.size(); ++i) {
    if (element->timers[i].handler->selector == selector) return static_cast<int>(i);
  }
  return -1;
}

void Scheduler::schedule(SchedulerFunc callback, void* target, float interval, uint32_t repeat,
                         float delay, bool paused, const std::string& key) {
  if (!target || key.empty()) return;
  TimerHashElement* element = findOrAddTimerElement(target, paused);
  const int found = findCallbackTimer(element, key);
  if (found >= 0 && !element->timers[static_cast<size_t>(found)].state.isExhausted()) {
    element->timers[static_cast<size_t>(found)].state.setup(interval, repeat, delay);
    return;
  }
  TimerHandler* handler = timerHandlerPool_.create();
  handler->callback = std::move(callback);
  handler->key = key;
  TimerState state;
  state.setup(interval, repeat, delay);
  addTimer(element, state, handler);
}

void Scheduler::scheduleKeyForever(SchedulerFunc callback, void* target, float interval,
                                   bool paused, const std::string& key) {
  schedule(std::move(callback), target, interval, kRepeatForever, 0.0f, paused, key);
}

void Scheduler::unscheduleKey(const std::string& key, void* target) {
  if (!target || key.empty()) return;
  TimerHashElement* element = findTimerElement(target);
  if (!element) return;
  const int found = findCallbackTimer(element, key);
  if (found >= 0) removeTimerAt(element, static_cast<size_t>(found));
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
  if (!target || key.empty()) return false;
  TimerHashElement* element = findTimerElement(target);
  if (!element) return false;
  const int found = findCallbackTimer(element, key);
  return found >= 0 && !element->timers[static_cast<size_t>(found)].state.isExhausted();
}

void Scheduler::scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval,
                                 uint32_t repeat, float delay, bool paused) {
  if (!target || !selector) return;
  TimerHashElement* element = findOrAddTimerElement(target, paused);
  const int found = findSelectorTimer(element, selector);
  if (found >= 0 && !element->timers[static_cast<size_t>(found)].state.isExhausted()) {
    element->timers[static_cast<size_t>(found)].state.setup(interval, repeat, delay);
    return;
  }
  TimerHandler* handler = timerHandlerPool_.create();
  handler->selector = selector;
  TimerState state;
  state.setup(interval, repeat, delay);
  addTimer(element, state, handler);
}

void Scheduler::scheduleSelectorForever(SEL_SCHEDULE selector, Ref* target, float interval,
                                        bool paused) {
  scheduleSelector(selector, target, interval, kRepeatForever, 0.0f, paused);
}

void Scheduler::unscheduleSelector(SEL_SCHEDULE selector, Ref* target) {
  if (!target || !selector) return;
  TimerHashElement* element = findTimerElement(target);
  if (!element) return;
  const int found = findSelectorTimer(element, selector);
  if (found >= 0) removeTimerAt(element, static_cast<size_t>(found));
}

// ---- whole targets --------------------------------------------------------------

void Scheduler::unscheduleAllForTarget(void* target) {
  if (!target) return;
  if (TimerHashElement* element = findTimerElement(target)) removeAllTimers(element);
  unscheduleUpdate(target);
}

void Scheduler::unscheduleAllWithMinPriority(int minPriority) {
  ++timerWalks_;
  for (size_t i = 0; i < timerOrder_.size(); ++i) {
    if (TimerHashElement* element = timerOrder_[i]) removeAllTimers(element);
  }
  --timerWalks_;
  compactTimerOrder();

  auto unscheduleFrom = [this](const UpdateList& list, int minimum) {
    for (UpdateEntry* entry = list.head; entry;) {
      UpdateEntry* next = entry->next;
      if (entry->priority >= minimum) unscheduleUpdate(entry->target);
      entry = next;
    }
  };
  if (minPriority < 0) unscheduleFrom(updatesNegList_, minPriority);
  if (minPriority <= 0) unscheduleFrom(updates0List_, minPriority);
  unscheduleFrom(updatesPosList_, minPriority);

  std::vector<SchedulerScriptHandlerEntry*> entries;
  entries.swap(scriptHandlerEntries_);
  for (SchedulerScriptHandlerEntry* entry : entries) entry->release();
}

void Scheduler::pauseTarget(void* target) {
  if (TimerHashElement* element = findTimerElement(target)) element->paused = true;
  auto found = hashForUpdates_.find(target);
  if (found != hashForUpdates_.end()) found->second.entry->paused = true;
}

void Scheduler::resumeTarget(void* target) {
  if (TimerHashElement* element = findTimerElement(target)) element->paused = false;
  auto found = hashForUpdates_.find(target);
  if (found != hashForUpdates_.end()) found->second.entry->paused = false;
}

// ---- script entries and the function queue ----------------------------------------

int Scheduler::scheduleScriptFunc(int handler, float interval, bool paused) {
  SchedulerScriptHandlerEntry* entry = SchedulerScriptHandlerEntry::create(handler, interval, paused);
  if (!entry) return 0;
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
  functionsQueued_.store(true, std::memory_order_release);
}

void Scheduler::removeAllFunctionsToBePerformedInEngineThread() {
  std::lock_guard<std::mutex> lock(performMutex_);
  functionsToPerform_.clear();
  functionsQueued_.store(false, std::memory_order_release);
}

// ---- the update -----------------------------------------------------------------

void Scheduler::update(float dt) {
  updateHashLocked_ = true;
  if (timeScale_ != 1.0f) dt *= timeScale_;

  runUpdateList(updatesNegList_, dt);
  runUpdateList(updates0List_, dt);
  runUpdateList(updatesPosList_, dt);
  runTimers(dt);

  for (UpdateEntry* entry : updateDeleteVector_) {
    entry->callback = nullptr;
    updateEntryPool_.destroy(entry);
  }
  updateDeleteVector_.clear();
  updateHashLocked_ = false;
  currentTarget_ = nullptr;

  runScriptEntries(dt);
  runQueuedFunctions();
}

void Scheduler::runUpdateList(const UpdateList& list, float dt) {
  for (UpdateEntry* entry = list.head; entry;) {
    UpdateEntry* next = entry->next;  // the callback may unlink this entry
    if (!entry->paused && !entry->markedForDeletion) entry->callback(dt);
    entry = next;
  }
}

inline void Scheduler::prefetchAhead(size_t order, float dt) const {
  // Two stages: the element two distances ahead, then, one distance ahead, whose
  // line has arrived by then, the handler of a first timer that is about to fire.
  const size_t count = timerOrder_.size();
  if (order + 2 * kTimerPrefetchDistance < count) {
    __builtin_prefetch(timerOrder_[order + 2 * kTimerPrefetchDistance]);
  }
  if (order + kTimerPrefetchDistance < count) {
    const TimerHashElement* element = timerOrder_[order + kTimerPrefetchDistance];
    if (element && !element->timers.empty()) {
      const TimerRecord& record = element->timers[0];
      if (!(record.state.elapsed + dt < record.state.interval)) __builtin_prefetch(record.handler);
    }
  }
}

void Scheduler::runTimers(float dt) {
  ++timerWalks_;
  // By index and re-reading the size: callbacks may append elements (walked in this
  // update too) or erase them (leaving nulls).
  for (size_t i = 0; i < timerOrder_.size(); ++i) {
    prefetchAhead(i, dt);
    TimerHashElement* element = timerOrder_[i];
    if (!element || element->paused) continue;
    // Timers that only gain time run no code, so nothing can observe the walk's
    // bookkeeping for them; it starts at the first timer that may fire.
    const size_t count = element->timers.size();
    TimerRecord* records = element->timers.data();
    size_t first = 0;
    while (first < count && records[first].state.advanceIfNotDue(dt)) ++first;
    if (first < count) runElementTimers(element, first, dt);
  }
  --timerWalks_;
  compactTimerOrder();
}

// Runs one record's update. Its trigger and cancel may add, remove or move records
// of the element, so the record is found again by index each time.
struct Scheduler::RecordUpdate {
  Scheduler* scheduler;
  TimerHashElement* element;

  TimerState& timerState() {
    if (scheduler->currentRemoved_) return scheduler->detached_.state;
    return element->timers[static_cast<size_t>(scheduler->currentTimerIndex_)].state;
  }
  void trigger(float dt) {
    const TimerHandler* handler = scheduler->currentHandler_;
    if (handler->selector) {
      (static_cast<Ref*>(element->target)->*handler->selector)(dt);
    } else if (handler->callback) {
      handler->callback(dt);
    }
  }
  void cancel() {
    const TimerHandler* handler = scheduler->currentHandler_;
    if (handler->selector) {
      scheduler->unscheduleSelector(handler->selector, static_cast<Ref*>(element->target));
    } else {
      scheduler->unscheduleKey(handler->key, element->target);
    }
  }
};

void Scheduler::runElementTimers(TimerHashElement* element, size_t first, float dt) {
  currentTarget_ = element;
  currentTargetSalvaged_ = false;
  RecordUpdate host{this, element};
  for (currentTimerIndex_ = static_cast<int>(first);
       currentTimerIndex_ < static_cast<int>(element->timers.size()); ++currentTimerIndex_) {
    currentHandler_ = element->timers[static_cast<size_t>(currentTimerIndex_)].handler;
    updateTimer(host, dt);
    currentHandler_ = nullptr;
    if (currentRemoved_) {
      currentRemoved_ = false;
      destroyHandler(detached_.handler);
    }
  }
  currentTarget_ = nullptr;
  if (currentTargetSalvaged_ && element->timers.empty()) eraseTimerElement(element);
}

void Scheduler::runScriptEntries(float dt) {
  for (size_t i = scriptHandlerEntries_.size(); i-- > 0;) {
    if (i >= scriptHandlerEntries_.size()) continue;  // entries went away meanwhile
    SchedulerScriptHandlerEntry* entry = scriptHandlerEntries_[i];
    if (entry->isMarkedForDeletion()) {
      scriptHandlerEntries_.erase(scriptHandlerEntries_.begin() + static_cast<std::ptrdiff_t>(i));
      entry->release();
    } else if (!entry->isPaused()) {
      entry->retain();
      entry->getTimer()->update(dt);
      entry->release();
    }
  }
}

void Scheduler::runQueuedFunctions() {
  if (!functionsQueued_.load(std::memory_order_acquire)) return;
  std::vector<std::function<void()>> functions;
  functions.reserve(kFunctionsReserve);
  {
    std::lock_guard<std::mutex> lock(performMutex_);
    functions.swap(functionsToPerform_);
    functionsQueued_.store(false, std::memory_order_release);
  }
  for (auto& function : functions) function();
}

}  // namespace gx
