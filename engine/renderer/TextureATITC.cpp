/*
 * Expands ATITC blocks into RGBA texels in software. The image function checks the variant and
 * walks the blocks, the block function separates plain colour blocks from those with alpha, and
 * both paths end in decodeColourBlock, which builds a four-entry palette and looks up 16 texels.
 */
#include "renderer/TextureATITC.h"

#include "renderer/BlockWalk.h"

namespace gx {
namespace {

using detail::readLE16;
using detail::readLE32;

void decodeColourBlock(const uint8_t* src, uint8_t texels[64], uint8_t baseAlpha) {
  const uint16_t w0 = readLE16(src), w1 = readLE16(src + 2);
  // Colour 0: three 5-bit fields; its green is widened from bits 4-9.
  const uint32_t g0 = (w0 >> 4) & 0x3F;
  // Five-bit fields are only shifted, so 31 becomes 248; the six-bit field repeats its top bits,
  // so 63 becomes 255.
  const uint32_t r0 = uint32_t(w0 & 0x1F) << 3;
  const uint32_t gg0 = (g0 << 2) | (g0 >> 4);
  const uint32_t b0 = uint32_t((w0 >> 10) & 0x1F) << 3;
  // Colour 1: 5, 6 and 5 bits.
  const uint32_t g1 = (w1 >> 5) & 0x3F;
  const uint32_t r1 = uint32_t(w1 & 0x1F) << 3;
  const uint32_t gg1 = (g1 << 2) | (g1 >> 4);
  const uint32_t b1 = uint32_t((w1 >> 11) & 0x1F) << 3;

  uint8_t pal[4][4];
  auto set = [&pal](int i, uint32_t x, uint32_t y, uint32_t z, uint8_t a) {
    pal[i][0] = uint8_t(x); pal[i][1] = uint8_t(y); pal[i][2] = uint8_t(z); pal[i][3] = a;
  };
  // The top bit of colour 0 selects the palette. When set, entry 0 is black with alpha 0 even in
  // an opaque block. Otherwise entries 1 and 2 lie between the two colours, with 21 / 64 standing
  // for a third: 248 and 0 give 496 * 21 / 64 = 162.
  if (w0 & 0x8000) {
    // Colour 0 minus a quarter of colour 1, on bytes 0 and 2 packed into one word.
    const uint32_t rb0 = r0 | (b0 << 16), rb1 = r1 | (b1 << 16);
    const uint32_t rb = (rb0 - (rb1 >> 2)) & 0xFF00FEu;
    const uint32_t g = (gg0 - (gg1 >> 2)) & 0xFFu;
    set(0, 0, 0, 0, 0);
    set(1, rb & 0xFF, g, (rb >> 16) & 0xFF, baseAlpha);
    set(2, r0, gg0, b0, baseAlpha);
    set(3, r1, gg1, b1, baseAlpha);
  } else {
    set(0, r0, gg0, b0, baseAlpha);
    set(1, (2 * r0 + r1) * 21 / 64, (2 * gg0 + gg1) * 21 / 64, (2 * b0 + b1) * 21 / 64, baseAlpha);
    set(2, (r0 + 2 * r1) * 21 / 64, (gg0 + 2 * gg1) * 21 / 64, (b0 + 2 * b1) * 21 / 64, baseAlpha);
    set(3, r1, gg1, b1, baseAlpha);
  }
  // Two bits per texel, lowest first: a low byte of 0xE4 gives the first row entries 0, 1, 2, 3.
  const uint32_t indices = readLE32(src + 4);
  for (int i = 0; i < 16; ++i) {
    const uint8_t* c = pal[(indices >> (2 * i)) & 3];
    uint8_t* t = texels + i * 4;
    t[0] = c[0]; t[1] = c[1]; t[2] = c[2]; t[3] = c[3];
  }
}

}  // namespace

void decodeCompressedBlock(const uint8_t* block, uint8_t texels[64], int variant) {
  if (variant == ATITC_RGB) {
    decodeColourBlock(block, texels, 255);
    return;
  }
  detail::decodeAlphaColourBlock(block, texels, variant == ATITC_EXPLICIT_ALPHA,
                                 [](const uint8_t* src, uint8_t* t) { decodeColourBlock(src, t, 0); });
}

void decodeBlockCompressedImage(const uint8_t* blocks, uint8_t* output, int width, int height,
                                int variant) {
  // Checked here because decodeCompressedBlock treats every value other than the first two
  // variants as interpolated alpha.
  if (variant != ATITC_RGB && variant != ATITC_EXPLICIT_ALPHA && variant != ATITC_INTERPOLATED_ALPHA) return;
  detail::walkColourOrAlphaBlocks(variant != ATITC_RGB, blocks, output, width, height,
                                  [variant](const uint8_t* b, uint8_t* t) { decodeCompressedBlock(b, t, variant); });
}

}  // namespace gx
