/*
 * Decodes PVRTC levels to RGBA in software. Blocks are first unpacked from twiddled order into a
 * Level: two low-precision colours per block and a modulation weight per texel, with the weights
 * that interpolated 2 bpp blocks leave out averaged from their neighbours. Each pixel then
 * interpolates both colours between four blocks and mixes the results by its weight. The whole
 * grid has to be unpacked before the first pixel is made, since neighbours wrap and a pixel may
 * need blocks from the opposite edge.
 */
#include "renderer/TexturePVRTC.h"

#include <vector>

#include "renderer/BlockWalk.h"

namespace gx {
namespace {

bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// Colour with 5-bit red, green, blue and 4-bit alpha.
struct Colour5554 {
  int r, g, b, a;
};

// With the top bit clear, colours have 4 bits and alpha 3. Each colour is widened to 5 bits by
// repeating its top bit, so 1000 becomes 10001, and alpha is doubled, giving 14 at most.
Colour5554 colourA(uint32_t word) {
  const uint32_t c = word >> 16;
  if (c & 0x8000) return {int((c >> 10) & 0x1F), int((c >> 5) & 0x1F), int(c & 0x1F), 0xF};
  return {int(((c >> 7) & 0x1E) | ((c >> 11) & 1)), int(((c >> 3) & 0x1E) | ((c >> 7) & 1)),
          int(((c << 1) & 0x1E) | ((c >> 3) & 1)), int((c >> 11) & 0xE)};
}

// Blue has one bit less than in colourA, since bit 0 of the word is the mode flag: 4 bits when
// opaque, 3 when translucent, widened by repeating the top bits.
Colour5554 colourB(uint32_t word) {
  const uint32_t c = word & 0xFFFF;
  if (c & 0x8000) {
    return {int((c >> 10) & 0x1F), int((c >> 5) & 0x1F), int((c & 0x1E) | ((c >> 4) & 1)), 0xF};
  }
  return {int(((c >> 7) & 0x1E) | ((c >> 11) & 1)), int(((c >> 3) & 0x1E) | ((c >> 7) & 1)),
          int(((c << 1) & 0x1C) | ((c >> 2) & 3)), int((c >> 11) & 0xE)};
}

// How an unstored 2 bpp modulation value is filled in from its neighbours.
enum Fill : uint8_t { STORED = 0, AVERAGE4, HORIZONTAL, VERTICAL, PUNCH_THROUGH };

// The grid covers at least 2x2 blocks, so it can be larger than the picture; weight and fill use
// gridW as their row stride, not the picture width.
struct Level {
  int blockW, blocksX, blocksY, gridW, gridH;
  std::vector<uint8_t> weight;  // modulation weight 0..8 per grid texel
  std::vector<uint8_t> fill;    // Fill per grid texel
  std::vector<Colour5554> a, b; // per block, in plain (x, y) order
};

void unpackBlock(Level& lv, const uint8_t* src, int bx, int by, bool twoBit) {
  uint32_t mod = detail::readLE32(src);
  const uint32_t col = detail::readLE32(src + 4);
  lv.a[by * lv.blocksX + bx] = colourA(col);
  lv.b[by * lv.blocksX + bx] = colourB(col);
  const bool modeFlag = (col & 1) != 0;
  const int x0 = bx * lv.blockW, y0 = by * 4;
  auto at = [&](int x, int y) { return size_t(y0 + y) * lv.gridW + size_t(x0 + x); };
  static const uint8_t kStandard[4] = {0, 3, 5, 8};
  static const uint8_t kPunch[4] = {0, 4, 4, 8};
  if (!twoBit) {
    for (int i = 0; i < 16; ++i) {
      const unsigned v = (mod >> (2 * i)) & 3;
      const size_t k = at(i % 4, i / 4);
      lv.weight[k] = modeFlag ? kPunch[v] : kStandard[v];
      // Value 2 keeps the half-way weight 4 for colour but marks the texel, so that its alpha is
      // cleared after blending.
      lv.fill[k] = (modeFlag && v == 2) ? PUNCH_THROUGH : STORED;
    }
    return;
  }
  if (!modeFlag) {
    for (int i = 0; i < 32; ++i) {
      const size_t k = at(i % 8, i / 8);
      lv.weight[k] = ((mod >> i) & 1) ? 8 : 0;
      lv.fill[k] = STORED;
    }
    return;
  }
  // Interpolated 2 bpp: 2-bit values on a checkerboard; bits 0 and 20 double as the
  // fill mode and take the value of their neighbouring bit.
  Fill mode = AVERAGE4;
  if (mod & 1) {
    mode = (mod & (1u << 20)) ? VERTICAL : HORIZONTAL;
    mod = (mod & (1u << 21)) ? (mod | (1u << 20)) : (mod & ~(1u << 20));
  }
  mod = (mod & 2) ? (mod | 1u) : (mod & ~1u);
  int shift = 0;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) {
      const size_t k = at(x, y);
      if (((x ^ y) & 1) == 0) {
        lv.weight[k] = kStandard[(mod >> shift) & 3];
        lv.fill[k] = STORED;
        shift += 2;
      } else {
        lv.weight[k] = 0;
        lv.fill[k] = uint8_t(mode);
      }
    }
  }
}

// Works in place because a texel still to be filled has odd x + y, so its four neighbours have
// even sums and hold stored weights. Block and grid sides are even, which keeps this true across
// block borders and the wrap.
void fillInterpolated(Level& lv) {
  const int mw = lv.gridW - 1, mh = lv.gridH - 1;  // powers of two: masks wrap
  auto w = [&](int x, int y) { return int(lv.weight[size_t(y & mh) * lv.gridW + size_t(x & mw)]); };
  for (int y = 0; y < lv.gridH; ++y) {
    for (int x = 0; x < lv.gridW; ++x) {
      const size_t k = size_t(y) * lv.gridW + size_t(x);
      switch (lv.fill[k]) {
        case AVERAGE4:
          lv.weight[k] = uint8_t((w(x - 1, y) + w(x + 1, y) + w(x, y - 1) + w(x, y + 1) + 2) / 4);
          break;
        case HORIZONTAL: lv.weight[k] = uint8_t((w(x - 1, y) + w(x + 1, y) + 1) / 2); break;
        case VERTICAL: lv.weight[k] = uint8_t((w(x, y - 1) + w(x, y + 1) + 1) / 2); break;
        default: break;
      }
    }
  }
}

// Bilinear interpolation of four blocks' colours, normalised to a weight sum of 16.
void pvrtcInterpolateColours(const Colour5554 c[4], const int wt[4], int total, int out[4]) {
  int r = 0, g = 0, b = 0, a = 0;
  for (int i = 0; i < 4; ++i) {
    r += c[i].r * wt[i]; g += c[i].g * wt[i]; b += c[i].b * wt[i]; a += c[i].a * wt[i];
  }
  // The weights sum to 16 at 4 bpp and 32 at 2 bpp, so this divides by 1 or 2.
  const int scale = total / 16;
  r /= scale; g /= scale; b /= scale; a /= scale;
  out[0] = (r >> 1) + (r >> 6);  // 5 bits x 16 to 8 bits
  out[1] = (g >> 1) + (g >> 6);
  out[2] = (b >> 1) + (b >> 6);
  out[3] = a + (a >> 4);          // 4 bits x 16 to 8 bits
}

}  // namespace

// Interleaves the bits of x and y up to the shorter side, y in the lower bit of each pair, then
// puts the rest of the longer coordinate on top. In a 4x2 grid, block (3, 1) gives 3 from its one
// interleaved pair plus 1 << 2, index 7.
uint32_t pvrtcTwiddleIndex(uint32_t blocksWide, uint32_t blocksHigh, uint32_t x, uint32_t y) {
  const uint32_t minDim = blocksWide < blocksHigh ? blocksWide : blocksHigh;
  uint32_t twiddled = 0, src = 1, dst = 1, shift = 0;
  while (src < minDim) {
    if (y & src) twiddled |= dst;
    if (x & src) twiddled |= dst << 1;
    src <<= 1;
    dst <<= 2;
    ++shift;
  }
  const uint32_t rest = (blocksWide > blocksHigh ? x : y) >> shift;
  return twiddled | (rest << (2 * shift));
}

// A 4x4 level at 4 bpp still counts 2x2 blocks, so 32 bytes.
uint64_t pvrtcLevelBytes(int width, int height, bool twoBit) {
  if (!isPowerOfTwo(width) || !isPowerOfTwo(height)) return 0;
  const uint64_t bx = uint64_t(width) / (twoBit ? 8 : 4), by = uint64_t(height) / 4;
  return (bx < 2 ? 2 : bx) * (by < 2 ? 2 : by) * 8;
}

int decompressPVRTC(const uint8_t* blocks, int width, int height, uint8_t* output, bool twoBit) {
  if (!blocks || !output || !isPowerOfTwo(width) || !isPowerOfTwo(height)) return 0;
  Level lv;
  lv.blockW = twoBit ? 8 : 4;
  lv.blocksX = width / lv.blockW < 2 ? 2 : width / lv.blockW;
  lv.blocksY = height / 4 < 2 ? 2 : height / 4;
  lv.gridW = lv.blocksX * lv.blockW;
  lv.gridH = lv.blocksY * 4;
  lv.weight.assign(size_t(lv.gridW) * lv.gridH, 0);
  lv.fill.assign(lv.weight.size(), STORED);
  lv.a.resize(size_t(lv.blocksX) * lv.blocksY);
  lv.b.resize(lv.a.size());
  for (int by = 0; by < lv.blocksY; ++by) {
    for (int bx = 0; bx < lv.blocksX; ++bx) {
      const uint32_t index = pvrtcTwiddleIndex(uint32_t(lv.blocksX), uint32_t(lv.blocksY), uint32_t(bx), uint32_t(by));
      unpackBlock(lv, blocks + size_t(index) * 8, bx, by, twoBit);
    }
  }
  if (twoBit) fillInterpolated(lv);

  const int bw = lv.blockW, total = bw * 4;
  for (int py = 0; py < height; ++py) {
    // Block colours sit at block centres, hence the shift by half a block; adding the grid height
    // keeps the value from going negative before the division and remainder.
    const int ty = py - 2 + lv.gridH;
    const int by0 = (ty / 4) % lv.blocksY, by1 = (by0 + 1) % lv.blocksY, fy = ty % 4;
    for (int px = 0; px < width; ++px) {
      const int tx = px - bw / 2 + lv.gridW;
      // On a grid 8 wide with 4-wide blocks, pixel 0 has tx = 6, so bx0 = 1, bx1 = 0 and fx = 2:
      // an even mix of the last and first block.
      const int bx0 = (tx / bw) % lv.blocksX, bx1 = (bx0 + 1) % lv.blocksX, fx = tx % bw;
      const int wt[4] = {(bw - fx) * (4 - fy), fx * (4 - fy), (bw - fx) * fy, fx * fy};
      const int idx[4] = {by0 * lv.blocksX + bx0, by0 * lv.blocksX + bx1,
                          by1 * lv.blocksX + bx0, by1 * lv.blocksX + bx1};
      const Colour5554 ca[4] = {lv.a[idx[0]], lv.a[idx[1]], lv.a[idx[2]], lv.a[idx[3]]};
      const Colour5554 cb[4] = {lv.b[idx[0]], lv.b[idx[1]], lv.b[idx[2]], lv.b[idx[3]]};
      int a8[4], b8[4];
      pvrtcInterpolateColours(ca, wt, total, a8);
      pvrtcInterpolateColours(cb, wt, total, b8);
      const size_t k = size_t(py) * lv.gridW + size_t(px);
      const int m = lv.weight[k];
      uint8_t* out = output + (size_t(py) * width + px) * 4;
      for (int ch = 0; ch < 4; ++ch) out[ch] = uint8_t((a8[ch] * (8 - m) + b8[ch] * m) / 8);
      if (lv.fill[k] == PUNCH_THROUGH) out[3] = 0;
    }
  }
  return width * height / 2;
}

}  // namespace gx
