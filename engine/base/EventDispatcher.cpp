// Registration, removal, pausing and ordering of listeners. Delivery lives in
// EventDispatcherDelivery.cpp.
#include "base/EventDispatcher.h"

#include <algorithm>

#include "base/EventCustom.h"
#include "base/EventHost.h"
#include "base/EventListenerCustom.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace gx {

namespace {

constexpr size_t kListReserve = 100;
constexpr size_t kPendingReserve = 50;

// Removes the first match and keeps the order of the rest, so a sorted list stays sorted.
bool eraseOne(std::vector<EventListener*>& list, EventListener* listener) {
  auto it = std::find(list.begin(), list.end(), listener);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

void releaseAll(std::vector<EventListener*>& listeners) {
  for (auto* listener : listeners) listener->release();
  listeners.clear();
}

}  // namespace

bool EventDispatcher::ListenerRecord::empty() const {
  return (!fixed || fixed->empty()) && (!sceneGraph || sceneGraph->empty());
}

// Counts the leading run of negative priorities, which is the full number of them only once the
// list is sorted: -5, -1, 2 gives 2. That is why the fixed-priority sort calls it last.
void EventDispatcher::ListenerRecord::recountNegatives() {
  negativeCount = 0;
  if (!fixed) return;
  while (negativeCount < fixed->size() && (*fixed)[negativeCount]->getFixedPriority() < 0) {
    ++negativeCount;
  }
}

EventDispatcher::EventDispatcher() {
  toAddedListeners_.reserve(kPendingReserve);
  toRemovedListeners_.reserve(kPendingReserve);
  // Listeners of these ids survive removeAllEventListeners.
  internalCustomListenerIDs_.insert("event_come_to_foreground");
  internalCustomListenerIDs_.insert("event_come_to_background");
  internalCustomListenerIDs_.insert("event_renderer_recreated");
}

EventDispatcher::~EventDispatcher() {
  // Emptied first, so that removeAllEventListeners finds no protected ids and takes those
  // listeners out as well.
  internalCustomListenerIDs_.clear();
  removeAllEventListeners();
}

// ---- registration ----------------------------------------------------------

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  // A listener can be registered in one place at a time. Its fixed priority is set to 0 below, and
  // that value is what later files it in the scene-graph list.
  if (!listener || !node || listener->isRegistered()) return;
  if (!listener->checkAvailable()) return;
  listener->setAssociatedNode(node);
  listener->setFixedPriority(0);
  listener->setRegistered(true);
  addEventListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener,
                                                        int fixedPriority) {
  // Priority 0 is refused because forceAddEventListener reads it as scene-graph order and would
  // then need a node, which is null here.
  if (!listener || fixedPriority == 0 || listener->isRegistered()) return;
  if (!listener->checkAvailable()) return;
  listener->setAssociatedNode(nullptr);
  listener->setFixedPriority(fixedPriority);
  listener->setRegistered(true);
  listener->setPaused(false);
  addEventListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(
    const std::string& eventName, const std::function<void(EventCustom*)>& callback) {
  EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
  // Uses priority 1 because 0 is not a valid fixed priority.
  if (listener) addEventListenerWithFixedPriority(listener, 1);
  return listener;
}

// Takes one reference whether the listener is filed now or waits in toAddedListeners_. Lists are
// not changed while a dispatch walks them, so additions made during one are held back.
void EventDispatcher::addEventListener(EventListener* listener) {
  if (inDispatch_ > 0) {
    toAddedListeners_.push_back(listener);
  } else {
    forceAddEventListener(listener);
  }
  listener->retain();
}

// Files the listener under its id, creating the record and the list on demand, and marks the id
// for sorting instead of sorting now. Several additions therefore cost one sort.
void EventDispatcher::forceAddEventListener(EventListener* listener) {
  const auto& id = listener->getListenerID();
  auto& slot = listenerMap_[id];
  if (!slot) slot = std::make_unique<ListenerRecord>();
  ListenerRecord* record = slot.get();

  if (listener->getFixedPriority() != 0) {
    if (!record->fixed) {
      record->fixed = std::make_unique<ListenerList>();
      record->fixed->reserve(kListReserve);
    }
    record->fixed->push_back(listener);
    setDirty(id, kDirtyFixed);
    return;
  }
  if (!record->sceneGraph) {
    record->sceneGraph = std::make_unique<ListenerList>();
    record->sceneGraph->reserve(kListReserve);
  }
  record->sceneGraph->push_back(listener);
  setDirty(id, kDirtySceneGraph);

  Node* node = listener->getAssociatedNode();
  associateNodeAndEventListener(node, listener);
  // On a running node this unpauses the new listener, along with the node's others, and marks the
  // node for re-sorting. On a node that is not running the listener keeps the pause state it came
  // with.
  if (node->isRunning()) resumeEventListenersForTarget(node);
}

void EventDispatcher::setDirty(const EventListener::ListenerID& listenerId, int flag) {
  // Flags are combined, so an id can wait for both kinds of sort at once.
  priorityDirtyFlagMap_[listenerId] |= flag;
}

void EventDispatcher::associateNodeAndEventListener(Node* node, EventListener* listener) {
  auto& list = nodeListenersMap_[node];
  if (!list) list = std::make_unique<ListenerList>();
  list->push_back(listener);
}

void EventDispatcher::dissociateNodeAndEventListener(Node* node, EventListener* listener) {
  auto it = nodeListenersMap_.find(node);
  if (it == nodeListenersMap_.end()) return;
  eraseOne(*it->second, listener);
  // An entry in nodeListenersMap_ means that the node has listeners; setDirtyForNode and
  // visitTarget test only for its presence, so an empty list must not remain.
  if (it->second->empty()) nodeListenersMap_.erase(it);
}

EventDispatcher::ListenerRecord* EventDispatcher::findRecord(
    const EventListener::ListenerID& listenerId) const {
  auto it = listenerMap_.find(listenerId);
  return it == listenerMap_.end() ? nullptr : it->second.get();
}

void EventDispatcher::eraseRecord(const EventListener::ListenerID& listenerId) {
  priorityDirtyFlagMap_.erase(listenerId);
  listenerMap_.erase(listenerId);
}

bool EventDispatcher::hasEventListener(const EventListener::ListenerID& listenerId) const {
  return findRecord(listenerId) != nullptr;
}

bool EventDispatcher::isPendingRemoval(const EventListener* listener) const {
  return std::find(toRemovedListeners_.begin(), toRemovedListeners_.end(), listener) !=
         toRemovedListeners_.end();
}

// ---- removal ---------------------------------------------------------------
// Releases happen last: a released listener may take the last reference of a
// node whose destructor calls back into the dispatcher.

void EventDispatcher::removeEventListener(EventListener* listener) {
  // During a dispatch a removed listener is still in its list and would be found again; this check
  // keeps it from being queued and released twice.
  if (!listener || isPendingRemoval(listener)) return;

  bool found = false;
  std::vector<EventListener*> toRelease;
  // Detaches the listener if the given list holds it and tells whether it did. The list order is
  // untouched during a dispatch, since the loop delivering the event may be walking it.
  auto takeFrom = [&](ListenerList* list) {
    if (!list || std::find(list->begin(), list->end(), listener) == list->end()) return false;
    // This extra reference keeps the listener alive while it is unlinked. Outside a dispatch it is
    // released below together with the dispatcher's own: a count of 2 goes to 3 here and ends at
    // 1. During a dispatch it stays with the entry in toRemovedListeners_.
    listener->retain();
    listener->setRegistered(false);
    if (Node* node = listener->getAssociatedNode()) {
      dissociateNodeAndEventListener(node, listener);
      listener->setAssociatedNode(nullptr);
    }
    if (inDispatch_ > 0) {
      // Stays in its list, unregistered, until the dispatch ends.
      toRemovedListeners_.push_back(listener);
    } else {
      eraseOne(*list, listener);
      toRelease.push_back(listener);
    }
    return true;
  };

  // Searches record by record and stops at the first hit, dropping empty records it passes when no
  // dispatch is running.
  for (auto it = listenerMap_.begin(); it != listenerMap_.end();) {
    ListenerRecord* record = it->second.get();
    if (takeFrom(record->sceneGraph.get())) {
      setDirty(it->first, kDirtySceneGraph);
      found = true;
    } else if (takeFrom(record->fixed.get())) {
      setDirty(it->first, kDirtyFixed);
      found = true;
    }
    // A dispatch in progress may hold a record, even an empty one: records are
    // only dropped outside a dispatch (the update at its end sweeps the rest).
    if (inDispatch_ == 0 && record->empty()) {
      // The flag goes first, because it->first is part of the map entry that the next line
      // destroys.
      priorityDirtyFlagMap_.erase(it->first);
      it = listenerMap_.erase(it);
    } else {
      ++it;
    }
    if (found) break;
  }

  // A listener found in no record may still be waiting from an addition made during a dispatch.
  // Such a listener holds only the reference taken in addEventListener, so one release is enough.
  if (found) {
    toRelease.push_back(listener);  // the dispatcher's own reference
  } else if (eraseOne(toAddedListeners_, listener)) {
    listener->setRegistered(false);
    toRelease.push_back(listener);
  }
  releaseAll(toRelease);
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
  if (!target) return;
  // The sorting data refers to nodes by bare pointer, so the target is forgotten here even if it
  // has no listeners.
  nodePriorityMap_.erase(target);
  dirtyNodes_.erase(target);

  auto it = nodeListenersMap_.find(target);
  if (it != nodeListenersMap_.end()) {
    // A copy is needed, since each removeEventListener call takes the listener out of this very
    // list and erases the map entry with the last one.
    ListenerList copy = *it->second;
    for (auto* listener : copy) removeEventListener(listener);
  }

  std::vector<EventListener*> toRelease;
  // Waiting listeners are not in nodeListenersMap_ yet, so they are recognised by their associated
  // node.
  for (auto pending = toAddedListeners_.begin(); pending != toAddedListeners_.end();) {
    EventListener* listener = *pending;
    if (listener->getAssociatedNode() == target) {
      listener->setAssociatedNode(nullptr);
      listener->setRegistered(false);
      toRelease.push_back(listener);
      pending = toAddedListeners_.erase(pending);
    } else {
      ++pending;
    }
  }
  releaseAll(toRelease);

  if (recursive) {
    // A copy, so that changes to the child list during the removals cannot upset the loop.
    Node::Children children = target->getChildren();
    for (Node* child : children) removeEventListenersForTarget(child, true);
  }
}

// Unregisters every listener of the id, filed or waiting. Outside a dispatch the filed ones are
// also taken out and released; during one they stay in their lists, unregistered and without a
// node, and keep their reference for now. Waiting listeners are in no list being walked, so they
// are released at once in both cases.
void EventDispatcher::removeEventListenersForListenerID(
    const EventListener::ListenerID& listenerId) {
  std::vector<EventListener*> toRelease;
  if (ListenerRecord* record = findRecord(listenerId)) {
    auto unregisterAll = [&](ListenerList* list) {
      if (!list) return;
      for (auto* listener : *list) {
        listener->setRegistered(false);
        if (Node* node = listener->getAssociatedNode()) {
          // Unlinked while the node pointer is still set, as it is the key for finding the node's
          // list.
          dissociateNodeAndEventListener(node, listener);
          listener->setAssociatedNode(nullptr);
        }
        if (inDispatch_ == 0) toRelease.push_back(listener);
      }
      if (inDispatch_ == 0) list->clear();
    };
    unregisterAll(record->sceneGraph.get());
    unregisterAll(record->fixed.get());
    priorityDirtyFlagMap_.erase(listenerId);
    // During a dispatch the lists stay; the next update of the id erases them.
    if (inDispatch_ == 0) listenerMap_.erase(listenerId);
  }

  for (auto pending = toAddedListeners_.begin(); pending != toAddedListeners_.end();) {
    EventListener* listener = *pending;
    if (listener->getListenerID() == listenerId) {
      listener->setRegistered(false);
      toRelease.push_back(listener);
      pending = toAddedListeners_.erase(pending);
    } else {
      ++pending;
    }
  }
  releaseAll(toRelease);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type listenerType) {
  switch (listenerType) {
    case EventListener::Type::TOUCH_ONE_BY_ONE:
      removeEventListenersForListenerID(kListenerIdTouchOneByOne);
      break;
    case EventListener::Type::TOUCH_ALL_AT_ONCE:
      removeEventListenersForListenerID(kListenerIdTouchAllAtOnce);
      break;
    case EventListener::Type::KEYBOARD:
      removeEventListenersForListenerID(kListenerIdKeyboard);
      break;
    case EventListener::Type::MOUSE:
      removeEventListenersForListenerID(kListenerIdMouse);
      break;
    case EventListener::Type::ACCELERATION:
      removeEventListenersForListenerID(kListenerIdAcceleration);
      break;
    // Other types, custom ones among them, have no single id to remove here; custom listeners go
    // by event name through removeCustomEventListeners.
    default:
      break;
  }
}

void EventDispatcher::removeCustomEventListeners(const std::string& customEventName) {
  removeEventListenersForListenerID(customEventName);
}

void EventDispatcher::removeAllEventListeners() {
  bool internalIdHadEntry = false;
  // The ids are collected first because each removal may erase its entry from listenerMap_, which
  // would break a loop running over that map.
  std::vector<EventListener::ListenerID> ids;
  for (const auto& entry : listenerMap_) {
    if (internalCustomListenerIDs_.count(entry.first)) {
      internalIdHadEntry = true;
    } else {
      ids.push_back(entry.first);
    }
  }
  for (const auto& id : ids) removeEventListenersForListenerID(id);
  // Clearing the map would also drop the records of protected ids, so it is done only when none
  // was present, and not while a dispatch may hold a record.
  if (inDispatch_ == 0 && !internalIdHadEntry) listenerMap_.clear();
}

// ---- pausing and priorities ------------------------------------------------

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
  if (!target) return;
  auto it = nodeListenersMap_.find(target);
  if (it != nodeListenersMap_.end()) {
    for (auto* listener : *it->second) listener->setPaused(true);
  }
  // Listeners added during a dispatch are not linked to their node yet and have to be paused
  // separately.
  for (auto* listener : toAddedListeners_) {
    if (listener->getAssociatedNode() == target) listener->setPaused(true);
  }
  if (recursive) {
    for (Node* child : target->getChildren()) pauseEventListenersForTarget(child, true);
  }
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
  if (!target) return;
  auto it = nodeListenersMap_.find(target);
  if (it != nodeListenersMap_.end()) {
    for (auto* listener : *it->second) listener->setPaused(false);
  }
  for (auto* listener : toAddedListeners_) {
    if (listener->getAssociatedNode() == target) listener->setPaused(false);
  }
  // Marks the target and all its descendants for re-sorting, even when recursive is false and only
  // the target's own listeners are resumed.
  setDirtyForNode(target);
  if (recursive) {
    for (Node* child : target->getChildren()) resumeEventListenersForTarget(child, true);
  }
}

// Reaches only listeners already filed in a fixed-priority list; scene-graph and waiting ones are
// left as they are. The new order takes effect when the id is next sorted.
void EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
  if (!listener) return;
  for (auto& entry : listenerMap_) {
    ListenerList* fixed = entry.second->fixed.get();
    if (!fixed || std::find(fixed->begin(), fixed->end(), listener) == fixed->end()) continue;
    if (listener->getFixedPriority() != fixedPriority) {
      listener->setFixedPriority(fixedPriority);
      setDirty(listener->getListenerID(), kDirtyFixed);
    }
    return;
  }
}

// ---- ordering --------------------------------------------------------------

void EventDispatcher::setDirtyForNode(Node* node) {
  if (!node) return;
  // Nodes without listeners are not recorded, but their children are still visited, since
  // listeners may sit deeper down.
  if (nodeListenersMap_.count(node)) dirtyNodes_.insert(node);
  for (Node* child : node->getChildren()) setDirtyForNode(child);
}

// Turns changed nodes into changed listener ids, because sorting is done by id. A node that has
// lost its listeners in the meantime is skipped.
void EventDispatcher::updateDirtyFlagForSceneGraph() {
  for (Node* node : dirtyNodes_) {
    auto it = nodeListenersMap_.find(node);
    if (it == nodeListenersMap_.end()) continue;
    for (auto* listener : *it->second) setDirty(listener->getListenerID(), kDirtySceneGraph);
  }
  dirtyNodes_.clear();
}

void EventDispatcher::sortEventListeners(const EventListener::ListenerID& listenerId) {
  auto it = priorityDirtyFlagMap_.find(listenerId);
  if (it == priorityDirtyFlagMap_.end() || it->second == kDirtyNone) return;
  const int flags = it->second;
  // Cleared before sorting, so that the branch without a scene can set its flag again. With both
  // flags set and no running scene, the fixed list is sorted now and only kDirtySceneGraph
  // remains.
  it->second = kDirtyNone;

  if (flags & kDirtyFixed) sortEventListenersOfFixedPriority(listenerId);
  if (flags & kDirtySceneGraph) {
    if (Scene* scene = runningSceneForEvents()) {
      sortEventListenersOfSceneGraphPriority(listenerId, scene);
    } else {
      // No scene to walk: keep the old order and try again at a later dispatch.
      priorityDirtyFlagMap_[listenerId] = kDirtySceneGraph;
    }
  }
}

void EventDispatcher::sortEventListenersOfFixedPriority(
    const EventListener::ListenerID& listenerId) {
  ListenerRecord* record = findRecord(listenerId);
  if (!record || !record->fixed) return;
  ListenerList& fixed = *record->fixed;
  // Lower priorities come first, and the stable sort keeps listeners of equal priority in their
  // existing order: A(2), B(-1), C(2) becomes B, A, C.
  std::stable_sort(fixed.begin(), fixed.end(), [](EventListener* a, EventListener* b) {
    return a->getFixedPriority() < b->getFixedPriority();
  });
  record->recountNegatives();
}

// Numbers the nodes that have listeners by walking the tree from rootNode, then orders the list so
// that the highest number, the node visited last, comes first.
void EventDispatcher::sortEventListenersOfSceneGraphPriority(
    const EventListener::ListenerID& listenerId, Node* rootNode) {
  ListenerRecord* record = findRecord(listenerId);
  if (!record || !record->sceneGraph) return;

  // visitTarget increments before it assigns, so numbering starts at 1 and 0 stays free for nodes
  // the walk does not reach.
  nodePriorityIndex_ = 0;
  nodePriorityMap_.clear();
  visitTarget(rootNode, true);

  // Look each node's priority up once, then sort the pairs; a node outside the
  // walk counts as 0 and keeps its listeners' relative order at the end.
  ListenerList& list = *record->sceneGraph;
  std::vector<std::pair<int, EventListener*>> keyed;
  keyed.reserve(list.size());
  for (EventListener* listener : list) {
    auto it = nodePriorityMap_.find(listener->getAssociatedNode());
    keyed.emplace_back(it == nodePriorityMap_.end() ? 0 : it->second, listener);
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) list[i] = keyed[i].second;
}

// Visits children with negative local order, then the node itself, then the other children, and
// gathers nodes that have listeners by global order. For a parent P with children A at -1 and B at
// 0, all with equal global order, the numbers are A 1, P 2, B 3, so B's listeners come first. If A
// had a higher global order than the others, it would be P 1, B 2, A 3.
void EventDispatcher::visitTarget(Node* node, bool isRootNode) {
  // The split below at the first non-negative local order relies on sorted children.
  node->sortAllChildren();
  const auto& children = node->getChildren();
  const size_t count = children.size();

  size_t i = 0;
  for (; i < count && children[i]->getLocalZOrder() < 0; ++i) visitTarget(children[i], false);
  if (nodeListenersMap_.count(node)) globalZOrderNodeMap_[node->getGlobalZOrder()].push_back(node);
  for (; i < count; ++i) visitTarget(children[i], false);

  // Nested calls only gather; the numbers are given out once, after the whole tree has been seen.
  if (!isRootNode) return;
  std::vector<float> globalZOrders;
  globalZOrders.reserve(globalZOrderNodeMap_.size());
  for (const auto& bucket : globalZOrderNodeMap_) globalZOrders.push_back(bucket.first);
  std::sort(globalZOrders.begin(), globalZOrders.end());
  // Lower global orders are numbered first, and within one of them nodes keep the order of the
  // walk.
  for (float z : globalZOrders) {
    for (Node* n : globalZOrderNodeMap_[z]) nodePriorityMap_[n] = ++nodePriorityIndex_;
  }
  // Emptied so that the next walk does not number nodes left over from this one.
  globalZOrderNodeMap_.clear();
}

}  // namespace gx
