// Counter "calls": handler calls per iteration (1,000 when every node drew).
// One frame of 1,000 GLNodes whose draw handler is a Lua function (visit, render
// commands, the handler call with the 16-number matrix and the flags, the state
// cache reset after each script), on a GL that does nothing; against 1,000 bare
// lua_pcall calls of the same function in the same state with a 16-number table
// built by hand. Target: within 1.5x.
#include <benchmark/benchmark.h>

#include <type_traits>
#include <vector>

#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/Mat4.h"
#include "base/ScriptEngineManager.h"
#include "renderer/GLApi.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"
#include "scene/Node.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/LuaStack.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/ToluaGuards.h"
#include "scripting/manual/GLNode.h"
#include "support/TestGLView.h"

namespace {

constexpr int kNodes = 1000;

// Every GL entry point as a no-op.
class GLNodeBenchNoopGL : public gx::gl::Api {
 public:
  template <class R>
  static R none() {
    if constexpr (!std::is_void_v<R>) return R{};
  }
#define GX_GL_BENCH_NOOP(ret, method, glName, params, argList) \
  ret method params override { return none<ret>(); }
  GX_GL_FUNCTIONS(GX_GL_BENCH_NOOP)
#undef GX_GL_BENCH_NOOP
};

// Installed for its lifetime; the driver reports 16 vertex arrays.
class GLNodeBenchNullGL : public GLNodeBenchNoopGL {
 public:
  GLNodeBenchNullGL() { gx::gl::setApi(this); }
  ~GLNodeBenchNullGL() override { gx::gl::setApi(nullptr); }
  void getIntegerv(GLenum pname, GLint* data) override { *data = pname == GL_MAX_VERTEX_ATTRIBS ? 16 : 0; }
};

// What a typical draw handler does with its arguments, kept small so the
// binding's own cost shows.
const char* const kGLNodeBenchHandler =
    "sum = 0 calls = 0 return function(m, flags) calls = calls + 1 sum = sum + m[13] + m[14] + flags end";

struct GLNodeBenchWorld {
  GLNodeBenchNullGL gl;
  gx::Director* director = nullptr;
  gx::LuaEngine* engine = nullptr;
  gx::Node* root = nullptr;
  gx::testing::TestGLView* view = nullptr;

  GLNodeBenchWorld() {
    gx::installGLNodeBindings();
    director = gx::Director::getInstance();
    view = new gx::testing::TestGLView(gx::Size(480, 320));
    director->setOpenGLView(view);
    engine = gx::LuaEngine::getInstance();
    gx::ScriptEngineManager::getInstance()->setScriptEngine(engine);
    lua_State* L = engine->getLuaStack()->luaState();
    luaL_loadstring(L, kGLNodeBenchHandler);
    lua_call(L, 0, 1);
    lua_setglobal(L, "draw");
    luaL_loadstring(L,
                    "nodes = {} for i = 1, 1000 do local n = gx.GLNode:create() "
                    "n:registerScriptDrawHandler(draw) nodes[i] = n end");
    lua_call(L, 0, 0);
    root = gx::Node::create();
    root->retain();
    lua_getglobal(L, "nodes");
    for (int i = 1; i <= kNodes; ++i) {
      lua_rawgeti(L, -1, i);
      auto* node = static_cast<gx::GLNode*>(gx::luaToUserType(L, -1, nullptr));
      node->setPosition(gx::Vec2(static_cast<float>(i % 40), static_cast<float>(i / 40)));
      root->addChild(node);
      lua_pop(L, 1);
    }
    lua_settop(L, 0);
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
  }
  ~GLNodeBenchWorld() {
    root->release();
    gx::ScriptEngineManager::destroyInstance();
    gx::ScriptHandlerMgr::destroyInstance();
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
    director->release();
    view->release();
    gx::clearLuaRegistrars();
    gx::PoolManager::destroyInstance();
  }
};

void glNodeBenchCountCalls(benchmark::State& state, GLNodeBenchWorld& world) {
  lua_State* L = world.engine->getLuaStack()->luaState();
  lua_getglobal(L, "calls");
  state.counters["calls"] = lua_tonumber(L, -1) / static_cast<double>(state.iterations());
  lua_pop(L, 1);
}

void BM_GLNodeFrame(benchmark::State& state) {
  GLNodeBenchWorld world;
  gx::Renderer* renderer = world.director->getRenderer();
  for (auto _ : state) {
    world.root->visit(renderer, gx::Mat4::IDENTITY, gx::Node::FLAGS_TRANSFORM_DIRTY);
    renderer->render();
  }
  state.SetItemsProcessed(state.iterations() * kNodes);
  glNodeBenchCountCalls(state, world);
}
BENCHMARK(BM_GLNodeFrame)->Unit(benchmark::kMicrosecond);

// The same function, called the way a hand-written loop would: function from the
// registry, a fresh table of 16 numbers, the flags, lua_pcall.
void BM_BarePcallWithMatrixTable(benchmark::State& state) {
  GLNodeBenchWorld world;
  lua_State* L = world.engine->getLuaStack()->luaState();
  lua_getglobal(L, "draw");
  const int ref = luaL_ref(L, LUA_REGISTRYINDEX);
  float matrix[16];
  for (int k = 0; k < 16; ++k) matrix[k] = k % 5 == 0 ? 1.0f : 0.0f;
  for (auto _ : state) {
    for (int i = 0; i < kNodes; ++i) {
      matrix[12] = static_cast<float>(i % 40);
      matrix[13] = static_cast<float>(i / 40);
      lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
      lua_newtable(L);
      for (int k = 0; k < 16; ++k) {
        lua_pushnumber(L, matrix[k]);
        lua_rawseti(L, -2, k + 1);
      }
      lua_pushinteger(L, 1);
      lua_pcall(L, 2, 0, 0);
      lua_settop(L, 0);
    }
  }
  state.SetItemsProcessed(state.iterations() * kNodes);
  luaL_unref(L, LUA_REGISTRYINDEX, ref);
  glNodeBenchCountCalls(state, world);
}
BENCHMARK(BM_BarePcallWithMatrixTable)->Unit(benchmark::kMicrosecond);

}  // namespace
