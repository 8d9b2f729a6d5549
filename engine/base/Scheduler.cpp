#include "base/Scheduler.h"

#include <new>
#include <utility>

#include "base/ScriptHandlerEntry.h"

namespace gx {

namespace {
// How many targets ahead the timer walk starts loading their timers: each timer is
// its own heap object, and fetching them one at a time would stall on every one.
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
    element->order = timerOrder_.size();
    timerOrder_.push_back(element);
    inserted.first->second = element;
  }
  return inserted.first->second;
}

void Scheduler::addTimer(TimerHashElement* element, Timer* timer) {
  element->timers.push_back(timer);  // takes over the creation reference
}

void Scheduler::protectCurrentTimer(TimerHashElement* element, Timer* timer) {
  // The timer is inside its own update: keep it alive until that returns and stop
  // its catch-up loop.
  if (timer != element->currentTimer || element->currentTimerRetained) return;
  timer->retain();
  element->currentTimerRetained = true;
  timer->setAborted();
}

void Scheduler::removeTimerAt(TimerHashElement* element, size_t index) {
  Timer* timer = element->timers[index];
  protectCurrentTimer(element, timer);
  element->timers.erase(index);
  timer->release();
  if (static_cast<int>(index) <= element->timerIndex) --element->timerIndex;
  dropEmptyTimerElement(element);
}

void Scheduler::removeAllTimers(TimerHashElement* element) {
  std::vector<Timer*> timers = element->timers.takeAll();
  for (Timer* timer : timers) protectCurrentTimer(element, timer);
  // The element is settled before any release: a timer's callback may own an
  // object whose destructor unschedules this target again.
  dropEmptyTimerElement(element);
  for (Timer* timer : timers) timer->release();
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
  std::vector<Timer*> timers = element->timers.takeAll();
  timerElementPool_.destroy(element);
  for (Timer* timer : timers) timer->release();
  if (timerOrderHoles_ * 2 > timerOrder_.size()) compactTimerOrder();
}

void Scheduler::compactTimerOrder() {
  if (timerWalks_ > 0 || timerOrderHoles_ == 0) return;
  size_t kept = 0;
  for (TimerHashElement* element : timerOrder_) {
    if (!element) continue;
    element->order = kept;
    timerOrder_[kept++] = element;
  }
  timerOrder_.resize(kept);
  timerOrderHoles_ = 0;
}

void Scheduler::schedule(SchedulerFunc callback, void* target, float interval, uint32_t repeat,
                         float delay, bool paused, const std::string& key) {
  if (!target || key.empty()) return;
  TimerHashElement* element = findOrAddTimerElement(target, paused);
  for (Timer* existing : element->timers) {
    auto* timer = dynamic_cast<TimerTargetCallback*>(existing);
    if (timer && timer->getKey() == key && !timer->isExhausted()) {
      timer->setupTimerWithInterval(interval, repeat, delay);
      return;
    }
  }
  auto* timer = new TimerTargetCallback();
  timer->initWithCallback(this, std::move(callback), target, key, interval, repeat, delay);
  addTimer(element, timer);
}

void Scheduler::scheduleKeyForever(SchedulerFunc callback, void* target, float interval,
                                   bool paused, const std::string& key) {
  schedule(std::move(callback), target, interval, kRepeatForever, 0.0f, paused, key);
}

void Scheduler::unscheduleKey(const std::string& key, void* target) {
  if (!target || key.empty()) return;
  TimerHashElement* element = findTimerElement(target);
  if (!element) return;
  for (size_t i = 0; i < element->timers.size(); ++i) {
    auto* timer = dynamic_cast<TimerTargetCallback*>(element->timers[i]);
    if (timer && timer->getKey() == key) {
      removeTimerAt(element, i);
      return;
    }
  }
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
  if (!target || key.empty()) return false;
  TimerHashElement* element = findTimerElement(target);
  if (!element) return false;
  for (Timer* existing : element->timers) {
    auto* timer = dynamic_cast<TimerTargetCallback*>(existing);
    if (timer && timer->getKey() == key) return !timer->isExhausted();
  }
  return false;
}

void Scheduler::scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval,
                                 uint32_t repeat, float delay, bool paused) {
  if (!target || !selector) return;
  TimerHashElement* element = findOrAddTimerElement(target, paused);
  for (Timer* existing : element->timers) {
    auto* timer = dynamic_cast<TimerTargetSelector*>(existing);
    if (timer && timer->getSelector() == selector && !timer->isExhausted()) {
      timer->setupTimerWithInterval(interval, repeat, delay);
      return;
    }
  }
  auto* timer = new TimerTargetSelector();
  timer->initWithSelector(this, selector, target, interval, repeat, delay);
  addTimer(element, timer);
}

void Scheduler::scheduleSelectorForever(SEL_SCHEDULE selector, Ref* target, float interval,
                                        bool paused) {
  scheduleSelector(selector, target, interval, kRepeatForever, 0.0f, paused);
}

void Scheduler::unscheduleSelector(SEL_SCHEDULE selector, Ref* target) {
  if (!target || !selector) return;
  TimerHashElement* element = findTimerElement(target);
  if (!element) return;
  for (size_t i = 0; i < element->timers.size(); ++i) {
    auto* timer = dynamic_cast<TimerTargetSelector*>(element->timers[i]);
    if (timer && timer->getSelector() == selector) {
      removeTimerAt(element, i);
      return;
    }
  }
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

inline void Scheduler::prefetchAhead(size_t order) const {
  // Two stages: the element two distances ahead, then the first timer of the
  // element one distance ahead, whose own line has arrived by then.
  const size_t count = timerOrder_.size();
  if (order + 2 * kTimerPrefetchDistance < count) {
    __builtin_prefetch(timerOrder_[order + 2 * kTimerPrefetchDistance]);
  }
  if (order + kTimerPrefetchDistance < count) {
    const TimerHashElement* element = timerOrder_[order + kTimerPrefetchDistance];
    if (element && !element->timers.empty()) element->timers[0]->prefetchState();
  }
}

void Scheduler::runTimers(float dt) {
  ++timerWalks_;
  // By index and re-reading the size: callbacks may append elements (walked in this
  // update too) or erase them (leaving nulls).
  for (size_t i = 0; i < timerOrder_.size(); ++i) {
    prefetchAhead(i);
    TimerHashElement* element = timerOrder_[i];
    if (!element || element->paused) continue;
    // Timers that only gain time run no code, so nothing can observe the walk's
    // bookkeeping for them; it starts at the first timer that may fire.
    const size_t count = element->timers.size();
    size_t first = 0;
    while (first < count && element->timers[first]->advanceIfNotDue(dt)) ++first;
    if (first < count) runElementTimers(element, first, dt);
  }
  --timerWalks_;
  compactTimerOrder();
}

void Scheduler::runElementTimers(TimerHashElement* element, size_t first, float dt) {
  currentTarget_ = element;
  currentTargetSalvaged_ = false;
  for (element->timerIndex = static_cast<int>(first);
       element->timerIndex < static_cast<int>(element->timers.size()); ++element->timerIndex) {
    Timer* timer = element->timers[static_cast<size_t>(element->timerIndex)];
    element->currentTimer = timer;
    timer->update(dt);
    element->currentTimer = nullptr;
    if (element->currentTimerRetained) {
      element->currentTimerRetained = false;
      timer->release();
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
