// The list view: item margins from the padding, the selection through removals
// and touches, refused settings and indices, the nearest-item search, reaching
// items and magnetic snapping after a fling.
#include <cmath>
#include <string>

#include "ui/LayoutParameter.h"
#include "ui/ListView.h"
#include "ScrollViewFixture.h"

namespace gx::test {
namespace {

using Code = EventTouch::EventCode;
using ui::ListView;
using Dir = ui::ScrollView::Direction;

class ListViewTest : public ScrollViewTest {
 protected:
  // A list of `count` items of 100 x 40 (or 40 x 100 across a horizontal list).
  ListView* list(int count, Dir direction = Dir::VERTICAL) {
    ListView* view = stageView(ListView::create(), Size(200, 200), direction);
    for (int i = 0; i < count; ++i) view->pushBackCustomItem(item());
    // The layout is run at once, so that item positions, margins and the inner size are ready
    // before a test reads them or touches the view.
    view->doLayout();
    return view;
  }
  ProbeWidget* item() {
    ProbeWidget* w = ProbeWidget::make(&log, Size(100, 40));
    w->setTouchEnabled(true);
    return w;
  }
  static ui::Margin margin(ui::Widget* item) { return item->getLayoutParameter()->getMargin(); }
  static void expectMargin(ui::Widget* item, const ui::Margin& expected) {
    const ui::Margin m = margin(item);
    EXPECT_TRUE(m.equals(expected)) << m.left << " " << m.top << " " << m.right << " " << m.bottom;
  }
  // The item's centre in the view's own coordinates.
  static Vec2 centreInView(ListView* view, ui::Widget* item) {
    // Items are placed inside the inner container, which moves as the list scrolls, so its
    // position has to be added.
    return view->getInnerContainerPosition() + ListView::calculateItemPositionWithAnchor(item, Vec2(0.5f, 0.5f));
  }

  std::vector<std::string> log;
};

TEST_F(ListViewTest, PaddingGoesToTheEndsOfTheList) {
  ListView* vertical = list(1);
  vertical->setPadding(5, 7, 11, 13);
  vertical->doLayout();
  // A lone item is both first and last. In the vertical list it gets the top padding 7 but not the
  // bottom 13; in the horizontal one below, the left 5 but not the right 11. The spacing of 3 goes
  // on the left of items after the first, so the last of several carries both 3 and the closing
  // 11.
  expectMargin(vertical->getItem(0), ui::Margin(5, 7, 11, 0));  // the first-item rule wins

  ListView* horizontal = list(1, Dir::HORIZONTAL);
  horizontal->setPadding(5, 7, 11, 13);
  horizontal->setItemsMargin(3);
  horizontal->doLayout();
  expectMargin(horizontal->getItem(0), ui::Margin(5, 7, 0, 13));
  horizontal->pushBackCustomItem(item());
  horizontal->pushBackCustomItem(item());
  horizontal->doLayout();
  expectMargin(horizontal->getItem(1), ui::Margin(3, 7, 0, 13));
  expectMargin(horizontal->getItem(2), ui::Margin(3, 7, 11, 13));
  EXPECT_FLOAT_EQ(horizontal->getInnerContainerSize().width, 3 * 100 + 2 * 3 + 5 + 11);
  // Laid out left to right from the left padding.
  EXPECT_FLOAT_EQ(horizontal->getItem(1)->getLeftBoundary(), 5 + 100 + 3);
}

TEST_F(ListViewTest, RemovalsAndInsertionsKeepTheSelectionOnItsItem) {
  ListView* view = list(4);
  view->setCurSelectedIndex(2);
  // Removing the selected item clears the selection, while removing or inserting before it shifts
  // the index so that the same item stays selected: 2, then 1, then 2 again.
  view->removeItem(2);
  EXPECT_EQ(view->getCurSelectedIndex(), -1);
  view->setCurSelectedIndex(2);
  view->removeItem(0);
  EXPECT_EQ(view->getCurSelectedIndex(), 1);
  view->insertCustomItem(item(), 0);
  EXPECT_EQ(view->getCurSelectedIndex(), 2);
  view->removeAllItems();
  EXPECT_EQ(view->getCurSelectedIndex(), -1);
  EXPECT_TRUE(view->getItems().empty());
}

TEST_F(ListViewTest, RefusedSettingsAndIndicesChangeNothing) {
  ListView* view = list(2);
  view->setScrollDuration(-1);
  EXPECT_EQ(view->getScrollDuration(), 1.0f);
  view->setDirection(static_cast<Dir>(4));
  EXPECT_EQ(view->getDirection(), Dir::VERTICAL);
  EXPECT_EQ(view->getLayoutType(), ui::Layout::Type::VERTICAL);

  ui::Widget* first = view->getItem(0);
  view->insertCustomItem(nullptr, 0);
  // With two items the index 3 is past the end, while 2 appends, as the later insert shows. The
  // item list and the child count are both checked, since a refused insert must not leave the item
  // in one of them.
  view->insertCustomItem(item(), 3);
  view->insertCustomItem(item(), -1);
  view->removeItem(2);
  view->removeItem(-1);
  EXPECT_EQ(view->getItem(2), nullptr);
  EXPECT_EQ(view->getItem(-1), nullptr);
  ASSERT_EQ(view->getItems().size(), 2u);
  EXPECT_EQ(view->getItem(0), first);
  EXPECT_EQ(view->getChildrenCount(), 2);
  view->insertCustomItem(item(), 2);  // the end is a valid place
  EXPECT_EQ(view->getItems().size(), 3u);

  const Vec2 before = view->getInnerContainerPosition();
  view->jumpToItem(3, Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f));
  view->scrollToItem(-1, Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f));
  EXPECT_EQ(view->getInnerContainerPosition(), before);
  EXPECT_FALSE(view->isAutoScrolling());
}

TEST_F(ListViewTest, NamedItemsInViewFollowTheDirection) {
  ListView* vertical = list(10);
  EXPECT_EQ(vertical->getTopmostItemInCurrentView(), vertical->getItem(0));
  // A view 200 high shows five items of 40, so item 4 has its lower edge on the view's lower edge.
  EXPECT_EQ(vertical->getBottommostItemInCurrentView(), vertical->getItem(4));
  EXPECT_EQ(vertical->getLeftmostItemInCurrentView(), nullptr);
  ListView* horizontal = list(10, Dir::HORIZONTAL);
  EXPECT_EQ(horizontal->getTopmostItemInCurrentView(), nullptr);
  EXPECT_EQ(horizontal->getLeftmostItemInCurrentView(), horizontal->getItem(0));
  // Items 0 and 1 have their centres at x = 50 and 150, both 50 away from the view's centre at
  // 100; the tie goes to the lower index.
  EXPECT_EQ(horizontal->getCenterItemInCurrentView(), horizontal->getItem(0));
}

TEST_F(ListViewTest, TheClosestItemSearchAgreesWithAScanAlongTheList) {
  ListView* view = list(10);  // item centres at y = 380 - 40 i
  EXPECT_EQ(stageView(ListView::create(), Size(200, 200), Dir::VERTICAL)
                ->getClosestItemToPosition(Vec2(100, 100), Vec2(0.5f, 0.5f)),
            nullptr);
  for (float y : {1000.0f, 381.0f, 370.0f, 301.0f, 299.0f, 250.0f, 200.0f, 141.0f, 59.0f, 21.0f, -500.0f}) {
    SCOPED_TRACE(y);
    const Vec2 point(100, y);
    ui::Widget* nearest = nullptr;
    float best = 1e9f;
    for (ui::Widget* item : view->getItems()) {
      const float d = point.distance(ListView::calculateItemPositionWithAnchor(item, Vec2(0.5f, 0.5f)));
      if (d < best) {
        best = d;
        nearest = item;
      }
    }
    ui::Widget* found = view->getClosestItemToPosition(point, Vec2(0.5f, 0.5f));
    // Distances are compared and not the items, as y = 200 lies halfway between items 4 and 5, at
    // 220 and 180, and either is right. The first and last values lie beyond the ends of the list,
    // where no item encloses the point.
    EXPECT_FLOAT_EQ(point.distance(ListView::calculateItemPositionWithAnchor(found, Vec2(0.5f, 0.5f))), best)
        << "found " << view->getIndex(found) << ", nearest " << view->getIndex(nearest);
  }
}

TEST_F(ListViewTest, JumpingAndScrollingToAnItemPutItAtTheRatio) {
  ListView* view = list(10);
  view->jumpToItem(5, Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(centreInView(view, view->getItem(5)).y, 100);
  // Item 9 has its top at 40 in the container. To bring that to the view's top at 200 the
  // container would have to go to y = 160, past its limit of 0.
  view->jumpToItem(9, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f));
  EXPECT_EQ(view->getInnerContainerPosition().y, 0) << "held inside the boundaries";
  view->scrollToItem(2, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), 0.5f);
  frames(2, 0.25f);
  EXPECT_FLOAT_EQ(view->getItem(2)->getTopBoundary() + view->getInnerContainerPosition().y, 200);
}

TEST_F(ListViewTest, MagneticCentreSnapsTheNearestItemAfterAFling) {
  struct Case {
    const char* name;
    bool allowedOutOfBoundary;
    bool fromBottom;
    float fingerStep;  // per sample; two samples 50 ms apart
    int expectedItem;  // -1: whichever is nearest
  };
  // The 30 items are 1200 high together. Item 0 has its centre at 1180, so centring it needs the
  // container at y = -1080, past its limit of 200 - 1200 = -1000; item 29, with its centre at 20,
  // needs 80, past 0. The last two cases therefore depend on the out-of-boundary setting.
  const std::vector<Case> cases = {
      {"inside the list", false, false, 10, -1},
      {"past the first item", true, false, -10, 0},
      {"past the last item", true, true, 10, 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListView* view = list(30);
    view->setMagneticAllowedOutOfBoundary(c.allowedOutOfBoundary);
    view->setMagneticType(ListView::MagneticType::CENTER);
    frames(80);  // the snap the setting starts
    if (c.fromBottom) view->jumpToBottom();
    const float startY = 150;
    touch(Code::BEGAN, 150, startY);
    // The clock is moved by hand so that the fling's speed is fixed: 10 units in 50 ms are 200
    // units a second.
    clockNow += 50;
    touch(Code::MOVED, 150, startY + c.fingerStep);
    clockNow += 50;
    touch(Code::MOVED, 150, startY + 2 * c.fingerStep);
    touch(Code::ENDED, 150, startY + 2 * c.fingerStep);
    ASSERT_TRUE(view->isAutoScrolling());
    frames(200);
    ASSERT_FALSE(view->isAutoScrolling());
    ui::Widget* centred = view->getCenterItemInCurrentView();
    if (c.expectedItem >= 0) {
      EXPECT_EQ(view->getIndex(centred), c.expectedItem);
    }
    EXPECT_NEAR(centreInView(view, centred).y, 100, 1e-3);
    // The next case touches the same place, so the old view must be gone by then.
    scene->removeChild(view);
  }
}

TEST_F(ListViewTest, TouchingAnItemSelectsItAndRaisesStartThenEnd) {
  ListView* view = list(3);
  std::vector<std::string> raised;
  view->addEventListener([&raised](Ref*, ListView::EventType type) {
    raised.push_back("list" + std::to_string(static_cast<int>(type)));
  });
  view->addGenericEventListener([&raised](Ref*, int code) { raised.push_back("generic" + std::to_string(code)); });
  // Item 1 spans y 120 to 160 of the view: world 180 to 220.
  touch(Code::BEGAN, 150, 200);
  EXPECT_EQ(view->getCurSelectedIndex(), 1);
  touch(Code::ENDED, 150, 200);
  // Type 0 is raised when the touch begins and 1 when it ends, the list's own listener before the
  // generic one. Setting the index in code, further down, raises just the end pair.
  EXPECT_EQ(raised, (std::vector<std::string>{"list0", "generic0", "list1", "generic1"}));
  EXPECT_EQ(log.back(), "click");
  raised.clear();
  view->setCurSelectedIndex(2);
  EXPECT_EQ(raised, (std::vector<std::string>{"list1", "generic1"}));
}

TEST_F(ListViewTest, ClonesCarryTheItemsAndTheArrangement) {
  ListView* view = list(3, Dir::HORIZONTAL);
  view->setItemsMargin(6);
  view->setGravity(ListView::Gravity::TOP);
  auto* copy = dynamic_cast<ListView*>(view->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getDescription(), "ListView");
  EXPECT_EQ(copy->getItems().size(), 3u);
  // Items are also children, so a clone that copied the children and then added the items again
  // would count six here.
  EXPECT_EQ(copy->getChildrenCount(), 3);
  EXPECT_EQ(copy->getDirection(), Dir::HORIZONTAL);
  EXPECT_EQ(copy->getItemsMargin(), 6);
  EXPECT_EQ(copy->getGravity(), ListView::Gravity::TOP);
}

}  // namespace
}  // namespace gx::test
