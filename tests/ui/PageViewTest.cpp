// The page view: clamping at the first and last page, the snap or turn on release
// with its one turning event, the custom threshold, the take-over of a child's
// touch, the index clamp after removal, the page rules and cloning.
#include <vector>

#include "WidgetFixture.h"
#include "base/ObjectFactory.h"
#include "ui/Layout.h"
#include "ui/PageView.h"

namespace gx::test {
namespace {

using ui::Layout;
using ui::PageView;

// A 200 x 100 view at world (100, 100) with `count` pages, recording turning events.
class PageViewTest : public WidgetTest {
 protected:
  // runScene() follows the base set-up, and the scene it returns is kept so that stage() can add
  // views to it and tests can remove them again.
  void SetUp() override {
    WidgetTest::SetUp();
    scene = runScene();
  }
  // The view covers world x 100 to 300 and y 100 to 200, the range the touch points are picked
  // from. Views staged in one test share the turns list, so a test that counts events clears it
  // first. The closing frame lays the pages out before their positions are read.
  PageView* stage(int count, PageView::Direction direction = PageView::Direction::HORIZONTAL) {
    PageView* view = PageView::create();
    view->setClippingEnabled(false);  // this director has no renderer for a clipping pass
    view->setDirection(direction);
    view->setContentSize(Size(200, 100));
    view->setPosition(Vec2(100, 100));
    for (int i = 0; i < count; ++i) view->addPage(Layout::create());
    view->addEventListener([this](Ref*, PageView::EventType type) { turns.push_back(static_cast<int>(type)); });
    scene->addChild(view);
    frames(1);
    return view;
  }
  // With the default step three frames make 0.15 s and five make 0.25 s, which lets a test stop
  // just short of the 0.2 s page move or run past it.
  void frames(int count, float dt = 0.05f) {
    for (int i = 0; i < count; ++i) director()->mainLoop(dt);
  }
  // A finger dragged along a path of world points, lifted at the last one.
  void drag(std::initializer_list<Vec2> path, bool lift = true) {
    // A null last marks the first point, which is sent as BEGAN; the others are sent as MOVED. The
    // path needs at least one point when lift is true, because last is dereferenced for the ENDED
    // touch.
    const Vec2* last = nullptr;
    for (const Vec2& p : path) {
      touch(last ? EventTouch::EventCode::MOVED : EventTouch::EventCode::BEGAN, p.x, p.y);
      last = &p;
    }
    if (lift) touch(EventTouch::EventCode::ENDED, last->x, last->y);
  }
  float pageX(PageView* view, int index) { return view->getPage(index)->getPosition().x; }
  float pageY(PageView* view, int index) { return view->getPage(index)->getPosition().y; }

  Scene* scene = nullptr;
  std::vector<int> turns;
};

// Each drag keeps the finger down while positions are read, since a release would start the snap
// and hide a clamping error. The 50 points to the right here would put page 0 at x 50 without the
// clamp.
TEST_F(PageViewTest, EndPagesCannotBeDraggedPastTheEdges) {
  PageView* view = stage(3);
  drag({{150, 150}, {180, 150}, {200, 150}}, false);
  EXPECT_FLOAT_EQ(pageX(view, 0), 0.0f) << "the first page left the left edge";
  touch(EventTouch::EventCode::ENDED, 200, 150);
  view->setCurPageIndex(2);
  frames(1);
  EXPECT_FLOAT_EQ(pageX(view, 2), 0.0f);
  // A drag of 50 points to the left at the last page. Page 1 must stay exactly one view width
  // away, at -200, so the row as a whole is held and not just the last page.
  drag({{250, 150}, {220, 150}, {200, 150}}, false);
  EXPECT_FLOAT_EQ(pageX(view, 2), 0.0f) << "the last page left the right edge";
  EXPECT_FLOAT_EQ(pageX(view, 1), -200.0f);
  touch(EventTouch::EventCode::ENDED, 200, 150);

  // The first view is still in the scene, so this one is moved up to keep the two from sharing
  // touch points.
  PageView* stacked = stage(3, PageView::Direction::VERTICAL);
  stacked->setPosition(Vec2(100, 210));  // world y 210 to 310, above the first view
  frames(1);
  EXPECT_FLOAT_EQ(pageY(stacked, 1), -100.0f) << "later pages lie below";
  drag({{200, 280}, {200, 260}}, false);
  EXPECT_FLOAT_EQ(pageY(stacked, 0), 0.0f) << "the first page went below the top";
  touch(EventTouch::EventCode::ENDED, 200, 260);
  stacked->setCurPageIndex(2);
  frames(1);
  drag({{200, 240}, {200, 270}}, false);
  EXPECT_FLOAT_EQ(pageY(stacked, 2), 0.0f) << "the last page went above the bottom";
  touch(EventTouch::EventCode::ENDED, 200, 270);
}

// The index changes at the release, while the pages are still moving; the event follows when the
// move ends. A snap back to the same page sends that event too, as the 80 point case shows.
TEST_F(PageViewTest, ReleaseTurnsPastTheThresholdAndSnapsBackBeforeIt) {
  struct Case {
    float dragged;
    bool custom;
    int64_t page;
  };
  // On a 200 wide view 120 points turn the page and 80 do not. With the custom threshold of 50, a
  // drag of 60 is enough.
  const Case cases[] = {{120, false, 1}, {80, false, 0}, {60, true, 1}};
  for (const Case& c : cases) {
    PageView* view = stage(3);
    if (c.custom) view->setCustomScrollThreshold(50);
    drag({{280, 150}, {280 - c.dragged / 2, 150}, {280 - c.dragged, 150}});
    EXPECT_TRUE(view->isAutoScrolling());
    EXPECT_EQ(view->getCurPageIndex(), c.page) << "dragged " << c.dragged;
    turns.clear();
    frames(3);
    EXPECT_TRUE(turns.empty()) << "a turning event before the move ended";
    frames(2);  // 0.2 s in fixed steps, and one more for rounding
    EXPECT_EQ(turns, (std::vector<int>{0})) << "dragged " << c.dragged;
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_NEAR(pageX(view, static_cast<int>(c.page)), 0.0f, 1e-3f);
    frames(2);
    EXPECT_EQ(turns.size(), 1u);
    // The next case stages its view at the same place, so this one must not be left there to take
    // its touches.
    scene->removeChild(view);
  }
}

TEST_F(PageViewTest, ChildTouchIsTakenOverOnlyPastFivePoints) {
  std::vector<std::string> log;
  PageView* view = stage(2);
  auto* button = ProbeWidget::make(&log, Size(80, 40));
  button->setTouchEnabled(true);
  button->setPosition(Vec2(100, 50));  // world (200, 150)
  view->getPage(0)->addChild(button);
  frames(1);
  // Touch points come back through the view's scale: stay clear of exactly 5.
  drag({{200, 150}, {197, 150}, {195.5f, 150}}, false);
  EXPECT_TRUE(button->isHighlighted());
  EXPECT_FLOAT_EQ(pageX(view, 0), 0.0f);
  // The finger is now 7 points from its start, past the limit, and the button loses its highlight.
  // The page moves by the last step alone, 193 - 195.5 = -2.5; the earlier 4.5 points are not made
  // up.
  touch(EventTouch::EventCode::MOVED, 193, 150);
  EXPECT_FALSE(button->isHighlighted());
  EXPECT_NEAR(pageX(view, 0), -2.5f, 1e-3f);
  touch(EventTouch::EventCode::ENDED, 193, 150);
  EXPECT_TRUE(view->isAutoScrolling()) << "the release snaps back";
  EXPECT_EQ(view->getCurPageIndex(), 0);
}

TEST_F(PageViewTest, RemovingTheCurrentLastPageClampsAtTheNextLayout) {
  PageView* view = stage(3);
  view->setCurPageIndex(2);
  frames(1);
  // Removing page 2 while the view scrolls to page 1 leaves the index at the target, 1.
  view->scrollToPage(1);
  EXPECT_TRUE(view->isAutoScrolling());
  view->removePageAtIndex(2);
  EXPECT_EQ(view->getCurPageIndex(), 1);
  view->setCurPageIndex(1);
  view->removePage(view->getPage(1));
  EXPECT_EQ(view->getCurPageIndex(), 1) << "corrected only at the next layout";
  turns.clear();
  frames(1);
  EXPECT_EQ(view->getCurPageIndex(), 0);
  EXPECT_FALSE(view->isAutoScrolling());
  // Six frames are 0.3 s, longer than a whole move, so a late event would have arrived by now.
  frames(6);
  EXPECT_TRUE(turns.empty()) << "a stopped move sent an event";
  view->removeAllPages();
  frames(1);
  EXPECT_EQ(view->getCurPageIndex(), -1);
}

TEST_F(PageViewTest, PageRules) {
  PageView* view = stage(0);
  EXPECT_EQ(view->getCurPageIndex(), -1);
  Layout* a = Layout::create();
  Layout* b = Layout::create();
  Layout* c = Layout::create();
  view->insertPage(nullptr, 0);
  view->insertPage(a, -1);
  EXPECT_TRUE(view->getPages().empty());
  // The first page to arrive lifts the index from -1 to 0. From here the order grows from {a} to
  // {b, a}, the two repeats change nothing, and c at 1 gives {b, c, a}.
  view->insertPage(a, 5);  // past the end appends
  EXPECT_EQ(view->getCurPageIndex(), 0);
  view->insertPage(b, 0);
  view->insertPage(a, 0);  // already present
  view->addPage(b);
  view->insertPage(c, 1);
  EXPECT_EQ(view->getPages(), (std::vector<Layout*>{b, c, a}));
  EXPECT_EQ(c->getParent(), view);

  std::vector<std::string> log;
  // A null widget and a negative index are refused even when a page may be created; index 7 is
  // refused because creation is off.
  view->addWidgetToPage(nullptr, 0, true);
  view->addWidgetToPage(ProbeWidget::make(&log), -1, true);
  view->addWidgetToPage(ProbeWidget::make(&log), 7, false);
  EXPECT_EQ(view->getPages().size(), 3u);
  ui::Widget* onC = ProbeWidget::make(&log);
  view->addWidgetToPage(onC, 1, false);
  EXPECT_EQ(onC->getParent(), c);
  ui::Widget* onNew = ProbeWidget::make(&log);
  // With creation on, index 7 appends a single page at index 3 rather than filling the gap, and
  // the page takes the view's size at once, with no frame in between.
  view->addWidgetToPage(onNew, 7, true);
  ASSERT_EQ(view->getPages().size(), 4u);
  EXPECT_EQ(onNew->getParent(), view->getPage(3));
  EXPECT_EQ(view->getPage(3)->getContentSize(), Size(200, 100));
  EXPECT_EQ(view->getPage(4), nullptr);
  EXPECT_EQ(view->getPage(-1), nullptr);
}

TEST_F(PageViewTest, LayoutTypeDescriptionFactoryAndClone) {
  PageView* view = stage(2, PageView::Direction::VERTICAL);
  view->setLayoutType(Layout::Type::VERTICAL);
  EXPECT_EQ(view->getLayoutType(), Layout::Type::ABSOLUTE);
  EXPECT_EQ(view->getDescription(), "PageView");
  // A fresh view is asked because stage() switches clipping off.
  EXPECT_TRUE(PageView::create()->isClippingEnabled());
  EXPECT_NE(dynamic_cast<PageView*>(ObjectFactory::getInstance()->createObject("PageView")), nullptr);

  view->setCustomScrollThreshold(33);
  auto* copy = dynamic_cast<PageView*>(view->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getPages().size(), 2u);
  EXPECT_NE(copy->getPage(0), view->getPage(0));
  EXPECT_EQ(copy->getDirection(), PageView::Direction::VERTICAL);
  EXPECT_TRUE(copy->isUsingCustomScrollThreshold());
  EXPECT_FLOAT_EQ(copy->getCustomScrollThreshold(), 33.0f);
}

}  // namespace
}  // namespace gx::test
