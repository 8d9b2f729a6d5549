// Oriented boxes and rays.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "3d/AABB.h"
#include "3d/OBB.h"
#include "3d/Ray.h"
#include "base/Mat4.h"

namespace gx {
namespace {

// Checks oriented boxes and rays against results worked out by hand. Boxes are fitted to point
// clouds, built from axis-aligned boxes or set directly, then moved, turned and scaled before
// their centre, extents and overlaps are compared. Rays are shot at an axis-aligned box and at the
// oriented box made from it, and both must agree on hit and distance. Vectors are compared within
// 1e-4 through a shared helper because fitting and rotation round, while the reset box is compared
// exactly.
void expectVec3Near(const Vec3& got, const Vec3& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

// A reset box has zeros in the derived half axes (_extentX and so on) as well as in the centre,
// unit axes and extents, so stale derived values are caught too.
bool isZero(const OBB& box) {
  const Vec3 zero(0, 0, 0);
  return box._center == zero && box._xAxis == zero && box._yAxis == zero && box._zAxis == zero &&
         box._extentX == zero && box._extentY == zero && box._extentZ == zero && box._extents == zero;
}

}  // namespace

TEST(OBBTest, FittedToACubesCornersIsThatCube) {
  const AABB cube(Vec3(1, 2, 3), Vec3(3, 4, 5));
  Vec3 corners[8];
  cube.getCorners(corners);
  const OBB box(corners, 8);
  expectVec3Near(box._center, Vec3(2, 3, 4), "centre");
  expectVec3Near(box._extents, Vec3(1, 1, 1), "extents");
  // Each axis is a coordinate axis (up to sign and order).
  for (const Vec3* axis : {&box._xAxis, &box._yAxis, &box._zAxis}) {
    // A vector of length 1 whose largest component is also 1 has nothing left for the other two,
    // so these two checks together prove a coordinate axis without fixing which one.
    const float largest = std::fmax(std::fabs(axis->x), std::fmax(std::fabs(axis->y), std::fabs(axis->z)));
    EXPECT_NEAR(largest, 1, 1e-5f);
    EXPECT_NEAR(axis->length(), 1, 1e-5f);
  }
}

TEST(OBBTest, FittedToAnElongatedRotatedCloudFollowsItsLongAxis) {
  // Points along the diagonal x = y, spread thinly across it.
  std::vector<Vec3> points;
  for (int i = -5; i <= 5; ++i) {
    points.emplace_back(float(i), float(i) + 0.1f, 0);
    points.emplace_back(float(i), float(i) - 0.1f, 0);
  }
  const OBB box(points.data(), static_cast<int>(points.size()));
  // Every point, pulled a hair towards the centre off the faces it defines, is inside.
  for (const Vec3& p : points) {
    EXPECT_TRUE(box.containPoint(box._center + (p - box._center) * 0.999f)) << p.x << "," << p.y;
  }
  // The fit does not promise which axis is the long one, so the largest extent is taken.
  const float longest = std::fmax(box._extents.x, std::fmax(box._extents.y, box._extents.z));
  // The end point (5, 5.1) lies 10.1 / 1.414 = 7.14 along the diagonal, against 5 * 1.414 = 7.07,
  // which the 0.1 tolerance covers.
  EXPECT_NEAR(longest, 5 * std::sqrt(2.0f), 0.1f);
  // This point is 4.24 from the centre, straight across the diagonal, where the cloud is only
  // about 0.07 wide. An axis-aligned box around the same points would contain it.
  EXPECT_FALSE(box.containPoint(Vec3(3, -3, 0)));
}

TEST(OBBTest, NoPointsGiveTheResetBox) {
  const Vec3 point(4, 5, 6);
  EXPECT_TRUE(isZero(OBB(&point, 0)));
  EXPECT_TRUE(isZero(OBB(&point, -3)));
  // A null pointer gives the reset box even with a positive count.
  EXPECT_TRUE(isZero(OBB(nullptr, 5)));
  const OBB one(&point, 1);
  expectVec3Near(one._center, point, "one point");
  EXPECT_TRUE(isZero(OBB()));
}

TEST(OBBTest, IntersectionContainmentCornersAndTransform) {
  const OBB a(AABB(Vec3(-1, -1, -1), Vec3(1, 1, 1)));
  OBB b(AABB(Vec3(0.5f, 0.5f, 0.5f), Vec3(2, 2, 2)));
  EXPECT_TRUE(a.intersects(b));
  // Overlap must not depend on which box is asked, so each pair is tried both ways. Here the
  // shared part runs from 0.5 to 1 on every axis.
  EXPECT_TRUE(b.intersects(a));
  const OBB apart(AABB(Vec3(3, -1, -1), Vec3(5, 1, 1)));
  EXPECT_FALSE(a.intersects(apart));
  EXPECT_FALSE(apart.intersects(a));

  EXPECT_TRUE(a.containPoint(Vec3(1, 1, 1))) << "faces belong to the box";
  EXPECT_FALSE(a.containPoint(Vec3(1.001f, 0, 0)));

  // set, then corners from the new axes and extents.
  OBB c;
  // The axes are a quarter turn about z. Times the extents 1, 2 and 3 they give half axes (0,1,0),
  // (-2,0,0) and (0,0,3), the vectors added up below.
  c.set(Vec3(10, 0, 0), Vec3(0, 1, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(1, 2, 3));
  Vec3 corners[8];
  c.getCorners(corners);
  // Corner order is part of the contract: corner 0 is minus x, plus y, plus z in the box's own
  // axes, here (8,-1,3). Corner 6 is minus on all three, here (12,-1,-3).
  expectVec3Near(corners[0], Vec3(10, 0, 0) - Vec3(0, 1, 0) + Vec3(-2, 0, 0) + Vec3(0, 0, 3), "corner 0");
  expectVec3Near(corners[6], Vec3(10, 0, 0) - Vec3(0, 1, 0) - Vec3(-2, 0, 0) - Vec3(0, 0, 3), "corner 6");

  // Turned 45 degrees about z, a box centred at x reaches to x - 1.414 instead of x - 1.
  Mat4 turn;
  Mat4::createRotationZ(float(M_PI / 4), &turn);
  // The two positions lie either side of the limit 1 + 1.414: at 2.3 the turned box reaches down
  // to 0.886 and touches a, at 2.5 only to 1.086 and misses.
  for (const float x : {2.3f, 2.5f}) {
    OBB rotated(AABB(Vec3(-1, -1, -1), Vec3(1, 1, 1)));
    Mat4 move;
    Mat4::createTranslation(x, 0, 0, &move);
    // The right-hand matrix acts first, so the box turns about its own centre and then moves. The
    // other order would swing the centre off the x axis.
    rotated.transform(move * turn);
    expectVec3Near(rotated._center, Vec3(x, 0, 0), "moved centre");
    expectVec3Near(rotated._extents, Vec3(1, 1, 1), "extents kept");
    EXPECT_EQ(a.intersects(rotated), x < 2.4f) << x;
    // Unturned, the box starts at 1.3 or 1.5, past a's face at 1, so the hit at 2.3 comes from the
    // rotation alone.
    EXPECT_FALSE(a.intersects(OBB(AABB(Vec3(x - 1, -1, -1), Vec3(x + 1, 1, 1))))) << "unturned " << x;
  }
  Mat4 scale;
  Mat4::createScale(2, 3, 4, &scale);
  OBB scaled(AABB(Vec3(-1, -1, -1), Vec3(1, 1, 1)));
  scaled.transform(scale);
  // Scale goes into the extents, and the derived half axes have to be refreshed with them, as the
  // next check shows.
  expectVec3Near(scaled._extents, Vec3(2, 3, 4), "scaled extents");
  expectVec3Near(scaled._extentY, Vec3(0, 3, 0), "derived axis");
}

TEST(RayTest, HitsMissesAndDistances) {
  const AABB box(Vec3(-1, -1, -1), Vec3(1, 1, 1));
  struct Case {
    Vec3 origin;
    Vec3 direction;
    bool hit;
    float distance;  // -1: left untouched
  };
  // A miss writes 0, while a ray starting inside hits but leaves the distance as it was. The
  // direction (-2,0,0) still gives 9, from x = 10 to the face at 1, because distances are in world
  // units and not in multiples of the vector passed in.
  const Case cases[] = {
      {Vec3(0, 0, -10), Vec3(0, 0, 1), true, 9},
      {Vec3(0, 0, -10), Vec3(0, 0, -1), false, 0},
      {Vec3(0, 0, 0), Vec3(1, 0, 0), true, -1},
      {Vec3(10, 0, 0), Vec3(-2, 0, 0), true, 9},
      {Vec3(-10, 1, 0), Vec3(1, 0, 0), true, 9},  // along a face: bounds included
      {Vec3(-10, 1.5f, 0), Vec3(1, 0, 0), false, 0},
  };
  for (const Case& c : cases) {
    const Ray ray(c.origin, c.direction);
    float distance = -1;
    EXPECT_EQ(ray.intersects(box, &distance), c.hit) << c.origin.x << "," << c.origin.y;
    EXPECT_NEAR(distance, c.distance, 1e-5f) << c.origin.x << "," << c.origin.y;
    const OBB oriented(box);
    // Set back to -1 so that the "left untouched" row is not satisfied by a value from the
    // previous call.
    distance = -1;
    EXPECT_EQ(ray.intersects(oriented, &distance), c.hit) << "oriented " << c.origin.x;
    EXPECT_NEAR(distance, c.distance, 1e-4f) << "oriented " << c.origin.x;
  }
  EXPECT_TRUE(Ray(Vec3(0, 0, -10), Vec3(0, 0, 1)).intersects(box));  // no distance asked for

  // A box turned 45 degrees about z and moved: the ray along x meets its slanted face.
  OBB turned(box);
  Mat4 turn;
  Mat4::createRotationZ(float(M_PI / 4), &turn);
  Mat4 move;
  Mat4::createTranslation(5, 0, 0, &move);
  turned.transform(move * turn);
  float distance = 0;
  EXPECT_TRUE(Ray(Vec3(0, 0.3f, 0), Vec3(1, 0, 0)).intersects(turned, &distance));
  // In cross-section the turned box is a diamond reaching 1.414 from x = 5. At height 0.3 its face
  // is 1.414 - 0.3 = 1.114 from the centre, so the hit is at about 3.886. At height 1.5 the ray
  // passes above the tip.
  EXPECT_NEAR(distance, 5 - (std::sqrt(2.0f) - 0.3f), 1e-4f);
  EXPECT_FALSE(Ray(Vec3(0, 1.5f, 0), Vec3(1, 0, 0)).intersects(turned, &distance));

  Ray ray;
  expectVec3Near(ray._direction, Vec3(0, 0, 1), "default direction");
  Mat4 shift;
  Mat4::createTranslation(1, 2, 3, &shift);
  ray.set(Vec3(0, 0, 0), Vec3(0, 3, 0));
  // A translation moves the origin but must not leak into the direction, which also comes back
  // with length 1 although (0,3,0) was given.
  ray.transform(shift);
  expectVec3Near(ray._origin, Vec3(1, 2, 3), "moved origin");
  expectVec3Near(ray._direction, Vec3(0, 1, 0), "unit direction");
}

}  // namespace gx
