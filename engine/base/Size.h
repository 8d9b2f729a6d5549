#pragma once

#include "base/Vec2.h"

namespace gx {

// A 2D extent; width and height may be negative.
class Size {
 public:
  float width = 0.0f;
  float height = 0.0f;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}

  void setSize(float w, float h) { width = w; height = h; }

  Size operator+(const Size& s) const { return Size(width + s.width, height + s.height); }
  Size operator-(const Size& s) const { return Size(width - s.width, height - s.height); }
  Size operator*(float a) const { return Size(width * a, height * a); }
  Size operator/(float a) const { return Size(width / a, height / a); }

  // Width and height each differ by less than the float epsilon.
  bool equals(const Size& other) const {
    return nearlyEqualFloat(width, other.width) && nearlyEqualFloat(height, other.height);
  }
  bool operator==(const Size& s) const { return equals(s); }
  bool operator!=(const Size& s) const { return !equals(s); }

  static const Size ZERO;
};

}  // namespace gx
