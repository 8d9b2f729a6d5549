// Terrains drawn on the real GL: detail colours under the default light, an alpha
// map's blend, culled chunks and the creation defaults.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <string>

#include "3d/Terrain.h"
#include "TerrainFixture.h"
#include "base/Director.h"
#include "gl/HeadlessFixture.h"
#include "renderer/GLProgramState.h"
#include "renderer/Renderer.h"
#include "scene/Camera.h"
#include "scene/Scene.h"
#include "support/TestGLView.h"

namespace gx::test {
namespace {

// Draws real terrains into a 64 x 64 GL context, then checks pixels read back and the renderer's
// batch count. SetUp needs the GL fixture up before it makes the director, its view and a running
// scene, and only then readies the test's own renderer. A test writes its pictures to the
// temporary directory, creates a terrain from them, puts it in the scene and calls frame() with a
// camera; only after that do the pixels and counts mean anything.
class TerrainPixelTest : public HeadlessGLTest {
 protected:
  TerrainPixelTest() : HeadlessGLTest(64, 64) {}
  void SetUp() override {
    HeadlessGLTest::SetUp();
    director = Director::getInstance();
    view = new testing::TestGLView(Size(480, 320));
    director->setOpenGLView(view);
    scene = Scene::create();
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);
    renderer.initGLView();
  }
  // The order matters: the visiting camera is reset before the pool clear can free the camera it
  // points to, and the base fixture goes down last, after everything here that may still hold GL
  // objects.
  void TearDown() override {
    Camera::setVisitingCamera(nullptr);
    renderer.clear();
    PoolManager::getInstance()->getCurrentPool()->clear();
    if (Director* d = Director::peekInstance()) d->release();
    view->release();
    GLProgramStateCache::destroyInstance();
    HeadlessGLTest::TearDown();
  }

  // A camera above the origin looking straight down, north up.
  Camera* overhead(float height) {
    Camera* camera = Camera::createPerspective(60, 1, 0.1f, 1000);
    camera->setPosition3D(Vec3(0, height, 0));
    // Looking along -y rules out y as the up vector, since the two are parallel; with -z up, +x
    // lies to the right of the picture.
    camera->lookAt(Vec3(0, 0, 0), Vec3(0, 0, -1));
    return camera;
  }
  // Draws the terrain directly rather than through a scene visit, so the camera, matrix and
  // viewport are set by hand. The statistics are cleared each time, which makes getDrawnBatches()
  // count this frame alone.
  void frame(Terrain* terrain, Camera* camera) {
    Camera::setVisitingCamera(camera);
    director->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION, camera->getViewProjectionMatrix());
    glViewport(0, 0, 64, 64);
    glClearColor(0, 0, 0, 1);
    // Depth writes are off between frames; the clear needs them.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDepthMask(GL_FALSE);
    renderer.clearDrawStats();
    terrain->draw(&renderer, terrain->getNodeToWorldTransform(), 0);
    renderer.render();
  }
  std::string solid(const std::string& name, uint8_t r, uint8_t g, uint8_t b) {
    const uint8_t rgb[3] = {r, g, b};
    return terrainWritePNG(dir, name, 4, 4, 3, [rgb](int, int, int c) { return rgb[c]; });
  }
  // A failed creation passes through as null, leaving the test's ASSERT_NE to report it.
  Terrain* add(Terrain* terrain) {
    if (terrain) scene->addChild(terrain);
    return terrain;
  }

  Director* director = nullptr;
  testing::TestGLView* view = nullptr;
  Scene* scene = nullptr;
  Renderer renderer;
  TempDir dir;
};

TEST_F(TerrainPixelTest, FlatTerrainShowsItsDetailColour) {
  TerrainData data = terrainData(terrainFlatMap(dir, "flat.png", 33, 33, 128), 32, 1, 2);
  data._detailMaps[0]._detailMapSrc = solid("d.png", 200, 100, 50);
  Terrain* terrain = add(Terrain::create(data));
  ASSERT_NE(terrain, nullptr);
  frame(terrain, overhead(10));
  const Rgba got = context.pixel(32, 32);
  EXPECT_NEAR(200, got.r, 2);
  EXPECT_NEAR(100, got.g, 2);
  EXPECT_NEAR(50, got.b, 2);
  // A 33 x 33 map holds exactly one 32 x 32 chunk, hence one batch.
  EXPECT_EQ(1, renderer.getDrawnBatches());
}

TEST_F(TerrainPixelTest, AlphaMapBlendsTwoDetailColours) {
  TerrainData data = terrainData(terrainFlatMap(dir, "flat.png", 33, 33, 128), 32, 1, 2);
  // Red weights on the west half, green on the east; alpha 1 leaves the fourth map out.
  data._alphaMapSrc = terrainWritePNG(dir, "a.png", 32, 32, 4, [](int x, int, int c) {
    if (c == 3) return uint8_t(255);
    return uint8_t((c == 0 && x < 16) || (c == 1 && x >= 16) ? 255 : 0);
  });
  data._detailMaps[0]._detailMapSrc = solid("d0.png", 255, 0, 0);
  data._detailMaps[1]._detailMapSrc = solid("d1.png", 0, 0, 255);
  data._detailMapAmount = 2;
  Terrain* terrain = add(Terrain::create(data));
  ASSERT_NE(terrain, nullptr);
  frame(terrain, overhead(10));
  // From height 10 a 60 degree view reaches about 5.8 units each way, so columns 12 and 52 look at
  // x of roughly -3.5 and 3.7. Both are well clear of the filtered seam near x = 0, where the
  // colours mix.
  const Rgba west = context.pixel(12, 32);
  const Rgba east = context.pixel(52, 32);
  EXPECT_NEAR(255, west.r, 2);
  EXPECT_NEAR(0, west.b, 2);
  EXPECT_NEAR(0, east.r, 2);
  EXPECT_NEAR(255, east.b, 2);
}

TEST_F(TerrainPixelTest, ChunksBehindTheCameraAreNotDrawn) {
  TerrainData data = terrainData(terrainFlatMap(dir, "flat.png", 129, 129, 128), 32, 1, 2);
  data._detailMaps[0]._detailMapSrc = solid("d.png", 0, 255, 0);
  Terrain* terrain = add(Terrain::create(data));
  ASSERT_NE(terrain, nullptr);
  // Low over the middle, looking north (-z): the southern half is behind.
  Camera* camera = Camera::createPerspective(60, 1, 0.1f, 1000);
  camera->setPosition3D(Vec3(0, 2, 0));
  camera->lookAt(Vec3(0, 1, -10));
  frame(terrain, camera);
  EXPECT_GT(renderer.getDrawnBatches(), 0);
  // The map has (129 - 1) / 32 = 4 chunks a side, 16 in all, and the northern two rows hold 8.
  EXPECT_LE(renderer.getDrawnBatches(), 8);
  // Row 8 is low in the picture: its ray dips about 29 degrees and meets the ground some 3.7 units
  // ahead.
  EXPECT_EQ((Rgba{0, 255, 0, 255}), context.pixel(32, 8));
  terrain->setIsEnableFrustumCull(false);
  camera->setPosition3D(Vec3(0, 2, 0.5f));  // a new view: choices are made again
  frame(terrain, camera);
  EXPECT_EQ(16, renderer.getDrawnBatches());
}

TEST_F(TerrainPixelTest, TheCreationDefaultsLoadAndDraw) {
  TerrainData data;  // chunks 32 x 32, height 2, scale 0.1, skirt ratio 1
  data._heightMapSrc = terrainFlatMap(dir, "h.png", 65, 65, 128);
  data._detailMaps[0]._detailMapSrc = solid("d.png", 255, 255, 255);
  for (auto type : {Terrain::CrackFixedType::SKIRT, Terrain::CrackFixedType::INCREASE_LOWER}) {
    Terrain* terrain = add(Terrain::create(data, type));
    ASSERT_NE(terrain, nullptr);
    EXPECT_FLOAT_EQ(35, terrain->getTerrainData()._detailMaps[0]._detailMapSize);
    frame(terrain, overhead(3));
    // 65 pixels give 2 x 2 chunks that meet under the camera, so all four are in view.
    EXPECT_EQ(4, renderer.getDrawnBatches());
    EXPECT_EQ((Rgba{255, 255, 255, 255}), context.pixel(32, 32));
    terrain->removeFromParent();
  }
}

}  // namespace
}  // namespace gx::test
