/*
 * Pins down colour conversion between float and byte channels, comparisons between the two forms,
 * the named constants and the blend factor pairs. Converting to bytes truncates, so a colour can
 * survive one direction and not the other; the comparison and constant tables record where that
 * happens.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "base/Color.h"

using namespace gx;

namespace {

// Compares the four channels directly, alpha included, so the checks do not depend on Color4B's
// own operators.
bool sameBytes(const Color4B& a, const Color4B& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST(Color, FloatToByteTruncates) {
  struct Case {
    Color4F from;
    Color4B expected;
  };
  // Each channel is scaled by 255 and the fraction dropped: 0.999 gives 254.745 and so 254, and
  // 0.65 gives 165.75 and so 165. NaN becomes 0.
  const std::vector<Case> cases = {
      {Color4F(1, 0.5f, 0, 1), Color4B(255, 127, 0, 255)},  // 127.5 truncated
      {Color4F(0.999f, 0, 0, 1), Color4B(254, 0, 0, 255)},
      {Color4F(0.65f, 0.65f, 0.65f, 1), Color4B(165, 165, 165, 255)},
      {Color4F(2, -1, NAN, 1), Color4B(255, 0, 0, 255)},  // out of range is clamped
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(sameBytes(Color4B(c.from), c.expected))
        << c.from.r << " " << c.from.g << " " << c.from.b;
    const Color3B rgb = Color3B::fromColor4F(c.from);
    // The three-channel conversion must clamp and truncate in the same way; alpha is simply left
    // out.
    EXPECT_EQ(rgb, Color3B(c.expected.r, c.expected.g, c.expected.b));
  }
}

TEST(Color, MixedComparisonsFollowTheirOwnDirection) {
  struct Case {
    const char* name;
    Color4B bytes;
    Color4F floats;
    bool bytesEqualFloats;  // Color4B == Color4F: floats converted to bytes
    bool floatsEqualBytes;  // Color4F == Color4B: bytes / 255 compared exactly
  };
  // ORANGE has green 0.5, which truncates to the byte 127, yet 127 / 255 is about 0.498, so only
  // the first direction matches. GRAY fails both ways, because 0.65 becomes 165 while the byte
  // constant is 166.
  const std::vector<Case> cases = {
      {"WHITE", Color4B::WHITE, Color4F::WHITE, true, true},
      {"BLACK", Color4B::BLACK, Color4F::BLACK, true, true},
      {"ORANGE", Color4B::ORANGE, Color4F::ORANGE, true, false},
      {"GRAY", Color4B::GRAY, Color4F::GRAY, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.bytes == c.floats, c.bytesEqualFloats) << c.name;
    // The named inequality methods must be the exact opposite of == in the same direction, even
    // where the two directions disagree.
    EXPECT_EQ(c.bytes.notEqualColor4F(c.floats), !c.bytesEqualFloats) << c.name;
    EXPECT_EQ(c.floats == c.bytes, c.floatsEqualBytes) << c.name;
    EXPECT_EQ(c.floats.notEqualColor4B(c.bytes), !c.floatsEqualBytes) << c.name;
  }
  // Alpha counts: a difference of one in that channel alone makes the colours unequal.
  EXPECT_TRUE(Color4B::GRAY != Color4B(166, 166, 166, 254));
  EXPECT_FALSE(Color4B::GRAY != Color4B(Color3B::GRAY, 255));
}

TEST(Color, ConstantsAndMixedConstruction) {
  struct Case {
    Color3B rgb;
    Color4B rgba;
    Color3B expected;
  };
  const std::vector<Case> cases = {
      {Color3B::WHITE, Color4B::WHITE, {255, 255, 255}},
      {Color3B::YELLOW, Color4B::YELLOW, {255, 255, 0}},
      {Color3B::GREEN, Color4B::GREEN, {0, 255, 0}},
      {Color3B::BLUE, Color4B::BLUE, {0, 0, 255}},
      {Color3B::RED, Color4B::RED, {255, 0, 0}},
      {Color3B::MAGENTA, Color4B::MAGENTA, {255, 0, 255}},
      {Color3B::BLACK, Color4B::BLACK, {0, 0, 0}},
      {Color3B::ORANGE, Color4B::ORANGE, {255, 127, 0}},
      {Color3B::GRAY, Color4B::GRAY, {166, 166, 166}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.rgb, c.expected);
    EXPECT_TRUE(sameBytes(c.rgba, Color4B(c.expected, 255)));
  }
  EXPECT_EQ(Color4F::GRAY.r, 0.65f);
  EXPECT_EQ(Color4F::ORANGE.g, 0.5f);
  EXPECT_EQ(Color4F::MAGENTA.g, 0.0f);

  // Byte 255 maps to exactly 1.0, and the alpha argument is taken as given.
  const Color4F halfWhite(Color3B::WHITE, 0.5f);
  EXPECT_EQ(halfWhite.r, 1.0f);
  EXPECT_EQ(halfWhite.g, 1.0f);
  EXPECT_EQ(halfWhite.b, 1.0f);
  EXPECT_EQ(halfWhite.a, 0.5f);
}

TEST(Color, BlendFunctions) {
  struct Case {
    BlendFunc func;
    uint32_t src;
    uint32_t dst;
  };
  // The two alpha modes share a destination factor and differ only in the source factor.
  const std::vector<Case> cases = {
      {BlendFunc::DISABLE, 1, 0},
      {BlendFunc::ALPHA_PREMULTIPLIED, 1, 0x0303},
      {BlendFunc::ALPHA_NON_PREMULTIPLIED, 0x0302, 0x0303},
      {BlendFunc::ADDITIVE, 0x0302, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.func.src, c.src);
    EXPECT_EQ(c.func.dst, c.dst);
  }
}

}  // namespace
