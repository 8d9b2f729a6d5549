#pragma once

namespace gx {

// Tolerances shared by the math types (single precision).
constexpr float kFloatEpsilon = 1.1920929e-7f;      // 2^-23: equality of components
constexpr float kFloatSmallest = 2e-37f;            // a length or determinant below counts as zero
constexpr float kFloatTolerance = 1e-6f;            // axis/quaternion length, trace and angle guards

// A 2D point or direction.
class Vec2 {
 public:
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float xx, float yy) : x(xx), y(yy) {}

  void set(float xx, float yy) { x = xx; y = yy; }

  float length() const;
  float distance(const Vec2& other) const;
  void normalize();
  Vec2 normalized() const;

  // Each component differs by less than the float epsilon.
  bool nearlyEquals(const Vec2& other) const;

  // Counter-clockwise rotation by angle (radians) about pivot.
  Vec2 rotateAroundPoint(const Vec2& pivot, float angle) const;

  // Crossing of line AB with line CD: the point is A + S(B - A) = C + T(D - C).
  // False for degenerate or parallel lines; S and T are not clamped to [0, 1].
  static bool lineIntersection(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D,
                               float* S = nullptr, float* T = nullptr);

  Vec2 operator+(const Vec2& v) const { return Vec2(x + v.x, y + v.y); }
  Vec2 operator-(const Vec2& v) const { return Vec2(x - v.x, y - v.y); }
  Vec2 operator-() const { return Vec2(-x, -y); }
  Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
  Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
  Vec2& operator+=(const Vec2& v) { x += v.x; y += v.y; return *this; }
  Vec2& operator-=(const Vec2& v) { x -= v.x; y -= v.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  bool operator==(const Vec2& v) const { return nearlyEquals(v); }
  bool operator!=(const Vec2& v) const { return !nearlyEquals(v); }

  static const Vec2 ZERO;
};

// Equal when the difference is strictly below the float epsilon.
inline bool nearlyEqualFloat(float a, float b) {
  float d = a - b;
  return (d < 0 ? -d : d) < kFloatEpsilon;
}

}  // namespace gx
