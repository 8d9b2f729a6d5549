#pragma once

#include <cstdint>
#include <cstring>

#include "renderer/ByteOrder.h"

namespace gx::detail {

// Walks a level of 4x4 blocks in storage order (left to right, block rows top to
// bottom) and copies each decoded block into the RGBA output. Sides that are not
// multiples of 4 hold a partial block at the edge: only its pixels inside the
// level are written. `decode(src, texels)` fills 16 RGBA texels (row major).
template <int kBlockBytes, typename Decode>
void walkBlocks4x4(const uint8_t* blocks, uint8_t* out, int width, int height, Decode decode) {
  if (!blocks || !out || width <= 0 || height <= 0) return;
  const int blocksWide = (width + 3) / 4;
  const int blocksHigh = (height + 3) / 4;
  const size_t stride = size_t(width) * 4;
  uint8_t texels[16 * 4];
  for (int by = 0; by < blocksHigh; ++by) {
    const int rows = (height - by * 4) < 4 ? height - by * 4 : 4;
    for (int bx = 0; bx < blocksWide; ++bx) {
      decode(blocks, texels);
      blocks += kBlockBytes;
      const int cols = (width - bx * 4) < 4 ? width - bx * 4 : 4;
      uint8_t* dst = out + size_t(by) * 4 * stride + size_t(bx) * 16;
      for (int r = 0; r < rows; ++r) {
        std::memcpy(dst + r * stride, texels + r * 16, size_t(cols) * 4);
      }
    }
  }
}

// Walks a level of 8-byte colour-only blocks, or of 16-byte blocks that carry an
// alpha part ahead of the colour, as walkBlocks4x4 does.
template <typename Decode>
void walkColourOrAlphaBlocks(bool withAlpha, const uint8_t* blocks, uint8_t* out, int width, int height,
                             Decode decode) {
  if (withAlpha) {
    walkBlocks4x4<16>(blocks, out, width, height, decode);
  } else {
    walkBlocks4x4<8>(blocks, out, width, height, decode);
  }
}

// Per-texel alpha of a 64-bit explicit alpha word (4 bits per texel, x 17).
inline void explicitAlpha(const uint8_t* src, uint8_t alpha[16]) {
  const uint64_t bits = readLE64(src);
  for (int i = 0; i < 16; ++i) alpha[i] = uint8_t(((bits >> (4 * i)) & 0xF) * 17);
}

// Per-texel alpha of an interpolated alpha block: two end points and 3-bit indices.
inline void interpolatedAlpha(const uint8_t* src, uint8_t alpha[16]) {
  const unsigned a0 = src[0], a1 = src[1];
  unsigned ramp[8] = {a0, a1, 0, 0, 0, 0, 0, 0};
  if (a0 > a1) {
    for (unsigned i = 2; i < 8; ++i) ramp[i] = ((8 - i) * a0 + (i - 1) * a1) / 7;
  } else {
    for (unsigned i = 2; i < 6; ++i) ramp[i] = ((6 - i) * a0 + (i - 1) * a1) / 5;
    ramp[6] = 0;
    ramp[7] = 255;
  }
  const uint64_t bits = readLE64(src) >> 16;
  for (int i = 0; i < 16; ++i) alpha[i] = uint8_t(ramp[(bits >> (3 * i)) & 7]);
}

// A 16-byte block with alpha: a 64-bit alpha part (explicit 4-bit values or an
// interpolated ramp) followed by an 8-byte colour block. `decodeColour(src, texels)`
// fills the 16 RGBA texels; their alpha is then replaced by the alpha part.
template <typename DecodeColour>
void decodeAlphaColourBlock(const uint8_t* block, uint8_t texels[64], bool explicitBits,
                            DecodeColour decodeColour) {
  uint8_t alpha[16];
  if (explicitBits) {
    explicitAlpha(block, alpha);
  } else {
    interpolatedAlpha(block, alpha);
  }
  decodeColour(block + 8, texels);
  for (int i = 0; i < 16; ++i) texels[i * 4 + 3] = alpha[i];
}

}  // namespace gx::detail
