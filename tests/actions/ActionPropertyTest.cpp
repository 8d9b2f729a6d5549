// Property actions on real nodes: stacking moves, shortest turns, skew ranges,
// jumps, curves, blinking, colour wrap, fade links and the clone/reverse table.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <typeinfo>

#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionProperty.h"
#include "actions/CameraActions.h"
#include "actions/PointArray.h"
#include "actions/SplineActions.h"
#include "ActionTestSupport.h"

namespace gx::test {
namespace {

// Plays property actions on a single node by hand, without a manager. Most tests call
// startWithTarget and then update with a share of the duration from 0 to 1, so results can be
// worked out exactly; two table-driven tests call step with seconds instead, because that path
// also covers elapsed time and isDone. The last test starts nothing and compares clones and
// reverses by class name. An action must be started before it is updated or stepped, since the
// start is where it picks up the node's present values.
class ActionPropertyTest : public ActionTest {
 protected:
  void SetUp() override {
    ActionTest::SetUp();
    node = Node::create();
  }
  Node* node = nullptr;
};

// Both moves start at (1, 2). Halfway they have added 50 to x and 50 to y, giving (51, 52); the
// script's shift makes it (61, 52), and the second halves end at (111, 102). An action that wrote
// only its own start plus its share would wipe out the other move and lose the script's 10.
TEST_F(ActionPropertyTest, StackedMovesCarryAScriptMove) {
  node->setPosition(Vec2(1, 2));
  MoveBy* right = MoveBy::create(1, Vec2(100, 0));
  MoveBy* up = MoveBy::create(1, Vec2(0, 100));
  right->startWithTarget(node);
  up->startWithTarget(node);
  right->update(0.5f);
  up->update(0.5f);
  node->setPosition(node->getPosition() + Vec2(10, 0));
  right->update(1);
  up->update(1);
  EXPECT_FLOAT_EQ(node->getPosition().x, 111);
  EXPECT_FLOAT_EQ(node->getPosition().y, 102);
}

// A node whose position is read through an override, as a motion streak's is.
class OverriddenPositionNode : public Node {
 public:
  // Leaves the caller without a reference to release, so the table below can use this and
  // Node::create interchangeably.
  static Node* create() {
    auto* node = new OverriddenPositionNode();
    node->init();
    node->autorelease();
    return node;
  }
  // Returns exactly what the base returns, so a different result in the table's override row can
  // only come from how the action reads the position, not from the value itself.
  Vec3 getPosition3D() const override { return Node::getPosition3D(); }
};

// The step a manager drives (not update): its first step discards its dt;
// moves stacked on one node, a script's move between steps, a start that a
// drift takes near the float range, a position that is no number for a while,
// and a node read through an override all come out as the plain sum would.
TEST_F(ActionPropertyTest, StepsCarryOtherMovesAlongAndKeepEveryPositionANumber) {
  // NaN has two jobs in this table: it is a position to write, and it marks a field as unused. The
  // two fields have to be read together, as the condition in the loop does.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* name;
    // A plain function pointer is enough here because the lambdas capture nothing.
    Node* (*make)();
    Vec3 start, first, second;  // the two moves' deltas
    // Between the second and the third step: a script's move to here (NaN: none).
    Vec3 scriptTo;
    // NaN in x means the end is not compared; the loop then checks after each step that the
    // position is finite. In the drift row x would reach 3e38 plus the remaining half of 1e38,
    // 3.5e38, which is above the largest float of about 3.4e38, so x is expected to stay at 3e38.
    Vec3 end;  // after both moves ran out
  } cases[] = {
      {"stacked moves", [] { return Node::create(); }, Vec3(1, 2, 3), Vec3(100, 0, 0), Vec3(0, 100, -6),
       Vec3(nan, 0, 0), Vec3(101, 102, -3)},
      {"a script's move carried along", [] { return Node::create(); }, Vec3(1, 2, 0), Vec3(100, 0, 0),
       Vec3(0, 100, 0), Vec3(61, 52, 7), Vec3(111, 102, 7)},
      {"read through an override", [] { return OverriddenPositionNode::create(); }, Vec3(-0.0f, 2, 0),
       Vec3(100, 0, 0), Vec3(0, 100, 0), Vec3(61, 52, 7), Vec3(111, 102, 7)},
      // The start moves to 3e38: with the delta the move passes the float range,
      // where x keeps the node's own value.
      {"a drift near the float range", [] { return Node::create(); }, Vec3(0, 0, 0), Vec3(1e38f, 0, 0),
       Vec3(0, 10, 0), Vec3(3e38f, 5, 0), Vec3(3e38f, 10, 0)},
      // No number for a while: once the script puts the node back, it keeps
      // that position, and nothing is left that is no number.
      {"a position that is no number for a while", [] { return Node::create(); }, Vec3(0, 0, 0),
       Vec3(10, 0, 0), Vec3(0, 10, 0), Vec3(nan, nan, nan), Vec3(nan, nan, nan)},
  };
  auto finite = [](const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Node* target = c.make();
    target->setPosition3D(c.start);
    MoveBy* first = MoveBy::create(1, c.first);
    MoveBy* second = MoveBy::create(1, c.second);
    // Both moves start before either steps, so both begin from the same position.
    first->startWithTarget(target);
    second->startWithTarget(target);
    first->step(0.5f);  // the first steps discard their dt
    second->step(0.5f);
    // With their dt discarded, the first steps play time 0 and must leave the node exactly at its
    // start. The next pair of steps then reaches the halfway point.
    EXPECT_EQ(target->getPosition3D(), c.start);
    first->step(0.5f);
    second->step(0.5f);
    // Skipped only by the row with no script move, where scriptTo is NaN but the end is a number.
    // When the end is NaN as well, the NaN position really is written to the node.
    if (!std::isnan(c.scriptTo.x) || std::isnan(c.end.x)) {
      target->setPosition3D(c.scriptTo);
      if (std::isnan(c.end.x)) {
        // Both moves run while the position is NaN, up to 0.75 of their second, before the script
        // puts the node at (5, 5, 5). The steps that follow must not bring back a NaN remembered
        // from this stretch.
        first->step(0.25f);
        second->step(0.25f);
        target->setPosition3D(Vec3(5, 5, 5));
      }
    }
    // One more pair of half-second steps should finish both moves. The limit of 4 turns an action
    // that never ends into a failed check below instead of a hang.
    for (int i = 0; i < 4 && !(first->isDone() && second->isDone()); ++i) {
      first->step(0.5f);
      second->step(0.5f);
      if (std::isnan(c.end.x)) {
        EXPECT_TRUE(finite(target->getPosition3D())) << i;
      }
    }
    EXPECT_TRUE(first->isDone() && second->isDone());
    if (!std::isnan(c.end.x)) {
      const Vec3 end = target->getPosition3D();
      EXPECT_FLOAT_EQ(end.x, c.end.x);
      EXPECT_FLOAT_EQ(end.y, c.end.y);
      EXPECT_FLOAT_EQ(end.z, c.end.z);
    }
  }
}

// The turn is the shortest one, and the end is not folded back into 0 to 360. From 350 to 10 the
// way is +20, ending at 370; from 10 to 350 it is -20, ending at -10.
TEST_F(ActionPropertyTest, RotateToTakesTheShortWayRound) {
  struct Case {
    float start, destination, end;
  };
  for (const Case& c : {Case{350, 10, 370}, Case{10, 350, -10}, Case{-370, 0, 0}}) {
    SCOPED_TRACE(c.start);
    node->setRotationSkewX(c.start);
    node->setRotationSkewY(c.start);
    RotateTo* rotate = RotateTo::create(1, c.destination);
    rotate->startWithTarget(node);
    // Time 0 makes the action write its own start angle to the node, which shows how it normalised
    // the angle.
    rotate->update(0);
    float from = node->getRotationSkewX();
    rotate->update(1);
    EXPECT_FLOAT_EQ(node->getRotationSkewX(), c.end);
    EXPECT_FLOAT_EQ(node->getRotationSkewY(), c.end);
    if (c.start == -370) {
      EXPECT_FLOAT_EQ(from, -10);  // normalised first, then 10 degrees
    }
  }
}

// The start is reduced before the way to go is worked out: 200 becomes 20 in x, since 200 - 180 =
// 20, but stays 200 in y. So x climbs 10 degrees to 30 while y falls 170. The update at 0 makes
// the reduced start visible on the node.
TEST_F(ActionPropertyTest, SkewToReadsXModulo180AndYModulo360) {
  node->setSkewX(200);
  node->setSkewY(200);
  SkewTo* skew = SkewTo::create(1, 30, 30);
  skew->startWithTarget(node);
  skew->update(0);
  EXPECT_FLOAT_EQ(node->getSkewX(), 20);
  EXPECT_FLOAT_EQ(node->getSkewY(), 200);
  skew->update(1);
  EXPECT_FLOAT_EQ(node->getSkewX(), 30);
  EXPECT_FLOAT_EQ(node->getSkewY(), 30);
}

TEST_F(ActionPropertyTest, JumpHeightsAndBezierEnd) {
  node->setPosition(Vec2(0, 0));
  JumpBy* jump = JumpBy::create(3, Vec2(30, 0), 50, 3);
  jump->startWithTarget(node);
  // Three jumps share the duration, each taking a third. The peaks lie in the middle of each third
  // and the landings at its end. The move has no y part, so y is the jump height alone.
  for (float t : {1 / 6.0f, 0.5f, 5 / 6.0f}) {
    jump->update(t);
    EXPECT_NEAR(node->getPosition().y, 50, 1e-3) << t;
  }
  for (float t : {1 / 3.0f, 2 / 3.0f, 1.0f}) {
    jump->update(t);
    // A third is not exact in floating point, so the time may fall just before or just after a
    // landing; the height is close to 0 on both sides, hence the tolerance.
    EXPECT_NEAR(node->getPosition().y, 0, 1e-3) << t;
  }
  // A negative number of jumps is refused by create, which returns null.
  EXPECT_EQ(JumpBy::create(1, Vec2(), 1, -1), nullptr);

  node->setPosition(Vec2(5, 6));
  // The first point is the end, relative to the start: (5, 6) + (40, 10) = (45, 16). The other two
  // only shape the path and must not affect the end.
  BezierBy* curve = BezierBy::create(1, BezierConfig{Vec2(40, 10), Vec2(100, 300), Vec2(-50, 70)});
  curve->startWithTarget(node);
  // A stop partway moves the node first, so the exact comparison below also shows that the end
  // does not depend on the updates before it.
  curve->update(0.3f);
  curve->update(1);
  EXPECT_EQ(node->getPosition().x, 45);
  EXPECT_EQ(node->getPosition().y, 16);
}

// With 2 blinks each takes half the time, hidden in its first half and shown in its second: 0.3 is
// 0.6 of the way through the first blink, so the node is visible, while 0.6 is 0.2 into the
// second, so it is hidden. With 0 blinks the node stays hidden, as it was.
TEST_F(ActionPropertyTest, BlinkRestoresVisibility) {
  for (int blinks : {2, 0}) {
    SCOPED_TRACE(blinks);
    node->setVisible(false);
    Blink* blink = Blink::create(1, blinks);
    blink->startWithTarget(node);
    std::vector<bool> seen;
    for (float t : {0.1f, 0.3f, 0.6f, 0.8f}) {
      blink->update(t);
      seen.push_back(node->isVisible());
    }
    std::vector<bool> expected = blinks == 2 ? std::vector<bool>{false, true, false, true}
                                             : std::vector<bool>{false, false, false, false};
    EXPECT_EQ(seen, expected);
    // Made visible just before stop, so that finding it hidden afterwards proves stop put back the
    // visibility from the start.
    node->setVisible(true);
    blink->stop();
    EXPECT_FALSE(node->isVisible());
  }
  EXPECT_EQ(Blink::create(1, -1), nullptr);
}

// Colour channels wrap at 256 instead of clamping: 200 + 100 = 300 gives 44, and 10 - 20 = -10
// gives 246.
TEST_F(ActionPropertyTest, TintByWrapsAndFadeReverseReturnsToTheStart) {
  node->setColor(Color3B(200, 10, 10));
  TintBy* tint = TintBy::create(1, 100, 0, -20);
  tint->startWithTarget(node);
  tint->update(1);
  EXPECT_EQ(node->getColor().r, 44);
  EXPECT_EQ(node->getColor().b, 246);

  node->setOpacity(128);
  FadeOut* out = FadeOut::create(1);
  // The reverse is made before the fade has started, when the opacity of 128 is not yet known to
  // it. It must still end at 128, so the start value has to reach it once the fade out runs.
  Sequence* there = Sequence::create(out, out->reverse(), nullptr);
  there->startWithTarget(node);
  there->update(0.5f);
  EXPECT_EQ(node->getOpacity(), 0);
  there->update(1);
  EXPECT_EQ(node->getOpacity(), 128);
}

// The last value is compared exactly, so it must be the given end with no rounding left over. The
// reverse runs from 10 to 0 and keeps the callback, which is why its values land in the same
// vector.
TEST_F(ActionPropertyTest, ActionFloatEndsExactly) {
  std::vector<float> values;
  ActionFloat* number = ActionFloat::create(1, 0, 10, [&](float v) { values.push_back(v); });
  number->startWithTarget(node);
  number->update(0.3f);
  number->update(1);
  EXPECT_EQ(values.back(), 10.0f);
  ActionFloat* back = number->reverse();
  back->startWithTarget(node);
  back->update(1);
  EXPECT_EQ(values.back(), 0.0f);
}

// Factors and deltas that are no number, or whose reverse is none (the reverse of
// a scale to 0 would be 1/0, and 0 x infinity is NaN): the node's position,
// rotation, skew and scale, and its child's place in the world, stay finite
// through every step, and a later ScaleTo brings the scale back.
TEST_F(ActionPropertyTest, NoActionLeavesATransformThatIsNoNumber) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    // A std::function, because some of these lambdas capture inf, nan or the spline maker.
    std::function<FiniteTimeAction*()> make;
    float endScale;  // NaN: not looked at
  };
  // Only the middle point is infinite, so the bad value enters partway along the curve, between
  // finite ends.
  auto spline = [inf] {
    PointArray* points = PointArray::create(3);
    points->appendControlPoint(Vec2(0, 0));
    points->appendControlPoint(Vec2(inf, 5));
    points->appendControlPoint(Vec2(10, 10));
    return points;
  };
  const Case cases[] = {
      {"ScaleBy 0, its reverse, ScaleTo 1",
       [] {
         ScaleBy* zero = ScaleBy::create(0.5f, 0);
         return Sequence::create(zero, zero->reverse(), ScaleTo::create(0.2f, 1), nullptr);
       },
       1},
      {"ScaleBy 0 on two axes, its reverse", [] {
         ScaleBy* flat = ScaleBy::create(0.5f, 0, 2, 0);
         return Sequence::create(flat, flat->reverse(), nullptr);
       }, nan},
      {"ScaleBy an infinite factor, its reverse", [inf] {
         ScaleBy* huge = ScaleBy::create(0.5f, inf);
         return Sequence::create(huge, huge->reverse(), nullptr);
       }, 1},
      {"ScaleBy a factor whose reverse is past the float range", [] {
         // 1 / 1e-39 would be 1e39, above the largest float, so this factor has no usable reverse
         // even though it is not 0.
         ScaleBy* tiny = ScaleBy::create(0.5f, 1e-39f);
         return Sequence::create(tiny, tiny->reverse(), ScaleTo::create(0.2f, 1), nullptr);
       }, 1},
      {"ScaleTo NaN", [nan] { return ScaleTo::create(0.5f, nan, 2, 1); }, nan},
      {"MoveBy an infinite and a NaN delta", [inf, nan] { return MoveBy::create(0.5f, Vec3(inf, 1, nan)); }, nan},
      {"MoveBy past the float range", [] { return MoveBy::create(0.5f, Vec2(3e38f, 0)); }, nan},
      {"MoveTo NaN", [nan] { return MoveTo::create(0.5f, Vec2(nan, 1)); }, nan},
      {"JumpBy an infinite height", [inf] { return JumpBy::create(0.5f, Vec2(1, 1), inf, 2); }, nan},
      {"BezierBy an infinite control point",
       [inf] { return BezierBy::create(0.5f, BezierConfig{Vec2(1, 1), Vec2(inf, 0), Vec2(0, 1)}); }, nan},
      {"RotateBy NaN", [nan] { return RotateBy::create(0.5f, nan); }, nan},
      {"RotateBy an infinite 3D turn", [inf] { return RotateBy::create(0.5f, Vec3(inf, 0, 1)); }, nan},
      {"RotateTo infinity", [inf] { return RotateTo::create(0.5f, inf, 1); }, nan},
      {"SkewBy infinity and NaN", [inf, nan] { return SkewBy::create(0.5f, inf, nan); }, nan},
      {"SkewTo NaN", [nan] { return SkewTo::create(0.5f, nan, 1); }, nan},
      {"Place NaN", [nan] { return Sequence::create(Place::create(Vec2(nan, 1)), DelayTime::create(0.1f), nullptr); },
       nan},
      {"CatmullRomBy through an infinite point", [spline] { return CatmullRomBy::create(0.5f, spline()); }, nan},
      {"OrbitCamera an infinite radius", [inf] { return OrbitCamera::create(0.5f, inf, 0, 45, 0, 0, 90); }, nan},
      {"OrbitCamera a NaN radius delta", [nan] { return OrbitCamera::create(0.5f, 1, nan, 45, 0, 0, 90); }, nan},
      {"OrbitCamera infinite angles and a NaN turn",
       [inf, nan] { return OrbitCamera::create(0.5f, 1, 0, inf, 0, -inf, nan); }, nan},
      {"OrbitCamera a radius past the float range",
       [] { return OrbitCamera::create(0.5f, 3e38f, 3e38f, 45, 0, 0, 90); }, nan},
  };
  auto finite = [](const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    // Away from the parent's origin, so the parent's scale, rotation and skew all take part in the
    // child's place in the world.
    child->setPosition(Vec2(10, 10));
    parent->setPosition(Vec2(5, 5));
    FiniteTimeAction* action = c.make();
    ASSERT_NE(action, nullptr);
    action->startWithTarget(parent);
    // The longest row lasts 1.2 seconds, about 25 steps with the discarded first one. The limit of
    // 100 only ends the loop for an action that never finishes, which the isDone check then
    // reports.
    for (int step = 0; step < 100 && !action->isDone(); ++step) {
      action->step(0.05f);
      SCOPED_TRACE(step);
      ASSERT_TRUE(finite(parent->getPosition3D()));
      ASSERT_TRUE(finite(parent->getRotation3D()));
      ASSERT_TRUE(finite(Vec3(parent->getRotationSkewX(), parent->getRotationSkewY(), 0)));
      ASSERT_TRUE(finite(Vec3(parent->getSkewX(), parent->getSkewY(), 0)));
      ASSERT_TRUE(finite(Vec3(parent->getScaleX(), parent->getScaleY(), parent->getScaleZ())));
      const Vec2 world = child->convertToWorldSpace(Vec2::ZERO);
      ASSERT_TRUE(finite(Vec3(world.x, world.y, 0)));
      // The matrix is checked as well as the fields, because finite fields can still multiply out
      // to an element that is not finite.
      for (float element : parent->getNodeToParentTransform().m) ASSERT_TRUE(std::isfinite(element));
    }
    EXPECT_TRUE(action->isDone());
    if (!std::isnan(c.endScale)) {
      EXPECT_FLOAT_EQ(parent->getScaleX(), c.endScale);
      EXPECT_FLOAT_EQ(parent->getScaleY(), c.endScale);
      EXPECT_FLOAT_EQ(parent->getScaleZ(), c.endScale);
    }
  }
}

// Every class: the clone is the same class with the same duration; the reverse
// is the listed partner class, or null.
TEST_F(ActionPropertyTest, CloneAndReverseOfEveryClass) {
  struct Case {
    const char* name;
    std::function<Action*()> make;
    const char* reverseClass;  // null: not reversible
  };
  auto ease = [] { return MoveBy::create(2, Vec2(1, 1)); };
  const Case cases[] = {
      {"MoveBy", [] { return MoveBy::create(2, Vec2(1, 2)); }, "MoveBy"},
      {"MoveTo", [] { return MoveTo::create(2, Vec2(1, 2)); }, nullptr},
      {"RotateTo", [] { return RotateTo::create(2, 30); }, nullptr},
      {"RotateBy", [] { return RotateBy::create(2, 30); }, "RotateBy"},
      {"SkewTo", [] { return SkewTo::create(2, 1, 2); }, nullptr},
      {"SkewBy", [] { return SkewBy::create(2, 1, 2); }, "SkewBy"},
      {"JumpBy", [] { return JumpBy::create(2, Vec2(1, 2), 3, 4); }, "JumpBy"},
      {"JumpTo", [] { return JumpTo::create(2, Vec2(1, 2), 3, 4); }, nullptr},
      {"BezierBy", [] { return BezierBy::create(2, BezierConfig{}); }, "BezierBy"},
      {"BezierTo", [] { return BezierTo::create(2, BezierConfig{}); }, nullptr},
      {"ScaleTo", [] { return ScaleTo::create(2, 3); }, nullptr},
      {"ScaleBy", [] { return ScaleBy::create(2, 3); }, "ScaleBy"},
      {"Blink", [] { return Blink::create(2, 3); }, "Blink"},
      {"FadeTo", [] { return FadeTo::create(2, 9); }, nullptr},
      {"FadeIn", [] { return FadeIn::create(2); }, "FadeOut"},
      {"FadeOut", [] { return FadeOut::create(2); }, "FadeIn"},
      {"TintTo", [] { return TintTo::create(2, 1, 2, 3); }, nullptr},
      {"TintBy", [] { return TintBy::create(2, 1, 2, 3); }, "TintBy"},
      {"ActionFloat", [] { return ActionFloat::create(2, 0, 1, nullptr); }, "ActionFloat"},
      {"Show", [] { return Show::create(); }, "Hide"},
      {"Hide", [] { return Hide::create(); }, "Show"},
      {"ToggleVisibility", [] { return ToggleVisibility::create(); }, "ToggleVisibility"},
      {"RemoveSelf", [] { return RemoveSelf::create(true); }, "RemoveSelf"},
      {"FlipX", [] { return FlipX::create(true); }, "FlipX"},
      {"FlipY", [] { return FlipY::create(true); }, "FlipY"},
      {"Place", [] { return Place::create(Vec2(1, 2)); }, "Place"},
      {"CallFunc", [] { return CallFunc::create([] {}); }, "CallFunc"},
      {"CallFuncN", [] { return CallFuncN::create([](Node*) {}); }, "CallFuncN"},
      {"Sequence", [] { return Sequence::create(MoveBy::create(1, Vec2()), DelayTime::create(1), nullptr); }, "Sequence"},
      {"Spawn", [] { return Spawn::create(MoveBy::create(1, Vec2()), DelayTime::create(2), nullptr); }, "Spawn"},
      {"Repeat", [] { return Repeat::create(MoveBy::create(1, Vec2()), 2); }, "Repeat"},
      {"RepeatForever", [] { return RepeatForever::create(MoveBy::create(2, Vec2())); }, "RepeatForever"},
      {"DelayTime", [] { return DelayTime::create(2); }, "DelayTime"},
      {"ReverseTime", [] { return ReverseTime::create(MoveBy::create(2, Vec2())); }, "MoveBy"},
      {"TargetedAction", [] { return TargetedAction::create(nullptr, MoveBy::create(2, Vec2())); }, "TargetedAction"},
      {"ExtraAction", [] { return ExtraAction::create(); }, "ExtraAction"},
      {"EaseIn", [ease] { return EaseIn::create(ease(), 2); }, "EaseIn"},
      {"EaseBackIn", [ease] { return EaseBackIn::create(ease()); }, "EaseBackOut"},
      {"EaseBezierAction", [ease] { return EaseBezierAction::create(ease()); }, "EaseBezierAction"},
  };
  // Reads the class of the object itself, not of the pointer. For N2gx6MoveByE the text after gx
  // is 6MoveByE; the number 6 says how many letters to take, giving MoveBy and dropping the
  // closing E. This relies on the name format of GCC and Clang and on classes lying directly in
  // gx.
  auto className = [](const Action* action) {
    std::string name = typeid(*action).name();
    // Mangled as N2gx<length><name>E.
    size_t at = name.find("gx");
    std::string rest = name.substr(at + 2);
    // The position of the first non-digit is also the count of digits, so lengths of two digits
    // work too, such as 16 for EaseBezierAction.
    size_t digits = rest.find_first_not_of("0123456789");
    return rest.substr(digits, std::stoul(rest.substr(0, digits)));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Action* action = c.make();
    ASSERT_NE(action, nullptr);
    Action* copy = action->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(className(copy), c.name);
    // Null for an action that is not a FiniteTimeAction; the duration is then not compared.
    auto* timed = dynamic_cast<FiniteTimeAction*>(action);
    if (timed) {
      EXPECT_EQ(dynamic_cast<FiniteTimeAction*>(copy)->getDuration(), timed->getDuration());
    }
    Action* reversed = action->reverse();
    if (!c.reverseClass) {
      EXPECT_EQ(reversed, nullptr);
    } else {
      ASSERT_NE(reversed, nullptr);
      EXPECT_EQ(className(reversed), c.reverseClass);
    }
  }
}

}  // namespace
}  // namespace gx::test
