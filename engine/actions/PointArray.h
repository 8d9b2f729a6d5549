#pragma once
// Control points of splines and cardinal-spline actions.
#include <sys/types.h>

#include <vector>

#include "base/LegacyValues.h"
#include "base/Ref.h"
#include "base/Vec2.h"

namespace gx {

class PointArray : public Ref, public Clonable {
 public:
  // An empty autoreleased list with room for capacity points.
  static PointArray* create(ssize_t capacity);

  void appendControlPoint(const Vec2& point) { points_.push_back(point); }
  ssize_t count() const { return static_cast<ssize_t>(points_.size()); }
  // The point at index clamped to [0, count - 1]; (0, 0) for an empty list.
  Vec2 getControlPointAtIndex(ssize_t index) const;
  const std::vector<Vec2>& getControlPoints() const { return points_; }

  // New autoreleased arrays; this one is left unchanged.
  PointArray* clone() const override;
  PointArray* reverse() const;

 private:
  PointArray() = default;
  std::vector<Vec2> points_;
};

// The point at t of the cardinal spline through p1 and p2 (p0 and p3 shape the ends).
Vec2 cardinalSplineAt(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float tension, float t);

}  // namespace gx
