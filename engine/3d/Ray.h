#pragma once

#include "base/Vec3.h"

namespace gx {

class AABB;
class Mat4;
class OBB;

// A half-line: an origin and a unit direction.
class Ray {
 public:
  Ray() : _origin(0, 0, 0), _direction(0, 0, 1) {}
  Ray(const Vec3& origin, const Vec3& direction) { set(origin, direction); }

  void set(const Vec3& origin, const Vec3& direction);
  void transform(const Mat4& mat);
  // Whether the ray meets the box; `distance` gets the distance along the ray to the
  // first face hit (0 without a hit). An origin inside the box hits without writing it.
  bool intersects(const AABB& box, float* distance = nullptr) const;
  bool intersects(const OBB& box, float* distance = nullptr) const;

  Vec3 _origin;
  Vec3 _direction;
};

}  // namespace gx
