// The renderer as the director holds it: the visibility of a node's box while
// the running scene's default camera is visited, and the back end's texture
// settings, texture cache and extra render pass.
#include <cmath>

#include <gtest/gtest.h>

#include "base/AsyncTaskPool.h"
#include "base/Director.h"
#include "base/EngineHooks.h"
#include "base/RenderBackend.h"
#include "base/Size.h"
#include "platform/FileUtils.h"
#include "renderer/GLProgramCache.h"
#include "renderer/RenderState.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "support/RecordingGL.h"
#include "support/SceneDoubles.h"
#include "support/TestGLView.h"

namespace gx {
namespace {

using testing::FakeCamera;
using testing::FakeScene;

class DirectorRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view = new testing::TestGLView(Size(480, 320));
    director = Director::getInstance();
    director->setOpenGLView(view);
    scene = new FakeScene();
    scene->setDefaultCamera(&camera);
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);
    ASSERT_EQ(director->getRunningScene(), scene);
  }
  void TearDown() override {
    Camera::setVisitingCamera(nullptr);
    if (Director* d = Director::peekInstance()) d->release();
    scene->release();
    view->release();
    for (int hook = 0; hook < static_cast<int>(EngineHook::Count); ++hook) {
      setEngineHook(static_cast<EngineHook>(hook), nullptr);
    }
    GLProgramCache::destroyInstance();
    Texture2D::setDefaultAlphaPixelFormat(PixelFormat::AUTO);
    AsyncTaskPool::destroyInstance();
    FileUtils::destroyInstance();
  }

  static Mat4 placed(float x, float y, float degrees = 0) {
    Mat4 m;
    Mat4::createTranslation(x, y, 0, &m);
    if (degrees != 0) {
      Mat4 rotation;
      Mat4::createRotationZ(degrees * static_cast<float>(M_PI) / 180, &rotation);
      m = m * rotation;
    }
    return m;
  }

  test::RecordingGL gl;
  testing::TestGLView* view = nullptr;
  Director* director = nullptr;
  FakeScene* scene = nullptr;
  FakeCamera camera{1};  // projects a point to its own x and y
};

TEST_F(DirectorRendererTest, BoxesNearTheScreenCountByTheirTransformedExtent) {
  Renderer* renderer = director->getRenderer();
  // The screen is 480 x 320 from (0, 0).
  struct Case {
    const char* name;
    Mat4 transform;
    Size size;
    bool visible;
  } cases[] = {
      {"inside", placed(10, 10), Size(100, 50), true},
      {"far left", placed(-200, 0), Size(100, 50), false},
      {"overlapping the left edge", placed(-90, 0), Size(100, 50), true},
      {"just past the right edge", placed(481, 0), Size(100, 50), false},
      {"above the top", placed(0, 400), Size(100, 50), false},
      // Turned a quarter: 50 wide and 100 high on screen, centre at (-25 + x, 50 + y).
      {"turned, just inside the left edge", placed(1, 100, 90), Size(100, 50), true},
      {"turned, just past the left edge", placed(-1, 100, 90), Size(100, 50), false},
      // Centre 40 above the top: too far for the unturned box (25 high each way).
      {"turned, reaching down from above", placed(30, 310, 90), Size(100, 50), true},
  };
  Camera::setVisitingCamera(&camera);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(renderer->checkVisibility(c.transform, c.size), c.visible);
  }

  // Under any other camera every box counts as visible.
  FakeCamera other(1);
  Camera::setVisitingCamera(&other);
  EXPECT_TRUE(renderer->checkVisibility(placed(-5000, 0), Size(10, 10)));
}

TEST_F(DirectorRendererTest, AMovedCameraCullsByItsNewViewFromTheNextVisitOn) {
  Renderer* renderer = director->getRenderer();
  Camera* real = Camera::createOrthographic(480, 320, -1024, 1024);
  real->retain();
  scene->setDefaultCamera(real);
  const Mat4 box = placed(10, 10);
  Camera::setVisitingCamera(real);
  EXPECT_TRUE(renderer->checkVisibility(box, Size(100, 50)));

  // Moved 1000 to the right: the box is off screen at the next visit, and after
  // a render within the same visit.
  real->setPosition(1000, 0);
  Camera::setVisitingCamera(real);
  EXPECT_FALSE(renderer->checkVisibility(box, Size(100, 50)));
  real->setPosition(0, 0);
  renderer->render();
  EXPECT_TRUE(renderer->checkVisibility(box, Size(100, 50)));

  // No longer the scene's default camera: nothing is culled under it.
  scene->setDefaultCamera(&camera);
  Camera::setVisitingCamera(real);
  EXPECT_TRUE(renderer->checkVisibility(placed(-5000, 0), Size(10, 10)));
  Camera::setVisitingCamera(nullptr);
  real->release();
}

TEST_F(DirectorRendererTest, BackEndCarriesTheTextureSettingsCacheAndExtraPass) {
  // The configuration's default PNG format reached the textures at start-up.
  EXPECT_EQ(Texture2D::getDefaultAlphaPixelFormat(), PixelFormat::RGBA8888);
  RenderBackend* backend = director->getRenderBackend();
  backend->setDefaultPNGPixelFormat(static_cast<int>(PixelFormat::RGBA4444));
  EXPECT_EQ(Texture2D::getDefaultAlphaPixelFormat(), PixelFormat::RGBA4444);

  TextureCache* cache = director->getTextureCache();
  ASSERT_NE(cache, nullptr);
  EXPECT_EQ(backend->getCachedTextureInfo(cache), cache->getCachedTextureInfo());
  EXPECT_EQ(backend->getCachedTextureInfo(nullptr), "");
  backend->removeUnusedTextures(nullptr);  // no cache: nothing to do

  // The capture's pass: one command drawn through the renderer, then forgotten.
  int runs = 0;
  backend->renderCustomCommand(1e30f, [&runs] { ++runs; });
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(director->getRenderer()->getRenderQueue(0).size(), 0u);
}

// The default render state mirrors what the last draws left in GL; the next
// director (a new context, a test after this one) starts from the defaults.
TEST_F(DirectorRendererTest, ADirectorsEndTakesTheRenderStateItSetUpWithIt) {
  RenderState::StateBlock* before = RenderState::StateBlock::getDefaultState();
  ASSERT_NE(before, nullptr);
  before->retain();
  RenderState::StateBlock* noDepth = RenderState::StateBlock::create();
  noDepth->setDepthTest(false);
  noDepth->bind();
  EXPECT_FALSE(before->getDepthTest());
  EXPECT_NE(before->getModifiedBits() & RenderState::StateBlock::RS_DEPTH_TEST, 0);

  director->release();
  EXPECT_EQ(RenderState::StateBlock::getDefaultState(), nullptr);
  Director* next = Director::getInstance();
  RenderState::StateBlock* after = RenderState::StateBlock::getDefaultState();
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after, before);
  EXPECT_TRUE(after->getDepthTest());
  EXPECT_EQ(after->getModifiedBits(), 0);
  next->release();
  before->release();
}

}  // namespace
}  // namespace gx
