/*
 * Drives pull-down headers and end-of-list footers on a table view and checks when their action
 * runs, what they do to the offset and insets, and what still refers to them afterwards. The
 * fixture builds a fresh table for each test; a test attaches a control, then drags with ui() or
 * moves the offset from code, and reads a counter that the action increments. A control that is
 * refreshing must be ended before it can fire again, so the tests end one cycle before they expect
 * the next.
 */
#include <gtest/gtest.h>

#include <memory>

#include "KitTestSupport.h"
#include "publisher-sdk/platform/kit/RefreshControl.h"
#include "publisher-sdk/platform/kit/TableView.h"

namespace vx::test {
namespace {

using kit::RefreshState;

// A 320-point table of 20 rows of 44 points on the game's window.
class KitRefreshTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    table = add<kit::TableView>(game(), kit::Rect(0, 0, 320, 320));
    table->registerCell("row", [] { return std::make_shared<kit::TableViewCell>(); });
    // Reads rows at call time, so a test changes the field and then calls reloadData() to resize
    // the content.
    table->dataSource.numberOfRows = [this](kit::TableView&, int) { return rows; };
    table->dataSource.cellForRow = [](kit::TableView& t, kit::IndexPath) { return t.dequeueReusableCell("row"); };
    table->reloadData();
  }
  // Looks at direct subviews by dynamic type, so headers and footers both count, and one left
  // behind by a replacement would show.
  int countControls() const {
    int n = 0;
    for (const auto& v : table->subviews()) n += dynamic_cast<kit::RefreshControl*>(v.get()) != nullptr;
    return n;
  }
  void scrollToEnd() { table->setContentOffset(table->maxOffset()); }

  int rows = 20;
  std::shared_ptr<kit::TableView> table;
};

TEST_F(KitRefreshTest, APullPastTheHeaderRefreshesOnceUntilEnded) {
  auto header = std::make_shared<kit::RefreshHeader>();
  int pulls = 0;
  header->setRefreshingAction([&] { ++pulls; });
  header->setStateLabelHidden(true);
  header->setAccessibilityIdentifier("refresh_header");
  table->setRefreshHeader(header);
  EXPECT_EQ(header->frame(), kit::Rect(0, -kit::RefreshHeader::kHeight, 320, kit::RefreshHeader::kHeight));

  // A short pull springs back without refreshing.
  ui().drag({{160, 100}, {160, 130}, {160, 130}});
  EXPECT_EQ(pulls, 0);
  EXPECT_EQ(header->state(), RefreshState::kIdle);
  EXPECT_EQ(table->contentOffset().y, 0);

  // The finger travels 100 points here against 30 above, enough to fire, and the action has run by
  // the time drag() returns.
  ui().drag({{160, 100}, {160, 180}, {160, 200}});
  EXPECT_EQ(pulls, 1);
  EXPECT_TRUE(header->isRefreshing());
  EXPECT_EQ(table->contentOffset().y, -kit::RefreshHeader::kHeight);  // held open

  // Pulling again while refreshing, or starting from code, runs nothing more.
  ui().drag({{160, 100}, {160, 200}, {160, 220}});
  header->beginRefreshing();
  EXPECT_EQ(pulls, 1);

  // Ending takes effect at once: state, inset and offset are checked without advancing the clock.
  // The hidden label and the identifier must outlast the cycle.
  header->endRefreshing();
  EXPECT_EQ(header->state(), RefreshState::kIdle);
  EXPECT_EQ(table->contentInset().top, 0);
  EXPECT_EQ(table->contentOffset().y, 0);
  EXPECT_TRUE(header->isStateLabelHidden());
  EXPECT_EQ(table->refreshHeader()->accessibilityIdentifier(), "refresh_header");

  // Started from code it shows itself and runs the action.
  header->beginRefreshing();
  EXPECT_EQ(pulls, 2);
  EXPECT_EQ(table->contentOffset().y, -kit::RefreshHeader::kHeight);
}

TEST_F(KitRefreshTest, TheFooterTriggersAtTheEndAndStaysQuietWithoutMoreData) {
  auto footer = std::make_shared<kit::RefreshFooter>();
  int loads = 0;
  footer->setRefreshingAction([&] { ++loads; });
  footer->setTitle(RefreshState::kNoMoreData, "已全部加载完毕");
  footer->setAccessibilityIdentifier("refresh_footer");
  table->setRefreshFooter(footer);
  EXPECT_EQ(footer->frame().minY(), 20 * 44);
  EXPECT_EQ(footer->stateLabel().frame(), footer->bounds()) << "the state text fills the footer";

  // Offset 300 shows content from 300 to 620, while the 20 rows end at 880.
  table->setContentOffset({0, 300});
  EXPECT_EQ(loads, 0);  // the end is not in view yet
  scrollToEnd();
  EXPECT_EQ(loads, 1);
  table->setContentOffset({0, table->maxOffset().y - 1});
  scrollToEnd();
  EXPECT_EQ(loads, 1);  // still refreshing

  // The next page arrives: the footer moves below the new rows.
  rows = 40;
  // Reloading first makes the rows 40 × 44 = 1760 points tall before the refresh ends, so the old
  // offset is no longer near the end.
  table->reloadData();
  footer->endRefreshing();
  EXPECT_EQ(footer->frame().minY(), 40 * 44);
  scrollToEnd();
  EXPECT_EQ(loads, 2);

  footer->endRefreshingWithNoMoreData();
  EXPECT_EQ(footer->stateLabel().text(), "已全部加载完毕");
  // Going back to the top makes the next scrollToEnd() a real arrival, so an unchanged count comes
  // from the state and not from an unmoved offset.
  table->setContentOffset({0, 0});
  scrollToEnd();
  footer->beginRefreshing();
  EXPECT_EQ(loads, 2);

  footer->resetNoMoreData();
  EXPECT_EQ(footer->state(), RefreshState::kIdle);
  table->setContentOffset({0, 0});
  scrollToEnd();
  EXPECT_EQ(loads, 3);
}

// Three rows take 3 × 44 = 132 points of a 320-point table, so everything fits: moving the offset
// from code loads nothing, and the upward drag does.
TEST_F(KitRefreshTest, AShortListLoadsMoreWhenDraggedUp) {
  rows = 3;
  table->reloadData();
  auto footer = std::make_shared<kit::RefreshFooter>();
  int loads = 0;
  footer->setRefreshingAction([&] { ++loads; });
  table->setRefreshFooter(footer);
  table->setContentOffset({0, 10});
  EXPECT_EQ(loads, 0);  // no end to reach by scrolling
  ui().drag({{160, 200}, {160, 150}, {160, 140}});
  EXPECT_EQ(loads, 1);
}

TEST_F(KitRefreshTest, SettingAControlAgainKeepsOne) {
  auto first = std::make_shared<kit::RefreshFooter>();
  table->setRefreshFooter(first);
  table->setRefreshFooter(first);
  auto second = std::make_shared<kit::RefreshFooter>();
  table->setRefreshFooter(second);
  EXPECT_EQ(countControls(), 1);
  EXPECT_EQ(first->superview(), nullptr);
  // Three calls set a footer, yet the inset is one footer height: neither the repeat nor the
  // replacement may add to it.
  EXPECT_EQ(table->contentInset().bottom, kit::RefreshFooter::kHeight);

  // A header moved to another scroll view leaves the first one.
  auto header = std::make_shared<kit::RefreshHeader>();
  table->setRefreshHeader(header);
  auto other = add<kit::ScrollView>(game(), kit::Rect(0, 0, 320, 320));
  other->setRefreshHeader(header);
  EXPECT_EQ(table->refreshHeader(), nullptr);
  EXPECT_EQ(countControls(), 1);

  table->setRefreshFooter(nullptr);
  EXPECT_EQ(countControls(), 0);
  EXPECT_EQ(table->contentInset().bottom, 0);
  // A control whose scroll view is gone ignores calls.
  other->removeFromSuperview();
  other.reset();
  header->beginRefreshing();
  header->endRefreshing();
}

TEST_F(KitRefreshTest, AnActionThatLetsTheTableGoDuringTheDragIsSafe) {
  auto header = std::make_shared<kit::RefreshHeader>();
  // Watches the table without keeping it alive. The action drops the view tree's reference and
  // then the fixture's, so expiry shows that nothing in the touch handling held on past the drag.
  std::weak_ptr<kit::TableView> weak = table;
  int pulls = 0;
  header->setRefreshingAction([&] {
    ++pulls;
    table->removeFromSuperview();
    table.reset();
  });
  table->setRefreshHeader(header);
  // The drag starts on a cell: the table hears it only through the cell.
  ui().drag({{160, 100}, {160, 180}, {160, 200}});
  EXPECT_EQ(pulls, 1);
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(header->superview(), nullptr);
}

TEST_F(KitRefreshTest, AControlTakenOutOfItsViewStillMovesWhole) {
  auto header = std::make_shared<kit::RefreshHeader>();
  int pulls = 0;
  header->setRefreshingAction([&] { ++pulls; });
  table->setRefreshHeader(header);
  header->removeFromSuperview();  // a screen clearing the table's subviews
  auto other = add<kit::TableView>(game(), kit::Rect(0, 0, 320, 320));
  other->setRefreshHeader(header);
  // The old table must forget a header that was detached without its setter, and destroying that
  // table must not unhook the header from its new one.
  EXPECT_EQ(table->refreshHeader(), nullptr);
  table->removeFromSuperview();
  table.reset();
  ui().drag({{160, 100}, {160, 180}, {160, 200}});
  EXPECT_EQ(pulls, 1);
  EXPECT_EQ(other->refreshHeader(), header.get());
}

}  // namespace
}  // namespace vx::test
