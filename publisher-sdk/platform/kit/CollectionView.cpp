#include "publisher-sdk/platform/kit/CollectionView.h"

#include <algorithm>
#include <cmath>

namespace vx::kit {

std::vector<std::vector<Rect>> FlowLayout::frames(double width, const std::vector<int>& itemsPerSection,
                                                  double* contentHeight) const {
  std::vector<std::vector<Rect>> out;
  double y = 0;
  const double avail = std::max(0.0, width - sectionInset.left - sectionInset.right);
  const double w = itemSize.width;
  const double h = itemSize.height;
  int perLine = 1;
  // A step (item plus spacing) that is not positive places one item per line;
  // a huge quotient is clamped before it becomes an integer.
  const double step = w + minimumInteritemSpacing;
  if (w > 0 && step > 0) {
    const double fit = std::floor((avail + minimumInteritemSpacing) / step);
    if (fit >= 1) perLine = fit < 1e6 ? static_cast<int>(fit) : 1000000;
  }
  // Full lines are justified; that spacing holds for the last line too.
  double gap = perLine > 1 ? (avail - perLine * w) / (perLine - 1) : 0;
  for (int count : itemsPerSection) {
    count = std::max(count, 0);
    std::vector<Rect> sec;
    sec.reserve(count);
    y += sectionInset.top;
    int lines = (count + perLine - 1) / perLine;
    for (int i = 0; i < count; ++i) {
      int line = i / perLine;
      int col = i % perLine;
      double x = perLine == 1 ? sectionInset.left + (avail - w) / 2 : sectionInset.left + col * (w + gap);
      sec.emplace_back(x, y + line * (h + minimumLineSpacing), w, h);
    }
    if (lines > 0) y += lines * h + (lines - 1) * minimumLineSpacing;
    y += sectionInset.bottom;
    out.push_back(std::move(sec));
  }
  if (contentHeight) *contentHeight = y;
  return out;
}

void CollectionView::registerCell(const std::string& identifier, CellFactory factory) {
  factories_[identifier] = std::move(factory);
}

std::shared_ptr<CollectionViewCell> CollectionView::dequeueReusableCell(const std::string& identifier) {
  auto& pool = pool_[identifier];
  if (!pool.empty()) {
    auto cell = std::move(pool.back());
    pool.pop_back();
    cell->pooled_ = false;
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

void CollectionView::reloadData() {
  if (updating_) {
    reloadPending_ = true;
    return;
  }
  loaded_ = true;
  updating_ = true;
  std::vector<IndexPath> shown;
  for (auto& [path, cell] : visible_) shown.push_back(path);
  for (const auto& p : shown) recycle(p);
  int sections = dataSource.numberOfSections ? std::max(0, dataSource.numberOfSections(*this)) : 1;
  std::vector<int> counts;
  for (int s = 0; s < sections; ++s)
    counts.push_back(dataSource.numberOfItems ? std::max(0, dataSource.numberOfItems(*this, s)) : 0);
  double h = 0;
  frames_ = layout.frames(width(), counts, &h);
  updating_ = false;
  setContentSize(Size{width(), h});
  tile();
}

Rect CollectionView::frameForItem(IndexPath p) const {
  if (p.section < 0 || p.section >= static_cast<int>(frames_.size())) return Rect();
  const auto& sec = frames_[p.section];
  if (p.row < 0 || p.row >= static_cast<int>(sec.size())) return Rect();
  return sec[p.row];
}

CollectionView::~CollectionView() {
  // Cells the data source keeps may be shown by another view later.
  for (auto& entry : visible_) entry.second->onScreen_ = false;
  for (auto& entry : pool_)
    for (auto& cell : entry.second) cell->pooled_ = false;
}

CollectionViewCell* CollectionView::cellForItem(IndexPath path) const {
  auto it = visible_.find(path);
  return it == visible_.end() ? nullptr : it->second.get();
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() const {
  std::vector<IndexPath> out;
  const Rect b = bounds();
  for (int s = 0; s < static_cast<int>(frames_.size()); ++s) {
    const auto& sec = frames_[s];
    // Items go down in order: skip to the first whose bottom is below the top edge.
    auto it = std::lower_bound(sec.begin(), sec.end(), b.minY(),
                               [](const Rect& r, double top) { return r.maxY() <= top; });
    for (; it != sec.end() && it->minY() < b.maxY(); ++it) {
      if (it->maxX() > b.minX() && it->minX() < b.maxX()) out.push_back(IndexPath{s, static_cast<int>(it - sec.begin())});
    }
  }
  return out;
}

void CollectionView::selectItem(IndexPath path) {
  if (path.section < 0 || path.section >= static_cast<int>(frames_.size()) || path.row < 0 ||
      path.row >= static_cast<int>(frames_[path.section].size()))
    return;
  if (delegate.didSelectItem) delegate.didSelectItem(*this, path);
}

void CollectionView::layoutSubviews() {
  if (!loaded_) reloadData();
}

void CollectionView::recycle(IndexPath path) {
  auto it = visible_.find(path);
  if (it == visible_.end()) return;
  auto cell = std::move(it->second);
  visible_.erase(it);
  cell->onScreen_ = false;
  cell->removeFromSuperview();
  // Cells the data source made itself have no pool: they are let go.
  if (!factories_.count(cell->reuseIdentifier_)) return;
  cell->pooled_ = true;
  pool_[cell->reuseIdentifier_].push_back(std::move(cell));
}

void CollectionView::tile() {
  if (!loaded_) return;
  // Asked again from a data source call (a scroll, a reload) while the view is
  // busy: the pass in progress runs once more, or the reload follows.
  if (updating_) {
    retilePending_ = true;
    return;
  }
  updating_ = true;
  do {
    retilePending_ = false;
    tilePass();
  } while (retilePending_ && !reloadPending_);
  updating_ = false;
  if (reloadPending_) {
    reloadPending_ = false;
    reloadData();
  }
}

void CollectionView::tilePass() {
  auto wanted = indexPathsForVisibleItems();
  std::vector<IndexPath> gone;
  for (auto& [path, cell] : visible_)
    if (!std::binary_search(wanted.begin(), wanted.end(), path)) gone.push_back(path);
  for (const auto& p : gone) recycle(p);
  for (const auto& p : wanted) {
    if (visible_.count(p) || !dataSource.cellForItem) continue;
    auto cell = dataSource.cellForItem(*this, p);
    if (!cell || cell->onScreen_) continue;  // one view cannot show two items
    if (cell->pooled_) {
      // Handed back from the pool without a dequeue.
      auto& pool = pool_[cell->reuseIdentifier_];
      pool.erase(std::remove(pool.begin(), pool.end(), cell), pool.end());
      cell->pooled_ = false;
    }
    cell->onScreen_ = true;
    cell->setFrame(frameForItem(p));
    insertSubview(cell, 0);
    visible_.emplace(p, std::move(cell));
  }
}

}  // namespace vx::kit
