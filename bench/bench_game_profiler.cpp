// The profiler's hook on the Lua thread: a loop of 1M calls of a small function
// with the profiler's hook installed, against the same loop under an empty hook
// with the same mask, in the same binary. The target is at most 3x.
#include <benchmark/benchmark.h>

#include "profiler/LuaProfiler.h"
#include "scripting/LuaHeaders.h"

namespace {

const char kProfilerBenchLoop[] =
    "local function small(x) return x + 1 end\n"
    "local n = 0\n"
    "for i = 1, 1000000 do n = small(n) end\n"
    "return n\n";

void profilerBenchEmptyHook(lua_State*, lua_Debug*) {}

void runProfilerBenchLoop(benchmark::State& state, lua_Hook hook) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  tolvik::registerProfilerFunctions(L);
  // Named like a script file, as the game's chunks are.
  luaL_loadbuffer(L, kProfilerBenchLoop, sizeof(kProfilerBenchLoop) - 1, "@bench/loop.lua");
  const int chunk = luaL_ref(L, LUA_REGISTRYINDEX);
  // The profiler's worker drains the events as it would in the game.
  if (hook == tolvik::profilerHook) luaL_dostring(L, "profiler_start()");
  for (auto _ : state) {
    lua_sethook(L, hook, LUA_MASKCALL | LUA_MASKRET, 0);
    lua_rawgeti(L, LUA_REGISTRYINDEX, chunk);
    lua_call(L, 0, 1);
    lua_sethook(L, nullptr, 0, 0);
    benchmark::DoNotOptimize(lua_tonumber(L, -1));
    lua_pop(L, 1);
  }
  tolvik::profilerShutdown(L);
  lua_close(L);
}

void BM_LoopUnderEmptyHook(benchmark::State& state) { runProfilerBenchLoop(state, profilerBenchEmptyHook); }
BENCHMARK(BM_LoopUnderEmptyHook)->Unit(benchmark::kMillisecond);

void BM_LoopUnderProfilerHook(benchmark::State& state) { runProfilerBenchLoop(state, tolvik::profilerHook); }
BENCHMARK(BM_LoopUnderProfilerHook)->Unit(benchmark::kMillisecond);

}  // namespace
