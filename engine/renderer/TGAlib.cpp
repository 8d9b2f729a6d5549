/*
 * Decodes an in-memory TGA file into a record with tightly packed pixels, red first for 24 and 32
 * bits. tgaDecodeBuffer drives the steps: it reads the header, refuses unsupported types and
 * sizes, allocates the pixels, fills them raw or from run-length packets, and flips the rows if
 * the file stores the top one first. The reading helpers rely on those checks and on that
 * allocation, so they must not run before them. Failures are reported in the record's status.
 */
#include "renderer/TGAlib.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace gx {
namespace {

constexpr size_t kHeaderSize = 18;

// Where the pixels start: after the header, the image ID and a colour map that a
// true-colour file may still carry.
size_t pixelOffset(const uint8_t* buffer) {
  // Reads header bytes up to index 7, so the caller must have established that all 18 are there. A
  // 5-byte ID and a map of 256 entries of 24 bits give 18 + 5 + 256 * 3 = 791.
  size_t offset = kHeaderSize + buffer[0];
  if (buffer[1] == 1) {
    const size_t entries = size_t(buffer[5] | (buffer[6] << 8));
    offset += entries * ((size_t(buffer[7]) + 7) / 8);
  }
  return offset;
}

// Exact only for depths in whole bytes, which tgaDecodeBuffer enforces.
size_t bytesPerPixel(const TGA* info) { return info->pixelDepth / 8; }

size_t pixelBytes(const TGA* info) {
  return size_t(info->width) * size_t(info->height) * bytesPerPixel(info);
}

// TGA stores blue first. Pixels of one or two bytes are left as they are.
void swapRedBlue(uint8_t* pixel, size_t bpp) {
  if (bpp >= 3) {
    const uint8_t t = pixel[0];
    pixel[0] = pixel[2];
    pixel[2] = t;
  }
}

}  // namespace

void TGA::free(TGA* record) {
  if (!record) return;
  std::free(record->imageData);
  delete record;
}

bool tgaReadHeader(const uint8_t* buffer, size_t length, TGA* info) {
  if (!buffer || length < kHeaderSize) return false;
  info->type = buffer[2];
  // Sizes are little-endian. A stored value above 32767 turns negative here and is refused by
  // tgaDecodeBuffer.
  info->width = int16_t(buffer[12] | (buffer[13] << 8));
  info->height = int16_t(buffer[14] | (buffer[15] << 8));
  info->pixelDepth = buffer[16];
  info->flipped = (buffer[17] & 0x20) ? 1 : 0;
  info->alphaBits = buffer[17] & 0x0F;
  return true;
}

bool tgaReadRawPixels(const uint8_t* buffer, size_t length, TGA* info) {
  const size_t offset = pixelOffset(buffer), total = pixelBytes(info);
  // The offset is compared first, since length - offset is unsigned and would wrap around if the
  // offset were larger.
  if (offset > length || length - offset < total) return false;
  std::memcpy(info->imageData, buffer + offset, total);
  const size_t bpp = bytesPerPixel(info);
  if (bpp >= 3) {
    for (size_t i = 0; i < total; i += bpp) swapRedBlue(info->imageData + i, bpp);
  }
  return true;
}

bool tgaReadRunLength(const uint8_t* buffer, size_t length, TGA* info) {
  const size_t bpp = bytesPerPixel(info), total = pixelBytes(info);
  size_t pos = pixelOffset(buffer), out = 0;
  // Pixels a truncated file does not reach stay zero.
  std::memset(info->imageData, 0, total);
  while (out < total && pos < length) {
    const uint8_t head = buffer[pos++];
    // The low seven bits hold the count less one, so 0x82 means one pixel repeated 3 times and
    // 0x02 means 3 separate pixels.
    const size_t count = size_t(head & 0x7F) + 1;
    if (head & 0x80) {
      if (length - pos < bpp) break;
      // Four bytes are enough because depths above 32 bits are refused before decoding.
      uint8_t pixel[4] = {};
      std::memcpy(pixel, buffer + pos, bpp);
      pos += bpp;
      swapRedBlue(pixel, bpp);
      // The test on out cuts off a packet that runs past the picture's end, so nothing is written
      // beyond the buffer.
      for (size_t i = 0; i < count && out < total; ++i, out += bpp) {
        std::memcpy(info->imageData + out, pixel, bpp);
      }
    } else {
      for (size_t i = 0; i < count && out < total; ++i, out += bpp) {
        // A file cut short still counts as decoded, with the pixels read so far.
        if (length - pos < bpp) return true;
        std::memcpy(info->imageData + out, buffer + pos, bpp);
        swapRedBlue(info->imageData + out, bpp);
        pos += bpp;
      }
    }
  }
  return true;
}

void tgaFlipRows(TGA* info) {
  const size_t row = size_t(info->width) * bytesPerPixel(info);
  uint8_t* tmp = static_cast<uint8_t*>(std::malloc(row ? row : 1));
  if (!tmp) {
    info->status = TGA_ERROR_MEMORY;
    return;
  }
  // Swaps rows from the outside inwards; with an odd height the middle row stays in place.
  for (int y = 0; y < info->height / 2; ++y) {
    uint8_t* top = info->imageData + size_t(y) * row;
    uint8_t* bottom = info->imageData + size_t(info->height - 1 - y) * row;
    std::memcpy(tmp, top, row);
    std::memcpy(top, bottom, row);
    std::memcpy(bottom, tmp, row);
  }
  std::free(tmp);
  info->flipped = 0;
}

TGA* tgaDecodeBuffer(const uint8_t* buffer, size_t length) {
  if (!buffer) return nullptr;
  TGA* info = new (std::nothrow) TGA;
  if (!info) return nullptr;
  if (!tgaReadHeader(buffer, length, info)) {
    info->status = TGA_ERROR_MEMORY;
    return info;
  }
  if (info->type == 1) {
    info->status = TGA_ERROR_INDEXED_COLOR;
    return info;
  }
  if (info->type != 2 && info->type != 3 && info->type != 10) {
    info->status = TGA_ERROR_COMPRESSED_FILE;
    return info;
  }
  // Negative, empty or absurd sides and depths without whole bytes are refused.
  const int depth = info->pixelDepth;
  // The side limit and the 32-bit depth limit also bound the allocation: at most 16384 * 16384 * 4
  // bytes, which is 1 GiB.
  if (info->width <= 0 || info->height <= 0 || info->width > kTGAMaxSide ||
      info->height > kTGAMaxSide || depth == 0 || depth % 8 != 0 || depth > 32) {
    info->status = TGA_ERROR_MEMORY;
    return info;
  }
  info->imageData = static_cast<uint8_t*>(std::malloc(pixelBytes(info)));
  if (!info->imageData) {
    info->status = TGA_ERROR_MEMORY;
    return info;
  }
  const bool ok = info->type == 10 ? tgaReadRunLength(buffer, length, info)
                                   : tgaReadRawPixels(buffer, length, info);
  if (!ok) {
    info->status = TGA_ERROR_READING_FILE;
    return info;
  }
  // Set before the flip, because tgaFlipRows may replace it with a memory error.
  info->status = TGA_OK;
  if (info->flipped) tgaFlipRows(info);
  return info;
}

}  // namespace gx
