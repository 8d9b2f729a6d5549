#pragma once

#include "base/Rect.h"
#include "base/Vec2.h"

namespace gx {

class Mat4;

// A 2D affine transform: (x, y) maps to (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
  float tx = 0.0f, ty = 0.0f;

  static Vec2 applyToPoint(const Vec2& point, const AffineTransform& t);
  // The smallest rectangle holding the four transformed corners.
  static Rect applyToRect(const Rect& rect, const AffineTransform& t);
  // t1 followed by t2.
  static AffineTransform concat(const AffineTransform& t1, const AffineTransform& t2);
  // Not guarded: a singular transform gives non-finite elements.
  static AffineTransform invert(const AffineTransform& t);
};

Mat4 affineTransformToMat4(const AffineTransform& t);
AffineTransform mat4ToAffineTransform(const Mat4& m);

}  // namespace gx
