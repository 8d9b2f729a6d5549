#include "astar/AStarNodes.h"

namespace gx {

SearchNode::~SearchNode() { dropLinks(); }

void SearchNode::dropLinks() {
  for (Link* link : links) {
    ObjectPool<Link>::getInstace().recycle(link);
    link->release();
  }
  links.clear();
}

void SearchNode::resetForPool() {
  x = 0;
  y = 0;
  g = h = f = 0.0f;
  stamp = 1;
  parent = nullptr;
  expanded = false;
  expandedCrossType = 0;
  blocked = false;
  passX = passY = -1.0f;
  cellInfo.reset();
}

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

OpenList::OpenList() { heap_.push_back(ObjectPool<SearchNode>::getInstace().obtain()); }

OpenList::~OpenList() {
  clear();
  ObjectPool<SearchNode>::getInstace().recycle(heap_[0]);
}

void OpenList::push(SearchNode* node) {
  node->retain();
  heap_.push_back(node);
  size_t k = heap_.size() - 1;
  while (k > 1 && node->f < heap_[k / 2]->f) {
    heap_[k] = heap_[k / 2];
    k /= 2;
  }
  heap_[k] = node;
}

void OpenList::pop() {
  if (heap_.size() <= 1) return;
  SearchNode* removed = heap_[1];
  SearchNode* moved = heap_.back();
  heap_.pop_back();
  const size_t n = heap_.size() - 1;
  if (n > 0) {
    size_t k = 1;
    while (2 * k <= n) {
      size_t child = 2 * k;
      if (child + 1 <= n && heap_[child + 1]->f < heap_[child]->f) ++child;
      if (!(heap_[child]->f < moved->f)) break;
      heap_[k] = heap_[child];
      k = child;
    }
    heap_[k] = moved;
  }
  removed->release();
}

void OpenList::clear() {
  for (size_t i = 1; i < heap_.size(); ++i) heap_[i]->release();
  heap_.resize(1);
}

}  // namespace gx
