// The scroll view: dragging and its events, taking over a child's touch,
// inertia on a fake clock, bounce back, timed scrolls and jumps, percentages
// and the inner container's size.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "actions/TweenFunction.h"
#include "platform/Device.h"
#include "platform/GLView.h"
#include "ScrollViewFixture.h"

namespace gx::test {
namespace {

using Code = EventTouch::EventCode;
using ui::ScrollView;
using Dir = ScrollView::Direction;

// Each step sends one touch and compares the events it raised, order included, then empties the
// record. In the table, 10 comes with the first move of a drag and not with later ones, and 11
// comes with the release.
TEST_F(ScrollViewTest, DragStepsRaiseTheirEventsInOrder) {
  struct Step {
    Code code;
    float y;
    // The events of this step alone. An empty list means that the step must stay silent, as a
    // press does here, or a further pull when the container is already at its edge.
    std::vector<int> expected;
  };
  struct Case {
    const char* name;
    bool bounce;
    float startY;  // container position before the drag
    std::vector<Step> steps;
    float endY;  // container position after the release
  };
  // The 200-point view holds 300 points of content: y runs from -100 (top) to 0 (bottom).
  const std::vector<Case> cases = {
      {"first step then release", false, -100,
       {{Code::BEGAN, 70, {}}, {Code::MOVED, 80, {9, 10, 4}}, {Code::ENDED, 80, {11}}}, -90},
      {"stops exactly at the bottom edge", false, -100,
       {{Code::BEGAN, 70, {}},
        {Code::MOVED, 150, {9, 10, 4}},
        {Code::MOVED, 230, {9, 4, 1}},
        {Code::MOVED, 250, {}},
        {Code::ENDED, 250, {11}}},
       0},
      {"stops exactly at the top edge", false, 0,
       {{Code::BEGAN, 250, {}}, {Code::MOVED, 170, {9, 10, 4}}, {Code::MOVED, 130, {9, 4, 0}}, {Code::ENDED, 130, {11}}},
       -100},
      {"overshoot at the top moves at half speed", true, -100,
       {{Code::BEGAN, 200, {}},
        {Code::MOVED, 160, {5, 9, 10, 4, 0}},
        {Code::MOVED, 120, {5, 9, 4, 0}},
        {Code::ENDED, 120, {11}}},
       -160},
  };
  // In the bottom case the first move takes the container from -100 to -20 and the second, also 80
  // points, stops at 0. In the overshoot case the first 40 points count in full, because they
  // start inside the limits, giving -140; the next 40 count half and give -160.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    ProbeScrollView* view = stage(Size(200, 300));
    view->setBounceEnabled(c.bounce);
    view->setInnerContainerPosition(Vec2(0, c.startY));
    // Placing the container can raise events of its own, which must not be counted for the first
    // step.
    events.clear();
    for (const Step& step : c.steps) {
      touch(step.code, 150, step.y);
      EXPECT_EQ(events, step.expected) << "at y " << step.y;
      events.clear();
    }
    // Touch points reach the view's plane through the camera: a few ulps off.
    EXPECT_NEAR(view->getInnerContainerPosition().y, c.endY, 1e-3);
    // The views share one place in the scene, so one left behind would stand in the way of the
    // touches of the next case.
    scene->removeChild(view);
  }
}

TEST_F(ScrollViewTest, BounceSpringsBackInOneSecond) {
  ProbeScrollView* view = stage(Size(200, 300));
  view->setBounceEnabled(true);
  touch(Code::BEGAN, 150, 200);
  touch(Code::MOVED, 150, 160);
  touch(Code::ENDED, 150, 160);
  // Dragged 40 points past the top position of -100, so the release has something to spring back
  // from.
  ASSERT_FLOAT_EQ(view->getInnerContainerPosition().y, -140);
  ASSERT_TRUE(view->isAutoScrolling());
  EXPECT_FLOAT_EQ(view->autoScrollTotalTime(), 1.0f);
  events.clear();
  // Three quarters of the one second: the container is still past the edge, and each of the three
  // frames reports the bounce.
  frames(3, 0.25f);
  EXPECT_LT(view->getInnerContainerPosition().y, -100);
  EXPECT_EQ(std::count(events.begin(), events.end(), 5), 3) << "bounce at the top before each move";
  EXPECT_EQ(events.front(), 5);
  events.clear();
  // The fourth frame completes the second. The container lands on -100 with no remainder, and the
  // end of the scroll, 12, is reported before the last move, 9.
  frames(1, 0.25f);
  EXPECT_EQ(view->getInnerContainerPosition().y, -100);
  EXPECT_FALSE(view->isAutoScrolling());
  EXPECT_EQ(events, (std::vector<int>{12, 9}));
}

TEST_F(ScrollViewTest, AChildKeepsItsTouchUntilTheFingerMovesTheTakeOverDistance) {
  const float dpi = static_cast<float>(Device::getDPI());
  // A share of an inch, turned into pixels by the screen density and then into view points by the
  // scale. At 160 dots per inch and a scale of 1 this is 7 points.
  const float limit = 0.04375f * dpi / director()->getOpenGLView()->getScaleY();
  // The limits keep the drag meaningful: at most 42 points from y 200 stays on the child, which
  // ends at 250, and the container does not reach its bottom edge.
  ASSERT_GT(limit, 2.0f);
  ASSERT_LT(limit, 40.0f);
  for (float distance : {limit * 0.8f, limit + 2.0f}) {
    SCOPED_TRACE(distance);
    ProbeScrollView* view = stage(Size(200, 300));
    std::vector<std::string> log;
    ProbeWidget* child = ProbeWidget::make(&log, Size(100, 80));
    child->setTouchEnabled(true);
    child->setPosition(Vec2(100, 250));  // world (200, 210), 170 to 250 high
    view->addChild(child);
    // Building the scene may have added entries; what matters is what the touches write.
    log.clear();
    touch(Code::BEGAN, 200, 200);
    touch(Code::MOVED, 200, 200 + distance);
    // When the view takes the touch over, the child loses its highlight during the move and not
    // just at the release.
    EXPECT_EQ(child->isHighlighted(), distance < limit);
    touch(Code::ENDED, 200, 200 + distance);
    const bool clicked = std::find(log.begin(), log.end(), "click") != log.end();
    if (distance < limit) {
      EXPECT_TRUE(clicked);
      EXPECT_EQ(view->getInnerContainerPosition().y, -100) << "the view did not move";
    } else {
      EXPECT_FALSE(clicked);
      EXPECT_EQ(log.back(), "t3");
      // The full distance counts, including the part covered before the take-over.
      EXPECT_NEAR(view->getInnerContainerPosition().y, -100 + distance, 1e-3);
    }
    scene->removeChild(view);
  }
}

TEST_F(ScrollViewTest, ReleaseAfterHoldingStillCarriesNoInertia) {
  ProbeScrollView* view = stage(Size(200, 5000));
  touch(Code::BEGAN, 150, 100);
  clockNow += 10;
  touch(Code::MOVED, 150, 140);
  frames(2, 0.05f);  // the samples are purged
  // Frames do not advance the fake clock, so it is moved on by hand to agree with the 0.1 s that
  // have just run.
  clockNow += 100;
  touch(Code::ENDED, 150, 140);
  EXPECT_FALSE(view->isAutoScrolling());
}

TEST_F(ScrollViewTest, AFlickCarriesInertiaOnTheQuinticCurveToItsEnd) {
  ProbeScrollView* view = stage(Size(200, 5000));
  const float start = view->getInnerContainerPosition().y;
  touch(Code::BEGAN, 150, 100);
  // The clock counts milliseconds and stands still unless a test moves it, which makes the
  // measured speed exact: 20 points in each 10 ms.
  clockNow += 10;
  touch(Code::MOVED, 150, 120);
  clockNow += 10;
  touch(Code::MOVED, 150, 140);
  touch(Code::ENDED, 150, 140);
  // 40 points over 0.02 s: 2000 points a second.
  ASSERT_TRUE(view->isAutoScrolling());
  // The container starts at 200 - 5000 = -4800, so the glide begins at -4760. With 1400 points to
  // go it ends at -3360, well short of the bottom edge, and no bounce interferes.
  const float from = start + 40;
  const float target = view->autoScrollTargetDelta().y;
  const Vec2 startPosition = view->autoScrollStart();
  // 0.7 times the speed of 2000.
  EXPECT_NEAR(target, 1400, 0.01);
  // The fourth root of 400, about 4.47 s.
  const float total = std::sqrt(std::sqrt(2000.0f / 5));
  EXPECT_FLOAT_EQ(view->autoScrollTotalTime(), total);
  events.clear();
  frames(1, 0.5f);
  EXPECT_NEAR(view->getInnerContainerPosition().y, from + target * tweenQuinticEaseOut(0.5f / total), 0.01);
  // Together with the first, nine frames make 4.5 s, just past the total, so the last one ends the
  // scroll.
  frames(8, 0.5f);
  // The start is read from the view because the touch positions carry small rounding errors.
  // Against that start the end must match exactly; against the computed one a tolerance is needed.
  EXPECT_EQ(view->getInnerContainerPosition().y, startPosition.y + target) << "exactly";
  EXPECT_NEAR(view->getInnerContainerPosition().y, from + target, 1e-3);
  EXPECT_FALSE(view->isAutoScrolling());
  EXPECT_EQ(std::count(events.begin(), events.end(), 12), 1);
}

TEST_F(ScrollViewTest, ANewPressStopsAnAutoScrollSilently) {
  ProbeScrollView* view = stage(Size(200, 5000));
  view->scrollToBottom(1.0f, true);
  frames(2);
  ASSERT_TRUE(view->isAutoScrolling());
  touch(Code::BEGAN, 150, 100);
  EXPECT_FALSE(view->isAutoScrolling());
  const float y = view->getInnerContainerPosition().y;
  // 80 frames are 1.25 s, longer than the scroll of one second, so a scroll that had merely paused
  // would show up as movement.
  frames(80);
  touch(Code::ENDED, 150, 100);
  frames(80);
  EXPECT_EQ(view->getInnerContainerPosition().y, y);
  // 12 reports a scroll that ran to its end; one cut short by a press does not send it.
  EXPECT_EQ(std::count(events.begin(), events.end(), 12), 0);
}

TEST_F(ScrollViewTest, EveryScrollAndJumpReachesItsDestination) {
  // A 600 x 500 container in the 200 x 200 view: x from -400 to 0, y from -300 to 0.
  struct Case {
    const char* name;
    // Gets the time from the loop, so the same entry serves the timed scroll and the one that
    // takes no time.
    std::function<void(ScrollView*, float time)> scroll;
    std::function<void(ScrollView*)> jump;
    Vec2 both;      // destination with the direction both
    bool cornerOnly;  // nothing happens unless the direction is both
  };
  // Vertical percentages count from the top: 25 leaves three quarters of the 300 points, y -225.
  // Horizontal ones count from the left: 75 of 400 is x -300. Scrolling to the right passes false
  // as its last argument and must still arrive at the same place.
  const std::vector<Case> cases = {
      {"bottom", [](ScrollView* v, float t) { v->scrollToBottom(t, true); }, [](ScrollView* v) { v->jumpToBottom(); },
       Vec2(-100, 0), false},
      {"top", [](ScrollView* v, float t) { v->scrollToTop(t, true); }, [](ScrollView* v) { v->jumpToTop(); },
       Vec2(-100, -300), false},
      {"left", [](ScrollView* v, float t) { v->scrollToLeft(t, true); }, [](ScrollView* v) { v->jumpToLeft(); },
       Vec2(0, -100), false},
      {"right", [](ScrollView* v, float t) { v->scrollToRight(t, false); }, [](ScrollView* v) { v->jumpToRight(); },
       Vec2(-400, -100), false},
      {"top left", [](ScrollView* v, float t) { v->scrollToTopLeft(t, true); },
       [](ScrollView* v) { v->jumpToTopLeft(); }, Vec2(0, -300), true},
      {"top right", [](ScrollView* v, float t) { v->scrollToTopRight(t, true); },
       [](ScrollView* v) { v->jumpToTopRight(); }, Vec2(-400, -300), true},
      {"bottom left", [](ScrollView* v, float t) { v->scrollToBottomLeft(t, true); },
       [](ScrollView* v) { v->jumpToBottomLeft(); }, Vec2(0, 0), true},
      {"bottom right", [](ScrollView* v, float t) { v->scrollToBottomRight(t, true); },
       [](ScrollView* v) { v->jumpToBottomRight(); }, Vec2(-400, 0), true},
      {"percent vertical 25", [](ScrollView* v, float t) { v->scrollToPercentVertical(25, t, true); },
       [](ScrollView* v) { v->jumpToPercentVertical(25); }, Vec2(-100, -225), false},
      {"percent horizontal 25", [](ScrollView* v, float t) { v->scrollToPercentHorizontal(25, t, true); },
       [](ScrollView* v) { v->jumpToPercentHorizontal(25); }, Vec2(-100, -100), false},
      {"percent both (75, 50)", [](ScrollView* v, float t) { v->scrollToPercentBothDirection(Vec2(75, 50), t, true); },
       [](ScrollView* v) { v->jumpToPercentBothDirection(Vec2(75, 50)); }, Vec2(-300, -150), true},
  };
  // Away from the edges on both axes, so an axis that should stay put is told apart from one sent
  // to an edge. 25 percent across happens to be this very point.
  const Vec2 origin(-100, -100);
  for (const Case& c : cases) {
    for (Dir direction : {Dir::BOTH, Dir::VERTICAL}) {
      for (int form = 0; form < 3; ++form) {  // scroll over 0.5 s, scroll in no time, jump
        SCOPED_TRACE(std::string(c.name) + (direction == Dir::BOTH ? " both" : " vertical") + " form " +
                     std::to_string(form));
        ProbeScrollView* view = stage(Size(600, 500), direction);
        view->setInnerContainerPosition(origin);
        events.clear();
        if (form == 2) {
          c.jump(view);
        } else {
          c.scroll(view, form == 0 ? 0.5f : 0.0f);
          // Two frames of 0.25 s complete the 0.5 s scroll; one is enough when the time is zero.
          frames(form == 0 ? 2 : 1, 0.25f);
        }
        Vec2 expected = c.both;
        // A vertical view only moves in y; the corner and both forms do nothing at all.
        if (direction == Dir::VERTICAL) expected = c.cornerOnly ? origin : Vec2(origin.x, c.both.y);
        EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, expected.x);
        EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, expected.y);
        EXPECT_FALSE(view->isAutoScrolling());
        // A scroll whose destination is the starting point need not report an end, so the check
        // below leaves those cases out.
        const bool moved = !(expected == origin);
        if (form < 2 && moved) {
          EXPECT_EQ(std::count(events.begin(), events.end(), 12), 1);
        }
        scene->removeChild(view);
      }
    }
  }
}

TEST_F(ScrollViewTest, PercentagesReadBackAndAFilledAxisAnswersZero) {
  ProbeScrollView* view = stage(Size(600, 500), Dir::BOTH);
  // Places the container at x -120, 30 percent of 400, and at y -60, since 80 percent down leaves
  // 20 percent of 300. Reading back must undo both directions of counting.
  view->jumpToPercentBothDirection(Vec2(30, 80));
  EXPECT_FLOAT_EQ(view->getScrolledPercentHorizontal(), 30);
  EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 80);
  EXPECT_FLOAT_EQ(view->getScrolledPercentBothDirection().x, 30);
  // The container is exactly as wide as the view: nothing to scroll on x.
  ProbeScrollView* narrow = stage(Size(200, 500));
  // With no distance to scroll, the percentage would be a division by zero, so the answer has to
  // be a plain 0.
  EXPECT_EQ(narrow->getScrolledPercentHorizontal(), 0.0f);
  EXPECT_FLOAT_EQ(narrow->getScrolledPercentVertical(), 0.0f);
  narrow->jumpToBottom();
  EXPECT_FLOAT_EQ(narrow->getScrolledPercentVertical(), 100.0f);
  ProbeScrollView* filled = stage(Size(200, 200));
  EXPECT_EQ(filled->getScrolledPercentVertical(), 0.0f);
  EXPECT_EQ(filled->getScrolledPercentHorizontal(), 0.0f);
}

TEST_F(ScrollViewTest, InnerContainerSizeKeepsTheTopEdgeAndNeverShrinksBelowTheView) {
  ProbeScrollView* view = stage(Size(200, 500));
  // The top edge is aligned at first: 200 - 500 = -300. After the change to 400 the same rule
  // gives -200.
  EXPECT_EQ(view->getInnerContainerPosition().y, -300);
  view->setInnerContainerSize(Size(200, 400));
  EXPECT_EQ(view->getInnerContainerPosition().y, -200) << "top edge stays at the view's top";
  // Both sides are raised to the 200 of the view, which leaves the container no room to move,
  // hence y 0.
  view->setInnerContainerSize(Size(50, 50));
  EXPECT_EQ(view->getInnerContainerSize().width, 200);
  EXPECT_EQ(view->getInnerContainerSize().height, 200);
  EXPECT_EQ(view->getInnerContainerPosition().y, 0);
}

TEST_F(ScrollViewTest, TheContentSizeSwitchMeasuresFromUnscaledSizes) {
  ProbeScrollView* view = stage(Size(200, 300));
  view->getInnerContainer()->setScaleY(2.0f);
  view->setInnerContainerPosition(Vec2(0, -110));  // unscaled top 10 below the view's top
  // Scaled by two, the box is 600 high and reaches up to 490, far above the 200 of the view, so no
  // gap is seen. Unscaled it ends at -110 + 300 = 190.
  EXPECT_EQ(view->outOfBoundary().y, 0.0f) << "the scaled box reaches past the top";
  ui::Widget::setContentSizeInsteadBoundingBox(true);
  // Moving away by a point and back makes the view measure again under the new switch, with the
  // container ending where it was.
  view->setInnerContainerPosition(Vec2(0, -111));
  view->setInnerContainerPosition(Vec2(0, -110));
  EXPECT_FLOAT_EQ(view->outOfBoundary().y, 10.0f);
}

TEST_F(ScrollViewTest, ChildrenLiveInTheInnerContainerAndClonesCopyTheSettings) {
  ProbeScrollView* view = stage(Size(600, 500), Dir::BOTH);
  std::vector<std::string> log;
  ProbeWidget* child = ProbeWidget::make(&log);
  child->setTag(7);
  view->addChild(child);
  // addChild passes the child on to the inner container, so its parent is not the view itself.
  // Counting, lookup by tag and removal through the view must follow the same route.
  EXPECT_EQ(child->getParent(), view->getInnerContainer());
  EXPECT_EQ(view->getChildrenCount(), 1);
  EXPECT_EQ(view->getChildByTag(7), child);
  view->setBounceEnabled(true);
  view->setInnerContainerPosition(Vec2(-50, -60));
  // The cast tells a copied scroll view from a plain widget; the checks then cover settings that
  // differ from a new view's, and the copied child.
  auto* copy = dynamic_cast<ScrollView*>(view->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getDirection(), Dir::BOTH);
  EXPECT_TRUE(copy->isBounceEnabled());
  EXPECT_EQ(copy->getInnerContainerSize().width, 600);
  EXPECT_EQ(copy->getChildrenCount(), 1);
  EXPECT_EQ(copy->getDescription(), "ScrollView");
  view->removeChild(child);
  EXPECT_EQ(view->getChildrenCount(), 0);
}

}  // namespace
}  // namespace gx::test
