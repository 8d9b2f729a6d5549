#pragma once

#include "base/Vec3.h"

namespace gx {

// A plane: the points p with normal . p = distance; the normal is of unit length
// once initialised.
class Plane {
 public:
  enum class PointSide : int { IN_PLANE = 0, FRONT_PLANE = 1, BEHIND_PLANE = 2 };

  Plane() = default;
  Plane(const Vec3& normal, float distance) { initPlane(normal, distance); }

  // Divides normal and distance by the normal's length, so an unnormalised
  // equation keeps its plane.
  void initPlane(const Vec3& normal, float distance);
  PointSide getSide(const Vec3& point) const;
  const Vec3& getNormal() const { return normal_; }
  float getDist() const { return distance_; }

 private:
  Vec3 normal_{0, 0, 1};
  float distance_ = 0;
};

}  // namespace gx
