// Script listeners: creators, Lua handlers by event type, clones with their own
// handler ids, and the custom and acceleration listeners that report themselves.
#include <string>
#include <vector>

#include "LuaFixture.h"
#include "base/AutoreleasePool.h"
#include "base/EventAcceleration.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/EventKeyboard.h"
#include "base/EventListenerAcceleration.h"
#include "base/EventListenerCustom.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventListenerTouch.h"
#include "base/EventTouch.h"
#include "base/Touch.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/ToluaGuards.h"
#include "scripting/auto/gx/gx_bindings.h"
#include "scripting/manual/EventListenerBindings.h"

namespace gx::test {
namespace {

// Runs short Lua scripts against the gx.EventListener bindings and checks the outcome from C++. A
// script creates listeners as Lua globals, globalObject fetches the native object behind such a
// global, and the test then calls its callbacks directly or sends events through a dispatcher.
// Script handlers leave their trace in the Lua global calls, which is read back to see which of
// them ran, in what order and with which arguments. ScriptHandlerMgr is asked for the id stored
// for a listener and a handler type, where 0 means that no handler is registered.
class EventListenerBindingsTest : public LuaFixture {
 protected:
  // The base SetUp comes first because L() is used right after it. The global calls has to start
  // as an empty string, since most handlers append to it with the .. operator, which raises an
  // error on nil.
  void SetUp() override {
    LuaFixture::SetUp();
    register_core_module(L());
    addEventListenerManualBindings(L());
    run("calls = ''\n");
  }
  // Returns the native pointer held by a Lua global and leaves the Lua stack as it was. No type
  // name is passed and static_cast checks nothing, so T must match the class the script created.
  // No reference is taken: the pointer is good only while something else keeps the object alive.
  template <typename T>
  T* globalObject(const char* name) {
    lua_getglobal(L(), name);
    auto* object = static_cast<T*>(luaToUserType(L(), -1, nullptr));
    lua_pop(L(), 1);
    return object;
  }
};

// One valid listener of each kind is created up front, so the rows that use k, t and m with a
// colon fail on the argument count and not on self. The count in the messages leaves self out:
// k:clone(1) reports 1, not 2.
TEST_F(EventListenerBindingsTest, ErrorTextsAreExact) {
  run("k = gx.EventListenerKeyboard:create()\n"
      "t = gx.EventListenerTouchOneByOne:create()\n"
      "a = gx.EventListenerTouchAllAtOnce:create()\n"
      "m = gx.EventListenerMouse:create()\n");
  struct Case {
    const char* script;
    const char* message;
  };
  // The two self rows call with a dot and pass nil in the place of self. The touch row still has
  // the two arguments the binding expects, so only the bad self is left to be refused. These
  // messages name the C function instead of the Lua class and method.
  const Case cases[] = {
      {"gx.EventListenerKeyboard:create(1)", "gx.EventListenerKeyboard:create has wrong number of arguments: 1, was expecting 0\n"},
      {"k:registerScriptHandler(print)",
       "gx.EventListenerKeyboard:registerScriptHandler has wrong number of arguments: 1, was expecting 2\n"},
      {"k:clone(1)", "gx.EventListenerKeyboard:clone has wrong number of arguments: 1, was expecting 0\n"},
      {"t:clone(1, 2)", "gx.EventListenerTouchOneByOne:clone has wrong number of arguments: 2, was expecting 0\n"},
      {"gx.EventListenerTouchAllAtOnce:create(1)",
       "gx.EventListenerTouchAllAtOnce:create has wrong number of arguments: 1, was expecting 0\n"},
      {"m:registerScriptHandler()",
       "gx.EventListenerMouse:registerScriptHandler has wrong number of arguments: 0, was expecting 2\n"},
      {"gx.EventListenerCustom:create('x')", "gx.EventListenerCustom:create has wrong number of arguments: 1, was expecting 2\n"},
      {"gx.EventListenerAcceleration:create()",
       "gx.EventListenerAcceleration:create has wrong number of arguments: 0, was expecting 1\n"},
      {"a.registerScriptHandler(nil, print, 44)",
       "invalid 'self' in function 'tolua_gx_EventListenerTouchAllAtOnce_registerScriptHandler'\n"},
      {"m.clone(nil)", "invalid 'self' in function 'tolua_gx_EventListenerMouse_clone'\n"},
  };
  for (const Case& c : cases) {
    const std::string error = runError(c.script);
    EXPECT_TRUE(endsWithBindingError(error, c.message)) << c.script << " -> " << error;
  }
}

// Registering type 40 twice must leave only the second function in place, and the value that
// function returns decides whether the listener claims the touch.
TEST_F(EventListenerBindingsTest, TouchBeganReplacementAndClaim) {
  run("t = gx.EventListenerTouchOneByOne:create()\n"
      "t:registerScriptHandler(function() calls = calls .. 'f' return true end, 40)\n"
      "answer = nil\n"
      "t:registerScriptHandler(function(touch, event) calls = calls .. 'g' return answer end, 40)\n"
      "t:registerScriptHandler(function() calls = calls .. 'x' end, 44)\n");
  auto* listener = globalObject<EventListenerTouchOneByOne>("t");
  ASSERT_NE(listener, nullptr);
  ASSERT_TRUE(listener->onTouchBegan);
  // Type 44 does not belong to the one-by-one listener, so the registration is dropped without an
  // error and no id is stored.
  EXPECT_EQ(ScriptHandlerMgr::getInstance()->findHandler(listener, 44), 0);
  // The test owns this reference and gives it up at the end. It is created after the ASSERT lines,
  // because a failed ASSERT returns from the test at once and would skip the release.
  auto* touch = new Touch();
  EventTouch event;
  EXPECT_FALSE(listener->onTouchBegan(touch, &event));  // nothing returned
  // The handler reads the global answer each time it runs, so changing it here changes the next
  // result without a new registration.
  run("answer = false");
  EXPECT_FALSE(listener->onTouchBegan(touch, &event));
  run("answer = true");
  EXPECT_TRUE(listener->onTouchBegan(touch, &event));
  // Three calls give three g's. An f would mean that the replaced handler still ran, an x that the
  // type 44 handler was attached after all.
  EXPECT_EQ(global("calls"), "ggg");
  touch->release();
}

// A type outside the listener's range registers nothing and keeps no function alive.
TEST_F(EventListenerBindingsTest, ForeignHandlerTypeKeepsNoFunction) {
  // Counts the entries of the registry table that holds the script functions. lua_next pushes a
  // key and a value; popping one slot drops the value and keeps the key, which the next step
  // needs. When the walk ends lua_next has removed the key too, so the last pop takes off the
  // table itself.
  const auto storedFunctions = [this] {
    lua_getfield(L(), LUA_REGISTRYINDEX, "toluafix_refid_function_mapping");
    int count = 0;
    lua_pushnil(L());
    while (lua_next(L(), -2)) {
      lua_pop(L(), 1);
      ++count;
    }
    lua_pop(L(), 1);
    return count;
  };
  run("k = gx.EventListenerKeyboard:create()");
  // The baseline is taken after the listener exists, so whatever creating it may store is not
  // counted against the registrations below.
  const int before = storedFunctions();
  // Each text is pasted into the script as a Lua expression: a type the touch listener uses, an
  // unknown one, a negative one, a number too large for an int, a NaN and a string.
  for (const char* type : {"40", "99", "-1", "1e300", "0/0", "'x'"}) {
    run(std::string("k:registerScriptHandler(function() end, ") + type + ")");
    EXPECT_EQ(storedFunctions(), before) << type;
  }
  auto* listener = globalObject<EventListenerKeyboard>("k");
  ASSERT_NE(listener, nullptr);
  // The table count alone would miss a callback set with no function behind it, so both native
  // callbacks must be empty as well.
  EXPECT_FALSE(listener->onKeyPressed);
  EXPECT_FALSE(listener->onKeyReleased);
}

// Only type 39 is registered on the source, so the clone must have nothing under type 38. For type
// 39 it needs an id of its own, different from the id of the source.
TEST_F(EventListenerBindingsTest, KeyboardCloneCarriesOnlyItsHandlersUnderNewIds) {
  run("k = gx.EventListenerKeyboard:create()\n"
      "k:registerScriptHandler(function(code, event) calls = calls .. 'r' .. code end, 39)\n"
      "c = k:clone()\n");
  auto* source = globalObject<EventListenerKeyboard>("k");
  auto* copy = globalObject<EventListenerKeyboard>("c");
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, source);
  ScriptHandlerMgr* handlers = ScriptHandlerMgr::getInstance();
  EXPECT_EQ(handlers->findHandler(copy, 38), 0);
  EXPECT_FALSE(copy->onKeyPressed);
  const int copyId = handlers->findHandler(copy, 39);
  EXPECT_NE(copyId, 0);
  EXPECT_NE(copyId, handlers->findHandler(source, 39));
  // This reference keeps the clone alive when the pool is cleared below, so that onKeyReleased can
  // still be called on it.
  copy->retain();
  // The clone keeps working once its source is gone.
  run("k = nil collectgarbage()");
  // Dropping the Lua global is not enough to end the source, because the autorelease pool may
  // still hold a reference to it.
  PoolManager::getInstance()->getCurrentPool()->clear();
  EventKeyboard event(EventKeyboard::KeyCode::KEY_BACK, false);
  copy->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, &event);
  // The key code reaches Lua as its integer value, so the handler leaves an r followed by that
  // number.
  EXPECT_EQ(global("calls"), "r" + std::to_string(static_cast<int>(EventKeyboard::KeyCode::KEY_BACK)));
  copy->release();
}

TEST_F(EventListenerBindingsTest, OneByOneCloneSwallowsAndAllAtOnceGetsEveryTouchInOrder) {
  run("t = gx.EventListenerTouchOneByOne:create()\n");
  auto* source = globalObject<EventListenerTouchOneByOne>("t");
  ASSERT_NE(source, nullptr);
  // The flag is set before the script clones the listener, since the clone can only take over what
  // the source holds at that moment.
  source->setSwallowTouches(true);
  run("c = t:clone()\n");
  ASSERT_NE(globalObject<EventListenerTouchOneByOne>("c"), nullptr);
  EXPECT_TRUE(globalObject<EventListenerTouchOneByOne>("c")->isSwallowTouches());

  auto* first = new Touch();
  auto* second = new Touch();
  // With both touches known as Lua globals, the handler can compare what it receives with ==. That
  // checks identity and order and not just how many touches arrived.
  luaconv_push_object(L(), "gx.Touch", first);
  lua_setglobal(L(), "first");
  luaconv_push_object(L(), "gx.Touch", second);
  lua_setglobal(L(), "second");
  run("a = gx.EventListenerTouchAllAtOnce:create()\n"
      "a:registerScriptHandler(function(touches, event)\n"
      "  calls = #touches .. tostring(touches[1] == first) .. tostring(touches[2] == second)\n"
      "end, 46)\n"
      "a:registerScriptHandler(function() calls = 'wrong' end, 40)\n");
  auto* all = globalObject<EventListenerTouchAllAtOnce>("a");
  ASSERT_NE(all, nullptr);
  // Type 40 is foreign to this listener, so the second registration must not have set a callback.
  EXPECT_FALSE(all->onTouchesBegan);
  EventTouch event;
  // The native list becomes a Lua array that starts at 1: the length 2 and two matching
  // comparisons join up to 2truetrue.
  all->onTouchesEnded({first, second}, &event);
  EXPECT_EQ(global("calls"), "2truetrue");
  first->release();
  second->release();
}

// Both creators take the handler directly, without a separate registerScriptHandler call. The
// acceleration handler gets the axes as plain numbers after the event.
TEST_F(EventListenerBindingsTest, CustomAndAccelerationHandlersSeeTheirEvents) {
  run("cu = gx.EventListenerCustom:create('ping', function(event) calls = calls .. 'custom ' end)\n"
      "ac = gx.EventListenerAcceleration:create(function(event, x, y, z, t)\n"
      "  calls = calls .. x .. ',' .. y .. ',' .. z\n"
      "end)\n"
      "bad = gx.EventListenerCustom:create('pong', 5)\n");
  auto* custom = globalObject<EventListenerCustom>("cu");
  auto* acceleration = globalObject<EventListenerAcceleration>("ac");
  auto* bad = globalObject<EventListenerCustom>("bad");
  ASSERT_NE(custom, nullptr);
  ASSERT_NE(acceleration, nullptr);
  ASSERT_NE(bad, nullptr);
  EXPECT_NE(ScriptHandlerMgr::getInstance()->findHandler(custom, 37), 0);
  EXPECT_EQ(ScriptHandlerMgr::getInstance()->findHandler(bad, 37), 0);  // a number stores id 0
  // A dispatcher of its own holds just the listeners added here, so no other listener can react to
  // the events or add to calls.
  auto* dispatcher = new EventDispatcher();  // released below
  dispatcher->setEnabled(true);
  // All three share priority 1, so the event alone decides who runs: ping is for the first
  // listener, pong for the second and the acceleration event for the third.
  dispatcher->addEventListenerWithFixedPriority(custom, 1);
  dispatcher->addEventListenerWithFixedPriority(bad, 1);
  dispatcher->addEventListenerWithFixedPriority(acceleration, 1);
  dispatcher->dispatchCustomEvent("ping");
  // This reaches the listener whose handler id is 0. It must pass without an error and add nothing
  // to calls.
  dispatcher->dispatchCustomEvent("pong");
  Acceleration sample;
  sample.x = 1;
  sample.y = 2;
  sample.z = 3;
  EventAcceleration event(sample);
  dispatcher->dispatchEvent(&event);
  EXPECT_EQ(global("calls"), "custom 1,2,3");
  // A clone of an engine-side copy reports itself, so the script handlers stay with
  // the listener they were given to.
  EventListenerCustom* copy = custom->clone();
  ASSERT_NE(copy, nullptr);
  dispatcher->addEventListenerWithFixedPriority(copy, 2);
  // With the original removed, the copy is the only listener left for ping, so the empty calls
  // below shows that the copy does not run the script handler.
  dispatcher->removeEventListener(custom);
  run("calls = ''");
  dispatcher->dispatchCustomEvent("ping");
  EXPECT_EQ(global("calls"), "");
  dispatcher->release();
}

}  // namespace
}  // namespace gx::test
