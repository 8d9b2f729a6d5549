#pragma once
// Ease actions: each wraps one interval action, runs it over the same duration
// and hands it its own progress passed through one easing curve. The default
// constructors are the scripts' "new": such an ease has no inner action until
// initWithAction, and until then it runs (and reverses) as nothing.
#include "actions/Action.h"

namespace gx {

class ActionEase : public ActionInterval {
 public:
  ActionEase() = default;
  ~ActionEase() override;

  // False for a null action. Takes the action's duration as it is now.
  bool initWithAction(ActionInterval* action);

  ActionEase* clone() const override { return nullptr; }
  ActionEase* reverse() const override { return nullptr; }
  // Starts nothing (a log line) without a target or an inner action.
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

  virtual ActionInterval* getInnerAction() { return inner_; }

 protected:
  bool containsActionVisited(const Action* action, VisitedActions& visited) const override;
  // The inner action's clone and reverse, null without one.
  ActionInterval* innerClone() const;
  ActionInterval* innerReverse() const;

  ActionInterval* inner_ = nullptr;
};

class EaseRateAction : public ActionEase {
 public:
  static EaseRateAction* create(ActionInterval* action, float rate);
  bool initWithAction(ActionInterval* action, float rate);
  void setRate(float rate) { rate_ = rate; }
  float getRate() const { return rate_; }

 protected:
  float rate_ = 0;
};

class EaseElastic : public ActionEase {
 public:
  bool initWithAction(ActionInterval* action, float period = 0.3f);
  void setPeriod(float period) { period_ = period; }
  float getPeriod() const { return period_; }

 protected:
  float period_ = 0.3f;
};

class EaseBezierAction : public ActionEase {
 public:
  static EaseBezierAction* create(ActionInterval* action);
  virtual void setBezierParamer(float p0, float p1, float p2, float p3);
  EaseBezierAction* clone() const override;
  EaseBezierAction* reverse() const override;
  void update(float t) override;

 private:
  float p0_ = 0;
  float p1_ = 0;
  float p2_ = 0;
  float p3_ = 0;
};

#define GX_EASE_DECLARE_RATE(NAME)                               \
  class NAME : public EaseRateAction {                           \
   public:                                                       \
    static NAME* create(ActionInterval* action, float rate);     \
    NAME* clone() const override;                                \
    ActionEase* reverse() const override;                        \
    void update(float t) override;                               \
  };

#define GX_EASE_DECLARE_ELASTIC(NAME)                                   \
  class NAME : public EaseElastic {                                     \
   public:                                                              \
    static NAME* create(ActionInterval* action, float period = 0.3f);  \
    NAME* clone() const override;                                       \
    ActionEase* reverse() const override;                               \
    void update(float t) override;                                      \
  };

#define GX_EASE_DECLARE_PLAIN(NAME)                 \
  class NAME : public ActionEase {                  \
   public:                                          \
    static NAME* create(ActionInterval* action);    \
    NAME* clone() const override;                   \
    ActionEase* reverse() const override;           \
    void update(float t) override;                  \
  };

GX_EASE_DECLARE_RATE(EaseIn)
GX_EASE_DECLARE_RATE(EaseOut)
GX_EASE_DECLARE_RATE(EaseInOut)

GX_EASE_DECLARE_ELASTIC(EaseElasticIn)
GX_EASE_DECLARE_ELASTIC(EaseElasticOut)
GX_EASE_DECLARE_ELASTIC(EaseElasticInOut)

GX_EASE_DECLARE_PLAIN(EaseExponentialIn)
GX_EASE_DECLARE_PLAIN(EaseExponentialOut)
GX_EASE_DECLARE_PLAIN(EaseExponentialInOut)
GX_EASE_DECLARE_PLAIN(EaseSineIn)
GX_EASE_DECLARE_PLAIN(EaseSineOut)
GX_EASE_DECLARE_PLAIN(EaseSineInOut)
// A type name the scripts see; the bounce eases derive from ActionEase directly.
class EaseBounce : public ActionEase {};

GX_EASE_DECLARE_PLAIN(EaseBounceIn)
GX_EASE_DECLARE_PLAIN(EaseBounceOut)
GX_EASE_DECLARE_PLAIN(EaseBounceInOut)
GX_EASE_DECLARE_PLAIN(EaseBackIn)
GX_EASE_DECLARE_PLAIN(EaseBackOut)
GX_EASE_DECLARE_PLAIN(EaseBackInOut)
GX_EASE_DECLARE_PLAIN(EaseQuadraticActionIn)
GX_EASE_DECLARE_PLAIN(EaseQuadraticActionOut)
GX_EASE_DECLARE_PLAIN(EaseQuadraticActionInOut)
GX_EASE_DECLARE_PLAIN(EaseQuarticActionIn)
GX_EASE_DECLARE_PLAIN(EaseQuarticActionOut)
GX_EASE_DECLARE_PLAIN(EaseQuarticActionInOut)
GX_EASE_DECLARE_PLAIN(EaseQuinticActionIn)
GX_EASE_DECLARE_PLAIN(EaseQuinticActionOut)
GX_EASE_DECLARE_PLAIN(EaseQuinticActionInOut)
GX_EASE_DECLARE_PLAIN(EaseCircleActionIn)
GX_EASE_DECLARE_PLAIN(EaseCircleActionOut)
GX_EASE_DECLARE_PLAIN(EaseCircleActionInOut)
GX_EASE_DECLARE_PLAIN(EaseCubicActionIn)
GX_EASE_DECLARE_PLAIN(EaseCubicActionOut)
GX_EASE_DECLARE_PLAIN(EaseCubicActionInOut)

#undef GX_EASE_DECLARE_RATE
#undef GX_EASE_DECLARE_ELASTIC
#undef GX_EASE_DECLARE_PLAIN

}  // namespace gx
