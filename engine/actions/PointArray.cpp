/*
 * Builds and copies lists of control points and evaluates the cardinal spline between two of them.
 */
#include "actions/PointArray.h"

#include <algorithm>
#include <new>

namespace gx {

PointArray* PointArray::create(ssize_t capacity) {
  auto* points = new (std::nothrow) PointArray();
  if (!points) return nullptr;
  if (capacity > 0) points->points_.reserve(static_cast<size_t>(capacity));
  points->autorelease();
  return points;
}

PointArray* PointArray::clone() const {
  PointArray* copy = create(count());
  if (copy) copy->points_ = points_;
  return copy;
}

PointArray* PointArray::reverse() const {
  PointArray* copy = create(count());
  if (copy) copy->points_.assign(points_.rbegin(), points_.rend());
  return copy;
}

Vec2 PointArray::getControlPointAtIndex(ssize_t index) const {
  // Tested first, since for an empty list count() - 1 would be -1. With three points, index 5
  // reads point 2 and index -1 reads point 0.
  if (points_.empty()) return Vec2(0, 0);
  index = std::min(std::max<ssize_t>(index, 0), count() - 1);
  return points_[static_cast<size_t>(index)];
}

Vec2 cardinalSplineAt(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float tension, float t) {
  float t2 = t * t;
  float t3 = t2 * t;
  // The four weights add up to 1: t = 0 gives p1 and t = 1 gives p2. Tension 1 makes s zero, so p0
  // and p3 drop out.
  float s = (1 - tension) / 2;
  float b1 = s * ((-t3 + (2 * t2)) - t);
  float b2 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1);
  float b3 = s * (t3 - 2 * t2 + t) + (-2 * t3 + 3 * t2);
  float b4 = s * (t3 - t2);
  return Vec2(p0.x * b1 + p1.x * b2 + p2.x * b3 + p3.x * b4, p0.y * b1 + p1.y * b2 + p2.y * b3 + p3.y * b4);
}

}  // namespace gx
