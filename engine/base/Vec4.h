#pragma once

#include <cstdint>

namespace gx {

// A 4D vector (homogeneous point, or a colour as four floats).
class Vec4 {
 public:
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vec4() = default;
  constexpr Vec4(float xx, float yy, float zz, float ww) : x(xx), y(yy), z(zz), w(ww) {}

  void set(float xx, float yy, float zz, float ww) { x = xx; y = yy; z = zz; w = ww; }

  // From a packed 0xRRGGBBAA colour (red in the most significant byte).
  static Vec4 fromColor(uint32_t packed);

  void add(const Vec4& v) { x += v.x; y += v.y; z += v.z; w += v.w; }
  void subtract(const Vec4& v) { x -= v.x; y -= v.y; z -= v.z; w -= v.w; }
  void scale(float s) { x *= s; y *= s; z *= s; w *= s; }

  bool operator==(const Vec4& v) const { return x == v.x && y == v.y && z == v.z && w == v.w; }
  bool operator!=(const Vec4& v) const { return !(*this == v); }
};

}  // namespace gx
