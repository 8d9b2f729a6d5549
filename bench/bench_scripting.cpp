// Costs of the Lua runtime's hot paths against the bare Lua API calls they wrap:
// calling a stored handler (target: within 2x of lua_pcall) and pushing an
// already-pushed object (target: within 3x of lua_pushlightuserdata).
#include <benchmark/benchmark.h>

#include "base/AutoreleasePool.h"
#include "base/Ref.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaStack.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/Toluafix.h"

namespace {

constexpr int kCalls = 100000;

class Object : public gx::Ref {};

const char* const kHandler = "return function(dt) return 1 end";

void makeHandler(lua_State* L) {
  luaL_loadstring(L, kHandler);
  lua_call(L, 0, 1);
}

void BM_CallHandler(benchmark::State& state) {
  gx::LuaEngine* engine = gx::LuaEngine::getInstance();
  gx::LuaStack* stack = engine->getLuaStack();
  lua_State* L = stack->luaState();
  makeHandler(L);
  const int id = toluafix_store_function(L, -1, 0);
  lua_settop(L, 0);
  for (auto _ : state) {
    for (int i = 0; i < kCalls; ++i) {
      stack->pushFloat(0.016f);
      benchmark::DoNotOptimize(stack->callHandler(id, 1));
    }
  }
  state.SetItemsProcessed(state.iterations() * kCalls);
  delete engine;
  gx::PoolManager::destroyInstance();
}
BENCHMARK(BM_CallHandler)->Unit(benchmark::kMillisecond);

void BM_BarePcall(benchmark::State& state) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  makeHandler(L);
  const int ref = luaL_ref(L, LUA_REGISTRYINDEX);
  for (auto _ : state) {
    for (int i = 0; i < kCalls; ++i) {
      lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
      lua_pushnumber(L, 0.016f);
      lua_pcall(L, 1, 1, 0);
      benchmark::DoNotOptimize(lua_tointeger(L, -1));
      lua_settop(L, 0);
    }
  }
  state.SetItemsProcessed(state.iterations() * kCalls);
  lua_close(L);
}
BENCHMARK(BM_BarePcall)->Unit(benchmark::kMillisecond);

// Breakdown of BM_CallHandler: the Lua API calls its rules require, made directly on
// the engine's state (argument count check, the "__G__TRACKBACK__" global as message
// handler, the function table by handler id, the call above the arguments, the
// result, the cleared stack). What BM_CallHandler adds on top is the wrapper itself.
void BM_CallHandlerApiSequence(benchmark::State& state) {
  gx::LuaEngine* engine = gx::LuaEngine::getInstance();
  lua_State* L = engine->getLuaStack()->luaState();
  makeHandler(L);
  const int id = toluafix_store_function(L, -1, 0);
  lua_settop(L, 0);
  lua_pushstring(L, kToluafixRefIdFunctionMapping);
  lua_rawget(L, LUA_REGISTRYINDEX);
  const int functionsRef = luaL_ref(L, LUA_REGISTRYINDEX);
  lua_pushliteral(L, "__G__TRACKBACK__");
  const int nameRef = luaL_ref(L, LUA_REGISTRYINDEX);
  for (auto _ : state) {
    for (int i = 0; i < kCalls; ++i) {
      lua_pushnumber(L, 0.016f);
      const int top = lua_gettop(L);
      lua_rawgeti(L, LUA_REGISTRYINDEX, nameRef);
      lua_rawget(L, LUA_GLOBALSINDEX);
      const int handler = lua_type(L, -1) == LUA_TFUNCTION ? top + 1 : 0;
      lua_rawgeti(L, LUA_REGISTRYINDEX, functionsRef);
      lua_rawgeti(L, -1, id);
      if (lua_type(L, -1) == LUA_TFUNCTION) {
        lua_replace(L, -2);
        lua_pushvalue(L, top);
        if (lua_pcall(L, 1, 1, handler) == 0) benchmark::DoNotOptimize(lua_tointeger(L, -1));
      }
      lua_settop(L, 0);
    }
  }
  state.SetItemsProcessed(state.iterations() * kCalls);
  delete engine;
  gx::PoolManager::destroyInstance();
}
BENCHMARK(BM_CallHandlerApiSequence)->Unit(benchmark::kMillisecond);

// ... and BM_BarePcall's calls on the engine's state, which holds every binding.
void BM_BarePcallEngineState(benchmark::State& state) {
  gx::LuaEngine* engine = gx::LuaEngine::getInstance();
  lua_State* L = engine->getLuaStack()->luaState();
  makeHandler(L);
  const int ref = luaL_ref(L, LUA_REGISTRYINDEX);
  for (auto _ : state) {
    for (int i = 0; i < kCalls; ++i) {
      lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
      lua_pushnumber(L, 0.016f);
      lua_pcall(L, 1, 1, 0);
      benchmark::DoNotOptimize(lua_tointeger(L, -1));
      lua_settop(L, 0);
    }
  }
  state.SetItemsProcessed(state.iterations() * kCalls);
  delete engine;
  gx::PoolManager::destroyInstance();
}
BENCHMARK(BM_BarePcallEngineState)->Unit(benchmark::kMillisecond);

int registerObjectClass(lua_State* L) {
  tolua_open(L);
  tolua_usertype(L, "bench.Object");
  tolua_module(L, nullptr, 0);
  tolua_beginmodule(L, nullptr);
  tolua_cclass(L, "Object", "bench.Object", "", nullptr);
  tolua_endmodule(L);
  gx::LuaTypeNames::instance().add<Object>("Object", "bench.Object");
  return 1;
}

void BM_PushSameObject(benchmark::State& state) {
  gx::LuaEngine* engine = gx::LuaEngine::getInstance();
  gx::LuaStack* stack = engine->getLuaStack();
  lua_State* L = stack->luaState();
  registerObjectClass(L);
  auto* object = new Object();
  for (auto _ : state) {
    for (int i = 0; i < kCalls; ++i) {
      stack->pushObject(object, "bench.Object");
      lua_settop(L, -2);
    }
  }
  state.SetItemsProcessed(state.iterations() * kCalls);
  delete engine;  // drops the object's mappings before it goes
  object->release();
  gx::PoolManager::destroyInstance();
}
BENCHMARK(BM_PushSameObject)->Unit(benchmark::kMillisecond);

void BM_BarePushLightUserdata(benchmark::State& state) {
  lua_State* L = luaL_newstate();
  Object object;
  for (auto _ : state) {
    for (int i = 0; i < kCalls; ++i) {
      lua_pushlightuserdata(L, &object);
      lua_settop(L, -2);
    }
  }
  state.SetItemsProcessed(state.iterations() * kCalls);
  lua_close(L);
}
BENCHMARK(BM_BarePushLightUserdata)->Unit(benchmark::kMillisecond);

}  // namespace
