// Delivery of events: the plain walk, the per-camera walk of touch and mouse
// events, the touch path, and the deferred changes applied after a dispatch.
#include <algorithm>
#include <cstdint>

#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/EventHost.h"
#include "base/EventListenerTouch.h"
#include "base/EventTouch.h"
#include "scene/Camera.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace gx {

namespace {

// The bound of a walk to the end of its list.
constexpr size_t kToTheEnd = SIZE_MAX;

// Keeps the dispatch depth right on every way out of dispatchEvent.
class DispatchDepth {
 public:
  // The depth is held by reference and raised before any callback runs, so an event sent from
  // inside a callback sees 2 or more and leaves the lists alone.
  explicit DispatchDepth(int& depth) : depth_(depth) { ++depth_; }
  ~DispatchDepth() { --depth_; }

 private:
  int& depth_;
};

}  // namespace

// The registered flag counts here because a removed listener may stay in its list, unregistered,
// until a later sweep erases it; walks must pass over such entries.
bool EventDispatcher::isEligible(const EventListener* listener) {
  return listener->isEnabled() && !listener->isPaused() && listener->isRegistered();
}

// Gives the key under which an event's listeners are filed. For a custom event that is its own
// name, so each name has a separate record. Touch listeners are spread over two ids, which is why
// the dispatch and the update treat touch before asking here.
EventListener::ListenerID EventDispatcher::getListenerID(Event* event) {
  switch (event->getType()) {
    case Event::Type::TOUCH: return kListenerIdTouchOneByOne;  // touch has its own path
    case Event::Type::KEYBOARD: return kListenerIdKeyboard;
    case Event::Type::ACCELERATION: return kListenerIdAcceleration;
    case Event::Type::MOUSE: return kListenerIdMouse;
    case Event::Type::FOCUS: return kListenerIdFocus;
    case Event::Type::GAME_CONTROLLER: return kListenerIdController;
    case Event::Type::CUSTOM: return static_cast<EventCustom*>(event)->getEventName();
  }
  return {};
}

// Delivery is synchronous and the event lives on this stack frame, so a listener must not keep the
// event pointer after its callback returns.
void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* optionalUserData) {
  EventCustom event(eventName);
  event.setUserData(optionalUserData);
  dispatchEvent(&event);
}

void EventDispatcher::dispatchEvent(Event* event) {
  if (!isEnabled_ || !event) return;
  if (!isInputEnabled_ && event->getType() != Event::Type::CUSTOM) return;
  updateDirtyFlagForSceneGraph();
  {
    DispatchDepth depth(inDispatch_);
    if (event->getType() == Event::Type::TOUCH) {
      dispatchTouchEvent(static_cast<EventTouch*>(event));
    } else {
      const EventListener::ListenerID id = getListenerID(event);
      sortEventListeners(id);
      if (ListenerRecord* record = findRecord(id)) {
        auto step = [event](EventListener* listener) {
          // Set anew before each callback, as one event object serves the whole walk; it is null
          // for a listener without a node.
          event->setCurrentTarget(listener->getAssociatedNode());
          if (listener->getOnEvent()) listener->getOnEvent()(event);
          return event->isStopped();
        };
        // Mouse events share the per-camera walk with touches; the other types reach each eligible
        // listener at most once per walk.
        if (event->getType() == Event::Type::MOUSE) {
          dispatchTouchEventToListeners(record, step);
        } else {
          dispatchEventToListeners(record, step);
        }
      }
      // Has to run while the depth guard is still alive: the outermost dispatch is recognised by a
      // depth of exactly 1. It may erase the record, so the record must not be used afterwards.
      updateListeners(event);
    }
  }
  // Entries left here belong to ids whose update did not run; they stay in their
  // lists, unregistered, until the next update of their id erases them.
  if (inDispatch_ == 0) toRemovedListeners_.clear();
}

// The index belongs to the caller and keeps its place between calls, which lets one fixed list be
// walked in two parts. When a step ends the walk, the index stays on the listener that ended it.
bool EventDispatcher::runListeners(const ListenerList* list, size_t* index, const size_t& end,
                                   const ListenerStep& step) {
  if (!list) return false;
  for (; *index < end && *index < list->size(); ++*index) {
    EventListener* listener = (*list)[*index];
    if (isEligible(listener) && step(listener)) return true;
  }
  return false;
}

void EventDispatcher::dispatchEventToListeners(ListenerRecord* record, const ListenerStep& step) {
  ListenerList* fixed = record->fixed.get();
  ListenerList* sceneGraph = record->sceneGraph.get();
  size_t i = 0;
  // With fixed priorities -2, -1 and 3, negativeCount is 2: this call handles indexes 0 and 1 and
  // leaves i at 2, where the last call picks up priority 3. The field itself is passed, not a
  // copy, so a recount during a callback moves the bound.
  if (runListeners(fixed, &i, record->negativeCount, step)) return;
  size_t k = 0;
  if (runListeners(sceneGraph, &k, kToTheEnd, step)) return;
  runListeners(fixed, &i, kToTheEnd, step);
}

void EventDispatcher::dispatchTouchEventToListeners(ListenerRecord* record,
                                                    const ListenerStep& step) {
  ListenerList* fixed = record->fixed.get();
  ListenerList* sceneGraph = record->sceneGraph.get();
  size_t i = 0;
  if (runListeners(fixed, &i, record->negativeCount, step)) return;

  // Without a running scene the scene-graph listeners are left out, and just the fixed priorities
  // get the event.
  Scene* scene = runningSceneForEvents();
  if (scene && sceneGraph) {
    // Callbacks may change the scene-graph list, so the cameras share this copy, with eligibility
    // tested once, before the first of them.
    ListenerList snapshot;
    snapshot.reserve(sceneGraph->size());
    for (auto* listener : *sceneGraph) {
      if (isEligible(listener)) snapshot.push_back(listener);
    }
    // Callbacks may take cameras out of the scene: hold them for the walk.
    Scene::Cameras cameras = scene->sortCameraList();
    for (Camera* camera : cameras) camera->retain();

    bool stopped = false;
    // Runs backwards, so the last camera of the sorted list gets the event first.
    for (auto it = cameras.rbegin(); it != cameras.rend() && !stopped; ++it) {
      Camera* camera = *it;
      if (!camera->isVisible()) continue;
      // Callbacks can read from this which camera they are being called for; it is reset to null
      // after the walk.
      Camera::setVisitingCamera(camera);
      const uint16_t flag = camera->getCameraFlag();
      for (auto* listener : snapshot) {
        Node* node = listener->getAssociatedNode();
        // A node takes part under each camera whose flag is in its mask. Mask 3 matches flags 1
        // and 2, so its listener is called once for each of those cameras unless the walk is
        // stopped, while flag 4 gives 0 and is skipped.
        if (!node || (node->getCameraMask() & flag) == 0) continue;
        if (step(listener)) {
          // Leaves both loops through the flag instead of returning, so that the visiting camera
          // is reset and the retained cameras are released on this way out too.
          stopped = true;
          break;
        }
      }
    }
    Camera::setVisitingCamera(nullptr);
    for (Camera* camera : cameras) camera->release();
    if (stopped) return;
  }

  runListeners(fixed, &i, kToTheEnd, step);
}

// ---- touch path ------------------------------------------------------------

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
  sortEventListeners(kListenerIdTouchOneByOne);
  sortEventListeners(kListenerIdTouchAllAtOnce);

  ListenerRecord* oneByOne = findRecord(kListenerIdTouchOneByOne);
  const bool hasAllAtOnce = findRecord(kListenerIdTouchAllAtOnce) != nullptr;
  if (!oneByOne && !hasAllAtOnce) return;

  // The touch set needs shrinking only if all-at-once listeners are there to receive what remains.
  const bool needsMutableSet = oneByOne && hasAllAtOnce;
  // The loop below runs over this copy, because swallowed touches are erased from mutableTouches
  // along the way.
  const std::vector<Touch*> originalTouches = event->getTouches();
  std::vector<Touch*> mutableTouches = originalTouches;
  size_t position = 0;  // index in mutableTouches of the touch being handled
  const auto code = event->getEventCode();

  if (oneByOne) {
    for (Touch* touch : originalTouches) {
      bool swallowed = false;
      auto step = [&](EventListener* base) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
        // The per-camera walk uses a snapshot, so a listener that an earlier callback unregistered
        // can still arrive here.
        if (!listener->isRegistered()) return false;
        event->setCurrentTarget(listener->getAssociatedNode());

        bool claimed = false;
        auto& claimedTouches = listener->claimedTouches_;
        if (code == EventTouch::EventCode::BEGAN) {
          if (listener->onTouchBegan) {
            claimed = listener->onTouchBegan(touch, event);
            // Remembering the touch is what brings its later moves and its end to this listener;
            // others never see them. The callback may have unregistered the listener, in which
            // case nothing is recorded.
            if (claimed && listener->isRegistered()) claimedTouches.push_back(touch);
          }
        } else if (std::find(claimedTouches.begin(), claimedTouches.end(), touch) !=
                   claimedTouches.end()) {
          claimed = true;
          if (code == EventTouch::EventCode::MOVED) {
            if (listener->onTouchMoved) listener->onTouchMoved(touch, event);
          } else {
            const auto& callback = code == EventTouch::EventCode::ENDED
                                       ? listener->onTouchEnded
                                       : listener->onTouchCancelled;
            if (callback) callback(touch, event);
            if (listener->isRegistered()) {
              // Searched again instead of reusing the earlier result, since the callback may have
              // changed the claimed touches and made an older iterator invalid.
              auto it = std::find(claimedTouches.begin(), claimedTouches.end(), touch);
              if (it != claimedTouches.end()) claimedTouches.erase(it);
            }
          }
        }

        if (event->isStopped()) {
          // A stopped event returns from dispatchTouchEvent before its final update, so the
          // deferred changes are applied here. They may release this listener, so it is not
          // touched afterwards.
          updateListeners(event);
          return true;
        }
        // Swallowing ends the walk for this touch only. The event is not stopped, so the next
        // touch starts again from the first listener.
        if (claimed && listener->isRegistered() && listener->isSwallowTouches()) {
          if (needsMutableSet && position < mutableTouches.size()) {
            mutableTouches.erase(mutableTouches.begin() + position);
            swallowed = true;
          }
          return true;
        }
        return false;
      };
      // Re-read: a callback outside a dispatch cannot drop it, but stay safe.
      oneByOne = findRecord(kListenerIdTouchOneByOne);
      if (oneByOne) dispatchTouchEventToListeners(oneByOne, step);
      if (event->isStopped()) return;
      // After an erase the next touch has moved into the same index, so position stays. With
      // touches A, B, C and A swallowed, B is now at 0; if B is kept, position becomes 1, where C
      // is.
      if (!swallowed) ++position;
    }
  }

  ListenerRecord* allAtOnce = findRecord(kListenerIdTouchAllAtOnce);
  // When every touch was swallowed, the all-at-once listeners are not called at all.
  if (allAtOnce && !mutableTouches.empty()) {
    auto step = [&](EventListener* base) {
      auto* listener = static_cast<EventListenerTouchAllAtOnce*>(base);
      if (!listener->isRegistered()) return false;
      event->setCurrentTarget(listener->getAssociatedNode());
      const std::function<void(const std::vector<Touch*>&, Event*)>* callback = nullptr;
      switch (code) {
        case EventTouch::EventCode::BEGAN: callback = &listener->onTouchesBegan; break;
        case EventTouch::EventCode::MOVED: callback = &listener->onTouchesMoved; break;
        case EventTouch::EventCode::ENDED: callback = &listener->onTouchesEnded; break;
        case EventTouch::EventCode::CANCELLED: callback = &listener->onTouchesCancelled; break;
      }
      // All of the remaining touches go out in one call; an event code without a matching callback
      // is passed over.
      if (callback && *callback) (*callback)(mutableTouches, event);
      if (event->isStopped()) {
        updateListeners(event);
        return true;
      }
      return false;
    };
    dispatchTouchEventToListeners(allAtOnce, step);
    if (event->isStopped()) return;
  }

  updateListeners(event);
}

// ---- deferred changes ------------------------------------------------------

void EventDispatcher::sweepUnregistered(const EventListener::ListenerID& listenerId,
                                        std::vector<EventListener*>& toRelease) {
  ListenerRecord* record = findRecord(listenerId);
  if (!record) return;
  auto sweep = [&](std::unique_ptr<ListenerList>& list) {
    if (!list) return;
    for (auto it = list->begin(); it != list->end();) {
      EventListener* listener = *it;
      if (listener->isRegistered()) {
        ++it;
        continue;
      }
      // Taking the listener out of the queue as well keeps the later queue pass from looking for
      // it again.
      auto pending = std::find(toRemovedListeners_.begin(), toRemovedListeners_.end(), listener);
      if (pending != toRemovedListeners_.end()) toRemovedListeners_.erase(pending);
      // The list's reference moves to toRelease and is given up by updateListeners once the lists
      // are settled.
      toRelease.push_back(listener);
      it = list->erase(it);
    }
    if (list->empty()) list.reset();
  };
  sweep(record->sceneGraph);
  sweep(record->fixed);
  // Erasures may have taken some of the leading negatives.
  record->recountNegatives();
}

void EventDispatcher::updateListeners(Event* event) {
  if (inDispatch_ > 1) return;  // the outermost dispatch does the work

  std::vector<EventListener*> toRelease;
  if (event->getType() == Event::Type::TOUCH) {
    sweepUnregistered(kListenerIdTouchOneByOne, toRelease);
    sweepUnregistered(kListenerIdTouchAllAtOnce, toRelease);
  } else {
    sweepUnregistered(getListenerID(event), toRelease);
  }

  for (auto it = listenerMap_.begin(); it != listenerMap_.end();) {
    if (it->second->empty()) {
      // The dirty flag goes first because the key belongs to the map entry that the next line
      // destroys.
      priorityDirtyFlagMap_.erase(it->first);
      it = listenerMap_.erase(it);
    } else {
      ++it;
    }
  }

  if (!toAddedListeners_.empty()) {
    ListenerList pending;
    // Swapping empties the queue before the listeners are filed, so the loop does not walk a
    // vector that could change under it.
    pending.swap(toAddedListeners_);
    for (auto* listener : pending) forceAddEventListener(listener);
    toAddedListeners_.reserve(pending.capacity());
  }

  // The sweep covered just this event's ids; what is still queued belongs elsewhere or is no
  // longer in a list.
  if (!toRemovedListeners_.empty()) cleanToRemovedListeners(toRelease);

  // Comes last because it may drop the final reference and destroy the listener.
  for (auto* listener : toRelease) listener->release();
}

// Erases queued listeners under whatever id they are filed. A listener queued twice is found in
// its list only the first time, so its reference is handed over once.
void EventDispatcher::cleanToRemovedListeners(std::vector<EventListener*>& toRelease) {
  ListenerList pending;
  pending.swap(toRemovedListeners_);
  for (auto* listener : pending) {
    ListenerRecord* record = findRecord(listener->getListenerID());
    // Without a record, or outside both lists, the listener's list reference is
    // already gone: releasing again would free it under its other owners.
    if (!record) continue;
    auto takeFrom = [&](std::unique_ptr<ListenerList>& list) {
      if (!list) return;
      auto it = std::find(list->begin(), list->end(), listener);
      if (it == list->end()) return;
      list->erase(it);
      toRelease.push_back(listener);
      if (list->empty()) list.reset();
    };
    takeFrom(record->sceneGraph);
    takeFrom(record->fixed);
    record->recountNegatives();
  }
}

}  // namespace gx
