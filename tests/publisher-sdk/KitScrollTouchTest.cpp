// Touches that start on a control inside scroll views, and the screen that
// follows the size of the picture the kit is drawn into.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "KitTestSupport.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/ScrollView.h"

namespace vx::test {
namespace {

using kit::Point;
using kit::Rect;
using kit::Size;

// A button whose taps and cancels are counted.
struct CountedButton {
  std::shared_ptr<kit::Button> button;
  int taps = 0, cancels = 0;
  CountedButton(kit::View& parent, Rect frame) : button(std::make_shared<kit::Button>(frame)) {
    parent.addSubview(button);
    button->addTarget(kit::ControlEvent::kTouchUpInside, [this](kit::Control&) { ++taps; });
    button->addTarget(kit::ControlEvent::kTouchCancel, [this](kit::Control&) { ++cancels; });
  }
};

// A list that scrolls up and down, 200 × 100 points over 400 of content, with
// a full-width button on it, inside a pager of two 200-point pages.
class KitScrollTouchTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    pager = add<kit::ScrollView>(game(), Rect(0, 0, 200, 100));
    pager->setContentSize({400, 100});
    pager->setPagingEnabled(true);
    pager->setBounces(false);
    list = add<kit::ScrollView>(*pager, Rect(0, 0, 200, 100));
    list->setContentSize({200, 400});
    row = std::make_unique<CountedButton>(*list, Rect(0, 20, 200, 40));
  }
  // Down at the first point, through the others; the offsets before the lift.
  std::uint64_t press(const std::vector<Point>& path) {
    std::uint64_t id = ui().touchDown(path.front());
    for (std::size_t i = 1; i < path.size(); ++i) ui().touchMove(id, path[i]);
    return id;
  }

  std::shared_ptr<kit::ScrollView> pager, list;
  std::unique_ptr<CountedButton> row;
};

TEST_F(KitScrollTouchTest, ADragFromAButtonScrollsTheScrollViewThatMovesThatWayAndTheButtonNeverTaps) {
  struct Case {
    const char* what;
    std::vector<Point> path;  // down, moves; lifted at the last point
    Point list, pager;        // offsets before the lift
    int taps, cancels;
  } cases[] = {
      {"a tap", {{100, 40}}, {0, 0}, {0, 0}, 1, 0},
      {"a finger that strays less than the threshold", {{100, 40}, {104, 46}}, {0, 0}, {0, 0}, 1, 0},
      // The content follows the finger from where it came down.
      {"up: the list", {{100, 40}, {100, 30}, {100, 5}}, {0, 35}, {0, 0}, 0, 1},
      {"left: the pager, the list cannot move sideways", {{150, 40}, {130, 41}, {90, 42}}, {0, 0}, {60, 0}, 0, 1},
      {"diagonally: the innermost that moves either way", {{150, 40}, {138, 28}}, {12, 12}, {0, 0}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    row->taps = row->cancels = 0;
    list->setContentOffset({0, 0});
    pager->setContentOffset({0, 0});
    const std::uint64_t id = press(c.path);
    EXPECT_EQ(list->contentOffset().y, c.list.y);
    EXPECT_EQ(pager->contentOffset().x, c.pager.x);
    if (c.cancels) {
      EXPECT_FALSE(row->button->isHighlighted());
    }
    ui().touchUp(id, c.path.back());
    EXPECT_EQ(row->taps, c.taps);
    EXPECT_EQ(row->cancels, c.cancels);
  }
  // The pager's page settles where the drag left it; back to the start, where it began.
  EXPECT_EQ(pager->contentOffset(), (Point{0, 0}));
}

TEST_F(KitScrollTouchTest, AScrollViewThatMayNotCancelLeavesTheTouchToTheButtonAndTheOneOutsideTakesIt) {
  list->setCanCancelContentTouches(false);
  std::uint64_t id = press({{100, 40}, {100, 20}, {100, 0}});
  EXPECT_EQ(list->contentOffset(), (Point{0, 0}));
  EXPECT_FALSE(row->button->isHighlighted());  // outside the button now
  ui().touchUp(id, {100, 0});
  EXPECT_EQ(row->taps, 0);
  EXPECT_EQ(row->cancels, 0);
  // Sideways the pager still may: it takes the touch.
  id = press({{150, 40}, {100, 40}});
  EXPECT_EQ(pager->contentOffset().x, 50);
  ui().touchUp(id, {100, 40});
  EXPECT_EQ(row->cancels, 1);

  // A scroll view that keeps its hands off one kind of content.
  struct Picky : kit::ScrollView {
    using kit::ScrollView::ScrollView;
    kit::View* spared = nullptr;
    bool touchesShouldCancelInContentView(kit::View& view) override { return &view != spared; }
  };
  auto picky = add<Picky>(game(), Rect(0, 200, 200, 100));
  picky->setContentSize({200, 400});
  CountedButton spared(*picky, Rect(0, 0, 200, 40)), other(*picky, Rect(0, 50, 200, 40));
  picky->spared = spared.button.get();
  id = press({{100, 220}, {100, 200}});
  EXPECT_EQ(picky->contentOffset().y, 0);
  ui().touchUp(id, {100, 200});
  id = press({{100, 270}, {100, 250}});
  EXPECT_EQ(picky->contentOffset().y, 20);
  ui().touchUp(id, {100, 250});
  EXPECT_EQ(spared.cancels + other.cancels, 1);
  EXPECT_EQ(other.cancels, 1);
}

// The button's cancel and the scroll view's own report may close the screen
// that holds them: the drag goes on, or ends, without them.
TEST_F(KitScrollTouchTest, ACancelOrADragStartThatRemovesTheScreenEndsTheTouchCleanly) {
  row->button->addTarget(kit::ControlEvent::kTouchCancel, [this](kit::Control&) {
    pager->removeFromSuperview();
    pager.reset();
    list.reset();
  });
  std::uint64_t id = press({{100, 40}, {100, 20}, {100, 10}});
  ui().touchUp(id, {100, 0});
  EXPECT_EQ(row->cancels, 1);

  auto other = add<kit::ScrollView>(game(), Rect(0, 0, 200, 100));
  other->setContentSize({200, 400});
  CountedButton button(*other, Rect(0, 20, 200, 40));
  std::weak_ptr<kit::View> gone = other;
  other->delegate.willBeginDragging = [&other](kit::ScrollView& scroll) {
    scroll.removeFromSuperview();
    other.reset();
  };
  id = press({{100, 40}, {100, 20}, {100, 10}});
  ui().touchUp(id, {100, 0});
  EXPECT_TRUE(gone.expired());
  EXPECT_EQ(button.taps, 0);
}

TEST_F(KitTest, SubviewsFollowTheirSuperviewsSizeByTheirMasks) {
  auto parent = add<kit::View>(game(), Rect(0, 0, 300, 200));
  struct Case {
    unsigned mask;
    Rect before, after;  // the parent grows from 300 × 200 to 420 × 260
  } cases[] = {
      {kit::kAutoresizeNone, {10, 10, 50, 50}, {10, 10, 50, 50}},
      {kit::kFlexibleSize, {0, 0, 300, 200}, {0, 0, 420, 260}},
      // Centred stays centred; margins share in proportion.
      {kit::kFlexibleMargins, {100, 50, 100, 100}, {160, 80, 100, 100}},
      {kit::kFlexibleLeftMargin | kit::kFlexibleTopMargin, {250, 150, 50, 50}, {370, 210, 50, 50}},
      {kit::kFlexibleWidth, {10, 10, 280, 40}, {10, 10, 400, 40}},
      // A third stays a third.
      {kit::kFlexibleLeftMargin | kit::kFlexibleWidth | kit::kFlexibleRightMargin, {100, 0, 100, 10},
       {140, 0, 140, 10}},
  };
  std::vector<std::shared_ptr<kit::View>> children;
  for (const Case& c : cases) {
    children.push_back(add<kit::View>(*parent, c.before));
    children.back()->setAutoresizingMask(c.mask);
  }
  parent->setFrame(Rect(0, 0, 420, 260));
  for (std::size_t i = 0; i < children.size(); ++i) EXPECT_EQ(children[i]->frame(), cases[i].after) << i;
  // And back again.
  parent->setFrame(Rect(0, 0, 300, 200));
  for (std::size_t i = 0; i < children.size(); ++i) EXPECT_EQ(children[i]->frame(), cases[i].before) << i;
}

TEST_F(KitTest, TheScreenFitsThePictureItIsDrawnInto) {
  // The default phone: 568 × 320 points at scale 2.
  auto sdk = std::make_shared<kit::Window>(game().bounds());
  sdk->makeKeyAndVisible();
  auto panel = add<kit::View>(*sdk, Rect(134, 60, 300, 200));
  panel->setAutoresizingMask(kit::kFlexibleMargins);
  auto small = std::make_shared<kit::Window>(Rect(0, 0, 100, 100));
  small->show();
  struct Case {
    double w, h;
    Size points;
    double scale;
  } cases[] = {
      {1136, 640, {568, 320}, 2},
      {800, 450, {800 / 1.40625, 320}, 1.40625},
      {1600, 900, {1600 / 2.8125, 320}, 2.8125},
      {1270, 700, {1270 / 2.1875, 320}, 2.1875},
      {1136, 1136, {568, 568}, 2},  // taller: the width fits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    ui().fitScreenTo(c.w, c.h);
    EXPECT_NEAR(ui().profile().screenPoints.width, c.points.width, 1e-9);
    EXPECT_NEAR(ui().profile().screenPoints.height, c.points.height, 1e-9);
    EXPECT_DOUBLE_EQ(ui().profile().scale, c.scale);
    // The full-screen windows fill it and their panel stays in the middle.
    EXPECT_EQ(game().bounds().size, ui().profile().screenPoints);
    EXPECT_EQ(sdk->bounds().size, ui().profile().screenPoints);
    EXPECT_NEAR(panel->center().x, c.points.width / 2, 1e-9);
    EXPECT_NEAR(panel->center().y, c.points.height / 2, 1e-9);
    EXPECT_EQ(small->frame(), Rect(0, 0, 100, 100));
  }
  EXPECT_FALSE(ui().fitScreenTo(1136, 1136)) << "nothing changed";
  EXPECT_FALSE(ui().fitScreenTo(0, 640));
  EXPECT_FALSE(ui().fitScreenTo(-1, std::nan("")));
  EXPECT_EQ(ui().profile().screenPoints, (Size{568, 568}));
  sdk->hide();
  small->hide();
}

}  // namespace
}  // namespace vx::test
