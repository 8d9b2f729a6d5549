// Mat4 product and vector transform per call, against plain scalar loops built
// into this same program, so the ratio compares like with like.
#include <benchmark/benchmark.h>

#include <random>

#include "base/Mat4.h"

namespace {

// Plain column-major product, as a straightforward implementation would write it.
__attribute__((noinline)) void scalarMultiply(const float* a, const float* b, float* dst) {
  // Collected locally because dst may be a itself, as in BM_ScalarMultiply; writing straight to
  // dst would spoil inputs still to be read.
  float p[16];
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      float s = 0;
      // Element (r, c) lives at c * 4 + r: for c = 1, r = 2, p[6] sums a[2], a[6], a[10], a[14]
      // times b[4] to b[7].
      for (int k = 0; k < 4; ++k) s += a[k * 4 + r] * b[c * 4 + k];
      p[c * 4 + r] = s;
    }
  for (int i = 0; i < 16; ++i) dst[i] = p[i];
}

// Computes three rows only, so dst needs room for three floats. The vector arrives by value, so
// dst may overlay its source.
__attribute__((noinline)) void scalarTransform(const float* m, float x, float y, float z, float w,
                                               float* dst) {
  for (int r = 0; r < 3; ++r) {
    float s = 0;
    s += m[r] * x;
    s += m[4 + r] * y;
    s += m[8 + r] * z;
    s += m[12 + r] * w;
    dst[r] = s;
  }
}

// A fixed seed gives both sides of a comparison the same matrices.
gx::Mat4 randomMatrix(unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> d(-2, 2);
  gx::Mat4 m;
  for (float& v : m.m) v = d(rng);
  return m;
}

void BM_Mat4Multiply(benchmark::State& state) {
  gx::Mat4 acc = randomMatrix(1);
  const gx::Mat4 b = randomMatrix(2);
  for (auto _ : state) {
    acc.multiply(b);
    benchmark::DoNotOptimize(acc.m);
    acc.m[0] = b.m[0];  // keep values bounded
  }
}
BENCHMARK(BM_Mat4Multiply);

void BM_ScalarMultiply(benchmark::State& state) {
  gx::Mat4 acc = randomMatrix(1);
  const gx::Mat4 b = randomMatrix(2);
  for (auto _ : state) {
    scalarMultiply(acc.m, b.m, acc.m);
    benchmark::DoNotOptimize(acc.m);
    // The same reset as in BM_Mat4Multiply, so both loops carry equal extra work.
    acc.m[0] = b.m[0];
  }
}
BENCHMARK(BM_ScalarMultiply);

void BM_Mat4TransformVector(benchmark::State& state) {
  const gx::Mat4 m = randomMatrix(3);
  gx::Vec3 out(0.5f, 0.25f, 0.125f);
  for (auto _ : state) {
    m.transformVector(out.x, out.y, out.z, 1.0f, &out);
    benchmark::DoNotOptimize(out);
    out.x *= 0.001f;
  }
}
BENCHMARK(BM_Mat4TransformVector);

void BM_ScalarTransformVector(benchmark::State& state) {
  const gx::Mat4 m = randomMatrix(3);
  gx::Vec3 out(0.5f, 0.25f, 0.125f);
  for (auto _ : state) {
    // Passing &out.x relies on x, y and z lying next to each other in Vec3.
    scalarTransform(m.m, out.x, out.y, out.z, 1.0f, &out.x);
    benchmark::DoNotOptimize(out);
    out.x *= 0.001f;
  }
}
BENCHMARK(BM_ScalarTransformVector);

}  // namespace
