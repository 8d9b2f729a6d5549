#include "actions/ActionManager.h"

#include <uthash.h>

#include <cstdlib>
#include <cstring>

#include "actions/Action.h"
#include "base/CArray.h"
#include "base/Log.h"
#include "scene/Node.h"

namespace gx {

// One target's running actions; a plain zero-filled record linked into the table.
// The list keeps its first action inside the record, so the per-frame walk goes
// from the entry straight to the action; more actions move it to the heap.
struct ActionTargetEntry {
  gxArray list;  // the storage `actions` points at once the first action came
  Ref* firstSlot;
  gxArray* actions;
  Node* target;  // retained
  // The action being stepped while the entry is the current target (stale
  // otherwise); cleared when it is removed during its own step (it was retained
  // then, and the walk releases it).
  Action* currentAction;
  int actionIndex;
  bool paused;
  UT_hash_handle hh;
};

namespace {

// Small enough for the allocator's 128-byte class: the walk streams through
// entries and actions, and every line it reads costs time.
static_assert(sizeof(ActionTargetEntry) <= 120, "a target entry outgrew its allocation class");

constexpr int64_t kActionManagerHeapCapacity = 4;

Action* actionManagerItemAt(const gxArray* actions, int64_t index) {
  return static_cast<Action*>(actions->items[index]);
}

ActionTargetEntry* actionManagerNextEntry(const ActionTargetEntry* entry) {
  return static_cast<ActionTargetEntry*>(entry->hh.next);
}

// Gives the list room for one more action: the slot inside the record first,
// then heap storage of 4 slots doubling from there. False when memory runs out.
bool actionManagerMakeRoom(ActionTargetEntry* entry) {
  if (!entry->actions) {
    entry->list.items = &entry->firstSlot;
    entry->list.capacity = 1;
    entry->list.count = 0;
    entry->actions = &entry->list;
    return true;
  }
  gxArray* actions = entry->actions;
  if (actions->count < actions->capacity) return true;
  if (actions->items != &entry->firstSlot) return gxArrayDoubleCapacity(actions);
  auto* grown = static_cast<Ref**>(std::malloc(kActionManagerHeapCapacity * sizeof(Ref*)));
  if (!grown) return false;
  std::memcpy(grown, actions->items, static_cast<size_t>(actions->count) * sizeof(Ref*));
  actions->items = grown;
  actions->capacity = kActionManagerHeapCapacity;
  return true;
}

// Releases the list's actions (last to first) and its heap storage.
void actionManagerFreeList(ActionTargetEntry* entry) {
  gxArray* actions = entry->actions;
  if (!actions) return;
  gxArrayRemoveAllObjects(actions);
  if (actions->items != &entry->firstSlot) std::free(actions->items);
  entry->actions = nullptr;
}

ActionTargetEntry* actionManagerNewEntry() {
  return static_cast<ActionTargetEntry*>(std::calloc(1, sizeof(ActionTargetEntry)));
}

}  // namespace

ActionManager::~ActionManager() {
  for (ActionTargetEntry* entry = targets_; entry;) {
    auto* next = actionManagerNextEntry(entry);
    removeAllActionsFromTarget(entry->target);
    entry = next;
  }
}

inline bool ActionManager::isActionDone(const Action* action) {
  // Both flags in one load: the usual case is an interval still running.
  static_assert(sizeof(Action::DoneState) == sizeof(uint16_t), "the done flags fill two bytes");
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  constexpr uint16_t kRunningInterval = 0x0100;
#else
  constexpr uint16_t kRunningInterval = 0x0001;
#endif
  uint16_t bits;
  std::memcpy(&bits, &action->doneState_, sizeof bits);
  if (__builtin_expect(bits == kRunningInterval, true)) return false;
  if (action->doneState_.answersIntervalDone) return action->doneState_.done;
  return action->isDone();
}

ActionTargetEntry* ActionManager::findEntry(const Node* target) const {
  ActionTargetEntry* entry = nullptr;
  if (target) HASH_FIND_PTR(targets_, &target, entry);
  return entry;
}

void ActionManager::dropEntry(ActionTargetEntry* entry) {
  if (entry->actions) {
    for (int64_t i = 0; i < entry->actions->count; ++i) actionManagerItemAt(entry->actions, i)->managed_ = false;
    actionManagerFreeList(entry);
  }
  // Unlink before the release: the node's teardown calls back into the manager.
  HASH_DEL(targets_, entry);
  Node* target = entry->target;
  std::free(entry);
  target->release();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  if (action->managed_) {
    log("ActionManager::addAction error: the action is already running");
    return;
  }
  ActionTargetEntry* entry = findEntry(target);
  if (!entry) {
    entry = actionManagerNewEntry();
    if (!entry) {
      log("ActionManager::addAction error: out of memory for a target entry");
      return;
    }
    entry->paused = paused;
    entry->target = target;
    target->retain();
    HASH_ADD_PTR(targets_, target, entry);
  }
  if (!actionManagerMakeRoom(entry)) {
    log("ActionManager::addAction error: out of memory for the action list");
    if (entry != currentTarget_ && (!entry->actions || entry->actions->count == 0)) dropEntry(entry);
    return;
  }
  gxArrayAppendObject(entry->actions, action);
  action->managed_ = true;
  action->startWithTarget(target);
}

void ActionManager::removeAllActions() {
  for (ActionTargetEntry* entry = targets_; entry;) {
    auto* next = actionManagerNextEntry(entry);
    removeAllActionsFromTarget(entry->target);
    entry = next;
  }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  ActionTargetEntry* entry = findEntry(target);
  if (!entry) return;
  if (entry->actions) {
    if (entry == currentTarget_ && entry->currentAction &&
        gxArrayContainsObject(entry->actions, entry->currentAction)) {
      entry->currentAction->retain();
      entry->currentAction = nullptr;
    }
    for (int64_t i = 0; i < entry->actions->count; ++i) actionManagerItemAt(entry->actions, i)->managed_ = false;
    gxArrayRemoveAllObjects(entry->actions);
  }
  if (entry == currentTarget_) {
    currentTargetSalvaged_ = true;
  } else {
    dropEntry(entry);
  }
}

void ActionManager::removeActionAtIndex(ssize_t index, ActionTargetEntry* entry) {
  Action* action = actionManagerItemAt(entry->actions, index);
  if (entry == currentTarget_ && action == entry->currentAction) {
    action->retain();
    entry->currentAction = nullptr;
  }
  action->managed_ = false;
  gxArrayRemoveObjectAtIndex(entry->actions, index, true);
  // Keep the stepping loop from skipping or repeating an action.
  if (entry->actionIndex >= index) --entry->actionIndex;
  if (entry->actions->count == 0) {
    if (entry == currentTarget_) {
      currentTargetSalvaged_ = true;
    } else {
      dropEntry(entry);
    }
  }
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  ActionTargetEntry* entry = findEntry(action->getOriginalTarget());
  if (!entry || !entry->actions) return;
  int64_t index = gxArrayGetIndexOfObject(entry->actions, action);
  if (index >= 0) removeActionAtIndex(static_cast<ssize_t>(index), entry);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  ActionTargetEntry* entry = findEntry(target);
  if (!entry || !entry->actions) return;
  for (int64_t i = 0; i < entry->actions->count; ++i) {
    Action* action = actionManagerItemAt(entry->actions, i);
    if (action->getTag() == tag && action->getOriginalTarget() == target) {
      removeActionAtIndex(static_cast<ssize_t>(i), entry);
      return;
    }
  }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
  ActionTargetEntry* entry = findEntry(target);
  if (!entry || !entry->actions) return;
  // The entry may be dropped by the last removal: stop as soon as the list is empty.
  for (int64_t i = 0; i < entry->actions->count;) {
    Action* action = actionManagerItemAt(entry->actions, i);
    if (action->getTag() == tag && action->getOriginalTarget() == target) {
      bool last = entry->actions->count == 1;
      removeActionAtIndex(static_cast<ssize_t>(i), entry);
      if (last) return;
    } else {
      ++i;
    }
  }
}

void ActionManager::removeActionsByFlags(unsigned int flags, Node* target) {
  if (flags == 0) return;
  ActionTargetEntry* entry = findEntry(target);
  if (!entry || !entry->actions) return;
  for (int64_t i = 0; i < entry->actions->count;) {
    Action* action = actionManagerItemAt(entry->actions, i);
    if ((action->getFlags() & flags) != 0 && action->getOriginalTarget() == target) {
      bool last = entry->actions->count == 1;
      removeActionAtIndex(static_cast<ssize_t>(i), entry);
      if (last) return;
    } else {
      ++i;
    }
  }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  ActionTargetEntry* entry = findEntry(target);
  if (!entry || !entry->actions) return nullptr;
  for (int64_t i = 0; i < entry->actions->count; ++i) {
    Action* action = actionManagerItemAt(entry->actions, i);
    if (action->getTag() == tag) return action;
  }
  return nullptr;
}

ssize_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  ActionTargetEntry* entry = findEntry(target);
  return entry && entry->actions ? static_cast<ssize_t>(entry->actions->count) : 0;
}

ssize_t ActionManager::getNumberOfRunningActions() const {
  ssize_t count = 0;
  for (ActionTargetEntry* entry = targets_; entry; entry = actionManagerNextEntry(entry)) {
    if (entry->actions) count += static_cast<ssize_t>(entry->actions->count);
  }
  return count;
}

ssize_t ActionManager::getNumberOfRunningActionsInTargetByTag(const Node* target, int tag) const {
  ActionTargetEntry* entry = findEntry(target);
  if (!entry || !entry->actions) return 0;
  ssize_t count = 0;
  for (int64_t i = 0; i < entry->actions->count; ++i) {
    if (actionManagerItemAt(entry->actions, i)->getTag() == tag) ++count;
  }
  return count;
}

void ActionManager::pauseTarget(Node* target) {
  if (ActionTargetEntry* entry = findEntry(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (ActionTargetEntry* entry = findEntry(target)) entry->paused = false;
}

Vector<Node*> ActionManager::pauseAllRunningActions() {
  Vector<Node*> paused;
  for (ActionTargetEntry* entry = targets_; entry; entry = actionManagerNextEntry(entry)) {
    if (!entry->paused) {
      entry->paused = true;
      paused.pushBack(entry->target);
    }
  }
  return paused;
}

void ActionManager::resumeTargets(const Vector<Node*>& targets) {
  for (Node* target : targets) resumeTarget(target);
}

void ActionManager::update(float dt) {
  // Cleared once here and again by the one that reads it set: not a store a target.
  currentTargetSalvaged_ = false;
  for (ActionTargetEntry* entry = targets_; entry;) {
    currentTarget_ = entry;
    // The list stays while its entry is the current target (its dropping waits
    // for the end of the turn), but it may grow or shrink during a step: its
    // count and storage are read afresh each round. `entry->actions` is null or
    // the entry's own list, read here in place: one load less per action (a
    // list never made or already freed has a count of 0).
    const gxArray* actions = &entry->list;
    if (__builtin_expect(!entry->paused, true) && actions->count > 0) {
      // The index lives in the entry while an action steps (removals move it);
      // between steps it is carried in a register.
      int64_t index = 0;
      do {
        entry->actionIndex = static_cast<int>(index);
        Action* action = actionManagerItemAt(actions, index);  // never null
        entry->currentAction = action;
        action->step(dt);
        // Most steps neither finish nor remove their action: hinted so the
        // walk runs straight through.
        if (__builtin_expect(entry->currentAction != action, false)) {
          // Removed during its own step: drop the reference that kept it alive.
          action->release();
        } else if (__builtin_expect(isActionDone(action), false)) {
          action->stop();
          // A stop that removed the action itself took a reference to keep it
          // alive through this turn: given back once the action is out.
          const bool removedByStop = entry->currentAction != action;
          entry->currentAction = nullptr;
          action->retain();
          removeAction(action);
          // An action whose original target is not this entry's (a script moved it,
          // or its start was refused) is not found there: take it out here.
          if (action->managed_) {
            const int64_t at = gxArrayGetIndexOfObject(entry->actions, action);
            if (at >= 0) removeActionAtIndex(static_cast<ssize_t>(at), entry);
          }
          action->release();
          if (removedByStop) action->release();
        }
        index = static_cast<int64_t>(entry->actionIndex) + 1;
      } while (index < actions->count);
    }
    auto* next = actionManagerNextEntry(entry);
    const bool salvaged = __builtin_expect(currentTargetSalvaged_, false);
    if (salvaged) currentTargetSalvaged_ = false;
    if (salvaged && (!entry->actions || entry->actions->count == 0)) {
      currentTarget_ = nullptr;
      dropEntry(entry);
    } else if (__builtin_expect(entry->target->getReferenceCount() == 1, false)) {
      // Only this entry still holds the node: its actions go unstopped, then the node.
      currentTarget_ = nullptr;
      dropEntry(entry);
    }
    entry = next;
  }
  currentTarget_ = nullptr;
}

}  // namespace gx
