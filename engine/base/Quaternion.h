#pragma once

#include "base/Vec3.h"

namespace gx {

class Mat4;

// A rotation as (x, y, z, w): vector part first, scalar part last.
class Quaternion {
 public:
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;  // the identity rotation
  constexpr Quaternion(float xx, float yy, float zz, float ww) : x(xx), y(yy), z(zz), w(ww) {}
  Quaternion(const Vec3& axis, float angle) { createFromAxisAngle(axis, angle, this); }

  // A shared identity constant.
  static const Quaternion& identity();

  void set(float xx, float yy, float zz, float ww) { x = xx; y = yy; z = zz; w = ww; }
  void setIdentity() { set(0.0f, 0.0f, 0.0f, 1.0f); }
  bool isZero() const { return x == 0.0f && y == 0.0f && z == 0.0f && w == 0.0f; }

  static void createFromAxisAngle(const Vec3& axis, float angle, Quaternion* dst);
  // The rotation part of the matrix, as Mat4::decompose extracts it.
  static void fromRotationMatrix(const Mat4& m, Quaternion* dst);

  // this = this x q (Hamilton product).
  void multiply(const Quaternion& q);
  void normalize();

  // Interpolation along the arc from q1 (t = 0) to q2 (t = 1) by a fast polynomial
  // approximation without division, trigonometry or square roots.
  static void slerp(const Quaternion& q1, const Quaternion& q2, float t, Quaternion* dst);

  bool operator==(const Quaternion& q) const {
    return x == q.x && y == q.y && z == q.z && w == q.w;
  }
  bool operator!=(const Quaternion& q) const { return !(*this == q); }
};

}  // namespace gx
