/*
 * Checks Mat4 against hand-worked values, a scalar reference product and its own inverse. Matrices
 * are stored by column and multiply column vectors, so the element at row r, column c is m[c * 4 +
 * r] and the translation sits in 12 to 14. The tests share no state: each builds its matrices
 * locally, and the random ones start from fixed seeds so that a failure can be repeated. Results
 * exact in float are compared for equality, rounded ones within a tolerance.
 */
#include "base/Mat4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "base/MathUtil.h"
#include "base/Quaternion.h"

namespace gx {
namespace {

constexpr float kPi = 3.14159265358979f;

// Compares in storage order, so a reported element 6 is row 2, column 1. A tolerance of 0 demands
// equal values.
void expectMatNear(const Mat4& a, const Mat4& b, float tol) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], b.m[i], tol) << "element " << i;
}

TEST(Mat4Test, RowConstructorStoresColumnMajor) {
  Mat4 m(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
  const float expected[16] = {1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 4, 8, 12, 16};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m.m[i], expected[i]);
  // Transposing swaps the two layouts, so memory now reads 1 to 16 in the order the constructor
  // took them.
  m.transpose();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m.m[i], static_cast<float>(i + 1));
  expectMatNear(Mat4(), Mat4::IDENTITY, 0);
}

TEST(Mat4Test, PostMultiplicationAppliesTheRightOperandFirst) {
  Mat4 m;
  m.translate(10, 0, 0);
  m.scale(2, 2, 2);  // scale, then translate
  // x: 1 * 2 + 10 = 12, y: 1 * 2 + 0 = 2. The opposite order would give x = 22.
  Vec2 p = Mat4::applyToPoint(Vec2(1, 1), m);
  EXPECT_EQ(p, Vec2(12, 2));

  Mat4 t, s, r;
  Mat4::createTranslation(10, 0, 0, &t);
  Mat4::createScale(2, 2, 2, &s);
  // The product must not read elements of t that it has already overwritten.
  Mat4::multiplyInto(t, s, &t);  // dst aliases an operand
  expectMatNear(t, m, 0);
  expectMatNear(Mat4() * m, m, 0);
}

TEST(Mat4Test, KernelProductMatchesTheScalarDefinition) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> dist(-10, 10);
  for (int n = 0; n < 100; ++n) {
    float a[16], b[16], ref[16], out[16];
    for (int i = 0; i < 16; ++i) {
      a[i] = dist(rng);
      b[i] = dist(rng);
    }
    // Each result column is a's four columns weighted by the matching column of b.
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r)
        ref[c * 4 + r] =
            a[r] * b[c * 4] + a[4 + r] * b[c * 4 + 1] + a[8 + r] * b[c * 4 + 2] + a[12 + r] * b[c * 4 + 3];
    MathUtil::multiplyMatrixKernel(a, b, out);
    // The absolute part matters when terms of up to 100 cancel: the reference is then near zero,
    // and a purely relative bound would shrink below the rounding error.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(out[i], ref[i], std::fabs(ref[i]) * 1e-6f + 1e-5f);
  }
}

TEST(Mat4Test, PerspectiveSixtyDegrees) {
  Mat4 p;
  Mat4::createPerspective(60, 1, 1, 3, &p);
  // Half of 60 degrees is pi / 6, so f is about 1.732. With an aspect of 1 both axes get the same
  // factor.
  const float f = 1.0f / std::tan(kPi / 6);
  EXPECT_NEAR(p.m[0], f, f * 1e-6f);
  EXPECT_NEAR(p.m[5], f, f * 1e-6f);
  // For near 1 and far 3: -(3 + 1) / (3 - 1) = -2 here, and -2 * 3 * 1 / (3 - 1) = -3 in element
  // 14.
  EXPECT_EQ(p.m[10], -2.0f);
  EXPECT_EQ(p.m[11], -1.0f);
  EXPECT_EQ(p.m[14], -3.0f);
  for (int i : {1, 2, 3, 4, 6, 7, 8, 9, 12, 13, 15}) EXPECT_EQ(p.m[i], 0.0f) << i;
}

TEST(Mat4Test, PerspectiveAtAMultipleOfARightAngleLeavesTheDestination) {
  // The half angles are 0, 90 and 180 degrees, where the tangent is zero or unbounded and gives no
  // usable projection.
  for (float fov : {0.0f, 180.0f, 360.0f}) {
    Mat4 dst(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    const Mat4 before = dst;
    Mat4::createPerspective(fov, 1.5f, 0.1f, 100, &dst);
    expectMatNear(dst, before, 0);
  }
}

TEST(Mat4Test, OrthographicMapsTheBoxToClipSpace) {
  Mat4 o;
  Mat4::createOrthographicOffCenter(0, 200, 0, 100, -1, 1, &o);
  Vec3 lo, hi;
  o.transformVector(0, 0, -1, 1, &lo);  // near plane is z = -near in view space
  o.transformVector(200, 100, 1, 1, &hi);
  EXPECT_FLOAT_EQ(lo.x, -1);
  EXPECT_FLOAT_EQ(lo.y, -1);
  EXPECT_FLOAT_EQ(hi.x, 1);
  EXPECT_FLOAT_EQ(hi.y, 1);
  // With near -1 and far 1, the corner at z = -1 lies on the far plane and maps to 1; the one at z
  // = 1 lies on the near plane and maps to -1.
  EXPECT_FLOAT_EQ(lo.z, 1);
  EXPECT_FLOAT_EQ(hi.z, -1);
}

TEST(Mat4Test, LookAtMovesTheEyeToTheOrigin) {
  Mat4 v;
  // The up vector has length 2 on purpose: its length must not leak into the view matrix.
  Mat4::createLookAt(Vec3(0, 0, 10), Vec3(0, 0, 0), Vec3(0, 2, 0), &v);
  Vec3 eye;
  v.transformVector(0, 0, 10, 1, &eye);
  EXPECT_NEAR(eye.length(), 0.0f, 1e-6f);
  Vec3 target;
  v.transformVector(0, 0, 0, 1, &target);
  EXPECT_FLOAT_EQ(target.z, -10);  // the camera looks down its negative z
}

TEST(Mat4Test, RotationsAgree) {
  Mat4 a, b, c;
  Mat4::createRotationZ(0.7f, &a);
  Mat4::createRotationAxisAngle(Vec3(0, 0, 5), 0.7f, &b);  // axis gets normalised
  Mat4::createRotation(Quaternion(Vec3(0, 0, 1), 0.7f), &c);
  expectMatNear(a, b, 1e-6f);
  expectMatNear(a, c, 1e-6f);

  Mat4 x1, x2;
  Mat4::createRotationX(-1.1f, &x1);
  x2.rotateAxisAngle(Vec3(1, 0, 0), -1.1f);
  expectMatNear(x1, x2, 1e-6f);
  Mat4 x3;
  x3.rotateX(-1.1f);
  // Rotating an identity must give exactly what the static builder gives, hence no tolerance.
  expectMatNear(x1, x3, 0);

  Mat4 zeroAxis;  // the zero axis is not normalised: cos(angle) on the diagonal
  Mat4::createRotationAxisAngle(Vec3(0, 0, 0), 0.5f, &zeroAxis);
  for (int i : {0, 5, 10}) EXPECT_FLOAT_EQ(zeroAxis.m[i], std::cos(0.5f));
  for (int i : {1, 2, 4, 6, 8, 9}) EXPECT_EQ(zeroAxis.m[i], 0.0f);
}

TEST(Mat4Test, SingularMatrixIsNotInverted) {
  Mat4 m;
  // Not zero, but below the smallest normal float (about 1.18e-38), so a mere comparison with zero
  // would let it through.
  Mat4::createScale(1e-19f, 1e-19f, 1, &m);  // determinant 1e-38
  const Mat4 before = m;
  EXPECT_FALSE(m.inverse());
  expectMatNear(m, before, 0);
  // getInversed has no result flag; for a singular matrix it hands back the unchanged values.
  expectMatNear(m.getInversed(), before, 0);

  Mat4 zero(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_FALSE(zero.inverse());
}

// Random well-conditioned matrices: entries in [-1, 1] with a dominant diagonal.
TEST(Mat4Test, MatrixTimesInverseIsIdentity) {
  std::mt19937 rng(12345);
  std::uniform_real_distribution<float> entry(-1, 1);
  std::uniform_real_distribution<float> diag(4, 8);
  std::bernoulli_distribution sign(0.5);
  float worst = 0;
  for (int n = 0; n < 10000; ++n) {
    Mat4 m;
    for (int i = 0; i < 16; ++i) m.m[i] = entry(rng);
    // At least 4 on the diagonal against at most 3 for the rest of a row added up, so no matrix
    // here can be singular.
    for (int i : {0, 5, 10, 15}) m.m[i] = sign(rng) ? diag(rng) : -diag(rng);
    Mat4 inv = m;
    ASSERT_TRUE(inv.inverse()) << n;
    // Both products are checked, since rounding differs between the two sides.
    Mat4 p = m * inv;
    Mat4 q = inv * m;
    for (int i = 0; i < 16; ++i) {
      const float id = Mat4::IDENTITY.m[i];
      worst = std::max({worst, std::fabs(p.m[i] - id), std::fabs(q.m[i] - id)});
    }
  }
  EXPECT_LT(worst, 1e-5f);
}

TEST(Mat4Test, DecomposeOfAMirroringScale) {
  Mat4 m;
  Mat4::createScale(-2, 3, 4, &m);
  m.m[12] = 7;
  Vec3 s, t;
  Quaternion q;
  ASSERT_TRUE(m.decompose(&s, &q, &t));
  // The lengths are 2, 3, 4 and the determinant is negative, so z becomes -4. Dividing the columns
  // by these leaves diag(-1, 1, -1), a half turn about y, which is the quaternion below.
  EXPECT_EQ(s, Vec3(2, 3, -4));  // the sign goes to z
  EXPECT_EQ(q, Quaternion(0, 1, 0, 0));
  EXPECT_EQ(t, Vec3(7, 0, 0));
}

TEST(Mat4Test, DecomposeOfAZeroColumn) {
  Mat4 m;
  // The y axis collapses: its scale is 0 and no rotation can be derived from it. Only calls that
  // ask for the rotation fail; scale or translation alone still succeeds.
  m.m[4] = m.m[5] = m.m[6] = 0;
  Vec3 s, t;
  Quaternion q(9, 9, 9, 9);
  EXPECT_FALSE(m.decompose(&s, &q, &t));
  EXPECT_EQ(q, Quaternion(9, 9, 9, 9));  // not written
  EXPECT_TRUE(m.decompose(&s, nullptr, nullptr));
  EXPECT_EQ(s, Vec3(1, 0, 1));
  EXPECT_TRUE(m.decompose(nullptr, nullptr, &t));
  EXPECT_FALSE(m.getRotation(&q));
}

TEST(Mat4Test, DecomposeRecoversRotationScaleAndTranslation) {
  // The axis is not of unit length; the comparison below holds only if the constructor normalises
  // it.
  const Quaternion rot(Vec3(1, 2, 3), 2.5f);
  Mat4 m;
  // Builds translation * rotation * scale, the order in which decompose can take the parts back
  // unchanged.
  m.translate(1, 2, 3);
  m.rotate(rot);
  m.scale(2, 3, 4);
  Vec3 s, t;
  Quaternion q;
  ASSERT_TRUE(m.decompose(&s, &q, &t));
  EXPECT_NEAR(s.x, 2, 1e-5f);
  EXPECT_NEAR(s.y, 3, 1e-5f);
  EXPECT_NEAR(s.z, 4, 1e-5f);
  EXPECT_EQ(t, Vec3(1, 2, 3));
  const float sgn = (q.w * rot.w >= 0) ? 1.0f : -1.0f;  // q and -q are one rotation
  EXPECT_NEAR(q.x, sgn * rot.x, 1e-5f);
  EXPECT_NEAR(q.y, sgn * rot.y, 1e-5f);
  EXPECT_NEAR(q.z, sgn * rot.z, 1e-5f);
  EXPECT_NEAR(q.w, sgn * rot.w, 1e-5f);
}

TEST(Mat4Test, VectorTransforms) {
  Mat4 m;
  m.translate(10, 20, 30);
  m.scale(2, 2, 2);
  Vec3 dir(1, 1, 1);
  m.transformVector(&dir);  // a direction ignores the translation
  EXPECT_EQ(dir, Vec3(2, 2, 2));
  Vec3 out;
  // A Vec3 without an explicit w is a direction too, so the translation is left out.
  m.transformVector(Vec3(1, 0, 0), &out);
  EXPECT_EQ(out, Vec3(2, 0, 0));
  Vec4 p(1, 1, 1, 1);
  m.transformVector(&p);
  EXPECT_EQ(p, Vec4(12, 22, 32, 1));
  Vec4 q;
  // w multiplies the translation: 2 * (10, 20, 30), with w itself kept.
  m.transformVector(Vec4(0, 0, 0, 2), &q);
  EXPECT_EQ(q, Vec4(20, 40, 60, 2));
}

TEST(Mat4Test, ApplyToRectBoundsTheRotatedCorners) {
  Mat4 r;
  Mat4::createRotationZ(kPi / 2, &r);
  // A quarter turn sends (x, y) to (-y, x), so the corner (2, 1) lands on (-1, 2). The box around
  // all four corners starts at (-1, 0) and measures 1 by 2.
  Rect out = Mat4::applyToRect(Rect(0, 0, 2, 1), r);
  EXPECT_NEAR(out.origin.x, -1, 1e-6f);
  EXPECT_NEAR(out.origin.y, 0, 1e-6f);
  EXPECT_NEAR(out.size.width, 1, 1e-6f);
  EXPECT_NEAR(out.size.height, 2, 1e-6f);
}

}  // namespace
}  // namespace gx
