// Planes, boxes and the camera frustum.
#include <cmath>

#include "3d/AABB.h"
#include "3d/Frustum.h"
#include "3d/Plane.h"
#include "SceneTestSupport.h"

namespace gx::test {
namespace {

// Checks the geometry types against hand-computed answers: a plane's scaling and sides, a box's
// growth and refit under rotation, and which boxes a frustum rejects. The frustum is reached
// through a camera and through a subclass that can switch off its depth planes.
TEST(PlaneTest, InitNormalisesAndSidesAreSigned) {
  Plane plane;
  // The normal has length 2, so both arguments are divided by 2: normal (0, 0, 1), distance 2,
  // which is the plane z = 2.
  plane.initPlane(Vec3(0, 0, 2), 4);
  EXPECT_EQ(plane.getNormal(), Vec3(0, 0, 1));
  EXPECT_EQ(plane.getDist(), 2);
  EXPECT_EQ(plane.getSide(Vec3(5, 5, 2)), Plane::PointSide::IN_PLANE);
  EXPECT_EQ(plane.getSide(Vec3(0, 0, 3)), Plane::PointSide::FRONT_PLANE);
  EXPECT_EQ(plane.getSide(Vec3(0, 0, 1)), Plane::PointSide::BEHIND_PLANE);
}

TEST(AABBTest, EmptyGrowsMergesAndTransforms) {
  AABB box;
  EXPECT_TRUE(box.isEmpty());
  const Vec3 point(1, 2, 3);
  box.updateMinMax(&point, 1);
  EXPECT_FALSE(box.isEmpty());
  EXPECT_EQ(box._min, point);
  EXPECT_EQ(box._max, point);

  AABB cube(Vec3(-1, -1, -1), Vec3(1, 1, 1));
  EXPECT_TRUE(cube.containPoint(Vec3(1, 0, -1))) << "faces are inside";
  EXPECT_FALSE(cube.containPoint(Vec3(1.01f, 0, 0)));
  AABB merged = cube;
  // An empty box has no extent to add, so the cube's corners must stay as they were.
  merged.merge(AABB());
  EXPECT_EQ(merged._min, cube._min);
  EXPECT_EQ(merged._max, cube._max);

  Mat4 rotation;
  Mat4::createRotationZ(static_cast<float>(M_PI) / 4, &rotation);
  // The box is refitted around the turned corners: (1, -1) lands on (sqrt 2, 0), so x and y grow
  // while z keeps its range.
  cube.transform(rotation);
  EXPECT_NEAR(cube._max.x, std::sqrt(2.0), 1e-5);
  EXPECT_NEAR(cube._min.y, -std::sqrt(2.0), 1e-5);
  EXPECT_NEAR(cube._max.z, 1, 1e-6);
}

class FrustumTest : public SceneTest {};

class TestFrustum : public Frustum {
 public:
  void clipZ(bool on) { _clipZ = on; }
};

TEST_F(FrustumTest, BoxesOutsideOnePlaneAreOut) {
  Camera* camera = Camera::createPerspective(60, 1, 1, 100);
  camera->setPosition3D(Vec3(0, 0, 0));  // looks along -Z
  const AABB ahead(Vec3(-1, -1, -20), Vec3(1, 1, -10));
  const AABB behind(Vec3(-1, -1, 10), Vec3(1, 1, 20));
  const AABB beyondFar(Vec3(-1, -1, -300), Vec3(1, 1, -200));
  const AABB aside(Vec3(100, -1, -20), Vec3(120, 1, -10));
  EXPECT_TRUE(camera->isVisibleInFrustum(&ahead));
  EXPECT_FALSE(camera->isVisibleInFrustum(&behind));
  EXPECT_FALSE(camera->isVisibleInFrustum(&beyondFar));
  EXPECT_FALSE(camera->isVisibleInFrustum(&aside));

  TestFrustum frustum;
  EXPECT_FALSE(frustum.isOutOfFrustum(aside)) << "an uninitialised frustum rejects nothing";
  frustum.initFrustum(camera);
  // Without the depth planes only the side planes can reject, so the box 200 units away passes and
  // the one at x = 100 still fails.
  frustum.clipZ(false);
  EXPECT_FALSE(frustum.isOutOfFrustum(beyondFar));
  EXPECT_TRUE(frustum.isOutOfFrustum(aside));

  camera->setPosition3D(Vec3(0, 0, -500));  // moved: the camera recomputes its frustum
  EXPECT_FALSE(camera->isVisibleInFrustum(&ahead));
}

}  // namespace
}  // namespace gx::test
