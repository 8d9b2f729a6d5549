// Skybox on llvmpipe: a six-colour cube seen through a perspective camera, and the
// GL state it leaves.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <string>
#include <vector>

#include "3d/Skybox.h"
#include "base/AutoreleasePool.h"
#include "base/Configuration.h"
#include "renderer/Image.h"
#include "renderer/RenderState.h"
#include "scene/Camera.h"

#include "Sprite3DFixture.h"

namespace gx::test {
namespace {

// Draws a skybox whose faces each have one flat colour into a 64 by 64 framebuffer and tells from
// a pixel's colour which face is seen there. Each test writes the six pictures to the temporary
// directory, builds a sky from their paths, renders it through the visiting camera and reads
// pixels back. Drawing leaves face culling on and the depth function changed, so tests that draw a
// complete sky put both back at the end.
class SkyboxTest : public Sprite3DTest {
 protected:
  void SetUp() override {
    Sprite3DTest::SetUp();
    renderer.initGLView();
  }
  void TearDown() override {
    // The visiting camera is a bare pointer to an autoreleased camera, so it is reset before the
    // base class clears the pool.
    Camera::setVisitingCamera(nullptr);
    Sprite3DTest::TearDown();
  }
  // One single-colour picture per face, in the order +X, -X, +Y, -Y, +Z, -Z.
  std::vector<std::string> faces() {
    std::vector<std::string> paths;
    for (int f = 0; f < 6; ++f) {
      std::vector<unsigned char> pixels;
      // Sixteen opaque pixels of four bytes fill the 4 by 4 picture. Being flat, it gives the same
      // colour wherever it is sampled, whatever the filtering.
      for (int i = 0; i < 16; ++i) pixels.insert(pixels.end(), {kColours[f].r, kColours[f].g, kColours[f].b, 255});
      Image* image = new Image();
      EXPECT_TRUE(image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), 4, 4, 8, false));
      paths.push_back(dir.path() + "face" + std::to_string(f) + ".png");
      EXPECT_TRUE(image->saveToFile(paths.back(), false));
      image->release();
    }
    return paths;
  }
  void drawFrame(Camera* camera, Skybox* sky) {
    Camera::setVisitingCamera(camera);
    glViewport(0, 0, 64, 64);
    // A depth clear obeys the depth mask, so writing is turned on first in case an earlier draw
    // left it off.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Blending is turned on deliberately, as the sky has to turn it off for itself.
    glEnable(GL_BLEND);
    // Resets the counts so that the batches and vertices a test reads belong to this frame alone.
    renderer.clearDrawStats();
    sky->draw(&renderer, Mat4::IDENTITY, 0);
    renderer.render();
  }
  // The face whose colour a pixel shows, by index, or -1.
  int faceAt(int x, int y) {
    // An exact match works because the channels are only 0 or 255. The black background isn't
    // among the colours, so a pixel the sky didn't cover gives -1.
    const Rgba p = context.pixel(x, y);
    for (int f = 0; f < 6; ++f)
      if (p.r == kColours[f].r && p.g == kColours[f].g && p.b == kColours[f].b) return f;
    return -1;
  }

  struct Colour {
    unsigned char r, g, b;
  };
  static constexpr Colour kColours[6] = {{255, 0, 0}, {0, 255, 0},   {0, 0, 255},
                                         {255, 255, 0}, {0, 255, 255}, {255, 0, 255}};
};

TEST_F(SkyboxTest, ShowsTheFaceTheCameraLooksAt) {
  const std::vector<std::string> p = faces();
  Skybox* sky = Skybox::create(p[0], p[1], p[2], p[3], p[4], p[5]);
  ASSERT_NE(sky, nullptr);
  ASSERT_NE(sky->getTexture(), nullptr);
  Camera* camera = Camera::createPerspective(60, 1, 1, 100);
  struct Case {
    Vec3 rotation;
    int face;
  };
  // An unrotated camera looks down -Z, which is face 5. A yaw of 90 degrees turns that direction
  // to -X, face 1, and a pitch of 90 turns it up to +Y, face 2.
  const Case cases[] = {
      {Vec3(0, 0, 0), 5},  {Vec3(0, 180, 0), 4}, {Vec3(0, 90, 0), 1},
      {Vec3(0, -90, 0), 0}, {Vec3(90, 0, 0), 2},  {Vec3(-90, 0, 0), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<float>{c.rotation.x, c.rotation.y}));
    camera->setRotation3D(c.rotation);
    for (const Vec3& position : {Vec3(0, 0, 0), Vec3(50, -20, 7)}) {
      camera->setPosition3D(position);
      drawFrame(camera, sky);
      EXPECT_EQ(c.face, faceAt(32, 32)) << "moving the camera changes nothing";
    }
  }
  // The counts cover just the last frame: the whole sky is a single quad of four vertices, not a
  // cube of six faces.
  EXPECT_EQ(1, renderer.getDrawnBatches());
  EXPECT_EQ(4, renderer.getDrawnVertices());
  EXPECT_FALSE(sky->getCustomCommand().isTransparent());
  EXPECT_TRUE(sky->getCustomCommand().is3D());

  // The state as the draw leaves it, before the renderer's own end of frame.
  glEnable(GL_BLEND);
  sky->draw(&renderer, Mat4::IDENTITY, 0);
  // Calling the command's function directly runs the GL calls without the renderer's frame around
  // them; the queued copy is then thrown away by the clear.
  sky->getCustomCommand().func();
  renderer.clear();
  GLint func = 0;
  glGetIntegerv(GL_DEPTH_FUNC, &func);
  EXPECT_EQ(GL_LEQUAL, func);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  // The engine's record of the state must agree with GL itself, or later draws would decide from
  // wrong values which calls they need.
  RenderState::StateBlock* defaults = RenderState::StateBlock::getDefaultState();
  ASSERT_NE(defaults, nullptr);
  EXPECT_TRUE(defaults->getDepthTest());
  EXPECT_EQ(static_cast<GLenum>(GL_LEQUAL), defaults->getDepthFunction());
  EXPECT_TRUE(defaults->getCullFace());
  EXPECT_EQ(static_cast<GLenum>(GL_BACK), defaults->getCullFaceSide());
  EXPECT_FALSE(defaults->getBlend());
  glDisable(GL_CULL_FACE);
  glDepthFunc(GL_LESS);
}

TEST_F(SkyboxTest, AWiderFieldOfViewSamplesWider) {
  const std::vector<std::string> p = faces();
  Skybox* sky = Skybox::create(p[0], p[1], p[2], p[3], p[4], p[5]);
  // Near the right edge (x 0.89 in clip space): within the -Z face at 60 degrees,
  // past its edge onto +X at 120 (tan 60 x 0.89 > 1).
  drawFrame(Camera::createPerspective(60, 1, 1, 100), sky);
  // Pixel 60 has its centre at 60.5 / 32 - 1 = 0.89. At 60 degrees that is 0.89 x tan 30 = 0.51,
  // inside the face's edge at 1; at 120 degrees it is 1.54, beyond it.
  EXPECT_EQ(5, faceAt(60, 32));
  drawFrame(Camera::createPerspective(120, 1, 1, 100), sky);
  EXPECT_EQ(0, faceAt(60, 32));
  EXPECT_EQ(5, faceAt(32, 32));
  glDisable(GL_CULL_FACE);
  glDepthFunc(GL_LESS);
}

TEST_F(SkyboxTest, AFailedCubeDrawsNothingAndLogs) {
  const std::vector<std::string> p = faces();
  ::testing::internal::CaptureStdout();
  // Five faces exist and one doesn't, which must fail the cube as a whole but still return an
  // object. The log is expected to name a good path as well as the missing one.
  Skybox* sky = Skybox::create(p[0], p[1], p[2], p[3], p[4], dir.path() + "missing.png");
  const std::string log = ::testing::internal::GetCapturedStdout();
  ASSERT_NE(sky, nullptr) << "scripts still get a skybox";
  EXPECT_NE(std::string::npos, log.find("missing.png")) << log;
  EXPECT_NE(std::string::npos, log.find("face0.png")) << log;
  drawFrame(Camera::createPerspective(60, 1, 1, 100), sky);
  EXPECT_EQ(0, renderer.getDrawnBatches());
  EXPECT_EQ(-1, faceAt(32, 32));
}

// Opens the vertex array name.
class ProbeSkybox : public Skybox {
 public:
  static ProbeSkybox* make(const std::vector<std::string>& p) {
    auto* sky = new ProbeSkybox();
    EXPECT_TRUE(sky->init(p[0], p[1], p[2], p[3], p[4], p[5]));
    sky->autorelease();
    return sky;
  }
  // Zero means the sky binds its buffers at each draw.
  uint32_t vertexArray() const { return _vao; }
};

// Where the configuration offers shareable vertex arrays the quad's layout lives in
// one: the same sky, pixel for pixel, as the form that binds the buffers each draw.
TEST_F(SkyboxTest, VertexArrayFormDrawsTheSamePixels) {
  const std::vector<std::string> p = faces();
  Camera* camera = Camera::createPerspective(75, 1, 1, 100);
  auto frames = [&](Skybox* sky) {
    std::vector<unsigned char> all;
    // The tilted views bring edges between faces into the picture, where a wrong vertex layout
    // would show more readily than on one flat colour.
    for (const Vec3& rotation : {Vec3(0, 0, 0), Vec3(20, 45, 0), Vec3(-60, 200, 10), Vec3(90, 0, 0)}) {
      camera->setRotation3D(rotation);
      drawFrame(camera, sky);
      std::vector<unsigned char> pixels(64 * 64 * 4);
      glReadPixels(0, 0, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
      all.insert(all.end(), pixels.begin(), pixels.end());
    }
    return all;
  };
  ProbeSkybox* buffers = ProbeSkybox::make(p);
  ASSERT_EQ(buffers->vertexArray(), 0u) << "this configuration reports no shareable vertex arrays";
  const std::vector<unsigned char> expected = frames(buffers);

  Configuration::GPUFacts facts;
  facts.shareableVertexArrays = true;
  // Has to come before the second sky is made, as the first, made without this fact, got no vertex
  // array.
  Configuration::getInstance()->gatherGPUInfo(facts);
  ProbeSkybox* arrays = ProbeSkybox::make(p);
  EXPECT_NE(arrays->vertexArray(), 0u);
  // Compares inside EXPECT_TRUE so that a mismatch doesn't print four frames of 16384 bytes each.
  EXPECT_TRUE(frames(arrays) == expected);
  EXPECT_EQ(4, renderer.getDrawnVertices());
  arrays->reload();  // after a lost context: new names
  EXPECT_TRUE(frames(arrays) == expected);
  EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
  glDisable(GL_CULL_FACE);
  glDepthFunc(GL_LESS);
  PoolManager::getInstance()->getCurrentPool()->clear();  // deletes the vertex array while it is offered
  // Drops the altered facts so that later tests don't inherit vertex array support.
  Configuration::destroyInstance();
}

}  // namespace
}  // namespace gx::test
