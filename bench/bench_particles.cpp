// The particle simulation step against a plain loop doing the same per-particle
// arithmetic over 26 float vectors, and the first frame's emission.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "actions/particles/ParticleSystem.h"
#include "base/AutoreleasePool.h"
#include "support/SceneDoubles.h"

namespace {

// Times one simulation step of 1,500 particles in gravity mode and in radius mode, the refill of
// an emptied system, and a baseline that does the gravity step on plain float arrays. benchSystem
// returns a full, retained system; each engine benchmark steps it inside a director scope,
// releases it and then clears the autorelease pool. The baseline needs no engine object and runs
// the step as a chain of short loops over separate arrays.
constexpr int kBenchParticles = 1500;
constexpr float kBenchStep = 1.0f / 60;

// A full system whose particles outlive the run, so every step moves all of them.
gx::ParticleSystem* benchSystem(gx::ParticleSystem::Mode mode) {
  gx::ParticleSystem* system = gx::ParticleSystem::createWithTotalParticles(kBenchParticles);
  // Keeps the system alive independently of the autorelease pool; each caller pairs this with a
  // release.
  system->retain();
  system->setEmitterMode(mode);
  system->setLife(1e9f);
  system->setPosVar(gx::Vec2(50, 50));
  system->setSpeed(60);
  system->setSpeedVar(20);
  system->setAngleVar(180);
  // Gravity and radius settings are both applied whatever the mode, so one setup serves both
  // update benchmarks.
  system->setGravity(gx::Vec2(0, -10));
  system->setRadialAccel(5);
  system->setTangentialAccel(3);
  system->setStartColor(gx::Color4F(1, 1, 1, 1));
  system->setEndColor(gx::Color4F(0, 0, 0, 0));
  system->setStartSize(10);
  system->setEndSize(20);
  system->setEndSpin(90);
  system->setStartRadius(40);
  system->setEndRadius(10);
  system->setRotatePerSecond(30);
  std::srand(1);
  system->addParticles(kBenchParticles);
  return system;
}

void BM_ParticleUpdateGravity(benchmark::State& state) {
  gx::testing::DirectorScope director;
  gx::ParticleSystem* system = benchSystem(gx::ParticleSystem::Mode::GRAVITY);
  for (auto _ : state) system->update(kBenchStep);
  benchmark::DoNotOptimize(system->getParticleData().posx[0]);
  // Drops the reference taken in benchSystem; clearing the pool then gives up the one left from
  // creation.
  system->release();
  gx::PoolManager::getInstance()->getCurrentPool()->clear();
}
BENCHMARK(BM_ParticleUpdateGravity);

void BM_ParticleUpdateRadius(benchmark::State& state) {
  gx::testing::DirectorScope director;
  gx::ParticleSystem* system = benchSystem(gx::ParticleSystem::Mode::RADIUS);
  for (auto _ : state) system->update(kBenchStep);
  benchmark::DoNotOptimize(system->getParticleData().posx[0]);
  system->release();
  gx::PoolManager::getInstance()->getCurrentPool()->clear();
}
BENCHMARK(BM_ParticleUpdateRadius);

// The first frame of an empty system with an infinite rate: one batch of 1,500.
void BM_ParticleFirstFrameEmission(benchmark::State& state) {
  gx::testing::DirectorScope director;
  gx::ParticleSystem* system = benchSystem(gx::ParticleSystem::Mode::GRAVITY);
  for (auto _ : state) {
    // Emptying the system stays out of the measurement, so only the step that refills it is timed.
    state.PauseTiming();
    system->resetSystem();
    system->update(0);  // every live particle dies
    system->setEmissionRate(INFINITY);
    state.ResumeTiming();
    system->update(kBenchStep);
  }
  benchmark::DoNotOptimize(system->getParticleCount());
  system->release();
  gx::PoolManager::getInstance()->getCurrentPool()->clear();
}
BENCHMARK(BM_ParticleFirstFrameEmission);

// The baseline: the same ageing, removal test, gravity motion and appearance
// over 26 plain float vectors.
void BM_ParticlePlainLoop(benchmark::State& state) {
  const int n = kBenchParticles;
  std::vector<std::vector<float>> v(26, std::vector<float>(n));
  // Gives repeatable values from -48 to 48 without a random source: array 1, element 2 gets (14 +
  // 13) % 97 - 48 = -21.
  for (int a = 0; a < 26; ++a)
    for (int i = 0; i < n; ++i) v[a][i] = float((i * 7 + a * 13) % 97) - 48;
  // Replaces the pattern in the lifetime array, whose values of 48 or less would soon fail the
  // removal test. Near 1e9 neighbouring floats are 64 apart, so subtracting 1/60 rounds back to
  // the same number and the lives never run down.
  for (int i = 0; i < n; ++i) v[16][i] = 1e9f;
  float *x = v[0].data(), *y = v[1].data(), *r = v[4].data(), *g = v[5].data(), *b = v[6].data(),
        *al = v[7].data(), *dr = v[8].data(), *dg = v[9].data(), *db = v[10].data(), *da = v[11].data(),
        *size = v[12].data(), *dsize = v[13].data(), *rot = v[14].data(), *drot = v[15].data(),
        *ttl = v[16].data(), *dx = v[18].data(), *dy = v[19].data(), *ra = v[20].data(), *ta = v[21].data();
  // Repeats the gravity of (0, -10) from benchSystem. In this function gx is the horizontal
  // component, not the namespace.
  const float gx = 0, gy = -10, dt = kBenchStep, flip = 1;
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) ttl[i] -= dt;
    // Nothing expires with these lifetimes, so count stays at n and the loops below cover all
    // 1,500 elements.
    int count = n;
    for (int i = 0; i < count; ++i)
      if (ttl[i] <= 0) --count;
    for (int i = 0; i < count; ++i) {
      const float px = x[i], py = y[i];
      float rx = 0, ry = 0;
      // Finds the unit vector from the origin to the particle: (3, 4) has length 5 and gives (0.6,
      // 0.8). A particle at the origin, or closer to it than 2e-37, keeps a zero direction and
      // avoids the division.
      if (px != 0 || py != 0) {
        const float l2 = px * px + py * py;
        const float l = std::sqrt(l2);
        if (l2 == 1.0f) {
          rx = px;
          ry = py;
        } else if (l >= 2e-37f) {
          rx = px / l;
          ry = py / l;
        }
      }
      // The tangent is the radial direction turned by a quarter, (-ry, rx). At (3, 4) with ra = 5
      // and ta = 3 the acceleration is (0 + 3 - 2.4, -10 + 4 + 1.8) = (0.6, -4.2).
      dx[i] += (gx + rx * ra[i] - ry * ta[i]) * dt;
      dy[i] += (gy + ry * ra[i] + rx * ta[i]) * dt;
    }
    // Positions move by the velocity just updated above, so these loops must follow the
    // acceleration loop.
    for (int i = 0; i < count; ++i) x[i] += dx[i] * dt * flip;
    for (int i = 0; i < count; ++i) y[i] += dy[i] * dt * flip;
    for (int i = 0; i < count; ++i) r[i] += dr[i] * dt;
    for (int i = 0; i < count; ++i) g[i] += dg[i] * dt;
    for (int i = 0; i < count; ++i) b[i] += db[i] * dt;
    for (int i = 0; i < count; ++i) al[i] += da[i] * dt;
    // A shrinking particle stops at zero: size 0.5 with a rate of -48 would reach -0.3 after one
    // step and is stored as 0.
    for (int i = 0; i < count; ++i) size[i] = std::max(size[i] + dsize[i] * dt, 0.0f);
    for (int i = 0; i < count; ++i) rot[i] += drot[i] * dt;
    benchmark::DoNotOptimize(x[0]);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ParticlePlainLoop);

}  // namespace
