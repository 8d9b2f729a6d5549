// Terrain geometry, levels of detail, index patterns, height queries and the
// uniforms and buffers of a frame, on a recording GL.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "3d/Terrain.h"
#include "TerrainFixture.h"
#include "base/AutoreleasePool.h"
#include "base/Configuration.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/RenderState.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "scene/Camera.h"
#include "support/RecordingGL.h"
#include "support/SceneDoubles.h"

namespace gx::test {
namespace {

class TerrainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* names[] = {"u_has_alpha", "u_has_light_map", "u_texture0", "u_texture1", "u_texture2",
                           "u_texture3",  "u_alphaMap",      "u_lightMap", "u_lightDir", "u_detailSize[0]",
                           "u_detailSize[1]", "u_detailSize[2]", "u_detailSize[3]"};
    GLint location = 100;
    for (const char* name : names) gl.uniformLocations[name] = location++;
    GL::invalidateStateCache();
    RenderState::initialize();
    renderer.initGLView();
    // A driver that takes PVRTC keeps such images compressed.
    Configuration::GPUFacts facts;
    facts.maxTextureSize = 8192;
    facts.hasExtensions = true;
    facts.extensions = "GL_IMG_texture_compression_pvrtc";
    Configuration::getInstance()->gatherGPUInfo(facts);
  }
  void TearDown() override {
    Camera::setVisitingCamera(nullptr);
    PoolManager::getInstance()->getCurrentPool()->clear();
    GLProgramStateCache::destroyInstance();
    GLProgramCache::destroyInstance();
    RenderState::finalize();
    GL::invalidateStateCache();
    Configuration::destroyInstance();
  }

  Terrain* make(const TerrainData& data,
                Terrain::CrackFixedType type = Terrain::CrackFixedType::INCREASE_LOWER) {
    Terrain* t = Terrain::create(data, type);
    if (t) t->onEnter();
    return t;
  }
  Camera* cameraAt(const Vec3& position, const Vec3& target = Vec3(0, 0, 0)) {
    Camera* camera = Camera::createPerspective(60, 1, 0.1f, 10000);
    camera->setPosition3D(position);
    camera->lookAt(target, Vec3(0, 0, -1));
    Camera::setVisitingCamera(camera);
    return camera;
  }
  void frame(Terrain* t) {
    gl.clear();
    t->draw(&renderer, t->getNodeToWorldTransform(), 0);
    renderer.render();
  }
  GLint loc(const char* name) { return gl.uniformLocations[name]; }
  // The values glUniform1i gave a location.
  std::vector<int> uniform1i(GLint location) {
    std::vector<int> out;
    for (const GLCall& c : gl.callsTo("glUniform1i"))
      if (c.args[0] == location) out.push_back(static_cast<int>(c.args[1]));
    return out;
  }
  // The units whose cached texture is one of the terrain's.
  std::set<int> unitsHolding(Terrain* t) {
    std::set<GLuint> names;
    for (int i = 0; i < 4; ++i)
      if (t->getDetailTexture(i)) names.insert(t->getDetailTexture(i)->getName());
    if (t->getAlphaTexture()) names.insert(t->getAlphaTexture()->getName());
    if (t->getLightMapTexture()) names.insert(t->getLightMapTexture()->getName());
    std::set<int> units;
    for (int u = 0; u < 8; ++u)
      if (names.count(GL::boundTexture(static_cast<GLuint>(u)))) units.insert(u);
    return units;
  }

  RecordingGL gl;
  testing::DirectorScope scope;
  TempDir dir;
  Renderer renderer;
};

TEST_F(TerrainTest, GridsChunksAndTheEdgeRule) {
  Terrain* t = make(terrainData(terrainFlatMap(dir, "h129.png", 129, 129, 128), 32, 0.5f));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(4, t->getChunkRows());
  EXPECT_EQ(4, t->getChunkColumns());
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(33u * 33u, t->getChunk(r, c)->vertices.size());
  EXPECT_EQ(129u * 129u, t->getVertices().size());
  // Vertices run from -64 to +64 map scales; queries take the corner at -64.5.
  EXPECT_FLOAT_EQ(-32, t->getVertices().front()._position.x);
  EXPECT_FLOAT_EQ(32, t->getVertices().back()._position.x);
  const Vec2 corner = t->convertToTerrainSpace(Vec2(-64.5f * 0.5f, -64.5f * 0.5f));
  EXPECT_NEAR(0, corner.x, 1e-4);
  EXPECT_NEAR(0, corner.y, 1e-4);
  EXPECT_NEAR(0.5, t->convertToTerrainSpace(Vec2(-32, -32)).x, 1e-4);

  // A power-of-two map repeats its last row and column: full grids everywhere.
  const std::string ramp128 = terrainWritePNG(dir, "h128.png", 128, 128, 1, [](int x, int, int) {
    return static_cast<uint8_t>(x);
  });
  Terrain* pot = make(terrainData(ramp128));
  ASSERT_NE(pot, nullptr);
  TerrainChunk* last = pot->getChunk(3, 3);
  ASSERT_EQ(33u * 33u, last->vertices.size());
  EXPECT_EQ(last->vertices[31]._position.y, last->vertices[32]._position.y);  // column 127 twice
  EXPECT_FLOAT_EQ(127 - 127.5f, last->vertices[32]._position.y);

  // A map twice as wide as high: every chunk has its own leaf and draws once.
  Terrain* wide = make(terrainData(terrainFlatMap(dir, "h129x65.png", 129, 65, 0), 32));
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(2, wide->getChunkRows());
  EXPECT_EQ(4, wide->getChunkColumns());
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c) {
      ASSERT_NE(nullptr, wide->getChunk(r, c)->leaf);
      EXPECT_EQ(wide->getChunk(r, c), wide->getChunk(r, c)->leaf->chunk);
      EXPECT_EQ(c * 32, wide->getChunk(r, c)->leaf->x);
    }
  wide->setIsEnableFrustumCull(false);
  cameraAt(Vec3(0, 100, 0));
  frame(wide);
  EXPECT_EQ(8u, gl.count("glDrawElements"));

  ::testing::internal::CaptureStdout();
  Terrain* refused = make(terrainData(terrainFlatMap(dir, "h130.png", 130, 130, 0)));
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(nullptr, refused);
  EXPECT_NE(std::string::npos, out.find("powers of two")) << out;
}

TEST_F(TerrainTest, HeightsNormalsAndSlope) {
  // Grey, grey+alpha, RGB and RGBA pictures of one ramp give the same heights.
  auto ramp = [](int x, int y, int c) { return static_cast<uint8_t>(c == 0 ? 4 * x + y : 255); };
  std::vector<float> heights[4];
  for (int channels = 1; channels <= 4; ++channels) {
    Terrain* t = make(terrainData(terrainWritePNG(dir, "r" + std::to_string(channels) + ".png", 33, 33, channels, ramp)));
    ASSERT_NE(t, nullptr) << channels;
    heights[channels - 1] = t->getHeightData();
    EXPECT_FLOAT_EQ(-127.5f, t->getMinHeight());
    EXPECT_FLOAT_EQ(4 * 32 + 32 - 127.5f, t->getMaxHeight());
    EXPECT_FLOAT_EQ(4 * 3 + 5 - 127.5f, t->getImageHeight(3, 5));
  }
  for (int k = 1; k < 4; ++k) EXPECT_EQ(heights[0], heights[k]) << k + 1 << " channels";

  // A plane: normals straight up, no slope. A ramp rising 1 per pixel along x.
  Terrain* flat = make(terrainData(terrainFlatMap(dir, "flat.png", 33, 33, 90)));
  for (const TerrainVertex& v : flat->getVertices()) EXPECT_EQ(Vec3(0, 1, 0), v._normal);
  EXPECT_FLOAT_EQ(0, flat->getChunk(0, 0)->slope);
  EXPECT_EQ(Vec3(0, 1, 0), flat->getNormal(4, 4));
  Terrain* rampX = make(terrainData(terrainWritePNG(dir, "x.png", 33, 33, 1, [](int x, int, int) {
    return static_cast<uint8_t>(x);
  })));
  const Vec3 expected = [] {
    Vec3 n(-1, 1, 0);
    n.normalize();
    return n;
  }();
  const Vec3 inner = rampX->getVertices()[5 * 33 + 5]._normal;
  EXPECT_NEAR(expected.x, inner.x, 1e-5);
  EXPECT_NEAR(expected.y, inner.y, 1e-5);
  EXPECT_NEAR(0, inner.z, 1e-5);
  EXPECT_FLOAT_EQ(1, rampX->getChunk(0, 0)->slope);
  // getNormal: normalise(c - b, 2, d - a) with c one pixel right, b one below.
  Vec3 byFormula(1, 2, 1);
  byFormula.normalize();
  EXPECT_EQ(byFormula, rampX->getNormal(3, 3));
}

TEST_F(TerrainTest, HeightQueries) {
  const std::string path = terrainWritePNG(dir, "q.png", 33, 33, 1, [](int x, int y, int) {
    return static_cast<uint8_t>(3 * x + 2 * y);
  });
  Terrain* t = make(terrainData(path, 32, 1, 255));
  ASSERT_NE(t, nullptr);
  // The queried grid's corner sits at -16.5: pixel (i, j) is at (i - 16.5, j - 16.5).
  auto px = [](float i) { return i - 16.5f; };
  auto h = [](float i, float j) { return 3 * i + 2 * j - 127.5f; };
  Vec3 normal;
  // A cell centre: the bilinear mean of its four corners.
  EXPECT_NEAR(h(4.5f, 7.5f), t->getHeight(px(4.5f), px(7.5f), &normal), 1e-3);
  Vec3 n(3 - 2, 2, 3 + 2);  // c - b, 2, d - a
  n.normalize();
  EXPECT_NEAR(n.x, normal.x, 1e-5);
  EXPECT_NEAR(n.z, normal.z, 1e-5);
  EXPECT_NEAR(h(4.5f, 7.5f), t->getHeight(Vec2(px(4.5f), px(7.5f))), 1e-3);
  // The node's y scale scales the answer.
  t->setScaleY(2);
  EXPECT_NEAR(2 * h(4, 7), t->getHeight(px(4), px(7)), 1e-3);
  t->setScaleY(1);

  struct Outside {
    float x, z;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (Outside o : {Outside{px(3), px(32)}, Outside{px(32), px(3)}, Outside{px(-0.5f), px(3)},
                    Outside{px(3), px(-1)}, Outside{1e9f, 0}, Outside{nan, 0}}) {
    normal = Vec3(9, 9, 9);
    EXPECT_EQ(0, t->getHeight(o.x, o.z, &normal)) << o.x << ", " << o.z;
    EXPECT_EQ(Vec3(0, 0, 0), normal);
  }
  // Pixels out of range, and the last row or column for normals.
  for (auto p : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{33, 0}, std::pair{0, 33}, std::pair{1 << 30, 1 << 30}})
    EXPECT_EQ(0, t->getImageHeight(p.first, p.second));
  for (auto p : {std::pair{-1, 0}, std::pair{32, 0}, std::pair{0, 32}, std::pair{-5, -5}})
    EXPECT_EQ(Vec3(0, 0, 0), t->getNormal(p.first, p.second));

  // A scale of 0 puts every point outside; a bare terrain answers 0.
  t->setScale(0);
  EXPECT_EQ(0, t->getHeight(0, 0, &normal));
  Terrain* zeroScale = make(terrainData(path, 32, 0, 255));
  ASSERT_NE(zeroScale, nullptr);
  EXPECT_EQ(0, zeroScale->getHeight(0, 0));
  auto* bare = new Terrain();
  bare->autorelease();
  EXPECT_EQ(0, bare->getHeight(0, 0, &normal));
  EXPECT_EQ(Vec3(0, 0, 0), normal);
  EXPECT_EQ(0, bare->getImageHeight(0, 0));
  EXPECT_EQ(Vec3(0, 0, 0), bare->getNormal(0, 0));
  EXPECT_TRUE(bare->getHeightData().empty());
  bare->draw(&renderer, Mat4::IDENTITY, 0);
  gl.clear();
  renderer.render();
  EXPECT_EQ(0u, gl.count("glDrawElements"));
}

TEST_F(TerrainTest, RefusedInputs) {
  const std::string ok = terrainFlatMap(dir, "ok.png", 33, 33, 0);
  struct Case {
    const char* what;
    TerrainData data;
    Terrain::CrackFixedType type;
    const char* log;
  };
  auto sized = [&](float w, float h) {
    TerrainData d = terrainData(ok);
    d._chunkSize = Size(w, h);
    return d;
  };
  const auto lower = Terrain::CrackFixedType::INCREASE_LOWER;
  const auto skirt = Terrain::CrackFixedType::SKIRT;
  const Bytes pvrtc = pvr2(16, 16, 0x18, Bytes(64, 0));
  const Case cases[] = {
      {"chunk 0", sized(0, 32), lower, "chunk size"},
      {"chunk negative", sized(32, -8), lower, "chunk size"},
      {"chunk not a multiple of 8", sized(12, 32), lower, "chunk size"},
      {"chunk fraction", sized(32.5f, 32), lower, "chunk size"},
      {"indices wrap", sized(256, 256), lower, "chunk size"},
      {"skirts wrap", sized(8, 5960), skirt, "chunk size"},
      {"more than 256 chunks a side", terrainData(terrainFlatMap(dir, "wide.png", 4097, 9, 0), 8), lower,
       "at most 256"},
      {"missing file", terrainData(dir.path() + "none.png"), lower, "cannot load"},
      {"corrupt file", terrainData(dir.write("bad.png", "\x89PNG\r\n\x1a\n garbage")), lower, "cannot load"},
      {"compressed pixels", terrainData(dir.write("c.pvr", std::string(pvrtc.begin(), pvrtc.end()))), lower,
       "fewer pixel bytes"},
  };
  for (const Case& c : cases) {
    ::testing::internal::CaptureStdout();
    Terrain* t = make(c.data, c.type);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(nullptr, t) << c.what;
    EXPECT_NE(std::string::npos, out.find(c.log)) << c.what << ": " << out;
  }
  // The limits themselves are fine: the same chunk without skirts, 256 chunks a side.
  EXPECT_NE(nullptr, make(sized(8, 5960), lower));
  EXPECT_NE(nullptr, make(sized(248, 248), skirt));
  Terrain* wide = make(terrainData(terrainFlatMap(dir, "w256.png", 2049, 9, 0), 8));
  ASSERT_NE(nullptr, wide);
  EXPECT_EQ(256, wide->getChunkColumns());
}

// Triangle area in grid cells of the in-grid part of a list (skirt vertices skipped).
double terrainListArea(const std::vector<uint16_t>& list, int w) {
  double area = 0;
  const int inGrid = (w + 1) * (w + 1);
  for (size_t k = 0; k + 2 < list.size(); k += 3) {
    if (list[k] >= inGrid || list[k + 1] >= inGrid || list[k + 2] >= inGrid) continue;
    const int r0 = list[k] / (w + 1), c0 = list[k] % (w + 1);
    const int r1 = list[k + 1] / (w + 1), c1 = list[k + 1] % (w + 1);
    const int r2 = list[k + 2] / (w + 1), c2 = list[k + 2] % (w + 1);
    area += std::abs((c1 - c0) * (r2 - r0) - (c2 - c0) * (r1 - r0)) / 2.0;
  }
  return area;
}

TEST_F(TerrainTest, IndexPatternsOfAnEightByEightChunk) {
  const int skirtOffsets[4] = {81, 90, 99, 108};
  struct Case {
    bool skirt;
    int lod;
    int n[4];  // column - 1, column + 1, row - 1, row + 1
    size_t count;
    double area;  // cells covered, counting overlaps
    std::vector<uint16_t> first;  // the list's first triangles after `at`
    size_t at;
  };
  const Case cases[] = {
      {false, 0, {-1, -1, -1, -1}, 64 * 6, 64, {0, 9, 1, 1, 9, 10}, 0},
      {false, 1, {1, 0, 1, -1}, 16 * 6, 64, {0, 18, 2, 2, 18, 20}, 0},
      // Column - 1 at LOD 2 against own LOD 1: the fan along column 0 with S = 4.
      {false, 1, {2, -1, -1, -1}, 24 + 18 + 24 + 12 + 12, 64, {2, 0, 36, 2, 36, 20, 20, 36, 38}, 24},
      {false, 1, {-1, 2, -1, -1}, 24 + 24 + 18 + 12 + 12, 64, {8, 6, 24, 8, 24, 42, 8, 42, 44}, 48},
      {false, 1, {-1, -1, -1, 3}, 24 + 6 * 3 + 6 * 3 + 18 + 12, 64, {54, 72, 56, 56, 72, 76, 56, 76, 58}, 60},
      {false, 1, {-1, -1, 2, -1}, 24 + 6 * 3 + 6 * 3 + 12 + 18, 64, {0, 18, 20, 0, 20, 4, 4, 20, 22}, 72},
      {false, 0, {1, 1, 1, 1}, 36 * 6 + 4 * 4 * 9, 68, {}, 0},
      // Skirts: quads, then column 8, row 8, column 0 and row 0 strips.
      {true, 0, {}, 64 * 6 + 4 * 8 * 6, 64, {8, 17, 81, 81, 17, 82}, 384},
      {true, 0, {}, 64 * 6 + 4 * 8 * 6, 64, {72, 90, 73, 73, 90, 91}, 384 + 48},
      {true, 0, {}, 64 * 6 + 4 * 8 * 6, 64, {0, 99, 9, 9, 99, 100}, 384 + 96},
      {true, 0, {}, 64 * 6 + 4 * 8 * 6, 64, {1, 108, 0, 109, 108, 1}, 384 + 144},
      {true, 2, {}, 4 * 6 + 4 * 2 * 6, 64, {8, 44, 81, 81, 44, 85}, 24},
  };
  for (const Case& c : cases) {
    const std::vector<uint16_t> list =
        c.skirt ? terrainSkirtIndices(8, 8, c.lod, skirtOffsets) : terrainLowerIndices(8, 8, c.lod, c.n);
    SCOPED_TRACE(::testing::Message() << (c.skirt ? "skirt" : "lower") << " lod " << c.lod << " n " << c.n[0]
                                      << c.n[1] << c.n[2] << c.n[3]);
    EXPECT_EQ(c.count, list.size());
    ASSERT_LE(c.at + c.first.size(), list.size());
    EXPECT_EQ(c.first, std::vector<uint16_t>(list.begin() + c.at, list.begin() + c.at + c.first.size()));
    // No holes; overlaps only at corners between two coarser sides.
    EXPECT_DOUBLE_EQ(c.area, terrainListArea(list, 8));
    for (uint16_t i : list) EXPECT_LT(i, c.skirt ? 117 : 81);
    // The border against a coarser neighbour uses only that neighbour's vertices.
    const int S = 2 << c.lod;
    for (uint16_t i : list) {
      const int r = i / 9, col = i % 9;
      if (c.skirt || i >= 81) continue;
      // Corners between two coarser sides keep the finer step.
      const int s = S / 2;
      const bool midRow = r > s && r < 8 - s;
      const bool midColumn = col > s && col < 8 - s;
      if (col == 0 && c.n[0] > c.lod && midRow) {
        EXPECT_EQ(0, r % S) << "column 0 row " << r;
      }
      if (col == 8 && c.n[1] > c.lod && midRow) {
        EXPECT_EQ(0, r % S) << "column 8 row " << r;
      }
      if (r == 0 && c.n[2] > c.lod && midColumn) {
        EXPECT_EQ(0, col % S) << "row 0 column " << col;
      }
      if (r == 8 && c.n[3] > c.lod && midColumn) {
        EXPECT_EQ(0, col % S) << "row 8 column " << col;
      }
    }
  }
}

TEST_F(TerrainTest, PatternsAreSharedAndRefreshed) {
  for (auto type : {Terrain::CrackFixedType::INCREASE_LOWER, Terrain::CrackFixedType::SKIRT}) {
    renderer.clearDrawStats();
    Terrain* t = make(terrainData(terrainFlatMap(dir, "p.png", 129, 129, 0), 32), type);
    ASSERT_NE(t, nullptr);
    cameraAt(Vec3(0, 500, 0));
    t->setLODDistance(1e6f, 2e6f, 3e6f);  // every chunk at LOD 0
    frame(t);
    // One element buffer per pattern, shared by the chunks that use it.
    size_t uploads = 0;
    for (const GLCall& c : gl.callsTo("glBufferData")) uploads += c.args[0] == GL_ELEMENT_ARRAY_BUFFER;
    EXPECT_EQ(t->getCachedIndexPatterns(), uploads);
    // Lower: the nine border shapes of a 4 x 4 grid; skirts: one list.
    EXPECT_EQ(type == Terrain::CrackFixedType::SKIRT ? 1u : 9u, uploads);
    EXPECT_EQ(t->getChunk(1, 1)->indexBuffer, t->getChunk(2, 2)->indexBuffer);
    EXPECT_EQ(16u, gl.count("glDrawElements"));
    EXPECT_EQ(16, renderer.getDrawnBatches());
    renderer.clearDrawStats();

    // After reload every chunk makes its buffers again and the patterns are rebuilt.
    t->reload();
    frame(t);
    uploads = 0;
    for (const GLCall& c : gl.callsTo("glBufferData")) uploads += c.args[0] == GL_ELEMENT_ARRAY_BUFFER;
    EXPECT_EQ(type == Terrain::CrackFixedType::SKIRT ? 1u : 9u, uploads);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) EXPECT_NE(0u, t->getChunk(r, c)->indexBuffer);
  }

  // A lone chunk gets its list, and a change of its own LOD alone refreshes it.
  Terrain* lone = make(terrainData(terrainFlatMap(dir, "lone.png", 33, 33, 0), 32));
  ASSERT_NE(lone, nullptr);
  lone->setIsEnableFrustumCull(false);
  renderer.clearDrawStats();
  cameraAt(Vec3(0, 10, 0));
  frame(lone);
  TerrainChunk* chunk = lone->getChunk(0, 0);
  EXPECT_EQ(0, chunk->currentLod);
  EXPECT_EQ(32 * 32 * 6, chunk->indexCount);
  cameraAt(Vec3(70, 10, 0), Vec3(70, 0, 1));
  frame(lone);
  EXPECT_EQ(2, chunk->currentLod);
  EXPECT_EQ(8 * 8 * 6, chunk->indexCount);
  EXPECT_EQ(chunk->indexCount, gl.callsTo("glDrawElements").back().args[1]);
  EXPECT_EQ(32 * 32 * 6 + 8 * 8 * 6, renderer.getDrawnVertices());
}

TEST_F(TerrainTest, LevelsOfDetailFollowTheCameraOnly) {
  Terrain* t = make(terrainData(terrainFlatMap(dir, "l.png", 129, 129, 0), 32));
  ASSERT_NE(t, nullptr);
  const float* d = t->getLODDistances();
  EXPECT_EQ((std::vector<float>{32, 64, 96}), std::vector<float>(d, d + 3));
  t->setIsEnableFrustumCull(false);
  // Chunk (0, 0)'s box centre is at (-48, -48) in x-z: 50 units away whatever the height.
  for (float height : {0.0f, 40.0f, 1000.0f}) {
    cameraAt(Vec3(-48 + 30, height, -48 + 40), Vec3(0, 0, 1));
    frame(t);
    EXPECT_EQ(1, t->getChunk(0, 0)->currentLod) << height;
  }
  // A still camera chooses nothing; moving the terrain alone moves the boxes only.
  const int passes = t->getLODUpdateCount();
  frame(t);
  EXPECT_EQ(passes, t->getLODUpdateCount());
  const float before = t->getChunk(0, 0)->leaf->worldBox.getCenter().x;
  t->setPosition3D(Vec3(10, 0, 0));
  frame(t);
  EXPECT_FLOAT_EQ(before + 10, t->getChunk(0, 0)->leaf->worldBox.getCenter().x);
  EXPECT_EQ(passes, t->getLODUpdateCount());
  cameraAt(Vec3(0, 1, 0), Vec3(0, 0, 1));
  frame(t);
  EXPECT_EQ(passes + 1, t->getLODUpdateCount());
}

TEST_F(TerrainTest, TexturesAndUniforms) {
  const std::string height = terrainFlatMap(dir, "t.png", 33, 33, 0);
  const std::string detail = terrainFlatMap(dir, "d.png", 4, 4, 200);
  auto run = [&](const TerrainData& data) {
    Terrain* t = make(data);
    cameraAt(Vec3(0, 10, 0));
    frame(t);
    return t;
  };
  // Without an alpha map: unit 0 only, "u_has_alpha" 0, no light map.
  TerrainData single = terrainData(height);
  single._detailMaps[0]._detailMapSrc = detail;
  gl.clear();
  Terrain* plain = Terrain::create(single);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(1u, gl.count("glGenerateMipmap"));
  std::vector<double> params;
  for (const GLCall& c : gl.callsTo("glTexParameteri")) params.push_back(c.args[2]);
  // The loader's defaults, then the detail settings.
  ASSERT_EQ(8u, params.size());
  EXPECT_EQ((std::vector<double>{GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT}),
            std::vector<double>(params.begin() + 4, params.end()));
  plain = run(single);
  EXPECT_EQ((std::set<int>{0}), unitsHolding(plain));
  EXPECT_EQ(plain->getDetailTexture(0)->getName(), GL::boundTexture(0));
  EXPECT_EQ((std::vector<int>{0}), uniform1i(loc("u_has_alpha")));
  EXPECT_EQ((std::vector<int>{0}), uniform1i(loc("u_has_light_map")));
  EXPECT_EQ((std::vector<int>{0}), uniform1i(loc("u_texture0")));
  EXPECT_EQ(GL_TEXTURE0, static_cast<int>(GL::activeTexture()));
  const std::vector<GLCall> dir3 = gl.callsTo("glUniform3f");
  ASSERT_EQ(1u, dir3.size());
  EXPECT_EQ((std::vector<double>{static_cast<double>(loc("u_lightDir")), -1, -1, 0}), dir3.back().args);

  // With an alpha map and three detail maps: units 0 to 2 and 4; "u_texture3" untouched.
  TerrainData layered = single;
  layered._alphaMapSrc = terrainWritePNG(dir, "a.png", 4, 4, 4, [](int, int, int) { return uint8_t(255); });
  for (int i = 0; i < 4; ++i) layered._detailMaps[i]._detailMapSrc = detail;
  layered._detailMaps[2]._detailMapSize = 7;
  layered._detailMapAmount = 3;
  gl.clear();
  Terrain* blended = Terrain::create(layered);
  ASSERT_NE(blended, nullptr);
  EXPECT_EQ(3u, gl.count("glGenerateMipmap"));
  params.clear();
  for (const GLCall& c : gl.callsTo("glTexParameteri")) params.push_back(c.args[2]);
  ASSERT_EQ(32u, params.size());  // the alpha map first, then three detail maps
  EXPECT_EQ((std::vector<double>{GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE}),
            std::vector<double>(params.begin() + 4, params.begin() + 8));
  EXPECT_EQ((std::vector<double>{GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT}),
            std::vector<double>(params.begin() + 28, params.end()));
  blended = run(layered);
  EXPECT_EQ((std::set<int>{0, 1, 2, 4}), unitsHolding(blended));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(blended->getDetailTexture(i)->getName(), GL::boundTexture(i));
  EXPECT_EQ(nullptr, blended->getDetailTexture(3));
  EXPECT_EQ((std::vector<int>{1}), uniform1i(loc("u_has_alpha")));
  EXPECT_EQ((std::vector<int>{4}), uniform1i(loc("u_alphaMap")));
  EXPECT_EQ((std::vector<int>{2}), uniform1i(loc("u_texture2")));
  EXPECT_TRUE(uniform1i(loc("u_texture3")).empty());
  bool sawSize = false;
  for (const GLCall& c : gl.callsTo("glUniform1f")) sawSize |= c.args[0] == loc("u_detailSize[2]") && c.args[1] == 7;
  EXPECT_TRUE(sawSize);

  // The amount keeps to the detail textures loaded.
  blended->setMaxDetailMapAmount(9);
  EXPECT_EQ(3, blended->getMaxDetailMapAmount());
  plain->setMaxDetailMapAmount(4);
  EXPECT_EQ(1, plain->getMaxDetailMapAmount());
  blended->setMaxDetailMapAmount(-2);
  EXPECT_EQ(0, blended->getMaxDetailMapAmount());

  // A light map: unit 5, "u_has_light_map" 1.
  plain->setLightMap(detail);
  frame(plain);
  EXPECT_EQ((std::vector<int>{1}), uniform1i(loc("u_has_light_map")));
  EXPECT_EQ((std::vector<int>{5}), uniform1i(loc("u_lightMap")));
  EXPECT_EQ((std::set<int>{0, 5}), unitsHolding(plain));
}

TEST_F(TerrainTest, SteepChunksSmoothTheirCoarseGridAndSkirtsFollowTheRatioOnReset) {
  // A 6-per-pixel ramp with a bump on every eighth column from the fourth: slope 198 / 28.
  const std::string path = terrainWritePNG(dir, "steep.png", 33, 33, 1, [](int x, int, int) {
    return static_cast<uint8_t>(6 * x + (x % 8 == 4 ? 30 : 0));
  });
  Terrain* t = make(terrainData(path, 32));
  ASSERT_NE(t, nullptr);
  t->setIsEnableFrustumCull(false);
  TerrainChunk* chunk = t->getChunk(0, 0);
  EXPECT_NEAR(198.0f / 28, chunk->slope, 1e-5);
  cameraAt(Vec3(70, 10, 0), Vec3(70, 0, 1));
  frame(t);
  ASSERT_EQ(2, chunk->currentLod);
  // Tent weights 1, 2, 1 over columns 2..6: (18 + 2 * 54 + 30) / 4; a plain ramp stays.
  EXPECT_FLOAT_EQ(39 - 127.5f, chunk->smoothed[4 * 33 + 4]._position.y);
  EXPECT_FLOAT_EQ(48 - 127.5f, chunk->smoothed[4 * 33 + 8]._position.y);
  EXPECT_FLOAT_EQ(54 - 127.5f, chunk->vertices[4 * 33 + 4]._position.y);
  cameraAt(Vec3(0, 10, 0));
  frame(t);
  ASSERT_EQ(0, chunk->currentLod);
  EXPECT_FLOAT_EQ(54 - 127.5f, chunk->smoothed[4 * 33 + 4]._position.y);

  // Skirts hang ratio x scale x 8 below the edge; a new ratio waits for resetHeightMap.
  Terrain* skirted = make(terrainData(path, 32, 0.5f), Terrain::CrackFixedType::SKIRT);
  ASSERT_NE(skirted, nullptr);
  const int k1 = skirted->getSkirtOffsets()[0];
  EXPECT_EQ(33 * 33, k1);
  auto drop = [&] {
    const TerrainChunk* c = skirted->getChunk(0, 0);
    return c->vertices[32]._position.y - c->vertices[k1]._position.y;
  };
  EXPECT_FLOAT_EQ(4, drop());
  skirted->setSkirtHeightRatio(2);
  skirted->setLODDistance(1, 2, 3);
  EXPECT_FLOAT_EQ(4, drop());
  EXPECT_TRUE(skirted->resetHeightMap(path));
  EXPECT_FLOAT_EQ(8, drop());
  EXPECT_EQ(32, skirted->getLODDistances()[0]);
  ::testing::internal::CaptureStdout();
  const bool reset = skirted->resetHeightMap(dir.path() + "gone.png");
  ::testing::internal::GetCapturedStdout();
  EXPECT_FALSE(reset);
  EXPECT_EQ(nullptr, skirted->getChunk(0, 0));
  EXPECT_EQ(0, skirted->getHeight(0, 0));
}

}  // namespace
}  // namespace gx::test
