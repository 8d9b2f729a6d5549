// Easing curves against double-precision references, their exact cases, and the
// ease actions' reverse partners, parameters and duration.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "actions/ActionEase.h"
#include "actions/ActionProperty.h"
#include "actions/TweenFunction.h"
#include "ActionTestSupport.h"

namespace gx::test {
namespace {

// Compares the curve functions with formulas written in double arithmetic at five points, then
// pins values such as the ends of the elastic curves without tolerance. The fixture tests go one
// level up: they wrap a MoveBy in an ease action, start it on a node, drive it with update or
// step, and read the curve's effect from the node's x. The move is linear, so x divided by the
// move's distance is the curve's value. The bezier and elastic action checks take their expected
// value from the tween functions themselves, so they rely on the curve tests.
const double kPi = 3.14159265358979323846;

// Four parabolas share the factor 7.5625, which is 2.75 squared, so each border evaluates to 1
// from both sides: at 1 / 2.75 the second arc gives 0.25 + 0.75. At t = 1 the last arc gives
// 0.015625 + 0.984375 = 1.
double bounceOutReference(double t) {
  if (t < 1 / 2.75) return 7.5625 * t * t;
  if (t < 2 / 2.75) return 7.5625 * (t - 1.5 / 2.75) * (t - 1.5 / 2.75) + 0.75;
  if (t < 2.5 / 2.75) return 7.5625 * (t - 2.25 / 2.75) * (t - 2.25 / 2.75) + 0.9375;
  return 7.5625 * (t - 2.625 / 2.75) * (t - 2.625 / 2.75) + 0.984375;
}

// The bare sine of period p, delayed by a quarter period so that s = 0 gives -1. The callers
// multiply in the exponential envelope and add the offset.
double elasticReference(double s, double p) { return std::sin((s - p / 4) * 2 * kPi / p); }

// std::function lets a row hold either a plain curve or a lambda that binds an extra argument such
// as a period or a rate.
struct CurveCase {
  const char* name;
  std::function<float(float)> curve;
  std::function<double(double)> reference;
};

TEST(TweenCurveTest, CurvesMatchDoublePrecisionReferences) {
  const double p = 0.3;
  const CurveCase cases[] = {
      {"sine in", tweenSineEaseIn, [](double t) { return 1 - std::cos(t * kPi / 2); }},
      {"sine out", tweenSineEaseOut, [](double t) { return std::sin(t * kPi / 2); }},
      {"sine in-out", tweenSineEaseInOut, [](double t) { return -0.5 * (std::cos(kPi * t) - 1); }},
      {"quadratic in", tweenQuadraticEaseIn, [](double t) { return t * t; }},
      {"quadratic out", tweenQuadraticEaseOut, [](double t) { return -t * (t - 2); }},
      {"quadratic in-out", tweenQuadraticEaseInOut,
       [](double t) { return t < 0.5 ? 2 * t * t : 1 - std::pow(2 - 2 * t, 2) / 2; }},
      {"cubic in", tweenCubicEaseIn, [](double t) { return std::pow(t, 3); }},
      {"cubic out", tweenCubicEaseOut, [](double t) { return std::pow(t - 1, 3) + 1; }},
      {"cubic in-out", tweenCubicEaseInOut,
       [](double t) { return t < 0.5 ? 4 * std::pow(t, 3) : 0.5 * (std::pow(2 * t - 2, 3) + 2); }},
      {"quartic in", tweenQuarticEaseIn, [](double t) { return std::pow(t, 4); }},
      {"quartic out", tweenQuarticEaseOut, [](double t) { return 1 - std::pow(t - 1, 4); }},
      {"quartic in-out", tweenQuarticEaseInOut,
       [](double t) { return t < 0.5 ? 8 * std::pow(t, 4) : 1 - 0.5 * std::pow(2 * t - 2, 4); }},
      {"quintic in", tweenQuinticEaseIn, [](double t) { return std::pow(t, 5); }},
      {"quintic out", tweenQuinticEaseOut, [](double t) { return std::pow(t - 1, 5) + 1; }},
      {"quintic in-out", tweenQuinticEaseInOut,
       [](double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 0.5 * (std::pow(2 * t - 2, 5) + 2); }},
      {"exponential in", tweenExponentialEaseIn,
       [](double t) { return t == 0 ? 0 : std::pow(2, 10 * (t - 1)) - 0.001; }},
      {"exponential out", tweenExponentialEaseOut, [](double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }},
      {"exponential in-out", tweenExponentialEaseInOut,
       [](double t) {
         // The ends need their own case: at t = 0 the formula below gives 0.5 * 2^-10, about
         // 0.0005, far outside the tolerance.
         if (t == 0 || t == 1) return t;
         return t < 0.5 ? 0.5 * std::pow(2, 10 * (2 * t - 1)) : 0.5 * (2 - std::pow(2, -10 * (2 * t - 1)));
       }},
      {"circle in", tweenCircleEaseIn, [](double t) { return 1 - std::sqrt(1 - t * t); }},
      {"circle out", tweenCircleEaseOut, [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
      {"circle in-out", tweenCircleEaseInOut,
       [](double t) {
         // Doubling t lets each half run over a full quarter circle. t = 0.5 gives u = 1, which
         // takes the second branch and yields 0.5.
         double u = 2 * t;
         return u < 1 ? -0.5 * (std::sqrt(1 - u * u) - 1) : 0.5 * (std::sqrt(1 - (u - 2) * (u - 2)) + 1);
       }},
      {"elastic in", [p](float t) { return tweenElasticEaseIn(t, static_cast<float>(p)); },
       [p](double t) {
         // Needed for t = 0, where the formula leaves about -0.0005; at t = 1 it reaches 1 by
         // itself.
         if (t == 0 || t == 1) return t;
         return -std::pow(2, 10 * (t - 1)) * elasticReference(t - 1, p);
       }},
      {"elastic out", [p](float t) { return tweenElasticEaseOut(t, static_cast<float>(p)); },
       [p](double t) {
         // Here t = 1 is the end that needs the case: the decayed sine would still add about
         // 0.0005.
         if (t == 0 || t == 1) return t;
         return std::pow(2, -10 * t) * elasticReference(t, p) + 1;
       }},
      {"elastic in-out", [p](float t) { return tweenElasticEaseInOut(t, static_cast<float>(p)); },
       [p](double t) {
         if (t == 0 || t == 1) return t;
         // s runs from -1 to 1, with the envelope largest at the middle. At s = 0 the second
         // branch gives 0.5 * -1 + 1 = 0.5.
         double s = 2 * t - 1;
         return s < 0 ? -0.5 * std::pow(2, 10 * s) * elasticReference(s, p)
                      : 0.5 * std::pow(2, -10 * s) * elasticReference(s, p) + 1;
       }},
      {"back in", tweenBackEaseIn, [](double t) { return t * t * (2.70158 * t - 1.70158); }},
      {"back out", tweenBackEaseOut, [](double t) { return (t - 1) * (t - 1) * (2.70158 * (t - 1) + 1.70158) + 1; }},
      {"back in-out", tweenBackEaseInOut,
       [](double t) {
         // The in-out form uses a larger overshoot, about 2.595, in both halves. It cancels at u =
         // 1, where the result is 0.5.
         double o = 1.70158 * 1.525;
         double u = 2 * t;
         return u < 1 ? 0.5 * u * u * ((o + 1) * u - o) : 0.5 * (u - 2) * (u - 2) * ((o + 1) * (u - 2) + o) + 1;
       }},
      {"bounce in", tweenBounceEaseIn, [](double t) { return 1 - bounceOutReference(1 - t); }},
      {"bounce out", tweenBounceEaseOut, bounceOutReference},
      {"bounce in-out", tweenBounceEaseInOut,
       [](double t) {
         // The first half is the mirrored bounce at half height, the second the plain one raised
         // by 0.5. For t = 0.25 the reference at 0.5 is 0.765625, so the result is 0.5 * 0.234375
         // = 0.1171875.
         return t < 0.5 ? 0.5 * (1 - bounceOutReference(1 - 2 * t)) : 0.5 * bounceOutReference(2 * t - 1) + 0.5;
       }},
      {"rate in 2.5", [](float t) { return tweenRateEaseIn(t, 2.5f); }, [](double t) { return std::pow(t, 2.5); }},
      {"rate out 2.5", [](float t) { return tweenRateEaseOut(t, 2.5f); }, [](double t) { return std::pow(t, 0.4); }},
      {"rate in-out 2.5", [](float t) { return tweenRateEaseInOut(t, 2.5f); },
       [](double t) { return t < 0.5 ? 0.5 * std::pow(2 * t, 2.5) : 1 - 0.5 * std::pow(2 - 2 * t, 2.5); }},
      {"bezier 0 0.2 0.9 1", [](float t) { return tweenBezierEase(0, 0.2f, 0.9f, 1, t); },
       [](double t) { return 3 * t * (1 - t) * (1 - t) * 0.2 + 3 * t * t * (1 - t) * 0.9 + t * t * t; }},
  };
  for (const CurveCase& c : cases) {
    // Both ends, the middle where the in-out curves change branch, and one point inside each half.
    // These values are exact in float, so the cast below adds no error of its own.
    for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      double expected = c.reference(t);
      // The fixed part carries the comparison where the expected value is 0; the relative part
      // widens it to 4e-6 at 1.
      EXPECT_NEAR(c.curve(static_cast<float>(t)), expected, 2e-6 + 2e-6 * std::fabs(expected))
          << c.name << " at " << t;
    }
  }
}

TEST(TweenCurveTest, ExactCases) {
  // The curve subtracts 0.001 from 2^(10(t - 1)), so it ends short of 1. The exponential action
  // test below depends on this end value.
  EXPECT_EQ(tweenExponentialEaseIn(1), 0.999f);
  EXPECT_EQ(tweenExponentialEaseIn(0), 0.0f);
  EXPECT_EQ(tweenExponentialEaseOut(0), 0.0f);
  // The ends must come back unchanged whatever the period, zero included.
  for (float period : {0.3f, 0.0f, 2.0f}) {
    for (float t : {0.0f, 1.0f}) {
      EXPECT_EQ(tweenElasticEaseIn(t, period), t);
      EXPECT_EQ(tweenElasticEaseOut(t, period), t);
      EXPECT_EQ(tweenElasticEaseInOut(t, period), t);
    }
  }
  for (float t : {0.1f, 0.4f, 0.5f, 0.8f}) {
    // A zero period is 0.45000002 in each elastic curve: a number, never NaN.
    EXPECT_EQ(tweenElasticEaseIn(t, 0), tweenElasticEaseIn(t, 0.45000002f)) << t;
    EXPECT_EQ(tweenElasticEaseOut(t, 0), tweenElasticEaseOut(t, 0.45000002f)) << t;
    EXPECT_EQ(tweenElasticEaseInOut(t, 0), tweenElasticEaseInOut(t, 0.45000002f)) << t;
    EXPECT_FALSE(std::isnan(tweenElasticEaseIn(t, 0))) << t;
    // Rate 1 means an exponent of 1, so the input must come back unrounded.
    EXPECT_EQ(tweenRateEaseIn(t, 1), t);
    EXPECT_EQ(tweenRateEaseOut(t, 1), t);
  }
  // The halves meet here: 0.5 * (2 * 0.5)^3 is 0.5 for any rate.
  EXPECT_EQ(tweenRateEaseInOut(0.5f, 3), 0.5f);
  // The bounce arcs meet: each border is continuous, and the curve ends at 1.
  for (float border : {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f}) {
    // nextafter gives the closest float below the border, so the two calls use neighbouring arcs
    // on almost the same input. A wrong arc offset would show as a jump.
    EXPECT_NEAR(tweenBounceEaseOut(std::nextafter(border, 0.0f)), tweenBounceEaseOut(border), 1e-5) << border;
  }
  EXPECT_FLOAT_EQ(tweenBounceEaseOut(1), 1);
  for (float t : {0.0f, 1 / 3.0f, 2 / 3.0f, 1.0f}) {
    // Evenly spaced control values turn the cubic into the identity: the terms sum to t.
    EXPECT_NEAR(tweenBezierEase(0, 1 / 3.0f, 2 / 3.0f, 1, t), t, 1e-7) << t;
  }
  // The back curve first pulls below its start: 0.42 * 0.42 * (2.70158 * 0.42 - 1.70158) is about
  // -0.1.
  EXPECT_LT(tweenBackEaseIn(0.42f), 0);
}

class EaseActionTest : public ActionTest {};

TEST_F(EaseActionTest, ReversePartnersAndParameters) {
  // Each call makes a fresh move, so no two eases share an inner action.
  auto inner = [] { return MoveBy::create(2, Vec2(4, 0)); };
  EaseIn* easeIn = EaseIn::create(inner(), 2);
  // The partner is another EaseIn with the inverse rate, 1 / 2 = 0.5, rather than an EaseOut. The
  // cast checks the runtime type.
  auto* reversedIn = dynamic_cast<EaseIn*>(easeIn->reverse());
  ASSERT_NE(reversedIn, nullptr);
  EXPECT_EQ(reversedIn->getRate(), 0.5f);
  EXPECT_EQ(dynamic_cast<EaseIn*>(reversedIn->reverse())->getRate(), 2);

  EaseBezierAction* bezier = EaseBezierAction::create(inner());
  // The control values are set after creation, so this has to precede reverse(), which hands them
  // on in opposite order.
  bezier->setBezierParamer(0, 0.2f, 0.9f, 1);
  EaseBezierAction* bezierBack = bezier->reverse();
  Node* node = Node::create();
  bezierBack->startWithTarget(node);
  // update takes a fraction of the run, not seconds.
  bezierBack->update(0.25f);
  // Reversed control values 1, 0.9, 0.2, 0 over the reversed move (-4 from 0).
  EXPECT_FLOAT_EQ(node->getPosition().x, -4 * tweenBezierEase(1, 0.9f, 0.2f, 0, 0.25f));

  EaseElasticOut* elastic = EaseElasticOut::create(inner());
  EXPECT_EQ(elastic->getPeriod(), 0.3f);
  // Out turns into In, and the period has to survive the change of class.
  auto* elasticBack = dynamic_cast<EaseElasticIn*>(elastic->reverse());
  ASSERT_NE(elasticBack, nullptr);
  EXPECT_EQ(elasticBack->getPeriod(), 0.3f);
  // A zero period moves the node to a number.
  EaseElasticIn* still = EaseElasticIn::create(inner(), 0);
  Node* stillNode = Node::create();
  still->startWithTarget(stillNode);
  still->update(0.5f);
  EXPECT_FLOAT_EQ(stillNode->getPosition().x, 4 * tweenElasticEaseIn(0.5f, 0.45000002f));
  EXPECT_NE(dynamic_cast<EaseQuadraticActionIn*>(EaseQuadraticActionIn::create(inner())->reverse()), nullptr);

  EaseRateAction* plain = EaseRateAction::create(inner(), 3);
  // The plain rate action can be created but gives null for both a copy and a partner, so callers
  // must check the result.
  EXPECT_EQ(plain->clone(), nullptr);
  EXPECT_EQ(plain->reverse(), nullptr);
  // The factory refuses a null inner action; plain construction does not, as the last test shows.
  EXPECT_EQ(EaseSineIn::create(nullptr), nullptr);
}

TEST_F(EaseActionTest, ExponentialInHandsOverTheCurveAndDurationIsFixedAtInit) {
  Node* node = Node::create();
  MoveBy* move = MoveBy::create(2, Vec2(1000, 0));
  EaseExponentialIn* ease = EaseExponentialIn::create(move);
  // The ease took its duration of 2 when it was created, so changing the move afterwards has no
  // effect on it.
  move->setDuration(5);
  EXPECT_EQ(ease->getDuration(), 2);
  ease->startWithTarget(node);
  ease->step(0);
  ease->step(2);
  EXPECT_TRUE(ease->isDone());
  // The curve's end value reaches the move unclamped: 1000 * 0.999 = 999, so the node stops one
  // unit short of the full distance although the ease is done.
  EXPECT_FLOAT_EQ(node->getPosition().x, 999);
}

TEST_F(EaseActionTest, AnEaseWithoutInnerActionRunsAsNothing) {
  auto* ease = new EaseSineOut();  // the scripts' "new"
  // new leaves the test owning a reference; autorelease passes it to the pool, so no release
  // follows.
  ease->autorelease();
  EXPECT_EQ(ease->reverse(), nullptr);
  EXPECT_EQ(ease->clone(), nullptr);
  Node* node = Node::create();
  director()->getActionManager()->addAction(ease, node, false);
  director()->getActionManager()->update(0.1f);
  // One update is enough for the manager to drop the action: without an inner action it counts as
  // finished.
  EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActionsInTarget(node), 0);
}

}  // namespace
}  // namespace gx::test
