// A generated method binding against a minimal hand-written one in the same state
// and binary: 1M obj:setXY(x, y) calls each (target: within 1.2x). The hand-written
// function does no type test of self, reads with lua_tonumber, makes the same call
// and returns self; both sit in the same class table, so the lookup is the same.
// Also shown: an overload set that takes its last (fourth) list and an object getter.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "BindgenFixture.h"
#include "base/AutoreleasePool.h"
#include "gxt_bindings.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"
#include "scripting/Toluafix.h"

namespace {

int benchBindingsHandSetXY(lua_State* L) {
  auto* self = static_cast<gx::test::BindBase*>(tolua_tousertype(L, 1, nullptr));
  self->setXY(static_cast<float>(lua_tonumber(L, 2)), static_cast<float>(lua_tonumber(L, 3)));
  lua_settop(L, 1);
  return 1;
}

struct BenchBindingsState {
  lua_State* L = luaL_newstate();
  gx::test::BindBase* object = new gx::test::BindBase();
  gx::test::BindDerived* child = new gx::test::BindDerived();

  BenchBindingsState() {
    luaL_openlibs(L);
    toluafix_create_registry_tables(L);
    tolua_open(L);
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    tolua_module(L, "gx", 0);
    tolua_beginmodule(L, "gx");
    tolua_usertype(L, "gx.Ref");
    tolua_cclass(L, "Ref", "gx.Ref", "", nullptr);
    tolua_endmodule(L);
    tolua_endmodule(L);
    register_gxt_module(L);
    luaL_getmetatable(L, "gxt.Base");
    lua_pushliteral(L, "handSetXY");
    lua_pushcfunction(L, benchBindingsHandSetXY);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    object->setChild(child);
    luaconv_push_object(L, "gxt.Base", object);
    lua_setglobal(L, "obj");
  }
  ~BenchBindingsState() {
    lua_close(L);
    object->release();
    child->release();
    gx::LuaTypeNames::instance().clear();
  }

  // Compiles `body` inside a 1M loop as a function left at index 1.
  void load(const char* body) {
    std::string code = "return function() local o = obj for i = 1, 1000000 do ";
    code += body;
    code += " end end";
    luaL_dostring(L, code.c_str());
  }
  void runOnce() {
    lua_pushvalue(L, 1);
    if (lua_pcall(L, 0, 0, 0) != 0) {
      fprintf(stderr, "%s\n", lua_tostring(L, -1));
      lua_pop(L, 1);
    }
  }
};

void benchBindingsLoop(benchmark::State& state, const char* body) {
  BenchBindingsState s;
  s.load(body);
  for (auto _ : state) s.runOnce();
  benchmark::DoNotOptimize(s.object->getX());
}

void BM_SetXYGenerated(benchmark::State& state) { benchBindingsLoop(state, "o:setXY(i, 2)"); }
BENCHMARK(BM_SetXYGenerated)->Unit(benchmark::kMillisecond);

void BM_SetXYHandWritten(benchmark::State& state) { benchBindingsLoop(state, "o:handSetXY(i, 2)"); }
BENCHMARK(BM_SetXYHandWritten)->Unit(benchmark::kMillisecond);

void BM_OverloadSetLastList(benchmark::State& state) { benchBindingsLoop(state, "o:put('text')"); }
BENCHMARK(BM_OverloadSetLastList)->Unit(benchmark::kMillisecond);

void BM_ObjectGetter(benchmark::State& state) { benchBindingsLoop(state, "o:getChild()"); }
BENCHMARK(BM_ObjectGetter)->Unit(benchmark::kMillisecond);

}  // namespace
