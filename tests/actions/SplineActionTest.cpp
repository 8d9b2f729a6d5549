// Spline actions along control points: segment choice, stacking with other
// movers, reversing, and arrays that are too short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/PointArray.h"
#include "actions/SplineActions.h"
#include "ActionTestSupport.h"

namespace gx::test {
namespace {

// The cardinal spline's weights summed in the defined order, single precision.
Vec2 splineReference(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float tension, float t) {
  // At t = 0 only b2 is 1 and at t = 1 only b3 is 1, the rest being 0, so the curve runs from p1
  // to p2 and the outer points only bend it. The four weights add up to 1 for every t. Tension 0.5
  // gives s = 0.25.
  const float s = (1 - tension) / 2;
  const float t2 = t * t;
  const float t3 = t2 * t;
  const float b1 = s * (2 * t2 - t3 - t);
  const float b2 = s * (t2 - t3) + (2 * t3 - 3 * t2 + 1);
  const float b3 = s * (t3 - 2 * t2 + t) + (3 * t2 - 2 * t3);
  const float b4 = s * (t3 - t2);
  return Vec2(p0.x * b1 + p1.x * b2 + p2.x * b3 + p3.x * b4, p0.y * b1 + p1.y * b2 + p2.y * b3 + p3.y * b4);
}

PointArray* points(const std::vector<Vec2>& list) {
  // The argument only reserves room; the array counts the points appended.
  PointArray* array = PointArray::create(static_cast<ssize_t>(list.size()));
  for (const Vec2& p : list) array->appendControlPoint(p);
  return array;
}

void expectNear(const Vec2& actual, const Vec2& expected, const std::string& what) {
  // Leaves room for single precision rounding at coordinates up to about 100.
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

class SplineActionTest : public ActionTest {
 protected:
  void SetUp() override {
    ActionTest::SetUp();
    // The node is not entered: most tests here drive the action by hand and need no action
    // manager.
    node = Node::create();
  }
  Node* node = nullptr;
};

TEST_F(SplineActionTest, PathThroughThreePoints) {
  const std::vector<Vec2> path = {Vec2(0, 0), Vec2(100, 0), Vec2(100, 100)};
  // Indices outside the path repeat its end points, so at(-1) is the first point and at(3) the
  // last. That supplies the missing neighbours of the first and last segments.
  auto at = [&path](long i) { return path[static_cast<size_t>(std::min(std::max(i, 0L), 2L))]; };
  // Three points make two segments, each half of the progress: t = 0.8 lies in segment 1 at (0.8 -
  // 0.5) / 0.5 = 0.6. At t = 1 the segment is the last index, 2, with u = 1, where every point
  // from there on is clamped to the end.
  struct Case {
    float t;
    long segment;
    float u;
  } cases[] = {{0, 0, 0}, {0.25f, 0, 0.5f}, {0.5f, 1, 0}, {0.8f, 1, 0.6f}, {1, 2, 1}};
  for (float tension : {0.5f, 0.2f}) {
    // CatmullRomTo takes no tension, so checking it against the reference at 0.5 pins the value it
    // uses.
    CardinalSplineTo* action = tension == 0.5f ? CatmullRomTo::create(2, points(path))
                                               : CardinalSplineTo::create(2, points(path), tension);
    ASSERT_NE(action, nullptr);
    node->setPosition(0, 0);
    action->startWithTarget(node);
    for (const Case& c : cases) {
      action->update(c.t);
      const Vec2 expected = splineReference(at(c.segment - 1), at(c.segment), at(c.segment + 1),
                                            at(c.segment + 2), tension, c.u);
      expectNear(node->getPosition(), expected, "tension " + std::to_string(tension) + " t " + std::to_string(c.t));
    }
    // Going back from 1 to 0 shows that the position depends on the progress given and not on the
    // calls before it.
    action->update(0);
    expectNear(node->getPosition(), path[0], "start");
    action->update(0.5f);
    expectNear(node->getPosition(), path[1], "middle");
    action->update(1);
    expectNear(node->getPosition(), path[2], "end");
  }
}

TEST_F(SplineActionTest, ByIsRelativeToTheStartAndOtherMoversStack) {
  node->setPosition(50, 50);
  // The path starts at (0, 0) and is added to the node's place: (50, 50) + (10, 0).
  CardinalSplineBy* by = CardinalSplineBy::create(1, points({Vec2(0, 0), Vec2(10, 0)}), 0.3f);
  by->startWithTarget(node);
  by->update(1);
  EXPECT_EQ(node->getPosition(), Vec2(60, 50));

  const std::vector<Vec2> path = {Vec2(0, 0), Vec2(100, 0), Vec2(100, 100)};
  node->setPosition(0, 0);
  CatmullRomTo* to = CatmullRomTo::create(2, points(path));
  to->startWithTarget(node);
  to->update(0.25f);
  node->setPosition(node->getPosition() + Vec2(5, 0));  // another action's push
  to->update(0.3f);
  // Progress 0.3 of a path with two segments is segment 0 at 0.3 / 0.5 = 0.6. The segment has no
  // point before it, so path[0] stands there twice.
  const Vec2 at03 = splineReference(path[0], path[0], path[1], path[2], 0.5f, 0.6f);
  expectNear(node->getPosition(), at03 + Vec2(5, 0), "the pushed frame");
  // The push shows up only in the frame after it was made. From then on the node is where the
  // action left it, and the path alone counts again.
  to->update(0.35f);
  const Vec2 at035 = splineReference(path[0], path[0], path[1], path[2], 0.5f, 0.7f);
  expectNear(node->getPosition(), at035, "the next frame without a push");
}

TEST_F(SplineActionTest, ReversesAndClones) {
  const Vec2 a(1, 2), b(30, 4), c(5, 60);
  CatmullRomTo* to = CatmullRomTo::create(3, points({a, b, c}));
  CatmullRomTo* back = to->reverse();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->getPoints()->getControlPoints(), (std::vector<Vec2>{c, b, a}));
  EXPECT_FLOAT_EQ(back->getDuration(), 3);
  node->setPosition(0, 0);
  back->startWithTarget(node);
  back->update(0.25f);  // segment 0, u = 0.5, the clamped first point is c again
  expectNear(node->getPosition(), splineReference(c, c, b, a, 0.5f, 0.5f), "reversed with tension 0.5");

  CardinalSplineBy* by = CardinalSplineBy::create(2, points({Vec2(0, 0), Vec2(10, 0), Vec2(10, 10)}), 0.1f);
  CardinalSplineBy* byBack = by->reverse();
  ASSERT_NE(byBack, nullptr);
  // The steps of the path, (10, 0) and (0, 10), are taken in the opposite order and negated,
  // starting again from (0, 0): first (0, -10), then (-10, 0) more.
  EXPECT_EQ(byBack->getPoints()->getControlPoints(), (std::vector<Vec2>{Vec2(0, 0), Vec2(0, -10), Vec2(-10, -10)}));
  // Reversing must build a new array, as the original action still uses its own.
  EXPECT_EQ(by->getPoints()->getControlPoints(), (std::vector<Vec2>{Vec2(0, 0), Vec2(10, 0), Vec2(10, 10)}));
  CatmullRomBy* romBack = CatmullRomBy::create(2, points({Vec2(0, 0), Vec2(10, 0), Vec2(10, 10)}))->reverse();
  ASSERT_NE(romBack, nullptr);
  EXPECT_EQ(romBack->getPoints()->getControlPoints(), byBack->getPoints()->getControlPoints());

  CardinalSplineTo* copy = to->clone();
  ASSERT_NE(copy, nullptr);
  // Equal points in an array of its own, so that changing one action's path cannot bend the
  // other's.
  EXPECT_NE(copy->getPoints(), to->getPoints());
  EXPECT_EQ(copy->getPoints()->getControlPoints(), to->getPoints()->getControlPoints());
}

TEST_F(SplineActionTest, PointArrayClampsIndicesAndCopies) {
  PointArray* array = points({Vec2(1, 1), Vec2(2, 2), Vec2(3, 3)});
  EXPECT_EQ(array->getControlPointAtIndex(-5), Vec2(1, 1));
  // The count is 3, so this asks for index 6 and gets the last point.
  EXPECT_EQ(array->getControlPointAtIndex(array->count() + 3), Vec2(3, 3));
  PointArray* copy = array->clone();
  PointArray* reversed = array->reverse();
  // Appended after both copies were made: if either shared its storage with the original, the
  // extra point would show in the checks below.
  copy->appendControlPoint(Vec2(9, 9));
  EXPECT_EQ(reversed->getControlPoints(), (std::vector<Vec2>{Vec2(3, 3), Vec2(2, 2), Vec2(1, 1)}));
  EXPECT_EQ(array->getControlPoints(), (std::vector<Vec2>{Vec2(1, 1), Vec2(2, 2), Vec2(3, 3)}));
  EXPECT_EQ(copy->count(), 4);
}

TEST_F(SplineActionTest, TooFewPointsAreRefusedAndUninitialisedActionsStayPut) {
  ::testing::internal::CaptureStdout();
  // No array, one point and no points are all refused with null; a path of two points is accepted,
  // as the relative test above shows.
  EXPECT_EQ(CardinalSplineTo::create(1, nullptr, 0.5f), nullptr);
  EXPECT_EQ(CatmullRomBy::create(1, points({Vec2(1, 1)})), nullptr);
  EXPECT_EQ(CatmullRomTo::create(1, points({})), nullptr);
  const std::string refused = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(refused.find("CardinalSplineTo::initWithDuration"), std::string::npos);

  // What a script's "new" makes: no points, duration 0.
  auto* bare = new CatmullRomBy();
  bare->autorelease();
  EXPECT_EQ(bare->clone(), nullptr);
  EXPECT_EQ(bare->reverse(), nullptr);
  node->setPosition(3, 4);
  // This test goes through the action manager, so the node is entered here and left at the end.
  node->onEnter();
  ::testing::internal::CaptureStdout();
  node->runAction(bare);
  // With duration 0 a single step finishes the action, and the manager drops it in the same
  // update.
  director()->getActionManager()->update(0.1f);
  const std::string ran = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(ran.find("no control points"), std::string::npos);
  EXPECT_EQ(node->getPosition(), Vec2(3, 4));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
  node->onExit();
}

}  // namespace
}  // namespace gx::test
