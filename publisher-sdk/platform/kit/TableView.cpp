/*
 * Shows a scrolling list of rows while keeping cells only for those on screen. rebuildLayout asks
 * the data source and delegate for counts and heights and stores the row edges; tilePass compares
 * the rows in view with visible_, returns departed cells to their pools and asks for new ones.
 * visible_ stays sorted by path, which the binary search and the merge rely on. Callbacks may call
 * back into the table, so updating_ marks it as busy, and requests made meanwhile are recorded and
 * carried out afterwards. Row taps are tracked separately through the touch methods.
 */
#include "publisher-sdk/platform/kit/TableView.h"

#include <algorithm>

#include "publisher-sdk/platform/Log.h"

namespace vx::kit {

TableView::~TableView() {
  // Cells the data source keeps may be shown by another table later.
  for (auto& entry : visible_)
    if (entry.second) entry.second->onScreen_ = false;
  for (auto& pool : pools_)
    for (auto& cell : pool.cells) cell->pooled_ = false;
}

// Tries the pool found last before searching, as the same identifier is often asked for in a row.
// The pointer leads into pools_, so adding a pool may invalidate it.
TableView::CellPool* TableView::poolFor(const std::string& identifier) {
  if (lastPool_ < pools_.size() && pools_[lastPool_].identifier == identifier) return &pools_[lastPool_];
  for (std::size_t i = 0; i < pools_.size(); ++i) {
    if (pools_[i].identifier == identifier) {
      lastPool_ = i;
      return &pools_[i];
    }
  }
  return nullptr;
}

void TableView::registerCell(const std::string& identifier, CellFactory factory) {
  if (CellPool* pool = poolFor(identifier)) {
    // Cells already pooled under this identifier stay and are still handed out before the new
    // factory is used.
    pool->factory = std::move(factory);
    return;
  }
  pools_.push_back(CellPool{identifier, std::move(factory), {}});
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const std::string& identifier) {
  CellPool* pool = poolFor(identifier);
  if (!pool) return nullptr;
  if (!pool->cells.empty()) {
    // The cell is usually still a hidden subview of the table, so reusing it for a row needs no
    // new insertion.
    auto cell = std::move(pool->cells.back());
    pool->cells.pop_back();
    cell->pooled_ = false;
    cell->setHidden(false);
    // Taken outside a reload, the cell is the caller's and leaves the table.
    if (askingDepth_ == 0 && cell->superview() == this) cell->removeFromSuperview();
    cell->prepareForReuse();
    // Recorded so that makeCell can take back cells the data source asked for but did not return.
    if (askingDepth_ > 0) dequeued_.push_back(cell);
    return cell;
  }
  if (!pool->factory) return nullptr;
  // The factory may register cells and move the pools: keep the index and a copy.
  const auto index = static_cast<int>(pool - pools_.data());
  CellFactory factory = pool->factory;
  auto cell = factory();
  if (!cell) return nullptr;
  cell->reuseIdentifier_ = identifier;
  cell->poolIndex_ = index;
  ++madeCells_;
  if (askingDepth_ > 0) dequeued_.push_back(cell);
  return cell;
}

// Retires a cell that no longer shows a row. A pooled cell stays in the table as a hidden subview;
// one that now has another parent is left where it is, and one that came from no pool is removed.
void TableView::returnToPool(std::shared_ptr<TableViewCell> cell) {
  cell->onScreen_ = false;
  std::size_t index = static_cast<std::size_t>(cell->poolIndex_);
  if (cell->poolIndex_ < 0 || index >= pools_.size() || cell->superview() != this) {
    // Not one of ours to keep: it leaves the table.
    if (cell->superview() == this) cell->removeFromSuperview();
    return;
  }
  cell->setHidden(true);
  cell->pooled_ = true;
  pools_[index].cells.push_back(std::move(cell));
}

// Removes the cell from its pool's list, or a later dequeue could hand it out for a second row.
void TableView::takeFromPool(TableViewCell& cell) {
  cell.pooled_ = false;
  cell.setHidden(false);
  std::size_t index = static_cast<std::size_t>(cell.poolIndex_);
  if (cell.poolIndex_ < 0 || index >= pools_.size()) return;
  auto& cells = pools_[index].cells;
  cells.erase(std::remove_if(cells.begin(), cells.end(), [&](const auto& c) { return c.get() == &cell; }), cells.end());
}

int TableView::numberOfRows(int section) const {
  if (section < 0 || section >= numberOfSections()) return 0;
  // rowTops holds one entry more than there are rows, the last being the bottom edge of the last
  // row.
  return static_cast<int>(sections_[section].rowTops.size()) - 1;
}

// Stacks everything from top to bottom, with y as the running edge. A section at 0 with a header
// of 30 and two rows of 44 gets rowTops {30, 74, 118}, and its footer starts at 118. Negative
// heights count as 0. Both callers set updating_ first, because the data source and delegate are
// called throughout.
void TableView::rebuildLayout() {
  for (auto& s : sections_) {
    // Section headers and footers are fetched anew on each rebuild, so the previous ones must
    // leave first.
    if (s.header) s.header->removeFromSuperview();
    if (s.footer) s.footer->removeFromSuperview();
  }
  sections_.clear();
  int count = dataSource.numberOfSections ? dataSource.numberOfSections(*this) : 1;
  count = std::max(count, 0);
  double y = 0;
  if (tableHeader_) {
    tableHeader_->setFrame(Rect(0, 0, width(), tableHeader_->height()));
    if (tableHeader_->superview() != this) addSubview(tableHeader_);
    // No layout pass runs on its own: what the table places, it lays out.
    tableHeader_->layoutIfNeeded();
    y = tableHeader_->height();
  }
  sections_.resize(count);
  for (int s = 0; s < count; ++s) {
    SectionLayout& sec = sections_[s];
    sec.top = y;
    sec.headerHeight = delegate.heightForHeader ? std::max(0.0, delegate.heightForHeader(*this, s)) : 0;
    if (delegate.viewForHeader) sec.header = delegate.viewForHeader(*this, s);
    y += sec.headerHeight;
    int rows = dataSource.numberOfRows ? std::max(0, dataSource.numberOfRows(*this, s)) : 0;
    sec.rowTops.resize(rows + 1);
    for (int r = 0; r < rows; ++r) {
      sec.rowTops[r] = y;
      double h = delegate.heightForRow ? delegate.heightForRow(*this, IndexPath{s, r}) : rowHeight_;
      y += std::max(0.0, h);
    }
    sec.rowTops[rows] = y;
    sec.footerHeight = delegate.heightForFooter ? std::max(0.0, delegate.heightForFooter(*this, s)) : 0;
    if (delegate.viewForFooter) sec.footer = delegate.viewForFooter(*this, s);
    double footerTop = y;
    y += sec.footerHeight;
    if (sec.header) {
      sec.header->setFrame(Rect(0, sec.top, width(), sec.headerHeight));
      addSubview(sec.header);
    }
    if (sec.footer) {
      sec.footer->setFrame(Rect(0, footerTop, width(), sec.footerHeight));
      addSubview(sec.footer);
    }
  }
  if (tableFooter_) {
    tableFooter_->setFrame(Rect(0, y, width(), tableFooter_->height()));
    if (tableFooter_->superview() != this) addSubview(tableFooter_);
    y += tableFooter_->height();
  }
  setContentSize(Size{width(), y});
}

void TableView::reloadData() {
  if (updating_) {
    reloadPending_ = true;
    return;
  }
  loaded_ = true;
  updating_ = true;
  std::vector<IndexPath> shown;
  // The paths are copied because recycle erases entries from visible_.
  for (auto& [path, cell] : visible_) shown.push_back(path);
  for (const auto& path : shown) recycle(path);
  rebuildLayout();
  // Cleared before tiling, since tileVisibleRows would otherwise only note a request and return.
  updating_ = false;
  tileVisibleRows();
}

// Sends the cells of the given rows back and has the rows in view filled again. Paths that are not
// on screen have no cell to return, but their height is still compared, as a change above the view
// shifts what is in it.
void TableView::reloadRows(const std::vector<IndexPath>& rows) {
  if (!loaded_) return reloadData();
  if (updating_) {
    reloadPending_ = true;
    return;
  }
  updating_ = true;
  // Heights may have changed: the offsets below each row move.
  bool heightChanged = false;
  if (delegate.heightForRow) {
    for (const auto& p : rows) {
      if (p.section < 0 || p.section >= numberOfSections() || p.row < 0 || p.row >= numberOfRows(p.section)) continue;
      const auto& tops = sections_[p.section].rowTops;
      // The stored edges still hold the old height: the next row's top less this one's.
      double old = tops[p.row + 1] - tops[p.row];
      if (std::max(0.0, delegate.heightForRow(*this, p)) != old) heightChanged = true;
    }
  }
  for (const auto& p : rows) recycle(p);
  updating_ = false;
  // A reload requested by the height callback covers these rows too, so it replaces the rest of
  // this work.
  if (reloadPending_) {
    reloadPending_ = false;
    return reloadData();
  }
  // A changed height moves everything after it: the other rows are re-placed, not asked for again.
  if (heightChanged) return relayout();
  tileVisibleRows();
}

// Measures everything again but keeps the cells on screen. If the row count has shrunk, a cell
// whose row is gone gets an empty frame here, and the tile pass then retires it.
void TableView::relayout() {
  if (!loaded_) return;
  if (updating_) {
    reloadPending_ = true;
    return;
  }
  // Holds back calls from callbacks that would change visible_ while the loop below walks it.
  updating_ = true;
  rebuildLayout();
  for (auto& [path, cell] : visible_) {
    cell->setFrame(rectForRow(path));
    cell->layoutIfNeeded();
  }
  updating_ = false;
  tileVisibleRows();
}

void TableView::setTableHeaderView(std::shared_ptr<View> view) {
  if (tableHeader_ && tableHeader_ != view) tableHeader_->removeFromSuperview();
  tableHeader_ = std::move(view);
  // Does nothing before the first load; the view is then placed by the first reload.
  relayout();
}

void TableView::setTableFooterView(std::shared_ptr<View> view) {
  if (tableFooter_ && tableFooter_ != view) tableFooter_->removeFromSuperview();
  tableFooter_ = std::move(view);
  relayout();
}

// A path outside the table gives an empty rectangle.
Rect TableView::rectForRow(IndexPath path) const {
  if (path.section < 0 || path.section >= numberOfSections()) return Rect();
  const auto& tops = sections_[path.section].rowTops;
  if (path.row < 0 || path.row + 1 >= static_cast<int>(tops.size())) return Rect();
  return Rect(0, tops[path.row], width(), tops[path.row + 1] - tops[path.row]);
}

// Worked out from the row edges and the bounds, so it includes rows for which the data source gave
// no cell.
std::vector<IndexPath> TableView::indexPathsForVisibleRows() const {
  std::vector<RowRange> ranges;
  visibleRangesInto(ranges);
  std::vector<IndexPath> out;
  for (const auto& r : ranges)
    for (int row = r.first; row < r.end; ++row) out.push_back(IndexPath{r.section, row});
  return out;
}

// Gives one half-open range for each section with rows in view. With tops {0, 44, 88, 132} and
// bounds from 50 to 100, row 1 is the first whose bottom passes 50, row 2 is the last to start
// before 100, and the range is [1, 3).
void TableView::visibleRangesInto(std::vector<RowRange>& out) const {
  out.clear();
  double lo = bounds().minY();
  double hi = bounds().maxY();
  for (int s = 0; s < numberOfSections(); ++s) {
    const auto& tops = sections_[s].rowTops;
    int rows = static_cast<int>(tops.size()) - 1;
    if (rows <= 0 || tops[rows] <= lo) continue;
    // Sections run downwards, so nothing after this one can be in view.
    if (tops[0] >= hi) break;
    int first;
    if (!visible_.empty() && visible_.front().first.section == s && visible_.front().first.row < rows) {
      // Scrolling moves a little at a time: walk from the first row on screen.
      first = visible_.front().first.row;
      while (first > 0 && tops[first] > lo) --first;
      while (first < rows - 1 && tops[first + 1] <= lo) ++first;
    } else {
      // Searches the bottom edges, hence the start at the second entry; the result is the first
      // row that ends below the top of the view. The check above guarantees that one exists.
      first = static_cast<int>(std::upper_bound(tops.begin() + 1, tops.end(), lo) - tops.begin()) - 1;
    }
    int end = first;
    while (end < rows && tops[end] < hi) ++end;
    if (end > first) out.push_back(RowRange{s, first, end});
  }
}

namespace {
template <typename List>
auto tableFindVisible(List& list, IndexPath path) {
  // Works only while the list is sorted by path. A path that is absent yields the end of the list.
  auto it = std::lower_bound(list.begin(), list.end(), path,
                             [](const auto& entry, const IndexPath& p) { return entry.first < p; });
  return (it != list.end() && it->first == path) ? it : list.end();
}
}  // namespace

TableViewCell* TableView::cellForRow(IndexPath path) const {
  auto it = tableFindVisible(visible_, path);
  return it == visible_.end() ? nullptr : it->second.get();
}

// Looks only at the height of the point. Headers and footers belong to no row, and out is left
// untouched when nothing is found; it may be null.
bool TableView::indexPathForPoint(Point point, IndexPath* out) const {
  for (int s = 0; s < numberOfSections(); ++s) {
    const auto& tops = sections_[s].rowTops;
    int rows = static_cast<int>(tops.size()) - 1;
    if (rows <= 0 || point.y < tops[0] || point.y >= tops[rows]) continue;
    // An edge belongs to the row below it: with tops {30, 74, 118}, a y of 74 gives row 1.
    auto it = std::upper_bound(tops.begin(), tops.end(), point.y);
    if (out) *out = IndexPath{s, static_cast<int>(it - tops.begin()) - 1};
    return true;
  }
  return false;
}

void TableView::selectRow(IndexPath path) {
  if (path.section < 0 || path.section >= numberOfSections() || path.row < 0 || path.row >= numberOfRows(path.section))
    return;
  if (delegate.didSelectRow) delegate.didSelectRow(*this, path);
}

namespace {
// A touch whose first view lies inside a nested table belongs to that table's rows.
bool tableOwnsTouch(const TableView* table, const Touch& touch) {
  for (const View* v = touch.view.get(); v && v != table; v = v->superview())
    if (dynamic_cast<const TableView*>(v)) return false;
  return true;
}

bool tableTouchStrayed(Point start, Point now) {
  const double dx = now.x - start.x, dy = now.y - start.y;
  // Comparing squares avoids a root. A touch exactly at the slop distance still counts as a tap.
  return dx * dx + dy * dy > TableView::kTapSlop * TableView::kTapSlop;
}
}  // namespace

void TableView::touchesBegan(const Touch& touch) {
  // pressedRow_ has meaning only while rowPressed_ is true.
  rowPressed_ = tableOwnsTouch(this, touch) && indexPathForPoint(touch.locationIn(this), &pressedRow_);
  // Kept in screen points, which do not shift when the content scrolls under the finger.
  pressStart_ = touch.screenLocation;
  ScrollView::touchesBegan(touch);
}

void TableView::touchesMoved(const Touch& touch) {
  ScrollView::touchesMoved(touch);
  // Once strayed, the press is over, even if the finger returns to where it began.
  if (tableTouchStrayed(pressStart_, touch.screenLocation)) rowPressed_ = false;
}

void TableView::touchesEnded(const Touch& touch) {
  std::shared_ptr<View> keep = weak_from_this().lock();  // the selection may close the screen
  bool tapped = rowPressed_ && !tableTouchStrayed(pressStart_, touch.screenLocation);
  rowPressed_ = false;
  IndexPath upRow{};
  const Point up = touch.locationIn(this);
  // The finger must lift on the row it went down on, as a layout change in between can put another
  // row under it.
  tapped = tapped && pointInside(up) && indexPathForPoint(up, &upRow) && upRow == pressedRow_;
  ScrollView::touchesEnded(touch);
  // Runs last, after the base class has finished with the touch, because the callback may tear the
  // table down.
  if (tapped) selectRow(upRow);
}

void TableView::touchesCancelled(const Touch& touch) {
  rowPressed_ = false;
  ScrollView::touchesCancelled(touch);
}

void TableView::boundsSizeChanged() {
  // Row frames use the table's width and the tiles depend on its height, so a new size needs both
  // worked out again.
  ScrollView::boundsSizeChanged();
  relayout();
}

void TableView::layoutSubviews() {
  // The first layout pass loads the table; later ones leave the rows alone.
  if (!loaded_) reloadData();
}

void TableView::recycle(IndexPath path) {
  auto it = tableFindVisible(visible_, path);
  if (it == visible_.end()) return;
  auto cell = std::move(it->second);
  visible_.erase(it);
  returnToPool(std::move(cell));
}

std::shared_ptr<TableViewCell> TableView::makeCell(IndexPath path) {
  if (!dataSource.cellForRow) return nullptr;
  // Entries from this mark onwards belong to this request, and the list is cut back to it
  // afterwards.
  const std::size_t mark = dequeued_.size();
  // While this is above zero, dequeueReusableCell records what it hands out and leaves reused
  // cells in the table.
  ++askingDepth_;
  auto cell = dataSource.cellForRow(*this, path);
  --askingDepth_;
  // Cells taken for this row but not returned go back to their pool, hidden.
  std::vector<std::shared_ptr<TableViewCell>> unused(dequeued_.begin() + static_cast<std::ptrdiff_t>(mark),
                                                     dequeued_.end());
  dequeued_.resize(mark);
  for (auto& taken : unused) {
    if (taken == cell) continue;
    taken->setHidden(true);
    // returnToPool keeps only cells that are subviews of this table, so a newly made one has to be
    // inserted first.
    if (!taken->superview()) insertSubview(taken, 0);
    returnToPool(std::move(taken));
  }
  if (!cell) {
    logLine("table: no cell for row " + std::to_string(path.row) + " in section " + std::to_string(path.section));
    return nullptr;
  }
  return cell;
}

void TableView::tileVisibleRows() {
  if (!loaded_) return;
  // Asked again from a data source or delegate call (a scroll, a reload) while
  // the table is busy: the pass in progress runs once more, or the reload follows.
  if (updating_) {
    retilePending_ = true;
    return;
  }
  updating_ = true;
  do {
    retilePending_ = false;
    // Ends early once a reload is pending, as that will retire these cells anyway.
    tilePass();
  } while (retilePending_ && !reloadPending_);
  // The table must stop being busy before the reload, or reloadData would only postpone itself
  // again.
  updating_ = false;
  if (reloadPending_) {
    reloadPending_ = false;
    reloadData();
  }
}

// Going from rows 0 to 5 on screen to a wanted range of [2, 8), the cells of rows 0 and 1 go to
// their pools, 2 to 5 are kept, and cells are requested for 6 and 7.
void TableView::tilePass() {
  visibleRangesInto(wanted_);
  // Both lists run in row order, so one walk finds the rows that left. Their
  // cells go back to the pools first, so the new rows can reuse them.
  std::size_t keep = 0;
  std::size_t r = 0;
  for (std::size_t i = 0; i < visible_.size(); ++i) {
    const IndexPath p = visible_[i].first;
    // Skips ranges that end before this row; end is exclusive, so a range ending at the row's own
    // number does not hold it.
    while (r < wanted_.size() &&
           (wanted_[r].section < p.section || (wanted_[r].section == p.section && wanted_[r].end <= p.row)))
      ++r;
    bool stays = r < wanted_.size() && wanted_[r].section == p.section && p.row >= wanted_[r].first;
    if (stays) {
      // Kept entries slide down over the gaps, which preserves their order.
      if (keep != i) visible_[keep] = std::move(visible_[i]);
      ++keep;
      continue;
    }
    returnToPool(std::move(visible_[i].second));
  }
  visible_.resize(keep);
  std::size_t wantedCount = 0;
  for (const auto& range : wanted_) wantedCount += static_cast<std::size_t>(range.end - range.first);
  // The kept rows are all wanted ones, so equal counts mean none is missing. A row without a cell
  // keeps the counts apart and is asked for again on the next pass.
  if (visible_.size() == wantedCount) return;
  // Merge the kept cells with cells for the new rows, in row order.
  next_.clear();
  std::size_t j = 0;
  for (const auto& range : wanted_) {
    for (int row = range.first; row < range.end; ++row) {
      IndexPath p{range.section, row};
      if (j < visible_.size() && visible_[j].first == p) {
        next_.push_back(std::move(visible_[j++]));
        continue;
      }
      auto cell = makeCell(p);
      if (!cell) continue;
      if (cell->onScreen_) {
        // One view cannot show two rows.
        logLine("table: the cell for row " + std::to_string(row) + " in section " + std::to_string(range.section) +
                " already shows another row");
        continue;
      }
      // Handed back from the pool without a dequeue.
      if (cell->pooled_) takeFromPool(*cell);
      cell->onScreen_ = true;
      cell->setFrame(rectForRow(p));
      // Index 0 puts the cell behind the headers and footers.
      if (cell->superview() != this) insertSubview(cell, 0);
      cell->layoutIfNeeded();
      next_.emplace_back(p, std::move(cell));
    }
  }
  // Swapping lets both lists keep their storage for the next pass.
  visible_.swap(next_);
  next_.clear();
}

}  // namespace vx::kit
