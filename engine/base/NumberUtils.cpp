#include "base/NumberUtils.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace gx {
namespace utils {

double atof(const char* text) {
  if (!text) return 0.0;
  char buffer[256];
  std::strncpy(buffer, text, sizeof(buffer) - 1);
  buffer[sizeof(buffer) - 1] = '\0';
  // Keep results stable across parsers: digits past the seventh decimal are ignored.
  const char* point = std::strchr(buffer, '.');
  if (point && point - buffer <= 247) buffer[point - buffer + 8] = '\0';
  return std::atof(buffer);
}

bool fitsFloat(double value) { return std::isfinite(value) && std::fabs(value) <= FLT_MAX; }

int nextPOT(int x) {
  // Above 2^30 the answer does not fit an int.
  if (x <= 0 || x > (1 << 30)) return 0;
  unsigned int v = static_cast<unsigned int>(x) - 1;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return static_cast<int>(v + 1);
}

}  // namespace utils
}  // namespace gx
