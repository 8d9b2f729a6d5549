#pragma once

#include <sys/types.h>

#include "base/Ref.h"

namespace gx {

class Action;
class Node;

// Steps the running actions of every target once per frame. The director creates
// one and schedules its update at the system priority, before every other
// per-frame callback. Nodes forward their action operations here. The action
// classes fill it in; until then there is nothing to run, so every operation is
// an empty answer.
class ActionManager : public Ref {
 public:
  ActionManager() = default;
  ~ActionManager() override = default;

  virtual void addAction(Action* action, Node* target, bool paused) {}
  virtual void removeAllActionsFromTarget(Node* target) {}
  virtual void removeAction(Action* action) {}
  virtual void removeActionByTag(int tag, Node* target) {}
  virtual void removeAllActionsByTag(int tag, Node* target) {}
  virtual void removeActionsByFlags(unsigned int flags, Node* target) {}
  virtual Action* getActionByTag(int tag, const Node* target) const { return nullptr; }
  virtual ssize_t getNumberOfRunningActionsInTarget(const Node* target) const { return 0; }
  virtual ssize_t getNumberOfRunningActionsInTargetByTag(const Node* target, int tag) const {
    return 0;
  }
  virtual void pauseTarget(Node* target) {}
  virtual void resumeTarget(Node* target) {}

  virtual void update(float dt) {}
};

}  // namespace gx
