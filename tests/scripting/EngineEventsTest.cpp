// Engine events reaching Lua handlers with their exact arguments.
#include <algorithm>

#include "LuaFixture.h"
#include "base/Acceleration.h"
#include "base/EventCustom.h"
#include "base/Touch.h"
#include "base/ScriptEngineManager.h"
#include "scripting/ScriptHandlerMgr.h"
#include "scripting/Toluafix.h"
#include "ui/ExtensionControl.h"

namespace gx::test {

// Each test registers a recorder under an object's address and a handler type, sends an event
// record through the engine, then compares the text the handler saw. Arguments are joined with
// spaces and calls with a bar, so one string checks the values, their order and the number of
// calls.
class EngineEventsTest : public LuaFixture {
 protected:
  // A handler that records its arguments in the global `got` (as text) and returns `result`.
  int recorder(const char* result = "1") {
    // Going by select('#') keeps nil arguments in the record. A plain table becomes its items in
    // braces, such as {10.5,20,3}, and an object becomes its tolua type name. A call without
    // arguments adds empty text, so it still shows as a bar after an earlier call.
    std::string code = "return function(...) local t = {} for i = 1, select('#', ...) do local v = select(i, ...) "
                       "if type(v) == 'table' and not tolua.type(v):find('gx') then local p = {} "
                       "for _, x in ipairs(v) do p[#p + 1] = type(x) == 'userdata' and tolua.type(x) or tostring(x) end v = '{' .. table.concat(p, ',') .. '}' "
                       "elseif type(v) == 'userdata' then v = tolua.type(v) end t[#t + 1] = tostring(v) end "
                       "got = (got and got .. '|' or '') .. table.concat(t, ' ') return " +
                       std::string(result) + " end";
    // The chunk only returns the handler function. Running it leaves that function on top of the
    // stack, where the store call expects it at -1.
    luaL_loadstring(L(), code.c_str());
    lua_call(L(), 0, 1);
    const int id = toluafix_store_function(L(), -1, 0);
    // Empties the whole stack, not just what was pushed here, so a test must not keep values on it
    // across a call to recorder.
    lua_settop(L(), 0);
    return id;
  }
  int dispatch(ScriptEventKind kind, void* data) {
    // The event is a local that only wraps the pointer; the record behind data stays owned by the
    // test.
    ScriptEvent event{kind, data};
    return engine->dispatchScriptEvent(&event);
  }
  std::string got() {
    std::string value = global("got");
    // Clearing the global makes each check see only the calls since the last one. If none was
    // made, the value reads as "nil".
    run("got = nil");
    return value;
  }
  ScriptHandlerMgr* mgr() { return ScriptHandlerMgr::getInstance(); }
};

TEST_F(EngineEventsTest, NodeEventsPassTheActionName) {
  int node = 0;
  int code = 0;
  // The address of an int serves as the node, which is enough for finding a handler. The record
  // points at code, so changing code changes what the next dispatch sends.
  NodeScriptEventData record{reinterpret_cast<Node*>(&node), &code};
  EXPECT_EQ(dispatch(ScriptEventKind::Node, &record), 0);  // no handler
  // The handler returns true, which the dispatches below report as 1.
  mgr()->registerScriptHandler(&node, recorder("true"), ScriptHandlerMgr::HandlerType::NODE_EVENT);
  const char* names[] = {"enter", "exit", "enterTransitionFinish", "exitTransitionStart", "cleanup"};
  // The loop counts with the variable the record points to, so the order of names has to match the
  // codes 0 to 4.
  for (code = 0; code < 5; ++code) {
    EXPECT_EQ(dispatch(ScriptEventKind::Node, &record), 1);
    EXPECT_EQ(got(), names[code]);
  }
  // One past the last known action: the result is 0 and the handler is not run, as the "nil" below
  // shows.
  code = 5;
  EXPECT_EQ(dispatch(ScriptEventKind::Node, &record), 0);
  EXPECT_EQ(got(), "nil");
  EXPECT_EQ(engine->dispatchScriptEvent(nullptr), 0);
  EXPECT_EQ(dispatch(ScriptEventKind::Restart, nullptr), 0);
  EXPECT_EQ(dispatch(ScriptEventKind::Action, &record), 0);
  // None of the dispatches, including those that found nothing to call, may leave a value on the
  // Lua stack.
  EXPECT_EQ(lua_gettop(L()), 0);
}

TEST_F(EngineEventsTest, ObjectEventsPushTheirObjects) {
  auto* item = new Thing();
  auto* target = new DerivedThing();
  // A returned number comes back from the dispatch unchanged, so 7 here shows the result is not
  // reduced to true or false.
  mgr()->registerScriptHandler(item, recorder("7"), ScriptHandlerMgr::HandlerType::MENU_ITEM_TAP);
  // The number 12 is passed to the handler before the item itself.
  MenuItemScriptEventData menu{item, 12};
  EXPECT_EQ(dispatch(ScriptEventKind::MenuItem, &menu), 7);
  EXPECT_EQ(got(), "12 gx.Thing");

  // The same object takes a second handler of another type; handlers are found by object and type
  // together.
  mgr()->registerScriptHandler(item, recorder(), ScriptHandlerMgr::HandlerType::CALL_FUNC);
  CallFuncScriptEventData call{item, target};
  EXPECT_EQ(dispatch(ScriptEventKind::CallFunc, &call), 1);
  // The item still finds the handler, and target is only its argument. With target null the
  // handler runs with no arguments, which gives the empty text after the bar.
  call.target = nullptr;
  dispatch(ScriptEventKind::CallFunc, &call);
  EXPECT_EQ(got(), "gx.DerivedThing|");

  // This record carries the handler id itself, so nothing is registered with the manager. 0.5 is
  // exact as a float and prints without rounding.
  ScheduleScriptEventData tick{recorder(), 0.5f, nullptr};
  dispatch(ScriptEventKind::Schedule, &tick);
  EXPECT_EQ(got(), "0.5");
  item->release();
  target->release();
}

TEST_F(EngineEventsTest, KeypadNamesOnlyBackAndMenu) {
  int layer = 0;
  mgr()->registerScriptHandler(&layer, recorder(), ScriptHandlerMgr::HandlerType::LAYER_KEYPAD);
  // Code 6 gives backClicked and 18 gives menuClicked. Any change to this mapping changes what
  // scripts receive.
  KeypadScriptEventData key{6, &layer};
  dispatch(ScriptEventKind::Keypad, &key);
  key.keyCode = 18;
  dispatch(ScriptEventKind::Keypad, &key);
  key.keyCode = 7;
  // Code 7 has a registered handler but no name, so the result is 0 and nothing is added to the
  // record.
  EXPECT_EQ(dispatch(ScriptEventKind::Keypad, &key), 0);
  EXPECT_EQ(got(), "backClicked|menuClicked");
}

TEST_F(EngineEventsTest, ControlMaskBitsSelectHandlerTypes) {
  auto* control = new Thing();
  // The handler type is 7 plus the bit number: bit 0 gives 7, bit 6 gives 13 and bit 8 gives 15.
  mgr()->registerScriptHandler(control, recorder("3"), 7);   // bit 0
  mgr()->registerScriptHandler(control, recorder("5"), 13);  // bit 6
  mgr()->registerScriptHandler(control, recorder("9"), 15);  // bit 8, not in the mask
  int mask = (1 << 0) | (1 << 6) | (1 << 2);                 // bit 2 has no handler
  ControlScriptEventData record{control, &mask};
  // Bits are served from low to high, so the handler for bit 6 runs last and its 5 wins over the 3
  // from bit 0.
  EXPECT_EQ(dispatch(ScriptEventKind::Control, &record), 5);  // the last call's result
  // 69 is 1 + 64 + 4: each handler gets the whole mask, including bit 2, which has no handler. Two
  // entries mean that the handler for bit 8 was not run.
  EXPECT_EQ(got(), "gx.Thing 69|gx.Thing 69");
  mask = 0;
  EXPECT_EQ(dispatch(ScriptEventKind::Control, &record), 0);
  control->release();
}

// A control as a script made it: bound to the Lua engine, never initialised.
class ScriptedControl : public extension::Control {};

TEST_F(EngineEventsTest, ControlDispatchRunsEachBitsScriptHandlerOnce) {
  auto* control = new ScriptedControl();
  mgr()->registerScriptHandler(control, recorder(), 7);  // bit 0
  mgr()->registerScriptHandler(control, recorder(), 8);  // bit 1
  // Goes through the control's own sending code instead of a hand-built record, so a repeated
  // dispatch on that path would show up.
  control->sendControlEvents(extension::Control::PRESS | extension::Control::MOVE_INSIDE);
  const std::string calls = got();
  // One bar means two calls, one for each bit. Dispatching the full mask once per bit would make
  // four calls and three bars.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), '|'), 1) << "handler calls: " << calls;
  EXPECT_NE(calls.find(" 3"), std::string::npos) << "each call carries the whole mask";
  control->release();
}

TEST_F(EngineEventsTest, CommonEventsAndNamedCalls) {
  auto* source = new Thing();
  // The braces zero the record, so it starts with handler id 0 and no source, and the first
  // dispatch has nothing to call.
  CommonScriptEventData record{};
  std::snprintf(record.eventName, sizeof record.eventName, "%s", "clicked");
  EXPECT_EQ(dispatch(ScriptEventKind::Common, &record), 0);  // handler id 0
  record.handlerId = recorder();
  record.source = source;
  dispatch(ScriptEventKind::Common, &record);
  // A type name without a source adds no argument: the second call records only the event name.
  std::snprintf(record.sourceTypeName, sizeof record.sourceTypeName, "%s", "gx.Thing");
  record.source = nullptr;
  dispatch(ScriptEventKind::Common, &record);
  EXPECT_EQ(got(), "clicked gx.Thing|clicked");

  // An unregistered class with no type name is pushed as "gx.Ref".
  auto* plain = new UnregisteredThing();
  EXPECT_EQ(engine->callHandlerWithEventName(recorder(), "ev", plain, nullptr), 1);
  EXPECT_EQ(got(), "ev gx.Ref");
  // Handler id 0 means no handler here as well, and gives 0 without a call.
  EXPECT_EQ(engine->callHandlerWithFloat(0, 1.0f), 0);
  source->release();
  plain->release();
}

TEST_F(EngineEventsTest, TypedHandlerEvents) {
  auto* view = new Thing();
  auto* cell = new DerivedThing();
  int number = 42;
  LuaHandlerEventData data{view, &number};
  EXPECT_EQ(engine->handleEventByType(31, &data), 0);  // no handler
  mgr()->registerScriptHandler(view, recorder(), 31);
  mgr()->registerScriptHandler(view, recorder(), 32);
  EXPECT_EQ(engine->handleEventByType(31, &data), 1);
  EXPECT_EQ(engine->handleEventByType(32, &data), 1);
  // Both types get the same record, but only 31 passes the number on; 32 runs its handler without
  // arguments, hence the empty text after the bar.
  EXPECT_EQ(got(), "42|");
  LuaHandlerEventData missing{view, nullptr};
  // A missing value stops the call, although a handler is registered. The next recorded text
  // starts without a bar, which confirms that nothing ran.
  EXPECT_EQ(engine->handleEventByType(31, &missing), 0);

  // Table views are pushed under their own names; these test classes fall back.
  LuaTableCellEventValue cellValue{cell};
  LuaHandlerEventData cellData{view, &cellValue};
  mgr()->registerScriptHandler(view, recorder(), 23);
  engine->handleEventByType(23, &cellData);
  EXPECT_EQ(got(), "gx.Thing gx.DerivedThing");

  long long index = 5;
  LuaTableIndexEventValue indexValue{&index};
  LuaHandlerEventData query{view, &indexValue};
  // Returns two values, so the test can check that both arrive and in which order. For index 5
  // they are 50 and 100.
  luaL_loadstring(L(), "return function(view, i) return i * 10, i * 20 end");
  lua_call(L(), 0, 1);
  mgr()->registerScriptHandler(view, toluafix_store_function(L(), -1, 0), 27);
  lua_settop(L(), 0);
  std::vector<double> results;
  auto reader = [&](lua_State* l, int n) {
    // Negative indexes count from the top, so starting at -n reads the results in the order they
    // were returned: -2 gives 50, then -1 gives 100.
    for (int i = n; i >= 1; --i) results.push_back(lua_tonumber(l, -i));
  };
  // The reader is given the number of values actually returned, 2, even though 1 is passed here.
  EXPECT_EQ(engine->handleEventWithResults(27, &query, 1, reader), 1);
  EXPECT_EQ(results, (std::vector<double>{50, 100}));
  // No handler is registered for 26, so the result is 0.
  EXPECT_EQ(engine->handleEventWithResults(26, &query, 1, reader), 0);
  // Passing 0 gives 0 although a handler exists for 27.
  EXPECT_EQ(engine->handleEventWithResults(27, &query, 0, reader), 0);
  stack()->clearStack();
  view->release();
  cell->release();
}

TEST_F(EngineEventsTest, LayerTouchesAndAccelerometer) {
  int layer = 0;
  auto* first = new Touch();
  auto* second = new Touch();
  first->setTouchInfo(3, 10.5f, 20.0f);
  second->setTouchInfo(8, 30.0f, 40.0f);
  mgr()->registerScriptHandler(&layer, recorder("true"), ScriptHandlerMgr::HandlerType::LAYER_TOUCH);
  // Phase 0 reaches the handler as "began", followed by the position only; a single touch does not
  // pass its id.
  TouchScriptEventData one{0, &layer, first, nullptr};
  EXPECT_EQ(dispatch(ScriptEventKind::Touch, &one), 1);
  // Phase 4 has no name, so the handler is not run even though it is registered.
  one.phase = 4;
  EXPECT_EQ(dispatch(ScriptEventKind::Touch, &one), 0);
  std::vector<Touch*> touches{first, second};
  // Phase 3 is "cancelled". The touches arrive in one flat array of x, y and id for each, so the
  // two touches make six numbers.
  TouchesScriptEventData many{3, &layer, &touches, nullptr};
  dispatch(ScriptEventKind::Touches, &many);
  std::vector<Touch*> none;
  // An empty list gives 0 without a call, so a handler is not run with an empty array.
  many.touches = &none;
  EXPECT_EQ(dispatch(ScriptEventKind::Touches, &many), 0);
  EXPECT_EQ(got(), "began 10.5 20|cancelled {10.5,20,3,30,40,8}");

  Acceleration acceleration;
  acceleration.x = 0.25;
  acceleration.y = -1;
  acceleration.z = 2;
  acceleration.timestamp = 7;
  mgr()->registerScriptHandler(&layer, recorder(), ScriptHandlerMgr::HandlerType::LAYER_ACCELEROMETER);
  AccelerometerScriptEventData tilt{&layer, &acceleration};
  dispatch(ScriptEventKind::Accelerometer, &tilt);
  // The arguments come in the order x, y, z, timestamp.
  EXPECT_EQ(got(), "0.25 -1 2 7");
  first->release();
  second->release();
}

TEST_F(EngineEventsTest, ListenerHandlerTypes) {
  auto* listener = new Thing();
  auto* touch = new Touch();
  auto* event = new EventCustom("custom");
  LuaTouchEventValue touchValue{touch, event};
  LuaHandlerEventData touchData{listener, &touchValue};
  mgr()->registerScriptHandler(listener, recorder("true"), ScriptHandlerMgr::HandlerType::TOUCH_BEGAN);
  // Handlers are registered by enum name but events are sent by number, so this test also holds
  // the enum to its values: TOUCH_BEGAN has to be 40.
  EXPECT_EQ(engine->handleEventByType(40, &touchData), 1);  // claims the touch
  // The same touch twice is enough to show that the list becomes a Lua array with one entry per
  // element.
  std::vector<Touch*> touches{touch, touch};
  LuaTouchesEventValue touchesValue{&touches, event};
  LuaHandlerEventData touchesData{listener, &touchesValue};
  mgr()->registerScriptHandler(listener, recorder(), ScriptHandlerMgr::HandlerType::TOUCHES_ENDED);
  engine->handleEventByType(46, &touchesData);
  // For this type the record's value is the event itself, not a struct that wraps it.
  LuaHandlerEventData customData{listener, event};
  mgr()->registerScriptHandler(listener, recorder(), ScriptHandlerMgr::HandlerType::CUSTOM_LISTENER);
  engine->handleEventByType(37, &customData);
  LuaKeyEventValue key{65, event};
  LuaHandlerEventData keyData{listener, &key};
  mgr()->registerScriptHandler(listener, recorder(), ScriptHandlerMgr::HandlerType::KEY_RELEASED);
  engine->handleEventByType(39, &keyData);
  // Read once at the end, so the string also fixes the order of the four calls. For a key event
  // the code comes before the event.
  EXPECT_EQ(got(), "gx.Touch gx.EventCustom|{gx.Touch,gx.Touch} gx.EventCustom|gx.EventCustom|65 gx.EventCustom");
  listener->release();
  touch->release();
  event->release();
}

TEST_F(EngineEventsTest, EngineHooks) {
  EXPECT_EQ(engine->scriptKind(), 1);
  EXPECT_FALSE(engine->getScriptCallFlag());
  // The Lua hook is not defined yet, and that has to give false and a clean stack instead of a
  // script error.
  EXPECT_FALSE(engine->parseConfigThroughScript(1, "x"));
  EXPECT_EQ(lua_gettop(L()), 0);
  run("function __onParseConfig(kind, text) return kind == 2 and text == 'cfg' end");
  EXPECT_TRUE(engine->parseConfigThroughScript(2, "cfg"));
  // The hook exists now but returns false for kind 3, so its answer is what comes back.
  EXPECT_FALSE(engine->parseConfigThroughScript(3, "cfg"));
  EXPECT_EQ(engine->runString("return 4"), 4);
  EXPECT_EQ(lua_gettop(L()), 0);

  // Destruction drops the object's handlers and forgets their functions.
  auto* thing = new Thing();
  // Makes the object known to Lua before it is destroyed, so its destruction has something to
  // clean up on the script side.
  stack()->pushObject(thing, "gx.Thing");
  lua_settop(L(), 0);
  const int id = recorder();
  mgr()->registerScriptHandler(thing, id, 0);
  // Drops the reference from new, which destroys the object; after this its address serves only as
  // a lookup key.
  thing->release();
  EXPECT_EQ(mgr()->entriesOf(thing), nullptr);
  // The id is no longer tied to a function, so pushing it gives nil.
  toluafix_push_function(L(), id);
  EXPECT_TRUE(lua_isnil(L(), -1));
  lua_settop(L(), 0);
  // Engine code reaches the stack through the manager.
  EXPECT_EQ(ScriptEngineManager::currentEngine(), engine);
}

}  // namespace gx::test
