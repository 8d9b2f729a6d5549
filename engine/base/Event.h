#pragma once

#include "base/Ref.h"

namespace gx {

class Node;

// Base of every event. Events are short-lived, usually built on the stack by the
// code that posts them.
class Event : public Ref {
 public:
  enum class Type : int {
    TOUCH = 0,
    KEYBOARD = 1,
    ACCELERATION = 2,
    MOUSE = 3,
    FOCUS = 4,
    GAME_CONTROLLER = 5,
    CUSTOM = 6,
  };

  explicit Event(Type type) : type_(type) {}
  ~Event() override = default;

  Type getType() const { return type_; }

  // Ends the dispatch after the listener being called.
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }

  // Node of the listener being called (set by the dispatcher), not retained.
  Node* getCurrentTarget() const { return currentTarget_; }
  void setCurrentTarget(Node* target) { currentTarget_ = target; }

 private:
  Type type_;
  bool stopped_ = false;
  Node* currentTarget_ = nullptr;
};

}  // namespace gx
