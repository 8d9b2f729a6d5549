/*
 * Drives the statistics block frame by frame and reads back its texts, rate and line positions.
 * build lays the lines out with zero texts; frame then adds up time and rewrites a text when its
 * reading differs from the one shown. The shown values are reset through a static call, so they
 * outlive a single StatsDisplay, and the first test resets them on entry and again at the end.
 */
#include "base/StatsDisplay.h"

#include <gtest/gtest.h>

#include <limits>

namespace gx {
namespace {

TEST(StatsDisplay, TextsChangeOnlyWithTheirValuesAndTheRateEveryHalfSecond) {
  StatsDisplay::resetShownValues();
  StatsDisplay stats;
  float rate = -1;
  StatsDisplay::Readings readings;
  stats.frame(0.1f, true, 0.1f, readings, &rate);  // not built: nothing but counting
  EXPECT_EQ(rate, -1);

  stats.build(1.0f, Vec2(0, 0));
  EXPECT_EQ(stats.text(StatsDisplay::FPS), "00.0");
  EXPECT_EQ(stats.text(StatsDisplay::DRAW_CALLS), "000");
  EXPECT_EQ(stats.text(StatsDisplay::VERTICES), "00000");
  stats.frame(0.1f, true, 0.1f, readings, &rate);  // zeros equal the shown zeros
  EXPECT_EQ(stats.text(StatsDisplay::DRAW_CALLS), "000");
  EXPECT_EQ(stats.text(StatsDisplay::TEXTURE_MEMORY), "000.00");

  readings.drawCalls = 12;
  readings.vertices = 3456;
  readings.textureMB = 1.5f;
  readings.scriptMB = 0.25f;
  readings.residentMB = 42.125;
  stats.frame(0.1f, true, 0.02f, readings, &rate);
  EXPECT_EQ(stats.text(StatsDisplay::DRAW_CALLS), "GL calls:    12");
  EXPECT_EQ(stats.text(StatsDisplay::VERTICES), "GL verts:  3456");
  EXPECT_EQ(stats.text(StatsDisplay::TEXTURE_MEMORY), "Text mem:1.50");
  EXPECT_EQ(stats.text(StatsDisplay::SCRIPT_MEMORY), "Lua mem:0.25");
  // 42.125 is exact in binary, so rounding to two decimals is a tie and goes to the even digit,
  // 42.12.
  EXPECT_EQ(stats.text(StatsDisplay::TOTAL_MEMORY), "Total mem:42.12");
  EXPECT_EQ(stats.text(StatsDisplay::FPS), "00.0");  // 0.4 s so far
  // The unbuilt frame counts too: 0.1 + 0.1 + 0.1 + 0.3 = 0.6 s, and 4 / 0.6 = 6.667.
  stats.frame(0.3f, true, 0.02f, readings, &rate);   // 4 frames in 0.6 s
  EXPECT_NEAR(rate, 6.6667f, 1e-3);
  EXPECT_EQ(stats.text(StatsDisplay::FPS), "6.7 / 0.020");
  EXPECT_GT(StatsDisplay::getResidentMemoryMB(), 0.0);
  StatsDisplay::resetShownValues();
}

TEST(StatsDisplay, LinesStackUpwardsFromTheVisibleOrigin) {
  StatsDisplay stats;
  stats.build(2.0f, Vec2(10, 5));
  // The scale is 0.75 divided by the factor, and the line step shrinks with it: 11 here against 22
  // at factor 1, so the sixth line sits at 5 + 5 * 11 = 60.
  EXPECT_FLOAT_EQ(stats.scale(), 0.375f);
  EXPECT_EQ(stats.position(StatsDisplay::TOTAL_MEMORY), Vec2(10, 5));
  EXPECT_EQ(stats.position(StatsDisplay::SCRIPT_MEMORY), Vec2(10, 16));
  EXPECT_EQ(stats.position(StatsDisplay::FPS), Vec2(10, 38));
  EXPECT_EQ(stats.position(StatsDisplay::VERTICES), Vec2(10, 60));

  // Factors no screen has lay the lines out as at 1.
  for (float factor : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    stats.build(factor, Vec2(10, 5));
    EXPECT_FLOAT_EQ(stats.scale(), 0.75f) << factor;
    EXPECT_EQ(stats.position(StatsDisplay::VERTICES), Vec2(10, 115)) << factor;
  }
}

}  // namespace
}  // namespace gx
