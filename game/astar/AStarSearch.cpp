/*
 * Builds a grid of pooled nodes from a map record and answers path queries in cells or pixels. A
 * query moves a closed goal toward the start, returns one waypoint if the straight line is free,
 * and otherwise runs A* and shortens the parent chain into waypoints. Links are made when a search
 * first needs them and mirrored into one flat edge table; changes to blocks and passes only mark
 * them for rebuilding. Path, heap and per-cell values belong to the object and are reused without
 * a lock here, so calls on one object must not overlap.
 */
#include "astar/AStarSearch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "astar/MapData.h"

namespace gx {
namespace {

constexpr float kAStarDiagonalCost = 1.4142135f;

// Cost of the shortest walk on an open grid: diagonal steps for the smaller distance, straight
// steps for the rest. For 5 and 2 that is 2 * 1.4142135 + 3, about 5.83.
float astarOctile(int dx, int dy) {
  dx = std::abs(dx);
  dy = std::abs(dy);
  const int low = std::min(dx, dy);
  return static_cast<float>(low) * kAStarDiagonalCost + static_cast<float>(dx + dy - 2 * low);
}

Link* astarNewLink(SearchNode* target, float cost) {
  Link* link = ObjectPool<Link>::getInstace().obtain();
  // The node's own reference, besides the one kept for the pool; dropLinks() releases it.
  link->retain();
  link->target = target;
  link->cost = cost;
  return link;
}

// Moves one step along a single axis and stays put once it is there.
int64_t astarStepToward(int64_t from, int64_t to) { return from < to ? from + 1 : (from > to ? from - 1 : from); }

}  // namespace

// Takes one reference per waypoint, given back by the destructor or by a move assignment.
PathCopy::PathCopy(const std::vector<PathNode*>& nodes) : nodes_(nodes) {
  for (PathNode* node : nodes_) node->retain();
}

PathCopy::~PathCopy() {
  for (PathNode* node : nodes_) node->release();
}

PathCopy& PathCopy::operator=(PathCopy&& other) noexcept {
  if (this != &other) {
    for (PathNode* node : nodes_) node->release();
    nodes_ = std::move(other.nodes_);
    // Leaves the source empty, so its destructor does not release references that now belong here.
    other.nodes_.clear();
  }
  return *this;
}

AStarSearch::AStarSearch(const MapRecord& record)
    : mapId(record.mapId),
      gridWidth(record.gridWidth),
      gridHeight(record.gridHeight),
      totalWidth(record.totalWidth),
      totalHeight(record.totalHeight) {
  astar::mapGridSize(record, columns, rows);
  // The product is taken in 64 bits to avoid overflow. A map that is too large gets an empty grid,
  // on which nodeAt() finds nothing and each query returns an empty path.
  if (static_cast<int64_t>(columns) * rows > astar::kMapMaxCells) columns = rows = 0;
  ObjectPool<SearchNode>& pool = ObjectPool<SearchNode>::getInstace();
  cells.resize(columns);
  for (int32_t x = 0; x < columns; ++x) {
    // The record is keyed by decimal strings, column first, then row. A cell without an entry
    // keeps a null cellInfo and counts as open.
    auto column = record.gridDatas.find(std::to_string(x));
    cells[x].resize(rows);
    for (int32_t y = 0; y < rows; ++y) {
      SearchNode* node = pool.obtain();
      node->x = static_cast<int16_t>(x);
      node->y = static_cast<int16_t>(y);
      if (column != record.gridDatas.end()) {
        auto cell = column->second.find(std::to_string(y));
        if (cell != column->second.end()) node->cellInfo.reset(new GridCellInfo(cell->second));
      }
      cells[x][y] = node;
    }
  }
  const size_t cellCount = static_cast<size_t>(columns) * static_cast<size_t>(rows);
  cellF.assign(cellCount, 0.0f);
  cellWork.assign(cellCount, CellWork());
  // The heap keeps this raw pointer, so cellF must not be resized afterwards.
  openList.setKeys(cellF.data());
}

AStarSearch::~AStarSearch() {
  ObjectPool<SearchNode>& pool = ObjectPool<SearchNode>::getInstace();
  for (auto& column : cells) {
    for (SearchNode* node : column) {
      // resetForPool() does not touch the links, so they must go first or the node's next user
      // would inherit them.
      node->dropLinks();
      pool.recycle(node);
    }
  }
  cells.clear();
  clearPath();
}

// The one bounds check of the grid. Signed 64-bit arguments let callers ask for x - 1 at column 0
// and get null instead of a wrapped number.
SearchNode* AStarSearch::nodeAt(int64_t x, int64_t y) const {
  if (x < 0 || y < 0 || x >= columns || y >= rows) return nullptr;
  return cells[x][y];
}

bool AStarSearch::isCellPassable(uint32_t x, uint32_t y, astar::CrossType type) const {
  const SearchNode* node = nodeAt(x, y);
  return node && node->isPassable(type);
}

// Null for a cell outside the grid as well as for one without map data. The node keeps ownership.
const GridCellInfo* AStarSearch::getCellData(uint32_t x, uint32_t y) const {
  const SearchNode* node = nodeAt(x, y);
  return node ? node->cellInfo.get() : nullptr;
}

// Rebuilds the outgoing links of a cell for one crossing type, unless they are already built for
// that type. Closed neighbours get no link.
void AStarSearch::expandNode(SearchNode* node, astar::CrossType type) {
  if (node->expanded && node->expandedCrossType == type) return;
  node->expanded = true;
  node->expandedCrossType = type;
  node->dropLinks();
  const int x = node->x;
  const int y = node->y;
  for (int i = std::max(0, x - 1); i <= std::min(x + 1, columns - 1); ++i) {
    for (int j = std::max(0, y - 1); j <= std::min(y + 1, rows - 1); ++j) {
      SearchNode* other = cells[i][j];
      if (!other->isPassable(type)) continue;
      // The cell's own place in the 3 by 3 block stands for its pass, if it has one.
      if (i == x && j == y) {
        if (!node->hasPass()) continue;
        SearchNode* target = nodeAt(static_cast<int64_t>(node->passX), static_cast<int64_t>(node->passY));
        // A pass never lands on a closed cell.
        if (!target || !target->isPassable(type)) continue;
        const float dx = static_cast<float>(x) - node->passX;
        const float dy = static_cast<float>(y) - node->passY;
        // A pass costs three quarters of its straight length: from (2,3) to (5,7) the length is 5
        // and the cost 3.75.
        node->links.push_back(astarNewLink(target, 0.75f * std::sqrt(dx * dx + dy * dy)));
      } else if (i == x || j == y) {
        node->links.push_back(astarNewLink(other, 1.0f));
      } else if (cells[x][j]->isPassable(type) && cells[i][y]->isPassable(type)) {
        // Both side cells are open here, so a path does not cut past a closed corner: (4,4) to
        // (5,5) needs (4,5) and (5,4).
        node->links.push_back(astarNewLink(other, kAStarDiagonalCost));
      }
    }
  }
  // runSearch() reads only the flat table, so new links count for nothing until they are mirrored.
  mirrorLinks(cellOf(node), node);
}

// Clears both marks together. If expanded stayed true, expandNode() would return early for the
// same type and the search would go on with the old edges.
void AStarSearch::invalidateLinks(SearchNode* node) {
  node->expanded = false;
  cellWork[cellOf(node)].links.valid = false;
}

void AStarSearch::mirrorLinks(int32_t cell, const SearchNode* node) {
  LinkBlock& block = cellWork[cell].links;
  const size_t count = node->links.size();
  // A block is rewritten in place while its edges fit. Otherwise it moves to the end and its old
  // room is counted as stale: growing from 3 to 5 edges leaves 3 stale ones. A cell has at most
  // eight neighbours and one pass, so the count fits a byte.
  if (count > block.room) {
    staleLinkEdges += block.room;
    block.start = static_cast<uint32_t>(linkEdges.size());
    block.room = static_cast<uint8_t>(count);
    linkEdges.resize(linkEdges.size() + count);
  }
  // Taken after the resize, which may have moved the table.
  LinkEdge* edge = linkEdges.data() + block.start;
  for (const Link* link : node->links) {
    *edge++ = LinkEdge{cellOf(link->target), link->cost, link->target->x, link->target->y};
  }
  block.count = static_cast<uint8_t>(count);
  block.crossType = node->expandedCrossType;
  block.valid = true;
}

// Copies the edges block by block in cell order, closing the gaps left by moved blocks. Room
// shrinks to the count, so a block that grows later moves to the end again.
void AStarSearch::relayLinks() {
  std::vector<LinkEdge> relaid;
  relaid.reserve(linkEdges.size() - staleLinkEdges);
  for (CellWork& work : cellWork) {
    LinkBlock& block = work.links;
    // The old start is saved first, because the next line overwrites it.
    const uint32_t from = block.start;
    block.start = static_cast<uint32_t>(relaid.size());
    relaid.insert(relaid.end(), linkEdges.begin() + from, linkEdges.begin() + from + block.count);
    block.room = block.count;
  }
  linkEdges.swap(relaid);
  staleLinkEdges = 0;
  relaidLinkEdges = linkEdges.size();
}

// Plain A* over the flat arrays. The caller must have emptied the heap, set the start's g to 0 and
// raised searchStamp. It ends when the goal is taken from the heap, not when it is first met, or
// when the heap runs empty.
bool AStarSearch::runSearch(SearchNode* start, SearchNode* goal, astar::CrossType type) {
  const int32_t goalCell = cellOf(goal);
  const int goalX = goal->x;
  const int goalY = goal->y;
  const int32_t stamp = searchStamp;
  float* f = cellF.data();
  CellWork* work = cellWork.data();
  int32_t current = cellOf(start);
  work[current].stamp = stamp;
  bool found = true;
  while (current != goalCell) {
    const LinkBlock* block = &work[current].links;
    if (!block->valid || block->crossType != type) {
      expandNode(nodeOfCell(current), type);
      block = &work[current].links;
    }
    const float currentG = work[current].g;
    // Read after expandNode(), since mirroring may grow linkEdges and move it.
    const LinkEdge* edge = linkEdges.data() + block->start;
    const LinkEdge* end = edge + block->count;
    for (; edge != end; ++edge) {
      const int32_t n = edge->target;
      const float h = astarOctile(goalX - edge->x, goalY - edge->y);
      const float g = currentG + edge->cost;
      CellWork& next = work[n];
      // An old stamp means the cell has not been met in this search, so values of earlier searches
      // need no clearing.
      if (next.stamp != stamp) {
        f[n] = g + h;
        next.g = g;
        next.parent = current;
        next.stamp = stamp;
        openList.push(n);
      } else if (g + h < f[n]) {
        // The cell keeps its place in the heap: the paths scripts get depend on it.
        f[n] = g + h;
        next.g = g;
        next.parent = current;
      }
    }
    if (openList.empty()) {
      found = false;
      break;
    }
    current = openList.top();
    openList.pop();
  }
  // Links made by this search went to the end of the table in the order it met
  // them; once they are a good part of it, lay them out by cell again.
  if (staleLinkEdges > relaidLinkEdges / 2 + 4096 ||
      linkEdges.size() - relaidLinkEdges > relaidLinkEdges / 2 + 4096) {
    // With 10000 edges at the last layout, this runs once more than 9096 are stale or more than
    // 9096 have been added. It waits until the loop is over because it replaces the table the edge
    // pointers point into.
    relayLinks();
  }
  return found;
}

void AStarSearch::clearPath() {
  for (PathNode* node : path) {
    ObjectPool<PathNode>::getInstace().recycle(node);
    node->release();
  }
  path.clear();
}

// Walks the parents from goal to start and drops waypoints that are not needed. Despite its name,
// straight(b, node) returns true when the line is blocked, as both callers pass a hasBlockBetween
// test.
template <class StraightTest>
void AStarSearch::buildPathWith(const StraightTest& straight) {
  ObjectPool<PathNode>& pool = ObjectPool<PathNode>::getInstace();
  // Built back to front (the last element is the first waypoint) and turned
  // round at the end: inserting each waypoint at the front made long paths
  // quadratic.
  std::vector<PathNode*>& reversed = path;
  for (int32_t cell = cellOf(goalNode); cell >= 0; cell = cellWork[cell].parent) {
    SearchNode* node = nodeOfCell(cell);
    PathNode* p = PathNode::get(node->x, node->y);
    const size_t count = reversed.size();
    if (count >= 2) {
      // a is the waypoint added last and b the one before it, nearer the goal. a goes if it lies
      // exactly midway, as (4,4) does between (5,5) and (3,3), or if the line from b to this node
      // is free.
      PathNode* a = reversed[count - 1];
      PathNode* b = reversed[count - 2];
      const bool halfway = b->x - a->x == a->x - p->x && b->y - a->y == a->y - p->y;
      if (halfway || !straight(b, node)) {
        pool.recycle(a);
        a->release();
        reversed.pop_back();
      }
    }
    // As the walk runs backward, the last waypoint is the one reached after this node; its flag
    // marks that this node's pass lands there.
    if (node->hasPass() && !reversed.empty() && reversed.back()->x == static_cast<int32_t>(node->passX) &&
        reversed.back()->y == static_cast<int32_t>(node->passY)) {
      reversed.back()->flag = true;
    }
    // The start is not a waypoint of its own path. p was not retained yet, so it only goes back to
    // the pool.
    if (node == startNode) {
      pool.recycle(p);
      break;
    }
    p->retain();
    reversed.push_back(p);
  }
  std::reverse(path.begin(), path.end());
}

void AStarSearch::buildPath() {
  buildPathWith([this](const PathNode* b, const SearchNode* node) {
    return hasBlockBetween(b->x, b->y, node->x, node->y, crossType);
  });
}

// Tests lines between cell centres, but uses the real pixels at both ends of the path. With cells
// 40 by 40 and a total height of 400, cell (2,2) has its centre at (100, 300).
void AStarSearch::buildPathPixel() {
  auto centreX = [this](int32_t x) { return static_cast<uint32_t>((x + 0.5f) * gridWidth); };
  auto centreY = [this](int32_t y) {
    const float v = totalHeight - (y + 0.5f) * gridHeight;
    // Converting a negative float to unsigned is undefined, so it is held at 0.
    return v > 0.0f ? static_cast<uint32_t>(v) : 0u;
  };
  buildPathWith([&](const PathNode* b, const SearchNode* node) {
    const bool bIsGoal = b->x == goalNode->x && b->y == goalNode->y;
    const uint32_t bx = bIsGoal ? static_cast<uint32_t>(goalPixel[0]) : centreX(b->x);
    const uint32_t by = bIsGoal ? static_cast<uint32_t>(goalPixel[1]) : centreY(b->y);
    const bool isStart = node == startNode;
    const uint32_t px = isStart ? static_cast<uint32_t>(startPixel[0]) : centreX(node->x);
    const uint32_t py = isStart ? static_cast<uint32_t>(startPixel[1]) : centreY(node->y);
    return hasBlockBetweenPixels(bx, by, px, py, crossType);
  });
}

// Moves a closed goal one cell at a time toward the start until it is open, changing x2 and y2 in
// the caller. Both ends must lie in the grid. From (6,2) toward (1,1) it tries (5,1), then (4,1).
// Reaching the start gives false, without testing that cell.
bool AStarSearch::stepGoalTowardStart(int64_t x1, int64_t y1, int64_t& x2, int64_t& y2,
                                      astar::CrossType type) const {
  while (!cells[x2][y2]->isPassable(type)) {
    x2 = astarStepToward(x2, x1);
    y2 = astarStepToward(y2, y1);
    if (x2 == x1 && y2 == y1) return false;
  }
  return true;
}

void AStarSearch::setSingleWaypoint(int64_t x, int64_t y) {
  PathNode* p = PathNode::get(static_cast<int32_t>(x), static_cast<int32_t>(y));
  p->retain();
  path.push_back(p);
}

// The path comes back empty if an end is outside the grid, both ends are one cell, or no way
// exists. The start cell is not part of the result.
PathCopy AStarSearch::findPath(uint32_t x1, uint32_t y1, uint32_t x2, uint32_t y2, astar::CrossType type) {
  clearPath();
  int64_t gx = x2;
  int64_t gy = y2;
  if (!nodeAt(x1, y1) || !nodeAt(gx, gy) || (x1 == x2 && y1 == y2)) return PathCopy(path);
  if (!stepGoalTowardStart(x1, y1, gx, gy, type)) return PathCopy(path);
  if (!hasBlockBetween(x1, y1, static_cast<uint32_t>(gx), static_cast<uint32_t>(gy), type)) {
    setSingleWaypoint(gx, gy);
    return PathCopy(path);
  }
  startNode = cells[x1][y1];
  goalNode = cells[gx][gy];
  crossType = type;
  openList.clear();
  // runSearch() does not set the start's g, so a value from an earlier search would add to each
  // cost.
  cellWork[cellOf(startNode)].g = 0.0f;
  ++searchStamp;
  if (runSearch(startNode, goalNode, type)) buildPath();
  return PathCopy(path);
}

PathCopy AStarSearch::findPathPixel(uint32_t px1, uint32_t py1, uint32_t px2, uint32_t py2,
                                    astar::CrossType type) {
  clearPath();
  auto cellX = [this](uint32_t px) { return static_cast<int64_t>(px) / gridWidth; };
  auto cellY = [this](uint32_t py) {
    const int64_t v = static_cast<int64_t>(totalHeight) - static_cast<int64_t>(py);
    // Rows count from the other end of the pixel height: 400 minus 130 leaves 270, and with cells
    // 40 high that is row 6. A pixel beyond the height goes to row 0.
    return v < 0 ? int64_t{0} : v / gridHeight;
  };
  const int64_t x1 = cellX(px1);
  const int64_t y1 = cellY(py1);
  int64_t x2 = cellX(px2);
  int64_t y2 = cellY(py2);
  if (!nodeAt(x1, y1) || !nodeAt(x2, y2) || (x1 == x2 && y1 == y2)) return PathCopy(path);
  const int64_t movedFromX = x2;
  const int64_t movedFromY = y2;
  if (!stepGoalTowardStart(x1, y1, x2, y2, type)) return PathCopy(path);
  // Once the goal has moved, its pixel lies in a closed cell, so the centre of the new cell
  // replaces it. An unmoved goal keeps the exact pixel.
  if (x2 != movedFromX || y2 != movedFromY) {
    px2 = static_cast<uint32_t>((x2 + 0.5f) * gridWidth);
    const float centre = totalHeight - (y2 + 0.5f) * gridHeight;
    py2 = centre > 0.0f ? static_cast<uint32_t>(centre) : 0u;
  }
  if (!hasBlockBetweenPixels(px1, py1, px2, py2, type)) {
    setSingleWaypoint(x2, y2);
    return PathCopy(path);
  }
  // buildPathPixel() reads these ends, so they must be set before it runs.
  startPixel[0] = static_cast<float>(px1);
  startPixel[1] = static_cast<float>(py1);
  goalPixel[0] = static_cast<float>(px2);
  goalPixel[1] = static_cast<float>(py2);
  startNode = cells[x1][y1];
  goalNode = cells[x2][y2];
  crossType = type;
  openList.clear();
  cellWork[cellOf(startNode)].g = 0.0f;
  ++searchStamp;
  if (runSearch(startNode, goalNode, type)) buildPathPixel();
  return PathCopy(path);
}

// Gives a cell one pass, replacing an earlier one. The target is not checked here; expandNode()
// leaves the link out if it is closed or outside the grid.
void AStarSearch::addPass(uint32_t x, uint32_t y, float targetX, float targetY) {
  SearchNode* node = nodeAt(x, y);
  if (!node) return;
  invalidateLinks(node);
  node->passX = targetX;
  node->passY = targetY;
  if (std::find(passSources.begin(), passSources.end(), node) == passSources.end()) passSources.push_back(node);
}

void AStarSearch::removePass(uint32_t x, uint32_t y) {
  SearchNode* node = nodeAt(x, y);
  if (!node) return;
  invalidateLinks(node);
  // Negative coordinates mean no pass, as hasPass() tests.
  node->passX = node->passY = -1.0f;
  passSources.erase(std::remove(passSources.begin(), passSources.end(), node), passSources.end());
}

// A pass can start far from its target, where a walk over the neighbours would miss it, so the
// list of sources is searched.
void AStarSearch::relinkPassesInto(const SearchNode* target) {
  for (SearchNode* source : passSources) {
    if (!source->hasPass()) continue;
    if (nodeAt(static_cast<int64_t>(source->passX), static_cast<int64_t>(source->passY)) == target)
      invalidateLinks(source);
  }
}

void AStarSearch::blockCell(uint32_t x, uint32_t y) {
  SearchNode* node = nodeAt(x, y);
  if (!node) return;
  // Every neighbour that may have linked to the cell rebuilds its links, whether
  // or not the cell itself was ever expanded.
  for (int64_t i = static_cast<int64_t>(x) - 1; i <= static_cast<int64_t>(x) + 1; ++i) {
    for (int64_t j = static_cast<int64_t>(y) - 1; j <= static_cast<int64_t>(y) + 1; ++j) {
      // This also covers diagonal steps past the cell, since both of their ends are neighbours of
      // it.
      if (SearchNode* near = nodeAt(i, j)) invalidateLinks(near);
    }
  }
  CellWork& work = cellWork[cellOf(node)];
  // The parent from the last search may lie far off if a pass led here.
  if (work.parent >= 0) invalidateLinks(nodeOfCell(work.parent));
  // Passes from afar may link onto the cell as well.
  relinkPassesInto(node);
  work.parent = -1;
  node->blocked = true;
  node->dropLinks();
}

void AStarSearch::unblockCell(uint32_t x, uint32_t y) {
  SearchNode* node = nodeAt(x, y);
  if (!node) return;
  // Lifts only the block set by blockCell(); the map's permit bits still apply.
  node->blocked = false;
  relinkPassesInto(node);
  for (int64_t i = static_cast<int64_t>(x) - 1; i <= static_cast<int64_t>(x) + 1; ++i) {
    for (int64_t j = static_cast<int64_t>(y) - 1; j <= static_cast<int64_t>(y) + 1; ++j) {
      if (SearchNode* near = nodeAt(i, j)) invalidateLinks(near);
    }
  }
}

void AStarSearch::clearBlockAround(uint32_t x, uint32_t y) {
  for (int64_t i = static_cast<int64_t>(x) - 1; i <= static_cast<int64_t>(x) + 1; ++i) {
    for (int64_t j = static_cast<int64_t>(y) - 1; j <= static_cast<int64_t>(y) + 1; ++j) {
      SearchNode* near = nodeAt(i, j);
      // Cells that were not blocked are skipped, which spares their neighbours a needless rebuild
      // of links.
      if (near && near->blocked) unblockCell(static_cast<uint32_t>(i), static_cast<uint32_t>(j));
    }
  }
}

// True if at least one of the bits in flag is set; false for a cell without map data or outside
// the grid.
bool AStarSearch::isCellFlagSet(uint32_t x, uint32_t y, int32_t flag) const {
  const SearchNode* node = nodeAt(x, y);
  return node && node->cellInfo && (node->cellInfo->permit & flag) != 0;
}

void AStarSearch::releaseCell(uint32_t x, uint32_t y) { unblockCell(x, y); }

}  // namespace gx
