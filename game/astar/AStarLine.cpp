// The straight-line tests of the path search: which cells a segment touches on
// the cell boundaries it crosses.
#include <algorithm>
#include <cmath>

#include "astar/AStarSearch.h"

namespace gx {
namespace {

// Allows for rounding in the line arithmetic: a value such as 3.000005 still counts as the
// boundary 3.
bool astarLineWhole(float v) { return std::fabs(v - std::trunc(v)) < 1e-5f; }

}  // namespace

// Takes a point in cell units and tests each cell that touches it: four at a corner, two on an
// edge, one inside. Point (3, 2.5) tests (3,2) and (2,2); point (3, 2) also tests (3,1) and (2,1).
// One closed cell is enough to block.
bool AStarSearch::blockedAtPoint(float x, float y, astar::CrossType type) const {
  const bool wholeX = astarLineWhole(x);
  const bool wholeY = astarLineWhole(y);
  const int64_t fx = static_cast<int64_t>(std::floor(x));
  const int64_t fy = static_cast<int64_t>(std::floor(y));
  auto closed = [&](int64_t cx, int64_t cy) {
    const SearchNode* node = nodeAt(cx, cy);
    // Cells outside the grid count as open, so the border itself never blocks a line.
    return node && !node->isPassable(type);
  };
  if (wholeX && wholeY) {
    const int64_t ix = static_cast<int64_t>(std::trunc(x));
    const int64_t iy = static_cast<int64_t>(std::trunc(y));
    return closed(ix, iy) || closed(ix - 1, iy) || closed(ix, iy - 1) || closed(ix - 1, iy - 1);
  }
  if (closed(fx, fy)) return true;
  if (wholeX) return closed(static_cast<int64_t>(std::trunc(x)) - 1, fy);
  if (wholeY) return closed(fx, static_cast<int64_t>(std::trunc(y)) - 1);
  return false;
}

// Follows the line between the two cell centres and tests it at each boundary crossed along the
// longer axis. From (0,0) to (4,1) the slope is 0.25 and m is 0.375, so X = 1, 2, 3, 4 is tested
// at y = 0.625, 0.875, 1.125, 1.375. The first and last samples also touch the end cells, so a
// closed end cell blocks.
bool AStarSearch::hasBlockBetween(uint32_t x1, uint32_t y1, uint32_t x2, uint32_t y2,
                                  astar::CrossType type) const {
  if (x1 == x2 && y1 == y2) return false;
  const int64_t ax = std::llabs(static_cast<int64_t>(x2) - x1);
  const int64_t ay = std::llabs(static_cast<int64_t>(y2) - y1);
  const float k = x1 == x2 ? 0.0f : (static_cast<float>(y1) - static_cast<float>(y2)) /
                                       (static_cast<float>(x1) - static_cast<float>(x2));
  const float m = (static_cast<float>(y1) + 0.5f) - k * (static_cast<float>(x1) + 0.5f);
  // Equal distances go to the row branch. A pure diagonal then meets cell corners, where all four
  // cells around must be open.
  if (ax > ay) {
    // Boundaries past the grid touch no cell.
    const int64_t hi = std::min<int64_t>(std::max(x1, x2), columns);
    for (int64_t X = static_cast<int64_t>(std::min(x1, x2)) + 1; X <= hi; ++X) {
      const float fx = static_cast<float>(X);
      const float fy = y1 == y2 ? static_cast<float>(y1) + 0.5f : k * fx + m;
      if (blockedAtPoint(fx, fy, type)) return true;
    }
  } else {
    const int64_t hi = std::min<int64_t>(std::max(y1, y2), rows);
    for (int64_t Y = static_cast<int64_t>(std::min(y1, y2)) + 1; Y <= hi; ++Y) {
      const float fy = static_cast<float>(Y);
      // A vertical line keeps its x, as its k is only a placeholder. Otherwise the rows differ at
      // least as much as the columns, so k is not zero.
      const float fx = x1 == x2 ? static_cast<float>(x1) + 0.5f : (fy - m) / k;
      if (blockedAtPoint(fx, fy, type)) return true;
    }
  }
  return false;
}

// The same test for pixel positions, whose y runs opposite to the cell rows. Samples are taken at
// multiples of the cell size and turned into cell units for blockedAtPoint.
bool AStarSearch::hasBlockBetweenPixels(uint32_t px1, uint32_t py1, uint32_t px2, uint32_t py2,
                                        astar::CrossType type) const {
  if ((px1 == px2 && py1 == py2) || gridWidth <= 0 || gridHeight <= 0) return false;
  const int64_t ax = std::llabs(static_cast<int64_t>(px2) - px1);
  const int64_t ay = std::llabs(static_cast<int64_t>(py2) - py1);
  const float k = px1 == px2 ? 0.0f : (static_cast<float>(py1) - static_cast<float>(py2)) /
                                         (static_cast<float>(px1) - static_cast<float>(px2));
  const float m = static_cast<float>(py1) - k * static_cast<float>(px1);
  const float width = static_cast<float>(gridWidth);
  const float height = static_cast<float>(gridHeight);
  if (ax > ay) {
    const int64_t lo = std::min(px1, px2);
    // Samples past the right edge touch no cell.
    const int64_t hi = std::min<int64_t>(std::max(px1, px2), static_cast<int64_t>(totalWidth) + gridWidth);
    // Starts at the first multiple beyond the lower end: with a width of 40, both 80 and 95 start
    // at 120.
    for (int64_t s = (lo / gridWidth + 1) * gridWidth; s <= hi; s += gridWidth) {
      const float sx = static_cast<float>(s);
      const float sy = py1 == py2 ? static_cast<float>(py1) : k * sx + m;
      // Turns y round: with a total height of 400 and cells 40 high, pixel y 130 becomes 6.75, in
      // row 6.
      if (blockedAtPoint(sx / width, (static_cast<float>(totalHeight) - sy) / height, type)) return true;
    }
  } else {
    const int64_t lo = std::min(py1, py2);
    // Samples above the top edge touch no cell.
    const int64_t hi = std::min<int64_t>(std::max(py1, py2), static_cast<int64_t>(totalHeight) + gridHeight);
    for (int64_t s = (lo / gridHeight + 1) * gridHeight; s <= hi; s += gridHeight) {
      const float sy = static_cast<float>(s);
      const float sx = px1 == px2 ? static_cast<float>(px1) : (sy - m) / k;
      if (blockedAtPoint(sx / width, (static_cast<float>(totalHeight) - sy) / height, type)) return true;
    }
  }
  return false;
}

}  // namespace gx
