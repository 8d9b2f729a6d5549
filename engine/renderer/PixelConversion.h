#pragma once
// Conversion of RGBA8888 pixels (r, g, b, a bytes) into the other uncompressed
// formats; 16-bit results are stored in native byte order.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "renderer/PixelFormat.h"

namespace gx {

// The pixels of `pixelCount` RGBA8888 pixels in `target`. Returns the format the
// output holds: `target` for RGB888, RGB565, A8, I8, AI88, RGBA4444 and RGB5A1;
// RGBA8888 (a plain copy) for any other target.
PixelFormat convertFromRGBA8888(const uint8_t* rgba, size_t pixelCount, PixelFormat target,
                                std::vector<uint8_t>& out);

// The intensity of a colour as I8 stores it.
inline uint8_t intensityOf(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<uint8_t>((299u * r + 587u * g + 114u * b + 500u) / 1000u);
}

inline uint16_t packRGB565(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<uint16_t>(((r & 0xF8u) << 8) | ((g & 0xFCu) << 3) | (b >> 3));
}

}  // namespace gx
