// One frame of N textured quads (one quad command each) spread over M materials
// (textures): submit, route, batch and draw. "fake" runs on a GL table that does
// nothing but answer like a healthy driver (the renderer's own CPU cost, with each
// material's own program state and its uniforms applied per batch); "llvmpipe" draws
// for real, headless.
// Counters: draw calls and vertices per frame, CPU time per quad.
#include <benchmark/benchmark.h>

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/AutoreleasePool.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/QuadCommand.h"
#include "renderer/Renderer.h"
#include "support/NullGL.h"
#include "support/HeadlessGL.h"

namespace {

using namespace gx;


using NamingNullGL = gx::test::NullGL;

// Owns everything a frame draws from. The commands get raw pointers into quadData and the renderer
// gets pointers into commands, so both vectors are sized once in the constructor and must not grow
// or move afterwards. The program states are held without a retain.
struct Scene {
  // One program state for all materials, or one per material.
  Scene(int quads, int materials, const std::vector<GLuint>& textures, std::vector<GLProgramState*> states)
      : quadData(quads), commands(quads), states(std::move(states)) {
    // Lays the quads out in rows of 200 across the -1 to 1 range, so no projection is needed. Quad
    // 250 lands at x = 50/100 - 1 = -0.5 and y = 1/100 - 1 = -0.99. After 40,000 quads the grid
    // starts again from its first row.
    for (int i = 0; i < quads; ++i) {
      TexturedQuad& q = quadData[i];
      float x = static_cast<float>(i % 200) / 100 - 1, y = static_cast<float>(i / 200 % 200) / 100 - 1;
      float s = 0.01f;
      q.tl.vertices = Vec3(x, y + s, 0);
      q.bl.vertices = Vec3(x, y, 0);
      q.tr.vertices = Vec3(x + s, y + s, 0);
      q.br.vertices = Vec3(x + s, y, 0);
      for (TexturedVertex* v : {&q.tl, &q.bl, &q.tr, &q.br}) v->colors = Color4B(255, 255, 255, 255);
      q.tl.texCoords = {0, 0};
      q.bl.texCoords = {0, 1};
      q.tr.texCoords = {1, 0};
      q.br.texCoords = {1, 1};
      // Sprites of one material sit together, as in a sprite sheet scene.
      const size_t material = static_cast<size_t>(i) * materials / quads;
      // With 1,000 quads and 8 materials, quads 0 to 124 take material 0 and quad 125 takes
      // material 1. The index stays below materials because i stays below quads.
      textureOf.push_back(textures[material]);
      // this-> matters: the parameter of the same name has already been moved from. A single state
      // is shared by all materials.
      stateOf.push_back(this->states.size() > 1 ? this->states[material] : this->states.front());
    }
  }

  // Sets up every command afresh and queues it, so the cost of submitting is part of the measured
  // frame.
  void frame(Renderer& renderer) {
    for (size_t i = 0; i < commands.size(); ++i) {
      commands[i].init(0, textureOf[i], stateOf[i], BlendFunc::ALPHA_PREMULTIPLIED, &quadData[i], 1, Mat4::IDENTITY, 0);
      renderer.addCommand(&commands[i]);
    }
    // Cleared just before drawing, so the figures report() reads after the loop belong to the last
    // frame alone.
    renderer.clearDrawStats();
    renderer.render();
  }

  std::vector<TexturedQuad> quadData;
  std::vector<QuadCommand> commands;
  std::vector<GLuint> textureOf;
  std::vector<GLProgramState*> states;
  std::vector<GLProgramState*> stateOf;
};

void report(benchmark::State& state, Renderer& renderer, int quads) {
  state.counters["draw_calls"] = static_cast<double>(renderer.getDrawnBatches());
  state.counters["vertices"] = static_cast<double>(renderer.getDrawnVertices());
  // The inverted rate gives time per quad: 1,000 quads in a 2 ms frame come out as 2 microseconds
  // each.
  state.counters["per_quad"] =
      benchmark::Counter(static_cast<double>(quads), benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}

void BM_FrameOnFakeGL(benchmark::State& state) {
  int quads = static_cast<int>(state.range(0));
  int materials = static_cast<int>(state.range(1));
  // Declared first so that it outlives the renderer and the cache teardown at the end.
  NamingNullGL gl;
  GLProgram* program = GLProgramCache::getInstance()->getGLProgram(ProgramKey::PositionTextureColorNoMVP);
  if (!program) {
    state.SkipWithError("no program");
    return;
  }
  std::vector<GLuint> textures;
  std::vector<GLProgramState*> programStates;
  for (int m = 0; m < materials; ++m) {
    // Nothing is uploaded, so plain numbers serve as texture names. They start at 1 because 0
    // means no texture in GL.
    textures.push_back(static_cast<GLuint>(m + 1));
    programStates.push_back(GLProgramState::create(program));
  }
  {
    // This scope ends the scene and the renderer before the shared caches below are torn down.
    Renderer renderer;
    renderer.initGLView();
    Scene scene(quads, materials, textures, programStates);
    for (auto _ : state) scene.frame(renderer);
    report(state, renderer, quads);
  }
  GLProgramStateCache::destroyInstance();
  PoolManager::destroyInstance();
  GLProgramCache::destroyInstance();
  QuadCommand::releaseSharedIndices();
}

void BM_FrameOnLlvmpipe(benchmark::State& state) {
  int quads = static_cast<int>(state.range(0));
  int materials = static_cast<int>(state.range(1));
  test::HeadlessGL context(256, 256);
  if (!context.ok()) {
    state.SkipWithError(context.error().c_str());
    return;
  }
  GLProgram* program = GLProgramCache::getInstance()->getGLProgram(ProgramKey::PositionTextureColorNoMVP);
  if (!program) {
    state.SkipWithError("no program");
    return;
  }
  // All materials share this state, so here they differ only by texture.
  GLProgramState* programState = GLProgramState::getOrCreateWithGLProgram(program);
  std::vector<GLuint> textures(static_cast<size_t>(materials));
  glGenTextures(materials, textures.data());
  const unsigned char white[4] = {255, 255, 255, 255};
  for (GLuint t : textures) {
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  }
  {
    Renderer renderer;
    renderer.initGLView();
    Scene scene(quads, materials, textures, {programState});
    for (auto _ : state) {
      scene.frame(renderer);
      // Waits for the rasterising to end; otherwise an iteration could stop at queued work.
      glFinish();
    }
    report(state, renderer, quads);
  }
  // Needs the context, which lives until the function returns.
  glDeleteTextures(materials, textures.data());
  GLProgramStateCache::destroyInstance();
  PoolManager::destroyInstance();
  GLProgramCache::destroyInstance();
  QuadCommand::releaseSharedIndices();
}

// Nine pairs, read back as range(0) and range(1). The smallest runs are 15 or 16 quads per
// material, at 1,000 over 64.
void Sizes(benchmark::internal::Benchmark* b) {
  for (int quads : {1000, 10000, 50000})
    for (int materials : {1, 8, 64}) b->Args({quads, materials});
}

BENCHMARK(BM_FrameOnFakeGL)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
// Wall time, because llvmpipe rasterises on worker threads that the main thread's CPU time leaves
// out.
BENCHMARK(BM_FrameOnLlvmpipe)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
