#pragma once
// The layers every action is built on: Action (target, tag, flags and the
// protocol the action manager drives), FiniteTimeAction (a duration),
// ActionInterval (elapsed time turned into progress 0..1) and ActionInstant
// (done in one step).
#include <string>
#include <type_traits>

#include "base/LegacyValues.h"
#include "base/Ref.h"

namespace gx {

class ActionManager;
class Node;
class VisitedActions;

class Action : public Ref, public Clonable {
 public:
  static constexpr int kInvalidTag = -1;

  ~Action() override = default;

  // "<Action | Tag = %d", without a closing bracket.
  virtual std::string getDescription() const;
  // A new autoreleased, not started action with the same parameters; tag and
  // flags are not copied. Null where the class cannot clone.
  Action* clone() const override { return nullptr; }
  // A new autoreleased action playing the opposite motion, or null.
  virtual Action* reverse() const { return nullptr; }
  virtual bool isDone() const { return true; }
  // Sets both the original target and the target.
  virtual void startWithTarget(Node* target);
  // Clears the target; the original target stays.
  virtual void stop();
  // Called once per frame by the action manager with the frame's time step.
  virtual void step(float dt) {}
  // Progress: 0..1 for interval actions, 1 for instant ones.
  virtual void update(float t) {}
  // True when the action is `action` or runs it inside (composites and wrappers
  // answer for their inner actions). Wrapping refuses an action that holds the
  // wrapper: such a loop would recurse without end on the first step. Each
  // distinct action is looked at once, so shared sub-actions cost nothing extra.
  bool containsAction(const Action* action) const;

  Node* getTarget() const { return target_; }
  void setTarget(Node* target) { target_ = target; }
  Node* getOriginalTarget() const { return originalTarget_; }
  void setOriginalTarget(Node* target) { originalTarget_ = target; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  unsigned int getFlags() const { return flags_; }
  void setFlags(unsigned int flags) { flags_ = flags; }

 protected:
  Action() = default;
  // False, with a log line naming `who`, when `inner` holds this action. An
  // action a create function is initialising (FreshAction) is held by nothing
  // yet, so it skips the walk: only re-pointing an existing action pays for it.
  bool canHold(const Action* inner, const char* who) const;
  // One step of containsAction: composites and wrappers ask their inner actions
  // through innerContains, which skips an action already looked at.
  virtual bool containsActionVisited(const Action* action, VisitedActions& visited) const {
    return action == this;
  }
  static bool innerContains(const Action* inner, const Action* action, VisitedActions& visited);
  // Releases an inner action from a destructor. A chain of composites as long
  // as a list would nest one destructor in the next; the outermost release
  // lets go of the inner ones in turn instead.
  static void releaseInner(Action* inner);

  Node* originalTarget_ = nullptr;  // not retained
  Node* target_ = nullptr;          // not retained
  int tag_ = kInvalidTag;
  unsigned int flags_ = 0;
  // The flag intervals and instants answer isDone() with, and whether the class
  // answers with it: side by side, so the manager tests both with one load
  // instead of calling isDone() through the table after each step.
  struct DoneState {
    bool done = false;
    bool answersIntervalDone = false;
  };
  DoneState doneState_;

 private:

  friend class ActionManager;
  template <class T>
  friend T* finishActionCreate(T* action, bool initialised);
  // Set while an action manager's array holds the action, so it is never run twice.
  bool managed_ = false;
};

// Marks the action a create function has just made while it is initialised;
// the previous mark comes back when the scope ends (creates nest).
class FreshAction {
 public:
  explicit FreshAction(const Action* action) : previous_(current_) { current_ = action; }
  ~FreshAction() { current_ = previous_; }
  FreshAction(const FreshAction&) = delete;
  FreshAction& operator=(const FreshAction&) = delete;
  static bool is(const Action* action) { return action && action == current_; }

 private:
  static thread_local const Action* current_;
  const Action* previous_;
};

class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  void setDuration(float duration) { duration_ = duration; }

 protected:
  FiniteTimeAction() = default;
  float duration_ = 0;
};

class ActionInterval : public FiniteTimeAction {
 public:
  // Stores the duration unchanged (zero and negative included); always true.
  bool initWithDuration(float d);

  bool isDone() const override { return doneState_.done; }
  void startWithTarget(Node* target) override;
  // The first step after a start discards its dt; progress is elapsed / duration
  // clamped to 0..1 (a duration of 0 gives 1, a negative one 0).
  void step(float dt) override;

  float getElapsed() const { return elapsed_; }
  void setAmplitudeRate(float) {}
  float getAmplitudeRate() const { return 0; }

 protected:
  ActionInterval() = default;

  // The first half of a step: advances elapsed and answers the progress.
  // The branch hints keep a running tween's path free of taken jumps: thousands
  // of actions step each frame.
  float advance(float dt) {
    advanceElapsed(dt);
    return progress();
  }
  void advanceElapsed(float dt) {
    if (__builtin_expect(firstTick_, false)) {
      firstTick_ = false;
      elapsed_ = 0;
    } else {
      elapsed_ += dt;
    }
  }
  float progress() const {
    // Clamped to 0..1 with NaN read as 1 (0/0 for a zero duration), as min(1, x)
    // then max(0, x) answering the number operand would; no library call per step.
    const float progress = elapsed_ / duration_;
#if defined(__SSE__)
    // The min and max instructions answer exactly these two tests, without a branch.
    float high = progress;
    __asm__("minss %1, %0" : "+x"(high) : "xm"(1.0f));  // high < 1 ? high : 1, NaN gives 1
    float clamped = 0.0f;
    __asm__("maxss %1, %0" : "+x"(clamped) : "x"(high));  // 0 > high ? 0 : high
    return clamped;
#else
    const float high = progress < 1.0f ? progress : 1.0f;  // NaN fails the test too
    return high < 0.0f ? 0.0f : high;
#endif
  }
  // The second half: done once elapsed reached the duration.
  void settle() { doneState_.done = elapsed_ >= duration_; }

  float elapsed_ = 0;
  bool firstTick_ = true;
};

class ActionInstant : public FiniteTimeAction {
 public:
  bool isDone() const override { return doneState_.done; }
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void update(float t) override;

 protected:
  ActionInstant() = default;
};

// Finishes a create function (`action` is a new T, not a subclass): destroys the
// object and answers null when its init failed, else autoreleases it.
template <class T>
T* finishActionCreate(T* action, bool initialised) {
  if (!action) return nullptr;
  if (!initialised) {
    delete action;
    return nullptr;
  }
  // &T::isDone names ActionInterval's member exactly when no class from there
  // down to T overrides it.
  action->doneState_.answersIntervalDone = std::is_same<decltype(&T::isDone), bool (ActionInterval::*)() const>::value;
  action->autorelease();
  return action;
}

}  // namespace gx
