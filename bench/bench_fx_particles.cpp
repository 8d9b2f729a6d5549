// Particle layers on a null GL: 10 effects of 4 panel particle layers of 100
// particles, one frame of simulation (ageing, emission, a force and a colour curve)
// and quad writing, with each effect's buffer draw; against a plain
// structure-of-arrays loop doing the same ageing, force, colour curve and quad
// writes. Also the first frame, whose warm start gives every particle a head start.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "fx/FxBatchRenderer.h"
#include "fx/FxEffect.h"
#include "fx/FxEffectArchetype.h"
#include "fx/FxEmptyLayer.h"
#include "fx/FxLayerArchetype.h"
#include "fx/FxParticleArchetype.h"
#include "fx/FxParticleLayer.h"
#include "fx/FxRandomTable.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Renderer.h"
#include "support/NullGL.h"
#include "support/TestGLView.h"

namespace {

using namespace gx;

constexpr int kFxBenchEffects = 10;
constexpr int kFxBenchLayers = 4;
constexpr int kFxBenchParticles = 100;
constexpr float kFxBenchStep = 1.0f / 30;
constexpr float kFxBenchLife = 60;  // frames
constexpr float kFxBenchForce = 2;

// Counts draw calls issued through these two entry points. The total only grows, so the benchmarks
// take the difference across a frame.
class FxParticlesBenchGL : public test::NullGL {
 public:
  void drawArrays(GLenum, GLint, GLsizei) override { ++draws; }
  void drawElements(GLenum, GLsizei, GLenum, const void*) override { ++draws; }
  int64_t draws = 0;
};

class FxParticlesBenchEffect : public fx::FxEffect {
 public:
  static FxParticlesBenchEffect* make(const fx::EffectArchetype* archetype) {
    auto* effect = new FxParticlesBenchEffect();
    effect->autorelease();
    effect->initWithArchetype(archetype);
    return effect;
  }

 private:
  FxParticlesBenchEffect() : FxEffect(0) {}
};

// 100 living particles a layer: continuous emission over their 2 s life, pushed
// by a force and coloured by a three-key curve.
void fxParticlesBenchArchetype(fx::ParticleArchetype& a, int seed) {
  a.emitType = fx::ParticleArchetype::kEmitContinuous;
  a.birthCount = kFxBenchParticles;
  a.poolSize = kFxBenchParticles;
  a.life = kFxBenchLife;
  // Life stays in frames while the period is divided by 30: 60 / 30 = 2, the same conversion that
  // gives the baseline arrays their life in seconds.
  a.emitPeriod = kFxBenchLife / 30;
  a.emitPlace = fx::ParticleArchetype::kPlaceSurface;
  a.emitterWidth = 10;
  a.emitterHeight = 10;
  a.speed = 30;
  a.size = 1;
  a.shapeWidth = a.shapeHeight = a.shapeLength = 1;
  a.useForce = true;
  a.forceDirection = Vec3(0, -1, 0);
  a.forceStrength = kFxBenchForce;
  a.useAnimationColor = true;
  a.colorMixers.push_back({{0.0f, Vec4(1, 1, 1, 1)}, {0.5f, Vec4(1, 0.5f, 0, 1)}, {1.0f, Vec4(0.2f, 0, 0, 1)}});
  fx::RandomTable** tables[] = {&a.directionXTable, &a.directionYTable, &a.directionZTable, &a.speedTable,
                                &a.positionXTable,  &a.positionYTable,  &a.positionZTable,  &a.lifeTable,
                                &a.curveTable,      &a.sizeTable,       &a.angleTable,      &a.axisXTable,
                                &a.axisYTable,      &a.axisZTable};
  // Entry i feeds tables[i]: the fourth, 301, goes to speedTable and the eighth, 2, to lifeTable.
  // Both arrays and the loop bound of 14 must change together.
  const int streams[] = {1, 101, 201, 301, 0, 100, 200, 2, 12, 3, 5, 6, 16, 26};
  for (int i = 0; i < 14; ++i) *tables[i] = fx::getRandomTable(seed, streams[i], a.poolSize);
}

// Holds no GL of its own: a benchmark must create its FxParticlesBenchGL first, so that it is in
// place while the world is built and still there when the destructor frees GL objects.
struct FxParticlesBenchWorld {
  FxParticlesBenchWorld() {
    view = new testing::TestGLView(Size(1136, 640));
    director = Director::getInstance();
    director->setOpenGLView(view);
    // Sized once before the loop because each layer record keeps a pointer to its element; growing
    // the vector later would leave those pointers dangling.
    particles.resize(kFxBenchLayers);
    for (int i = 0; i < kFxBenchLayers; ++i) {
      fxParticlesBenchArchetype(particles[static_cast<size_t>(i)], 7 + i);
      auto record = std::make_unique<fx::ParticleLayerArchetype>();
      record->type = fx::ELayerTypeParticle;
      record->name = "p" + std::to_string(i);
      record->scale[0] = record->scale[1] = record->scale[2] = 1;
      record->frames = {true};
      record->material.uniqueKey = "m";
      record->material.alpha = 1;
      record->material.bright = 1;
      record->particleArchetype = &particles[static_cast<size_t>(i)];
      archetype.layers.push_back(std::move(record));
    }
    archetype.maxKeyFrame = 100000;
    renderer.initGLView();
  }
  // Each benchmark must have released its effects by now. The first pool clear then drops their
  // last references before the random tables that their particle archetypes point to are purged,
  // and the second takes what the director and view left behind.
  ~FxParticlesBenchWorld() {
    PoolManager::getInstance()->getCurrentPool()->clear();
    fx::QuadBatchBuffer::purgeSharedIndexBuffer();
    fx::purgeRandomTables();
    if (director) director->release();
    if (view) view->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
    GLProgramStateCache::destroyInstance();
    GLProgramCache::destroyInstance();
  }
  // Each effect leaves with two references, the pool's and this retain, so the caller owes one
  // release apiece. The effects are started but not updated, which leaves their first frame for
  // the caller to run.
  std::vector<FxParticlesBenchEffect*> makeEffects() {
    std::vector<FxParticlesBenchEffect*> effects;
    for (int i = 0; i < kFxBenchEffects; ++i) {
      FxParticlesBenchEffect* effect = FxParticlesBenchEffect::make(&archetype);
      effect->retain();
      effect->start();
      effects.push_back(effect);
    }
    return effects;
  }

  testing::TestGLView* view = nullptr;
  Director* director = nullptr;
  std::vector<fx::ParticleArchetype> particles;
  fx::EffectArchetype archetype;
  Renderer renderer;
};

__attribute__((noinline)) void fxParticlesBenchFrame(const std::vector<FxParticlesBenchEffect*>& effects,
                                                     Renderer& renderer) {
  // Each effect is stepped and then visited, so the drawing shows the step just taken; all of them
  // share one queue, drawn by a single render.
  for (FxParticlesBenchEffect* effect : effects) {
    effect->update(kFxBenchStep);
    effect->visit(&renderer, Mat4::IDENTITY, 0);
  }
  renderer.render();
  renderer.clear();
}

int fxParticlesBenchLiving(const std::vector<FxParticlesBenchEffect*>& effects) {
  int living = 0;
  for (FxParticlesBenchEffect* effect : effects) {
    for (fx::EmptyLayer* layer : effect->getRootLayer()->getLayers()) {
      if (auto* particles = dynamic_cast<fx::ParticleLayer*>(layer)) living += particles->liveParticleCount();
    }
  }
  return living;
}

void BM_FxParticlesFrame(benchmark::State& state) {
  FxParticlesBenchGL gl;
  FxParticlesBenchWorld world;
  std::vector<FxParticlesBenchEffect*> effects = world.makeEffects();
  // 90 steps of 1/30 s are 3 s, longer than the 2 s life, so the particles of the first frame have
  // run out before timing begins.
  for (int i = 0; i < 90; ++i) fxParticlesBenchFrame(effects, world.renderer);  // steady state
  int64_t draws = 0;
  for (auto _ : state) {
    const int64_t before = gl.draws;
    fxParticlesBenchFrame(effects, world.renderer);
    draws = gl.draws - before;
  }
  state.counters["draw_calls"] = static_cast<double>(draws);
  state.counters["living"] = fxParticlesBenchLiving(effects);
  // Items count the full pools, 10 * 4 * 100 = 4000 a frame; the living counter shows how many of
  // these were alive after the last frame.
  state.SetItemsProcessed(state.iterations() * kFxBenchEffects * kFxBenchLayers * kFxBenchParticles);
  for (FxParticlesBenchEffect* effect : effects) effect->release();
}
BENCHMARK(BM_FxParticlesFrame)->Unit(benchmark::kMicrosecond);

// The first frame of freshly started effects: the warm start runs every particle's
// head start in steps of 1/30 s.
void BM_FxParticlesFirstFrame(benchmark::State& state) {
  FxParticlesBenchGL gl;
  FxParticlesBenchWorld world;
  int64_t draws = 0;
  int living = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Only the first frame after a start has the warm start, so each iteration needs new effects;
    // making them is kept out of the timing.
    std::vector<FxParticlesBenchEffect*> effects = world.makeEffects();
    state.ResumeTiming();
    const int64_t before = gl.draws;
    fxParticlesBenchFrame(effects, world.renderer);
    draws = gl.draws - before;
    state.PauseTiming();
    living = fxParticlesBenchLiving(effects);
    for (FxParticlesBenchEffect* effect : effects) effect->release();
    // The release above drops the retain from makeEffects, but the pool still holds its own
    // reference; without this clear the ten effects of each iteration would pile up until the
    // world is destroyed.
    PoolManager::getInstance()->getCurrentPool()->clear();
    state.ResumeTiming();
  }
  state.counters["draw_calls"] = static_cast<double>(draws);
  state.counters["living"] = living;
}
BENCHMARK(BM_FxParticlesFirstFrame)->Unit(benchmark::kMicrosecond);

// Baseline: the same particles as arrays, aged, pushed, coloured and written as
// quads in one pass a layer.
struct FxParticlesBenchArrays {
  explicit FxParticlesBenchArrays(int count)
      : age(count), life(count), px(count), py(count), pz(count), dx(count), dy(count), dz(count), r(count),
        g(count), b(count), quads(static_cast<size_t>(4 * count)) {
    for (int i = 0; i < count; ++i) {
      // Ages are shares of a life, spread evenly so that the particles don't all die in one frame.
      // For i = 25 of 100, f is 0.25, which gives px = 2.5, pz = -2.5, dx = 7.5 and dz = -7.5.
      const float f = static_cast<float>(i) / static_cast<float>(count);
      age[i] = f;
      life[i] = kFxBenchLife / 30;
      px[i] = 5 - 10 * f;
      pz[i] = 10 * f - 5;
      dx[i] = 30 * (0.5f - f);
      dy[i] = 15;
      dz[i] = 30 * (f - 0.5f);
    }
  }
  std::vector<float> age, life, px, py, pz, dx, dy, dz, r, g, b;
  std::vector<fx::EffectVertex> quads;
};

__attribute__((noinline)) void fxParticlesBenchArraysFrame(std::vector<FxParticlesBenchArrays>& layers, const Mat4& m) {
  const float dt = kFxBenchStep;
  for (FxParticlesBenchArrays& layer : layers) {
    const int count = static_cast<int>(layer.age.size());
    for (int i = 0; i < count; ++i) {
      // One step adds (1/30) / 2 = 1/60 of a life, so a particle lasts about 60 frames.
      float age = layer.age[i] + dt / layer.life[i];
      if (age > 1) {
        age = 0;  // reborn at the emitter
        layer.px[i] = layer.py[i] = layer.pz[i] = 0;
      }
      layer.age[i] = age;
      const float t = age * layer.life[i];
      // The force is worked out from the age each frame and dy is left as it was, so a rebirth
      // needs no velocity reset. At age 0.5, t is 1 s and vy = 15 - 1 * 2 * 0.5 = 14.
      const float vy = layer.dy[i] - t * kFxBenchForce * 0.5f;
      layer.px[i] += layer.dx[i] * dt;
      layer.py[i] += vy * dt;
      layer.pz[i] += layer.dz[i] * dt;
      // The three-key curve (1,1,1) -> (1,0.5,0) -> (0.2,0,0).
      const bool first = age < 0.5f;
      // Position inside the current half of the curve, scaled to run from 0 to 1. Age 0.75 gives s
      // = 0.5 and the colour (0.6, 0.25, 0); at age 0.5 both halves meet at (1, 0.5, 0), so there
      // is no jump.
      const float s = first ? age * 2 : (age - 0.5f) * 2;
      layer.r[i] = first ? 1 : 1 - 0.8f * s;
      layer.g[i] = first ? 1 - 0.5f * s : 0.5f - 0.5f * s;
      layer.b[i] = first ? 1 - s : 0;
    }
    const float corners[4][3] = {{-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}};
    for (int i = 0; i < count; ++i) {
      fx::EffectVertex* quad = &layer.quads[static_cast<size_t>(4 * i)];
      for (int k = 0; k < 4; ++k) {
        const float x = layer.px[i] + corners[k][0], y = layer.py[i] + corners[k][1], z = layer.pz[i] + corners[k][2];
        // Column-major matrix times point: m[12] to m[14] hold the translation. The bottom row is
        // left out, which is right for rotations and translations but not for a projection.
        quad[k].position[0] = m.m[0] * x + m.m[4] * y + m.m[8] * z + m.m[12];
        quad[k].position[1] = m.m[1] * x + m.m[5] * y + m.m[9] * z + m.m[13];
        quad[k].position[2] = m.m[2] * x + m.m[6] * y + m.m[10] * z + m.m[14];
        quad[k].colour[0] = layer.r[i];
        quad[k].colour[1] = layer.g[i];
        quad[k].colour[2] = layer.b[i];
        quad[k].colour[3] = 1;
      }
    }
  }
}

void BM_FxParticlesArraysBaseline(benchmark::State& state) {
  // Forty copies of one starting layer, matching 10 effects of 4 layers.
  std::vector<FxParticlesBenchArrays> layers(kFxBenchEffects * kFxBenchLayers, FxParticlesBenchArrays(kFxBenchParticles));
  Mat4 m;
  Mat4::createRotationX(0.611f, &m);
  for (auto _ : state) {
    fxParticlesBenchArraysFrame(layers, m);
    // Together these two calls make the compiler assume the quads are read, so it can't drop the
    // writes.
    benchmark::DoNotOptimize(layers.front().quads.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kFxBenchEffects * kFxBenchLayers * kFxBenchParticles);
}
BENCHMARK(BM_FxParticlesArraysBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

