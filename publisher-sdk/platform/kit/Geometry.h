/*
 * Plain value types for layout and drawing: positions, sizes, rectangles, insets and colours. They
 * hold no shared state and check nothing, so negative sizes or colour components out of range are
 * kept as given. Equality compares the doubles exactly, with no tolerance, so values reached by
 * different arithmetic can differ.
 */
#pragma once

#include <cmath>

namespace vx::kit {

// Points, sizes and rectangles in points; y grows downwards.
struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point& o) const { return x == o.x && y == o.y; }
  bool operator!=(const Point& o) const { return !(*this == o); }
};

struct Size {
  double width = 0;
  double height = 0;
  bool operator==(const Size& o) const { return width == o.width && height == o.height; }
  bool operator!=(const Size& o) const { return !(*this == o); }
};

struct Rect {
  Point origin;
  Size size;
  // Declared because the four-number constructor below would otherwise take away the default one.
  Rect() = default;
  Rect(double x, double y, double w, double h) : origin{x, y}, size{w, h} {}
  double minX() const { return origin.x; }
  double minY() const { return origin.y; }
  // Derived from origin and size on each call, so it follows changes to either: x 10 and width 30
  // give 40.
  double maxX() const { return origin.x + size.width; }
  double maxY() const { return origin.y + size.height; }
  double midX() const { return origin.x + size.width / 2; }
  double midY() const { return origin.y + size.height / 2; }
  // Half-open, as the platform's: the far edges are outside.
  bool contains(Point p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
  // Whether `r` lies wholly inside, edges included.
  bool contains(const Rect& r) const {
    // Unlike the point test, touching the far edge counts: an empty rectangle at (10, 10) is
    // inside (0, 0, 10, 10), though the point (10, 10) is not.
    return r.minX() >= minX() && r.maxX() <= maxX() && r.minY() >= minY() && r.maxY() <= maxY();
  }
  bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
  bool operator!=(const Rect& o) const { return !(*this == o); }
};

// (top, left, bottom, right)
struct EdgeInsets {
  double top = 0;
  double left = 0;
  double bottom = 0;
  double right = 0;
  bool operator==(const EdgeInsets& o) const {
    return top == o.top && left == o.left && bottom == o.bottom && right == o.right;
  }
};

// Components 0..1.
struct Color {
  double red = 0;
  double green = 0;
  double blue = 0;
  // Zero by default, so a Color nobody has set is fully transparent and equals clear().
  double alpha = 0;
  static Color clear() { return {}; }
  static Color white() { return {1, 1, 1, 1}; }
  static Color black() { return {0, 0, 0, 1}; }
  bool operator==(const Color& o) const {
    return red == o.red && green == o.green && blue == o.blue && alpha == o.alpha;
  }
  bool operator!=(const Color& o) const { return !(*this == o); }
};

}  // namespace vx::kit
