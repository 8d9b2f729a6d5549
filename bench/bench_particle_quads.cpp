// Particle quads: the quad update of 1,500 live particles against a plain loop
// writing the same quads, and ten systems drawn through one batch node against
// the same ten drawn on their own, on a GL that does nothing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <type_traits>
#include <vector>

#include "actions/particles/ParticleBatchNode.h"
#include "actions/particles/ParticleSystemQuad.h"
#include "base/AutoreleasePool.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/QuadCommand.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "support/NullGL.h"
#include "support/SceneDoubles.h"

namespace {

// Times the writing of particle quads in two pairs. One pair sets updateParticleQuads on a single
// system of 1,500 particles against hand-written corner and colour arithmetic over plain vectors.
// The other runs whole frames of ten systems of 150 particles, again 1,500 in all, either as
// direct children of a root node or under one batch node. The engine benchmarks create the null GL
// first and the director scope inside it, build their systems through quadBenchSystem, and call
// quadBenchTeardown while both still exist.
constexpr int kQuadBenchParticles = 1500;
constexpr int kQuadBenchSystems = 10;
constexpr int kQuadBenchSystemParticles = 150;
constexpr float kQuadBenchStep = 1.0f / 60;


using QuadBenchGL = gx::test::NullGL;

// A full grouped system whose particles outlive the run, rotated and tinted.
gx::ParticleSystemQuad* quadBenchSystem(int particles) {
  // The caller gets no reference of its own: the system lives until the autorelease pool is
  // cleared, or as long as a parent holds it.
  gx::ParticleSystemQuad* system = gx::ParticleSystemQuad::createWithTotalParticles(particles);
  system->setLife(1e9f);
  system->setPositionType(gx::ParticleSystem::PositionType::GROUPED);
  system->setPosVar(gx::Vec2(50, 50));
  system->setSpeed(60);
  system->setSpeedVar(20);
  system->setAngleVar(180);
  system->setStartColor(gx::Color4F(0.9f, 0.6f, 0.3f, 0.8f));
  system->setStartColorVar(gx::Color4F(0.1f, 0.1f, 0.1f, 0.1f));
  system->setStartSize(10);
  system->setStartSizeVar(4);
  system->setStartSpinVar(180);
  // The plain loop multiplies red, green and blue by alpha, so the system has to do the same for
  // the two to compare.
  system->setOpacityModifyRGB(true);
  // Seeding on each call puts std::rand in the same state before every fill, so the ten systems of
  // a frame start from the same sequence.
  std::srand(1);
  system->addParticles(particles);
  return system;
}

// Call this with the GL and the director still alive. The pool is cleared first, so autoreleased
// nodes are let go before the program caches and the shared indices are torn down.
void quadBenchTeardown() {
  gx::PoolManager::getInstance()->getCurrentPool()->clear();
  gx::GLProgramStateCache::destroyInstance();
  gx::GLProgramCache::destroyInstance();
  gx::QuadCommand::releaseSharedIndices();
}

void BM_ParticleQuadUpdate(benchmark::State& state) {
  QuadBenchGL gl;
  {
    gx::testing::DirectorScope director;
    gx::ParticleSystemQuad* system = quadBenchSystem(kQuadBenchParticles);
    for (auto _ : state) {
      // No update runs between iterations, so each one rewrites the quads from the same particle
      // state.
      system->updateParticleQuads();
      benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(system->getQuads()[0].bl.vertices.x);
    quadBenchTeardown();
  }
}
BENCHMARK(BM_ParticleQuadUpdate);

// The same corners and colours from the same arrays into a vector of quads.
void BM_ParticleQuadPlainLoop(benchmark::State& state) {
  const int n = kQuadBenchParticles;
  std::vector<float> x(n), y(n), size(n), rot(n), r(n), g(n), b(n), a(n);
  std::srand(1);
  auto draw = [] { return static_cast<float>(std::rand()) / RAND_MAX; };
  for (int i = 0; i < n; ++i) {
    x[i] = draw() * 100;
    y[i] = draw() * 100;
    // Sizes run from 6 to 14 and rotations from -180 to 180, the spans that start size 10 with
    // variance 4 and spin variance 180 describe in quadBenchSystem.
    size[i] = 6 + draw() * 8;
    rot[i] = draw() * 360 - 180;
    r[i] = draw();
    g[i] = draw();
    b[i] = draw();
    a[i] = draw();
  }
  std::vector<gx::TexturedQuad> quads(n);
  // Truncates rather than rounds: 0.5 * 0.5 * 255 = 63.75 becomes 63. The draws lie between 0 and
  // 1, so the result stays within 0 to 255.
  auto byte = [](float v) { return static_cast<GLubyte>(static_cast<int>(v)); };
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      const float h = size[i] * 0.5f;
      // Degrees become radians, negated so that a positive rotation turns clockwise with y
      // pointing up. For a quad of size 10 at (50, 50) rotated by 90, h = 5, c = 0 and s = -1, so
      // the bottom left corner lands at (45, 55), where the top left one was.
      const float angle = -rot[i] * 0.017453292f;
      const float c = std::cos(angle), s = std::sin(angle);
      gx::TexturedQuad& q = quads[i];
      q.bl.vertices.x = x[i] - h * c + h * s;
      q.bl.vertices.y = y[i] - h * s - h * c;
      q.br.vertices.x = x[i] + h * c + h * s;
      q.br.vertices.y = y[i] + h * s - h * c;
      q.tr.vertices.x = x[i] + h * c - h * s;
      q.tr.vertices.y = y[i] + h * s + h * c;
      q.tl.vertices.x = x[i] - h * c - h * s;
      q.tl.vertices.y = y[i] - h * s + h * c;
    }
    for (int i = 0; i < n; ++i) {
      const gx::Color4B colour(byte(r[i] * a[i] * 255), byte(g[i] * a[i] * 255), byte(b[i] * a[i] * 255),
                               byte(a[i] * 255));
      quads[i].bl.colors = quads[i].br.colors = quads[i].tl.colors = quads[i].tr.colors = colour;
    }
    benchmark::DoNotOptimize(quads.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ParticleQuadPlainLoop);

// One frame: every system steps, the root is visited and the renderer draws.
void quadBenchFrames(benchmark::State& state, bool batched) {
  // Declared outside the inner block so that the renderer and the director are destroyed before
  // the GL they use.
  QuadBenchGL gl;
  {
    gx::testing::DirectorScope director;
    gx::Renderer renderer;
    renderer.initGLView();
    std::vector<unsigned char> pixels(4 * 4 * 4, 255);
    // Starts with a reference owned here, given back by the release after the loop.
    auto* texture = new gx::Texture2D();
    texture->initWithData(pixels.data(), static_cast<ssize_t>(pixels.size()), gx::PixelFormat::RGBA8888, 4, 4,
                          gx::Size(4, 4));
    gx::Node* root = gx::Node::create();
    root->retain();
    gx::Node* parent = root;
    if (batched) {
      // The capacity is 10 * 150 = 1,500, room for the particles of every system. The batch and
      // its systems use the same texture, which each system is given before it is added.
      parent = gx::ParticleBatchNode::createWithTexture(texture, kQuadBenchSystems * kQuadBenchSystemParticles);
      root->addChild(parent);
    }
    std::vector<gx::ParticleSystemQuad*> systems;
    for (int i = 0; i < kQuadBenchSystems; ++i) {
      gx::ParticleSystemQuad* system = quadBenchSystem(kQuadBenchSystemParticles);
      system->setTexture(texture);
      parent->addChild(system);
      systems.push_back(system);
    }
    size_t commands = 0;
    for (auto _ : state) {
      for (gx::ParticleSystemQuad* system : systems) system->update(kQuadBenchStep);
      // Clearing per frame makes the draw_calls counter describe the last frame instead of a sum
      // over the run.
      renderer.clearDrawStats();
      root->visit(&renderer, gx::Mat4::IDENTITY, 0);
      // Read after the visit has queued the commands and before render works through them.
      commands = renderer.getRenderQueue(0).size();
      renderer.render();
    }
    // The renderer joins consecutive quad commands of one material into one draw.
    state.counters["commands"] = static_cast<double>(commands);
    state.counters["draw_calls"] = static_cast<double>(renderer.getDrawnBatches());
    // Balances the retain above. The vector holds bare pointers, so no system may be used past
    // this point.
    root->release();
    texture->release();
    quadBenchTeardown();
  }
}

void BM_ParticleTenSystemsStandalone(benchmark::State& state) { quadBenchFrames(state, false); }
BENCHMARK(BM_ParticleTenSystemsStandalone);

void BM_ParticleTenSystemsBatched(benchmark::State& state) { quadBenchFrames(state, true); }
BENCHMARK(BM_ParticleTenSystemsBatched);

}  // namespace
