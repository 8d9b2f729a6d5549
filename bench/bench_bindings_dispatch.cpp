// What a script pays to find a bound method, by the depth of the class that
// declares it: 1M calls of the generated gx.Ref:getReferenceCount on an object of
// gx.Ref itself (own method), on a gx.Node (one class up) and on a
// gx.ParticleSystemQuad (three classes up), against the floor: a plain C function
// in a plain __index table that checks its userdata and pushes the same count
// (targets: depth 1 and 3 within 1.1x of the own method and 1.5x of the floor).
// Also 1M s:getPositionX() on a sprite, the call game scripts make most.
// Run under callgrind, the instructions of one call are the inclusive cost of
// benchDispatchRunChunk divided by its calls and by 1M.
#include <benchmark/benchmark.h>

#include <string>

#include "actions/particles/ParticleSystemQuad.h"
#include "base/AutoreleasePool.h"
#include "base/Ref.h"
#include "scene/Node.h"
#include "scene/Sprite.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/Toluafix.h"
#include "scripting/auto/gx/gx_bindings.h"
#include "scripting/manual/ManualRegistration.h"
#include "support/SceneDoubles.h"

namespace {

constexpr int kBenchDispatchCalls = 1000000;
const char* const kBenchDispatchPlainType = "bench.PlainRef";

class BenchDispatchRef : public gx::Ref {};

// The floor: what a call costs with no class chain at all.
int benchDispatchPlainGetReferenceCount(lua_State* L) {
  auto** slot = static_cast<gx::Ref**>(luaL_checkudata(L, 1, kBenchDispatchPlainType));
  lua_pushnumber(L, static_cast<lua_Number>((*slot)->getReferenceCount()));
  return 1;
}

// Module "gx" as the engine registers it, one object of each depth as a global, and
// the floor's userdata as "plain".
struct BenchDispatchState {
  gx::testing::DirectorScope directorScope;
  lua_State* L = luaL_newstate();
  gx::Ref* ref = new BenchDispatchRef();
  gx::Node* node = new gx::Node();
  gx::Sprite* sprite = new gx::Sprite();
  gx::ParticleSystemQuad* particles = gx::ParticleSystemQuad::create();

  BenchDispatchState() {
    particles->retain();
    luaL_openlibs(L);
    toluafix_create_registry_tables(L);
    register_core_module(L);
    gx::register_gx_manual(L);
    luaconv_push_object(L, "gx.Ref", ref);
    lua_setglobal(L, "ref");
    luaconv_push_object(L, "gx.Node", node);
    lua_setglobal(L, "node");
    luaconv_push_object(L, "gx.Sprite", sprite);
    lua_setglobal(L, "sprite");
    luaconv_push_object(L, "gx.ParticleSystemQuad", particles);
    lua_setglobal(L, "particles");

    *static_cast<gx::Ref**>(lua_newuserdata(L, sizeof(gx::Ref*))) = ref;
    luaL_newmetatable(L, kBenchDispatchPlainType);
    lua_newtable(L);
    lua_pushcfunction(L, benchDispatchPlainGetReferenceCount);
    lua_setfield(L, -2, "getReferenceCount");
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    lua_setglobal(L, "plain");
  }
  ~BenchDispatchState() {
    lua_close(L);
    ref->release();
    node->release();
    sprite->release();
    particles->release();
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
    gx::LuaTypeNames::instance().clear();
  }
  BenchDispatchState(const BenchDispatchState&) = delete;
  BenchDispatchState& operator=(const BenchDispatchState&) = delete;
};

// One timed pass: the chunk's function at index 1, called once.
__attribute__((noinline)) bool benchDispatchRunChunk(lua_State* L) {
  lua_pushvalue(L, 1);
  return lua_pcall(L, 0, 0, 0) == 0;
}

// `call` runs 1M times on the object in global `target`.
void benchDispatchLoop(benchmark::State& state, const char* target, const char* call) {
  BenchDispatchState s;
  const std::string code = std::string("return function() local o = ") + target + " for i = 1, " +
                           std::to_string(kBenchDispatchCalls) + " do o:" + call + " end end";
  if (luaL_dostring(s.L, code.c_str()) != 0) {
    state.SkipWithError(lua_tostring(s.L, -1));
    return;
  }
  for (auto _ : state) {
    if (!benchDispatchRunChunk(s.L)) {
      state.SkipWithError(lua_tostring(s.L, -1));
      return;
    }
  }
  state.counters["per_call"] = benchmark::Counter(
      kBenchDispatchCalls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LuaCallOwnMethod(benchmark::State& state) { benchDispatchLoop(state, "ref", "getReferenceCount()"); }
BENCHMARK(BM_LuaCallOwnMethod)->Unit(benchmark::kMillisecond);

void BM_LuaCallBaseMethodDepth1(benchmark::State& state) { benchDispatchLoop(state, "node", "getReferenceCount()"); }
BENCHMARK(BM_LuaCallBaseMethodDepth1)->Unit(benchmark::kMillisecond);

void BM_LuaCallBaseMethodDepth3(benchmark::State& state) {
  benchDispatchLoop(state, "particles", "getReferenceCount()");
}
BENCHMARK(BM_LuaCallBaseMethodDepth3)->Unit(benchmark::kMillisecond);

void BM_LuaCallPlainTableMethod(benchmark::State& state) { benchDispatchLoop(state, "plain", "getReferenceCount()"); }
BENCHMARK(BM_LuaCallPlainTableMethod)->Unit(benchmark::kMillisecond);

void BM_LuaCallSpriteGetPositionX(benchmark::State& state) { benchDispatchLoop(state, "sprite", "getPositionX()"); }
BENCHMARK(BM_LuaCallSpriteGetPositionX)->Unit(benchmark::kMillisecond);

}  // namespace
