#pragma once
// Runs every action: per target node, the list of its running actions, stepped
// once per frame. The director creates one and schedules its update at the
// system priority, before every other per-frame callback; nodes forward their
// action operations here. Actions may add and remove actions (themselves and all
// of their own target's included) while they are being stepped.
#include <sys/types.h>

#include "base/Ref.h"
#include "base/Vector.h"

namespace gx {

class Action;
class Node;
struct ActionTargetEntry;

class ActionManager : public Ref {
 public:
  ActionManager() = default;
  ~ActionManager() override;

  // Starts the action on the target. A new target entry takes the paused flag;
  // an existing one keeps its own. An action the manager already runs is refused.
  virtual void addAction(Action* action, Node* target, bool paused);
  virtual void removeAllActions();
  // Releases the target's actions without stopping them.
  virtual void removeAllActionsFromTarget(Node* target);
  // Removes the action from the entry of its original target.
  virtual void removeAction(Action* action);
  virtual void removeActionByTag(int tag, Node* target);
  virtual void removeAllActionsByTag(int tag, Node* target);
  // Removes every action of the target sharing at least one bit with the flags.
  virtual void removeActionsByFlags(unsigned int flags, Node* target);
  // The first action of the target's list with the tag (its original target is not checked).
  virtual Action* getActionByTag(int tag, const Node* target) const;
  virtual ssize_t getNumberOfRunningActionsInTarget(const Node* target) const;
  virtual ssize_t getNumberOfRunningActions() const;
  virtual ssize_t getNumberOfRunningActionsInTargetByTag(const Node* target, int tag) const;
  virtual void pauseTarget(Node* target);
  virtual void resumeTarget(Node* target);
  // Pauses every running target and answers the ones it paused.
  virtual Vector<Node*> pauseAllRunningActions();
  virtual void resumeTargets(const Vector<Node*>& targets);

  virtual void update(float dt);

 private:
  // isDone() without the call through the table where the class leaves it to ActionInterval.
  static bool isActionDone(const Action* action);
  ActionTargetEntry* findEntry(const Node* target) const;
  void removeActionAtIndex(ssize_t index, ActionTargetEntry* entry);
  void dropEntry(ActionTargetEntry* entry);

  ActionTargetEntry* targets_ = nullptr;  // hash table head, in insertion order
  ActionTargetEntry* currentTarget_ = nullptr;
  bool currentTargetSalvaged_ = false;
};

}  // namespace gx
