/*
 * Repacks 4-byte RGBA pixels into the target layout, one case per format. Each case sizes the
 * output first and then writes it by pixel index, replacing earlier contents; the input must hold
 * pixelCount * 4 bytes. The 16-bit colour formats narrow channels by dropping low bits, without
 * rounding. Callers must go by the returned format, which can differ from the one they asked for.
 */
#include "renderer/PixelConversion.h"

#include <cstring>

namespace gx {

namespace {

// Copies bytes because the output is a byte buffer, and writing through a cast uint16_t pointer
// would break aliasing rules.
void put16(std::vector<uint8_t>& out, size_t index, uint16_t value) {
  std::memcpy(&out[index * 2], &value, 2);
}

}  // namespace

PixelFormat convertFromRGBA8888(const uint8_t* rgba, size_t pixelCount, PixelFormat target,
                                std::vector<uint8_t>& out) {
  switch (target) {
    case PixelFormat::RGB888:
      out.resize(pixelCount * 3);
      for (size_t i = 0; i < pixelCount; ++i) std::memcpy(&out[i * 3], &rgba[i * 4], 3);
      return target;
    case PixelFormat::RGB565:
      out.resize(pixelCount * 2);
      for (size_t i = 0; i < pixelCount; ++i) {
        const uint8_t* p = &rgba[i * 4];
        put16(out, i, packRGB565(p[0], p[1], p[2]));
      }
      return target;
    case PixelFormat::A8:
      out.resize(pixelCount);
      for (size_t i = 0; i < pixelCount; ++i) out[i] = rgba[i * 4 + 3];
      return target;
    case PixelFormat::I8:
      out.resize(pixelCount);
      for (size_t i = 0; i < pixelCount; ++i) {
        const uint8_t* p = &rgba[i * 4];
        // Pure red (255, 0, 0) gives (76245 + 500) / 1000 = 76.
        out[i] = intensityOf(p[0], p[1], p[2]);
      }
      return target;
    case PixelFormat::AI88:
      out.resize(pixelCount * 2);
      for (size_t i = 0; i < pixelCount; ++i) {
        const uint8_t* p = &rgba[i * 4];
        out[i * 2] = intensityOf(p[0], p[1], p[2]);
        out[i * 2 + 1] = p[3];
      }
      return target;
    case PixelFormat::RGBA4444:
      out.resize(pixelCount * 2);
      for (size_t i = 0; i < pixelCount; ++i) {
        const uint8_t* p = &rgba[i * 4];
        // Red takes the top four bits and alpha the lowest: (255, 128, 0, 255) packs to 0xF80F.
        put16(out, i,
              static_cast<uint16_t>(((p[0] >> 4) << 12) | ((p[1] >> 4) << 8) | ((p[2] >> 4) << 4) |
                                    (p[3] >> 4)));
      }
      return target;
    case PixelFormat::RGB5A1:
      out.resize(pixelCount * 2);
      for (size_t i = 0; i < pixelCount; ++i) {
        const uint8_t* p = &rgba[i * 4];
        // Alpha keeps only its top bit, so 127 becomes 0 and 128 becomes 1. (255, 128, 0, 255)
        // packs to 0xFC01.
        put16(out, i,
              static_cast<uint16_t>(((p[0] >> 3) << 11) | ((p[1] >> 3) << 6) | ((p[2] >> 3) << 1) |
                                    (p[3] >> 7)));
      }
      return target;
    default:
      out.assign(rgba, rgba + pixelCount * 4);
      return PixelFormat::RGBA8888;
  }
}

}  // namespace gx
