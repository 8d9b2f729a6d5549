/*
 * A plain triple of floats with its arithmetic inline and the costlier operations defined out of
 * line. The operators that return a Vec3 leave their operands alone, while normalize, the member
 * cross and the compound assignments change the vector itself.
 */
#pragma once

#include <cstdint>

namespace gx {

// A 3D point or direction.
class Vec3 {
 public:
  // Keep x, y and z adjacent and in this order: the cross product passes the address of x as the
  // start of three floats.
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vec3() = default;
  constexpr Vec3(float xx, float yy, float zz) : x(xx), y(yy), z(zz) {}

  void set(float xx, float yy, float zz) { x = xx; y = yy; z = zz; }

  // From a packed 0xRRGGBB colour, each channel scaled to [0, 1].
  static Vec3 fromColor(uint32_t packed);

  float dot(const Vec3& v) const { return x * v.x + y * v.y + z * v.z; }
  static float dot(const Vec3& a, const Vec3& b) { return a.dot(b); }

  // Right-handed cross product; the member form replaces this vector.
  void cross(const Vec3& v);
  static void cross(const Vec3& a, const Vec3& b, Vec3* dst);

  float length() const;
  void normalize();
  Vec3 getNormalized() const;

  static void subtractStatic(const Vec3& a, const Vec3& b, Vec3* dst);

  Vec3 operator+(const Vec3& v) const { return Vec3(x + v.x, y + v.y, z + v.z); }
  Vec3 operator-(const Vec3& v) const { return Vec3(x - v.x, y - v.y, z - v.z); }
  Vec3 operator-() const { return Vec3(-x, -y, -z); }
  Vec3 operator*(float s) const { return Vec3(x * s, y * s, z * s); }
  Vec3& operator+=(const Vec3& v) { x += v.x; y += v.y; z += v.z; return *this; }
  Vec3& operator-=(const Vec3& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
  Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  // Exact comparison, unlike Vec2's tolerant one, so a vector with a NaN component is unequal even
  // to itself.
  bool operator==(const Vec3& v) const { return x == v.x && y == v.y && z == v.z; }
  bool operator!=(const Vec3& v) const { return !(*this == v); }

  static const Vec3 ZERO;
};

}  // namespace gx
