/*
 * Checks the parsing of points, sizes and rectangles written as braced text, and of the function
 * that splits one braced pair. Malformed text yields a zero value, which looks the same as a real
 * "{0,0}", whereas splitBracedPair() reports failure through its result.
 */
#include "base/GeometryText.h"

#include <gtest/gtest.h>

namespace gx {
namespace {

// A bad number and a bad shape end differently: "{a,2}" has two parts, so its 2 survives, while
// "{1,2,3}" loses all its numbers.
TEST(GeometryTextTest, PointFromString) {
  struct Case {
    const char* text;
    Vec2 expected;
  } cases[] = {
      {"{1.5,-2}", {1.5f, -2}},
      {"pos={3,4};", {3, 4}},          // text around the braces is ignored
      {"{ 7, 8}", {7, 8}},             // leading blanks are skipped by the conversion
      {"{a,2}", {0, 2}},               // a non-number reads as 0
      {"{0.123456789,1}", {0.1234567f, 1}},  // at most seven decimals count
      {"{1,2,3}", {0, 0}},
      {"{1,}", {0, 0}},
      {"{,2}", {0, 0}},
      {"{}", {0, 0}},
      {"1,2", {0, 0}},
      {"}{1,2}", {0, 0}},
      {"{{1,2}", {0, 0}},
      {"", {0, 0}},
  };
  for (const auto& c : cases) {
    const Vec2 p = PointFromString(c.text);
    EXPECT_EQ(p.x, c.expected.x) << c.text;
    EXPECT_EQ(p.y, c.expected.y) << c.text;
  }
}

TEST(GeometryTextTest, SizeFromString) {
  EXPECT_EQ(SizeFromString("{32,16}"), Size(32, 16));
  EXPECT_EQ(SizeFromString("{32}"), Size::ZERO);
  EXPECT_EQ(SizeFromString(""), Size::ZERO);
}

// Text after the outer pair may hold braces of its own. The number of closing braces is not
// enough: "{}}}" has three and still gives Rect::ZERO.
TEST(GeometryTextTest, RectFromString) {
  struct Case {
    const char* text;
    Rect expected;
  } cases[] = {
      {"{{0,0},{32,32}}", {0, 0, 32, 32}},
      {"{{1,2},{3,4}} and more {text}", {1, 2, 3, 4}},
      {"{{-1.5, 2.25}, {10, 20}}", {-1.5f, 2.25f, 10, 20}},
      {"{{0,0},{32,32}", Rect::ZERO},  // only two closing braces
      {"{{0,0}{32,32}}", Rect::ZERO},  // no comma after the point
      {"{{0,0,1},{32,32}}", Rect::ZERO},
      {"{{0,0},{32}}", Rect::ZERO},
      {"}}}{", Rect::ZERO},
      {"{}}}", Rect::ZERO},
      {"", Rect::ZERO},
  };
  for (const auto& c : cases) {
    const Rect r = RectFromString(c.text);
    EXPECT_EQ(r.origin.x, c.expected.origin.x) << c.text;
    EXPECT_EQ(r.origin.y, c.expected.origin.y) << c.text;
    EXPECT_EQ(r.size.width, c.expected.size.width) << c.text;
    EXPECT_EQ(r.size.height, c.expected.size.height) << c.text;
  }
}

// The list starts with an old entry, so finding it empty proves that the failed split cleared it.
TEST(GeometryTextTest, SplitBracedPairLeavesTheListEmptyOnFailure) {
  std::vector<std::string> parts{"stale"};
  EXPECT_FALSE(splitBracedPair("{1,2,3}", parts));
  EXPECT_TRUE(parts.empty());
  ASSERT_TRUE(splitBracedPair("x{ 1 ,2 }y", parts));
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0], " 1 ");  // blanks stay in the parts
  EXPECT_EQ(parts[1], "2 ");
}

}  // namespace
}  // namespace gx
