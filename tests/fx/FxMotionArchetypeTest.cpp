#include <gtest/gtest.h>

#include <string>

#include <rapidjson/document.h>

#include "fx/FxMotionArchetype.h"

namespace gx::test {
namespace {

using fx::MotionArchetype;

// One motion of `type` over the given key frames (JSON objects without braces).
bool fxBake(MotionArchetype& motion, const std::string& keys, int maxKeyFrame, const char* type = "X") {
  const std::string json = std::string("{\"type\":\"") + type + "\",\"frameBlock\":{\"keyFrames\":[" + keys + "]}}";
  rapidjson::Document document;
  document.Parse(json.c_str());
  EXPECT_FALSE(document.HasParseError()) << json;
  return motion.parse(document, maxKeyFrame);
}

TEST(FxMotionArchetypeTest, OneKeyFillsTheTable) {
  MotionArchetype m;
  ASSERT_TRUE(fxBake(m, R"({"index":5,"attributes":2,"isLineTween":true})", 20, "Alpha"));
  EXPECT_EQ(m.type, 10);
  ASSERT_EQ(m.values.size(), 21u);
  for (float v : m.values) EXPECT_EQ(v, 2.0f);
  EXPECT_EQ(m.lastKeyIndex, 5);
}

TEST(FxMotionArchetypeTest, LinearSegmentsAccumulate) {
  MotionArchetype m;
  ASSERT_TRUE(fxBake(m, R"({"index":0,"attributes":0,"isLineTween":true},{"index":10,"attributes":1,"isLineTween":true})", 15));
  float expected = 0.0f;
  for (int f = 1; f <= 10; ++f) {
    expected += 0.1f;
    EXPECT_EQ(m.values[f], expected) << f;
  }
  for (int f = 11; f <= 15; ++f) EXPECT_EQ(m.values[f], m.values[10]);

  // A linear key before a curved one is a line; the curved key's right handle shapes
  // the next segment.
  MotionArchetype mixed;
  ASSERT_TRUE(fxBake(mixed,
                     R"({"index":0,"attributes":0,"isLineTween":true},)"
                     R"({"index":10,"attributes":10,"isLineTween":false,"LX":-9,"LY":9,"RX":0,"RY":0},)"
                     R"({"index":20,"attributes":20,"isLineTween":false})",
                     20));
  EXPECT_FLOAT_EQ(mixed.values[5], 5.0f);
  EXPECT_NEAR(mixed.values[15], 15.0f, 0.01f);
}

TEST(FxMotionArchetypeTest, CurvesSolveTheFrameParameter) {
  MotionArchetype eased;
  ASSERT_TRUE(fxBake(eased, R"({"index":0,"attributes":0,"isLineTween":false},{"index":10,"attributes":10,"isLineTween":false})", 10));
  EXPECT_NEAR(eased.values[5], 5.0f, 0.01f);
  EXPECT_LT(eased.values[1], 1.0f);  // eases in
  EXPECT_NEAR(eased.values[10], 10.0f, 1e-4f);

  // Handles at a third and two thirds make the cubic term vanish: t = f / 3.
  MotionArchetype thirds;
  ASSERT_TRUE(fxBake(thirds,
                     R"({"index":0,"attributes":0,"isLineTween":false,"RX":1,"RY":0},)"
                     R"({"index":3,"attributes":3,"isLineTween":false,"LX":-1,"LY":0})",
                     3));
  for (int f = 0; f <= 3; ++f) {
    const float t = f / 3.0f;
    const float expected = 9.0f * t * t - 6.0f * t * t * t;  // y control points 0, 0, 3, 3
    EXPECT_NEAR(thirds.values[f], expected, 1e-4f) << f;
  }
}

TEST(FxMotionArchetypeTest, KeyIndicesOutsideTheTable) {
  MotionArchetype same;
  ASSERT_TRUE(fxBake(same,
                     R"({"index":4,"attributes":1,"isLineTween":true},{"index":4,"attributes":3,"isLineTween":true},)"
                     R"({"index":6,"attributes":5,"isLineTween":true})",
                     8));
  EXPECT_EQ(same.values[4], 1.0f);   // the equal index fills nothing
  EXPECT_EQ(same.values[5], 2.0f);   // but starts the next segment: step (5 - 3) / 2
  EXPECT_EQ(same.values[8], 3.0f);

  MotionArchetype clipped;
  ASSERT_TRUE(fxBake(clipped, R"({"index":-3,"attributes":0,"isLineTween":true},{"index":100000,"attributes":8,"isLineTween":true})", 4));
  ASSERT_EQ(clipped.values.size(), 5u);
  EXPECT_EQ(clipped.values[4], 8.0f);
  EXPECT_EQ(clipped.lastKeyIndex, 4);
}

TEST(FxMotionArchetypeTest, MalformedMotionsFail) {
  const struct {
    const char* keys;
    const char* type;
    int maxKeyFrame;
  } cases[] = {
      {"", "X", 5},                                                  // no key frames
      {R"({"index":1,"isLineTween":true})", "Wobble", 5},           // unknown type
      {R"({"index":1.5,"isLineTween":true})", "X", 5},              // index not an integer
      {R"({"index":1})", "X", 5},                                    // no isLineTween
      {R"({"index":1,"isLineTween":true},7)", "X", 5},              // key not an object
      {R"({"index":1,"isLineTween":true})", "X", -1},               // negative maxKeyFrame
      {R"({"index":1,"isLineTween":true})", "X", 18001},            // above the limit
  };
  for (const auto& c : cases) {
    MotionArchetype m;
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(fxBake(m, c.keys, c.maxKeyFrame, c.type)) << c.keys << " " << c.type;
    ::testing::internal::GetCapturedStdout();
  }
  MotionArchetype longest;
  EXPECT_TRUE(fxBake(longest, R"({"index":1,"isLineTween":true})", 18000, "DownRadius"));
  EXPECT_EQ(longest.type, 21);
}

TEST(FxMotionArchetypeTest, FrameWithoutARootKeepsThePreviousParameter) {
  // (t - 2)(t - 3)(t - 4): three real roots, none in [0, 1].
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(fx::solveMotionParameter(1.0f, -9.0f, 26.0f, -24.0f, 0.25f), 0.25f);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("erorr: 2.000000, 4.000000, 3.000000"), std::string::npos) << out;
  // (t - 0.5)(t - 3)(t - 4) has one in range.
  EXPECT_NEAR(fx::solveMotionParameter(1.0f, -7.5f, 15.5f, -6.0f, 0.25f), 0.5f, 1e-3f);
  // Without a cubic term: the quadratic (t^2 - 0.25) or the line (2t - 1).
  EXPECT_FLOAT_EQ(fx::solveMotionParameter(0.0f, 1.0f, 0.0f, -0.25f, 0.0f), 0.5f);
  EXPECT_FLOAT_EQ(fx::solveMotionParameter(0.0f, 0.0f, 2.0f, -1.0f, 0.0f), 0.5f);
  EXPECT_EQ(fx::solveMotionParameter(0.0f, 0.0f, 0.0f, -1.0f, 0.75f), 0.75f);
}

}  // namespace
}  // namespace gx::test
