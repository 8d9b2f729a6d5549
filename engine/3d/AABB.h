#pragma once

#include <sys/types.h>

#include "base/Vec3.h"

namespace gx {

class Mat4;

// An axis-aligned box. The reset box is empty: any point grows it.
class AABB {
 public:
  AABB() { reset(); }
  AABB(const Vec3& min, const Vec3& max) { set(min, max); }

  Vec3 getCenter() const;
  // The eight corners: near face (max z) from top-left counter-clockwise, then far face.
  void getCorners(Vec3* dst) const;
  void updateMinMax(const Vec3* points, ssize_t count);
  void set(const Vec3& min, const Vec3& max) {
    _min = min;
    _max = max;
  }
  void reset();
  bool isEmpty() const;
  bool containPoint(const Vec3& point) const;
  void merge(const AABB& box);
  void transform(const Mat4& mat);

  Vec3 _min;
  Vec3 _max;
};

}  // namespace gx
