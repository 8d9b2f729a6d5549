/*
 * Compares, tests and merges axis-aligned rectangles. Edges count as inside, and results are
 * converted from minimum and maximum edges back to origin and size.
 */
#include "base/Rect.h"

#include <algorithm>

namespace gx {

const Size Size::ZERO(0.0f, 0.0f);
const Rect Rect::ZERO(0.0f, 0.0f, 0.0f, 0.0f);

bool Rect::equals(const Rect& other) const {
  return origin.nearlyEquals(other.origin) && size.equals(other.size);
}

bool Rect::containsPoint(const Vec2& p) const {
  return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& other) const {
  // Strict comparisons make touching rectangles intersect: one ending at x = 10 meets one starting
  // there.
  return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() ||
           getMaxY() < other.getMinY() || other.getMaxY() < getMinY());
}

Rect Rect::unionWithRect(const Rect& other) const {
  const float minX = std::min(getMinX(), other.getMinX());
  const float minY = std::min(getMinY(), other.getMinY());
  const float maxX = std::max(getMaxX(), other.getMaxX());
  const float maxY = std::max(getMaxY(), other.getMaxY());
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

Rect Rect::boundingRect(const Vec2* points, int count) {
  // Guards the read of points[0]. A single point yields a rectangle of zero size; (2, 5) and (-1,
  // 3) yield origin (-1, 3), size 3 by 2.
  if (count <= 0) return ZERO;
  float lx = points[0].x, hx = points[0].x, ly = points[0].y, hy = points[0].y;
  for (int i = 1; i < count; ++i) {
    lx = std::min(lx, points[i].x);
    hx = std::max(hx, points[i].x);
    ly = std::min(ly, points[i].y);
    hy = std::max(hy, points[i].y);
  }
  return Rect(lx, ly, hx - lx, hy - ly);
}

}  // namespace gx
