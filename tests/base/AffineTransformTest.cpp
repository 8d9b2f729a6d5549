/*
 * Checks how affine transforms compose, invert, bound rectangles and convert to and from 4x4
 * matrices, using values small enough to work out by hand.
 */
#include "base/AffineTransform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Mat4.h"

namespace gx {
namespace {

AffineTransform make(float a, float b, float c, float d, float tx, float ty) {
  AffineTransform t;
  t.a = a;
  t.b = b;
  t.c = c;
  t.d = d;
  t.tx = tx;
  t.ty = ty;
  return t;
}

TEST(AffineTransformTest, ConcatAppliesTheFirstTransformFirst) {
  const AffineTransform scale = make(2, 0, 0, 2, 0, 0);
  const AffineTransform move = make(1, 0, 0, 1, 5, 6);
  const Vec2 p(1, 1);
  // Scaling first takes (1, 1) to (2, 2) and then (7, 8); moving first takes it to (6, 7) and then
  // (12, 14), so swapped arguments cannot pass.
  EXPECT_EQ(AffineTransform::applyToPoint(p, AffineTransform::concat(scale, move)), Vec2(7, 8));
  EXPECT_EQ(AffineTransform::applyToPoint(p, AffineTransform::concat(move, scale)), Vec2(12, 14));
}

TEST(AffineTransformTest, InvertUndoesTheTransform) {
  const AffineTransform t = make(1.5f, 0.5f, -0.25f, 2, 10, -4);
  const AffineTransform inv = AffineTransform::invert(t);
  const Vec2 p(3, -7);
  const Vec2 back = AffineTransform::applyToPoint(AffineTransform::applyToPoint(p, t), inv);
  EXPECT_NEAR(back.x, p.x, 1e-5f);
  EXPECT_NEAR(back.y, p.y, 1e-5f);

  // The determinant is 1 * 4 - 2 * 2 = 0: invert still returns, but with a non-finite a.
  const AffineTransform singular = AffineTransform::invert(make(1, 2, 2, 4, 0, 0));
  EXPECT_FALSE(std::isfinite(singular.a));
}

TEST(AffineTransformTest, MatrixMappingRoundTrips) {
  const AffineTransform t = make(1, 2, 3, 4, 5, 6);
  const Mat4 m = affineTransformToMat4(t);
  // The translation sits in elements 12 and 13, and the pairs a, b and c, d begin the first two
  // groups of four.
  const float expected[16] = {1, 2, 0, 0, 3, 4, 0, 0, 0, 0, 1, 0, 5, 6, 0, 1};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m.m[i], expected[i]) << i;
  const AffineTransform back = mat4ToAffineTransform(m);
  EXPECT_EQ(back.a, 1);
  EXPECT_EQ(back.d, 4);
  EXPECT_EQ(back.ty, 6);
  // The same point either way.
  EXPECT_EQ(Mat4::applyToPoint(Vec2(1, -1), m), AffineTransform::applyToPoint(Vec2(1, -1), t));
}

TEST(AffineTransformTest, ApplyToRectBoundsTheCorners) {
  const AffineTransform flip = make(-1, 0, 0, 1, 0, 0);
  // The x range 1 to 4 becomes -4 to -1, so the origin moves to the new minimum and the width
  // stays 3.
  EXPECT_EQ(AffineTransform::applyToRect(Rect(1, 2, 3, 4), flip), Rect(-4, 2, 3, 4));
}

}  // namespace
}  // namespace gx
