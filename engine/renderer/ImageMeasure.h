#pragma once
// What decoding a picture takes, read from its header before any pixel is
// allocated: the one measure for every road a picture comes in by (the game's
// files, pictures handed over in memory, the picker's, the SDK's web images).
#include <cstddef>
#include <cstdint>

namespace gx {

struct ImageMeasure {
  // Whether the header told the picture's size. One that does not is no
  // picture the decoder takes: it refuses it at the header, holding nothing.
  bool sized = false;
  int64_t width = 0;
  int64_t height = 0;
  // The most the decoder holds at once for it besides the bytes it reads: the
  // pixels of every level, the library's own buffers and any copy it makes.
  uint64_t bytes = 0;
};

// `data` is the picture itself, unwrapped (no gzip or container around it).
ImageMeasure measureImage(const unsigned char* data, size_t size);
// The same for bytes read as a TGA whatever they start with (tile maps).
ImageMeasure measureTgaImage(const unsigned char* data, size_t size);

// What reading back a picture the engine writes takes: an 8-bit PNG of 3 or 4
// channels, or a baseline colour JPEG (the two forms it writes).
ImageMeasure measureWrittenPng(int64_t width, int64_t height, int channels);
ImageMeasure measureWrittenJpeg(int64_t width, int64_t height);

// The most one decode of the engine's may take, the bytes it unwrapped
// counted: an 8192 x 8192 RGBA atlas with all its mipmaps fits; a 16384 x
// 16384 picture in 24 or 32 bits does not.
constexpr uint64_t kImageDecodeBudget = uint64_t{384} << 20;

}  // namespace gx
