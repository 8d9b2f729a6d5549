// A generated method binding against a minimal hand-written one in the same state
// and binary: 1M obj:setXY(x, y) calls each (target: within 1.2x). The hand-written
// function does no type test of self, reads with lua_tonumber, makes the same call
// and returns self; both sit in the same class table, so the lookup is the same.
// Also shown: an overload set that takes its last (fourth) list and an object getter.
// The same comparison on module "gx" itself: 1M node:setPosition(x, y) (an overload
// set taking its first list) and node:getPositionX(), each against a hand-written
// function making the same gx::Node call. And the hand-written node binding: 100k
// node:setContentSize(w, h) against a bare function making the same call unchecked
// (target: within 1.5x). Record arguments: 100k drawNode:drawLine(p1, p2, colour)
// (three tables) against a hand-written function with the same readers and the same
// gx::DrawNode call (target: within 1.25x). And a plain singleton's guard: 1M fu:isAbsolutePath("/a") on
// the live file utilities against a hand-written function making the same call with
// the same string read and no guard (target: within 1.3x). And a static overload set
// reading a table: 100k gx.MoveBy:create(1, {x = 10, y = 20}) (the Vec3 form tried
// first) against a hand-written function with the same reads, the same create and
// the same push (target: within 1.3x); the made actions are freed outside the timing.
// And a base class's function on a derived object: 1M button:setEnabled(true) (a
// "gxui.Widget" function, so self is checked through the base walk) against a
// hand-written function in the same class table making the same gx::ui::Widget call
// (target: within 1.3x). And an object-array result: 10k list:getItems() on a list of
// 100 items against a hand-written function pushing the same 100 objects into a table
// through toluafix_push_ref_object (target: within 1.2x).
// (target: within 1.3x). And 1M slider:setPercent(i % 100) against a hand-written
// function in "gxui.Slider" making the same call (target: within 1.2x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "BindgenFixture.h"
#include "actions/ActionProperty.h"
#include "base/AutoreleasePool.h"
#include "platform/FileUtils.h"
#include "gxt_bindings.h"
#include "scene/DrawNode.h"
#include "scene/Node.h"
#include "scene/ProgressTimer.h"
#include "scene/Sprite.h"
#include "scripting/auto/gx/gx_bindings.h"
#include "scripting/auto/gxui/gxui_bindings.h"
#include "support/SceneDoubles.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/Slider.h"
#include "scripting/LuaBindingSupport.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaConvRecords.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ToluaGuards.h"
#include "scripting/Toluafix.h"
#include "scripting/manual/ManualRegistration.h"

namespace {

int benchBindingsHandSetXY(lua_State* L) {
  auto* self = static_cast<gx::test::BindBase*>(tolua_tousertype(L, 1, nullptr));
  self->setXY(static_cast<float>(lua_tonumber(L, 2)), static_cast<float>(lua_tonumber(L, 3)));
  lua_settop(L, 1);
  return 1;
}

int benchBindingsHandNodeSetPosition(lua_State* L) {
  auto* self = static_cast<gx::Node*>(tolua_tousertype(L, 1, nullptr));
  self->setPosition(static_cast<float>(lua_tonumber(L, 2)), static_cast<float>(lua_tonumber(L, 3)));
  lua_settop(L, 1);
  return 1;
}

int benchBindingsBareNodeSetContentSize(lua_State* L) {
  auto* self = static_cast<gx::Node*>(tolua_tousertype(L, 1, nullptr));
  self->setContentSize(gx::Size(static_cast<float>(lua_tonumber(L, 2)), static_cast<float>(lua_tonumber(L, 3))));
  lua_settop(L, 1);
  return 1;
}

int benchBindingsHandNodeGetPositionX(lua_State* L) {
  auto* self = static_cast<gx::Node*>(tolua_tousertype(L, 1, nullptr));
  tolua_pushnumber(L, self->getPositionX());
  return 1;
}

int benchBindingsHandDrawLine(lua_State* L) {
  auto* self = static_cast<gx::DrawNode*>(tolua_tousertype(L, 1, nullptr));
  gx::Vec2 origin, destination;
  gx::Color4F color;
  if (!luaconv_read_vec2(L, 2, &origin, "") || !luaconv_read_vec2(L, 3, &destination, "") ||
      !luaconv_read_color4f(L, 4, &color, "")) {
    return 0;
  }
  self->drawLine(origin, destination, color);
  lua_settop(L, 1);
  return 1;
}

int benchBindingsHandIsAbsolutePath(lua_State* L) {
  auto* self = static_cast<gx::FileUtils*>(tolua_tousertype(L, 1, nullptr));
  size_t length = 0;
  const char* text = lua_tolstring(L, 2, &length);
  const std::string path(text ? text : "", text ? length : 0);
  tolua_pushboolean(L, self->isAbsolutePath(path) ? 1 : 0);
  return 1;
}

int benchBindingsHandMoveByCreate(lua_State* L) {
  gx::Vec3 delta;
  if (!luaconv_read_vec3(L, 3, &delta, "")) return 0;
  luaconv_push_object(L, "gx.MoveBy", gx::MoveBy::create(static_cast<float>(lua_tonumber(L, 2)), delta));
  return 1;
}

// Compiles `code`, a chunk answering the measured function, and calls that
// function once an iteration; on a Lua error the benchmark is skipped with it.
bool benchBindingsRunChunk(benchmark::State& state, lua_State* L, const std::string& code) {
  if (luaL_dostring(L, code.c_str()) != 0) {
    state.SkipWithError(lua_tostring(L, -1));
    return false;
  }
  for (auto _ : state) {
    lua_pushvalue(L, 1);
    if (lua_pcall(L, 0, 0, 0) != 0) {
      state.SkipWithError(lua_tostring(L, -1));
      return false;
    }
  }
  return true;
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

// Module "gx" as the engine registers it, with a node made on a director that draws nothing.
struct BenchNodeState {
  gx::testing::DirectorScope directorScope;
  lua_State* L = luaL_newstate();
  gx::Node* node = new gx::Node();
  // No GL buffers (init is not called): drawing only fills the client-side arrays.
  gx::DrawNode* drawNode = new gx::DrawNode();

  BenchNodeState() {
    luaL_openlibs(L);
    toluafix_create_registry_tables(L);
    register_core_module(L);
    gx::register_gx_manual(L);
    luaL_getmetatable(L, "gx.Node");
    lua_pushliteral(L, "bareSetContentSize");
    lua_pushcfunction(L, benchBindingsBareNodeSetContentSize);
    lua_rawset(L, -3);
    lua_pushliteral(L, "handSetPosition");
    lua_pushcfunction(L, benchBindingsHandNodeSetPosition);
    lua_rawset(L, -3);
    lua_pushliteral(L, "handGetPositionX");
    lua_pushcfunction(L, benchBindingsHandNodeGetPositionX);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    luaL_getmetatable(L, "gx.DrawNode");
    lua_pushliteral(L, "handDrawLine");
    lua_pushcfunction(L, benchBindingsHandDrawLine);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    luaL_getmetatable(L, "gx.MoveBy");
    lua_pushliteral(L, "handCreate");
    lua_pushcfunction(L, benchBindingsHandMoveByCreate);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    luaL_getmetatable(L, "gx.FileUtils");
    lua_pushliteral(L, "handIsAbsolutePath");
    lua_pushcfunction(L, benchBindingsHandIsAbsolutePath);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    luaconv_push_object(L, "gx.Node", node);
    lua_setglobal(L, "node");
    luaconv_push_object(L, "gx.DrawNode", drawNode);
    lua_setglobal(L, "drawNode");
    luaconv_push_object(L, "gx.FileUtils", gx::FileUtils::getInstance());
    lua_setglobal(L, "fu");
  }
  ~BenchNodeState() {
    lua_close(L);
    node->release();
    drawNode->release();
    gx::LuaTypeNames::instance().clear();
  }
};

void benchBindingsNodeLoop(benchmark::State& state, const char* body, int iterations = 1000000) {
  BenchNodeState s;
  std::string code = "return function() local n, d, f = node, drawNode, fu\n"
                     "local p1, p2, c = {x = 1, y = 2}, {x = 30, y = 40}, {r = 1, g = 0.5, b = 0.25, a = 1}\n"
                     "for i = 1, " + std::to_string(iterations) + " do ";
  code += body;
  code += " end d:clear() end";
  if (!benchBindingsRunChunk(state, s.L, code)) return;
  benchmark::DoNotOptimize(s.node->getPositionX());
}

void BM_NodeSetPositionGenerated(benchmark::State& state) { benchBindingsNodeLoop(state, "n:setPosition(i, 2)"); }
BENCHMARK(BM_NodeSetPositionGenerated)->Unit(benchmark::kMillisecond);

void BM_NodeSetPositionHandWritten(benchmark::State& state) {
  benchBindingsNodeLoop(state, "n:handSetPosition(i, 2)");
}
BENCHMARK(BM_NodeSetPositionHandWritten)->Unit(benchmark::kMillisecond);

void BM_NodeGetPositionXGenerated(benchmark::State& state) { benchBindingsNodeLoop(state, "n:getPositionX()"); }
BENCHMARK(BM_NodeGetPositionXGenerated)->Unit(benchmark::kMillisecond);

void BM_NodeGetPositionXHandWritten(benchmark::State& state) { benchBindingsNodeLoop(state, "n:handGetPositionX()"); }
BENCHMARK(BM_NodeGetPositionXHandWritten)->Unit(benchmark::kMillisecond);

void BM_NodeSetContentSizeManual(benchmark::State& state) {
  benchBindingsNodeLoop(state, "n:setContentSize(i, 2)", 100000);
}
BENCHMARK(BM_NodeSetContentSizeManual)->Unit(benchmark::kMillisecond);

void BM_NodeSetContentSizeBare(benchmark::State& state) {
  benchBindingsNodeLoop(state, "n:bareSetContentSize(i, 2)", 100000);
}
BENCHMARK(BM_NodeSetContentSizeBare)->Unit(benchmark::kMillisecond);

void BM_DrawLineGenerated(benchmark::State& state) { benchBindingsNodeLoop(state, "d:drawLine(p1, p2, c)", 100000); }
BENCHMARK(BM_DrawLineGenerated)->Unit(benchmark::kMillisecond);

void BM_DrawLineHandWritten(benchmark::State& state) {
  benchBindingsNodeLoop(state, "d:handDrawLine(p1, p2, c)", 100000);
}
BENCHMARK(BM_DrawLineHandWritten)->Unit(benchmark::kMillisecond);

void BM_FileUtilsIsAbsolutePathGenerated(benchmark::State& state) {
  benchBindingsNodeLoop(state, "f:isAbsolutePath('/a')");
}
BENCHMARK(BM_FileUtilsIsAbsolutePathGenerated)->Unit(benchmark::kMillisecond);

void BM_FileUtilsIsAbsolutePathHandWritten(benchmark::State& state) {
  benchBindingsNodeLoop(state, "f:handIsAbsolutePath('/a')");
}
BENCHMARK(BM_FileUtilsIsAbsolutePathHandWritten)->Unit(benchmark::kMillisecond);

// Each pass makes 100k autoreleased actions; the pool is emptied between passes.
void benchBindingsMoveByLoop(benchmark::State& state, const char* body) {
  BenchNodeState s;
  std::string code = "return function() local M, t = gx.MoveBy, {x = 10, y = 20}\n"
                     "for i = 1, 100000 do ";
  code += body;
  code += " end end";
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
    state.PauseTiming();
    lua_gc(s.L, LUA_GCCOLLECT, 0);
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
    state.ResumeTiming();
  }
}

void BM_MoveByCreateGenerated(benchmark::State& state) { benchBindingsMoveByLoop(state, "M:create(1, t)"); }
BENCHMARK(BM_MoveByCreateGenerated)->Unit(benchmark::kMillisecond);

void BM_MoveByCreateHandWritten(benchmark::State& state) { benchBindingsMoveByLoop(state, "M:handCreate(1, t)"); }
BENCHMARK(BM_MoveByCreateHandWritten)->Unit(benchmark::kMillisecond);

// The least a binding can do: no type test, no count test.
int benchBindingsBareSetPercentage(lua_State* L) {
  auto* self = static_cast<gx::ProgressTimer*>(tolua_tousertype(L, 1, nullptr));
  self->setPercentage(static_cast<float>(lua_tonumber(L, 2)));
  lua_settop(L, 1);
  return 1;
}

// A live bar-type progress timer: each setPercentage rebuilds its vertex records, so
// the generated call is measured against the same calls made from C++.
struct BenchProgressState {
  BenchNodeState base;
  gx::Sprite* sprite = new gx::Sprite();
  gx::ProgressTimer* timer = nullptr;

  BenchProgressState() {
    sprite->setTextureRect(gx::Rect(0, 0, 32, 8));
    timer = gx::ProgressTimer::create(sprite);
    timer->retain();
    timer->setType(gx::ProgressTimer::Type::BAR);
    timer->setMidpoint(gx::Vec2(0, 0.5f));
    timer->setBarChangeRate(gx::Vec2(1, 0));
    luaconv_push_object(base.L, "gx.ProgressTimer", timer);
    lua_setglobal(base.L, "progress");
    luaL_getmetatable(base.L, "gx.ProgressTimer");
    lua_pushliteral(base.L, "bareSetPercentage");
    lua_pushcfunction(base.L, benchBindingsBareSetPercentage);
    lua_rawset(base.L, -3);
    lua_pop(base.L, 1);
  }
  ~BenchProgressState() {
    timer->release();
    sprite->release();
  }
};

constexpr int kBenchProgressCalls = 100000;

// The body runs with p the timer and f its function `name`.
void benchBindingsProgressLoop(benchmark::State& state, const char* name, const char* body) {
  BenchProgressState s;
  const std::string code = "return function() local p = progress local f = p." + std::string(name) + " for i = 1, " +
                           std::to_string(kBenchProgressCalls) + " do " + body + " end end";
  if (!benchBindingsRunChunk(state, s.base.L, code)) return;
  benchmark::DoNotOptimize(s.timer->getPercentage());
}

void BM_ProgressSetPercentageGenerated(benchmark::State& state) {
  benchBindingsProgressLoop(state, "setPercentage", "p:setPercentage(i % 100)");
}
BENCHMARK(BM_ProgressSetPercentageGenerated)->Unit(benchmark::kMillisecond);

// The same binding with the method looked up once: what the lookup through the class
// chain costs.
void BM_ProgressSetPercentageGeneratedCached(benchmark::State& state) {
  benchBindingsProgressLoop(state, "setPercentage", "f(p, i % 100)");
}
BENCHMARK(BM_ProgressSetPercentageGeneratedCached)->Unit(benchmark::kMillisecond);

void BM_ProgressSetPercentageBare(benchmark::State& state) {
  benchBindingsProgressLoop(state, "bareSetPercentage", "p:bareSetPercentage(i % 100)");
}
BENCHMARK(BM_ProgressSetPercentageBare)->Unit(benchmark::kMillisecond);

void BM_ProgressSetPercentageNative(benchmark::State& state) {
  BenchProgressState s;
  for (auto _ : state) {
    for (int i = 1; i <= kBenchProgressCalls; ++i) s.timer->setPercentage(static_cast<float>(i % 100));
    benchmark::DoNotOptimize(s.timer->getVertexData());
  }
}
BENCHMARK(BM_ProgressSetPercentageNative)->Unit(benchmark::kMillisecond);

// The least a binding can do: no type test, no count test.
int benchBindingsHandSetEnabled(lua_State* L) {
  auto* self = static_cast<gx::ui::Widget*>(tolua_tousertype(L, 1, nullptr));
  self->setEnabled(lua_toboolean(L, 2) != 0);
  lua_settop(L, 1);
  return 1;
}

// Module "gxui" over module "gx", with one button; the hand-written function sits in
// "gxui.Widget" beside the generated one, so both are found by the same walk.
struct BenchButtonState {
  BenchNodeState base;
  gx::ui::Button* button = gx::ui::Button::create();

  BenchButtonState() {
    button->retain();
    register_ui_module(base.L);
    luaL_getmetatable(base.L, "gxui.Widget");
    lua_pushliteral(base.L, "handSetEnabled");
    lua_pushcfunction(base.L, benchBindingsHandSetEnabled);
    lua_rawset(base.L, -3);
    lua_pop(base.L, 1);
    luaconv_push_object(base.L, "gxui.Button", button);
    lua_setglobal(base.L, "button");
  }
  ~BenchButtonState() { button->release(); }
};

void benchBindingsButtonLoop(benchmark::State& state, const char* body) {
  BenchButtonState s;
  const std::string code = std::string("return function() local b = button for i = 1, 1000000 do ") + body +
                           " end end";
  if (!benchBindingsRunChunk(state, s.base.L, code)) return;
  benchmark::DoNotOptimize(s.button->isEnabled());
}

void BM_ButtonSetEnabledGenerated(benchmark::State& state) { benchBindingsButtonLoop(state, "b:setEnabled(true)"); }
BENCHMARK(BM_ButtonSetEnabledGenerated)->Unit(benchmark::kMillisecond);

void BM_ButtonSetEnabledHandWritten(benchmark::State& state) {
  benchBindingsButtonLoop(state, "b:handSetEnabled(true)");
}
BENCHMARK(BM_ButtonSetEnabledHandWritten)->Unit(benchmark::kMillisecond);

// The hand-written list: every item pushed under the type of its own class, no test
// whether that class is registered.
int benchBindingsHandGetItems(lua_State* L) {
  auto* self = static_cast<gx::ui::ListView*>(tolua_tousertype(L, 1, nullptr));
  lua_newtable(L);
  int next = 1;
  for (gx::ui::Widget* item : self->getItems()) {
    int luaId = item->getScriptId();
    toluafix_push_ref_object(L, static_cast<int>(item->getObjectId()), &luaId, item, "gxui.Widget");
    item->setScriptId(luaId);
    lua_rawseti(L, -2, next++);
  }
  return 1;
}

struct BenchListState {
  BenchNodeState base;
  gx::ui::ListView* list = gx::ui::ListView::create();

  BenchListState() {
    list->retain();
    for (int i = 0; i < 100; ++i) list->pushBackCustomItem(gx::ui::Widget::create());
    register_ui_module(base.L);
    luaL_getmetatable(base.L, "gxui.ListView");
    lua_pushliteral(base.L, "handGetItems");
    lua_pushcfunction(base.L, benchBindingsHandGetItems);
    lua_rawset(base.L, -3);
    lua_pop(base.L, 1);
    luaconv_push_object(base.L, "gxui.ListView", list);
    lua_setglobal(base.L, "list");
  }
  ~BenchListState() {
    list->release();
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
  }
};

void benchBindingsListLoop(benchmark::State& state, const char* body) {
  BenchListState s;
  const std::string code = std::string("return function() local l = list for i = 1, 10000 do ") + body +
                           " end end";
  if (!benchBindingsRunChunk(state, s.base.L, code)) return;
  benchmark::DoNotOptimize(s.list->getItems().size());
}

void BM_ListGetItemsGenerated(benchmark::State& state) { benchBindingsListLoop(state, "l:getItems()"); }
BENCHMARK(BM_ListGetItemsGenerated)->Unit(benchmark::kMillisecond);

void BM_ListGetItemsHandWritten(benchmark::State& state) { benchBindingsListLoop(state, "l:handGetItems()"); }
BENCHMARK(BM_ListGetItemsHandWritten)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

int benchBindingsHandSetPercent(lua_State* L) {
  auto* self = static_cast<gx::ui::Slider*>(tolua_tousertype(L, 1, nullptr));
  self->setPercent(static_cast<int>(lua_tonumber(L, 2)));
  lua_settop(L, 1);
  return 1;
}

// One slider; the hand-written function sits in "gxui.Slider" beside the generated one.
struct BenchSliderState {
  BenchNodeState base;
  gx::ui::Slider* slider = gx::ui::Slider::create();

  BenchSliderState() {
    slider->retain();
    register_ui_module(base.L);
    luaL_getmetatable(base.L, "gxui.Slider");
    lua_pushliteral(base.L, "handSetPercent");
    lua_pushcfunction(base.L, benchBindingsHandSetPercent);
    lua_rawset(base.L, -3);
    lua_pop(base.L, 1);
    luaconv_push_object(base.L, "gxui.Slider", slider);
    lua_setglobal(base.L, "slider");
  }
  ~BenchSliderState() { slider->release(); }
};

void benchBindingsSliderLoop(benchmark::State& state, const char* body) {
  BenchSliderState s;
  const std::string code = std::string("return function() local slider = slider for i = 1, 1000000 do ") + body +
                           " end end";
  if (!benchBindingsRunChunk(state, s.base.L, code)) return;
  benchmark::DoNotOptimize(s.slider->getPercent());
}

void BM_SliderSetPercentGenerated(benchmark::State& state) {
  benchBindingsSliderLoop(state, "slider:setPercent(i % 100)");
}
BENCHMARK(BM_SliderSetPercentGenerated)->Unit(benchmark::kMillisecond);

void BM_SliderSetPercentHandWritten(benchmark::State& state) {
  benchBindingsSliderLoop(state, "slider:handSetPercent(i % 100)");
}
BENCHMARK(BM_SliderSetPercentHandWritten)->Unit(benchmark::kMillisecond);

}  // namespace
