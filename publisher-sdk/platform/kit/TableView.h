#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/ScrollView.h"

namespace vx::kit {

class TableView;
class CollectionView;

struct IndexPath {
  int section = 0;
  int row = 0;
  bool operator==(const IndexPath& o) const { return section == o.section && row == o.row; }
  bool operator!=(const IndexPath& o) const { return !(*this == o); }
  bool operator<(const IndexPath& o) const { return section != o.section ? section < o.section : row < o.row; }
};

// A reusable row view; the table keeps the identifier it was made under.
class TableViewCell : public View {
 public:
  using View::View;
  const std::string& reuseIdentifier() const { return reuseIdentifier_; }
  // Called before a cell leaves the reuse pool again.
  virtual void prepareForReuse() {}

 private:
  friend class TableView;
  friend class CollectionView;
  std::string reuseIdentifier_;
  int poolIndex_ = -1;  // the table's pool it returns to; -1: made outside the pools
  bool onScreen_ = false;  // showing a row
  bool pooled_ = false;    // waiting in a pool
};

struct TableDataSource {
  std::function<int(TableView&)> numberOfSections;  // 1 when unset
  std::function<int(TableView&, int section)> numberOfRows;
  std::function<std::shared_ptr<TableViewCell>(TableView&, IndexPath)> cellForRow;
};

struct TableDelegate {
  // Unset: the table's fixed rowHeight.
  std::function<double(TableView&, IndexPath)> heightForRow;
  std::function<double(TableView&, int section)> heightForHeader;
  std::function<double(TableView&, int section)> heightForFooter;
  std::function<std::shared_ptr<View>(TableView&, int section)> viewForHeader;
  std::function<std::shared_ptr<View>(TableView&, int section)> viewForFooter;
  std::function<void(TableView&, IndexPath)> didSelectRow;
};

// A vertical list of sections of rows. Only the rows inside the visible bounds
// have cells; cells leaving the bounds go to a pool per reuse identifier. Pooled
// cells stay in the view tree, hidden, so scrolling never moves views in and
// out of it; cells the data source made itself are let go instead.
class TableView : public ScrollView {
 public:
  using CellFactory = std::function<std::shared_ptr<TableViewCell>()>;

  using ScrollView::ScrollView;
  ~TableView() override;

  TableDataSource dataSource;
  TableDelegate delegate;

  double rowHeight() const { return rowHeight_; }
  void setRowHeight(double h) { rowHeight_ = h; }

  // Cells made for an identifier come from its factory once the pool is empty.
  void registerCell(const std::string& identifier, CellFactory factory);
  // A pooled or new cell; null for an identifier never registered.
  std::shared_ptr<TableViewCell> dequeueReusableCell(const std::string& identifier);

  // Views above the first section and below the last, as wide as the table;
  // their heights count in the content. Setting one re-places the rows.
  void setTableHeaderView(std::shared_ptr<View> view);
  void setTableFooterView(std::shared_ptr<View> view);
  View* tableHeaderView() const { return tableHeader_.get(); }
  View* tableFooterView() const { return tableFooter_.get(); }

  // Asks the data source again for everything and lays out the visible rows.
  void reloadData();
  // Asks again only for the given rows among the visible ones (heights are re-read).
  void reloadRows(const std::vector<IndexPath>& rows);

  int numberOfSections() const { return static_cast<int>(sections_.size()); }
  int numberOfRows(int section) const;
  Rect rectForRow(IndexPath path) const;
  // The rows whose rects meet the visible bounds, in order.
  std::vector<IndexPath> indexPathsForVisibleRows() const;
  TableViewCell* cellForRow(IndexPath path) const;
  // The row under a point in content coordinates; false when none.
  bool indexPathForPoint(Point point, IndexPath* out) const;
  // How many cells exist in all (visible and pooled).
  std::size_t cellCount() const { return madeCells_; }

  // Selection as a tap would make it: reaches the delegate.
  void selectRow(IndexPath path);

  void layoutSubviews() override;

  // A touch that goes down and up on the same row without scrolling selects it;
  // a finger that strays less than this far still taps.
  static constexpr double kTapSlop = 10;
  void touchesBegan(const Touch& touch) override;
  void touchesMoved(const Touch& touch) override;
  void touchesEnded(const Touch& touch) override;
  void touchesCancelled(const Touch& touch) override;

 protected:
  void offsetChanged() override { tileVisibleRows(); }
  // Its rows, headers and footers take the new width; more rows may show.
  void boundsSizeChanged() override;

 private:
  struct SectionLayout {
    double top = 0;           // header's top
    double headerHeight = 0;
    double footerHeight = 0;
    std::vector<double> rowTops;  // rowTops[i]: top of row i; one more entry: end of rows
    std::shared_ptr<View> header;
    std::shared_ptr<View> footer;
  };
  void rebuildLayout();
  // Counts and heights asked again; cells on screen kept and re-placed.
  void relayout();
  void tileVisibleRows();
  void tilePass();
  void recycle(IndexPath path);
  std::shared_ptr<TableViewCell> makeCell(IndexPath path);

  double rowHeight_ = 44;
  std::vector<SectionLayout> sections_;
  struct RowRange {
    int section;
    int first;
    int end;
  };
  void visibleRangesInto(std::vector<RowRange>& out) const;

  // Cells on screen, in row order.
  std::vector<std::pair<IndexPath, std::shared_ptr<TableViewCell>>> visible_;
  std::vector<RowRange> wanted_;  // scratch for tiling
  std::vector<std::pair<IndexPath, std::shared_ptr<TableViewCell>>> next_;  // scratch for tiling
  struct CellPool {
    std::string identifier;
    CellFactory factory;
    std::vector<std::shared_ptr<TableViewCell>> cells;
  };
  CellPool* poolFor(const std::string& identifier);
  void returnToPool(std::shared_ptr<TableViewCell> cell);
  void takeFromPool(TableViewCell& cell);

  // Few identifiers per table: a list, with the last one found checked first.
  std::vector<CellPool> pools_;
  std::size_t lastPool_ = 0;
  std::size_t madeCells_ = 0;
  // Cells dequeued while the data source is asked for a row (unused ones return).
  int askingDepth_ = 0;
  // Reloads and scrolls asked for while the table asks its data source wait for the pass.
  bool updating_ = false;
  bool reloadPending_ = false;
  bool retilePending_ = false;
  std::vector<std::shared_ptr<TableViewCell>> dequeued_;
  bool loaded_ = false;
  std::shared_ptr<View> tableHeader_;
  std::shared_ptr<View> tableFooter_;
  // The row a touch went down on, while it may still become a tap.
  bool rowPressed_ = false;
  IndexPath pressedRow_{};
  Point pressStart_;
};

}  // namespace vx::kit
