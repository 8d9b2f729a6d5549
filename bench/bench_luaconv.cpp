// Reading a rectangle table and a 16-entry matrix table through the conversion layer
// against the bare Lua API calls a hand-written reader would make on the same
// tables (target: within 1.3x).
#include <benchmark/benchmark.h>

#include "base/Mat4.h"
#include "base/Rect.h"
#include "scripting/LuaConvRecords.h"

namespace {

constexpr int kReads = 1000000;

// A plain state with the table of `source` at index 1.
lua_State* luaconvBenchState(const char* source) {
  lua_State* L = luaL_newstate();
  luaL_dostring(L, source);
  return L;
}

const char kRectSource[] = "return {x = 1, y = 2, width = 3, height = 4}";
const char kMatSource[] = "return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1}";

void BM_RectLuaconv(benchmark::State& state) {
  lua_State* L = luaconvBenchState(kRectSource);
  gx::Rect rect;
  for (auto _ : state) {
    luaconv_read_rect(L, 1, &rect);
    benchmark::DoNotOptimize(rect);
  }
  lua_close(L);
}
BENCHMARK(BM_RectLuaconv)->Iterations(kReads);

float luaconvBenchField(lua_State* L, const char* key) {
  lua_getfield(L, 1, key);
  const float value = static_cast<float>(lua_tonumber(L, -1));
  lua_pop(L, 1);
  return value;
}

void BM_RectBare(benchmark::State& state) {
  lua_State* L = luaconvBenchState(kRectSource);
  gx::Rect rect;
  for (auto _ : state) {
    rect.origin.x = luaconvBenchField(L, "x");
    rect.origin.y = luaconvBenchField(L, "y");
    rect.size.width = luaconvBenchField(L, "width");
    rect.size.height = luaconvBenchField(L, "height");
    benchmark::DoNotOptimize(rect);
  }
  lua_close(L);
}
BENCHMARK(BM_RectBare)->Iterations(kReads);

void BM_Mat4Luaconv(benchmark::State& state) {
  lua_State* L = luaconvBenchState(kMatSource);
  gx::Mat4 mat;
  for (auto _ : state) {
    luaconv_read_mat4(L, 1, &mat);
    benchmark::DoNotOptimize(mat);
  }
  lua_close(L);
}
BENCHMARK(BM_Mat4Luaconv)->Iterations(kReads);

void BM_Mat4Bare(benchmark::State& state) {
  lua_State* L = luaconvBenchState(kMatSource);
  gx::Mat4 mat;
  for (auto _ : state) {
    for (int i = 0; i < 16; ++i) {
      lua_rawgeti(L, 1, i + 1);
      mat.m[i] = static_cast<float>(lua_tonumber(L, -1));
      lua_pop(L, 1);
    }
    benchmark::DoNotOptimize(mat);
  }
  lua_close(L);
}
BENCHMARK(BM_Mat4Bare)->Iterations(kReads);

}  // namespace
