// Plane, axis-aligned box and frustum.
#include <algorithm>

#include "3d/AABB.h"
#include "3d/Frustum.h"
#include "3d/Plane.h"
#include "base/Mat4.h"
#include "scene/Camera.h"

namespace gx {

// Dividing the distance by the same length keeps the plane in place: normal (0, 0, 2) with
// distance 6 becomes (0, 0, 1) with distance 3.
void Plane::initPlane(const Vec3& normal, float distance) {
  const float length = normal.length();
  normal_ = normal * (1.0f / length);
  distance_ = distance / length;
}

Plane::PointSide Plane::getSide(const Vec3& point) const {
  const float d = normal_.dot(point) - distance_;
  if (d > 0) return PointSide::FRONT_PLANE;
  if (d < 0) return PointSide::BEHIND_PLANE;
  return PointSide::IN_PLANE;
}

Vec3 AABB::getCenter() const {
  return Vec3((_min.x + _max.x) * 0.5f, (_min.y + _max.y) * 0.5f, (_min.z + _max.z) * 0.5f);
}

// The first four corners lie on the _max.z face, the last four on the _min.z face. dst needs room
// for eight.
void AABB::getCorners(Vec3* dst) const {
  dst[0].set(_min.x, _max.y, _max.z);
  dst[1].set(_min.x, _min.y, _max.z);
  dst[2].set(_max.x, _min.y, _max.z);
  dst[3].set(_max.x, _max.y, _max.z);
  dst[4].set(_max.x, _max.y, _min.z);
  dst[5].set(_max.x, _min.y, _min.z);
  dst[6].set(_min.x, _min.y, _min.z);
  dst[7].set(_min.x, _max.y, _min.z);
}

void AABB::updateMinMax(const Vec3* points, ssize_t count) {
  for (ssize_t i = 0; i < count; ++i) {
    const Vec3& p = points[i];
    if (p.x < _min.x) _min.x = p.x;
    if (p.y < _min.y) _min.y = p.y;
    if (p.z < _min.z) _min.z = p.z;
    if (p.x > _max.x) _max.x = p.x;
    if (p.y > _max.y) _max.y = p.y;
    if (p.z > _max.z) _max.z = p.z;
  }
}

// Leaves the box inside out, so isEmpty is true and updateMinMax, which only widens, takes both
// bounds from a first point within these limits.
void AABB::reset() {
  _min.set(99999.0f, 99999.0f, 99999.0f);
  _max.set(-99999.0f, -99999.0f, -99999.0f);
}

bool AABB::isEmpty() const { return _min.x > _max.x || _min.y > _max.y || _min.z > _max.z; }

bool AABB::containPoint(const Vec3& point) const {
  if (point.x < _min.x || point.y < _min.y || point.z < _min.z) return false;
  if (point.x > _max.x || point.y > _max.y || point.z > _max.z) return false;
  return true;
}

void AABB::merge(const AABB& box) {
  _min.x = std::min(_min.x, box._min.x);
  _min.y = std::min(_min.y, box._min.y);
  _min.z = std::min(_min.z, box._min.z);
  _max.x = std::max(_max.x, box._max.x);
  _max.y = std::max(_max.y, box._max.y);
  _max.z = std::max(_max.z, box._max.z);
}

// The result encloses the eight moved corners, so a rotated box can grow. The corners are taken
// before reset, and without reset the old bounds would stay in.
void AABB::transform(const Mat4& mat) {
  Vec3 corners[8];
  getCorners(corners);
  for (Vec3& corner : corners) mat.transformVector(corner.x, corner.y, corner.z, 1.0f, &corner);
  reset();
  updateMinMax(corners, 8);
}

// Each plane joins the matrix's fourth row with plus or minus another row. The negation turns the
// normals outward, so getSide gives FRONT_PLANE for a point outside. Near and far come last, so
// isOutOfFrustum can leave them out by stopping after four.
bool Frustum::initFrustum(const Camera* camera) {
  _initialized = true;
  const Mat4& m = camera->getViewProjectionMatrix();
  const float* e = m.m;
  const Vec3 r0(e[0], e[4], e[8]), r1(e[1], e[5], e[9]), r2(e[2], e[6], e[10]),
      r3(e[3], e[7], e[11]);
  const float w0 = e[12], w1 = e[13], w2 = e[14], w3 = e[15];
  _plane[0].initPlane(-(r3 + r0), w3 + w0);
  _plane[1].initPlane(-(r3 - r0), w3 - w0);
  _plane[2].initPlane(-(r3 + r1), w3 + w1);
  _plane[3].initPlane(-(r3 - r1), w3 - w1);
  _plane[4].initPlane(-(r3 + r2), w3 + w2);
  _plane[5].initPlane(-(r3 - r2), w3 - w2);
  return true;
}

bool Frustum::isOutOfFrustum(const AABB& aabb) const {
  // Until initFrustum has run, no box is culled.
  if (!_initialized) return false;
  const int planes = _clipZ ? 6 : 4;
  for (int i = 0; i < planes; ++i) {
    const Vec3& normal = _plane[i].getNormal();
    // Picks the corner lying furthest against the normal; if even that one is in front, the whole
    // box is. For normal (1, 0, 0), distance 5 and a box from x = 6 to 8, it tests 6, and 6 - 5 >
    // 0 means outside.
    const Vec3 point(normal.x < 0 ? aabb._max.x : aabb._min.x,
                     normal.y < 0 ? aabb._max.y : aabb._min.y,
                     normal.z < 0 ? aabb._max.z : aabb._min.z);
    if (_plane[i].getSide(point) == Plane::PointSide::FRONT_PLANE) return true;
  }
  return false;
}

}  // namespace gx
