// Background brushes drawn on llvmpipe: what they leave in the colour and depth
// buffers and in the GL state.
#include <GLES2/gl2.h>

#include <string>
#include <vector>

#include "base/Configuration.h"
#include "renderer/DrawPrimitives.h"
#include "renderer/GLApi.h"
#include "renderer/GLStateCache.h"
#include "renderer/Image.h"
#include "renderer/RenderState.h"
#include "scene/CameraBackgroundBrush.h"
#include "support/HeadlessGL.h"
#include "support/TempDir.h"
#include "SceneTestSupport.h"

namespace gx::test {
namespace {

// Draws camera background brushes into a 16 x 16 off-screen target and reads back the centre
// pixel. Colour is read directly, but depth is not: a test clears the target to red and a known
// depth, runs the brush, then draws a blue quad whose depth test reveals what the buffer holds.
// The sky box tests reuse this fixture and add six generated face pictures. GL state is part of
// the result too, so tests set it to a known value before a brush runs and query it afterwards.
constexpr int kBrushSize = 16;

class BrushPixelTest : public SceneTest {
 protected:
  BrushPixelTest() : context(kBrushSize, kBrushSize) {}

  // The assertion leaves SetUp when there is no context, so no GL call below runs without one. The
  // default viewport is stored after the base set-up and matches the target, as does the GL
  // viewport.
  void SetUp() override {
    ASSERT_TRUE(context.ok()) << context.error();
    gl::setApi(nullptr);
    GL::invalidateStateCache();
    RenderState::initialize();
    Configuration::getInstance()->gatherGPUInfo();
    SceneTest::SetUp();
    Camera::storeDefaultViewport(experimental::Viewport(0, 0, kBrushSize, kBrushSize));
    glViewport(0, 0, kBrushSize, kBrushSize);
  }
  // The context is a member and is destroyed only after TearDown returns, so everything here that
  // gives up GL resources still has a live context.
  void TearDown() override {
    DrawPrimitives::free();
    Camera::storeDefaultViewport(experimental::Viewport());
    SceneTest::TearDown();
    GLProgramCache::setEventDispatcher(nullptr);
    RenderState::finalize();
    GL::invalidateStateCache();
    Configuration::destroyInstance();
  }

  // Colour red everywhere, depth at the given value.
  void clearTo(float depth) {
    // glClear obeys both the scissor box and the depth mask. Left over from earlier drawing,
    // either one could keep part of the target or the whole depth buffer from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(1, 0, 0, 1);
    glClearDepthf(depth);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // A blue quad at window depth 0.5 through the depth test LESS: shows where the
  // depth buffer holds more than 0.5.
  void probeDepth() {
    // With both matrices at identity, the corners (-1, -1) and (1, 1) are clip coordinates and
    // span the whole target. Their z of 0 maps to window depth (0 + 1) / 2 = 0.5.
    director()->loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    director()->loadProjectionIdentityMatrix(0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Source times one plus destination times zero overwrites the pixel, so a passing probe leaves
    // pure blue.
    GL::blendFunc(GL_ONE, GL_ZERO);
    DrawPrimitives::drawSolidRect(Vec2(-1, -1), Vec2(1, 1), Color4F(0, 0, 1, 1));
    glDisable(GL_DEPTH_TEST);
  }
  Rgba centre() { return context.pixel(kBrushSize / 2, kBrushSize / 2); }

  HeadlessGL context;
};

const Rgba kRed{255, 0, 0, 255};
const Rgba kBlue{0, 0, 255, 255};

TEST_F(BrushPixelTest, DepthBrushResetsDepthAndLeavesColour) {
  Camera* camera = Camera::create();
  CameraBackgroundBrush* brush = camera->getBackgroundBrush();
  ASSERT_NE(brush, nullptr);
  EXPECT_EQ(brush->getBrushType(), CameraBackgroundBrush::BrushType::DEPTH);

  // Proves the probe before relying on it: 0.5 is not less than 0, so red stays, while 0.5 is less
  // than 1, so blue appears.
  clearTo(0);
  probeDepth();
  EXPECT_EQ(centre(), kRed) << "the probe fails against depth 0";
  clearTo(1);
  probeDepth();
  ASSERT_EQ(centre(), kBlue) << "and passes against depth 1";

  clearTo(0);
  glDisable(GL_DEPTH_TEST);
  // LEQUAL differs from the LESS that the probe left behind, so finding it again after the brush
  // shows that the caller's function survived.
  glDepthFunc(GL_LEQUAL);
  camera->clearBackground();
  EXPECT_EQ(centre(), kRed) << "colour untouched";
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST)) << "depth test restored";
  GLint func = 0;
  glGetIntegerv(GL_DEPTH_FUNC, &func);
  EXPECT_EQ(func, GL_LEQUAL);
  // The buffer held 0 before the brush ran, which would have rejected the probe. Blue therefore
  // means the brush wrote a depth above 0.5.
  probeDepth();
  EXPECT_EQ(centre(), kBlue) << "depth went back to the far plane";
}

TEST_F(BrushPixelTest, ColourBrushBlendsByAlphaAndResetsDepth) {
  // Alpha 0 makes the green invisible, so the red must survive while depth 1 is still written.
  CameraBackgroundBrush* clear = CameraBackgroundBrush::createColorBrush(Color4F(0, 1, 0, 0), 1);
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ(clear->getBrushType(), CameraBackgroundBrush::BrushType::COLOR);
  clearTo(0);
  clear->drawBackground(nullptr);
  EXPECT_EQ(centre(), kRed);
  probeDepth();
  EXPECT_EQ(centre(), kBlue);

  // Half blue over red gives about 0.5 * 255 = 127.5 in both channels; the tolerance absorbs
  // rounding.
  CameraBackgroundBrush* half = CameraBackgroundBrush::createColorBrush(Color4F(0, 0, 1, 0.5f), 1);
  clearTo(1);
  half->drawBackground(nullptr);
  const Rgba mixed = centre();
  EXPECT_NEAR(mixed.r, 128, 2);
  EXPECT_EQ(mixed.g, 0);
  EXPECT_NEAR(mixed.b, 127, 2);
}

class SkyBoxTest : public BrushPixelTest {
 protected:
  // One single-colour picture per face, in the order +X, -X, +Y, -Y, +Z, -Z.
  std::vector<std::string> faces() {
    // The six colours all differ, so the colour of the centre pixel identifies exactly one face.
    const Rgba colours[6] = {{255, 0, 0, 255},   {0, 255, 0, 255},   {0, 0, 255, 255},
                             {255, 255, 0, 255}, {0, 255, 255, 255}, {255, 0, 255, 255}};
    std::vector<std::string> paths;
    for (int f = 0; f < 6; ++f) {
      std::vector<unsigned char> pixels;
      for (int i = 0; i < 16; ++i) {
        pixels.insert(pixels.end(), {colours[f].r, colours[f].g, colours[f].b, colours[f].a});
      }
      Image* image = new Image();
      EXPECT_TRUE(image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), 4, 4, 8, false));
      paths.push_back(dir.path() + "face" + std::to_string(f) + ".png");
      EXPECT_TRUE(image->saveToFile(paths.back(), false));
      image->release();
    }
    return paths;
  }

  TempDir dir;
};

TEST_F(SkyBoxTest, ShowsTheFaceTheCameraLooksAtAndLeavesItsState) {
  const std::vector<std::string> p = faces();
  CameraBackgroundBrush* sky = CameraBackgroundBrush::createSkyboxBrush(p[0], p[1], p[2], p[3], p[4], p[5]);
  ASSERT_NE(sky, nullptr);
  EXPECT_EQ(sky->getBrushType(), CameraBackgroundBrush::BrushType::SKYBOX);
  // The centre pixel lies next to the view axis, so it samples the middle of the face ahead and
  // stays well away from the seams.
  Camera* camera = Camera::createPerspective(60, 1, 1, 100);
  camera->setPosition3D(Vec3(5, 6, 7));  // the sky does not move with the camera
  struct Case {
    Vec3 rotation;
    Rgba expected;
  };
  const Case cases[] = {
      {Vec3(0, 0, 0), {255, 0, 255, 255}},    // looks along -Z
      {Vec3(0, 180, 0), {0, 255, 255, 255}},  // +Z
      {Vec3(0, 90, 0), {0, 255, 0, 255}},     // -X
      {Vec3(0, -90, 0), {255, 0, 0, 255}},    // +X
      {Vec3(90, 0, 0), {0, 0, 255, 255}},     // +Y
      {Vec3(-90, 0, 0), {255, 255, 0, 255}},  // -Y
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<float>{c.rotation.x, c.rotation.y}));
    camera->setRotation3D(c.rotation);
    clearTo(1);
    // Blending is switched on before every draw so that the check after the loop can show that the
    // brush turned it off.
    glEnable(GL_BLEND);
    sky->drawBackground(camera);
    EXPECT_EQ(centre(), c.expected);
  }
  GLint func = 0;
  glGetIntegerv(GL_DEPTH_FUNC, &func);
  EXPECT_EQ(func, GL_ALWAYS);
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  // The brush leaves culling on and the depth function at ALWAYS, so the test undoes both itself.
  glDisable(GL_CULL_FACE);
  glDepthFunc(GL_LESS);
}

TEST_F(SkyBoxTest, DeactivatedDrawsNothingAndIsInvalid) {
  const std::vector<std::string> p = faces();
  auto* sky = CameraBackgroundSkyBoxBrush::create(p[0], p[1], p[2], p[3], p[4], p[5]);
  ASSERT_NE(sky, nullptr);
  Camera* camera = Camera::create();
  camera->setBackgroundBrush(sky);
  EXPECT_TRUE(camera->isBrushValid());
  // An inactive sky box makes the camera report its brush as invalid, and clearBackground then
  // leaves the red in place.
  sky->setActived(false);
  EXPECT_FALSE(camera->isBrushValid());
  clearTo(1);
  camera->clearBackground();
  EXPECT_EQ(centre(), kRed);
  EXPECT_EQ(CameraBackgroundSkyBoxBrush::create("missing", p[1], p[2], p[3], p[4], p[5]), nullptr);
}

}  // namespace
}  // namespace gx::test
