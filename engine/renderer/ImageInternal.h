#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "renderer/ByteOrder.h"
#include "renderer/PixelFormat.h"

namespace gx {
struct ImageMeasure;
}

namespace gx::detail {

// Largest side any decoder accepts: the GL texture size limit once known, else a
// fixed sanity cap. Picture headers come from downloads and may claim anything.
constexpr int kSanityMaxImageSide = 16384;

// First word of a version 3 PVR header, little-endian "PVR\3".
constexpr uint32_t kPVRv3Magic = 0x03525650;
int maxImageSide();

// Both sides positive and within the cap.
inline bool sidesAcceptable(int64_t width, int64_t height) {
  const int64_t cap = maxImageSide();
  return width > 0 && height > 0 && width <= cap && height <= cap;
}

// Bytes in whole MiB, rounded up: a picture's cost as its log lines give it.
inline uint64_t imageWholeMiB(uint64_t bytes) { return (bytes + (uint64_t{1} << 20) - 1) >> 20; }

// Whether a decode of what `measure` found, with `held` bytes it unwrapped,
// fits the decode budget; logs the refusal (naming `path` when known) when not.
bool withinDecodeBudget(const ImageMeasure& measure, uint64_t held, const std::string& path);

// Whether `have` bytes hold the `need` a header promises for its levels; logs the
// shortfall under the format's name when not.
bool levelDataHolds(const char* kind, int64_t have, int64_t need);

// Process-wide decoding switches, set from scripts on the main thread.
struct ImageSwitches {
  bool pvrHavePremultipliedAlpha = false;
  bool loadDecodeETC = false;
  PixelFormat defaultJPGPixelFormat = PixelFormat::RGB888;
  bool pngPremultipliedAlpha = true;
};
ImageSwitches& imageSwitches();

// What the device can take without software decoding.
struct ImageDeviceCaps {
  bool npot, pvrtc, etc, s3tc, atitc, bgra8888;
};
ImageDeviceCaps imageDeviceCaps();

}  // namespace gx::detail
