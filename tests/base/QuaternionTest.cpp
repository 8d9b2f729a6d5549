/*
 * Checks interpolation, products, normalising and matrix conversion of quaternions against
 * hand-worked numbers or against matrices built from the same rotations. Components run x, y, z,
 * w, so (0, 0, 0, 1) is the identity. Results are compared component by component, so a quaternion
 * and its negative count as different here although they turn a vector the same way.
 */
#include "base/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Mat4.h"

namespace gx {
namespace {

void expectQuatNear(const Quaternion& a, const Quaternion& b, float tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
  EXPECT_NEAR(a.w, b.w, tol);
}

TEST(QuaternionTest, SlerpCases) {
  const Quaternion id(0, 0, 0, 1);
  const Quaternion z90(0, 0, 0.7071068f, 0.7071068f);
  const Quaternion z90neg(0, 0, -0.7071068f, -0.7071068f);
  // Halfway from 0 to 90 degrees is 45 degrees about z; a quaternion holds the half angle, so z is
  // sin 22.5 = 0.3826834 and w is cos 22.5 = 0.9238795.
  struct Case {
    Quaternion q1, q2;
    float t;
    Quaternion expected;
    // 0 demands equal components, not merely close ones.
    float tol;
  } cases[] = {
      {id, z90, 0.5f, {0, 0, 0.3826834f, 0.9238795f}, 1e-3f},     // midpoint: 22.5 degrees
      {id, z90, 0.0f, id, 0},                                     // ends are exact
      {id, z90, 1.0f, z90, 0},
      {z90, z90, 0.3f, z90, 0},                                   // equal inputs
      {id, Quaternion(0, 0, 0, -1), 0.3f, {0, 0, 0, -1}, 1e-6f},  // q and -q: one rotation
      {id, Quaternion(0, 0, 0, -1), 0.7f, {0, 0, 0, -1}, 1e-6f},
      {z90neg, id, 0.5f, {0, 0, 0.3826834f, 0.9238795f}, 1e-3f},  // folded onto q2's side
  };
  for (const auto& c : cases) {
    Quaternion r;
    Quaternion::slerp(c.q1, c.q2, c.t, &r);
    expectQuatNear(r, c.expected, c.tol);
  }
  Quaternion mid;
  Quaternion::slerp(id, z90, 0.5f, &mid);
  EXPECT_NEAR(mid.x * mid.x + mid.y * mid.y + mid.z * mid.z + mid.w * mid.w, 1.0f, 1e-4f);
}

TEST(QuaternionTest, HamiltonProductComposesRotations) {
  Quaternion a(Vec3(0, 0, 1), 0.4f);
  a.multiply(Quaternion(Vec3(0, 0, 1), 0.6f));
  expectQuatNear(a, Quaternion(Vec3(0, 0, 1), 1.0f), 1e-6f);

  // Order matters: the product's matrix is the product of the matrices.
  const Quaternion p(Vec3(1, 0, 0), 0.5f), q(Vec3(0, 1, 0), 0.8f);
  Quaternion pq = p;
  pq.multiply(q);
  Mat4 mp, mq, mpq;
  Mat4::createRotation(p, &mp);
  Mat4::createRotation(q, &mq);
  Mat4::createRotation(pq, &mpq);
  // p is the left factor in both products; turns about x and y do not commute, so swapping the
  // factors on one side would break the match.
  Mat4 prod = mp * mq;
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(prod.m[i], mpq.m[i], 1e-6f);
}

TEST(QuaternionTest, NormalizeAndConstants) {
  Quaternion q(0, 3, 0, 4);
  q.normalize();
  expectQuatNear(q, Quaternion(0, 0.6f, 0, 0.8f), 1e-7f);
  Quaternion tiny(1e-7f, 0, 0, 0);  // length below 1e-6 is left alone
  tiny.normalize();
  EXPECT_EQ(tiny.x, 1e-7f);
  Quaternion zero(0, 0, 0, 0);
  EXPECT_TRUE(zero.isZero());
  zero.setIdentity();
  EXPECT_EQ(zero, Quaternion::identity());
  EXPECT_EQ(&Quaternion::identity(), &Quaternion::identity());
  EXPECT_EQ(Quaternion(), Quaternion(0, 0, 0, 1));
}

TEST(QuaternionTest, AxisAngleNormalisesTheAxis) {
  Quaternion q;
  Quaternion::createFromAxisAngle(Vec3(0, 0, 10), 1.0f, &q);
  expectQuatNear(q, Quaternion(0, 0, std::sin(0.5f), std::cos(0.5f)), 1e-7f);
  Quaternion back;
  Mat4 m;
  // q and -q give the same matrix, so the way back must pick the one with positive w to match q.
  Mat4::createRotation(q, &m);
  Quaternion::fromRotationMatrix(m, &back);
  expectQuatNear(back, q, 1e-6f);
}

}  // namespace
}  // namespace gx
