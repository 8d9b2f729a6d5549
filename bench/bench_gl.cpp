// The GL state cache against the raw GL calls it saves, on the recording GL:
// what is reported is how many calls reach GL, not how long they take.
#include <benchmark/benchmark.h>

#include "renderer/GLStateCache.h"
#include "renderer/RenderState.h"
#include "renderer/GLApi.h"

namespace {

// Counts calls instead of keeping them, so 100k iterations cost no memory.
class CountingGL : public gx::gl::Api {
 public:
  CountingGL() { gx::gl::setApi(this); }
  ~CountingGL() override { gx::gl::setApi(nullptr); }
  long calls = 0;
  void useProgram(GLuint) override { ++calls; }
  void bindTexture(GLenum, GLuint) override { ++calls; }
  void activeTexture(GLenum) override { ++calls; }
  void blendFunc(GLenum, GLenum) override { ++calls; }
  void enable(GLenum) override { ++calls; }
  void disable(GLenum) override { ++calls; }
  void enableVertexAttribArray(GLuint) override { ++calls; }
  void disableVertexAttribArray(GLuint) override { ++calls; }
};

constexpr int kRepeats = 100000;
constexpr GLuint kProgram = 3, kTexture = 7;

void fresh() {
  gx::GL::invalidateStateCache();
  gx::RenderState::initialize();
}

// The same program, texture and blend function 100k times through the cache.
void BM_SameStateThroughCache(benchmark::State& state) {
  CountingGL gl;
  fresh();
  // The first pass fills the cache (4 calls); the count is of the passes after it.
  gx::GL::useProgram(kProgram);
  gx::GL::bindTexture2D(kTexture);
  gx::GL::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl.calls = 0;
  for (auto _ : state) {
    for (int i = 0; i < kRepeats; ++i) {
      gx::GL::useProgram(kProgram);
      gx::GL::bindTexture2D(kTexture);
      gx::GL::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
  }
  state.counters["gl_calls_per_100k"] =
      static_cast<double>(gl.calls) / static_cast<double>(state.iterations());
  gx::RenderState::finalize();
}
BENCHMARK(BM_SameStateThroughCache)->Unit(benchmark::kMicrosecond);

// The raw GL calls the same work would make without the cache.
void BM_SameStateRaw(benchmark::State& state) {
  CountingGL gl;
  gx::gl::Api& api = gx::gl::api();
  for (auto _ : state) {
    for (int i = 0; i < kRepeats; ++i) {
      api.useProgram(kProgram);
      api.activeTexture(GL_TEXTURE0);
      api.bindTexture(GL_TEXTURE_2D, kTexture);
      api.enable(GL_BLEND);
      api.blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
  }
  state.counters["gl_calls_per_100k"] =
      static_cast<double>(gl.calls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SameStateRaw)->Unit(benchmark::kMicrosecond);

// A typical sprite frame drawn one sprite at a time: 400 sprites from 4 atlases
// in runs of 50, then 40 label quads with their own program and font texture,
// alternating with 40 UI sprites of atlas 0. Each draw sets program, texture,
// premultiplied-alpha blending and the three 2D vertex attribute arrays.
struct Draw {
  GLuint program, texture;
};

std::vector<Draw> spriteFrame() {
  std::vector<Draw> draws;
  for (int i = 0; i < 400; ++i) draws.push_back({1, 10u + static_cast<GLuint>((i / 50) % 4)});
  for (int i = 0; i < 40; ++i) {
    draws.push_back({2, 20});
    draws.push_back({1, 10});
  }
  return draws;
}

void BM_SpriteFrameCallsAvoided(benchmark::State& state) {
  const std::vector<Draw> frame = spriteFrame();
  long raw = 0, cached = 0;
  for (auto _ : state) {
    {
      CountingGL gl;
      gx::gl::Api& api = gx::gl::api();
      for (const Draw& d : frame) {
        api.useProgram(d.program);
        api.activeTexture(GL_TEXTURE0);
        api.bindTexture(GL_TEXTURE_2D, d.texture);
        api.enable(GL_BLEND);
        api.blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        for (GLuint a = 0; a < 3; ++a) api.enableVertexAttribArray(a);
      }
      raw = gl.calls;
    }
    {
      CountingGL gl;
      fresh();
      for (const Draw& d : frame) {
        gx::GL::useProgram(d.program);
        gx::GL::bindTexture2D(d.texture);
        gx::GL::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        gx::GL::enableVertexAttribs(gx::GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
      }
      cached = gl.calls;
      gx::RenderState::finalize();
    }
  }
  state.counters["draws_per_frame"] = static_cast<double>(frame.size());
  state.counters["raw_calls_per_frame"] = static_cast<double>(raw);
  state.counters["cached_calls_per_frame"] = static_cast<double>(cached);
  state.counters["calls_avoided_per_frame"] = static_cast<double>(raw - cached);
}
BENCHMARK(BM_SpriteFrameCallsAvoided)->Unit(benchmark::kMicrosecond);

}  // namespace
