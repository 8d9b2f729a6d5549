// Camera actions: the look-at transform around the anchor point, the orbit's
// spherical coordinates, starting from the current eye, clones and setters
// used before a start.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "actions/CameraActions.h"
#include "ActionTestSupport.h"
#include "base/Mat4.h"

namespace gx::test {
namespace {

// Checks camera actions against eyes and matrices worked out independently with trigonometry and
// look-at transforms. Progress is fed straight to update(), and eye positions are compared in
// multiples of this constant, the height of the default eye. An action has to be started on a node
// before its setters change a transform; earlier calls only store values. The fixture supplies a
// 100 x 100 node, which gives an anchor point of 0.5 a real offset of 50.
constexpr float kUnit = 1.1920929e-07f;

void expectMatrixNear(const Mat4& actual, const Mat4& expected) {
  // The tolerance is absolute, since products of the same matrices taken in another order can
  // differ in the last bits.
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual.m[i], expected.m[i], 1e-4f) << "element " << i;
}

class CameraActionTest : public ActionTest {
 protected:
  void SetUp() override {
    ActionTest::SetUp();
    node = Node::create();
    node->setContentSize(Size(100, 100));
  }
  // The action is handed to the autorelease pool, so a test must not delete it.
  ActionCamera* camera() {
    auto* action = new ActionCamera();
    action->autorelease();
    return action;
  }
  Node* node = nullptr;
};

TEST_F(CameraActionTest, DefaultEyeIsOneUnitAboveTheCentre) {
  OrbitCamera* orbit = OrbitCamera::create(1, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(orbit->getEye().z, kUnit);
  // Starting at -1, a value none of the results may have, exposes an output that was never
  // written.
  float r = -1, zenith = -1, azimuth = -1;
  // The radius comes back in multiples of kUnit: an eye at distance kUnit reads as 1.
  orbit->sphericalRadius(&r, &zenith, &azimuth);
  EXPECT_FLOAT_EQ(r, 1);
  EXPECT_FLOAT_EQ(zenith, 0);
  EXPECT_FLOAT_EQ(azimuth, 0);
}

TEST_F(CameraActionTest, OrbitTurnsAQuarterTurn) {
  // The zenith stays at 90 degrees while the azimuth runs from 0 to 90, which keeps the eye in the
  // plane z = 0.
  OrbitCamera* orbit = OrbitCamera::create(1, 1, 0, 90, 0, 0, 90);
  orbit->startWithTarget(node);
  for (float t : {0.0f, 0.5f, 1.0f}) {
    orbit->update(t);
    const float r = 1 * kUnit;
    const float za = 90 * 0.017453292f;
    const float xa = 0 * 0.017453292f + (90 * 0.017453292f) * t;
    const Vec3 eye = orbit->getEye();
    EXPECT_FLOAT_EQ(eye.x, r * std::sin(za) * std::cos(xa)) << t;
    EXPECT_FLOAT_EQ(eye.y, r * std::sin(za) * std::sin(xa)) << t;
    // The cosine of 90 degrees is nearly 0, so a relative comparison is useless. Dividing by kUnit
    // first matters too: the raw z is itself of the order of 1e-7 and would pass a 1e-6 tolerance
    // whatever it was.
    EXPECT_NEAR(eye.z / kUnit, std::cos(za), 1e-6) << t;
  }
  const Vec3 end = orbit->getEye();
  EXPECT_NEAR(end.x / kUnit, 0, 1e-6);
  EXPECT_NEAR(end.y / kUnit, 1, 1e-6);
}

TEST_F(CameraActionTest, LookAtAppliedAroundTheAnchor) {
  const Vec3 eye(10, 20, 30), center(1, 2, 0), up(0, 1, 0);
  Mat4 lookAt;
  Mat4::createLookAt(eye, center, up, &lookAt);

  node->setAnchorPoint(Vec2(0, 0));
  // Read before the action starts, because the setters change this transform at once, with no
  // update() in between.
  const Mat4 plain = node->getNodeToParentTransform();
  ActionCamera* bare = camera();
  bare->startWithTarget(node);
  bare->setCenter(center);
  bare->setEye(eye);
  expectMatrixNear(node->getNodeToParentTransform(), plain * lookAt);

  Node* anchored = Node::create();
  anchored->setContentSize(Size(100, 100));
  anchored->setAnchorPoint(Vec2(0.5f, 0.5f));
  const Mat4 base = anchored->getNodeToParentTransform();
  ActionCamera* around = camera();
  around->startWithTarget(anchored);
  around->setCenter(center);
  around->setEye(eye.x, eye.y, eye.z);
  Mat4 to, back;
  // An anchor of 0.5 on a side of 100 lies at 50. The pair of translations moves the anchor to the
  // origin for the look-at and then puts it back.
  Mat4::createTranslation(50, 50, 0, &to);
  Mat4::createTranslation(-50, -50, 0, &back);
  expectMatrixNear(anchored->getNodeToParentTransform(), base * (to * lookAt * back));
}

TEST_F(CameraActionTest, NotANumberStartsFromTheCurrentEye) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Not-a-number stands for "take the present value" in the radius and both angles; the three
  // changes are 0, so update(0) must reproduce the stored eye.
  OrbitCamera* orbit = OrbitCamera::create(1, nan, 0, nan, 0, nan, 0);
  orbit->setEye(0, 5 * kUnit, 5 * kUnit);  // before a start: stored only
  orbit->startWithTarget(node);
  orbit->update(0);
  // The eye passes through spherical coordinates and back: (0, 5, 5) units becomes a radius of
  // about 7.07 with the zenith at 45 degrees. The tolerance allows for that rounding.
  EXPECT_NEAR(orbit->getEye().x / kUnit, 0, 1e-4);
  EXPECT_NEAR(orbit->getEye().y / kUnit, 5, 1e-4);
  EXPECT_NEAR(orbit->getEye().z / kUnit, 5, 1e-4);
}

// An eye, centre or up that is no number leaves the node's transform as the
// last finite one made it.
TEST_F(CameraActionTest, SettersThatAreNoNumberLeaveTheTransformAsItWas) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  ActionCamera* action = camera();
  action->startWithTarget(node);
  action->setEye(10, 20, 30);
  const Mat4 looked = node->getNodeToParentTransform();
  action->setEye(nan, 20, 30);
  action->setCenter(Vec3(0, inf, 0));
  action->setUp(Vec3(nan, nan, nan));
  // One comparison after all three setters is enough, as any bad value that got through would
  // spoil the matrix.
  expectMatrixNear(node->getNodeToParentTransform(), looked);
}

TEST_F(CameraActionTest, ClonesStartFromTheDefaultEye) {
  ActionCamera* bare = camera();
  bare->setEye(1, 2, 3);  // no target yet: nothing to transform
  bare->setUp(Vec3(1, 0, 0));
  EXPECT_EQ(bare->getEye().x, 1);
  // A clone takes neither the eye nor the up vector of its source; both return to their defaults.
  ActionCamera* copy = bare->clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getEye().z, kUnit);
  EXPECT_EQ(copy->getEye().x, 0);
  EXPECT_EQ(copy->getUp().y, 1);
  EXPECT_NE(bare->reverse(), nullptr);

  OrbitCamera* orbit = OrbitCamera::create(2, 1, 0, 90, 0, 0, 90);
  orbit->startWithTarget(node);
  // The finished run leaves the eye's z near 0, so finding kUnit in the copy shows that it did not
  // inherit the state of the run.
  orbit->update(1);
  OrbitCamera* orbitCopy = orbit->clone();
  ASSERT_NE(orbitCopy, nullptr);
  EXPECT_EQ(orbitCopy->getEye().z, kUnit);
  EXPECT_FLOAT_EQ(orbitCopy->getDuration(), 2);
}

}  // namespace
}  // namespace gx::test
