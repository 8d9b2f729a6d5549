// 10k static sprites of one texture, visited, submitted and rendered each frame
// on a GL table that does nothing: as children of one sprite batch node, drawn by
// themselves, and drawn by themselves with an effect bit set (an effect draws
// through its own callback, which never batches).
// Counters: draw calls per frame and CPU time per sprite.
#include <benchmark/benchmark.h>

#include <random>
#include <type_traits>
#include <vector>

#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/RenderBackend.h"
#include "renderer/GLApi.h"
#include "renderer/GLFunctions.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/QuadCommand.h"
#include "renderer/Renderer.h"
#include "renderer/RendererBackend.h"
#include "renderer/Texture2D.h"
#include "scene/Camera.h"
#include "scene/Node.h"
#include "scene/Sprite.h"
#include "scene/SpriteBatchNode.h"
#include "support/TestGLView.h"

namespace {

using namespace gx;

constexpr int kSpriteBenchCount = 10000;

// Every GL entry point as a no-op; names are handed out, compiles and links
// succeed and every uniform and attribute gets a location.
class SpriteBenchNoopGL : public gl::Api {
 public:
  SpriteBenchNoopGL() { gl::setApi(this); }
  ~SpriteBenchNoopGL() override { gl::setApi(nullptr); }
  template <class R>
  static R none() {
    if constexpr (!std::is_void_v<R>) return R{};
  }
#define GX_SPRITE_BENCH_NOOP(ret, method, glName, params, argList) \
  ret method params override { return none<ret>(); }
  GX_GL_FUNCTIONS(GX_SPRITE_BENCH_NOOP)
#undef GX_SPRITE_BENCH_NOOP
};

class SpriteBenchNullGL : public SpriteBenchNoopGL {
 public:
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
  void getIntegerv(GLenum, GLint* data) override { *data = 0; }
  GLint getUniformLocation(GLuint, const GLchar*) override { return nextLocation_++; }
  GLint getAttribLocation(GLuint, const GLchar*) override { return nextLocation_++ % 16; }

 private:
  GLuint next_ = 0;
  GLint nextLocation_ = 0;
};

enum class SpriteBenchMode { Batched, SelfDrawn, SelfDrawnWithEffect };

// A director on the real renderer over the null GL, a 960 x 640 view, one 32 x 32
// texture and the sprites under one parent.
class SpriteBenchWorld {
 public:
  explicit SpriteBenchWorld(SpriteBenchMode mode) : view_(Size(960, 640)) {
    setRenderBackendFactory(createRendererBackend);
    director_ = Director::getInstance();
    director_->setOpenGLView(&view_);
    renderer_ = director_->getRenderer();

    std::vector<unsigned char> white(32 * 32 * 4, 255);
    texture_ = new Texture2D();
    texture_->initWithData(white.data(), static_cast<ssize_t>(white.size()), PixelFormat::RGBA8888, 32, 32,
                           Size(32, 32));

    if (mode == SpriteBenchMode::Batched) {
      root_ = SpriteBatchNode::createWithTexture(texture_, kSpriteBenchCount);
    } else {
      root_ = Node::create();
    }
    root_->retain();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, 960), y(0, 640);
    for (int i = 0; i < kSpriteBenchCount; ++i) {
      Sprite* sprite = Sprite::createWithTexture(texture_);
      sprite->setPosition(x(random), y(random));
      if (mode == SpriteBenchMode::SelfDrawnWithEffect) sprite->setShaderWhiteEnabled(true);
      root_->addChild(sprite);
    }
    // The first visit settles the transforms; the timed frames see static sprites.
    frame();
  }
  ~SpriteBenchWorld() {
    root_->release();
    texture_->release();
    renderer_->clean();
    Camera::setVisitingCamera(nullptr);
    PoolManager::getInstance()->getCurrentPool()->clear();
    if (Director* d = Director::peekInstance()) d->release();
    setRenderBackendFactory(nullptr);
    AsyncTaskPool::destroyInstance();
    GLProgramStateCache::destroyInstance();
    PoolManager::destroyInstance();
    GLProgramCache::destroyInstance();
    QuadCommand::releaseSharedIndices();
  }
  SpriteBenchWorld(const SpriteBenchWorld&) = delete;
  SpriteBenchWorld& operator=(const SpriteBenchWorld&) = delete;

  void frame() {
    renderer_->clearDrawStats();
    root_->visit(renderer_, Mat4::IDENTITY, 0);
    renderer_->render();
  }
  Renderer* renderer() const { return renderer_; }

 private:
  SpriteBenchNullGL gl_;
  testing::TestGLView view_;
  Director* director_ = nullptr;
  Renderer* renderer_ = nullptr;
  Texture2D* texture_ = nullptr;
  Node* root_ = nullptr;
};

void runSpriteBench(benchmark::State& state, SpriteBenchMode mode) {
  SpriteBenchWorld world(mode);
  for (auto _ : state) world.frame();
  state.counters["draw_calls"] = static_cast<double>(world.renderer()->getDrawnBatches());
  state.counters["per_sprite"] = benchmark::Counter(
      kSpriteBenchCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SpritesInBatchNode(benchmark::State& state) { runSpriteBench(state, SpriteBenchMode::Batched); }
void BM_SpritesSelfDrawn(benchmark::State& state) { runSpriteBench(state, SpriteBenchMode::SelfDrawn); }
void BM_SpritesSelfDrawnWithEffect(benchmark::State& state) {
  runSpriteBench(state, SpriteBenchMode::SelfDrawnWithEffect);
}
BENCHMARK(BM_SpritesInBatchNode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpritesSelfDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpritesSelfDrawnWithEffect)->Unit(benchmark::kMicrosecond);

}  // namespace
