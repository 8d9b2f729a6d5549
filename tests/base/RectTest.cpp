/*
 * Pins down the border rules of rectangle geometry with tables of exact contacts and near misses.
 * A point or rectangle that just touches counts as inside or intersecting, whereas two rectangles
 * stop being equal as soon as one field differs by the full epsilon. A zero size still takes part
 * in a union, and a negative size is kept as given.
 */
#include "base/Rect.h"

#include <gtest/gtest.h>

namespace gx {
namespace {

TEST(RectTest, EdgesAndCornersBelongToTheRectangle) {
  // Spans x from 10 to 40 and y from 20 to 60.
  const Rect r(10, 20, 30, 40);
  struct Case {
    Vec2 p;
    bool inside;
  } cases[] = {
      {{10, 20}, true},  {{40, 20}, true},  {{10, 60}, true},  {{40, 60}, true},  // corners
      {{25, 20}, true},  {{40, 30}, true},                                         // edges
      {{25, 40}, true},                                                            // middle
      {{9.999f, 30}, false}, {{40.001f, 30}, false}, {{25, 19.999f}, false}, {{25, 60.001f}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(RectTest, TouchingRectanglesIntersect) {
  const Rect unit(0, 0, 1, 1);
  struct Case {
    Rect other;
    bool hit;
  } cases[] = {
      {{1, 1, 1, 1}, true},         // corner contact
      {{1, 0, 1, 1}, true},         // shared edge
      {{0.5f, 0.5f, 1, 1}, true},   // overlap
      {{0.2f, 0.2f, 0.1f, 0.1f}, true},  // inside
      {{1.001f, 0, 1, 1}, false},
      {{0, -2, 1, 1.999f}, false},
  };
  for (const auto& c : cases) {
    // Asked both ways round, since the answer must not depend on which rectangle is the receiver.
    EXPECT_EQ(unit.intersectsRect(c.other), c.hit);
    EXPECT_EQ(c.other.intersectsRect(unit), c.hit);
  }
}

TEST(RectTest, EqualityUsesTheEpsilonStrictly) {
  const float e = kFloatEpsilon;
  struct Case {
    Rect a, b;
    bool equal;
  } cases[] = {
      {{0, 0, 1, 1}, {0, 0, 1, 1}, true},
      {{0, 0, 0, 0}, {e / 2, 0, 0, e / 2}, true},
      {{0, 0, 0, 0}, {e, 0, 0, 0}, false},
      {{0, 0, 0, 0}, {0, e, 0, 0}, false},
      {{0, 0, 0, 0}, {0, 0, e, 0}, false},
      {{0, 0, 0, 0}, {0, 0, 0, -e}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.a.equals(c.b), c.equal);
  EXPECT_TRUE(Size(1, 2).equals(Size(1, 2 + e / 4)));
  EXPECT_FALSE(Size(0, 0).equals(Size(e, 0)));
}

TEST(RectTest, UnionCountsAZeroSizedRectangleByItsOrigin) {
  // x runs from min(0, 5) to max(1, 5) and y from min(0, -3) to max(1, -3), which gives origin (0,
  // -3) and size 5 by 4.
  Rect u = Rect(0, 0, 1, 1).unionWithRect(Rect(5, -3, 0, 0));
  EXPECT_EQ(u, Rect(0, -3, 5, 4));
  EXPECT_EQ(Rect(2, 2, 2, 2).unionWithRect(Rect(0, 0, 1, 1)), Rect(0, 0, 4, 4));
}

TEST(RectTest, SizeArithmetic) {
  EXPECT_EQ(Size(1, 2) + Size(3, 4), Size(4, 6));
  EXPECT_EQ(Size(1, 2) - Size(3, 4), Size(-2, -2));
  EXPECT_EQ(Size(1, 2) * 3, Size(3, 6));
  EXPECT_EQ(Size(3, 6) / 3, Size(1, 2));
  Rect r(1, 2, -3, 4);  // negative sizes are kept
  EXPECT_EQ(r.getMaxX(), -2.0f);
  EXPECT_EQ(r.getMaxY(), 6.0f);
}

}  // namespace
}  // namespace gx
