#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/EventListener.h"
#include "base/Ref.h"

namespace gx {

class Event;
class EventCustom;
class EventListenerCustom;
class EventTouch;
class Node;

// Delivers events to listeners. Order for every event: fixed priorities below 0,
// then scene-graph listeners (higher global z first, then what is drawn on top
// first), then fixed priorities above 0. Structural changes made inside a
// callback are deferred to the end of the outermost dispatch. Main thread only.
//
// Ownership: the dispatcher holds one reference to each listener from
// registration until the listener is finally erased. Nodes are not retained.
class EventDispatcher : public Ref {
 public:
  EventDispatcher();
  ~EventDispatcher() override;

  // Registration is refused (silently) for a listener that fails checkAvailable,
  // is already registered, or comes with a null node / a zero priority.
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
  // Registers a custom listener at priority 1; returns it (autoreleased) even
  // when it could not be registered.
  EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                              const std::function<void(EventCustom*)>& callback);

  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(Node* target, bool recursive = false);
  // Types 1 to 5 only; others do nothing.
  void removeEventListenersForType(EventListener::Type listenerType);
  void removeCustomEventListeners(const std::string& customEventName);
  // Everything but the listeners of the internal custom ids.
  void removeAllEventListeners();

  void pauseEventListenersForTarget(Node* target, bool recursive = false);
  void resumeEventListenersForTarget(Node* target, bool recursive = false);

  void setPriority(EventListener* listener, int fixedPriority);

  void dispatchEvent(Event* event);
  void dispatchCustomEvent(const std::string& eventName, void* optionalUserData = nullptr);

  bool hasEventListener(const EventListener::ListenerID& listenerId) const;

  // Master switch; a disabled dispatcher ignores dispatchEvent.
  void setEnabled(bool isEnabled) { isEnabled_ = isEnabled; }
  bool isEnabled() const { return isEnabled_; }
  // Input switch: while off, touch, keyboard, acceleration, mouse, focus and
  // game-controller events are dropped on arrival; custom events still go out.
  void setInputEnabled(bool enabled) { isInputEnabled_ = enabled; }
  bool isInputEnabled() const { return isInputEnabled_; }

  // Nodes call this when their drawing order may have changed.
  void setDirtyForNode(Node* node);

 private:
  using ListenerList = std::vector<EventListener*>;

  // Listeners of one id: fixed priorities sorted ascending, scene-graph ones by
  // drawing order. Lists are created on first use.
  struct ListenerRecord {
    std::unique_ptr<ListenerList> fixed;
    std::unique_ptr<ListenerList> sceneGraph;
    size_t negativeCount = 0;  // leading fixed entries with a priority below 0
    bool empty() const;
    // Counts the leading negatives of the fixed list again.
    void recountNegatives();
  };

  enum DirtyFlag : int { kDirtyNone = 0, kDirtyFixed = 1, kDirtySceneGraph = 2 };

  // Steps return true to end the walk.
  using ListenerStep = std::function<bool(EventListener*)>;

  void addEventListener(EventListener* listener);
  void forceAddEventListener(EventListener* listener);
  void setDirty(const EventListener::ListenerID& listenerId, int flag);
  void associateNodeAndEventListener(Node* node, EventListener* listener);
  void dissociateNodeAndEventListener(Node* node, EventListener* listener);

  void sortEventListeners(const EventListener::ListenerID& listenerId);
  void sortEventListenersOfFixedPriority(const EventListener::ListenerID& listenerId);
  void sortEventListenersOfSceneGraphPriority(const EventListener::ListenerID& listenerId,
                                              Node* rootNode);
  void visitTarget(Node* node, bool isRootNode);
  void updateDirtyFlagForSceneGraph();

  static EventListener::ListenerID getListenerID(Event* event);
  void dispatchEventToListeners(ListenerRecord* record, const ListenerStep& step);
  void dispatchTouchEventToListeners(ListenerRecord* record, const ListenerStep& step);
  // Runs `step` on the eligible listeners of list[*index, end), reading the size and
  // `end` afresh each time as callbacks may change them; true when one stopped the
  // event. A null list runs nothing.
  static bool runListeners(const ListenerList* list, size_t* index, const size_t& end, const ListenerStep& step);
  void dispatchTouchEvent(EventTouch* event);
  void updateListeners(Event* event);
  void sweepUnregistered(const EventListener::ListenerID& listenerId,
                         std::vector<EventListener*>& toRelease);
  void cleanToRemovedListeners(std::vector<EventListener*>& toRelease);
  void removeEventListenersForListenerID(const EventListener::ListenerID& listenerId);
  void eraseRecord(const EventListener::ListenerID& listenerId);
  ListenerRecord* findRecord(const EventListener::ListenerID& listenerId) const;

  static bool isEligible(const EventListener* listener);
  bool isPendingRemoval(const EventListener* listener) const;

  std::unordered_map<EventListener::ListenerID, std::unique_ptr<ListenerRecord>> listenerMap_;
  std::unordered_map<EventListener::ListenerID, int> priorityDirtyFlagMap_;
  std::unordered_map<Node*, std::unique_ptr<ListenerList>> nodeListenersMap_;
  std::unordered_map<Node*, int> nodePriorityMap_;
  std::unordered_map<float, std::vector<Node*>> globalZOrderNodeMap_;
  ListenerList toAddedListeners_;
  ListenerList toRemovedListeners_;
  std::set<Node*> dirtyNodes_;
  int inDispatch_ = 0;
  bool isEnabled_ = false;
  bool isInputEnabled_ = true;
  int nodePriorityIndex_ = 0;
  std::set<std::string> internalCustomListenerIDs_;
};

}  // namespace gx
