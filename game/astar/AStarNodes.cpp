/*
 * Pool handling for the search's nodes, links and waypoints, the passability test, and a binary
 * heap of cells. The heap reads its order from the array given to setKeys, which must be set
 * before the first push.
 */
#include "astar/AStarNodes.h"

namespace gx {

SearchNode::~SearchNode() { dropLinks(); }

void SearchNode::dropLinks() {
  for (Link* link : links) {
    // Pooling keeps the object alive; release() then gives back the reference taken when the link
    // was made.
    ObjectPool<Link>::getInstace().recycle(link);
    link->release();
  }
  links.clear();
}

void SearchNode::resetForPool() {
  x = 0;
  y = 0;
  expanded = false;
  expandedCrossType = 0;
  blocked = false;
  passX = passY = -1.0f;
  cellInfo.reset();
}

// The permit bits forbid: with permit 2, crossType 2 is refused while other types, which look at
// bit 1, pass.
bool SearchNode::isPassable(int32_t crossType) const {
  if (blocked) return false;
  if (!cellInfo || cellInfo->permit == 0) return true;
  const int32_t bit = crossType == 2 ? 2 : 1;
  return (cellInfo->permit & bit) == 0;
}

PathNode* PathNode::get(int32_t x, int32_t y) {
  PathNode* node = ObjectPool<PathNode>::getInstace().obtain();
  node->x = x;
  node->y = y;
  return node;
}

void PathNode::revert(PathNode* node) { ObjectPool<PathNode>::getInstace().recycle(node); }

OpenList::OpenList() : sentinel_(ObjectPool<SearchNode>::getInstace().obtain()), heap_(1, -1) {}

OpenList::~OpenList() { ObjectPool<SearchNode>::getInstace().recycle(sentinel_); }

void OpenList::push(int32_t cell) {
  heap_.push_back(cell);
  const float key = keys_[cell];
  size_t k = heap_.size() - 1;
  // Slot 1 is the root, so slot 0 is never compared.
  while (k > 1 && key < keys_[heap_[k / 2]]) {
    heap_[k] = heap_[k / 2];
    k /= 2;
  }
  heap_[k] = cell;
}

void OpenList::pop() {
  if (heap_.size() <= 1) return;
  const int32_t moved = heap_.back();
  heap_.pop_back();
  const size_t n = heap_.size() - 1;
  // The popped cell was the last one.
  if (n == 0) return;
  const float key = keys_[moved];
  size_t k = 1;
  while (2 * k <= n) {
    size_t child = 2 * k;
    if (child + 1 <= n && keys_[heap_[child + 1]] < keys_[heap_[child]]) ++child;
    if (!(keys_[heap_[child]] < key)) break;
    heap_[k] = heap_[child];
    k = child;
  }
  heap_[k] = moved;
}

}  // namespace gx
