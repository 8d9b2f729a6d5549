/*
 * Unpacks a 32-bit colour into floats: 0xFF000080 becomes about (1, 0, 0, 0.502).
 */
#include "base/Vec4.h"

namespace gx {

Vec4 Vec4::fromColor(uint32_t packed) {
  return Vec4(((packed >> 24) & 0xFF) / 255.0f, ((packed >> 16) & 0xFF) / 255.0f,
              ((packed >> 8) & 0xFF) / 255.0f, (packed & 0xFF) / 255.0f);
}

}  // namespace gx
