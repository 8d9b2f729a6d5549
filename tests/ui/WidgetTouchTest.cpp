// Widget touches through the dispatcher and the default camera: who takes a
// touch, the callback sequences, propagation to the parent, the hit factor and
// states while touching.
#include <functional>

#include "base/Vec3.h"
#include "scene/Camera.h"
#include "ui/Layout.h"
#include "WidgetFixture.h"

namespace gx::test {
namespace {

using Code = EventTouch::EventCode;

// Sends touches through the dispatcher at scene coordinates and compares the strings that probes
// log: "pressed", "normal" and "disabled" for the look, "t0" to "t3" for began, moved, ended and
// cancelled, and "click". staged() places a probe and then empties the shared log, so expected
// lists start with the first touch. Tests that need their own parent set scene before calling
// staged(), which otherwise starts one. Probes stay in the scene until removed, and a leftover one
// could take the next touch.
class WidgetTouchTest : public WidgetTest {
 protected:
  // A touch-enabled 100 x 40 probe centred at (240, 160) inside `parent` (the scene when null).
  ProbeWidget* staged(Node* parent = nullptr) {
    // Started at most once per test, so a second staged() call puts its widget in the same scene
    // as the first.
    if (!scene) scene = runScene();
    ProbeWidget* w = ProbeWidget::make(&log);
    w->setPosition(Vec2(240, 160));
    w->setTouchEnabled(true);
    (parent ? parent : scene)->addChild(w);
    log.clear();
    return w;
  }

  Scene* scene = nullptr;
  std::vector<std::string> log;
};

TEST_F(WidgetTouchTest, CallbackSequencesFollowTheFingerAndBlockedWidgetsTakeNothing) {
  using Steps = std::vector<std::pair<Code, Vec2>>;
  // The probe covers 190..290 x 140..180, so the first point is its centre and the second lies
  // well outside.
  const Vec2 in(240, 160), out(400, 300);
  struct Case {
    const char* name;
    // May be empty, meaning the widget is touched as staged.
    std::function<void(ProbeWidget*, Node* parent)> prepare;
    Steps steps;
    std::vector<std::string> expected;
  };
  // The look changes before the phase is reported: moving out logs "normal" then "t1", moving back
  // in "pressed" then "t1". Lifting inside ends with "t2" and "click", while lifting outside
  // counts as cancelled, "t3", with no click.
  const std::vector<Case> cases = {
      {"tap", nullptr, {{Code::BEGAN, in}, {Code::ENDED, in}}, {"pressed", "t0", "normal", "t2", "click"}},
      {"in, out, lift outside",
       nullptr,
       {{Code::BEGAN, in}, {Code::MOVED, out}, {Code::ENDED, out}},
       {"pressed", "t0", "normal", "t1", "t3"}},
      {"back in before lifting",
       nullptr,
       {{Code::BEGAN, in}, {Code::MOVED, out}, {Code::MOVED, in}, {Code::ENDED, in}},
       {"pressed", "t0", "normal", "t1", "pressed", "t1", "normal", "t2", "click"}},
      {"cancelled", nullptr, {{Code::BEGAN, in}, {Code::CANCELLED, in}}, {"pressed", "t0", "normal", "t3"}},
      {"outside", nullptr, {{Code::BEGAN, out}, {Code::ENDED, out}}, {}},
      {"disabled", [](ProbeWidget* w, Node*) { w->setEnabled(false); }, {{Code::BEGAN, in}, {Code::ENDED, in}}, {}},
      {"invisible", [](ProbeWidget* w, Node*) { w->setVisible(false); }, {{Code::BEGAN, in}, {Code::ENDED, in}}, {}},
      {"disabled widget ancestor",
       [](ProbeWidget*, Node* parent) { static_cast<ui::Widget*>(parent)->setEnabled(false); },
       {{Code::BEGAN, in}, {Code::ENDED, in}},
       {}},
      {"invisible ancestor",
       [](ProbeWidget*, Node* parent) { parent->setVisible(false); },
       {{Code::BEGAN, in}, {Code::ENDED, in}},
       {}},
  };
  scene = runScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::Widget* parent = ui::Widget::create();
    // With the anchor and position at the origin, the child's coordinates equal the scene's, so
    // (240, 160) is still where the touches land.
    parent->setAnchorPoint(Vec2::ZERO);
    scene->addChild(parent);
    ProbeWidget* w = staged(parent);
    // Calling an empty std::function throws, hence the check.
    if (c.prepare) c.prepare(w, parent);
    // Cleared a second time because prepare may log as well: setEnabled(false) shows the
    // "disabled" look.
    log.clear();
    for (const auto& step : c.steps) touch(step.first, step.second.x, step.second.y);
    EXPECT_EQ(log, c.expected);
    // Takes the probe away with its parent, so it cannot answer the next case's touches at the
    // same spot.
    scene->removeChild(parent);
  }
}

// Records what a parent widget is handed while a child is touched.
class InterceptingWidget : public ui::Widget {
 public:
  static InterceptingWidget* make() {
    auto* w = new InterceptingWidget();
    w->init();
    // The pool owns the widget until addChild retains it; callers must not release it themselves.
    w->autorelease();
    return w;
  }
  void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override {
    seen.push_back(static_cast<int>(event));
    senders.push_back(sender);
    // Has to be read during the call, because the camera is null again once touch() returns.
    cameras.push_back(getHittingCamera());
    // The base call passes the event on; without it the grandparent would see nothing.
    Widget::interceptTouchEvent(event, sender, touch);
  }
  std::vector<int> seen;
  std::vector<Widget*> senders;
  std::vector<Camera*> cameras;
};

TEST_F(WidgetTouchTest, PropagationHandsEachPhaseToTheParentWithTheHittingCamera) {
  scene = runScene();
  InterceptingWidget* grandparent = InterceptingWidget::make();
  InterceptingWidget* parent = InterceptingWidget::make();
  parent->setAnchorPoint(Vec2::ZERO);
  grandparent->setAnchorPoint(Vec2::ZERO);
  scene->addChild(grandparent);
  grandparent->addChild(parent);
  ProbeWidget* w = staged(parent);

  touch(Code::BEGAN, 240, 160);
  // (250, 160) is still inside the probe, so the lift is an ended phase, 2, and not a cancelled
  // one.
  touch(Code::MOVED, 250, 160);
  touch(Code::ENDED, 250, 160);
  EXPECT_EQ(parent->seen, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(grandparent->seen, (std::vector<int>{0, 1, 2})) << "a plain widget hands the event further up";
  for (size_t i = 0; i < parent->seen.size(); ++i) {
    EXPECT_EQ(parent->senders[i], w);
    EXPECT_EQ(parent->cameras[i], scene->getDefaultCamera());
    EXPECT_EQ(grandparent->cameras[i], scene->getDefaultCamera());
  }
  EXPECT_EQ(parent->getHittingCamera(), nullptr) << "cleared once the parent has seen the event";
  EXPECT_EQ(grandparent->getHittingCamera(), nullptr);

  w->setPropagateTouchEvents(false);
  touch(Code::BEGAN, 240, 160);
  touch(Code::ENDED, 240, 160);
  // Still the three phases of the first touch: with propagation off the second one added none.
  EXPECT_EQ(parent->seen.size(), 3u);
}

TEST_F(WidgetTouchTest, HitFactorScalesTheTouchRectangleAboutTheCentre) {
  scene = runScene();
  ui::Widget* w = ui::Widget::create();
  // Lets the size set next stand, instead of the renderer's size taking over.
  w->ignoreContentAdaptWithSize(false);
  w->setContentSize(Size(100, 40));
  w->setAnchorPoint(Vec2::ZERO);
  w->setPosition(Vec2(100, 100));
  scene->addChild(w);
  const Camera* camera = scene->getDefaultCamera();
  // Local points, offset to world by (100, 100).
  struct Probe {
    Vec2 local;
    bool plain, doubled;
  };
  // With factor 1 the rectangle is 0..100 x 0..40. Factor 2 grows it about its centre (50, 20) to
  // -50..150 x -20..60, and the probes sit one unit either side of those edges: x = -49 hits, x =
  // -51 misses.
  const Probe probes[] = {
      {{1, 1}, true, true},       {{-1, 20}, false, true},   {{-49, 20}, false, true}, {{-51, 20}, false, false},
      {{149, 20}, false, true},   {{151, 20}, false, false}, {{50, -19}, false, true}, {{50, -21}, false, false},
      {{50, 59}, false, true},    {{50, 61}, false, false},  {{99, 39}, true, true},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(::testing::Message() << p.local.x << ", " << p.local.y);
    const Vec2 world = p.local + Vec2(100, 100);
    w->setHitFactor(Vec2(1, 1));
    EXPECT_EQ(w->hitTest(world, camera, nullptr), p.plain);
    w->setHitFactor(Vec2(2, 2));
    Vec3 hit;
    EXPECT_EQ(w->hitTest(world, camera, &hit), p.doubled);
    // The local point is checked for misses too, so hitTest has to fill it in whatever it returns.
    EXPECT_NEAR(hit.x, p.local.x, 1e-3);
    EXPECT_NEAR(hit.y, p.local.y, 1e-3);
  }
}

TEST_F(WidgetTouchTest, ClippingLayoutHidesTheChildOutsideIt) {
  scene = runScene();
  ui::Layout* layout = ui::Layout::create();
  layout->ignoreContentAdaptWithSize(false);
  layout->setContentSize(Size(60, 60));
  layout->setAnchorPoint(Vec2::ZERO);
  layout->setPosition(Vec2(200, 130));  // covers 200..260 x 130..190
  layout->setClippingEnabled(true);
  scene->addChild(layout);
  ProbeWidget* w = staged(layout);
  // Layout origin plus (40, 30) is (240, 160), the usual centre, but the probe now sticks out of
  // the layout on both sides.
  w->setPosition(Vec2(40, 30));  // world 190..290 x 140..180

  touch(Code::BEGAN, 280, 160);
  touch(Code::ENDED, 280, 160);
  EXPECT_TRUE(log.empty()) << "inside the child, outside the clipping layout";
  EXPECT_TRUE(w->isAffectedByClipping());
  touch(Code::BEGAN, 230, 160);
  touch(Code::ENDED, 230, 160);
  EXPECT_EQ(log, (std::vector<std::string>{"pressed", "t0", "normal", "t2", "click"}));

  layout->setClippingEnabled(false);
  log.clear();
  // The same point that was refused above now counts, since only the child's own 190..290 matters.
  touch(Code::BEGAN, 280, 160);
  EXPECT_EQ(log, (std::vector<std::string>{"pressed", "t0"}));
  EXPECT_FALSE(w->isAffectedByClipping());
  touch(Code::ENDED, 280, 160);
}

TEST_F(WidgetTouchTest, WidgetReleasedInItsOwnCallbacksOutlivesThem) {
  int clicks = 0;
  // 0 is began and 2 is ended. Removal at began leaves nothing to click, removal at ended still
  // lets the click through, which makes the single click expected below.
  for (int phase : {0, 2}) {
    SCOPED_TRACE(phase);
    ProbeWidget* w = staged();
    bool called = false;
    w->addTouchEventListener([&, phase](Ref* sender, ui::Widget::TouchEventType type) {
      if (static_cast<int>(type) != phase) return;
      called = true;
      static_cast<Node*>(sender)->removeFromParent();  // the scene held the last reference
    });
    w->addClickEventListener([&](Ref*) { ++clicks; });
    // Drops the pool's reference; otherwise the widget would survive removeFromParent and the test
    // would prove nothing.
    PoolManager::getInstance()->getCurrentPool()->clear();
    touch(Code::BEGAN, 240, 160);
    touch(Code::ENDED, 240, 160);
    EXPECT_TRUE(called);
  }
  EXPECT_EQ(clicks, 1) << "an ended touch still reaches the click after the removal";
}

TEST_F(WidgetTouchTest, WidgetRemovedByAnotherWidgetsCallbackIsNotCalledAfterwards) {
  ProbeWidget* below = staged();
  ProbeWidget* above = staged();  // added later: tried first
  // Without this the upper widget would keep the touch, and the lower one would be left out for
  // that reason instead of for its removal.
  above->setSwallowTouches(false);
  // Takes the place of the probe's own touch callback, which is why no "t0" or "t2" appears in the
  // log.
  above->addTouchEventListener([below](Ref*, ui::Widget::TouchEventType type) {
    if (type == ui::Widget::TouchEventType::BEGAN) below->removeFromParent();
  });
  PoolManager::getInstance()->getCurrentPool()->clear();  // the scene holds the only references
  touch(Code::BEGAN, 240, 160);
  touch(Code::ENDED, 240, 160);
  EXPECT_EQ(log, (std::vector<std::string>{"pressed", "normal", "click"}))
      << "only the upper widget's look and click; the removed one is never reached (ASan)";
}

TEST_F(WidgetTouchTest, StatesFollowFlagsAndAnOngoingTouchOutlivesDisabling) {
  ProbeWidget* w = staged();
  w->setHighlighted(false);
  EXPECT_TRUE(log.empty()) << "the current value shows nothing";
  // A value for which no look is logged: it is stored all the same, so going back to NORMAL counts
  // as a change and logs "normal".
  w->setBrightStyle(static_cast<ui::Widget::BrightStyle>(2));
  EXPECT_EQ(static_cast<int>(w->getBrightStyle()), 2);
  EXPECT_TRUE(log.empty());
  w->setBrightStyle(ui::Widget::BrightStyle::NORMAL);
  EXPECT_EQ(log, std::vector<std::string>{"normal"});

  log.clear();
  touch(Code::BEGAN, 240, 160);
  w->setEnabled(false);
  touch(Code::ENDED, 240, 160);
  // "pressed" and "t0" come from the touch, the first "disabled" from setEnabled(false). Lifting
  // then shows "disabled" again where an enabled widget would show "normal", and the touch still
  // finishes with "t2" and "click".
  EXPECT_EQ(log, (std::vector<std::string>{"pressed", "t0", "disabled", "disabled", "t2", "click"}));
  EXPECT_FALSE(w->isBright());

  log.clear();
  w->setEnabled(true);
  EXPECT_EQ(log, std::vector<std::string>{"normal"});
  EXPECT_EQ(w->getBrightStyle(), ui::Widget::BrightStyle::NORMAL);
}

TEST_F(WidgetTouchTest, SwallowSettingNeedsTheListener) {
  ui::Widget* w = ui::Widget::create();
  w->setSwallowTouches(false);
  EXPECT_FALSE(w->isSwallowTouches());
  w->setTouchEnabled(true);
  // Enabling touch brings a listener that swallows, so the false set before it existed was not
  // remembered. The setting has to be made after setTouchEnabled(true).
  EXPECT_TRUE(w->isSwallowTouches());
  w->setSwallowTouches(false);
  EXPECT_FALSE(w->isSwallowTouches());
  w->setTouchEnabled(false);
  EXPECT_FALSE(w->isTouchEnabled());
}

}  // namespace
}  // namespace gx::test
