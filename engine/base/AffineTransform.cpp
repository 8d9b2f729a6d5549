/*
 * Maps points and rectangles through 2D affine transforms, composes and inverts them, and copies
 * them into and out of 4x4 matrices. Rectangles go through the point mapping corner by corner.
 * Results are new values; the arguments are not changed.
 */
#include "base/AffineTransform.h"

#include <algorithm>

#include "base/Mat4.h"

namespace gx {

Vec2 AffineTransform::applyToPoint(const Vec2& p, const AffineTransform& t) {
  const double x = static_cast<double>(t.a) * p.x + static_cast<double>(t.c) * p.y + t.tx;
  const double y = static_cast<double>(t.b) * p.x + static_cast<double>(t.d) * p.y + t.ty;
  return Vec2(static_cast<float>(x), static_cast<float>(y));
}

Rect AffineTransform::applyToRect(const Rect& rect, const AffineTransform& t) {
  const float minX = rect.getMinX(), minY = rect.getMinY();
  const float maxX = rect.getMaxX(), maxY = rect.getMaxY();
  // Rotation can make any corner the extreme one: a quarter turn (a=0, b=1, c=-1, d=0) takes 0..2
  // by 0..1 to -1..0 by 0..2.
  const Vec2 corners[4] = {applyToPoint(Vec2(minX, minY), t), applyToPoint(Vec2(maxX, minY), t),
                           applyToPoint(Vec2(minX, maxY), t), applyToPoint(Vec2(maxX, maxY), t)};
  return Rect::boundingRect(corners, 4);
}

AffineTransform AffineTransform::concat(const AffineTransform& t1, const AffineTransform& t2) {
  AffineTransform r;
  r.a = t1.a * t2.a + t1.b * t2.c;
  r.b = t1.a * t2.b + t1.b * t2.d;
  r.c = t1.c * t2.a + t1.d * t2.c;
  r.d = t1.c * t2.b + t1.d * t2.d;
  // The first offset also passes through t2's linear part: moving by 10, then scaling by 2, gives
  // tx 20.
  r.tx = t1.tx * t2.a + t1.ty * t2.c + t2.tx;
  r.ty = t1.tx * t2.b + t1.ty * t2.d + t2.ty;
  return r;
}

AffineTransform AffineTransform::invert(const AffineTransform& t) {
  const float k = 1.0f / (t.a * t.d - t.b * t.c);
  AffineTransform r;
  r.a = t.d * k;
  r.b = -t.b * k;
  r.c = -t.c * k;
  r.d = t.a * k;
  r.tx = k * (t.c * t.ty - t.d * t.tx);
  r.ty = k * (t.b * t.tx - t.a * t.ty);
  return r;
}

Mat4 affineTransformToMat4(const AffineTransform& t) {
  Mat4 m;
  m.m[0] = t.a;
  m.m[1] = t.b;
  m.m[4] = t.c;
  m.m[5] = t.d;
  m.m[12] = t.tx;
  m.m[13] = t.ty;
  return m;
}

// Reads six elements only, so depth and perspective terms are lost.
AffineTransform mat4ToAffineTransform(const Mat4& m) {
  AffineTransform t;
  t.a = m.m[0];
  t.b = m.m[1];
  t.c = m.m[4];
  t.d = m.m[5];
  t.tx = m.m[12];
  t.ty = m.m[13];
  return t;
}

}  // namespace gx
