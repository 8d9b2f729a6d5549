// 1,000 touches began and ended on one widget whose touch listener is a Lua function
// set through the hand-written addTouchEventListener, against the same touches on the
// same widget with a C++ callback that calls that function through a bare lua_pcall.
#include <benchmark/benchmark.h>

#include "base/AutoreleasePool.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventTouch.h"
#include "base/ScriptEngineManager.h"
#include "base/Touch.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/QuadCommand.h"
#include "renderer/Renderer.h"
#include "scene/Camera.h"
#include "scene/Scene.h"
#include "scripting/CoreModule.h"
#include "scripting/EngineModules.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/LuaStack.h"
#include "scripting/LuaTypeNames.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/Toluafix.h"
#include "scripting/UIModule.h"
#include "scripting/manual/ManualRegistration.h"
#include "support/NullGL.h"
#include "support/TestGLView.h"
#include "ui/Widget.h"

namespace {

// Both benchmarks build a fresh world, attach a listener that ends in the Lua function onTouch,
// and hand over to the same timed loop. That loop sends began and ended events through the
// director's dispatcher, so hit testing and dispatch cost the same on both sides and the
// difference lies in how the listener enters Lua. The Lua global "calls" links the two ends:
// onTouch raises it and the loop checks it after timing.
constexpr int kWidgetListenerTouches = 1000;

// A running scene on the null GL, the Lua engine with the UI modules, one touchable
// 100 x 100 widget and the Lua function "onTouch" that counts its calls.
class WidgetListenerBenchWorld {
 public:
  WidgetListenerBenchWorld() : view_(gx::Size(960, 640)) {
    director_ = gx::Director::getInstance();
    director_->setOpenGLView(&view_);
    // The module installers and the manual registrar are set before the engine is fetched and
    // register_engine_modules runs.
    gx::installLuaCoreModule();
    gx::setLuaCoreRegistrar(gx::LuaCoreStep::ManualBindings, gx::register_gx_manual);
    gx::installLuaUIModule();
    engine_ = gx::LuaEngine::getInstance();
    gx::ScriptEngineManager::getInstance()->setScriptEngine(engine_);
    L = engine_->getLuaStack()->luaState();
    gx::register_engine_modules(L);
    luaL_dostring(L, "calls = 0 function onTouch(sender, kind) calls = calls + 1 end");
    scene_ = gx::Scene::create();
    director_->runWithScene(scene_);
    widget = gx::ui::Widget::create();
    widget->ignoreContentAdaptWithSize(false);
    widget->setContentSize(gx::Size(100, 100));
    widget->setPosition(gx::Vec2(200, 200));
    widget->setTouchEnabled(true);
    scene_->addChild(widget);
    // One frame is run here, so the touches meet a scene that has already been through the main
    // loop.
    director_->mainLoop(1.0f / 60);
  }
  // Scene objects and pooled references go before the script engine, so listeners are dropped
  // while Lua still exists. peekInstance may return null, hence the test. The view and the null GL
  // are members, so they outlive this whole body.
  ~WidgetListenerBenchWorld() {
    scene_->removeAllChildren();
    director_->getRenderer()->clean();
    gx::Camera::setVisitingCamera(nullptr);
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
    if (gx::Director* d = gx::Director::peekInstance()) d->release();
    gx::ScriptEngineManager::destroyInstance();
    gx::ScriptHandlerMgr::destroyInstance();
    gx::clearLuaRegistrars();
    gx::LuaTypeNames::instance().clear();
    gx::GLProgramStateCache::destroyInstance();
    gx::GLProgramCache::destroyInstance();
    gx::Configuration::destroyInstance();
    gx::PoolManager::destroyInstance();
    gx::QuadCommand::releaseSharedIndices();
  }

  void touches(benchmark::State& state) {
    auto* touch = new gx::Touch();
    // The y is measured from the top: 640 - 200 = 440 down is 200 up, which is the widget's
    // position (200, 200).
    touch->setTouchInfo(1, 200, 640 - 200);
    gx::EventTouch event;
    event.setTouches({touch});
    gx::EventDispatcher* dispatcher = director_->getEventDispatcher();
    for (auto _ : state) {
      for (int i = 0; i < kWidgetListenerTouches; ++i) {
        event.setEventCode(gx::EventTouch::EventCode::BEGAN);
        dispatcher->dispatchEvent(&event);
        event.setEventCode(gx::EventTouch::EventCode::ENDED);
        dispatcher->dispatchEvent(&event);
      }
    }
    // The one touch is reused by every dispatch, so its reference is given up only after the loop.
    touch->release();
    lua_getglobal(L, "calls");
    const long calls = static_cast<long>(lua_tointeger(L, -1));
    lua_pop(L, 1);
    // Each touch counts twice, once for began and once for ended: 3 iterations must give 3 * 1000
    // * 2 = 6000 calls. The count starts at 0 because each run builds its own world.
    if (calls != static_cast<long>(state.iterations()) * kWidgetListenerTouches * 2)
      state.SkipWithError("a touch did not reach the Lua function");
  }

  // Borrowed from the engine's stack, so this class does not close it.
  lua_State* L = nullptr;
  gx::ui::Widget* widget = nullptr;

 private:
  // Declared before the view, so the null GL is built first and destroyed last.
  gx::test::NullGL gl_;
  gx::testing::TestGLView view_;
  gx::Director* director_ = nullptr;
  gx::LuaEngine* engine_ = nullptr;
  gx::Scene* scene_ = nullptr;
};

void BM_WidgetTouchLuaListener(benchmark::State& state) {
  WidgetListenerBenchWorld world;
  luaconv_push_object(world.L, "gxui.Widget", world.widget);
  lua_setglobal(world.L, "widget");
  if (luaL_dostring(world.L, "widget:addTouchEventListener(onTouch)") != 0) {
    state.SkipWithError(lua_tostring(world.L, -1));
    return;
  }
  world.touches(state);
}
BENCHMARK(BM_WidgetTouchLuaListener)->Unit(benchmark::kMicrosecond);

// The floor: the sender pushed the way every binding pushes objects, the code as an
// integer, one bare call.
void BM_WidgetTouchBarePcall(benchmark::State& state) {
  WidgetListenerBenchWorld world;
  lua_State* L = world.L;
  // Captures the state pointer by value, so the callback must not run once the engine is gone.
  world.widget->addTouchEventListener([L](gx::Ref* sender, gx::ui::Widget::TouchEventType kind) {
    lua_getglobal(L, "onTouch");
    // The push takes the script id by address and can change it, so the result is stored back on
    // the sender for the next push.
    int luaId = sender->getScriptId();
    toluafix_push_ref_object(L, static_cast<int>(sender->getObjectId()), &luaId, sender, "gx.Ref");
    sender->setScriptId(luaId);
    lua_pushinteger(L, static_cast<int>(kind));
    // No results are kept on success and one message is left on failure, so the stack ends level
    // either way. A call that fails before counting shows up in the check in touches().
    if (lua_pcall(L, 2, 0, 0) != 0) lua_pop(L, 1);
  });
  world.touches(state);
}
BENCHMARK(BM_WidgetTouchBarePcall)->Unit(benchmark::kMicrosecond);

}  // namespace
