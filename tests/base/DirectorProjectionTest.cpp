/*
 * Checks the director's GL defaults, projections, coordinate conversions and matrix stacks,
 * reading pixels and GL state back from a headless context. Giving the director a view sets its
 * window size, from which the projections and conversions are worked out. The fixture therefore
 * leaves that step to the tests, and some run without a view on purpose. Positions are checked by
 * sending window points through the director's current matrices, so a test must set its projection
 * before it converts anything.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "base/Color.h"
#include "base/Director.h"
#include "base/Touch.h"
#include "base/Vec4.h"
#include "renderer/GLStateCache.h"
#include "DirectorDoubles.h"
#include "support/HeadlessGL.h"
#include "support/TestGLView.h"

namespace gx {
namespace {

using testing::Journal;

// The director with its own plain-GL back end over a headless context.
class DirectorProjectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gl_.ok()) << gl_.error();
    GL::invalidateStateCache();  // a fresh context: nothing the cache remembers is set
    view_ = new testing::TestGLView(Size(960, 640));
    director_ = Director::getInstance();
  }
  void TearDown() override {
    if (director_) director_->release();
    view_->release();
  }

  // Sends a window point at z = 0 through the director's combined transform and returns its clip
  // position. The division by w matters for the 3D projection, where w is not 1.
  Vec2 clipOf(float x, float y) {
    Mat4 clip;
    director_->computeClipTransform(&clip);
    Vec4 out;
    clip.transformVector(Vec4(x, y, 0, 1), &out);
    return Vec2(out.x / out.w, out.y / out.w);
  }

  // Smaller than the 960 by 640 window, so the pixels read back have to lie within the first 64
  // columns and rows.
  test::HeadlessGL gl_{64, 64};
  testing::TestGLView* view_ = nullptr;
  Director* director_ = nullptr;
};

TEST_F(DirectorProjectionTest, AdoptingTheViewSetsGLDefaultsAndFramesClearToTheClearColour) {
  director_->setOpenGLView(nullptr);  // no view was ever given: nothing happens
  EXPECT_EQ(director_->getOpenGLView(), nullptr);
  EXPECT_EQ(director_->getWinSize(), Size::ZERO);

  director_->setOpenGLView(view_);
  EXPECT_EQ(director_->getWinSize(), Size(960, 640));
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  GLint src = 0, dst = 0;
  glGetIntegerv(GL_BLEND_SRC_RGB, &src);
  glGetIntegerv(GL_BLEND_DST_RGB, &dst);
  // Source factor one with one minus source alpha is the blending for colours already multiplied
  // by their alpha.
  EXPECT_EQ(src, GL_ONE);
  EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(view_->viewport[2], 960);
  EXPECT_EQ(view_->viewport[3], 640);

  // Frames clear even with no scene running. Using two colours in turn shows that the second frame
  // really cleared again and did not keep the first result.
  director_->setClearColor(Color4F(0, 1, 0, 1));
  director_->mainLoop(1.0f / 60);
  EXPECT_EQ(gl_.pixel(10, 10), (test::Rgba{0, 255, 0, 255}));
  director_->setClearColor(Color4F(1, 0, 0, 1));
  director_->mainLoop(1.0f / 60);
  EXPECT_EQ(gl_.pixel(40, 40), (test::Rgba{255, 0, 0, 255}));

  // Both setters change the GL state at once, without waiting for a frame.
  director_->setDepthTest(true);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  director_->setAlphaBlending(false);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(DirectorProjectionTest, TwoDimensionalProjectionMapsTheWindowOntoClipSpace) {
  director_->setOpenGLView(view_);
  Journal journal;
  testing::listenToDirectorEvents(director_, &journal);
  director_->setProjection(Director::Projection::_2D);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"director_projection_changed"}));
  EXPECT_EQ(director_->getProjection(), Director::Projection::_2D);

  // The window's corners must land on the corners of clip space: (0, 0) on (-1, -1) and (960, 640)
  // on (1, 1).
  const Vec2 low = clipOf(0, 0), high = clipOf(960, 640);
  EXPECT_NEAR(low.x, -1, 1e-6);
  EXPECT_NEAR(low.y, -1, 1e-6);
  EXPECT_NEAR(high.x, 1, 1e-6);
  EXPECT_NEAR(high.y, 1, 1e-6);
  // Setting the 2D projection leaves an exact identity on the model-view stack, compared here
  // element by element.
  const Mat4& modelView = director_->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(modelView.m[i], Mat4::IDENTITY.m[i]);

  // Screen points count y downwards from the top and GL points upwards from the bottom, so y = 0
  // becomes 640.
  const Vec2 top = director_->convertToGL(Vec2(0, 0));
  EXPECT_NEAR(top.x, 0, 1e-3);
  EXPECT_NEAR(top.y, 640, 1e-3);
}

TEST_F(DirectorProjectionTest, ThreeDimensionalProjectionPutsTheEyeSoTheWindowFillsTheView) {
  director_->setOpenGLView(view_);
  director_->setProjection(Director::Projection::_3D);
  // Half the window height over the tangent of 30 degrees: 320 / 0.57735 = 554.256. From there a
  // 60 degree view just spans the window's height.
  EXPECT_NEAR(director_->getZEye(), 554.256f, 1e-3);
  // The plane z = 0 still spans clip space from corner to corner.
  const Vec2 low = clipOf(0, 0), high = clipOf(960, 640);
  EXPECT_NEAR(low.x, -1, 1e-4);
  EXPECT_NEAR(low.y, -1, 1e-4);
  EXPECT_NEAR(high.x, 1, 1e-4);
  EXPECT_NEAR(high.y, 1, 1e-4);
}

TEST_F(DirectorProjectionTest, ConvertingToGLAndBackReturnsThePoint) {
  director_->setOpenGLView(view_);
  // Opposite corners, the centre, a point off the diagonal and one with fractions, so that swapped
  // axes or rounding would show.
  const Vec2 points[] = {{0, 0}, {960, 640}, {480, 320}, {100, 600}, {12.5f, 7.25f}};
  for (auto projection : {Director::Projection::_2D, Director::Projection::_3D}) {
    director_->setProjection(projection);
    for (const Vec2& p : points) {
      SCOPED_TRACE(::testing::PrintToString(static_cast<int>(projection)) + " " +
                   std::to_string(p.x) + "," + std::to_string(p.y));
      const Vec2 back = director_->convertToUI(director_->convertToGL(p));
      EXPECT_NEAR(back.x, p.x, 0.01);
      EXPECT_NEAR(back.y, p.y, 0.01);
    }
  }
}

TEST_F(DirectorProjectionTest, TouchLocationsFollowTheTouchAndEveryChangeOfTheMatrices) {
  director_->setOpenGLView(view_);
  director_->setProjection(Director::Projection::_2D);
  Touch* touch = new Touch();
  touch->setTouchInfo(1, 100, 600);
  // The second call moves the first point into the previous place: the touch is now at (120, 590)
  // and was at (100, 600).
  touch->setTouchInfo(1, 120, 590);
  // The kept points are the conversions under the matrices of the moment (convertToUI
  // works them out afresh).
  auto expectConverted = [&](const char* when) {
    SCOPED_TRACE(when);
    const Vec2 location = touch->getLocation(), previous = touch->getPreviousLocation();
    // Exact equality works because both sides are the same calculation under the same matrices; a
    // point kept from before a matrix change would differ.
    EXPECT_EQ(location, director_->convertToGL(Vec2(120, 590)));
    EXPECT_EQ(previous, director_->convertToGL(Vec2(100, 600)));
    EXPECT_NEAR(director_->convertToUI(location).x, 120, 0.01);
    EXPECT_NEAR(director_->convertToUI(location).y, 590, 0.01);
    EXPECT_NEAR(director_->convertToUI(previous).y, 600, 0.01);
  };
  // 640 - 590 = 50, a fixed number to start from that does not rely on convertToGL.
  EXPECT_NEAR(touch->getLocation().y, 50, 1e-3);
  expectConverted("2D");
  director_->setProjection(Director::Projection::_3D);
  expectConverted("3D");
  Mat4 shift;
  Mat4::createTranslation(30, -20, 0, &shift);
  // Changes the matrices without touching the projection, so a touch that watched only for
  // projection changes would return an old point.
  director_->multiplyMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, shift);
  expectConverted("model-view moved");
  director_->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  director_->loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  expectConverted("pushed identity");
  // The shifted matrix is back on top, so points kept for the identity are out of date again.
  director_->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  expectConverted("popped");
  touch->setTouchInfo(1, 130, 580);
  EXPECT_EQ(touch->getLocation(), director_->convertToGL(Vec2(130, 580)));
  EXPECT_EQ(touch->getPreviousLocation(), director_->convertToGL(Vec2(120, 590)));
  touch->release();
  director_->resetMatrixStack();
}

TEST_F(DirectorProjectionTest, ZeroWindowSizeLeavesTheProjectionAlone) {
  Journal journal;
  testing::listenToDirectorEvents(director_, &journal);
  // No view was given, so the window size is zero. The call leaves the mode at 3D and sends no
  // event.
  director_->setProjection(Director::Projection::_2D);
  EXPECT_EQ(director_->getProjection(), Director::Projection::_3D);
  EXPECT_TRUE(journal.lines.empty());
}

TEST_F(DirectorProjectionTest, MatrixStacks) {
  Mat4 shift;
  Mat4::createTranslation(5, 6, 7, &shift);
  Mat4 scale;
  Mat4::createScale(2, 2, 2, &scale);
  const auto modelView = MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW;
  // A value that names none of the stacks.
  const auto unknown = static_cast<MATRIX_STACK_TYPE>(7);

  director_->loadMatrix(modelView, shift);
  director_->pushMatrix(modelView);
  // Multiplying on the right scales first and shifts after, so the x shift in element 12 stays 5;
  // the other order would make it 10.
  director_->multiplyMatrix(modelView, scale);
  Mat4 expected = shift;
  expected.multiply(scale);
  EXPECT_EQ(director_->getMatrix(modelView).m[0], expected.m[0]);
  EXPECT_EQ(director_->getMatrix(modelView).m[12], 5);
  director_->popMatrix(modelView);
  // Back to the plain shift, whose diagonal is 1 where the scaled copy had 2.
  EXPECT_EQ(director_->getMatrix(modelView).m[0], 1);

  // Type 7 reads the model-view top and changes nothing.
  EXPECT_EQ(director_->getMatrix(unknown).m[12], 5);
  director_->pushMatrix(unknown);
  director_->loadMatrix(unknown, scale);
  director_->multiplyMatrix(unknown, scale);
  director_->popMatrix(unknown);
  EXPECT_EQ(director_->getMatrix(modelView).m[12], 5);
  // A scale of 2 written to either of the other stacks by the calls above would show here.
  EXPECT_EQ(director_->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_TEXTURE).m[0], 1);
  EXPECT_EQ(director_->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION).m[0], 1);

  director_->initProjectionMatrixStack(3);
  EXPECT_EQ(director_->getProjectionMatrixStackCount(), 3u);
  director_->loadProjectionMatrix(shift, 2);
  // The push copies the top, the identity overwrites that copy, and the pop brings back the shift
  // with its 5. Stack 0 must not notice any of it.
  director_->pushProjectionMatrix(2);
  director_->loadProjectionIdentityMatrix(2);
  EXPECT_EQ(director_->getProjectionMatrix(2).m[12], 0);
  director_->popProjectionMatrix(2);
  EXPECT_EQ(director_->getProjectionMatrix(2).m[12], 5);
  EXPECT_EQ(director_->getProjectionMatrix(0).m[12], 0);
  director_->loadProjectionMatrix(shift, 9);  // beyond the list: ignored

  // Returns to a single projection stack and an identity model-view, whatever was loaded before.
  director_->resetMatrixStack();
  EXPECT_EQ(director_->getProjectionMatrixStackCount(), 1u);
  EXPECT_EQ(director_->getMatrix(modelView).m[12], 0);
}

TEST_F(DirectorProjectionTest, ProjectionStackCountIsCutToTheMultiViewMatrices) {
  // A requested count, the count that must result, and whether the cut has to be logged. Four
  // passes unchanged and five becomes four; the huge values show that the cut comes before any
  // memory is taken for the list.
  struct Case {
    size_t asked;
    size_t made;
    bool logged;
  } cases[] = {
      {0, 0, false},
      {4, 4, false},
      {5, 4, true},
      {size_t(1) << 40, 4, true},
      {SIZE_MAX, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    ::testing::internal::CaptureStdout();
    director_->initProjectionMatrixStack(c.asked);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(director_->getProjectionMatrixStackCount(), c.made);
    // Works both ways: a cut must name the method in the output, and a count within the limit must
    // stay silent.
    EXPECT_EQ(out.find("initProjectionMatrixStack") != std::string::npos, c.logged) << out;
    // With no stacks made, c.made - 1 would wrap round to the largest size_t, so the zero case
    // skips this. Otherwise the last stack must start as an identity.
    if (c.made) {
      const Mat4& top = director_->getProjectionMatrix(c.made - 1);
      EXPECT_EQ(std::memcmp(top.m, Mat4::IDENTITY.m, sizeof(top.m)), 0);
    }
  }
  director_->resetMatrixStack();
}

}  // namespace
}  // namespace gx
