#pragma once

#include <cstdint>

namespace gx {

// PKM header: 16 bytes before the ETC1 blocks of a .pkm file.
constexpr int kPkmHeaderSize = 16;

// "PKM ", version "10", format 0, padded sides at least the sides and less than
// the sides + 4. Reads 16 bytes.
bool isPkmHeaderValid(const uint8_t* header);
uint16_t getPkmWidth(const uint8_t* header);
uint16_t getPkmHeight(const uint8_t* header);

// Decodes one 8-byte ETC1 block into 4x4 RGB texels (48 bytes, row major).
void decodeEtc1Block(const uint8_t* block, uint8_t texels[48]);

// Decodes ceil(width / 4) x ceil(height / 4) ETC1 blocks into exactly width x height
// pixels: 3 bytes per pixel (R, G, B) or 2 (RGB565, little-endian), rows `stride`
// bytes apart. Returns 0, or -1 for any other pixel size (nothing written).
int decodeEtc1Image(const uint8_t* blocks, uint8_t* output, uint32_t width, uint32_t height,
                    int bytesPerPixel, uint32_t stride);

}  // namespace gx
