#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KitTestSupport.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/CollectionView.h"
#include "publisher-sdk/platform/kit/TableView.h"

namespace vx::test {
namespace {

using kit::IndexPath;
using kit::Rect;

// A table whose data source counts what it was asked for.
struct CountingTable {
  std::shared_ptr<kit::TableView> table = std::make_shared<kit::TableView>(Rect(0, 0, 320, 320));
  std::vector<IndexPath> asked;
  std::vector<double> heights;  // per row of section 0; empty: the fixed height
  int rows = 1000;

  CountingTable() {
    table->registerCell("row", [] { return std::make_shared<kit::TableViewCell>(); });
    table->dataSource.numberOfRows = [this](kit::TableView&, int) { return rows; };
    table->dataSource.cellForRow = [this](kit::TableView& t, IndexPath p) {
      asked.push_back(p);
      return t.dequeueReusableCell("row");
    };
  }
  void useHeights() {
    table->delegate.heightForRow = [this](kit::TableView&, IndexPath p) { return heights[p.row]; };
  }
};

TEST(KitTable, AsksOnlyForVisibleRowsAndReusesCellsWhileScrolling) {
  CountingTable t;
  t.table->reloadData();
  // 320 / 44 → rows 0..7 meet the view.
  ASSERT_EQ(t.asked.size(), 8u);
  EXPECT_EQ(t.asked.back(), (IndexPath{0, 7}));
  EXPECT_DOUBLE_EQ(t.table->contentSize().height, 44000);

  const std::size_t fit = 320 / 44 + 1;  // rows a view can show at once, partly cut
  for (double y = 0; y <= 44000 - 320; y += 7) {
    t.table->setContentOffset({0, y});
    EXPECT_LE(t.table->cellCount(), fit + 1) << "at " << y;
    EXPECT_LE(t.table->indexPathsForVisibleRows().size(), fit + 1);
  }
  // The last rows are on screen and each has its own cell.
  auto vis = t.table->indexPathsForVisibleRows();
  ASSERT_FALSE(vis.empty());
  EXPECT_EQ(vis.back(), (IndexPath{0, 999}));
  for (const auto& p : vis) {
    ASSERT_NE(t.table->cellForRow(p), nullptr);
    EXPECT_EQ(t.table->cellForRow(p)->frame(), t.table->rectForRow(p));
  }
}

TEST(KitTable, PooledCellsWaitHiddenInTheTableAndCellsMadeOutsideThePoolsLeave) {
  CountingTable t;
  t.table->reloadData();
  auto census = [&] {
    std::size_t shown = 0, hidden = 0;
    for (const auto& v : t.table->subviews()) (v->isHidden() ? hidden : shown) += 1;
    return std::make_pair(shown, hidden);
  };
  for (double y = 0; y <= 2000; y += 30) {
    t.table->setContentOffset({0, y});
    auto [shown, hidden] = census();
    ASSERT_EQ(shown, t.table->indexPathsForVisibleRows().size()) << "at " << y;
    ASSERT_EQ(shown + hidden, t.table->cellCount()) << "at " << y;
  }
  // A hidden pooled cell takes no tap: the row under the point gets it.
  kit::IndexPath hit;
  ASSERT_TRUE(t.table->indexPathForPoint({10, 2010}, &hit));
  EXPECT_EQ(t.table->hitTest({10, 2010}), t.table->cellForRow(hit));

  // Cells the data source makes itself are not pooled: the table keeps only those on screen.
  t.table->dataSource.cellForRow = [](kit::TableView&, IndexPath) { return std::make_shared<kit::TableViewCell>(); };
  t.table->reloadData();
  for (double y = 2000; y <= 8000; y += 44) t.table->setContentOffset({0, y});
  std::size_t own = 0;
  for (const auto& v : t.table->subviews()) own += v->isHidden() ? 0 : 1;
  EXPECT_EQ(own, t.table->indexPathsForVisibleRows().size());
  EXPECT_LE(t.table->subviews().size(), own + t.table->cellCount());
}

TEST(KitTable, ReloadRowsAsksOnlyThoseVisibleRowsAgain) {
  CountingTable t;
  t.table->reloadData();
  auto* before = t.table->cellForRow({0, 1});
  t.asked.clear();
  t.table->reloadRows({{0, 2}, {0, 5}, {0, 500}});
  EXPECT_EQ(t.asked, (std::vector<IndexPath>{{0, 2}, {0, 5}}));
  EXPECT_EQ(t.table->cellForRow({0, 1}), before);

  // A changed height moves the rows below it but asks only for the reloaded row.
  t.heights.assign(1000, 44);
  t.useHeights();
  t.heights[0] = 100;
  t.asked.clear();
  t.table->reloadRows({{0, 0}});
  EXPECT_EQ(t.asked.front(), (IndexPath{0, 0}));
  for (const auto& p : t.asked) EXPECT_TRUE(p.row == 0 || p.row > 5) << p.row;  // only rows newly out of view
  EXPECT_EQ(t.table->cellForRow({0, 1})->frame(), Rect(0, 100, 320, 44));
  EXPECT_EQ(t.table->cellForRow({0, 7}), nullptr);  // pushed below the view
}

TEST(KitTable, ContentHeightSumsRowsHeadersAndFooters) {
  CountingTable t;
  t.rows = 3;
  t.heights = {10, 20.5, 30};
  t.useHeights();
  t.table->dataSource.numberOfSections = [](kit::TableView&) { return 2; };
  t.table->delegate.heightForHeader = [](kit::TableView&, int s) { return s == 0 ? 15.0 : 0.0; };
  t.table->delegate.heightForFooter = [](kit::TableView&, int) { return 5.0; };
  t.table->delegate.viewForHeader = [](kit::TableView&, int) { return std::make_shared<kit::View>(); };
  t.table->reloadData();
  EXPECT_DOUBLE_EQ(t.table->contentSize().height, 15 + 60.5 + 5 + 60.5 + 5);
  EXPECT_EQ(t.table->rectForRow({1, 0}), Rect(0, 80.5, 320, 10));
  EXPECT_EQ(t.table->rectForRow({0, 3}), Rect());
  IndexPath hit;
  ASSERT_TRUE(t.table->indexPathForPoint({5, 16}, &hit));
  EXPECT_EQ(hit, (IndexPath{0, 0}));
  EXPECT_FALSE(t.table->indexPathForPoint({5, 3}, &hit));  // the header
  // Reloading keeps one header view per section, not one per reload.
  std::size_t subviews = t.table->subviews().size();
  t.table->reloadData();
  EXPECT_EQ(t.table->subviews().size(), subviews);

  // A table header view pushes every row down without asking for cells again.
  auto* firstCell = t.table->cellForRow({0, 0});
  t.asked.clear();
  t.table->setTableHeaderView(std::make_shared<kit::View>(Rect(0, 0, 100, 80)));
  t.table->setTableFooterView(std::make_shared<kit::View>(Rect(0, 0, 100, 1)));
  EXPECT_TRUE(t.asked.empty());
  EXPECT_EQ(t.table->cellForRow({0, 0}), firstCell);
  EXPECT_EQ(firstCell->frame(), Rect(0, 95, 320, 10));
  EXPECT_EQ(t.table->tableHeaderView()->frame(), Rect(0, 0, 320, 80));
  EXPECT_EQ(t.table->tableFooterView()->frame().minY(), 80 + 146);
  EXPECT_DOUBLE_EQ(t.table->contentSize().height, 80 + 146 + 1);
  t.table->setTableHeaderView(nullptr);
  EXPECT_EQ(firstCell->frame(), Rect(0, 15, 320, 10));
}

// A view whose one child fills it once laid out, as nib-like rows are.
class KitTableFillingCell : public kit::TableViewCell {
 public:
  KitTableFillingCell() { addSubview(child); }
  void layoutSubviews() override { child->setFrame(bounds()); }
  std::shared_ptr<kit::View> child = std::make_shared<kit::View>();
};

TEST(KitTable, RowsAndTheHeaderAreLaidOutWhereTheTablePlacesThem) {
  // Nothing else runs a layout pass: a row the table placed but did not lay
  // out keeps its controls at 0 x 0, out of every touch's reach.
  CountingTable t;
  t.rows = 3;
  t.heights = {10, 20, 30};
  t.useHeights();
  t.table->registerCell("row", [] { return std::make_shared<KitTableFillingCell>(); });
  auto header = std::make_shared<KitTableFillingCell>();
  header->setFrame(Rect(0, 0, 100, 40));
  t.table->setTableHeaderView(header);
  t.table->reloadData();
  EXPECT_EQ(header->child->frame(), Rect(0, 0, 320, 40));
  for (int row = 0; row < 3; ++row) {
    auto* cell = dynamic_cast<KitTableFillingCell*>(t.table->cellForRow({0, row}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->child->frame(), Rect(0, 0, 320, t.heights[row]));
  }
  // A row that changes height is laid out again at its new size.
  t.heights[1] = 50;
  t.table->reloadRows({{0, 1}});
  auto* grown = dynamic_cast<KitTableFillingCell*>(t.table->cellForRow({0, 1}));
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(grown->child->frame(), Rect(0, 0, 320, 50));
}

TEST(KitTable, SelectionReachesTheDelegateWithItsIndexPath) {
  CountingTable t;
  t.table->dataSource.numberOfSections = [](kit::TableView&) { return 2; };
  std::vector<IndexPath> picked;
  t.table->delegate.didSelectRow = [&](kit::TableView&, IndexPath p) { picked.push_back(p); };
  t.table->reloadData();
  t.table->selectRow({1, 3});
  t.table->selectRow({2, 0});   // no such section
  t.table->selectRow({0, -1});  // no such row
  EXPECT_EQ(picked, (std::vector<IndexPath>{{1, 3}}));
}

TEST(KitTable, MissingCellOrFactoryLeavesTheRowEmpty) {
  LogCapture log;
  CountingTable t;
  t.table->dataSource.cellForRow = [](kit::TableView& tv, IndexPath) { return tv.dequeueReusableCell("nope"); };
  t.table->reloadData();
  EXPECT_NE(log.joined().find("no cell for row 7 in section 0"), std::string::npos);
  EXPECT_EQ(t.table->cellForRow({0, 0}), nullptr);
  EXPECT_EQ(t.table->cellCount(), 0u);
}

TEST(KitTable, DequeuedCellsTheDataSourceDoesNotReturnLeaveNothingOnScreen) {
  CountingTable t;
  // Odd rows take a pooled cell but show one of their own instead.
  t.table->dataSource.cellForRow = [](kit::TableView& tv, IndexPath p) {
    auto pooled = tv.dequeueReusableCell("row");
    return p.row % 2 ? std::make_shared<kit::TableViewCell>() : pooled;
  };
  t.table->reloadData();
  auto shown = [&] {
    std::size_t n = 0;
    for (const auto& v : t.table->subviews()) n += v->isHidden() ? 0 : 1;
    return n;
  };
  for (double y = 0; y <= 3000; y += 30) {
    t.table->setContentOffset({0, y});
    ASSERT_EQ(shown(), t.table->indexPathsForVisibleRows().size()) << "at " << y;
  }
  // The unused cells went back to the pool and were used again.
  EXPECT_LE(t.table->cellCount(), 320u / 44 + 2);

  // A cell taken outside a reload is the caller's: it leaves the table.
  auto taken = t.table->dequeueReusableCell("row");
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->superview(), nullptr);
  EXPECT_EQ(shown(), t.table->indexPathsForVisibleRows().size());
}

TEST(KitTable, AFactoryMayRegisterMoreCells) {
  CountingTable t;
  int made = 0;
  t.table->registerCell("row", [&] {
    // A factory that registers more kinds (and replaces itself) while it runs.
    for (int i = 0; i < 16; ++i) t.table->registerCell("extra" + std::to_string(made * 16 + i), nullptr);
    t.table->registerCell("row", [] { return std::make_shared<kit::TableViewCell>(); });
    ++made;
    return std::make_shared<kit::TableViewCell>();
  });
  t.table->reloadData();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(t.table->cellCount(), 8u);
  EXPECT_EQ(t.table->cellForRow({0, 7})->reuseIdentifier(), "row");
}

// Every visible row with a cell has its own, shown in its place, and no other
// cell shows. Returns the visible rows left without a cell.
std::vector<int> expectRowsShownOnce(const kit::TableView& table, const char* label) {
  std::size_t shown = 0;
  for (const auto& v : table.subviews())
    shown += !v->isHidden() && dynamic_cast<const kit::TableViewCell*>(v.get()) ? 1 : 0;
  std::vector<const kit::TableViewCell*> seen;
  std::vector<int> empty;
  for (const auto& p : table.indexPathsForVisibleRows()) {
    const kit::TableViewCell* cell = table.cellForRow(p);
    if (!cell) {
      empty.push_back(p.row);
      continue;
    }
    EXPECT_FALSE(cell->isHidden()) << label << " row " << p.row;
    EXPECT_EQ(cell->frame(), table.rectForRow(p)) << label << " row " << p.row;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), cell), 0) << label << " row " << p.row;
    seen.push_back(cell);
  }
  EXPECT_EQ(shown, seen.size()) << label;
  return empty;
}

TEST(KitTable, ReloadsAndScrollsAskedForWhileTheTableAsksWaitForThePass) {
  struct Case {
    const char* name;
    bool fromHeight;  // asked from heightForRow instead of cellForRow
    std::function<void(kit::TableView&)> interfere;
  };
  const Case cases[] = {
      {"reload from a cell", false, [](kit::TableView& t) { t.reloadData(); }},
      {"scroll from a cell", false, [](kit::TableView& t) { t.setContentOffset({0, 500}); }},
      {"row reload from a cell", false, [](kit::TableView& t) { t.reloadRows({{0, 1}}); }},
      {"header from a cell", false,
       [](kit::TableView& t) { t.setTableHeaderView(std::make_shared<kit::View>(Rect(0, 0, 10, 30))); }},
      {"reload from a height", true, [](kit::TableView& t) { t.reloadData(); }},
  };
  for (const auto& c : cases) {
    CountingTable t;
    t.rows = 100;
    int calls = 0;
    auto once = [&](kit::TableView& tv, IndexPath p) {
      if (p.row == 3 && calls++ == 0) c.interfere(tv);
    };
    // The row is asked again only once the pass that was interrupted is over.
    if (c.fromHeight) {
      t.table->delegate.heightForRow = [&](kit::TableView& tv, IndexPath p) {
        once(tv, p);
        return 44.0;
      };
    } else {
      t.table->dataSource.cellForRow = [&](kit::TableView& tv, IndexPath p) {
        once(tv, p);
        return tv.dequeueReusableCell("row");
      };
    }
    t.table->reloadData();
    EXPECT_LE(calls, 2) << c.name;
    EXPECT_TRUE(expectRowsShownOnce(*t.table, c.name).empty());
    for (double y = 0; y <= 1500; y += 30) t.table->setContentOffset({0, y});
    EXPECT_TRUE(expectRowsShownOnce(*t.table, c.name).empty());
  }
}

TEST(KitTable, ACellTheDataSourceKeepsNeverShowsTwoRows) {
  CountingTable t;
  // Rows ending in 5 share one kept cell; the rest dequeue.
  std::shared_ptr<kit::TableViewCell> kept;
  t.table->dataSource.cellForRow = [&](kit::TableView& tv, IndexPath p) {
    if (p.row % 10 != 5) return tv.dequeueReusableCell("row");
    if (!kept) kept = tv.dequeueReusableCell("row");
    return kept;
  };
  t.table->setFrame(Rect(0, 0, 320, 700));  // rows 5 and 15 on screen at once
  t.table->reloadData();
  // The kept cell shows row 5; row 15 waits without a cell rather than take it.
  EXPECT_EQ(expectRowsShownOnce(*t.table, "first"), std::vector<int>{15});
  for (double y = 0; y <= 3000; y += 30) {
    t.table->setContentOffset({0, y});
    for (int row : expectRowsShownOnce(*t.table, "scrolling")) EXPECT_EQ(row % 10, 5) << "at " << y;
  }
}

struct FlowCase {
  double width;
  kit::FlowLayout layout;
  std::vector<int> items;
  std::vector<std::vector<Rect>> frames;
  double height;
};

TEST(KitCollection, FlowLayoutPlacesItems) {
  kit::FlowLayout three{{100, 50}, 10, 10, {}};
  kit::FlowLayout inset{{100, 50}, 5, 10, {8, 10, 2, 10}};
  kit::FlowLayout wide{{400, 30}, 0, 0, {}};
  const FlowCase cases[] = {
      // 320 wide, 100-point items: three a line, spread to 10 between.
      {320, three, {4}, {{Rect(0, 0, 100, 50), Rect(110, 0, 100, 50), Rect(220, 0, 100, 50), Rect(0, 60, 100, 50)}}, 110},
      // Spare width goes between the items.
      {340, three, {3}, {{Rect(0, 0, 100, 50), Rect(120, 0, 100, 50), Rect(240, 0, 100, 50)}}, 50},
      // Insets: 300 across leaves two a line; sections stack with their insets.
      {320, inset, {3, 1},
       {{Rect(10, 8, 100, 50), Rect(210, 8, 100, 50), Rect(10, 63, 100, 50)}, {Rect(10, 123, 100, 50)}}, 175},
      // An item wider than the view: one a line, centred.
      {320, wide, {2}, {{Rect(-40, 0, 400, 30), Rect(-40, 30, 400, 30)}}, 60},
      // Empty sections add only their insets.
      {320, inset, {0}, {{}}, 10},
  };
  for (const auto& c : cases) {
    double h = -1;
    EXPECT_EQ(c.layout.frames(c.width, c.items, &h), c.frames);
    EXPECT_DOUBLE_EQ(h, c.height);
  }
}

TEST(KitCollection, MakesCellsOnlyForVisibleItemsAndReusesThem) {
  auto grid = std::make_shared<kit::CollectionView>(Rect(0, 0, 320, 200));
  grid->layout = kit::FlowLayout{{100, 50}, 10, 10, {}};
  grid->registerCell("c", [] { return std::make_shared<kit::CollectionViewCell>(); });
  std::vector<IndexPath> asked;
  grid->dataSource.numberOfItems = [](kit::CollectionView&, int) { return 300; };
  grid->dataSource.cellForItem = [&](kit::CollectionView& g, IndexPath p) {
    asked.push_back(p);
    return g.dequeueReusableCell("c");
  };
  IndexPath chosen{-1, -1};
  grid->delegate.didSelectItem = [&](kit::CollectionView&, IndexPath p) { chosen = p; };
  grid->reloadData();
  EXPECT_EQ(asked.size(), 12u);  // lines at 0, 60, 120, 180 meet a 200-point view
  EXPECT_DOUBLE_EQ(grid->contentSize().height, 100 * 60 - 10);
  for (double y = 0; y < 5000; y += 25) grid->setContentOffset({0, y});
  EXPECT_LE(grid->cellCount(), 15u);
  grid->selectItem({0, 299});
  grid->selectItem({0, 300});
  EXPECT_EQ(chosen, (IndexPath{0, 299}));
}

TEST(KitCollection, CellsTheDataSourceMakesItselfAreNotPooled) {
  auto grid = std::make_shared<kit::CollectionView>(Rect(0, 0, 320, 200));
  grid->layout = kit::FlowLayout{{100, 50}, 10, 10, {}};
  grid->dataSource.numberOfItems = [](kit::CollectionView&, int) { return 300; };
  std::weak_ptr<kit::CollectionViewCell> first;
  bool recorded = false;
  grid->dataSource.cellForItem = [&](kit::CollectionView&, IndexPath) {
    auto cell = std::make_shared<kit::CollectionViewCell>();
    if (!recorded) first = cell;
    recorded = true;
    return cell;
  };
  grid->reloadData();
  ASSERT_FALSE(first.expired());
  for (double y = 0; y < 5000; y += 25) grid->setContentOffset({0, y});
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(grid->subviews().size(), grid->indexPathsForVisibleItems().size());
}

TEST(KitCollection, KeptCellsAndReloadsFromTheDataSourceLeaveOneCellPerItem) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<kit::CollectionViewCell>(kit::CollectionView&, IndexPath)> cell;
  };
  std::shared_ptr<kit::CollectionViewCell> kept;
  int reloads = 0;
  const Case cases[] = {
      {"kept cell",
       [&](kit::CollectionView& g, IndexPath p) {
         if (p.row % 10 != 5) return g.dequeueReusableCell("c");
         if (!kept) kept = g.dequeueReusableCell("c");
         return kept;
       }},
      {"reload from a cell",
       [&](kit::CollectionView& g, IndexPath p) {
         if (p.row == 4 && reloads++ == 0) g.reloadData();
         return g.dequeueReusableCell("c");
       }},
  };
  for (const auto& c : cases) {
    auto grid = std::make_shared<kit::CollectionView>(Rect(0, 0, 320, 200));
    grid->layout = kit::FlowLayout{{100, 50}, 10, 10, {}};
    grid->registerCell("c", [] { return std::make_shared<kit::CollectionViewCell>(); });
    grid->dataSource.numberOfItems = [](kit::CollectionView&, int) { return 300; };
    grid->dataSource.cellForItem = c.cell;
    grid->reloadData();
    for (double y = 0; y < 3000; y += 25) {
      grid->setContentOffset({0, y});
      std::vector<const kit::CollectionViewCell*> seen;
      for (const auto& p : grid->indexPathsForVisibleItems()) {
        const auto* cell = grid->cellForItem(p);
        if (!cell) continue;
        EXPECT_EQ(cell->frame(), grid->frameForItem(p)) << c.name << " item " << p.row;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), cell), 0) << c.name << " item " << p.row;
        seen.push_back(cell);
      }
      ASSERT_EQ(grid->subviews().size(), seen.size()) << c.name << " at " << y;
    }
  }
}

// Rows of 44 points in a table on the screen at (0, 100); row 1's cell holds a button.
class KitTableTapTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    t.rows = 20;
    t.table->setFrame(Rect(0, 100, 320, 320));
    t.table->delegate.didSelectRow = [this](kit::TableView&, IndexPath p) { selected.push_back(p); };
    t.table->dataSource.cellForRow = [this](kit::TableView& table, IndexPath p) {
      auto cell = table.dequeueReusableCell("row");
      if (p.row == 1 && cell->subviews().empty()) {
        auto button = std::make_shared<kit::Button>(Rect(250, 0, 60, 44));
        button->addTarget(kit::ControlEvent::kTouchUpInside, [this](kit::Control&) { ++buttonTaps; });
        cell->addSubview(button);
      }
      return cell;
    };
    game().addSubview(t.table);
    t.table->reloadData();
  }
  CountingTable t;
  std::vector<IndexPath> selected;
  int buttonTaps = 0;
};

TEST_F(KitTableTapTest, ATouchDownAndUpOnOneRowWithoutScrollingSelectsIt) {
  struct Case {
    const char* what;
    std::vector<kit::Point> path;  // down, moves, up (screen points)
    std::vector<IndexPath> selected;
    int buttonTaps;
  };
  const Case cases[] = {
      {"tap on row 2", {{100, 100 + 2 * 44 + 20}}, {{0, 2}}, 0},
      {"tap on a row's label area", {{5, 101}}, {{0, 0}}, 0},
      {"tap on the button in row 1", {{280, 100 + 44 + 20}}, {}, 1},
      {"drag over the rows scrolls", {{100, 300}, {100, 280}, {100, 250}}, {}, 0},
      {"a finger that strays a little still taps", {{100, 120}, {103, 124}, {102, 126}}, {{0, 0}}, 0},
      {"a drag that comes back is no tap", {{100, 120}, {100, 160}, {100, 120}}, {}, 0},
      {"up on another row", {{100, 120}, {100, 120}, {100, 120 + 3 * 44}}, {}, 0},
      {"up outside the table", {{100, 120}, {100, 120}, {100, 90}}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    selected.clear();
    buttonTaps = 0;
    t.table->setContentOffset({0, 0});
    if (c.path.size() == 1) {
      ui().tap(c.path[0]);
    } else if (c.path[1] == c.path[0]) {
      // Down and up without a move in between.
      auto id = ui().touchDown(c.path[0]);
      ui().touchUp(id, c.path.back());
    } else {
      ui().drag(c.path);
    }
    EXPECT_EQ(selected, c.selected);
    EXPECT_EQ(buttonTaps, c.buttonTaps);
  }
  // The scrolled table selects the row under the finger, not the one first laid there.
  t.table->setContentOffset({0, 44 * 5});
  selected.clear();
  ui().tap({100, 110});
  EXPECT_EQ(selected, (std::vector<IndexPath>{{0, 5}}));
}

}  // namespace
}  // namespace vx::test
