#pragma once

#include <cstddef>
#include <cstdint>

namespace gx {

// Outcome of reading a TGA file.
enum TGAStatus {
  TGA_OK = 0,
  TGA_ERROR_READING_FILE = 2,    // pixel data shorter than the header states
  TGA_ERROR_INDEXED_COLOR = 3,   // colour-mapped image (type 1)
  TGA_ERROR_MEMORY = 4,          // unreadable header, bad size or no memory
  TGA_ERROR_COMPRESSED_FILE = 5, // any other unsupported image type
};

// A decoded TGA picture. The pixel buffer is malloc'd and owned by the record until a
// consumer takes it (and nulls `imageData`).
struct TGA {
  int status = TGA_OK;
  uint8_t type = 0;
  uint8_t pixelDepth = 0;
  int16_t width = 0;
  int16_t height = 0;
  uint8_t* imageData = nullptr;
  int flipped = 0;  // 1 while the first stored row is the top one
  uint8_t alphaBits = 0;  // attribute bits per pixel the descriptor declares

  // Frees the pixel buffer (when still held) and the record; null is ignored.
  static void free(TGA* record);
};

// Largest side accepted for a TGA picture.
constexpr int kTGAMaxSide = 16384;

bool tgaReadHeader(const uint8_t* buffer, size_t length, TGA* info);
bool tgaReadRawPixels(const uint8_t* buffer, size_t length, TGA* info);
bool tgaReadRunLength(const uint8_t* buffer, size_t length, TGA* info);
void tgaFlipRows(TGA* info);

// Decodes a TGA file held in memory; null only for null bytes.
TGA* tgaDecodeBuffer(const uint8_t* buffer, size_t length);

// Reads a file through the file service and decodes it; null when nothing was read.
TGA* tgaLoad(const char* filename);

}  // namespace gx
