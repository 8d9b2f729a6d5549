#pragma once
// Timelines built from other actions: one after the other, side by side, a fixed
// number of times, for ever, backwards in time, on another node, or plain
// waiting. Composites drive their inner actions through startWithTarget, update
// and stop (RepeatForever steps its inner action) and retain them.
#include <cstdarg>
#include <vector>

#include "actions/Action.h"

namespace gx {

class CompositeWalk;

// A zero-length placeholder that lets a sequence or spawn hold a single action.
class ExtraAction : public FiniteTimeAction {
 public:
  static ExtraAction* create();
  ExtraAction* clone() const override;
  ExtraAction* reverse() const override;
  void step(float) override {}
  void update(float) override {}
};

class Sequence : public ActionInterval {
 public:
  // The pair form: null when either is null.
  static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  // The actions after the first end with a null entry.
  static Sequence* create(FiniteTimeAction* first, ...) __attribute__((sentinel));
  static Sequence* createWithVariableList(FiniteTimeAction* first, va_list args);
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);

  ~Sequence() override;
  bool init(const std::vector<FiniteTimeAction*>& actions);
  bool initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

  Sequence* clone() const override;
  Sequence* reverse() const override;
  bool isDone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

  FiniteTimeAction* getAction(int index) const { return actions_[index]; }

 protected:
  bool containsActionVisited(const Action* action, VisitedActions& visited) const override;

 private:
  friend class CompositeWalk;
  FiniteTimeAction* actions_[2] = {nullptr, nullptr};
  float split_ = 0;
  int last_ = -1;
};

class Spawn : public ActionInterval {
 public:
  static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
  static Spawn* create(FiniteTimeAction* first, ...) __attribute__((sentinel));
  static Spawn* createWithVariableList(FiniteTimeAction* first, va_list args);
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);

  ~Spawn() override;
  bool init(const std::vector<FiniteTimeAction*>& actions);
  bool initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);

  Spawn* clone() const override;
  Spawn* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

  FiniteTimeAction* getOne() const { return one_; }
  FiniteTimeAction* getTwo() const { return two_; }

 protected:
  bool containsActionVisited(const Action* action, VisitedActions& visited) const override;

 private:
  friend class CompositeWalk;
  FiniteTimeAction* one_ = nullptr;
  FiniteTimeAction* two_ = nullptr;
};

class Repeat : public ActionInterval {
 public:
  // Null for a null action.
  static Repeat* create(FiniteTimeAction* action, unsigned int times);
  ~Repeat() override;
  bool initWithAction(FiniteTimeAction* action, unsigned int times);

  FiniteTimeAction* getInnerAction() const { return inner_; }
  // Duration, times and the instant flag stay as they were.
  void setInnerAction(FiniteTimeAction* action);

  Repeat* clone() const override;
  Repeat* reverse() const override;
  bool isDone() const override { return total_ == times_; }
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 protected:
  bool containsActionVisited(const Action* action, VisitedActions& visited) const override;

 private:
  unsigned int times_ = 0;
  unsigned int total_ = 0;
  float nextSplit_ = 0;
  bool instant_ = false;
  FiniteTimeAction* inner_ = nullptr;
};

class RepeatForever : public ActionInterval {
 public:
  static RepeatForever* create(ActionInterval* action);
  ~RepeatForever() override;
  bool initWithAction(ActionInterval* action);

  ActionInterval* getInnerAction() const { return inner_; }
  void setInnerAction(ActionInterval* action);

  RepeatForever* clone() const override;
  RepeatForever* reverse() const override;
  // Without an inner action there is nothing to repeat: done at once.
  bool isDone() const override { return inner_ == nullptr; }
  void startWithTarget(Node* target) override;
  void step(float dt) override;

 protected:
  bool containsActionVisited(const Action* action, VisitedActions& visited) const override;

 private:
  ActionInterval* inner_ = nullptr;
};

class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  DelayTime* clone() const override;
  DelayTime* reverse() const override;
  void update(float) override {}
};

class ReverseTime : public ActionInterval {
 public:
  // Runs a clone of the action; null for a null action or one that cannot clone.
  static ReverseTime* create(FiniteTimeAction* action);
  ~ReverseTime() override;
  bool initWithAction(FiniteTimeAction* action);

  ReverseTime* clone() const override;
  FiniteTimeAction* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 protected:
  bool containsActionVisited(const Action* action, VisitedActions& visited) const override;

 private:
  FiniteTimeAction* other_ = nullptr;
};

// Runs its inner action on the forced target instead of its own target.
class TargetedAction : public ActionInterval {
 public:
  // Null for a null action.
  static TargetedAction* create(Node* target, FiniteTimeAction* action);
  ~TargetedAction() override;
  bool initWithTarget(Node* target, FiniteTimeAction* action);

  Node* getForcedTarget() const { return forcedTarget_; }
  void setForcedTarget(Node* target);

  TargetedAction* clone() const override;
  TargetedAction* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 protected:
  bool containsActionVisited(const Action* action, VisitedActions& visited) const override;

 private:
  FiniteTimeAction* action_ = nullptr;
  Node* forcedTarget_ = nullptr;
};

}  // namespace gx
