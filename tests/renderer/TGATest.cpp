/*
 * Builds small TGA files in memory, decodes them and checks the status, pixel bytes and row order
 * that come back. A test joins a generated header to literal image bytes with operator+, and
 * decodeTga turns the decoder's heap object into a plain value, so no test has to free anything.
 * The cases cover accepted and refused image types, bad sizes, and short input, which is an error
 * for raw pixels but not for run-length data.
 */
#include <gtest/gtest.h>

#include <vector>

#include "renderer/TGAlib.h"

namespace gx {
namespace {

// An 18-byte header plus an optional image ID.
std::vector<uint8_t> tgaHeader(uint8_t type, int w, int h, uint8_t depth, uint8_t descriptor = 0,
                               uint8_t idLength = 0) {
  std::vector<uint8_t> t(18, 0);
  t[0] = idLength;
  t[2] = type;
  t[12] = uint8_t(w); t[13] = uint8_t(w >> 8);
  // Sizes are stored low byte first: 30000 (0x7530) becomes 0x30, 0x75. A width of -2 becomes
  // 0xFE, 0xFF, which is negative again when read as a signed 16-bit value.
  t[14] = uint8_t(h); t[15] = uint8_t(h >> 8);
  t[16] = depth;
  t[17] = descriptor;
  for (int i = 0; i < idLength; ++i) t.push_back(0x99);
  return t;
}

struct DecodedTga {
  int status = -1;
  std::vector<uint8_t> pixels;
  int flipped = -1;
};

DecodedTga decodeTga(const std::vector<uint8_t>& file) {
  DecodedTga d;
  TGA* t = tgaDecodeBuffer(file.data(), file.size());
  if (!t) return d;
  d.status = t->status;
  d.flipped = t->flipped;
  if (t->status == TGA_OK) {
    // The pixels are copied before TGA::free releases them, and only for TGA_OK. Widening to
    // size_t first keeps the product from overflowing int.
    d.pixels.assign(t->imageData, t->imageData + size_t(t->width) * t->height * (t->pixelDepth / 8));
  }
  TGA::free(t);
  return d;
}

std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(TGALoader, StatusTable) {
  // 2 x 1 BGR pixels.
  const std::vector<uint8_t> bgr = {1, 2, 3, 4, 5, 6};
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    int status;
  } cases[] = {
      {"true colour", tgaHeader(2, 2, 1, 24) + bgr, TGA_OK},
      {"one byte short", tgaHeader(2, 2, 1, 24) + std::vector<uint8_t>{1, 2, 3, 4, 5}, TGA_ERROR_READING_FILE},
      {"colour-mapped", tgaHeader(1, 2, 1, 8) + std::vector<uint8_t>{0, 0}, TGA_ERROR_INDEXED_COLOR},
      {"run-length colour-mapped", tgaHeader(9, 2, 1, 8), TGA_ERROR_COMPRESSED_FILE},
      {"short header", std::vector<uint8_t>(17, 0), TGA_ERROR_MEMORY},
      {"negative width", tgaHeader(2, -2, 1, 24) + bgr, TGA_ERROR_MEMORY},
      {"zero height", tgaHeader(2, 2, 0, 24), TGA_ERROR_MEMORY},
      {"absurd width", tgaHeader(2, 30000, 30000, 32), TGA_ERROR_MEMORY},
      {"grey", tgaHeader(3, 2, 1, 8) + std::vector<uint8_t>{7, 9}, TGA_OK},
      {"run-length cut mid-packet", tgaHeader(10, 4, 1, 24) + std::vector<uint8_t>{0x83, 1, 2}, TGA_OK},
  };
  // The 2x1 24-bit cases need 6 bytes, so 5 is a read error. The absurd size would need 30000 x
  // 30000 x 4 bytes, about 3.6 GB.
  for (const Case& c : cases) EXPECT_EQ(decodeTga(c.file).status, c.status) << c.name;
  EXPECT_EQ(tgaDecodeBuffer(nullptr, 10), nullptr);
}

TEST(TGALoader, PixelsStartAfterImageIdAndSwapToRGB) {
  const DecodedTga d = decodeTga(tgaHeader(2, 2, 1, 24, 0, 5) + std::vector<uint8_t>{1, 2, 3, 4, 5, 6});
  ASSERT_EQ(d.status, TGA_OK);
  EXPECT_EQ(d.pixels, (std::vector<uint8_t>{3, 2, 1, 6, 5, 4}));
}

TEST(TGALoader, RunLengthPacketsAndTruncationZeroesTheRest) {
  // Run of 3 then raw 1 (4 x 1, BGRA).
  const std::vector<uint8_t> full = tgaHeader(10, 4, 1, 32) +
      std::vector<uint8_t>{0x82, 10, 20, 30, 40, 0x00, 1, 2, 3, 4};
  // In 0x82 the high bit marks a run and the low bits give 2 + 1 = 3 pixels; 0x00 is a raw packet
  // of one pixel.
  DecodedTga d = decodeTga(full);
  ASSERT_EQ(d.status, TGA_OK);
  EXPECT_EQ(d.pixels, (std::vector<uint8_t>{30, 20, 10, 40, 30, 20, 10, 40, 30, 20, 10, 40, 3, 2, 1, 4}));

  // Cut inside the raw packet: the missing pixel is zero.
  d = decodeTga(std::vector<uint8_t>(full.begin(), full.end() - 2));
  ASSERT_EQ(d.status, TGA_OK);
  EXPECT_EQ(d.pixels, (std::vector<uint8_t>{30, 20, 10, 40, 30, 20, 10, 40, 30, 20, 10, 40, 0, 0, 0, 0}));
}

TEST(TGALoader, TopOriginRowsAreReversed) {
  const DecodedTga d = decodeTga(tgaHeader(3, 2, 3, 8, 0x20) + std::vector<uint8_t>{1, 1, 2, 2, 3, 3});
  ASSERT_EQ(d.status, TGA_OK);
  // Descriptor 0x20 says the top row comes first. The decoder reverses the rows and reports 0, as
  // the result is now bottom row first.
  EXPECT_EQ(d.flipped, 0);
  EXPECT_EQ(d.pixels, (std::vector<uint8_t>{3, 3, 2, 2, 1, 1}));
}

}  // namespace
}  // namespace gx
