#pragma once
// Actions that do one thing to their target at their first step and are done:
// show, hide, toggle, remove from the parent, flip a sprite, place, call back.
#include <functional>

#include "actions/Action.h"
#include "base/Vec2.h"

namespace gx {

typedef void (Ref::*SEL_CallFunc)();
typedef void (Ref::*SEL_CallFuncN)(Node*);
#define GX_CALLFUNC_SELECTOR(_SELECTOR) static_cast<gx::SEL_CallFunc>(&_SELECTOR)
#define GX_CALLFUNCN_SELECTOR(_SELECTOR) static_cast<gx::SEL_CallFuncN>(&_SELECTOR)

class Show : public ActionInstant {
 public:
  static Show* create();
  Show* clone() const override;
  ActionInstant* reverse() const override;
  void update(float t) override;
};

class Hide : public ActionInstant {
 public:
  static Hide* create();
  Hide* clone() const override;
  ActionInstant* reverse() const override;
  void update(float t) override;
};

class ToggleVisibility : public ActionInstant {
 public:
  static ToggleVisibility* create();
  ToggleVisibility* clone() const override;
  ToggleVisibility* reverse() const override;
  void update(float t) override;
};

// Detaches the target from its parent, with its clean-up when asked (which
// removes the target's actions, this one included).
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool isNeedCleanUp = true);
  bool init(bool isNeedCleanUp);
  RemoveSelf* clone() const override;
  RemoveSelf* reverse() const override;
  void update(float t) override;

 private:
  bool isNeedCleanUp_ = true;
};

// Flips the target when it is a sprite; any other node is left as it is.
class FlipX : public ActionInstant {
 public:
  static FlipX* create(bool x);
  bool initWithFlipX(bool x);
  FlipX* clone() const override;
  FlipX* reverse() const override;
  void update(float t) override;

 private:
  bool flipX_ = false;
};

class FlipY : public ActionInstant {
 public:
  static FlipY* create(bool y);
  bool initWithFlipY(bool y);
  FlipY* clone() const override;
  FlipY* reverse() const override;
  void update(float t) override;

 private:
  bool flipY_ = false;
};

class Place : public ActionInstant {
 public:
  static Place* create(const Vec2& position);
  bool initWithPosition(const Vec2& position);
  Place* clone() const override;
  Place* reverse() const override;
  void update(float t) override;

 private:
  Vec2 position_;
};

// Calls a function, or a member function of its selector target (which wins).
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(const std::function<void()>& func);
  // The member form: the selector target is retained.
  static CallFunc* create(Ref* selectorTarget, SEL_CallFunc selector);
  ~CallFunc() override;

  // A clone of the member form keeps only the member form.
  CallFunc* clone() const override;
  CallFunc* reverse() const override;
  void update(float t) override;
  virtual void execute();

  Ref* getTargetCallback() const { return selectorTarget_; }
  void setTargetCallback(Ref* selectorTarget);

 protected:
  Ref* selectorTarget_ = nullptr;
  SEL_CallFunc callFunc_ = nullptr;
  SEL_CallFuncN callFuncN_ = nullptr;
  std::function<void()> function_;
};

// Calls a function with the target node, or a member function of its selector target.
class CallFuncN : public CallFunc {
 public:
  static CallFuncN* create(const std::function<void(Node*)>& func);
  static CallFuncN* create(Ref* selectorTarget, SEL_CallFuncN selector);

  CallFuncN* clone() const override;
  void execute() override;

 protected:
  std::function<void(Node*)> functionN_;
};

}  // namespace gx
