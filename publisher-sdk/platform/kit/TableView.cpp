#include "publisher-sdk/platform/kit/TableView.h"

#include <algorithm>

#include "publisher-sdk/platform/Log.h"

namespace vx::kit {

void TableView::registerCell(const std::string& identifier, CellFactory factory) {
  factories_[identifier] = std::move(factory);
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const std::string& identifier) {
  auto& pool = pool_[identifier];
  if (!pool.empty()) {
    auto cell = std::move(pool.back());
    pool.pop_back();
    cell->prepareForReuse();
    return cell;
  }
  auto f = factories_.find(identifier);
  if (f == factories_.end() || !f->second) return nullptr;
  auto cell = f->second();
  if (!cell) return nullptr;
  cell->reuseIdentifier_ = identifier;
  ++madeCells_;
  return cell;
}

int TableView::numberOfRows(int section) const {
  if (section < 0 || section >= numberOfSections()) return 0;
  return static_cast<int>(sections_[section].rowTops.size()) - 1;
}

void TableView::rebuildLayout() {
  for (auto& s : sections_) {
    if (s.header) s.header->removeFromSuperview();
    if (s.footer) s.footer->removeFromSuperview();
  }
  sections_.clear();
  int count = dataSource.numberOfSections ? dataSource.numberOfSections(*this) : 1;
  count = std::max(count, 0);
  double y = 0;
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
  setContentSize(Size{width(), y});
}

void TableView::reloadData() {
  loaded_ = true;
  std::vector<IndexPath> shown;
  for (auto& [path, cell] : visible_) shown.push_back(path);
  for (const auto& path : shown) recycle(path);
  rebuildLayout();
  tileVisibleRows();
}

void TableView::reloadRows(const std::vector<IndexPath>& rows) {
  if (!loaded_) return reloadData();
  // Heights may have changed: the offsets below each row move.
  bool heightChanged = false;
  if (delegate.heightForRow) {
    for (const auto& p : rows) {
      if (p.section < 0 || p.section >= numberOfSections() || p.row < 0 || p.row >= numberOfRows(p.section)) continue;
      const auto& tops = sections_[p.section].rowTops;
      double old = tops[p.row + 1] - tops[p.row];
      if (std::max(0.0, delegate.heightForRow(*this, p)) != old) heightChanged = true;
    }
  }
  if (heightChanged) {
    // Layout moves for everything after; ask the data source only for the
    // reloaded rows, re-place the others.
    std::map<IndexPath, std::shared_ptr<TableViewCell>> kept;
    for (auto& [path, cell] : visible_)
      if (std::find(rows.begin(), rows.end(), path) == rows.end()) kept.emplace(path, cell);
    for (const auto& p : rows)
      if (visible_.count(p)) recycle(p);
    rebuildLayout();
    for (auto& [path, cell] : kept) cell->setFrame(rectForRow(path));
    tileVisibleRows();
    return;
  }
  for (const auto& p : rows) {
    if (!visible_.count(p)) continue;
    recycle(p);
  }
  tileVisibleRows();
}

Rect TableView::rectForRow(IndexPath path) const {
  if (path.section < 0 || path.section >= numberOfSections()) return Rect();
  const auto& tops = sections_[path.section].rowTops;
  if (path.row < 0 || path.row + 1 >= static_cast<int>(tops.size())) return Rect();
  return Rect(0, tops[path.row], width(), tops[path.row + 1] - tops[path.row]);
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() const {
  std::vector<IndexPath> out;
  double lo = bounds().minY();
  double hi = bounds().maxY();
  for (int s = 0; s < numberOfSections(); ++s) {
    const auto& tops = sections_[s].rowTops;
    int rows = static_cast<int>(tops.size()) - 1;
    if (rows <= 0 || tops[rows] <= lo) continue;
    if (tops[0] >= hi) break;
    // First row whose bottom is below the top edge.
    auto it = std::upper_bound(tops.begin() + 1, tops.end(), lo);
    for (int r = static_cast<int>(it - tops.begin()) - 1; r < rows && tops[r] < hi; ++r) {
      if (tops[r + 1] > tops[r]) out.push_back(IndexPath{s, r});
    }
  }
  return out;
}

TableViewCell* TableView::cellForRow(IndexPath path) const {
  auto it = visible_.find(path);
  return it == visible_.end() ? nullptr : it->second.get();
}

bool TableView::indexPathForPoint(Point point, IndexPath* out) const {
  for (int s = 0; s < numberOfSections(); ++s) {
    const auto& tops = sections_[s].rowTops;
    int rows = static_cast<int>(tops.size()) - 1;
    if (rows <= 0 || point.y < tops[0] || point.y >= tops[rows]) continue;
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

void TableView::layoutSubviews() {
  if (!loaded_) reloadData();
}

void TableView::recycle(IndexPath path) {
  auto it = visible_.find(path);
  if (it == visible_.end()) return;
  auto cell = std::move(it->second);
  visible_.erase(it);
  cell->removeFromSuperview();
  pool_[cell->reuseIdentifier_].push_back(std::move(cell));
}

std::shared_ptr<TableViewCell> TableView::makeCell(IndexPath path) {
  if (!dataSource.cellForRow) return nullptr;
  auto cell = dataSource.cellForRow(*this, path);
  if (!cell) {
    logLine("table: no cell for row " + std::to_string(path.row) + " in section " + std::to_string(path.section));
    return nullptr;
  }
  return cell;
}

void TableView::tileVisibleRows() {
  if (!loaded_) return;
  auto wanted = indexPathsForVisibleRows();
  // Return the cells that left first so the new rows can reuse them.
  std::vector<IndexPath> gone;
  for (auto& [path, cell] : visible_)
    if (!std::binary_search(wanted.begin(), wanted.end(), path)) gone.push_back(path);
  for (const auto& p : gone) recycle(p);
  for (const auto& p : wanted) {
    if (visible_.count(p)) continue;
    auto cell = makeCell(p);
    if (!cell) continue;
    cell->setFrame(rectForRow(p));
    insertSubview(cell, 0);
    visible_.emplace(p, std::move(cell));
  }
}

}  // namespace vx::kit
