// Keyboard focus between widgets: requests, the focus-change protocol with its
// event, next-focus callbacks and D-pad navigation by key release.
#include "base/EventKeyboard.h"
#include "base/EventListenerFocus.h"
#include "ui/FocusNavigationController.h"
#include "ui/Layout.h"
#include "WidgetFixture.h"

namespace gx::test {
namespace {

using Direction = ui::Widget::FocusDirection;

// Drives keyboard focus through real widgets and the director's dispatcher, then checks who holds
// focus and who was told. The fixed-priority listener adds a (lost, got) pair to events, while
// widgets built by named() add their name to calls, so callback order and event count can be
// checked apart. The focused widget and the navigation controller are reached through static
// functions of ui::Widget, so widgets share them and one test's focus could show in another. Key
// tests send codes with key() and then read both.
class WidgetFocusTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    listener = EventListenerFocus::create();
    listener->onFocusChanged = [this](ui::Widget* lost, ui::Widget* got) { events.emplace_back(lost, got); };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
  }
  // A widget whose focus-change callback is logged under its name before the
  // usual change runs.
  ui::Widget* named(const std::string& name) {
    ui::Widget* w = ui::Widget::create();
    w->setName(name);
    // Assigning this callback replaces the usual handling, so the lambda has to call onFocusChange
    // itself. With an empty callback focus does not move, which the destroyed-target test below
    // relies on.
    w->onFocusChanged = [this, w, name](ui::Widget* lost, ui::Widget* got) {
      calls.push_back(name);
      w->onFocusChange(lost, got);
    };
    return w;
  }
  void key(int code, bool pressed) {
    // The event lives on the stack, so handlers may use it only while dispatchEvent runs.
    EventKeyboard event(static_cast<EventKeyboard::KeyCode>(code), pressed);
    director()->getEventDispatcher()->dispatchEvent(&event);
  }

  EventListenerFocus* listener = nullptr;
  std::vector<std::pair<ui::Widget*, ui::Widget*>> events;
  std::vector<std::string> calls;
};

TEST_F(WidgetFocusTest, FocusChangeRunsTheGainingCallbackFirstAndSendsOneEvent) {
  ui::Widget* a = named("A");
  ui::Widget* b = named("B");
  ui::Widget* c = named("C");
  // Setting the flag makes c current without a callback or an event; both logs are still empty at
  // the checks below.
  c->setFocused(true);
  ASSERT_EQ(ui::Widget::getCurrentFocusedWidget(), c);

  c->requestFocus();
  EXPECT_TRUE(calls.empty()) << "the focused widget asking again raises nothing";
  EXPECT_TRUE(events.empty());

  // Here a only lends its method: it neither gains nor loses focus, so its name stays out of
  // calls.
  a->dispatchFocusEvent(a, b);  // A is not focused: C is the one losing focus
  EXPECT_EQ(calls, (std::vector<std::string>{"B", "C"}));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], std::make_pair(c, b));
  EXPECT_TRUE(b->isFocused());
  EXPECT_FALSE(c->isFocused());
  EXPECT_EQ(ui::Widget::getCurrentFocusedWidget(), b);

  // The flag and the current-widget pointer are separate state: b stays current although its flag
  // is now false.
  b->setFocused(false);
  EXPECT_EQ(ui::Widget::getCurrentFocusedWidget(), b) << "clearing the flag keeps the focused widget";
  calls.clear();
  b->dispatchFocusEvent(nullptr, nullptr);
  EXPECT_TRUE(calls.empty());
}

TEST_F(WidgetFocusTest, EndedTouchOnAFocusableWidgetTakesFocus) {
  Scene* scene = runScene();
  std::vector<std::string> log;
  ProbeWidget* w = ProbeWidget::make(&log);
  w->setPosition(Vec2(240, 160));
  w->setTouchEnabled(true);
  scene->addChild(w);
  touch(EventTouch::EventCode::BEGAN, 240, 160);
  touch(EventTouch::EventCode::ENDED, 240, 160);
  EXPECT_EQ(ui::Widget::getCurrentFocusedWidget(), w);
  ASSERT_EQ(events.size(), 1u);
  // The lost side is null because nothing held focus, so the test needs that shared state empty
  // when it starts.
  EXPECT_EQ(events[0], std::make_pair(static_cast<ui::Widget*>(nullptr), static_cast<ui::Widget*>(w)));
}

TEST_F(WidgetFocusTest, ReleasedDpadKeysMoveFocusThroughTheNextFocusCallback) {
  ui::Widget* first = named("first");
  ui::Widget* next = named("next");
  first->setFocused(true);
  std::vector<Direction> asked;
  first->onNextFocusedWidget = [&](Direction d) {
    asked.push_back(d);
    return next;
  };
  // Focus is set first, and the new controller takes the focused widget as its starting point.
  ui::Widget::enableDpadNavigation(true);
  ASSERT_NE(ui::Widget::getFocusNavigationController(), nullptr);
  EXPECT_EQ(ui::Widget::getFocusNavigationController()->getFirstFocusedWidget(), first);

  key(161, true);
  key(158, false);
  key(163, false);
  EXPECT_TRUE(asked.empty()) << "presses and keys outside the D-pad move nothing";

  key(161, false);
  // One release of 161 gives two UP entries, so a next-focus callback must cope with being asked
  // more than once per key.
  EXPECT_EQ(asked, (std::vector<Direction>{Direction::UP, Direction::UP})) << "the callback is asked twice";
  EXPECT_EQ(ui::Widget::getCurrentFocusedWidget(), next);
  EXPECT_EQ(ui::Widget::getFocusNavigationController()->getFirstFocusedWidget(), next);

  ui::Widget::enableDpadNavigation(false);
  EXPECT_EQ(ui::Widget::getFocusNavigationController(), nullptr);
  EXPECT_EQ(ui::Widget::getCurrentFocusedWidget(), next) << "the focused widget stays";
}

TEST_F(WidgetFocusTest, WidgetWithoutCallbackOutsideLayoutsKeepsTheFocus) {
  ui::Widget* w = named("w");
  w->setFocused(true);
  EXPECT_EQ(w->findNextFocusedWidget(Direction::LEFT, w), w);
  ui::Layout* layout = ui::Layout::create();
  ui::Widget* child = named("child");
  layout->addChild(child);
  // At this point w holds the focus, so getting child back shows that the answer is the second
  // argument, not the global holder.
  EXPECT_EQ(child->findNextFocusedWidget(Direction::RIGHT, child), child)
      << "an unfocused widget answers with the current one";
}

TEST_F(WidgetFocusTest, DestroyedNavigationTargetIsForgottenBeforeTheNextKey) {
  ui::Widget* first = ui::Widget::create();
  first->setFocused(true);
  first->retain();
  // Empty on purpose: without onFocusChange the focus stays on first while the controller moves on
  // to the layout.
  first->onFocusChanged = [](ui::Widget*, ui::Widget*) {};
  // Navigation lands on a layout while focus stays where it was.
  ui::Layout* layout = ui::Layout::create();
  layout->retain();
  PoolManager::getInstance()->getCurrentPool()->clear();  // the test holds the only references
  layout->onFocusChanged = [](ui::Widget*, ui::Widget*) {};
  // The lambda would still hand out the layout's address after its destruction, so the second key
  // must not end up asking first.
  first->onNextFocusedWidget = [layout](Direction) { return layout; };
  ui::Widget::enableDpadNavigation(true);
  key(160, false);
  auto* controller = ui::Widget::getFocusNavigationController();
  ASSERT_EQ(controller->getFirstFocusedWidget(), layout);
  EXPECT_EQ(ui::Widget::getCurrentFocusedWidget(), first);

  layout->release();  // gone, while the controller still pointed at it
  EXPECT_EQ(controller->getFirstFocusedWidget(), nullptr);
  key(160, false);  // ASan: no use of the freed layout

  // Destroying the focused widget takes the controller with it.
  first->release();
  EXPECT_EQ(ui::Widget::getCurrentFocusedWidget(), nullptr);
  // Asked again through the static getter, because the controller pointer saved above is stale by
  // now.
  EXPECT_EQ(ui::Widget::getFocusNavigationController(), nullptr);
  key(160, false);
}

TEST_F(WidgetFocusTest, FocusCallbackSwitchingNavigationOffDuringAKeyIsSafe) {
  ui::Widget* first = named("first");
  ui::Widget* next = named("next");
  first->setFocused(true);
  first->onNextFocusedWidget = [next](Direction) { return next; };
  // This replaces the logging callback from named(). Focus moves before navigation is switched
  // off, so next is current although the controller disappears in the middle of the key.
  next->onFocusChanged = [next](ui::Widget* lost, ui::Widget* got) {
    next->onFocusChange(lost, got);
    ui::Widget::enableDpadNavigation(false);  // the controller goes while it handles the key
  };
  ui::Widget::enableDpadNavigation(true);
  key(162, false);  // ASan: the controller is not used after it is gone
  EXPECT_EQ(ui::Widget::getFocusNavigationController(), nullptr);
  EXPECT_EQ(ui::Widget::getCurrentFocusedWidget(), next);
  key(162, false);
}

}  // namespace
}  // namespace gx::test
