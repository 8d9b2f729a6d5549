/*
 * Decodes S3TC blocks to RGBA texels in software. decodeS3TCImage hands a decoder for the chosen
 * variant to the shared block walker. A block's colour half becomes a four-entry palette, from
 * which sixteen 2-bit indices pick. DXT3 and DXT5 go through a shared alpha helper that is given
 * the same colour decoder.
 */
#include "renderer/TextureS3TC.h"

#include "renderer/BlockWalk.h"

namespace gx {
namespace {

using detail::readLE16;
using detail::readLE32;

void expand565(uint16_t c, uint8_t rgb[3]) {
  rgb[0] = uint8_t(((c >> 11) & 0x1F) << 3);
  const unsigned g = (c >> 5) & 0x3F;
  rgb[1] = uint8_t((g << 2) | (g >> 4));
  rgb[2] = uint8_t((c & 0x1F) << 3);
}

// The colour half of a block (8 bytes). Alpha of the palette is 255 for DXT1 and 0
// for the others, whose alpha is written afterwards.
void decodeColourBlock(const uint8_t* src, uint8_t texels[64], bool dxt1) {
  const uint16_t c0 = readLE16(src), c1 = readLE16(src + 2);
  uint8_t pal[4][4];
  expand565(c0, pal[0]);
  expand565(c1, pal[1]);
  const uint8_t baseAlpha = dxt1 ? 255 : 0;
  pal[0][3] = pal[1][3] = pal[2][3] = pal[3][3] = baseAlpha;
  // In DXT1 the order of the raw colours selects the mode: c0 <= c1, equality included, gives one
  // midpoint and a transparent black. The other variants take four colours whatever the order.
  if (dxt1 && c0 <= c1) {
    for (int ch = 0; ch < 3; ++ch) {
      pal[2][ch] = uint8_t((pal[0][ch] + pal[1][ch]) / 2);
      pal[3][ch] = 0;
    }
    pal[3][3] = 0;
  } else {
    // 21/64 stands for one third: the engine's own rounding.
    for (int ch = 0; ch < 3; ++ch) {
      // Channels 248 and 0 give 496 * 21 / 64 = 162; the largest sum, 765, gives 251 and fits the
      // byte.
      pal[2][ch] = uint8_t((2 * pal[0][ch] + pal[1][ch]) * 21 / 64);
      pal[3][ch] = uint8_t((pal[0][ch] + 2 * pal[1][ch]) * 21 / 64);
    }
  }
  const uint32_t indices = readLE32(src + 4);
  for (int i = 0; i < 16; ++i) {
    const uint8_t* c = pal[(indices >> (2 * i)) & 3];
    uint8_t* t = texels + i * 4;
    t[0] = c[0]; t[1] = c[1]; t[2] = c[2]; t[3] = c[3];
  }
}

}  // namespace

// The variant is not checked here: a value other than DXT1 or DXT3 takes the DXT5 path.
void decodeS3TCBlock(const uint8_t* block, uint8_t texels[64], int variant) {
  if (variant == S3TC_DXT1) {
    decodeColourBlock(block, texels, true);
    return;
  }
  detail::decodeAlphaColourBlock(block, texels, variant == S3TC_DXT3,
                                 [](const uint8_t* src, uint8_t* t) { decodeColourBlock(src, t, false); });
}

void decodeS3TCImage(const uint8_t* blocks, uint8_t* output, int width, int height, int variant) {
  if (variant != S3TC_DXT1 && variant != S3TC_DXT3 && variant != S3TC_DXT5) return;
  detail::walkColourOrAlphaBlocks(variant != S3TC_DXT1, blocks, output, width, height,
                                  [variant](const uint8_t* b, uint8_t* t) { decodeS3TCBlock(b, t, variant); });
}

}  // namespace gx
