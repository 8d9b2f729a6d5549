// Director frames on a null GL (visit, queue and submit, no GL work) of a
// running TransitionSlideInL between two scenes of 1,000 sprites each, against
// frames of a plain scene that visits the same two scenes directly, placed
// where the slide holds them; and a
// frame of a running TransitionPageTurn (grid update and both proxies).
#include <benchmark/benchmark.h>

#include <random>
#include <type_traits>

#include "actions/transitions/TransitionMoveIn.h"
#include "actions/transitions/TransitionPageTurn.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "renderer/GLApi.h"
#include "renderer/GLFunctions.h"
#include "renderer/Texture2D.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "support/NullGL.h"
#include "support/TestGLView.h"

namespace {

using namespace gx;

using TransitionBenchSilentGL = gx::test::SilentGL;

// Names are handed out, programs link and framebuffers are complete.
class TransitionBenchNullGL : public TransitionBenchSilentGL {
 public:
  void genBuffers(GLsizei n, GLuint* buffers) override {
    for (GLsizei i = 0; i < n; ++i) buffers[i] = ++next_;
  }
  void genTextures(GLsizei n, GLuint* names) override {
    for (GLsizei i = 0; i < n; ++i) names[i] = ++next_;
  }
  void genFramebuffers(GLsizei n, GLuint* names) override {
    for (GLsizei i = 0; i < n; ++i) names[i] = ++next_;
  }
  GLenum checkFramebufferStatus(GLenum) override { return GL_FRAMEBUFFER_COMPLETE; }
  GLuint createProgram() override { return ++next_; }
  GLuint createShader(GLenum) override { return ++next_; }
  void getShaderiv(GLuint, GLenum pname, GLint* params) override { *params = pname == GL_COMPILE_STATUS ? 1 : 0; }
  void getProgramiv(GLuint, GLenum pname, GLint* params) override { *params = pname == GL_LINK_STATUS ? 1 : 0; }
  void getIntegerv(GLenum pname, GLint* data) override { *data = pname == GL_MAX_TEXTURE_SIZE ? 4096 : 0; }
  GLint getUniformLocation(GLuint, const GLchar*) override { return nextLocation_++; }
  GLint getAttribLocation(GLuint, const GLchar*) override { return nextLocation_++ % 16; }

 private:
  GLuint next_ = 0;
  GLint nextLocation_ = 0;
};

constexpr int kSprites = 1000;
constexpr float kFrame = 1.0f / 60;
constexpr float kLongTime = 1.0e6f;  // the transitions never finish while measured

struct TransitionBenchWorld {
  TransitionBenchWorld() {
    view = new testing::TestGLView(Size(1136, 640));
    director = Director::getInstance();
    director->setOpenGLView(view);
    const unsigned char white[16] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    texture = new Texture2D();
    texture->initWithData(white, sizeof white, PixelFormat::RGBA8888, 2, 2, Size(2, 2));
  }
  ~TransitionBenchWorld() {
    texture->release();
    director->release();
    view->release();
  }
  Scene* spriteScene(unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(0, 1136), y(0, 640);
    Scene* scene = Scene::create();
    for (int i = 0; i < kSprites; ++i) {
      Sprite* sprite = Sprite::createWithTexture(texture);
      sprite->setScale(16);
      sprite->setPosition(x(random), y(random));
      scene->addChild(sprite);
    }
    return scene;
  }
  void frame() { director->mainLoop(kFrame); }

  testing::TestGLView* view = nullptr;
  Director* director = nullptr;
  Texture2D* texture = nullptr;
};

// A plain scene that visits two scenes it holds (not children), the incoming
// one first, as a slide draws them.
class TwoSceneHolder : public Scene {
 public:
  TwoSceneHolder(Scene* in, Scene* out) : in_(in), out_(out) {
    in_->retain();
    out_->retain();
  }
  ~TwoSceneHolder() override {
    in_->release();
    out_->release();
  }
  void onEnter() override {
    Scene::onEnter();
    in_->onEnter();
    out_->onEnter();
  }
  void onExit() override {
    Scene::onExit();
    in_->onExit();
    out_->onExit();
  }
  // Moves both scenes as a slide does every frame (their sprites' transforms go dirty).
  void nudge(float dx) {
    in_->setPosition(in_->getPosition() + Vec2(dx, 0));
    out_->setPosition(out_->getPosition() + Vec2(dx, 0));
  }
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override {
    in_->visit(renderer, transform, flags);
    out_->visit(renderer, transform, flags);
  }

 private:
  Scene* in_;
  Scene* out_;
};

// moving: both scenes nudged each frame, as the slide moves them.
void directVisitOfTwoScenes(benchmark::State& state, bool moving) {
  TransitionBenchNullGL gl;
  TransitionBenchWorld world;
  // Where the slide holds them while measured: the incoming scene one window
  // (less half a point) to the left.
  Scene* in = world.spriteScene(2);
  in->setPosition(-(1136 - 0.5f), 0);
  auto* holder = new TwoSceneHolder(in, world.spriteScene(1));
  holder->init();
  holder->autorelease();
  world.director->runWithScene(holder);
  for (int i = 0; i < 3; ++i) world.frame();
  float step = 1.0e-3f;
  for (auto _ : state) {
    if (moving) holder->nudge(step);
    step = -step;
    world.frame();
  }
  state.SetItemsProcessed(state.iterations() * 2 * kSprites);
}
void BM_DirectVisitOfTwoScenes(benchmark::State& state) { directVisitOfTwoScenes(state, false); }
void BM_DirectVisitOfTwoMovingScenes(benchmark::State& state) { directVisitOfTwoScenes(state, true); }
BENCHMARK(BM_DirectVisitOfTwoScenes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirectVisitOfTwoMovingScenes)->Unit(benchmark::kMicrosecond);

void BM_SlideInLBetweenTwoScenes(benchmark::State& state) {
  TransitionBenchNullGL gl;
  TransitionBenchWorld world;
  world.director->runWithScene(world.spriteScene(1));
  world.frame();
  world.director->replaceScene(TransitionSlideInL::create(kLongTime, world.spriteScene(2)));
  for (int i = 0; i < 3; ++i) world.frame();
  for (auto _ : state) world.frame();
  state.SetItemsProcessed(state.iterations() * 2 * kSprites);
}
BENCHMARK(BM_SlideInLBetweenTwoScenes)->Unit(benchmark::kMicrosecond);

void BM_PageTurnBetweenTwoScenes(benchmark::State& state) {
  TransitionBenchNullGL gl;
  TransitionBenchWorld world;
  world.director->runWithScene(world.spriteScene(1));
  world.frame();
  world.director->replaceScene(TransitionPageTurn::create(kLongTime, world.spriteScene(2), false));
  for (int i = 0; i < 3; ++i) world.frame();
  for (auto _ : state) world.frame();
  state.SetItemsProcessed(state.iterations() * 2 * kSprites);
}
BENCHMARK(BM_PageTurnBetweenTwoScenes)->Unit(benchmark::kMicrosecond);

}  // namespace
