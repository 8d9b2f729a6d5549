#include "base/Vec3.h"

#include <cmath>

#include "base/MathUtil.h"
#include "base/Vec2.h"

namespace gx {

const Vec3 Vec3::ZERO(0.0f, 0.0f, 0.0f);

Vec3 Vec3::fromColor(uint32_t packed) {
  return Vec3(((packed >> 16) & 0xFF) / 255.0f, ((packed >> 8) & 0xFF) / 255.0f,
              (packed & 0xFF) / 255.0f);
}

// This vector is both input and destination, so the kernel must tolerate overlap.
void Vec3::cross(const Vec3& v) { cross(*this, v, this); }

void Vec3::cross(const Vec3& a, const Vec3& b, Vec3* dst) {
  MathUtil::crossVec3Kernel(&a.x, &b.x, &dst->x);
}

float Vec3::length() const { return std::sqrt(x * x + y * y + z * z); }

void Vec3::normalize() {
  float n = x * x + y * y + z * z;
  if (n == 1.0f) return;
  n = std::sqrt(n);
  if (n < kFloatSmallest) return;
  n = 1.0f / n;
  x *= n;
  y *= n;
  z *= n;
}

Vec3 Vec3::getNormalized() const {
  Vec3 v(*this);
  v.normalize();
  return v;
}

// Each component is read before it is written, so dst may be a or b.
void Vec3::subtractStatic(const Vec3& a, const Vec3& b, Vec3* dst) {
  dst->x = a.x - b.x;
  dst->y = a.y - b.y;
  dst->z = a.z - b.z;
}

}  // namespace gx
