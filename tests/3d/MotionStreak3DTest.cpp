// 3D motion streak with fixed frame steps: capacity, growth, fading, colours and
// the strip's place on llvmpipe.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <cmath>
#include <limits>
#include <vector>

#include "3d/MotionStreak3D.h"
#include "renderer/Texture2D.h"

#include "Sprite3DFixture.h"

namespace gx::test {
namespace {

// Moves a streak's head and steps its time by hand, then checks the points, colours and vertices
// it keeps and the pixels it draws. Each update ages the points already there and may add one at
// the head, so the order of setPosition3D, update and draw decides what a test sees.
class MotionStreak3DTest : public Sprite3DTest {
 protected:
  Texture2D* white() {
    const std::vector<unsigned char> texels(4 * 4 * 4, 255);
    auto* t = new Texture2D();
    EXPECT_TRUE(t->initWithData(texels.data(), texels.size(), PixelFormat::RGBA8888, 4, 4, Size(4, 4)));
    t->autorelease();
    return t;
  }
  MotionStreak3D* streak(float fade, float minSeg, float stroke) {
    MotionStreak3D* s = MotionStreak3D::create(fade, minSeg, stroke, Color3B(255, 0, 0), white());
    EXPECT_NE(s, nullptr);
    return s;
  }
  int64_t drawCalls(MotionStreak3D* s) {
    // The counters are cleared first, so the result covers this one draw; 0 means nothing was
    // drawn.
    renderer.clearDrawStats();
    s->draw(&renderer, Mat4::IDENTITY, 0);
    renderer.render();
    return renderer.getDrawnBatches();
  }
};

TEST_F(MotionStreak3DTest, PointsGrowAgeAndFade) {
  const float dt = 1.0f / 60;
  MotionStreak3D* s = streak(0.5f, 0, 2);
  EXPECT_EQ(32u, s->getMaxPoints());
  EXPECT_FLOAT_EQ(2, s->getFadeDelta());
  s->update(dt);
  EXPECT_EQ(0u, s->getPointCount()) << "no head position yet";
  s->setPosition3D(Vec3(1, 2, 3));
  for (unsigned i = 1; i <= 3; ++i) {
    s->update(dt);
    EXPECT_EQ(i, s->getPointCount()) << "a still head adds a point a frame with no minimum";
    // A point has two vertices of two floats, so its t is at p * 4 + 1. With 3 points the values
    // are 0, 1/3 and 2/3.
    for (unsigned p = 0; p < i; ++p) EXPECT_FLOAT_EQ(p * (1.0f / i), s->getTexCoords()[p * 4 + 1]);
  }
  // Capacity holds with a frame step short enough that nothing dies.
  for (int i = 0; i < 40; ++i) s->update(0.0001f);
  // 3 + 40 points were offered, and the loop cost each at most 40 x 0.0001 x 2 = 0.008 of its
  // life, so it is the capacity that holds the count at 32.
  EXPECT_EQ(32u, s->getPointCount());

  // Given -1, the streak supplies a minimum of its own, 4 for this stroke of 10.
  EXPECT_FLOAT_EQ(4, streak(1, -1, 10)->getMinSeg());

  // A still head with a positive minimum keeps one point; it fades out over
  // 1 / fadeDelta s of updates (then the head is taken again) and never draws.
  MotionStreak3D* still = streak(0.5f, 1, 2);
  still->setPosition3D(Vec3(0, 0, 0));
  still->update(0.1f);
  still->update(0.1f);
  EXPECT_EQ(1u, still->getPointCount());
  // Life falls by 2 a second: 0.2 went in the second update and 0.7 goes now. The 0.1 left gives
  // 25.5, stored as 25.
  still->update(0.35f);
  EXPECT_EQ(1u, still->getPointCount());
  EXPECT_EQ(25, still->getColorPointer()[3]) << "a tenth of its life left";
  EXPECT_EQ(0, drawCalls(still));
  still->update(0.1f);
  EXPECT_EQ(1u, still->getPointCount());
  EXPECT_EQ(255, still->getColorPointer()[3]) << "faded out; the head is a new point";
  EXPECT_EQ(0, drawCalls(still));
}

TEST_F(MotionStreak3DTest, ColoursOpacityAndRefusedFades) {
  MotionStreak3D* s = streak(1, 0, 2);
  s->setPosition3D(Vec3(0, 0, 0));
  s->update(0.5f);
  // With a fade of 1 the first point loses 0.25 here, and 255 x 0.75 = 191.25 is stored as 191.
  s->update(0.25f);
  ASSERT_EQ(2u, s->getPointCount());
  const uint8_t* colors = s->getColorPointer();
  EXPECT_EQ(191, colors[3]) << "the older point's alpha follows its life (0.75)";
  // Tinting rewrites the colour of existing points but leaves their alpha; colors[11], the first
  // alpha of the newer point, stays 255.
  s->tintWithColor(Color3B(1, 2, 3));
  const uint8_t want[8] = {1, 2, 3, 191, 1, 2, 3, 191};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(want[i], colors[i]) << i;
  EXPECT_EQ(255, colors[11]);

  s->setOpacity(100);
  EXPECT_EQ(0, s->getOpacity());
  s->setPosition(Vec2(4, 5));
  EXPECT_FLOAT_EQ(4, s->getPosition().x);
  EXPECT_FLOAT_EQ(0, s->Node::getPosition().x) << "the node stays at the origin";

  for (float fade : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 1e30f})
    EXPECT_EQ(nullptr, MotionStreak3D::create(fade, 0, 2, Color3B(), white())) << fade;
}

TEST_F(MotionStreak3DTest, StripLiesHalfAStrokeAlongTheSweepAxis) {
  // With a GL_ARRAY_BUFFER bound, GL ES 2 takes a vertex pointer as an offset into that buffer.
  // The strip must come out the same whether or not one was left bound.
  for (bool bufferLeftBound : {false, true}) {
    SCOPED_TRACE(bufferLeftBound);
    MotionStreak3D* s = streak(1, 0, 0.5f);
    for (float x : {-0.9f, 0.0f, 0.9f}) {
      s->setPosition3D(Vec3(x, 0, 0));
      s->update(0.01f);
    }
    ASSERT_EQ(3u, s->getPointCount());
    // Vertices 4 and 5 are the two sides of the third point, each half of the 0.5 stroke from the
    // path.
    EXPECT_FLOAT_EQ(0.25f, s->getVertices()[4].y);
    EXPECT_FLOAT_EQ(-0.25f, s->getVertices()[5].y);

    director->loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
    renderer.initGLView();
    glViewport(0, 0, 64, 64);
    glClearColor(0.2f, 0.2f, 0.2f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    GLuint junk = 0;
    if (bufferLeftBound) {
      const float bytes[4] = {};
      glGenBuffers(1, &junk);
      glBindBuffer(GL_ARRAY_BUFFER, junk);
      glBufferData(GL_ARRAY_BUFFER, sizeof bytes, bytes, GL_STATIC_DRAW);
    }
    renderer.clearDrawStats();
    s->draw(&renderer, Mat4::IDENTITY, 0);
    renderer.render();
    EXPECT_EQ(1, renderer.getDrawnBatches());
    // Three points with two vertices each.
    EXPECT_EQ(6, renderer.getDrawnVertices());
    if (junk) glDeleteBuffers(1, &junk);

    // y ±0.25 in clip space is rows 24..40 of 64.
    const Rgba inside = context.pixel(50, 32);
    EXPECT_GT(inside.r, 150);
    EXPECT_LT(inside.g, 40);
    for (int row : {26, 38}) EXPECT_GT(context.pixel(50, row).r, 150) << row;
    // These rows lie just outside the strip and keep the clear colour, 0.2 x 255 = 51.
    for (int row : {21, 43}) EXPECT_EQ(51, context.pixel(50, row).r) << row;
  }
}

}  // namespace
}  // namespace gx::test
