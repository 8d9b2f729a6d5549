// Input layers: defaults, the listener switches, and touches, keys and
// acceleration reaching the recording script engine through the dispatcher.
#include "base/EventKeyboard.h"
#include "base/EventListener.h"
#include "scene/Layer.h"
#include "InputTestSupport.h"

namespace gx::test {
namespace {

// Lets the test see which listeners the layer holds.
class ProbeLayer : public Layer {
 public:
  // Follows the usual create pattern: init has to run before use, and the autoreleased node
  // belongs to whoever retains it.
  static ProbeLayer* make() {
    auto* layer = new ProbeLayer();
    layer->init();
    layer->autorelease();
    return layer;
  }
  // Null while touch is disabled; the tests use that as well as the address to tell whether a
  // listener was built, kept or dropped.
  EventListener* touchListener() const { return touchListener_; }
  // Used for its address alone, to see whether the listener is still the same one.
  EventListener* keyboardListener() const { return reinterpret_cast<EventListener*>(keyboardListener_); }
};

class LayerTest : public InputTest {
 protected:
  // Asks the dispatcher instead of the layer, so a listener the layer forgot to unregister would
  // still be noticed.
  bool has(const char* id) const { return director()->getEventDispatcher()->hasEventListener(id); }
};

TEST_F(LayerTest, CreateGivesAWindowSizedOneByOneSwallowingLayerWithoutListeners) {
  Layer* layer = Layer::create();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getContentSize(), Size(480, 320));
  EXPECT_EQ(layer->getAnchorPoint(), Vec2(0.5f, 0.5f));
  // The position then places the lower left corner, although the anchor is at the middle.
  EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
  // Mode 1 offers touches one by one; mode 0, used further down, delivers them all at once.
  EXPECT_EQ(layer->getTouchMode(), 1);
  EXPECT_TRUE(layer->isSwallowsTouches());
  EXPECT_FALSE(layer->isTouchEnabled() || layer->isKeyboardEnabled() || layer->isAccelerometerEnabled());
  // The mode and the swallow flag are only settings: no listener is registered until a switch is
  // turned on.
  EXPECT_FALSE(has(kListenerIdTouchOneByOne) || has(kListenerIdTouchAllAtOnce) || has(kListenerIdKeyboard) ||
               has(kListenerIdAcceleration));
  layer->setTag(7);
  EXPECT_EQ(layer->getDescription(), "<Layer | Tag = 7>");
}

TEST_F(LayerTest, TouchSwitchesKeepOneListenerOfTheMode) {
  ProbeLayer* layer = ProbeLayer::make();
  layer->setTouchEnabled(true);
  EventListener* first = layer->touchListener();
  layer->setTouchEnabled(true);
  EXPECT_EQ(layer->touchListener(), first) << "enabling twice builds no second listener";
  EXPECT_TRUE(has(kListenerIdTouchOneByOne));
  layer->setTouchEnabled(false);
  // Disabling has to do both: drop the layer's pointer and remove the listener from the
  // dispatcher.
  EXPECT_EQ(layer->touchListener(), nullptr);
  EXPECT_FALSE(has(kListenerIdTouchOneByOne));

  // Mode 0 while enabled swaps the listener for an all-at-once one.
  layer->setTouchEnabled(true);
  // The two modes need listeners of different kinds, so the old one must go before the new one
  // stands, or touches would arrive twice.
  layer->setTouchMode(0);
  EXPECT_FALSE(has(kListenerIdTouchOneByOne));
  EXPECT_TRUE(has(kListenerIdTouchAllAtOnce));
  EXPECT_EQ(layer->touchListener()->getListenerID(), kListenerIdTouchAllAtOnce);

  // While disabled it only stores the mode.
  ProbeLayer* other = ProbeLayer::make();
  other->setTouchMode(0);
  EXPECT_EQ(other->touchListener(), nullptr);
  // The stored mode takes effect here, when the listener is finally built.
  other->setTouchEnabled(true);
  EXPECT_EQ(other->touchListener()->getListenerID(), kListenerIdTouchAllAtOnce);
}

TEST_F(LayerTest, KeypadAndKeyboardAreOneSwitch) {
  ProbeLayer* layer = ProbeLayer::make();
  // Switched on under one name and off under the other: both share one flag and one listener, so
  // the second call to enable must not build another.
  layer->setKeypadEnabled(true);
  EXPECT_TRUE(layer->isKeyboardEnabled());
  EventListener* listener = layer->keyboardListener();
  layer->setKeyboardEnabled(true);
  EXPECT_EQ(layer->keyboardListener(), listener);
  EXPECT_TRUE(has(kListenerIdKeyboard));
  layer->setKeyboardEnabled(false);
  EXPECT_FALSE(layer->isKeypadEnabled());
  EXPECT_FALSE(has(kListenerIdKeyboard));
}

TEST_F(LayerTest, ScriptedTouchesCarryTheirPhases) {
  Scene* scene = runScene();
  Layer* layer = Layer::create();
  scene->addChild(layer);
  layer->setTouchEnabled(true);
  dispatch(EventTouch::EventCode::BEGAN, {touchAt(1, 10, 10)});
  dispatch(EventTouch::EventCode::MOVED, {touchAt(1, 20, 10)});
  dispatch(EventTouch::EventCode::ENDED, {touchAt(1, 20, 10)});
  // A second finger with its own beginning, since the first sequence has ended and a cancel needs
  // a touch that was claimed.
  dispatch(EventTouch::EventCode::BEGAN, {touchAt(2, 5, 5)});
  dispatch(EventTouch::EventCode::CANCELLED, {touchAt(2, 5, 5)});
  const auto events = script->ofKind(ScriptEventKind::Touch);
  ASSERT_EQ(events.size(), 5u);
  // Began is 0, moved 1, ended 2 and cancelled 3: one full stroke, then one that is cut off.
  const int phases[] = {0, 1, 2, 0, 3};
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].phase, phases[i]) << i;
    EXPECT_EQ(events[i].subject, layer);
  }
  // touchAt returns the same object for the same id, so comparing pointers is enough to show that
  // the event carries the dispatched touch.
  EXPECT_EQ(events[0].touch, touchAt(1, 20, 10));

  // All at once: one event per phase with every touch.
  layer->setTouchMode(0);
  // Drops the five earlier events, so that the checks below see only what the new mode sends.
  script->events.clear();
  dispatch(EventTouch::EventCode::BEGAN, {touchAt(3, 1, 1), touchAt(4, 2, 2)});
  dispatch(EventTouch::EventCode::ENDED, {touchAt(3, 1, 1), touchAt(4, 2, 2)});
  const auto all = script->ofKind(ScriptEventKind::Touches);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].phase, 0);
  EXPECT_EQ(all[1].phase, 2);
  EXPECT_EQ(all[0].touchCount, 2u);
  // The script gets the grouped event instead of single ones, not in addition to them.
  EXPECT_TRUE(script->ofKind(ScriptEventKind::Touch).empty());
}

TEST_F(LayerTest, AScriptedLayerClaimsOnlyOnANonZeroAnswerAnUnscriptedOneAlways) {
  Scene* scene = runScene();
  Layer* below = Layer::create();
  scene->addChild(below);
  below->setTouchEnabled(true);
  Layer* above = Layer::create();
  scene->addChild(above);  // later in the tree: offered the touch first
  above->setTouchEnabled(true);

  script->answer = 0;  // above refuses, so below is offered the touch too
  // A tap is a began and an ended. Neither layer claims the began, so no ended follows, and the
  // two events are one offer to each layer.
  tap(10, 10);
  auto began = script->ofKind(ScriptEventKind::Touch);
  ASSERT_EQ(began.size(), 2u);
  EXPECT_EQ(began[0].subject, above);
  EXPECT_EQ(began[1].subject, below);

  script->answer = 1;  // above claims and swallows; its ended follows
  script->events.clear();
  tap(10, 10);
  began = script->ofKind(ScriptEventKind::Touch);
  // Again two events, but now they are the began and the ended of the upper layer; the lower one
  // is never offered the touch.
  ASSERT_EQ(began.size(), 2u);
  EXPECT_EQ(began[0].subject, above);
  EXPECT_EQ(began[1].subject, above);
  EXPECT_EQ(began[1].phase, 2);

  // unscripted() also installs a fresh recording engine, so script now points to one with an empty
  // list, and the answer has to be set again.
  Layer* silent = unscripted([] { return Layer::create(); });
  scene->addChild(silent);
  silent->setTouchEnabled(true);
  script->answer = 0;
  tap(10, 10);
  // The two layers underneath would have recorded an event had the touch reached them, so an empty
  // list proves the swallowing.
  EXPECT_TRUE(script->events.empty()) << "the unscripted layer claimed the touch and swallowed it";
}

TEST_F(LayerTest, KeyPressAndReleaseSendTheSameKeypadEvent) {
  Scene* scene = runScene();
  Layer* layer = Layer::create();
  scene->addChild(layer);
  layer->setKeyboardEnabled(true);
  // One key stroke is two dispatches, and the script hears of both. A handler that acts on each
  // event will act twice per stroke.
  for (bool pressed : {true, false}) {
    EventKeyboard event(EventKeyboard::KeyCode::KEY_BACK, pressed);
    director()->getEventDispatcher()->dispatchEvent(&event);
  }
  const auto keys = script->ofKind(ScriptEventKind::Keypad);
  ASSERT_EQ(keys.size(), 2u);
  for (const auto& k : keys) {
    // KEY_BACK reaches the script as 6, for the press and the release alike.
    EXPECT_EQ(k.keyCode, 6);
    EXPECT_EQ(k.subject, layer);
  }
}

TEST_F(LayerTest, AccelerometerSwitchReachesTheDeviceAndTheIntervalOnlyOnStage) {
  AccelerometerDispatcher* device = AccelerometerDispatcher::sharedAccelerometerDispatcher();
  // Kept to show later that neither early call changed the device.
  const double interval = device->getInterval();
  Scene* scene = runScene();
  Layer* layer = Layer::create();
  layer->setAccelerometerInterval(0.5);  // accelerometer off
  // Enabling works before the layer is on a scene: the device is switched on at once, while the
  // interval still has to wait.
  layer->setAccelerometerEnabled(true);
  EXPECT_TRUE(device->isEnabled());
  // Now enabled but still off stage. Both conditions must hold before an interval is passed on,
  // and an early value is not saved up for later.
  layer->setAccelerometerInterval(0.5);  // not running
  EXPECT_EQ(device->getInterval(), interval);

  scene->addChild(layer);
  // On stage and enabled, so the value goes through. 0.25 has an exact binary form and survives a
  // float.
  layer->setAccelerometerInterval(0.25);
  EXPECT_FLOAT_EQ(device->getInterval(), 0.25);
  // Sends a sample the way the device would: through the dispatcher to the layer's listener and
  // from there to the script.
  device->postSample(0.1, 0.2, 0.3, 4);
  const auto samples = script->ofKind(ScriptEventKind::Accelerometer);
  ASSERT_EQ(samples.size(), 1u);
  EXPECT_EQ(samples[0].subject, layer);
  EXPECT_NE(samples[0].acceleration, nullptr);

  // Turning it off must undo both sides, the device and the listener.
  layer->setAccelerometerEnabled(false);
  EXPECT_FALSE(device->isEnabled());
  EXPECT_FALSE(director()->getEventDispatcher()->hasEventListener(kListenerIdAcceleration));
}

}  // namespace
}  // namespace gx::test
