// Terrain: one million height queries on a 513 x 513 map under a moved and scaled
// parent, against a plain lookup that takes the same node-to-world matrix per call,
// maps the point to the grid the same way and interpolates bilinearly on a float
// grid (target: within 1.5x); the LOD and culling step of a 1025 x 1025 map with
// 32-cell chunks after a camera move, against a plain loop over the 1,024 chunks
// with the same distances and box-in-frustum tests (target: within 1.2x); and a
// whole frame with the camera still. GL does nothing.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

#include "3d/Terrain.h"
#include "base/AutoreleasePool.h"
#include "base/Configuration.h"
#include "renderer/GLApi.h"
#include "renderer/ImageFixtures.h"
#include "renderer/Renderer.h"
#include "scene/Camera.h"
#include "support/SceneDoubles.h"

namespace {

constexpr int kTerrainBenchQueries = 1000000;

// Every GL entry point does nothing.
class TerrainBenchNullGL : public gx::gl::Api {
 public:
  template <class R>
  static R none() {
    if constexpr (!std::is_void_v<R>) return R{};
  }
#define GX_GL_NOOP(ret, method, glName, params, argList) \
  ret method params override { return none<ret>(); }
  GX_GL_FUNCTIONS(GX_GL_NOOP)
#undef GX_GL_NOOP
};

// Names are handed out and programs link.
class TerrainBenchGL : public TerrainBenchNullGL {
 public:
  TerrainBenchGL() { gx::gl::setApi(this); }
  ~TerrainBenchGL() override { gx::gl::setApi(nullptr); }
  void genBuffers(GLsizei n, GLuint* buffers) override {
    for (GLsizei i = 0; i < n; ++i) buffers[i] = ++next_;
  }
  void genTextures(GLsizei n, GLuint* textures) override {
    for (GLsizei i = 0; i < n; ++i) textures[i] = ++next_;
  }
  GLuint createProgram() override { return ++next_; }
  GLuint createShader(GLenum) override { return ++next_; }
  void getShaderiv(GLuint, GLenum pname, GLint* params) override { *params = pname == GL_COMPILE_STATUS ? 1 : 0; }
  void getProgramiv(GLuint, GLenum pname, GLint* params) override { *params = pname == GL_LINK_STATUS ? 1 : 0; }
  void getIntegerv(GLenum pname, GLint* data) override { *data = pname == GL_MAX_TEXTURE_SIZE ? 4096 : 0; }

 private:
  GLuint next_ = 0;
};

// A world: null GL, a director, a parent node with a transform and a terrain under it.
struct TerrainBenchWorld {
  explicit TerrainBenchWorld(int side) {
    gx::Configuration::GPUFacts facts;
    facts.maxTextureSize = 4096;
    gx::Configuration::getInstance()->gatherGPUInfo(facts);
    gx::test::Bytes pixels(static_cast<size_t>(side) * side);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
        pixels[static_cast<size_t>(y) * side + x] = static_cast<uint8_t>((x * 7 + y * 13 + (x * y) % 31) & 255);
    path = "/tmp/bench_terrain_" + std::to_string(getpid()) + "_" + std::to_string(side) + ".png";
    const gx::test::Bytes png = gx::test::encodePNG(side, side, 0, 8, pixels);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    gx::TerrainData data;
    data._heightMapSrc = path;
    data._mapScale = 1;
    data._mapHeight = 20;
    parent = gx::Node::create();
    parent->retain();
    parent->setPosition3D(gx::Vec3(5, 1, -3));
    parent->setScale(1.5f);
    terrain = gx::Terrain::create(data);
    if (!terrain) return;
    parent->addChild(terrain);
    terrain->setPosition3D(gx::Vec3(2, 0, 1));
    grid = terrain->getHeightData();
    camera = gx::Camera::createPerspective(60, 1.5f, 0.1f, 5000);
    camera->retain();
  }
  ~TerrainBenchWorld() {
    if (camera) camera->release();
    parent->release();
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
    std::remove(path.c_str());
  }

  TerrainBenchGL gl;
  gx::testing::DirectorScope scope;
  std::string path;
  gx::Node* parent = nullptr;
  gx::Terrain* terrain = nullptr;
  gx::Camera* camera = nullptr;
  std::vector<float> grid;
};

// Query points spread over the terrain (some outside).
std::vector<gx::Vec2> terrainBenchPoints(int n, float extent) {
  std::vector<gx::Vec2> points(static_cast<size_t>(n));
  uint32_t seed = 12345;
  for (gx::Vec2& p : points) {
    seed = seed * 1664525u + 1013904223u;
    p.x = (static_cast<float>(seed >> 8) / 16777216.0f - 0.5f) * extent;
    seed = seed * 1664525u + 1013904223u;
    p.y = (static_cast<float>(seed >> 8) / 16777216.0f - 0.5f) * extent;
  }
  return points;
}

void BM_TerrainGetHeight(benchmark::State& state) {
  TerrainBenchWorld world(513);
  if (!world.terrain) return state.SkipWithError("terrain not created");
  const std::vector<gx::Vec2> points = terrainBenchPoints(kTerrainBenchQueries, 513 * 1.5f);
  for (auto _ : state) {
    float sum = 0;
    for (const gx::Vec2& p : points) sum += world.terrain->getHeight(p.x, p.y);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kTerrainBenchQueries);
}

// The plain lookup: the same matrix per call, the same mapping, bilinear on floats.
void BM_TerrainGetHeightBaseline(benchmark::State& state) {
  TerrainBenchWorld world(513);
  if (!world.terrain) return state.SkipWithError("terrain not created");
  const std::vector<gx::Vec2> points = terrainBenchPoints(kTerrainBenchQueries, 513 * 1.5f);
  const int w = 513, h = 513;
  const float scale = 1;
  const float* g = world.grid.data();
  for (auto _ : state) {
    float sum = 0;
    for (const gx::Vec2& p : points) {
      const gx::Mat4 m = world.terrain->getNodeToWorldTransform();
      gx::Vec3 corner, size;
      m.transformVector(-scale * w / 2.0f, 0, -scale * h / 2.0f, 1, &corner);
      m.transformVector(w * scale, 0, h * scale, 0, &size);
      const float ix = (p.x - corner.x) / size.x * w;
      const float iy = (p.y - corner.z) / size.z * h;
      if (ix < 0 || iy < 0 || ix >= w - 1 || iy >= h - 1) continue;
      const int i = static_cast<int>(ix), j = static_cast<int>(iy);
      const float u = ix - i, v = iy - j;
      const float a = g[j * w + i], b = g[(j + 1) * w + i], c = g[j * w + i + 1], d = g[(j + 1) * w + i + 1];
      sum += (1 - u) * (1 - v) * a + (1 - u) * v * b + u * (1 - v) * c + u * v * d;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kTerrainBenchQueries);
}

// The camera circles above the map, a step per pass.
void terrainBenchMoveCamera(gx::Camera* camera, int step) {
  const float a = static_cast<float>(step % 360) * 0.0174533f;
  camera->setPosition3D(gx::Vec3(400 * std::cos(a), 60, 400 * std::sin(a)));
  camera->lookAt(gx::Vec3(0, 0, 0));
}

void BM_TerrainLODAndCulling(benchmark::State& state) {
  TerrainBenchWorld world(1025);
  if (!world.terrain) return state.SkipWithError("terrain not created");
  world.parent->setPosition3D(gx::Vec3(0, 0, 0));
  world.parent->setScale(1);
  world.terrain->updateWorldBoxes(world.terrain->getNodeToWorldTransform());
  int step = 0;
  for (auto _ : state) {
    terrainBenchMoveCamera(world.camera, ++step);
    world.terrain->updateLODAndCulling(world.camera);
  }
}

// The plain loop: the same distance and one box-in-frustum test per chunk.
void BM_TerrainLODAndCullingBaseline(benchmark::State& state) {
  TerrainBenchWorld world(1025);
  if (!world.terrain) return state.SkipWithError("terrain not created");
  world.parent->setPosition3D(gx::Vec3(0, 0, 0));
  world.parent->setScale(1);
  world.terrain->updateWorldBoxes(world.terrain->getNodeToWorldTransform());
  std::vector<gx::AABB> boxes;
  for (int r = 0; r < world.terrain->getChunkRows(); ++r)
    for (int c = 0; c < world.terrain->getChunkColumns(); ++c)
      boxes.push_back(world.terrain->getChunk(r, c)->leaf->worldBox);
  std::vector<int> lods(boxes.size());
  std::vector<char> visible(boxes.size());
  const float distances[3] = {32, 64, 96};
  int step = 0;
  for (auto _ : state) {
    terrainBenchMoveCamera(world.camera, ++step);
    const gx::Mat4 eye = world.camera->getNodeToWorldTransform();
    for (size_t k = 0; k < boxes.size(); ++k) {
      const gx::Vec3 centre = boxes[k].getCenter();
      const float dx = centre.x - eye.m[12], dz = centre.z - eye.m[14];
      const float d = std::sqrt(dx * dx + dz * dz);
      int lod = 3;
      for (int i = 0; i < 3; ++i)
        if (d <= distances[i]) {
          lod = i;
          break;
        }
      lods[k] = lod;
      visible[k] = world.camera->isVisibleInFrustum(&boxes[k]);
    }
    benchmark::DoNotOptimize(lods.data());
    benchmark::DoNotOptimize(visible.data());
  }
}

// A frame with the camera still: no LOD or culling, every visible chunk drawn.
void BM_TerrainFrameStillCamera(benchmark::State& state) {
  TerrainBenchWorld world(1025);
  if (!world.terrain) return state.SkipWithError("terrain not created");
  gx::Renderer renderer;
  renderer.initGLView();
  terrainBenchMoveCamera(world.camera, 30);
  gx::Camera::setVisitingCamera(world.camera);
  world.terrain->onEnter();
  const gx::Mat4 transform = world.terrain->getNodeToWorldTransform();
  world.terrain->draw(&renderer, transform, 0);
  renderer.render();  // the camera's first frame chooses LODs and builds patterns
  const int passes = world.terrain->getLODUpdateCount();
  for (auto _ : state) {
    world.terrain->draw(&renderer, transform, 0);
    renderer.render();
  }
  if (world.terrain->getLODUpdateCount() != passes) state.SkipWithError("a still camera chose LODs again");
  state.counters["chunks_drawn"] = static_cast<double>(renderer.getDrawnBatches()) / (state.iterations() + 1);
  gx::Camera::setVisitingCamera(nullptr);
}

}  // namespace

BENCHMARK(BM_TerrainGetHeight)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TerrainGetHeightBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TerrainLODAndCulling)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TerrainLODAndCullingBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TerrainFrameStillCamera)->Unit(benchmark::kMicrosecond);
