// The hand-written terrain height binding against a bare function in the same state
// making the same gx::Terrain::getHeight call: 1M terrain:getHeight(x, z) each
// (target: within 1.5x). The binding first tries the (point, normal) form, which a
// number fails at its first read. GL does nothing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

#include "3d/Terrain.h"
#include "3d/TerrainData.h"
#include "base/AutoreleasePool.h"
#include "base/Configuration.h"
#include "renderer/Image.h"
#include "scripting/CoreModule.h"
#include "scripting/Lua3DBindings.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/Toluafix.h"
#include "scripting/auto/gx/gx_bindings.h"
#include "support/NullGL.h"
#include "support/SceneDoubles.h"

namespace {

// Each benchmark builds its own Lua state and terrain, compiles a chunk that returns a loop
// function, and times protected calls of that function. The two differ just in the method name in
// the loop body, since both methods are reached through the same class metatable. The heights are
// summed in Lua and the sum is handed back to C++, so each pass has a result that is used.
constexpr int kBench3dHeightCalls = 1000000;

int bench3dBareGetHeight(lua_State* L) {
  // tolua_tousertype reads the pointer without checking its type, so self must be a terrain.
  auto* self = static_cast<gx::Terrain*>(tolua_tousertype(L, 1, nullptr));
  lua_pushnumber(L, self->getHeight(static_cast<float>(lua_tonumber(L, 2)), static_cast<float>(lua_tonumber(L, 3))));
  return 1;
}

// Module "gx" with the 3D step, and a terrain on a 129 x 129 height map.
struct Bench3dTerrainState {
  gx::test::NullGL gl;
  gx::testing::DirectorScope directorScope;
  lua_State* L = luaL_newstate();
  // The process id keeps two runs at the same time from sharing one file.
  std::string path = "/tmp/bench_bindings_3d_" + std::to_string(getpid()) + ".png";
  gx::Terrain* terrain = nullptr;

  Bench3dTerrainState() {
    gx::Configuration::GPUFacts facts;
    facts.maxTextureSize = 4096;
    gx::Configuration::getInstance()->gatherGPUInfo(facts);
    const int side = 129;
    std::vector<unsigned char> pixels(static_cast<size_t>(side * side * 4), 255);
    // Only the colour bytes are written; alpha keeps 255 from the fill. The grey level wraps at
    // 256, so pixel 37 gets 259 & 255 = 3.
    for (int i = 0; i < side * side; ++i)
      for (int c = 0; c < 3; ++c) pixels[static_cast<size_t>(i * 4 + c)] = static_cast<unsigned char>((i * 7) & 255);
    auto* image = new gx::Image();
    image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), side, side, 8, false);
    image->saveToFile(path, false);
    image->release();
    gx::TerrainData data;
    // The height map is passed by path, so the image has to be saved before create.
    data._heightMapSrc = path;
    terrain = gx::Terrain::create(data);
    if (terrain) terrain->retain();
    luaL_openlibs(L);
    toluafix_create_registry_tables(L);
    register_core_module(L);
    gx::register_3d_modules(L);
    // Looked up after register_3d_modules has run. lua_rawset stores the function without going
    // through a __newindex metamethod.
    luaL_getmetatable(L, "gx.Terrain");
    lua_pushliteral(L, "bareGetHeight");
    lua_pushcfunction(L, bench3dBareGetHeight);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    luaconv_push_object(L, "gx.Terrain", terrain);
    lua_setglobal(L, "terrain");
  }
  ~Bench3dTerrainState() {
    // Closed first, so finalizers run by Lua still find the terrain retained.
    lua_close(L);
    if (terrain) terrain->release();
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
    gx::LuaTypeNames::instance().clear();
    std::remove(path.c_str());
  }
};

void bench3dHeightLoop(benchmark::State& state, const char* body) {
  Bench3dTerrainState s;
  if (!s.terrain) {
    state.SkipWithError("no terrain");
    return;
  }
  std::string code = "return function() local t, sum = terrain, 0\n"
                     "for i = 1, " + std::to_string(kBench3dHeightCalls) + " do sum = sum + ";
  code += body;
  code += " end return sum end";
  if (luaL_dostring(s.L, code.c_str()) != 0) {
    state.SkipWithError(lua_tostring(s.L, -1));
    return;
  }
  for (auto _ : state) {
    // lua_pcall consumes the function it calls, so each pass pushes a copy of the one at index 1;
    // popping the sum brings the stack back to the same height.
    lua_pushvalue(s.L, 1);
    if (lua_pcall(s.L, 0, 1, 0) != 0) {
      state.SkipWithError(lua_tostring(s.L, -1));
      return;
    }
    benchmark::DoNotOptimize(lua_tonumber(s.L, -1));
    lua_pop(s.L, 1);
  }
}

void BM_TerrainGetHeightBinding(benchmark::State& state) { bench3dHeightLoop(state, "t:getHeight(i % 60, 7)"); }
BENCHMARK(BM_TerrainGetHeightBinding)->Unit(benchmark::kMillisecond);

void BM_TerrainGetHeightBare(benchmark::State& state) { bench3dHeightLoop(state, "t:bareGetHeight(i % 60, 7)"); }
BENCHMARK(BM_TerrainGetHeightBare)->Unit(benchmark::kMillisecond);

}  // namespace
