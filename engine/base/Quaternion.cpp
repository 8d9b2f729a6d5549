/*
 * Builds, multiplies, normalises and interpolates rotations held as quaternions. Extraction from a
 * matrix is left to Mat4. The product and the interpolation compute their results in locals before
 * writing, so the destination may also be an input.
 */
#include "base/Quaternion.h"

#include <cmath>

#include "base/Mat4.h"
#include "base/Vec2.h"

namespace gx {

const Quaternion& Quaternion::identity() {
  static const Quaternion value(0.0f, 0.0f, 0.0f, 1.0f);
  return value;
}

void Quaternion::createFromAxisAngle(const Vec3& axis, float angle, Quaternion* dst) {
  // A quaternion carries half the angle, in radians: half a turn about z gives s = 1 and a cosine
  // near 0, so about (0, 0, 1, 0).
  const float half = angle * 0.5f;
  const float s = std::sin(half);
  Vec3 n(axis);
  n.normalize();
  dst->x = n.x * s;
  dst->y = n.y * s;
  dst->z = n.z * s;
  dst->w = std::cos(half);
}

void Quaternion::fromRotationMatrix(const Mat4& m, Quaternion* dst) { m.getRotation(dst); }

void Quaternion::multiply(const Quaternion& q) {
  const float nx = w * q.x + x * q.w + y * q.z - z * q.y;
  const float ny = w * q.y - x * q.z + y * q.w + z * q.x;
  const float nz = w * q.z + x * q.y - y * q.x + z * q.w;
  const float nw = w * q.w - x * q.x - y * q.y - z * q.z;
  set(nx, ny, nz, nw);
}

void Quaternion::normalize() {
  float n = x * x + y * y + z * z + w * w;
  if (n == 1.0f) return;
  n = std::sqrt(n);
  // A nearly zero quaternion stays as it is, since dividing by its length would blow up. (0, 0, 3,
  // 4) has length 5 and becomes (0, 0, 0.6, 0.8).
  if (n < kFloatTolerance) return;
  n = 1.0f / n;
  x *= n;
  y *= n;
  z *= n;
  w *= n;
}

// The constants and the order of operations are fixed: callers (skeletal
// animation) depend on the exact single-precision results.
void Quaternion::slerp(const Quaternion& q1, const Quaternion& q2, float t, Quaternion* dst) {
  if (t == 0.0f || q1 == q2) {
    *dst = q1;
    return;
  }
  if (t == 1.0f) {
    *dst = q2;
    return;
  }

  const float cosTheta = q1.w * q2.w + q1.x * q2.x + q1.y * q2.y + q1.z * q2.z;
  // q and -q are the same rotation, so a negative dot product flips q1's weight to take the
  // shorter arc.
  float alpha = cosTheta >= 0.0f ? 1.0f : -1.0f;
  const float halfY = 1.0f + alpha * cosTheta;

  // Splits t around the midpoint: 0.25 gives f1 = 0.5, f2a = 0.5, f2b = 0, while 0.75 gives f1 =
  // 0.5, f2a = 0, f2b = 0.5.
  float f2b = t - 0.5f;
  float u = f2b >= 0.0f ? f2b : -f2b;
  float f2a = u - f2b;
  f2b += u;
  u += u;
  float f1 = 1.0f - u;

  // One Newton step towards 1 / sqrt(halfY).
  float h = 1.09f - (0.476537f - 0.0903321f * halfY) * halfY;
  // The step settles where halfY * h * h is 0.5: for equal directions halfY is 2, h about 0.5 and
  // versHalfTheta about 0.
  h *= 1.5f - halfY * h * h;
  const float versHalfTheta = 1.0f - halfY * h;

  const float r2base = 4.409171e-5f * versHalfTheta;
  const float sqNotU = f1 * f1;
  float r1 = -0.0015873016f + (sqNotU - 16.0f) * r2base;
  r1 = 0.033333335f + r1 * (sqNotU - 9.0f) * versHalfTheta;
  r1 = -0.33333334f + r1 * (sqNotU - 4.0f) * versHalfTheta;
  r1 = 1.0f + r1 * (sqNotU - 1.0f) * versHalfTheta;

  const float sqU = u * u;
  float r2 = -0.0015873016f + (sqU - 16.0f) * r2base;
  r2 = 0.033333335f + r2 * (sqU - 9.0f) * versHalfTheta;
  r2 = -0.33333334f + r2 * (sqU - 4.0f) * versHalfTheta;
  r2 = 1.0f + r2 * (sqU - 1.0f) * versHalfTheta;

  f1 *= r1 * h;
  f2a *= r2;
  f2b *= r2;
  alpha *= f1 + f2a;
  const float beta = f1 + f2b;

  float rw = alpha * q1.w + beta * q2.w;
  float rx = alpha * q1.x + beta * q2.x;
  float ry = alpha * q1.y + beta * q2.y;
  float rz = alpha * q1.z + beta * q2.z;

  // Pull the result back towards unit length.
  const float k = 1.5f - 0.5f * (rw * rw + rx * rx + ry * ry + rz * rz);
  dst->w = rw * k;
  dst->x = rx * k;
  dst->y = ry * k;
  dst->z = rz * k;
}

}  // namespace gx
