#pragma once
// Number conversions for values read from map files: out-of-range values are
// clamped instead of converted with undefined results.
#include <cmath>
#include <cstdint>
#include <limits>

namespace gx {
namespace tmx {

inline int clampToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace tmx
}  // namespace gx
