// Software block decoders checked against values worked out by hand from the
// published block layouts.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "renderer/TextureATITC.h"
#include "renderer/TextureETC1.h"
#include "renderer/TexturePVRTC.h"
#include "renderer/TextureS3TC.h"

namespace gx {
namespace {

using Pixel = std::array<int, 4>;

Pixel pixelAt(const std::vector<uint8_t>& img, int width, int x, int y) {
  const uint8_t* p = img.data() + (size_t(y) * width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

// Little-endian DXT colour block with the four given indices for texels 0..3 and 0
// for the rest.
std::vector<uint8_t> colourBlock(uint16_t c0, uint16_t c1, std::array<int, 4> firstIndices) {
  uint32_t idx = 0;
  for (int i = 0; i < 4; ++i) idx |= uint32_t(firstIndices[i]) << (2 * i);
  return {uint8_t(c0), uint8_t(c0 >> 8), uint8_t(c1), uint8_t(c1 >> 8),
          uint8_t(idx), uint8_t(idx >> 8), uint8_t(idx >> 16), uint8_t(idx >> 24)};
}

TEST(S3TCDecoder, Dxt1FourAndThreeColourModes) {
  struct Case {
    uint16_t c0, c1;
    Pixel expected[4];
  } cases[] = {
      // White-ish to black: the 21/64 thirds give 162/167 and 81/83.
      {0xFFFF, 0x0000, {{248, 255, 248, 255}, {0, 0, 0, 255}, {162, 167, 162, 255}, {81, 83, 81, 255}}},
      // Equal colours: three-colour mode, index 3 is transparent black.
      {0xF800, 0xF800, {{248, 0, 0, 255}, {248, 0, 0, 255}, {248, 0, 0, 255}, {0, 0, 0, 0}}},
      // c0 < c1: average of the two, green widened with its top bits.
      {0x0010, 0x07E0, {{0, 0, 128, 255}, {0, 255, 0, 255}, {0, 127, 64, 255}, {0, 0, 0, 0}}},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> block = colourBlock(c.c0, c.c1, {0, 1, 2, 3});
    std::vector<uint8_t> img(4 * 4 * 4, 0xCD);
    decodeS3TCImage(block.data(), img.data(), 4, 4, S3TC_DXT1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pixelAt(img, 4, i, 0), c.expected[i]) << c.c0 << " index " << i;
    EXPECT_EQ(pixelAt(img, 4, 3, 3), c.expected[0]);  // index 0 everywhere else
  }
}

TEST(S3TCDecoder, Dxt5AlphaRampsAndDxt3Nibbles) {
  // Alpha indices for texels 0..7: 0..7 in order.
  auto dxt5 = [](uint8_t a0, uint8_t a1) {
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= uint64_t(i) << (3 * i);
    std::vector<uint8_t> b = {a0, a1};
    for (int i = 0; i < 6; ++i) b.push_back(uint8_t(bits >> (8 * i)));
    const std::vector<uint8_t> colour = colourBlock(0xFFFF, 0xFFFF, {0, 0, 0, 0});
    b.insert(b.end(), colour.begin(), colour.end());
    return b;
  };
  struct Case {
    uint8_t a0, a1;
    int expected[8];
  } cases[] = {
      {10, 200, {10, 200, 48, 86, 124, 162, 0, 255}},              // six-step ramp with 0 and 255
      {200, 10, {200, 10, 172, 145, 118, 91, 64, 37}},            // eight-step ramp
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> block = dxt5(c.a0, c.a1);
    std::vector<uint8_t> img(64);
    decodeS3TCImage(block.data(), img.data(), 4, 4, S3TC_DXT5);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(img[i * 4 + 3], c.expected[i]) << int(c.a0) << " index " << i;
    EXPECT_EQ(pixelAt(img, 4, 0, 0)[0], 248);
  }

  std::vector<uint8_t> dxt3 = {0x10, 0xF2, 0, 0, 0, 0, 0, 0};
  const std::vector<uint8_t> colour = colourBlock(0x001F, 0x001F, {0, 0, 0, 0});
  dxt3.insert(dxt3.end(), colour.begin(), colour.end());
  std::vector<uint8_t> img(64);
  decodeS3TCImage(dxt3.data(), img.data(), 4, 4, S3TC_DXT3);
  EXPECT_EQ(pixelAt(img, 4, 0, 0), (Pixel{0, 0, 248, 0}));
  EXPECT_EQ(pixelAt(img, 4, 1, 0), (Pixel{0, 0, 248, 17}));
  EXPECT_EQ(pixelAt(img, 4, 2, 0), (Pixel{0, 0, 248, 34}));
  EXPECT_EQ(pixelAt(img, 4, 3, 0), (Pixel{0, 0, 248, 255}));
}

TEST(S3TCDecoder, EdgeBlocksAreClippedAndUnknownVariantWritesNothing) {
  // 6 x 5 pixels: 2 x 2 blocks, each a flat colour. Canaries around the image.
  const uint16_t colours[4] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
  std::vector<uint8_t> blocks;
  for (uint16_t c : colours) {
    const std::vector<uint8_t> b = colourBlock(c, 0, {0, 0, 0, 0});
    blocks.insert(blocks.end(), b.begin(), b.end());
  }
  const int w = 6, h = 5, guard = 32;
  std::vector<uint8_t> buffer(size_t(w) * h * 4 + 2 * guard, 0xAB);
  std::vector<uint8_t> img;
  decodeS3TCImage(blocks.data(), buffer.data() + guard, w, h, S3TC_DXT1);
  img.assign(buffer.begin() + guard, buffer.end() - guard);
  for (int i = 0; i < guard; ++i) {
    EXPECT_EQ(buffer[i], 0xAB);
    EXPECT_EQ(buffer[buffer.size() - 1 - i], 0xAB);
  }
  EXPECT_EQ(pixelAt(img, w, 3, 3), (Pixel{248, 0, 0, 255}));
  EXPECT_EQ(pixelAt(img, w, 5, 0), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(pixelAt(img, w, 0, 4), (Pixel{0, 0, 248, 255}));
  EXPECT_EQ(pixelAt(img, w, 5, 4), (Pixel{248, 255, 248, 255}));

  // A 2 x 2 mip level still decodes its one block.
  std::vector<uint8_t> small(16, 0);
  decodeS3TCImage(blocks.data(), small.data(), 2, 2, S3TC_DXT1);
  EXPECT_EQ(pixelAt(small, 2, 1, 1), (Pixel{248, 0, 0, 255}));

  std::vector<uint8_t> untouched(64, 0x11);
  decodeS3TCImage(blocks.data(), untouched.data(), 4, 4, 2);
  EXPECT_EQ(untouched, std::vector<uint8_t>(64, 0x11));
}

TEST(ATITCDecoder, BothColourModes) {
  // Colour 0: fields 31 (bits 0-4), 0 (5-9), 16 (10-14); colour 1: 0, 63, 0 (5/6/5).
  const uint16_t c0 = 0x001F | (16 << 10), c1 = 63 << 5;
  std::vector<uint8_t> block = colourBlock(c0, c1, {0, 1, 2, 3});
  std::vector<uint8_t> img(64);
  decodeBlockCompressedImage(block.data(), img.data(), 4, 4, ATITC_RGB);
  // Green of colour 0 comes from bits 4-9: bit 4 set gives 0b000001 -> 4.
  EXPECT_EQ(pixelAt(img, 4, 0, 0), (Pixel{248, 4, 128, 255}));
  EXPECT_EQ(pixelAt(img, 4, 1, 0), (Pixel{(2 * 248) * 21 / 64, (2 * 4 + 255) * 21 / 64, (2 * 128) * 21 / 64, 255}));
  EXPECT_EQ(pixelAt(img, 4, 2, 0), (Pixel{248 * 21 / 64, (4 + 2 * 255) * 21 / 64, 128 * 21 / 64, 255}));
  EXPECT_EQ(pixelAt(img, 4, 3, 0), (Pixel{0, 255, 0, 255}));

  // Mode bit set: transparent black, c0 - c1/4, c0, c1.
  block = colourBlock(uint16_t(c0 | 0x8000), c1, {0, 1, 2, 3});
  decodeBlockCompressedImage(block.data(), img.data(), 4, 4, ATITC_RGB);
  EXPECT_EQ(pixelAt(img, 4, 0, 0), (Pixel{0, 0, 0, 0}));
  EXPECT_EQ(pixelAt(img, 4, 1, 0), (Pixel{248, (4 - 63) & 0xFF, 128, 255}));
  EXPECT_EQ(pixelAt(img, 4, 2, 0), (Pixel{248, 4, 128, 255}));
}

// ETC1 block (big-endian) in individual mode: 4-bit bases, table codes, and a 2-bit
// index per texel (msb in the upper half of the low word).
std::vector<uint8_t> etc1Individual(int r1, int r2, int g1, int g2, int b1, int b2, int t1, int t2,
                                    bool flip, uint32_t msb, uint32_t lsb) {
  const uint32_t high = uint32_t(r1 << 28 | r2 << 24 | g1 << 20 | g2 << 16 | b1 << 12 | b2 << 8 |
                                 t1 << 5 | t2 << 2 | (flip ? 1 : 0));
  const uint32_t low = (msb << 16) | lsb;
  return {uint8_t(high >> 24), uint8_t(high >> 16), uint8_t(high >> 8), uint8_t(high),
          uint8_t(low >> 24),  uint8_t(low >> 16),  uint8_t(low >> 8),  uint8_t(low)};
}

TEST(ETC1Decoder, IndividualDifferentialAndFlippedBlocks) {
  uint8_t texels[48];
  // Left half base (8*17) = 136 with table 0 index 0 (+2); right half 0x11*... index 3 (-8).
  // Texel bit k = x * 4 + y; right half (x >= 2) are bits 8..15.
  std::vector<uint8_t> b = etc1Individual(8, 1, 8, 1, 8, 1, 0, 0, false, 0xFF00, 0xFF00);
  decodeEtc1Block(b.data(), texels);
  EXPECT_EQ(texels[0], 138);           // (0,0): 136 + 2
  EXPECT_EQ(texels[(1 * 4 + 3) * 3], 9);  // (3,1): 17 - 8
  // Clamping: base 255 + 183 and base 0 - 183 with table 7.
  b = etc1Individual(15, 0, 15, 0, 15, 0, 7, 7, false, 0xFF00, 0xFFFF);
  decodeEtc1Block(b.data(), texels);
  EXPECT_EQ(texels[0], 255);
  EXPECT_EQ(texels[3 * 3], 0);
  // Flipped: top half (y < 2) takes base 1, bottom base 2.
  b = etc1Individual(2, 4, 2, 4, 2, 4, 0, 0, true, 0, 0);
  decodeEtc1Block(b.data(), texels);
  EXPECT_EQ(texels[(1 * 4 + 3) * 3], 34 + 2);
  EXPECT_EQ(texels[(2 * 4 + 0) * 3], 68 + 2);

  // Differential: base 5 bits 0b10000 (-> 132), delta -4 (-> 0b01100 -> 99).
  const uint32_t high = uint32_t(16u << 27 | 4u << 24 | 16u << 19 | 4u << 16 | 16u << 11 | 4u << 8 | 2u);
  const std::vector<uint8_t> d = {uint8_t(high >> 24), uint8_t(high >> 16), uint8_t(high >> 8), uint8_t(high), 0, 0, 0, 0};
  decodeEtc1Block(d.data(), texels);
  EXPECT_EQ(texels[0], 132 + 2);
  EXPECT_EQ(texels[1], 132 + 2);
  EXPECT_EQ(texels[3 * 3 + 2], 99 + 2);
}

TEST(ETC1Decoder, OddImageWritesExactlyItsPixels) {
  // 6 x 6: four blocks, each a flat grey of its own.
  std::vector<uint8_t> blocks;
  const int greys[4] = {1, 5, 9, 13};
  for (int g : greys) {
    const std::vector<uint8_t> b = etc1Individual(g, g, g, g, g, g, 0, 0, false, 0, 0);
    blocks.insert(blocks.end(), b.begin(), b.end());
  }
  for (int bpp : {3, 2}) {
    const size_t guard = 40, size = 6 * 6 * size_t(bpp);
    std::vector<uint8_t> buffer(size + 2 * guard, 0xEE);
    ASSERT_EQ(decodeEtc1Image(blocks.data(), buffer.data() + guard, 6, 6, bpp, 6 * bpp), 0);
    for (size_t i = 0; i < guard; ++i) {
      ASSERT_EQ(buffer[i], 0xEE) << "before, bpp " << bpp;
      ASSERT_EQ(buffer[guard + size + i], 0xEE) << "after, bpp " << bpp;
    }
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 6; ++x) {
        const int v = greys[(y / 4) * 2 + x / 4] * 17 + 2;
        const uint8_t* p = buffer.data() + guard + (size_t(y) * 6 + x) * bpp;
        if (bpp == 3) {
          EXPECT_EQ(p[0], v);
          EXPECT_EQ(p[2], v);
        } else {
          const unsigned packed = p[0] | p[1] << 8;
          EXPECT_EQ(packed, unsigned((v & 0xF8) << 8 | (v & 0xFC) << 3 | v >> 3)) << x << "," << y;
        }
      }
    }
  }
  uint8_t out[64] = {};
  EXPECT_EQ(decodeEtc1Image(blocks.data(), out, 4, 4, 4, 16), -1);
}

TEST(ETC1Decoder, PkmHeaderPaddingRule) {
  auto header = [](int paddedW, int w) {
    std::vector<uint8_t> h = {'P', 'K', 'M', ' ', '1', '0', 0, 0};
    for (int v : {paddedW, 64, w, 64}) {
      h.push_back(uint8_t(v >> 8));
      h.push_back(uint8_t(v));
    }
    return h;
  };
  EXPECT_TRUE(isPkmHeaderValid(header(64, 61).data()));
  EXPECT_FALSE(isPkmHeaderValid(header(64, 60).data()));
  EXPECT_FALSE(isPkmHeaderValid(header(60, 61).data()));
  EXPECT_EQ(getPkmWidth(header(64, 61).data()), 61);
  std::vector<uint8_t> wrongFormat = header(64, 64);
  wrongFormat[7] = 1;
  EXPECT_FALSE(isPkmHeaderValid(wrongFormat.data()));
}

TEST(PVRTCDecoder, FlatColourTwiddleAndPowerOfTwoRule) {
  EXPECT_EQ(pvrtcTwiddleIndex(4, 4, 1, 0), 2u);
  EXPECT_EQ(pvrtcTwiddleIndex(4, 4, 0, 1), 1u);
  EXPECT_EQ(pvrtcTwiddleIndex(4, 4, 3, 3), 15u);
  EXPECT_EQ(pvrtcTwiddleIndex(4, 2, 2, 0), 4u);  // bits beyond the short side appended

  // Opaque colour A = B = (31, 0, 16) in every block, modulation 0.
  const uint32_t colourA = 0x8000 | 31 << 10 | 16, colourB = 0x8000 | 31 << 10 | 16;
  const uint32_t colourWord = colourA << 16 | (colourB & 0xFFFE);
  for (bool twoBit : {false, true}) {
    const int w = twoBit ? 16 : 8, h = 8;
    std::vector<uint8_t> blocks(pvrtcLevelBytes(w, h, twoBit));
    ASSERT_EQ(blocks.size(), 32u);
    for (size_t i = 0; i < blocks.size(); i += 8) {
      for (int k = 0; k < 4; ++k) blocks[i + 4 + k] = uint8_t(colourWord >> (8 * k));
    }
    std::vector<uint8_t> img(size_t(w) * h * 4, 0);
    EXPECT_EQ(decompressPVRTC(blocks.data(), w, h, img.data(), twoBit), w * h / 2);
    EXPECT_EQ(pixelAt(img, w, 0, 0), (Pixel{255, 0, 132, 255}));
    EXPECT_EQ(pixelAt(img, w, w - 1, h - 1), (Pixel{255, 0, 132, 255}));
  }
  std::vector<uint8_t> blocks(64, 0), img(12 * 8 * 4, 0x5A);
  EXPECT_EQ(decompressPVRTC(blocks.data(), 12, 8, img.data(), false), 0);
  EXPECT_EQ(img, std::vector<uint8_t>(12 * 8 * 4, 0x5A));
  EXPECT_EQ(pvrtcLevelBytes(12, 8, false), 0u);
}

}  // namespace
}  // namespace gx
