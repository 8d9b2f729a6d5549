#pragma once
// The measure's pieces shared between its files (not for callers).
#include <cstddef>
#include <cstdint>

#include "renderer/ImageMeasure.h"

namespace gx::detail {

// Past any budget; sums of a few of these stay far from overflowing.
constexpr uint64_t kMeasureTooLarge = uint64_t{1} << 62;
// What a library allocates besides its rows and pixels: its structures, zlib's window.
constexpr uint64_t kDecoderOverheadBytes = uint64_t{1} << 20;

// Sums that stop at kMeasureTooLarge.
inline uint64_t measurePlus(uint64_t a, uint64_t b) { return a + b < kMeasureTooLarge ? a + b : kMeasureTooLarge; }
// width x height pixels of `bytesPerPixel`; kMeasureTooLarge for sides no decoder takes.
uint64_t measurePixelBytes(uint64_t width, uint64_t height, uint64_t bytesPerPixel);
// `count` levels halving from width x height (each side at least 1, while
// either is not 0); `levels` (when given) tells how many there are.
uint64_t measureChainBytes(uint64_t width, uint64_t height, uint64_t bytesPerPixel, int count, int* levels = nullptr);
// A sized measure, or an unsized one when a side is 0.
ImageMeasure measured(uint64_t width, uint64_t height, uint64_t bytes);

// An 8-bit PNG decoded to `channels`, and a JPEG of `colour` channels with the
// coefficients it keeps when read in several scans.
ImageMeasure measurePngOf(uint64_t width, uint64_t height, uint64_t channels);
ImageMeasure measureJpegOf(uint64_t width, uint64_t height, uint64_t colour, uint64_t coefficients);

ImageMeasure measureJpeg(const unsigned char* data, size_t size);
ImageMeasure measureTiff(const unsigned char* data, size_t size);
ImageMeasure measureWebp(const unsigned char* data, size_t size);

}  // namespace gx::detail
