#pragma once
// Interval actions that drive one number instead of a transform: ProgressTo and
// ProgressFromTo animate a ProgressTimer's percentage; ActionTween feeds a named
// value to a target implementing ActionTweenDelegate.
#include <string>

#include "actions/Action.h"

namespace gx {

class ProgressTimer;

class ProgressTo : public ActionInterval {
 public:
  static ProgressTo* create(float duration, float percent);
  bool initWithDuration(float duration, float percent);

  ProgressTo* clone() const override;
  ProgressTo* reverse() const override { return nullptr; }
  // Other targets than a ProgressTimer are refused (logged) and left alone.
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float to_ = 0;
  float from_ = 0;
  ProgressTimer* timer_ = nullptr;  // the target, when it is a timer
};

class ProgressFromTo : public ActionInterval {
 public:
  static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
  bool initWithDuration(float duration, float fromPercentage, float toPercentage);

  ProgressFromTo* clone() const override;
  ProgressFromTo* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float to_ = 0;
  float from_ = 0;
  ProgressTimer* timer_ = nullptr;
};

// Implemented by targets that want ActionTween's values.
class ActionTweenDelegate {
 public:
  virtual ~ActionTweenDelegate() = default;
  virtual void updateTweenValue(float value, const std::string& key) = 0;
};

class ActionTween : public ActionInterval {
 public:
  static ActionTween* create(float duration, const std::string& key, float from, float to);
  bool initWithDuration(float duration, const std::string& key, float from, float to);

  ActionTween* clone() const override;
  ActionTween* reverse() const override;
  void startWithTarget(Node* target) override;
  // Does nothing on a target that is no ActionTweenDelegate.
  void update(float t) override;

 private:
  std::string key_;
  float from_ = 0;
  float to_ = 0;
  float delta_ = 0;
};

}  // namespace gx
