// A generated effect method against a minimal hand-written one in the same state and
// binary: 100k effect:sCongTargetBeFToday(i) each (target: within 1.2x). The
// hand-written function does no type test of self, reads with lua_tonumber, makes the
// same FxEffect::setStartFrame call and returns self; both sit in the effect's class
// table, so the lookup is the same. The effect is an empty one, as "new" makes it.
#include <benchmark/benchmark.h>

#include <string>

#include "FxScriptSupport.h"
#include "base/AutoreleasePool.h"
#include "scripting/Lua3DBindings.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/Toluafix.h"
#include "scripting/auto/gx/gx_bindings.h"
#include "support/NullGL.h"
#include "support/SceneDoubles.h"
#include "zul_bindings.h"

namespace {

constexpr int kBenchEffectCalls = 100000;

int benchEffectHandSetStartFrame(lua_State* L) {
  auto* self = static_cast<gx::fx::FxEffect*>(tolua_tousertype(L, 1, nullptr));
  self->setStartFrame(static_cast<int32_t>(lua_tonumber(L, 2)));
  lua_settop(L, 1);
  return 1;
}

// Modules "gx" (with its 3D classes) and "qd", and one empty effect as `effect`.
struct BenchEffectState {
  gx::test::NullGL gl;
  gx::testing::DirectorScope directorScope;
  lua_State* L = luaL_newstate();
  gx::fx::FxEffect* effect = tolvik::newScriptFxEffect();

  BenchEffectState() {
    luaL_openlibs(L);
    toluafix_create_registry_tables(L);
    register_core_module(L);
    gx::register_3d_modules(L);
    register_zul_module(L);
    luaL_getmetatable(L, "gx.KFCFxEffectToday");
    lua_pushliteral(L, "handSetStartFrame");
    lua_pushcfunction(L, benchEffectHandSetStartFrame);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    luaconv_push_object(L, "gx.KFCFxEffectToday", static_cast<gx::Ref*>(effect));
    lua_setglobal(L, "effect");
  }
  ~BenchEffectState() {
    lua_close(L);
    effect->release();
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
    gx::LuaTypeNames::instance().clear();
  }
};

void benchEffectLoop(benchmark::State& state, const char* call) {
  BenchEffectState s;
  const std::string code = "return function() local e = effect for i = 1, " + std::to_string(kBenchEffectCalls) +
                           " do e:" + call + "(i) end end";
  if (luaL_dostring(s.L, code.c_str()) != 0) {
    state.SkipWithError(lua_tostring(s.L, -1));
    return;
  }
  for (auto _ : state) {
    lua_pushvalue(s.L, 1);
    if (lua_pcall(s.L, 0, 0, 0) != 0) {
      state.SkipWithError(lua_tostring(s.L, -1));
      return;
    }
  }
  if (s.effect->getStartFrame() != kBenchEffectCalls) state.SkipWithError("the calls did not reach the effect");
}

void BM_EffectSetStartFrameGenerated(benchmark::State& state) { benchEffectLoop(state, "sCongTargetBeFToday"); }
BENCHMARK(BM_EffectSetStartFrameGenerated)->Unit(benchmark::kMicrosecond);

void BM_EffectSetStartFrameHand(benchmark::State& state) { benchEffectLoop(state, "handSetStartFrame"); }
BENCHMARK(BM_EffectSetStartFrameHand)->Unit(benchmark::kMicrosecond);

}  // namespace
