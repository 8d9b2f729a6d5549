#pragma once
// Actions never leave NaN or an infinity in a node's position, rotation, skew or
// scale: a component an action works out as one (from an infinite or NaN
// parameter, or a sum past the float range) keeps the node's own value.
#include <cmath>

#include "base/Vec2.h"
#include "base/Vec3.h"

namespace gx {

inline float finiteOr(float value, float current) { return std::isfinite(value) ? value : current; }

inline Vec2 finiteOr(const Vec2& value, const Vec2& current) {
  return Vec2(finiteOr(value.x, current.x), finiteOr(value.y, current.y));
}

inline Vec3 finiteOr(const Vec3& value, const Vec3& current) {
  return Vec3(finiteOr(value.x, current.x), finiteOr(value.y, current.y), finiteOr(value.z, current.z));
}

}  // namespace gx
