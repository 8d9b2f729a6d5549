// 10k static sprites of one texture, visited, submitted and rendered each frame
// on a GL table that does nothing: as children of one sprite batch node, drawn by
// themselves, and drawn by themselves with an effect bit set (an effect draws
// through its own callback, which never batches).
// The same self-drawn sprites turning: each frame the scheduler runs one function
// that gives every sprite a new rotation, a C++ loop against a Lua function
// (scheduleScriptFunc) calling the generated gx.Sprite:setRotation on sprites the
// script made once (target: the Lua frame within 1.8x of the C++ one).
// Counters: draw calls per frame and CPU time per sprite. Under callgrind, a frame's
// instructions are the inclusive cost of SpriteBenchWorld::frame (not inlined)
// divided by its calls.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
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
#include "base/Scheduler.h"
#include "base/ScriptEngineManager.h"
#include "scripting/CoreModule.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/LuaStack.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/manual/ManualRegistration.h"
#include "support/NullGL.h"
#include "support/TestGLView.h"

namespace {

using namespace gx;

constexpr int kSpriteBenchCount = 10000;


using SpriteBenchNullGL = gx::test::NullGL;

enum class SpriteBenchMode { Batched, SelfDrawn, SelfDrawnWithEffect, TurnedByCpp, TurnedByLua };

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
    if (mode == SpriteBenchMode::TurnedByLua) {
      startLua();
      frame();
      return;
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, 960), y(0, 640);
    for (int i = 0; i < kSpriteBenchCount; ++i) {
      Sprite* sprite = Sprite::createWithTexture(texture_);
      sprite->setPosition(x(random), y(random));
      if (mode == SpriteBenchMode::SelfDrawnWithEffect) sprite->setShaderWhiteEnabled(true);
      root_->addChild(sprite);
      if (mode == SpriteBenchMode::TurnedByCpp) sprites_.push_back(sprite);
    }
    if (mode == SpriteBenchMode::TurnedByCpp) {
      angles_.assign(sprites_.size(), 0.0f);
      director_->getScheduler()->scheduleKeyForever(
          [this](float) {
            for (size_t i = 0; i < sprites_.size(); ++i) sprites_[i]->setRotation(angles_[i] += 1.0f);
          },
          this, 0, false, "turn");
    }
    // The first visit settles the transforms; the timed frames see static sprites.
    frame();
  }
  ~SpriteBenchWorld() {
    director_->getScheduler()->unscheduleKey("turn", this);
    if (lua_) {
      ScriptEngineManager::destroyInstance();
      ScriptHandlerMgr::destroyInstance();
      clearLuaRegistrars();
    }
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

  __attribute__((noinline)) void frame() {
    director_->getScheduler()->update(1.0f / 60);
    renderer_->clearDrawStats();
    root_->visit(renderer_, Mat4::IDENTITY, 0);
    renderer_->render();
  }
  Renderer* renderer() const { return renderer_; }
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  // Module "gx" with the hand-written additions, as the shell installs it; the script
  // makes the sprites under the C++ root once and schedules its frame function.
  void startLua() {
    installLuaCoreModule();
    setLuaCoreRegistrar(LuaCoreStep::ManualBindings, register_gx_manual);
    lua_ = LuaEngine::getInstance();
    ScriptEngineManager::getInstance()->setScriptEngine(lua_);
    lua_State* L = lua_->getLuaStack()->luaState();
    luaconv_push_object(L, "gx.Texture2D", texture_);
    lua_setglobal(L, "tex");
    luaconv_push_object(L, "gx.Node", root_);
    lua_setglobal(L, "root");
    const std::string script =
        "local sprites, angles = {}, {}\n"
        "math.randomseed(7)\n"
        "for i = 1, " + std::to_string(kSpriteBenchCount) + " do\n"
        "  local s = gx.Sprite:createWithTexture(tex)\n"
        "  s:setPosition(math.random() * 960, math.random() * 640)\n"
        "  root:addChild(s)\n"
        "  sprites[i], angles[i] = s, 0\n"
        "end\n"
        "gx.Director:getInstance():getScheduler():scheduleScriptFunc(function()\n"
        "  for i = 1, #sprites do\n"
        "    local a = angles[i] + 1\n"
        "    angles[i] = a\n"
        "    sprites[i]:setRotation(a)\n"
        "  end\n"
        "end, 0, false)\n";
    if (luaL_dostring(L, script.c_str()) != 0) {
      error_ = lua_tostring(L, -1);
      lua_pop(L, 1);
    }
    if (static_cast<int>(root_->getChildrenCount()) != kSpriteBenchCount) error_ += " (the script made too few sprites)";
  }

  SpriteBenchNullGL gl_;
  testing::TestGLView view_;
  Director* director_ = nullptr;
  Renderer* renderer_ = nullptr;
  Texture2D* texture_ = nullptr;
  Node* root_ = nullptr;
  std::vector<Sprite*> sprites_;
  std::vector<float> angles_;
  LuaEngine* lua_ = nullptr;
  std::string error_;
};

void runSpriteBench(benchmark::State& state, SpriteBenchMode mode) {
  SpriteBenchWorld world(mode);
  if (!world.ok()) {
    state.SkipWithError(world.error().c_str());
    return;
  }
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
void BM_SpritesTurnedByCpp(benchmark::State& state) { runSpriteBench(state, SpriteBenchMode::TurnedByCpp); }
void BM_SpritesTurnedByLua(benchmark::State& state) { runSpriteBench(state, SpriteBenchMode::TurnedByLua); }
BENCHMARK(BM_SpritesInBatchNode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpritesSelfDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpritesSelfDrawnWithEffect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpritesTurnedByCpp)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpritesTurnedByLua)->Unit(benchmark::kMicrosecond);

}  // namespace
