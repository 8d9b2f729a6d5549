// Ray: transform and the tests against axis-aligned and oriented boxes.
#include "3d/Ray.h"

#include "3d/AABB.h"
#include "3d/OBB.h"
#include "base/Mat4.h"

namespace gx {

void Ray::set(const Vec3& origin, const Vec3& direction) {
  _origin = origin;
  _direction = direction;
  _direction.normalize();
}

// The origin is passed as a point, with w = 1, so a translation moves it. A scaling matrix would
// change the direction's length, hence the second normalize; distances measured afterwards are in
// the transformed space.
void Ray::transform(const Mat4& mat) {
  Vec3 origin;
  mat.transformVector(_origin.x, _origin.y, _origin.z, 1.0f, &origin);
  _origin = origin;
  mat.transformVector(&_direction);
  _direction.normalize();
}

bool Ray::intersects(const AABB& box, float* distance) const {
  const Vec3& o = _origin;
  const Vec3& dir = _direction;
  const Vec3& min = box._min;
  const Vec3& max = box._max;
  if (o.x > min.x && o.x < max.x && o.y > min.y && o.y < max.y && o.z > min.z && o.z < max.z) return true;

  const float origin[3] = {o.x, o.y, o.z};
  const float direction[3] = {dir.x, dir.y, dir.z};
  const float lo[3] = {min.x, min.y, min.z};
  const float hi[3] = {max.x, max.y, max.z};
  float best = 0;
  bool hit = false;
  // Tries the faces the ray can enter and keeps the nearest hit. For a box from -1 to 1 on each
  // axis, an origin of (-3, 0, 0) and direction (1, 0, 0), only the low x face qualifies: t = (-1
  // + 3) / 1 = 2, and y and z are 0 there, so the distance is 2. The sign test on the direction
  // also rules out division by zero.
  for (int axis = 0; axis < 3; ++axis) {
    for (int side = 0; side < 2; ++side) {
      float t;
      if (side == 0) {
        if (!(origin[axis] <= lo[axis] && direction[axis] > 0)) continue;
        t = (lo[axis] - origin[axis]) / direction[axis];
      } else {
        if (!(origin[axis] >= hi[axis] && direction[axis] < 0)) continue;
        t = (hi[axis] - origin[axis]) / direction[axis];
      }
      if (t < 0) continue;
      bool inside = true;
      for (int other = 0; other < 3 && inside; ++other) {
        if (other == axis) continue;
        const float at = origin[other] + direction[other] * t;
        inside = at >= lo[other] && at <= hi[other];
      }
      if (inside && (!hit || t < best)) {
        best = t;
        hit = true;
      }
    }
  }
  if (distance) *distance = best;
  return hit;
}

bool Ray::intersects(const OBB& box, float* distance) const {
  // In the box's own frame it is axis-aligned and centred on the origin, so the other overload can
  // do the test. The inverse of the axes-and-centre matrix takes the ray there; with unit,
  // perpendicular axes it keeps lengths, so the distance also holds in world space.
  const AABB local(-box._extents, box._extents);
  Mat4 frame;
  frame.m[0] = box._xAxis.x;
  frame.m[1] = box._xAxis.y;
  frame.m[2] = box._xAxis.z;
  frame.m[3] = 0;
  frame.m[4] = box._yAxis.x;
  frame.m[5] = box._yAxis.y;
  frame.m[6] = box._yAxis.z;
  frame.m[7] = 0;
  frame.m[8] = box._zAxis.x;
  frame.m[9] = box._zAxis.y;
  frame.m[10] = box._zAxis.z;
  frame.m[11] = 0;
  frame.m[12] = box._center.x;
  frame.m[13] = box._center.y;
  frame.m[14] = box._center.z;
  frame.m[15] = 1;
  frame.inverse();
  Ray ray(*this);
  ray.transform(frame);
  return ray.intersects(local, distance);
}

}  // namespace gx
