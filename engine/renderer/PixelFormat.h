#pragma once

#include <cstdint>

namespace gx {

// Pixel formats of textures and decoded images. The numbers are stored in files and
// passed to scripts, so they never change.
enum class PixelFormat : int32_t {
  NONE = -1,
  AUTO = 0,
  BGRA8888 = 1,
  RGBA8888 = 2,
  RGB888 = 3,
  RGB565 = 4,
  A8 = 5,
  I8 = 6,
  AI88 = 7,
  RGBA4444 = 8,
  RGB5A1 = 9,
  PVRTC4 = 10,
  PVRTC4A = 11,
  PVRTC2 = 12,
  PVRTC2A = 13,
  ETC = 14,
  S3TC_DXT1 = 15,
  S3TC_DXT3 = 16,
  S3TC_DXT5 = 17,
  ATC_RGB = 18,
  ATC_EXPLICIT_ALPHA = 19,
  ATC_INTERPOLATED_ALPHA = 20,
};

// One row of the pixel-format table: what GL is told and what the engine asks.
struct PixelFormatEntry {
  uint32_t internalFormat;
  uint32_t format;
  uint32_t type;
  int bitsPerPixel;
  bool compressed;
  bool alpha;
};

// The table row of a format, or null for formats this platform has no entry for
// (none, automatic, ETC, S3TC and ATITC: those are decoded in software).
const PixelFormatEntry* pixelFormatEntry(PixelFormat format);

}  // namespace gx
