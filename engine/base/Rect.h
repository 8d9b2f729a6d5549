#pragma once

#include "base/Size.h"
#include "base/Vec2.h"

namespace gx {

// Axis-aligned rectangle: origin is the minimum corner; its edges belong to it.
class Rect {
 public:
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

  void setRect(float x, float y, float w, float h) {
    origin.set(x, y);
    size.setSize(w, h);
  }

  float getMinX() const { return origin.x; }
  float getMinY() const { return origin.y; }
  float getMaxX() const { return origin.x + size.width; }
  float getMaxY() const { return origin.y + size.height; }

  bool equals(const Rect& other) const;
  bool containsPoint(const Vec2& p) const;
  // Rectangles that only touch at an edge or a corner intersect.
  bool intersectsRect(const Rect& other) const;
  Rect unionWithRect(const Rect& other) const;

  bool operator==(const Rect& r) const { return equals(r); }
  bool operator!=(const Rect& r) const { return !equals(r); }

  // The smallest rectangle holding every point; ZERO for no points.
  static Rect boundingRect(const Vec2* points, int count);

  static const Rect ZERO;
};

}  // namespace gx
