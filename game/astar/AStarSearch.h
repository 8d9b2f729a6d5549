#pragma once
// The path search over the grid of one map: one node per cell with cached
// neighbour links, paths smoothed by straight-line tests, script edits of the
// grid (closed cells, one-way passes).
#include <cstdint>
#include <vector>

#include "astar/AStarNodes.h"
#include "base/Ref.h"

namespace gx {

struct MapRecord;
struct GridCellInfo;

namespace astar {
using CrossType = int32_t;
}

// A copy of a search result holding one reference on each waypoint. The
// waypoints go back to the pool at the next search on the same grid.
class PathCopy {
 public:
  PathCopy() = default;
  explicit PathCopy(const std::vector<PathNode*>& nodes);
  ~PathCopy();
  PathCopy(PathCopy&& other) noexcept : nodes_(std::move(other.nodes_)) { other.nodes_.clear(); }
  PathCopy& operator=(PathCopy&& other) noexcept;
  PathCopy(const PathCopy&) = delete;
  PathCopy& operator=(const PathCopy&) = delete;

  size_t size() const { return nodes_.size(); }
  bool empty() const { return nodes_.empty(); }
  PathNode* operator[](size_t i) const { return nodes_[i]; }
  std::vector<PathNode*>::const_iterator begin() const { return nodes_.begin(); }
  std::vector<PathNode*>::const_iterator end() const { return nodes_.end(); }

 private:
  std::vector<PathNode*> nodes_;
};

class AStarSearch : public Ref {
 public:
  // The record must have passed astar::mapRecordUsable.
  explicit AStarSearch(const MapRecord& record);
  ~AStarSearch() override;

  PathCopy findPath(uint32_t x1, uint32_t y1, uint32_t x2, uint32_t y2, astar::CrossType crossType);
  PathCopy findPathPixel(uint32_t px1, uint32_t py1, uint32_t px2, uint32_t py2, astar::CrossType crossType);
  bool hasBlockBetween(uint32_t x1, uint32_t y1, uint32_t x2, uint32_t y2, astar::CrossType crossType) const;
  bool hasBlockBetweenPixels(uint32_t px1, uint32_t py1, uint32_t px2, uint32_t py2,
                             astar::CrossType crossType) const;
  bool isCellPassable(uint32_t x, uint32_t y, astar::CrossType crossType) const;
  const GridCellInfo* getCellData(uint32_t x, uint32_t y) const;
  int32_t getMapId() const { return mapId; }
  int32_t getColumns() const { return columns; }
  int32_t getRows() const { return rows; }

  void addPass(uint32_t x, uint32_t y, float targetX, float targetY);
  void removePass(uint32_t x, uint32_t y);
  void blockCell(uint32_t x, uint32_t y);
  void unblockCell(uint32_t x, uint32_t y);
  // Opens the cell and its eight neighbours that scripts closed (inside the grid).
  void clearBlockAround(uint32_t x, uint32_t y);
  // Whether the cell's permit value has any bit of `flag`; false outside the grid.
  bool isCellFlagSet(uint32_t x, uint32_t y, int32_t flag) const;
  // Takes the cell out of its script block and opens it.
  void releaseCell(uint32_t x, uint32_t y);

  // The node of a cell, null outside the grid.
  SearchNode* nodeAt(int64_t x, int64_t y) const;

 private:
  void expandNode(SearchNode* node, astar::CrossType crossType);
  bool runSearch(SearchNode* start, SearchNode* goal, astar::CrossType crossType);
  void buildPath();
  void buildPathPixel();
  template <class StraightTest>
  void buildPathWith(const StraightTest& straight);
  void clearPath();
  // Moves a closed goal one cell at a time toward the start; false when it
  // reaches the start.
  bool stepGoalTowardStart(int64_t x1, int64_t y1, int64_t& x2, int64_t& y2, astar::CrossType crossType) const;
  bool blockedAtPoint(float x, float y, astar::CrossType crossType) const;
  void setSingleWaypoint(int64_t x, int64_t y);
  // Makes every pass that targets this cell rebuild its links.
  void relinkPassesInto(const SearchNode* target);
  int32_t cellOf(const SearchNode* node) const { return node->x * rows + node->y; }
  SearchNode* nodeOfCell(int32_t cell) const { return cells[cell / rows][cell % rows]; }
  // Clears the node's links for the next search to rebuild.
  void invalidateLinks(SearchNode* node);
  // Copies a node's new links into the search's dense link table.
  void mirrorLinks(int32_t cell, const SearchNode* node);
  // Lays every expanded node's links out again in cell order, dropping stale blocks.
  void relayLinks();

  int32_t columns = 0;
  int32_t rows = 0;
  int32_t mapId = 0;
  int32_t gridWidth = 0;
  int32_t gridHeight = 0;
  int32_t totalWidth = 0;
  int32_t totalHeight = 0;
  std::vector<std::vector<SearchNode*>> cells;
  OpenList openList;
  astar::CrossType crossType = 0;
  SearchNode* startNode = nullptr;
  SearchNode* goalNode = nullptr;
  int32_t searchStamp = 1;
  std::vector<PathNode*> path;
  float startPixel[2] = {0.0f, 0.0f};
  float goalPixel[2] = {0.0f, 0.0f};
  // Cells given a pass; a pass may link onto any cell of the grid.
  std::vector<SearchNode*> passSources;

  // A node's links as the search reads them: the target cell and its coordinates.
  struct LinkEdge {
    int32_t target;
    float cost;
    int16_t x;
    int16_t y;
  };
  // A cell's block in linkEdges, valid while the node is expanded for the
  // block's cross type (every edit that clears `expanded` clears `valid`).
  struct LinkBlock {
    uint32_t start = 0;
    int32_t crossType = 0;
    uint8_t count = 0;
    uint8_t room = 0;
    bool valid = false;
  };
  // The working values of the searches, one slot per cell (cell = x * rows + y),
  // with the cell's link block beside them; f apart, as the open list compares
  // nothing else.
  struct CellWork {
    float g = 0.0f;
    int32_t stamp = 1;
    int32_t parent = -1;  // cell, or -1
    LinkBlock links;
  };
  std::vector<float> cellF;
  std::vector<CellWork> cellWork;
  std::vector<LinkEdge> linkEdges;
  size_t staleLinkEdges = 0;
  size_t relaidLinkEdges = 0;  // size of the table at the last relaying
};

}  // namespace gx
