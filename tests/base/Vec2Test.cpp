/*
 * Checks the vector types against values worked out by hand: comparison, normalization, rotation
 * and line intersection for Vec2, then cross products, colour unpacking and in-place arithmetic
 * for Vec3 and Vec4. Two tests walk a local table of cases, while the others call the methods
 * directly and compare components. The tests share no state, so their order does not matter.
 */
#include "base/Vec2.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Vec3.h"
#include "base/Vec4.h"

namespace gx {
namespace {

TEST(Vec2Test, NearlyEqualsIsStrictAtTheEpsilon) {
  struct Case {
    Vec2 a, b;
    bool equal;
  } cases[] = {
      {{1, 2}, {1, 2}, true},
      {{0, 0}, {kFloatEpsilon * 0.5f, 0}, true},
      {{0, 0}, {kFloatEpsilon, 0}, false},  // exactly the epsilon apart
      {{0, 0}, {0, -kFloatEpsilon}, false},
      {{0, 0}, {0, kFloatEpsilon * 0.99f}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a.nearlyEquals(c.b), c.equal) << c.b.x << "," << c.b.y;
    // operator== is held to the same answer as nearlyEquals, so it is tolerant too: half an
    // epsilon apart still counts as equal, a full epsilon does not.
    EXPECT_EQ(c.a == c.b, c.equal);
  }
}

TEST(Vec2Test, NormalizeKeepsZeroAndUnitVectors) {
  Vec2 zero(0, 0);
  zero.normalize();
  EXPECT_EQ(zero.x, 0.0f);
  EXPECT_EQ(zero.y, 0.0f);

  Vec2 tiny(1e-38f, 0);  // length below 2e-37 counts as zero
  tiny.normalize();
  EXPECT_EQ(tiny.x, 1e-38f);

  Vec2 v(3, 4);
  Vec2 n = v.normalized();
  EXPECT_FLOAT_EQ(n.x, 0.6f);
  EXPECT_FLOAT_EQ(n.y, 0.8f);
  EXPECT_EQ(v.x, 3.0f);  // normalized() leaves the source alone
  EXPECT_FLOAT_EQ(v.length(), 5.0f);
  EXPECT_FLOAT_EQ(Vec2(1, 1).distance(Vec2(4, 5)), 5.0f);
}

TEST(Vec2Test, RotateAroundPointIsCounterClockwise) {
  // The offset from the pivot is (1, 0); a quarter turn makes it (0, 1), and adding the pivot back
  // gives (1, 2).
  Vec2 r = Vec2(2, 1).rotateAroundPoint(Vec2(1, 1), static_cast<float>(M_PI / 2));
  EXPECT_NEAR(r.x, 1.0f, 1e-6f);
  EXPECT_NEAR(r.y, 2.0f, 1e-6f);
}

TEST(Vec2Test, LineIntersection) {
  struct Case {
    Vec2 a, b, c, d;
    bool hit;
    // Fractions along AB and CD. In the second case AB runs from x = 0 to 1 and is met at x = 3,
    // so s is 3, while CD is crossed halfway, so t is 0.5.
    float s, t;
  } cases[] = {
      {{0, 0}, {2, 0}, {1, -1}, {1, 1}, true, 0.5f, 0.5f},
      {{0, 0}, {1, 0}, {3, -1}, {3, 1}, true, 3.0f, 0.5f},  // beyond the segment: not clamped
      {{0, 0}, {1, 1}, {0, 1}, {1, 2}, false, 0, 0},        // parallel
      {{0, 0}, {1, 1}, {2, 2}, {3, 3}, false, 0, 0},        // coincident
      {{1, 1}, {1, 1}, {0, 0}, {0, 1}, false, 0, 0},        // A equals B
      {{0, 0}, {1, 0}, {5, 5}, {5, 5}, false, 0, 0},        // C equals D
  };
  for (const auto& c : cases) {
    // No case expects -99, so a miss that wrote to s is noticed below.
    float s = -99, t = -99;
    ASSERT_EQ(Vec2::lineIntersection(c.a, c.b, c.c, c.d, &s, &t), c.hit);
    if (c.hit) {
      EXPECT_FLOAT_EQ(s, c.s);
      EXPECT_FLOAT_EQ(t, c.t);
    } else {
      EXPECT_EQ(s, -99.0f);
    }
  }
  EXPECT_TRUE(Vec2::lineIntersection({0, 0}, {2, 0}, {1, -1}, {1, 1}));  // outputs optional
}

TEST(Vec3Test, ColorCrossAndNormalize) {
  // The low 24 bits are red, green and blue: 0xFF gives 1, 0x80 gives 128/255 and 0x00 gives 0.
  Vec3 c = Vec3::fromColor(0xFF8000);
  EXPECT_EQ(c.x, 1.0f);
  EXPECT_FLOAT_EQ(c.y, 128.0f / 255.0f);
  EXPECT_EQ(c.z, 0.0f);

  Vec3 x(1, 0, 0);
  x.cross(Vec3(0, 1, 0));
  EXPECT_EQ(x, Vec3(0, 0, 1));  // right-handed
  Vec3 r;
  Vec3::cross(Vec3(0, 1, 0), Vec3(0, 0, 1), &r);
  EXPECT_EQ(r, Vec3(1, 0, 0));
  EXPECT_EQ(Vec3::dot(Vec3(1, 2, 3), Vec3(4, 5, 6)), 32.0f);

  Vec3 zero;
  zero.normalize();
  EXPECT_EQ(zero, Vec3(0, 0, 0));
  Vec3 n = Vec3(0, 3, 4).getNormalized();
  EXPECT_FLOAT_EQ(n.y, 0.6f);
  EXPECT_FLOAT_EQ(n.z, 0.8f);

  Vec3 d;
  Vec3::subtractStatic(Vec3(5, 5, 5), Vec3(1, 2, 3), &d);
  EXPECT_EQ(d, Vec3(4, 3, 2));
}

TEST(Vec4Test, ColorIsRedInTheHighByte) {
  EXPECT_EQ(Vec4::fromColor(0x000000FF), Vec4(0, 0, 0, 1));
  Vec4 c = Vec4::fromColor(0xFF336600);
  EXPECT_EQ(c.x, 1.0f);
  EXPECT_FLOAT_EQ(c.y, 0x33 / 255.0f);
  EXPECT_FLOAT_EQ(c.z, 0x66 / 255.0f);
  EXPECT_EQ(c.w, 0.0f);

  Vec4 v(1, 2, 3, 4);
  // The calls change v in place: (1,2,3,4) becomes (2,3,4,5), then (4,6,8,10), then (0,2,4,6).
  v.add(Vec4(1, 1, 1, 1));
  v.scale(2);
  v.subtract(Vec4(4, 4, 4, 4));
  EXPECT_EQ(v, Vec4(0, 2, 4, 6));
}

}  // namespace
}  // namespace gx
