/*
 * Single-precision 2D geometry in which near-zero lengths and parallel lines are caught before any
 * division.
 */
#include "base/Vec2.h"

#include <cmath>

namespace gx {

const Vec2 Vec2::ZERO(0.0f, 0.0f);

float Vec2::length() const { return std::sqrt(x * x + y * y); }

float Vec2::distance(const Vec2& other) const { return (other - *this).length(); }

void Vec2::normalize() {
  float n = x * x + y * y;
  if (n == 1.0f) return;
  n = std::sqrt(n);
  // Too short to give a direction: the vector stays as it is, so callers can't assume unit length
  // afterwards.
  if (n < kFloatSmallest) return;
  n = 1.0f / n;
  x *= n;
  y *= n;
}

Vec2 Vec2::normalized() const {
  Vec2 v(*this);
  v.normalize();
  return v;
}

bool Vec2::nearlyEquals(const Vec2& other) const {
  return nearlyEqualFloat(x, other.x) && nearlyEqualFloat(y, other.y);
}

Vec2 Vec2::rotateAroundPoint(const Vec2& pivot, float angle) const {
  float c = std::cos(angle);
  float s = std::sin(angle);
  Vec2 d = *this - pivot;
  return Vec2(pivot.x + c * d.x - s * d.y, pivot.y + s * d.x + c * d.y);
}

bool Vec2::lineIntersection(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D, float* S,
                            float* T) {
  if ((A.x == B.x && A.y == B.y) || (C.x == D.x && C.y == D.y)) return false;
  const float denom = (B.x - A.x) * (D.y - C.y) - (D.x - C.x) * (B.y - A.y);
  if (denom == 0.0f) return false;
  // For A(0,0), B(2,0), C(1,-1), D(1,1), denom is 4 and both S and T are 2 / 4 = 0.5, which is the
  // point (1,0).
  if (S) *S = ((D.x - C.x) * (A.y - C.y) - (A.x - C.x) * (D.y - C.y)) / denom;
  if (T) *T = ((A.y - C.y) * (B.x - A.x) - (A.x - C.x) * (B.y - A.y)) / denom;
  return true;
}

}  // namespace gx
