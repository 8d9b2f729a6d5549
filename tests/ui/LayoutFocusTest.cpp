// Focus between a layout's children: along the axis with and without loop
// focus, skipping disabled children, across the axis through the parent, into a
// nested layout at the nearest child; and the clipping-aware hit test through
// nested layouts; a script that takes over a layout's enter and exit.
#include "base/EventListenerFocus.h"
#include "base/ScriptEngineManager.h"
#include "scene/DrawNode.h"
#include "support/RecordingScriptEngine.h"
#include "ui/Box.h"
#include "WidgetFixture.h"

namespace gx::test {
namespace {

using Direction = ui::Widget::FocusDirection;
using ui::Layout;
using ui::Widget;

Widget* focusable(const Vec2& position = Vec2::ZERO, const Size& size = Size(2, 2)) {
  Widget* w = Widget::create();
  w->ignoreContentAdaptWithSize(false);
  w->setContentSize(size);
  w->setAnchorPoint(Vec2::ZERO);
  w->setPosition(position);
  return w;
}

class LayoutFocusTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    scene = runScene();
    listener = EventListenerFocus::create();
    listener->onFocusChanged = [this](Widget* lost, Widget* got) { events.emplace_back(lost, got); };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
  }
  Scene* scene = nullptr;
  EventListenerFocus* listener = nullptr;
  std::vector<std::pair<Widget*, Widget*>> events;
};

TEST_F(LayoutFocusTest, AlongTheAxisWithLoopFocusAndDisabledChildren) {
  ui::HBox* row = ui::HBox::create();
  Node* plainParent = Node::create();
  scene->addChild(plainParent);
  plainParent->addChild(row);
  Widget* a = focusable();
  Widget* b = focusable();
  Widget* c = focusable();
  for (Widget* w : {a, b, c}) row->addChild(w);
  c->setFocused(true);
  EXPECT_EQ(c->findNextFocusedWidget(Direction::RIGHT, c), c) << "no loop: the last stays";
  EXPECT_TRUE(events.empty());
  row->setLoopFocus(true);
  EXPECT_EQ(c->findNextFocusedWidget(Direction::RIGHT, c), a);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], std::make_pair(c, a));
  EXPECT_TRUE(a->isFocused());

  // A child that takes no focus is passed over without an event of its own.
  events.clear();
  b->setFocusEnabled(false);
  EXPECT_EQ(a->findNextFocusedWidget(Direction::RIGHT, a), c);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], std::make_pair(a, c));
  EXPECT_EQ(c->findNextFocusedWidget(Direction::LEFT, c), a);
}

TEST_F(LayoutFocusTest, AcrossTheAxisAsksTheParentLayout) {
  ui::VBox* column = ui::VBox::create();
  ui::HBox* row = ui::HBox::create();
  Widget* a = focusable();
  Widget* b = focusable();
  Widget* below = focusable();
  row->addChild(a);
  row->addChild(b);
  column->addChild(row);
  column->addChild(below);
  scene->addChild(column);
  a->setFocused(true);
  EXPECT_EQ(a->findNextFocusedWidget(Direction::DOWN, a), below);
  EXPECT_TRUE(below->isFocused());
  EXPECT_EQ(below->findNextFocusedWidget(Direction::DOWN, below), below) << "the column's end";

  // A row at the top of the tree keeps the focus.
  ui::HBox* lone = ui::HBox::create();
  Widget* x = focusable();
  lone->addChild(x);
  scene->addChild(lone);
  x->setFocused(true);
  EXPECT_EQ(x->findNextFocusedWidget(Direction::DOWN, x), x);
  EXPECT_EQ(x->findNextFocusedWidget(Direction::UP, x), x);
}

TEST_F(LayoutFocusTest, EnteringANestedLayoutPicksTheNearestChild) {
  // a on the left of a row whose second child is a column of three; a sits
  // level with the column's last child.
  ui::HBox* row = ui::HBox::create();
  ui::VBox* column = ui::VBox::create();
  Widget* a = focusable(Vec2(0, 0));
  Widget* top = focusable(Vec2(50, 40));
  Widget* middle = focusable(Vec2(50, 20));
  Widget* bottom = focusable(Vec2(50, 0));
  for (Widget* w : {top, middle, bottom}) column->addChild(w);
  row->addChild(a);
  row->addChild(column);
  scene->addChild(row);
  a->setFocused(true);
  EXPECT_EQ(a->findNextFocusedWidget(Direction::RIGHT, a), bottom);
  EXPECT_TRUE(bottom->isFocused());
}

TEST_F(LayoutFocusTest, NestedLayoutDistancesCompareAsWholeNumbers) {
  // Two inner layouts whose widgets lie 10.6 and 10.4 from a: as whole numbers
  // both are 10, so the first is kept.
  ui::HBox* row = ui::HBox::create();
  Layout* group = Layout::create();
  Layout* far = Layout::create();
  Layout* near = Layout::create();
  Widget* a = focusable(Vec2(0, 0));
  Widget* farWidget = focusable(Vec2(10.6f, 0));
  Widget* nearWidget = focusable(Vec2(-10.4f, 0));
  far->addChild(farWidget);
  near->addChild(nearWidget);
  group->addChild(far);
  group->addChild(near);
  row->addChild(a);
  row->addChild(group);
  scene->addChild(row);
  a->setFocused(true);
  EXPECT_EQ(a->findNextFocusedWidget(Direction::RIGHT, a), farWidget);
}

TEST_F(LayoutFocusTest, LayoutWithoutPlainWidgetKeepsItsFunctorAndEnds) {
  ui::HBox* row = ui::HBox::create();
  Layout* group = Layout::create();
  Layout* empty = Layout::create();
  group->addChild(empty);
  Widget* a = focusable();
  row->addChild(a);
  row->addChild(group);
  scene->addChild(row);
  int calls = 0;
  group->onPassFocusToChild = [&calls](Direction, Widget*) {
    ++calls;
    return 0;
  };
  a->setFocused(true);
  // Only layouts below: focus has nowhere to land and the search must end.
  Widget* found = a->findNextFocusedWidget(Direction::RIGHT, a);
  EXPECT_NE(found, nullptr);
  EXPECT_TRUE(a->isFocused());
  EXPECT_GE(calls, 1) << "the functor set on the layout is still the one used";
}

TEST_F(LayoutFocusTest, ChildOutsideNestedClippingLayoutsIsNotHit) {
  std::vector<std::string> log;
  Layout* outer = Layout::create();
  outer->setContentSize(Size(100, 100));
  outer->setPosition(Vec2(100, 100));  // 100..200
  outer->setClippingEnabled(true);
  Layout* inner = Layout::create();  // not clipping itself
  inner->setContentSize(Size(200, 200));
  outer->addChild(inner);
  Layout* innerClip = Layout::create();
  innerClip->setContentSize(Size(20, 20));  // 150..170 in the world
  innerClip->setPosition(Vec2(50, 50));
  innerClip->setClippingEnabled(true);
  inner->addChild(innerClip);
  scene->addChild(outer);
  ProbeWidget* twoDown = ProbeWidget::make(&log, Size(150, 20));  // world 100..250 x 100..120
  twoDown->setAnchorPoint(Vec2::ZERO);
  twoDown->setTouchEnabled(true);
  inner->addChild(twoDown);
  ProbeWidget* deep = ProbeWidget::make(&log, Size(100, 100));  // world 150..250 inside innerClip
  deep->setAnchorPoint(Vec2::ZERO);
  deep->setTouchEnabled(true);
  innerClip->addChild(deep);
  log.clear();

  touch(EventTouch::EventCode::BEGAN, 230, 110);  // in twoDown, past outer's edge
  touch(EventTouch::EventCode::ENDED, 230, 110);
  EXPECT_TRUE(log.empty());
  touch(EventTouch::EventCode::BEGAN, 180, 180);  // in deep, inside outer, past innerClip
  touch(EventTouch::EventCode::ENDED, 180, 180);
  EXPECT_TRUE(log.empty());
  touch(EventTouch::EventCode::BEGAN, 160, 160);  // inside both clipping layouts
  touch(EventTouch::EventCode::ENDED, 160, 160);
  EXPECT_FALSE(log.empty());
  log.clear();
  touch(EventTouch::EventCode::BEGAN, 150, 110);
  touch(EventTouch::EventCode::ENDED, 150, 110);
  EXPECT_FALSE(log.empty()) << "twoDown inside the outer layout";
}

using LayoutScriptTest = WidgetTest;

TEST_F(LayoutScriptTest, ExtendedScriptHandlingEnterSkipsTheLayoutsOwnEnter) {
  Scene* scene = runScene();
  auto* engine = new RecordingScriptEngine(nullptr, 2);
  ScriptEngineManager::getInstance()->setScriptEngine(engine);  // deletes the fixture's engine
  script = nullptr;
  for (int answer : {1, 0}) {
    SCOPED_TRACE(answer);
    engine->answer = answer;
    engine->events.clear();
    Layout* layout = Layout::create();
    layout->setClippingEnabled(true);
    scene->addChild(layout);
    ASSERT_FALSE(engine->events.empty());
    EXPECT_EQ(engine->events[0].subject, layout);
    EXPECT_EQ(engine->events[0].code, 0);
    EXPECT_EQ(layout->isRunning(), answer == 0) << "a handled enter leaves the rest to the script";
    EXPECT_EQ(layout->getClippingStencil()->isRunning(), answer == 0);
    layout->removeFromParent();
  }
}

}  // namespace
}  // namespace gx::test
