/*
 * Decodes ETC1 blocks to RGB in software and reads the PKM header that precedes them.
 * decodeEtc1Image walks the blocks in row order, expands each into a 4x4 scratch of RGB texels and
 * copies out the part that lies inside the picture, packing it to RGB565 on request. A block
 * splits into two halves, each with its own base colour and modifier row, while one word holds the
 * 2-bit indices of both.
 */
#include "renderer/TextureETC1.h"

#include <cstring>

namespace gx {
namespace {

// The 3-bit table code picks the row and the 2-bit texel index the column; the index's high bit
// selects the negative pair.
const int kModifiers[8][4] = {
    {2, 8, -2, -8},     {5, 17, -5, -17},    {9, 29, -9, -29},     {13, 42, -13, -42},
    {18, 60, -18, -60}, {24, 80, -24, -80}, {33, 106, -33, -106}, {47, 183, -47, -183},
};

uint16_t readBE16(const uint8_t* p) { return uint16_t((p[0] << 8) | p[1]); }
uint32_t readBE32(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

uint8_t clamp255(int v) { return uint8_t(v < 0 ? 0 : (v > 255 ? 255 : v)); }

// 5-bit channel widened by repeating its top 3 bits below it.
int expand5(int v) { return (v << 3) | (v >> 2); }

// One half of the block: base colour, table code, and which texels belong to it.
void decodeEtc1Subblock(uint8_t texels[48], const int base[3], int table, uint32_t pixelBits,
                        bool flipped, int half) {
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const bool second = flipped ? (y >= 2) : (x >= 2);
      if (int(second) != half) continue;
      const int bit = x * 4 + y;  // texel indices run down the columns
      // The two index bits lie 16 apart: texel x = 1, y = 2 has its low bit at 6 and its high bit
      // at 22.
      const int index = int(((pixelBits >> (bit + 16)) & 1) << 1 | ((pixelBits >> bit) & 1));
      const int delta = kModifiers[table][index];
      uint8_t* t = texels + (y * 4 + x) * 3;
      t[0] = clamp255(base[0] + delta);
      t[1] = clamp255(base[1] + delta);
      t[2] = clamp255(base[2] + delta);
    }
  }
}

}  // namespace

bool isPkmHeaderValid(const uint8_t* header) {
  if (!header || std::memcmp(header, "PKM ", 4) != 0) return false;
  if (header[4] != '1' || header[5] != '0') return false;
  if (readBE16(header + 6) != 0) return false;
  const unsigned paddedW = readBE16(header + 8), paddedH = readBE16(header + 10);
  const unsigned w = readBE16(header + 12), h = readBE16(header + 14);
  // The padded size may exceed the real one by at most 3: width 10 goes with 10 to 13.
  return paddedW >= w && paddedW < w + 4 && paddedH >= h && paddedH < h + 4;
}

uint16_t getPkmWidth(const uint8_t* header) { return readBE16(header + 12); }
uint16_t getPkmHeight(const uint8_t* header) { return readBE16(header + 14); }

void decodeEtc1Block(const uint8_t* block, uint8_t texels[48]) {
  const uint32_t high = readBE32(block), low = readBE32(block + 4);
  const bool differential = (high & 2) != 0;
  const bool flipped = (high & 1) != 0;
  int base1[3], base2[3];
  for (int ch = 0; ch < 3; ++ch) {
    const int shift = 24 - ch * 8;  // red at 24-31, green 16-23, blue 8-15
    if (differential) {
      const int b = int((high >> (shift + 3)) & 0x1F);
      int d = int((high >> shift) & 7);
      // Three-bit two's complement: 5 means -3, so a base of 20 gives a second base of 17.
      if (d >= 4) d -= 8;
      base1[ch] = expand5(b);
      base2[ch] = expand5((b + d) & 0x1F);
    } else {
      // Times 17 repeats the 4 bits in both halves of the byte: 0xA becomes 0xAA.
      base1[ch] = int((high >> (shift + 4)) & 0xF) * 17;
      base2[ch] = int((high >> shift) & 0xF) * 17;
    }
  }
  const int table1 = int((high >> 5) & 7), table2 = int((high >> 2) & 7);
  decodeEtc1Subblock(texels, base1, table1, low, flipped, 0);
  decodeEtc1Subblock(texels, base2, table2, low, flipped, 1);
}

int decodeEtc1Image(const uint8_t* blocks, uint8_t* output, uint32_t width, uint32_t height,
                    int bytesPerPixel, uint32_t stride) {
  if (bytesPerPixel != 2 && bytesPerPixel != 3) return -1;
  const uint32_t blocksWide = (width + 3) / 4, blocksHigh = (height + 3) / 4;
  uint8_t texels[48];
  for (uint32_t by = 0; by < blocksHigh; ++by) {
    // The last block row may reach past the picture: height 6 takes two rows of blocks, and the
    // second writes only 2 pixel rows. Columns are cut the same way below.
    const uint32_t rows = height - by * 4 < 4 ? height - by * 4 : 4;
    for (uint32_t bx = 0; bx < blocksWide; ++bx) {
      decodeEtc1Block(blocks, texels);
      blocks += 8;
      const uint32_t cols = width - bx * 4 < 4 ? width - bx * 4 : 4;
      for (uint32_t r = 0; r < rows; ++r) {
        uint8_t* dst = output + size_t(by * 4 + r) * stride + size_t(bx) * 4 * bytesPerPixel;
        const uint8_t* src = texels + r * 12;
        if (bytesPerPixel == 3) {
          std::memcpy(dst, src, size_t(cols) * 3);
          continue;
        }
        for (uint32_t c = 0; c < cols; ++c, src += 3) {
          const uint8_t red = src[0], green = src[1], blue = src[2];
          // The low byte goes first: the lower 3 bits of the 6-bit green above 5 bits of blue. The
          // next byte holds red and green's upper 3 bits.
          dst[c * 2] = uint8_t(((green >> 2) & 7) << 5 | blue >> 3);
          dst[c * 2 + 1] = uint8_t((red & 0xF8) | green >> 5);
        }
      }
    }
  }
  return 0;
}

}  // namespace gx
