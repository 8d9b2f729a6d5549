#pragma once

#include <cstdint>

namespace gx {

// Variants of the S3TC software decoder (the DXT number).
enum S3TCVariant { S3TC_DXT1 = 1, S3TC_DXT3 = 3, S3TC_DXT5 = 5 };

// Decodes one 4x4 block into 16 RGBA texels (row major).
void decodeS3TCBlock(const uint8_t* block, uint8_t texels[64], int variant);

// Decodes a level of DXT1 (8-byte blocks) or DXT3/DXT5 (16-byte blocks) into
// width x height RGBA pixels, row stride width x 4. The caller guarantees
// ceil(width / 4) x ceil(height / 4) blocks of input. Any other variant writes nothing.
void decodeS3TCImage(const uint8_t* blocks, uint8_t* output, int width, int height, int variant);

}  // namespace gx
