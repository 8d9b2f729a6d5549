// The measure of the formats whose headers are read by hand: PNG, TGA, PVR,
// DDS, KTX, PKM and the game's containers. Each mirrors what its decoder
// allocates: an upper bound, never less.
#include "renderer/ImageMeasure.h"

#include <algorithm>
#include <cstring>

#include "renderer/ImageFormat.h"
#include "renderer/ImageInternal.h"
#include "renderer/ImageMeasureParts.h"
#include "renderer/TGAlib.h"
#include "renderer/TextureETC1.h"

namespace gx {

namespace detail {

uint64_t measurePixelBytes(uint64_t width, uint64_t height, uint64_t bytesPerPixel) {
  constexpr uint64_t kLargestSide = uint64_t{1} << 24;
  if (width > kLargestSide || height > kLargestSide) return kMeasureTooLarge;
  return width * height * bytesPerPixel;
}

uint64_t measureChainBytes(uint64_t width, uint64_t height, uint64_t bytesPerPixel, int count, int* levels) {
  uint64_t total = 0;
  int made = 0;
  for (; made < count && (width || height); ++made, width >>= 1, height >>= 1) {
    total = measurePlus(total, measurePixelBytes(std::max<uint64_t>(width, 1), std::max<uint64_t>(height, 1),
                                                 bytesPerPixel));
  }
  if (levels) *levels = made;
  return total;
}

// libpng reads the whole picture into one buffer of 8-bit rows, a pointer a
// row, through rows of its own (the row and the one above it at the file's
// depth, at most 16-bit RGBA, and the row transformed).
ImageMeasure measurePngOf(uint64_t width, uint64_t height, uint64_t channels) {
  const uint64_t rows = measurePlus(height * sizeof(void*), width * 24);
  return measured(width, height,
                  measurePlus(measurePixelBytes(width, height, channels), rows + kDecoderOverheadBytes));
}

ImageMeasure measured(uint64_t width, uint64_t height, uint64_t bytes) {
  ImageMeasure m;
  if (width == 0 || height == 0) return m;
  m.sized = true;
  m.width = int64_t(std::min<uint64_t>(width, INT64_MAX));
  m.height = int64_t(std::min<uint64_t>(height, INT64_MAX));
  m.bytes = std::min(bytes, kMeasureTooLarge);
  return m;
}

}  // namespace detail

namespace {

using detail::measureChainBytes;
using detail::measured;
using detail::measurePixelBytes;
using detail::measurePlus;
using detail::readLE32;

uint32_t measureReadBE32(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

ImageMeasure measurePng(const unsigned char* data, size_t size) {
  if (size < 33 || measureReadBE32(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0) return {};
  const uint64_t width = measureReadBE32(data + 16), height = measureReadBE32(data + 20);
  // A transparency chunk before the pixels adds an alpha channel.
  bool transparency = false;
  for (size_t at = 33; size - at >= 8;) {
    const uint32_t length = measureReadBE32(data + at);
    if (std::memcmp(data + at + 4, "IDAT", 4) == 0) break;
    if (std::memcmp(data + at + 4, "tRNS", 4) == 0) transparency = true;
    if (length > size - at - 8) break;
    at += 12 + size_t(length);
    if (at > size) break;
  }
  uint64_t channels = 0;
  switch (data[25]) {
    case 0: channels = transparency ? 2 : 1; break;  // grey
    case 2: case 3: channels = transparency ? 4 : 3; break;  // RGB, palette
    case 4: channels = 2; break;
    case 6: channels = 4; break;
    default: return {};  // libpng refuses it
  }
  return detail::measurePngOf(width, height, channels);
}

// A PVR's decoder copies what follows its header, and decodes PVRTC (and a
// version 3 file's ETC1) in software a level at a time into buffers of their own.
ImageMeasure measurePvr(const unsigned char* data, size_t size) {
  ImageMeasure larger;
  if (size < 52) return larger;
  const uint64_t copy = size - 52;
  if (std::memcmp(data + 44, "PVR!", 4) == 0) {
    const uint64_t height = readLE32(data + 4), width = readLE32(data + 8);
    const uint32_t type = readLE32(data + 16) & 0xFF;
    const bool pvrtc = type == 0x18 || type == 0x19;
    larger = measured(width, height, measurePlus(copy, pvrtc ? measureChainBytes(width, height, 4, 16) : 0));
  }
  if (readLE32(data) == detail::kPVRv3Magic) {
    const uint64_t height = readLE32(data + 24), width = readLE32(data + 28);
    const uint64_t format = detail::readLE64(data + 8);
    const int levels = int(std::clamp<uint32_t>(readLE32(data + 44), 1, 16));
    const uint64_t software = format <= 3   ? measureChainBytes(width, height, 4, levels)
                              : format == 6 ? measureChainBytes(width, height, 3, levels)
                                            : 0;
    const ImageMeasure v3 = measured(width, height, measurePlus(copy, software));
    if (v3.sized && (!larger.sized || v3.bytes > larger.bytes)) larger = v3;
  }
  return larger;
}

// DDS and KTX levels are decoded into one RGBA buffer for every level declared.
ImageMeasure measureBlocks(uint64_t width, uint64_t height, uint32_t declaredLevels) {
  const int levels = int(std::clamp<uint32_t>(declaredLevels, 1, 16));
  return measured(width, height, measureChainBytes(width, height, 4, levels));
}

// A PKM is decoded to RGB565.
ImageMeasure measurePkm(const unsigned char* data, size_t size) {
  if (size < size_t(kPkmHeaderSize) || !isPkmHeaderValid(data)) return {};
  const uint64_t width = getPkmWidth(data), height = getPkmHeight(data);
  return measured(width, height, measurePixelBytes(width, height, 2));
}

// Raw pixels are copied; ETC1 colour (and a type 3's alpha picture) decoded.
ImageMeasure measureAppend(const unsigned char* data, size_t size) {
  const int type = data[0];
  if (type == 4 || type == 5 || type == 6) {
    if (size < 8) return {};
    const int16_t width = detail::readLE16s(data + 4), height = detail::readLE16s(data + 6);
    if (width <= 0 || height <= 0) return {};
    return measured(uint64_t(width), uint64_t(height), size - 8);
  }
  ImageMeasure colour = measurePkm(data + 1, size - 1);
  if (type != 3 || !colour.sized) return colour;
  const size_t half = (size - 1) / 2;
  const ImageMeasure alpha = measurePkm(data + 1 + half, size - 1 - half);
  colour.bytes = measurePlus(colour.bytes, alpha.bytes);
  return colour;
}

}  // namespace

// The pixels in one buffer and a row to flip them through.
ImageMeasure measureTgaImage(const unsigned char* data, size_t size) {
  TGA header;
  if (!tgaReadHeader(data, size, &header)) return {};
  if (header.type != 2 && header.type != 3 && header.type != 10) return {};
  const int depth = header.pixelDepth;
  if (header.width <= 0 || header.height <= 0 || depth == 0 || depth % 8 != 0 || depth > 32) return {};
  const uint64_t width = uint64_t(header.width), height = uint64_t(header.height);
  return measured(width, height, measurePixelBytes(width, height + 1, uint64_t(depth / 8)));
}

ImageMeasure measureWrittenPng(int64_t width, int64_t height, int channels) {
  if (width <= 0 || height <= 0) return {};
  return detail::measurePngOf(uint64_t(width), uint64_t(height), channels == 4 ? 4 : 3);
}

ImageMeasure measureImage(const unsigned char* data, size_t size) {
  if (!data || size == 0) return {};
  using Format = ImageFormat;
  switch (detectImageFormat(data, ssize_t(size))) {
    case Format::PNG: return measurePng(data, size);
    case Format::JPG: return detail::measureJpeg(data, size);
    case Format::FJPG: return detail::measureJpeg(data + 4, size - 4);
    case Format::TIFF: return detail::measureTiff(data, size);
    case Format::WEBP: return detail::measureWebp(data, size);
    case Format::PVR: return measurePvr(data, size);
    case Format::SIZED_PVR: return measurePvr(data + 12, size - 12);
    case Format::ETC: return measurePkm(data, size);
    case Format::APPEND: return measureAppend(data, size);
    case Format::S3TC:
      if (size < 128) return {};
      return measureBlocks(readLE32(data + 16), readLE32(data + 12), readLE32(data + 28));
    case Format::ATITC:
      if (size < 64) return {};
      return measureBlocks(readLE32(data + 36), readLE32(data + 40), readLE32(data + 56));
    default: return measureTgaImage(data, size);
  }
}

}  // namespace gx
