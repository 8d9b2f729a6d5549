// Layer input from scripts: the settings kept on the layer, the listeners built from
// them and the events they hand to the layer's Lua handlers.
#include <string>
#include <vector>

#include "LuaFixture.h"
#include "base/AutoreleasePool.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventListenerTouch.h"
#include "base/EventTouch.h"
#include "base/LegacyDictionary.h"
#include "base/LegacyValues.h"
#include "base/ScriptEngineManager.h"
#include "base/Touch.h"
#include "platform/host/AccelerometerDispatcher.h"
#include "scene/Layer.h"
#include "scene/Node.h"
#include "scripting/CoreModule.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/ScriptFileSource.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/manual/LayerBindings.h"
#include "support/SceneDoubles.h"

namespace gx::test {
namespace {

// Gives addLayerManualBindings the int(lua_State*) shape that setLuaCoreRegistrar takes; the 0
// says that nothing is left on the stack as a result.
int registerLayerManualStep(lua_State* L) {
  addLayerManualBindings(L);
  return 0;
}

// Scripts and C++ checks work on one layer: run() drives it through the Lua global "layer", while
// settings(), listener() and listenersFor() look at what the bindings left on the layer and in its
// dispatcher.
class LayerBindingsTest : public LuaFixture {
 protected:
  // The file source, the core module and the manual step are installed before the engine is asked
  // for, so that an engine made by that call already finds them. The layer is pushed last, as that
  // needs the Lua state.
  void SetUp() override {
    auto files = std::make_unique<DirectoryScriptFileSource>();
    files->setSearchPaths({dir.path()});
    setScriptFileSource(std::move(files));
    installLuaCoreModule();
    setLuaCoreRegistrar(LuaCoreStep::ManualBindings, registerLayerManualStep);
    engine = LuaEngine::getInstance();
    ASSERT_NE(engine, nullptr);
    ScriptEngineManager::getInstance()->setScriptEngine(engine);
    layer = Layer::create();
    // create() leaves the layer to the autorelease pool, and some tests clear that pool. This
    // reference keeps the layer alive until TearDown gives it back.
    layer->retain();
    luaconv_push_object(L(), "gx.Layer", layer);
    lua_setglobal(L(), "layer");
  }
  void TearDown() override {
    // Only tests that called goLive have entered the layer, so the exit is conditional; it has to
    // come before the release, which may destroy the layer.
    if (layer->isRunning()) layer->onExit();
    layer->release();
    // The dispatcher is a singleton: dropping it keeps the interval, orientation and enabled state
    // set by one test from reaching the next.
    AccelerometerDispatcher::destroyInstance();
    LuaFixture::TearDown();
  }

  // Events flow: the director's dispatcher on and the layer entered, so that its
  // scene-graph listeners are not paused. Touches reach fixed priorities only, as
  // no scene runs.
  void goLive() {
    layer->getEventDispatcher()->setEnabled(true);
    layer->onEnter();
  }
  // Sends one event through the real dispatcher, unlike the tests that call a listener's callback
  // directly. Delivery is finished on return, so the event can live on the stack and a script's
  // counters can be read at once. The caller keeps the touches alive.
  void dispatchTouches(EventTouch::EventCode code, const std::vector<Touch*>& touches) {
    EventTouch event;
    event.setEventCode(code);
    event.setTouches(touches);
    layer->getEventDispatcher()->dispatchEvent(&event);
  }

  // The bindings keep their settings in the layer's user object slot. An empty slot and an object
  // of another class both give null here.
  __Dictionary* settings() { return dynamic_cast<__Dictionary*>(layer->getUserObject()); }
  // Null can mean no settings, no entry under the key or an entry of another class, so tests for
  // absence ask for the base EventListener. An entry may outlive its registration in the
  // dispatcher; use listenersFor to ask about that.
  template <typename T>
  T* listener(const char* key) {
    return settings() ? dynamic_cast<T*>(settings()->objectForKey(key)) : nullptr;
  }
  // Asks by listener kind and not by owner, so false proves that no listener of that kind is left
  // from any layer.
  bool listenersFor(const char* id) { return layer->getEventDispatcher()->hasEventListener(id); }

  // As a member it is built before SetUp runs and destroyed after TearDown, so it spans the whole
  // life of the layer.
  testing::DirectorScope directorScope;
  Layer* layer = nullptr;
};

// The dot call in the first case passes true as self, hence the 'invalid self' text. In the colon
// calls self is not counted, so an empty argument list reports 0.
TEST_F(LayerBindingsTest, ErrorTextsAreExact) {
  struct Case {
    const char* code;
    const char* tail;
  };
  const Case cases[] = {
      {"layer.setTouchEnabled(true)", "invalid 'self' in function 'lua_gx_Layer_setTouchEnabled'\n"},
      {"layer:registerScriptTouchHandler()",
       "gx.Layer:registerScriptTouchHandler has wrong number of arguments: 0, was expecting 1\n"},
      {"layer:registerScriptTouchHandler(print, false, 0, true, 1)",
       "gx.Layer:registerScriptTouchHandler has wrong number of arguments: 5, was expecting 1\n"},
      {"layer:isTouchEnabled(1)", "gx.Layer:isTouchEnabled has wrong number of arguments: 1, was expecting 0\n"},
      {"layer:setKeyboardEnabled()", "gx.Layer:setKeyboardEnabled has wrong number of arguments: 0, was expecting 1\n"},
      {"layer:unregisterScriptKeypadHandler(1)",
       "gx.Layer:unregisterScriptKeypadHandler has wrong number of arguments: 1, was expecting 0\n"},
  };
  for (const Case& c : cases) {
    const std::string error = runError(c.code);
    // Only the end is compared, which leaves whatever text comes before the message free. The size
    // check must come first: with an error shorter than the tail, the unsigned subtraction would
    // wrap and compare would get a position past the end.
    EXPECT_TRUE(error.size() >= std::string(c.tail).size() &&
                error.compare(error.size() - std::string(c.tail).size(), std::string::npos, c.tail) == 0)
        << c.code << " -> " << error;
  }
}

// A node that is no layer is refused like a destroyed layer, and keeps its user object
// slot untouched: its memory is no layer's.
TEST_F(LayerBindingsTest, MethodsRefuseSelfOfAnotherClass) {
  Node* node = Node::create();
  luaconv_push_object(L(), "gx.Node", node);
  lua_setglobal(L(), "n");
  struct Case {
    const char* code;
    const char* tail;
  };
  // The methods are taken from the gx.Layer table and handed the node as self, since
  // n:setTouchEnabled would look in the node's own class. Each text names its C function, whose
  // prefix is lua_ for some methods and tolua_ for the handler ones.
  const Case cases[] = {
      {"gx.Layer.setTouchEnabled(n, true)", "invalid 'self' in function 'lua_gx_Layer_setTouchEnabled'\n"},
      {"gx.Layer.registerScriptTouchHandler(n, print)",
       "invalid 'self' in function 'tolua_gx_Layer_registerScriptTouchHandler'\n"},
      {"gx.Layer.setKeyboardEnabled(n, true)", "invalid 'self' in function 'lua_gx_Layer_setKeyboardEnabled'\n"},
      {"gx.Layer.isTouchEnabled(n)", "invalid 'self' in function 'lua_gx_Layer_isTouchEnabled'\n"},
      {"gx.Layer.unregisterScriptTouchHandler(n)",
       "invalid 'self' in function 'tolua_gx_Layer_unregisterScriptTouchHandler'\n"},
  };
  for (const Case& c : cases) {
    const std::string error = runError(c.code);
    EXPECT_TRUE(error.size() >= std::string(c.tail).size() &&
                error.compare(error.size() - std::string(c.tail).size(), std::string::npos, c.tail) == 0)
        << c.code << " -> " << error;
  }
  // The refusal has to come before any write: no settings were put in the node's slot, and handler
  // 0 means that none was stored for it.
  EXPECT_EQ(node->getUserObject(), nullptr);
  EXPECT_EQ(ScriptHandlerMgr::getInstance()->findHandler(node, ScriptHandlerMgr::HandlerType::LAYER_TOUCH), 0);
}

// select('#') counts results, which tells "no value" apart from nil or false; two getters with no
// result give "0" .. "0" = "00". One setter is enough to create the whole set, so the other
// getters then answer with defaults.
TEST_F(LayerBindingsTest, GettersAnswerNothingOnAFreshLayerAndStoredValuesAfterASetting) {
  run("fresh = select('#', layer:isTouchEnabled()) .. select('#', layer:getTouchMode())\n"
      "layer:setSwallowsTouches(false)\n"
      "touch, mode, swallow = layer:isTouchEnabled(), layer:getTouchMode(), layer:isSwallowsTouches()\n"
      "keys = layer:isKeyboardEnabled()\n");
  EXPECT_EQ(global("fresh"), "00");
  EXPECT_EQ(global("touch"), "false");
  EXPECT_EQ(global("mode"), "0");
  EXPECT_EQ(global("swallow"), "false");
  EXPECT_EQ(global("keys"), "false");
}

// The steps build on each other: each registration replaces the stored settings of the same layer,
// and the listener is looked up again after every rebuild, since the earlier pointer no longer
// names the current one.
TEST_F(LayerBindingsTest, TouchListenerFollowsTheSettings) {
  // A handler alone, then enabling: one by one, swallowing, on the scene graph.
  run("layer:registerScriptTouchHandler(function(phase) return phase == 'began' and claim end)\n"
      "layer:setTouchEnabled(true)\n");
  auto* oneByOne = listener<EventListenerTouchOneByOne>("touchListenerOneByOne");
  ASSERT_NE(oneByOne, nullptr);
  EXPECT_TRUE(oneByOne->isSwallowTouches());
  EXPECT_EQ(oneByOne->getFixedPriority(), 0);
  EXPECT_EQ(oneByOne->getAssociatedNode(), layer);
  EXPECT_EQ(listener<EventListener>("touchListenerAllAtOnce"), nullptr);

  // Began claims only when the handler answers true.
  Touch touch;
  touch.setTouchInfo(7, 1, 2);
  run("claim = true");
  // The callback is called directly, so neither a running layer nor an event is needed. The
  // handler reads the global claim at call time, which lets the next step change the answer
  // without registering again.
  EXPECT_TRUE(oneByOne->onTouchBegan(&touch, nullptr));
  run("claim = false");
  EXPECT_FALSE(oneByOne->onTouchBegan(&touch, nullptr));

  // The same mode again rebuilds nothing.
  run("layer:setTouchMode(1)");
  // The same pointer proves that the listener was kept; an equal but rebuilt one would have
  // another address.
  EXPECT_EQ(listener<EventListener>("touchListenerOneByOne"), oneByOne);

  // Multi-touch on an enabled layer rebuilds at once as all-at-once.
  run("layer:registerScriptTouchHandler(function() end, true)");
  EXPECT_EQ(listener<EventListener>("touchListenerOneByOne"), nullptr);
  ASSERT_NE(listener<EventListenerTouchAllAtOnce>("touchListenerAllAtOnce"), nullptr);

  // Priority 5 gives a fixed priority; back to 0 attaches to the scene graph.
  run("layer:registerScriptTouchHandler(function() end, false, 5)");
  auto* fixed = listener<EventListenerTouchOneByOne>("touchListenerOneByOne");
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->getFixedPriority(), 5);
  EXPECT_EQ(fixed->getAssociatedNode(), nullptr);
  run("layer:registerScriptTouchHandler(function() end, false, 0)");
  auto* sceneGraph = listener<EventListenerTouchOneByOne>("touchListenerOneByOne");
  ASSERT_NE(sceneGraph, nullptr);
  EXPECT_EQ(sceneGraph->getAssociatedNode(), layer);

  // Disabling drops the listeners and keeps the settings.
  run("layer:setTouchEnabled(false)\n"
      "mode, enabled = layer:getTouchMode(), layer:isTouchEnabled()\n");
  EXPECT_EQ(listener<EventListener>("touchListenerOneByOne"), nullptr);
  // Mode 1 comes from the false passed for multi-touch in the last registration.
  EXPECT_EQ(global("mode"), "1");
  EXPECT_EQ(global("enabled"), "false");
}

// While touch is off, registering stores multi-touch, priority 3 and no swallowing, but builds
// nothing. Enabling then has to build from those stored values and not from the defaults.
TEST_F(LayerBindingsTest, SettingsWaitForTouchToBeEnabled) {
  run("layer:registerScriptTouchHandler(function() end, true, 3, false)");
  EXPECT_EQ(listener<EventListener>("touchListenerAllAtOnce"), nullptr);
  EXPECT_FALSE(listenersFor(kListenerIdTouchAllAtOnce));
  run("layer:setTouchEnabled(true)");
  auto* allAtOnce = listener<EventListenerTouchAllAtOnce>("touchListenerAllAtOnce");
  ASSERT_NE(allAtOnce, nullptr);
  EXPECT_EQ(allAtOnce->getFixedPriority(), 3);
  EXPECT_TRUE(listenersFor(kListenerIdTouchAllAtOnce));
}

// Enabling twice must not leave two listeners behind, as each release of the key would then reach
// the handler twice.
TEST_F(LayerBindingsTest, KeyboardListenerIsSingleAndSpeaksOnReleaseOnly) {
  run("calls = ''\n"
      "layer:registerScriptKeypadHandler(function(name) calls = calls .. name .. ';' end)\n"
      "layer:setKeyboardEnabled(true)\n"
      "layer:setKeyboardEnabled(true)\n"
      "on = layer:isKeyboardEnabled()\n");
  EXPECT_EQ(global("on"), "true");
  auto* keyboard = listener<EventListenerKeyboard>("keyboardListener");
  ASSERT_NE(keyboard, nullptr);
  EXPECT_TRUE(listenersFor(kListenerIdKeyboard));
  // The first listener was removed: only the stored one is left in the dispatcher.
  layer->getEventDispatcher()->removeEventListener(keyboard);
  // A leftover from the first enabling would still answer to this id and make the check fail.
  EXPECT_FALSE(listenersFor(kListenerIdKeyboard));

  // The listener is out of the dispatcher, but its settings entry still holds it, so the callbacks
  // can be called by hand. A press stays silent; the release below reports the back key as
  // "backClicked".
  keyboard->onKeyPressed(EventKeyboard::KeyCode::KEY_BACK, nullptr);
  EXPECT_EQ(global("calls"), "");
  keyboard->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
  EXPECT_EQ(global("calls"), "backClicked;");

  // Disabling also has to cope with a listener that has already left the dispatcher, and must not
  // call the handler.
  run("layer:setKeyboardEnabled(false)");
  EXPECT_EQ(global("calls"), "backClicked;");
  EXPECT_FALSE(listenersFor(kListenerIdKeyboard));
}

// The slot may already hold an object of the application. The setters then neither replace it nor
// build a listener, and the getters return no values, as on a fresh layer.
TEST_F(LayerBindingsTest, AForeignUserObjectIsKeptAndReadsAsNoSettings) {
  Ref* foreign = __Integer::create(3);
  layer->setUserObject(foreign);
  run("layer:setTouchEnabled(true)\n"
      "layer:setKeyboardEnabled(true)\n"
      "n = select('#', layer:isTouchEnabled())\n");
  EXPECT_EQ(layer->getUserObject(), foreign);
  EXPECT_EQ(global("n"), "0");
  EXPECT_FALSE(listenersFor(kListenerIdKeyboard));
}

TEST_F(LayerBindingsTest, ListenersLeaveWithTheLayer) {
  goLive();
  struct Case {
    const char* multiTouches;
    int priority;
    const char* touchId;
  };
  // Both priorities are non-zero because touches reach fixed priorities only; one is above and one
  // below 0. The multi-touch flag picks the listener kind, so each case expects its own id.
  const Case cases[] = {
      {"false", 5, kListenerIdTouchOneByOne},
      {"true", -2, kListenerIdTouchAllAtOnce},
  };
  Touch touch;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.priority);
    Layer* doomed = Layer::create();
    doomed->retain();
    PoolManager::getInstance()->getCurrentPool()->clear();  // the test's reference is the last
    doomed->onEnter();
    luaconv_push_object(L(), "gx.Layer", doomed);
    lua_setglobal(L(), "doomed");
    // The second case, for example, registers with ", true, -2)". Setting doomed to nil at the end
    // drops the script's global, so that no later script uses the layer.
    run(std::string("calls = 0\n"
                    "doomed:registerScriptTouchHandler(function() calls = calls + 1 return true end, ") +
        c.multiTouches + ", " + std::to_string(c.priority) +
        ")\n"
        "doomed:setTouchEnabled(true)\n"
        "doomed:setKeyboardEnabled(true)\n"
        "doomed:setAccelerometerEnabled(true)\n"
        "doomed = nil\n");
    touch.setTouchInfo(1, 5, 5);
    dispatchTouches(EventTouch::EventCode::BEGAN, {&touch});
    dispatchTouches(EventTouch::EventCode::ENDED, {&touch});
    // One call for BEGAN and one for ENDED. The one-by-one listener gets ENDED only because the
    // handler returned true and so claimed the touch.
    EXPECT_EQ(global("calls"), "2");

    // Gone: its listeners call nothing, and leave once the pool lets the settings go.
    doomed->onExit();
    // This gives up the last reference, so doomed must not be used from here on; the checks below
    // go through the fixture's own layer. The pool is not cleared yet, which is the moment when a
    // listener could still fire for a dead layer.
    doomed->release();
    dispatchTouches(EventTouch::EventCode::BEGAN, {&touch});
    dispatchTouches(EventTouch::EventCode::ENDED, {&touch});
    EXPECT_EQ(global("calls"), "2");
    PoolManager::getInstance()->getCurrentPool()->clear();
    EXPECT_FALSE(listenersFor(c.touchId));
    EXPECT_FALSE(listenersFor(kListenerIdKeyboard));
    EXPECT_FALSE(listenersFor(kListenerIdAcceleration));
  }

  // A user object replaced under a live layer takes the listeners along too.
  run("layer:registerScriptTouchHandler(function() end, false, 5)\n"
      "layer:setTouchEnabled(true)\n");
  ASSERT_TRUE(listenersFor(kListenerIdTouchOneByOne));
  layer->setUserObject(nullptr);
  PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_FALSE(listenersFor(kListenerIdTouchOneByOne));
}

TEST_F(LayerBindingsTest, AccelerometerReachesTheHandlerWhileEnabledAndRegistered) {
  goLive();
  AccelerometerDispatcher* device = AccelerometerDispatcher::sharedAccelerometerDispatcher();
  device->setInterfaceOrientation(AccelerometerDispatcher::PORTRAIT);  // samples unrotated
  // Each sample is kept as one joined string, so #seen counts the calls and the text shows the
  // order of the arguments.
  run("seen = {}\n"
      "layer:registerScriptAccelerateHandler(function(x, y, z, t)\n"
      "  seen[#seen + 1] = table.concat({x, y, z, t}, ',') end)\n"
      "layer:setAccelerometerInterval(0.25)\n"
      "layer:setAccelerometerEnabled(true)\n"
      "on = layer:isAccelerometerEnabled()\n");
  EXPECT_EQ(global("on"), "true");
  EXPECT_TRUE(device->isEnabled());
  EXPECT_DOUBLE_EQ(device->getInterval(), 0.25);
  // The first three values are the axes and the last is the time. They are exact in binary, so
  // they print back as "0.5,0.25,-1,3" without rounding.
  device->postSample(0.5, 0.25, -1, 3);
  run("r = table.concat(seen, ';')");
  EXPECT_EQ(global("r"), "0.5,0.25,-1,3");

  // Disabling switches the device off and takes the listener away (its entry stays).
  run("layer:setAccelerometerEnabled(false)\n"
      "on = layer:isAccelerometerEnabled()\n");
  EXPECT_EQ(global("on"), "false");
  EXPECT_FALSE(device->isEnabled());
  EXPECT_FALSE(listenersFor(kListenerIdAcceleration));
  EXPECT_NE(listener<EventListener>("accListener"), nullptr);
  // The device is switched on behind the layer's back, so that the silence is due to the missing
  // listener and not to a device that is off.
  device->setAccelerometerEnabled(true);
  device->postSample(1, 1, 1, 4);
  run("n = #seen");
  EXPECT_EQ(global("n"), "1");

  // Unregistering drops the listener and the handler: a new listener calls nothing.
  run("layer:setAccelerometerEnabled(true)\n"
      "layer:unregisterScriptAccelerateHandler()\n");
  EXPECT_FALSE(listenersFor(kListenerIdAcceleration));
  run("layer:setAccelerometerEnabled(true)");
  // Without a listener in place the next sample would prove nothing: the count has to stay at 1
  // because the handler is gone.
  ASSERT_TRUE(listenersFor(kListenerIdAcceleration));
  device->postSample(1, 1, 1, 5);
  run("n = #seen");
  EXPECT_EQ(global("n"), "1");
}

// Unregistering has to cut both paths to the handler: the dispatcher's, checked by sending BEGAN
// again, and the one through a listener that someone still holds.
TEST_F(LayerBindingsTest, UnregisteredTouchHandlerIsCalledNoMore) {
  goLive();
  // Returning true claims the touch, which is what lets ENDED arrive and brings the count to 2.
  run("calls = 0\n"
      "layer:registerScriptTouchHandler(function() calls = calls + 1 return true end, false, 1)\n"
      "layer:setTouchEnabled(true)\n");
  Touch touch;
  touch.setTouchInfo(1, 10, 20);
  dispatchTouches(EventTouch::EventCode::BEGAN, {&touch});
  dispatchTouches(EventTouch::EventCode::ENDED, {&touch});
  EXPECT_EQ(global("calls"), "2");
  auto* oneByOne = listener<EventListenerTouchOneByOne>("touchListenerOneByOne");
  ASSERT_NE(oneByOne, nullptr);

  run("layer:unregisterScriptTouchHandler()");
  EXPECT_FALSE(listenersFor(kListenerIdTouchOneByOne));
  EXPECT_EQ(listener<EventListener>("touchListenerOneByOne"), oneByOne);  // the entry stays
  dispatchTouches(EventTouch::EventCode::BEGAN, {&touch});
  EXPECT_FALSE(oneByOne->onTouchBegan(&touch, nullptr));  // no handler left to claim
  EXPECT_EQ(global("calls"), "2");
}

// The handler gets one flat array with x, y and id for each touch, although setTouchInfo takes the
// id first: touch 3 at (10, 20) and touch 4 at (30, 40) arrive as 10,20,3,30,40,4.
TEST_F(LayerBindingsTest, AllAtOnceTouchesArriveAsOneArray) {
  goLive();
  run("got = {}\n"
      "layer:registerScriptTouchHandler(function(phase, points)\n"
      "  got[#got + 1] = phase .. ':' .. table.concat(points, ',') end, true, 1)\n"
      "layer:setTouchEnabled(true)\n");
  Touch first;
  Touch second;
  first.setTouchInfo(3, 10, 20);
  second.setTouchInfo(4, 30, 40);
  dispatchTouches(EventTouch::EventCode::BEGAN, {&first, &second});
  second.setTouchInfo(4, 31, 41);
  // Only the second touch is sent, so "moved" carries three numbers; "ended" then shows the first
  // touch where it was and the second at its new place.
  dispatchTouches(EventTouch::EventCode::MOVED, {&second});
  dispatchTouches(EventTouch::EventCode::ENDED, {&first, &second});
  run("r = table.concat(got, ';')");
  EXPECT_EQ(global("r"), "began:10,20,3,30,40,4;moved:31,41,4;ended:10,20,3,31,41,4");
}

// The 7 is no function, yet the arguments after it are stored. Mode 0 is also the default, so the
// proof lies in swallowing, which is on by default, and in the priority.
TEST_F(LayerBindingsTest, ANonFunctionTouchHandlerStillStoresTheSettings) {
  run("layer:registerScriptTouchHandler(7, true, 4, false)\n"
      "mode, swallow = layer:getTouchMode(), layer:isSwallowsTouches()\n");
  EXPECT_EQ(global("mode"), "0");
  EXPECT_EQ(global("swallow"), "false");
  // The priority is read straight from the settings, where it is kept as an __Integer under the
  // key "priority".
  auto* priority = settings() ? dynamic_cast<__Integer*>(settings()->objectForKey("priority")) : nullptr;
  ASSERT_NE(priority, nullptr);
  EXPECT_EQ(priority->getValue(), 4);
}

}  // namespace
}  // namespace gx::test
