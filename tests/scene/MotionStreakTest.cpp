// Motion streak driven with fixed frame steps: recording, ageing, the strip's
// geometry and the refused fades.
#include <GLES2/gl2.h>

#include <cmath>

#include "base/Scheduler.h"
#include "scene/MotionStreak.h"
#include "DrawnNodeTestSupport.h"

namespace gx::test {
namespace {

// Fixed frame steps drive motion streaks, whose recorded points, vertex arrays, batch counts and
// pixels are then checked. A test obtains an entered streak, moves it, and calls step(), which
// ticks the director's scheduler; recording and ageing both happen in that tick. A new position
// therefore shows in the point arrays after the next step, not at once. Streaks noted in entered_
// are taken out of the running state when the test ends.
class MotionStreakTest : public DrawnNodeTest {
 protected:
  // A running streak (its per-frame update is live).
  MotionStreak* streak(float fade, float minSeg, float stroke) {
    MotionStreak* s = MotionStreak::create(fade, minSeg, stroke, Color3B(10, 20, 30), makeTexture("streak", 4, 4));
    EXPECT_NE(s, nullptr);
    s->onEnter();
    // Noted here so that TearDown can pair the onEnter above with an onExit.
    entered_.push_back(s);
    return s;
  }
  void TearDown() override {
    // Must come before the base teardown, so the streaks leave while the base fixture is still set
    // up.
    for (MotionStreak* s : entered_) s->onExit();
    DrawnNodeTest::TearDown();
  }
  void step(float delta = 1.0f / 60) { director->getScheduler()->update(delta); }
  int64_t drawCalls(Node* node) {
    // Clearing first makes the returned count cover this single render.
    director->getRenderer()->clearDrawStats();
    renderNode(node);
    return director->getRenderer()->getDrawnBatches();
  }
  std::vector<MotionStreak*> entered_;
};

TEST_F(MotionStreakTest, NothingHappensBeforeAPositionIsSet) {
  MotionStreak* s = streak(0.5f, 2, 4);
  EXPECT_EQ(s->getMaxPoints(), 32u);
  for (int i = 0; i < 5; ++i) step();
  EXPECT_EQ(s->getPointCount(), 0u);
  EXPECT_EQ(drawCalls(s), 0);
}

TEST_F(MotionStreakTest, MinimumSegmentFromTheStroke) {
  // The getter returns a square: a minimum of 3 reads back as 9. With -1 the length is taken from
  // the stroke, here a fifth of 10, so 2 reads back as 4.
  EXPECT_FLOAT_EQ(streak(1, -1, 10)->getMinSeg(), 4);
  EXPECT_FLOAT_EQ(streak(1, 3, 10)->getMinSeg(), 9);
}

TEST_F(MotionStreakTest, AStillStreakKeepsOnePointAndDrawsNothing) {
  MotionStreak* s = streak(1, 2, 4);
  s->setPosition(5, 5);
  for (int i = 0; i < 5; ++i) step();
  EXPECT_EQ(s->getPointCount(), 1u);
  // One point spans no strip, so no batch is submitted.
  EXPECT_EQ(drawCalls(s), 0);
  // The node itself never moves; only the streak position does.
  EXPECT_FLOAT_EQ(s->Node::getPosition().x, 0);
  EXPECT_FLOAT_EQ(s->getPosition().x, 5);

  // A jump of 45 units is past the minimum of 2, so a second point is recorded and the strip can
  // be drawn.
  s->setPositionX(50);
  step();
  EXPECT_EQ(s->getPointCount(), 2u);
  EXPECT_EQ(drawCalls(s), 1);
}

TEST_F(MotionStreakTest, OneUnitPerFrameRecordsEveryOtherFrame) {
  MotionStreak* s = streak(1, 2, 4);
  // The distance is measured from the last recorded point. Frame 1 is 1 unit away and is skipped;
  // frame 2 is exactly 2 away and is recorded, so a distance equal to the minimum counts.
  const unsigned expected[] = {1, 1, 2, 2, 3, 3, 4};
  for (int frame = 0; frame < 7; ++frame) {
    s->setPosition(static_cast<float>(frame), 0);
    step();
    EXPECT_EQ(s->getPointCount(), expected[frame]) << "frame " << frame;
  }
}

TEST_F(MotionStreakTest, AlphaFallsWithTheFade) {
  MotionStreak* s = streak(1, 2, 4);
  s->setPosition(1, 1);
  // A zero step records the point without ageing it, so the steps below start from a full life.
  step(0.0f);
  // The remaining life times 255, truncated: 0.75 gives 191.25, 0.5 gives 127.5 and 0.25 gives
  // 63.75.
  const int alphas[] = {191, 127, 63};
  for (int alpha : alphas) {
    step(0.25f);
    ASSERT_EQ(s->getPointCount(), 1u);
    EXPECT_EQ(s->getColorPointer()[3], alpha);
    // A point has two vertices of four colour bytes, so bytes 3 and 7 are their alphas.
    EXPECT_EQ(s->getColorPointer()[7], alpha);
  }
  // The fourth step ends the point; the still streak records a fresh one.
  step(0.25f);
  ASSERT_EQ(s->getPointCount(), 1u);
  EXPECT_FLOAT_EQ(s->getPointState()[0], 1);
  EXPECT_EQ(s->getColorPointer()[3], 255);
  EXPECT_EQ(s->getColorPointer()[0], 10);
}

TEST_F(MotionStreakTest, AFullPathWaitsForAPointToDie) {
  MotionStreak* s = streak(1, 2, 4);
  const unsigned max = s->getMaxPoints();
  float x = 0;
  for (unsigned i = 0; i < max + 3; ++i) {
    s->setPosition(x += 10, 0);
    // Steps of a millisecond let the path fill up before any point dies. Points start at x = 10,
    // so the last one accepted lies at 10 * max and the three later moves are refused.
    step(0.001f);
  }
  ASSERT_EQ(s->getPointCount(), max);
  EXPECT_FLOAT_EQ(s->getPointVertexes()[max - 1].x, 10.0f * max) << "no point past the maximum";

  // Age the oldest point to its end: one leaves, the new one comes in.
  const float oldest = s->getPointState()[0];
  s->setPosition(x += 10, 0);
  step(oldest + 0.0001f);
  EXPECT_EQ(s->getPointCount(), max);
  EXPECT_FLOAT_EQ(s->getPointVertexes()[max - 1].x, x);
  EXPECT_FLOAT_EQ(s->getPointVertexes()[0].x, 20);
}

TEST_F(MotionStreakTest, StraightPathPutsTheStripHalfAStrokeAway) {
  for (bool fast : {true, false}) {
    SCOPED_TRACE(fast ? "fast" : "full");
    MotionStreak* s = streak(1, 2, 6);
    s->setFastMode(fast);
    for (int i = 0; i < 5; ++i) {
      s->setPosition(10.0f * i, 7);
      step();
    }
    ASSERT_EQ(s->getPointCount(), 5u);
    for (unsigned i = 0; i < 5; ++i) {
      const Vec2 a = s->getVertices()[2 * i], b = s->getVertices()[2 * i + 1];
      EXPECT_FLOAT_EQ(a.x, 10.0f * i);
      EXPECT_FLOAT_EQ(b.x, 10.0f * i);
      // Half of the stroke of 6 puts the pair at y = 4 and y = 10, which add up to 14.
      EXPECT_FLOAT_EQ(std::fabs(a.y - 7), 3) << "point " << i;
      EXPECT_FLOAT_EQ(a.y + b.y, 14) << "point " << i;
      EXPECT_FLOAT_EQ(a.y, s->getVertices()[0].y) << "the same side all along";
    }
    // Four floats per point, so this is the second coordinate of point 4's first vertex: its index
    // over the point count.
    EXPECT_FLOAT_EQ(s->getTexCoords()[4 * 4 + 1], 4.0f / 5);
  }
}

TEST_F(MotionStreakTest, TheStripDrawsFromItsOwnPointsWhateverBufferIsBound) {
  for (bool bufferLeftBound : {false, true}) {
    SCOPED_TRACE(bufferLeftBound);
    MotionStreak* s = MotionStreak::create(1, 1, 6, Color3B(255, 0, 0), makeTexture("streak", 4, 4));
    ASSERT_NE(s, nullptr);
    s->onEnter();
    entered_.push_back(s);
    for (int x : {0, 8, 16}) {
      s->setPosition(x, 8);
      step();
    }
    GLuint junk = 0;
    if (bufferLeftBound) {
      // While a buffer is bound, OpenGL ES reads a vertex pointer as an offset into it. A streak
      // that left this one bound would draw from these zeros.
      const float zeros[4] = {};
      glGenBuffers(1, &junk);
      glBindBuffer(GL_ARRAY_BUFFER, junk);
      glBufferData(GL_ARRAY_BUFFER, sizeof zeros, zeros, GL_STATIC_DRAW);
    }
    renderNode(s);
    if (junk) glDeleteBuffers(1, &junk);
    // The strip spans rows 5..11 of the 16 x 16 target; rows outside stay black.
    EXPECT_GT(context.pixel(8, 8).r, 150);
    EXPECT_EQ(context.pixel(8, 1).r, 0);
    EXPECT_EQ(context.pixel(8, 14).r, 0);
  }
}

TEST_F(MotionStreakTest, LineIntersection) {
  struct Case {
    // The points A, B, C and D as x, y pairs; t is the place along AB where the line CD meets it.
    // The last case meets at x = 3 with B at x = 2, giving 1.5: lines are intersected, not
    // segments.
    float a[8];
    bool crosses;
    float t;
  };
  const Case cases[] = {
      {{0, 0, 2, 0, 1, -1, 1, 1}, true, 0.5f},
      {{0, 0, 2, 0, 0, 1, 2, 1}, false, 0},   // parallel
      {{0, 0, 0, 0, 1, -1, 1, 1}, false, 0},  // A = B
      {{0, 0, 4, 4, 0, 4, 4, 0}, true, 0.5f},
      {{0, 0, 2, 0, 3, -1, 3, 1}, true, 1.5f},
  };
  for (const Case& c : cases) {
    float t = -7;
    EXPECT_EQ(vertexLineIntersect(c.a[0], c.a[1], c.a[2], c.a[3], c.a[4], c.a[5], c.a[6], c.a[7], &t), c.crosses);
    if (c.crosses) {
      EXPECT_NEAR(t, c.t, 1e-6);
    }
  }
}

TEST_F(MotionStreakTest, OpacityIsNotSupported) {
  MotionStreak* s = streak(1, 2, 4);
  s->setOpacity(200);
  // The setter has no effect and the getter reports 0, not the 200 just passed.
  EXPECT_EQ(s->getOpacity(), 0);
  s->setOpacityModifyRGB(true);
  EXPECT_FALSE(s->isOpacityModifyRGB());
}

TEST_F(MotionStreakTest, FadesThatAreNotPositiveAreRefused) {
  // NaN compares false with everything and infinity is above zero, so a bare "fade <= 0" test
  // would let both through.
  for (float fade : {0.0f, -1.0f, NAN, INFINITY})
    EXPECT_EQ(MotionStreak::create(fade, 2, 4, Color3B::WHITE, makeTexture("streak", 4, 4)), nullptr) << fade;
}

}  // namespace
}  // namespace gx::test
