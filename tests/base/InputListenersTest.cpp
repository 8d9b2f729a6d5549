/*
 * Checks how mouse, keyboard, acceleration and focus events reach the callbacks of their
 * listeners, what happens when a callback is unset, and what a cloned listener carries over. The
 * listener tests register with a fixed priority, dispatch events built on the stack, and read the
 * fixture's log or a captured variable. The last two tests examine event objects alone, without a
 * dispatcher.
 */
#include <gtest/gtest.h>

#include "base/EventAcceleration.h"
#include "base/EventController.h"
#include "base/EventFocus.h"
#include "base/EventKeyboard.h"
#include "base/EventListenerAcceleration.h"
#include "base/EventListenerFocus.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventListenerMouse.h"
#include "base/EventListenerTouch.h"
#include "base/EventMouse.h"
#include "base/Touch.h"
#include "EventTestSupport.h"

namespace gx::testing {
namespace {

using InputListenersTest = DispatcherFixture;

TEST_F(InputListenersTest, MouseEventTypesCallTheirCallbackOnly) {
  auto* l = EventListenerMouse::create();
  l->onMouseDown = [&](EventMouse*) { log.push_back("down"); };
  l->onMouseUp = [&](EventMouse*) { log.push_back("up"); };
  l->onMouseMove = [&](EventMouse*) { log.push_back("move"); };
  l->onMouseScroll = [&](EventMouse*) { log.push_back("scroll"); };
  dispatcher->addEventListenerWithFixedPriority(l, 1);

  // Types 1 to 4 have one callback each. The values 0, 5 and -1 show that a type without a
  // callback is ignored and not mapped to a neighbour.
  const std::pair<int, Log> cases[] = {
      {0, {}}, {1, {"down"}}, {2, {"up"}}, {3, {"move"}}, {4, {"scroll"}}, {5, {}}, {-1, {}},
  };
  for (const auto& [type, expected] : cases) {
    EventMouse event(static_cast<EventMouse::MouseEventType>(type));
    dispatcher->dispatchEvent(&event);
    EXPECT_EQ(takeLog(), expected) << "type " << type;
  }

  // Without callbacks a mouse listener still registers and does nothing.
  auto* bare = EventListenerMouse::create();
  dispatcher->addEventListenerWithFixedPriority(bare, 2);
  EXPECT_TRUE(bare->isRegistered());
  EventMouse down(EventMouse::MouseEventType::MOUSE_DOWN);
  dispatcher->dispatchEvent(&down);
  // The single "down" comes from l, which is still registered at priority 1.
  EXPECT_EQ(takeLog(), (Log{"down"}));
}

// A keyboard listener with no callback at all reports itself as unavailable, while one callback is
// enough to register it. The release event then finds its own callback unset and must be dropped,
// not passed to onKeyPressed.
TEST_F(InputListenersTest, KeyboardReleaseWithOnlyPressedSetCallsNothing) {
  auto* l = EventListenerKeyboard::create();
  EXPECT_FALSE(l->checkAvailable());
  EventKeyboard::KeyCode seen = EventKeyboard::KeyCode::KEY_NONE;
  l->onKeyPressed = [&](EventKeyboard::KeyCode code, Event*) {
    seen = code;
    log.push_back("pressed");
  };
  dispatcher->addEventListenerWithFixedPriority(l, 1);

  // Both events carry the same code, so the pressed flag alone decides which callback is looked
  // up.
  EventKeyboard release(static_cast<EventKeyboard::KeyCode>(140), false);
  dispatcher->dispatchEvent(&release);
  EXPECT_TRUE(takeLog().empty());
  EventKeyboard press(static_cast<EventKeyboard::KeyCode>(140), true);
  dispatcher->dispatchEvent(&press);
  EXPECT_EQ(takeLog(), (Log{"pressed"}));
  EXPECT_EQ(static_cast<int>(seen), 140);
}

TEST_F(InputListenersTest, AccelerationListenerWithoutCallbackIsHarmless) {
  auto* l = EventListenerAcceleration::create(nullptr);
  dispatcher->addEventListenerWithFixedPriority(l, 1);
  ASSERT_TRUE(l->isRegistered());
  Acceleration sample;
  sample.x = 0.25;
  EventAcceleration event(sample);
  dispatcher->dispatchEvent(&event);  // must not call the empty function

  double x = 0;
  auto* withCallback = EventListenerAcceleration::create([&](Acceleration* a, Event*) { x = a->x; });
  dispatcher->addEventListenerWithFixedPriority(withCallback, 2);
  // The listener without a callback still sits at priority 1 and is reached first, so delivery has
  // to carry on past it.
  dispatcher->dispatchEvent(&event);
  EXPECT_DOUBLE_EQ(x, 0.25);
}

// Each original is removed before any event is dispatched, so the log entries can come from the
// copies alone. That proves the callbacks were carried over. The ID has to match as well, since
// listeners are looked up by it.
TEST_F(InputListenersTest, ClonesCarryCallbacksAndAreUnregistered) {
  auto* keyboard = EventListenerKeyboard::create();
  keyboard->onKeyReleased = [&](EventKeyboard::KeyCode, Event*) { log.push_back("released"); };
  auto* mouse = EventListenerMouse::create();
  mouse->onMouseUp = [&](EventMouse*) { log.push_back("up"); };
  auto* focus = EventListenerFocus::create();
  focus->onFocusChanged = [&](ui::Widget*, ui::Widget*) { log.push_back("focus"); };
  auto* custom = logging("c", "custom");
  auto* touch = EventListenerTouchOneByOne::create();
  touch->onTouchBegan = [](Touch*, Event*) { return true; };
  touch->setSwallowTouches(true);

  EventListener* originals[] = {keyboard, mouse, focus, custom, touch};
  for (EventListener* original : originals) {
    dispatcher->addEventListenerWithFixedPriority(original, 1);
    EventListener* copy = original->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isRegistered());
    EXPECT_EQ(copy->getListenerID(), original->getListenerID());
    EXPECT_EQ(copy->getType(), original->getType());
    dispatcher->removeEventListener(original);
    dispatcher->addEventListenerWithFixedPriority(copy, 1);
  }
  // No touch event is dispatched here, so the swallow flag would not show in the log and is read
  // directly.
  EXPECT_TRUE(static_cast<EventListenerTouchOneByOne*>(touch->clone())->isSwallowTouches());

  EventKeyboard release(EventKeyboard::KeyCode::KEY_NONE, false);
  EventMouse up(EventMouse::MouseEventType::MOUSE_UP);
  EventFocus focusEvent(nullptr, nullptr);
  // The list type is spelled out because the elements point to different classes, from which no
  // common type can be deduced.
  for (Event* e : std::initializer_list<Event*>{&release, &up, &focusEvent}) dispatcher->dispatchEvent(e);
  dispatcher->dispatchCustomEvent("c");
  EXPECT_EQ(takeLog(), (Log{"released", "up", "focus", "custom"}));
}

// The first position becomes the start and stays so, while the previous position begins at (0, 0).
// In GL coordinates the y values are 480 - 100 = 380 and then 480 - 90 = 390, so moving from (10,
// 100) to (14, 90) gives a delta of (4, 10), although y in the view fell by 10.
TEST(EventMouseTest, CursorPositionKeepsStartAndConvertsToGL) {
  FakeEventHost host;  // flips y in a 480-high view
  EventMouse event(EventMouse::MouseEventType::MOUSE_MOVE);
  EXPECT_EQ(event.getMouseButton(), -1);
  event.setCursorPosition(10, 100);
  EXPECT_EQ(event.getStartLocationInView(), Vec2(10, 100));
  EXPECT_EQ(event.getPreviousLocationInView(), Vec2(0, 0));
  event.setCursorPosition(14, 90);
  EXPECT_EQ(event.getStartLocationInView(), Vec2(10, 100));
  EXPECT_EQ(event.getDelta(), Vec2(4, 10));  // from GL points: y grows upwards
  EXPECT_FLOAT_EQ(event.getCursorX(), 14);
}

// The type of the third argument picks the constructor: the int 33 sets the key code and leaves
// the event connected, while the bool false sets the connection and leaves the key code at 0.
// Passing 0 in place of false would select the key code version.
TEST(EventControllerTest, ConstructorsSetKeyCodeOrConnection) {
  EventController keyEvent(1, nullptr, 33);
  EXPECT_TRUE(keyEvent.isConnected());
  EXPECT_EQ(keyEvent.getKeyCode(), 33);
  EventController connectEvent(0, nullptr, false);
  EXPECT_FALSE(connectEvent.isConnected());
  EXPECT_EQ(connectEvent.getKeyCode(), 0);
}

}  // namespace
}  // namespace gx::testing
