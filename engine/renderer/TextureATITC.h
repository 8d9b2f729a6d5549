#pragma once

#include <cstdint>

namespace gx {

// Variants of the ATITC software decoder.
enum ATITCVariant { ATITC_RGB = 1, ATITC_EXPLICIT_ALPHA = 3, ATITC_INTERPOLATED_ALPHA = 5 };

// Decodes one ATITC 4x4 block into 16 RGBA texels (row major).
void decodeCompressedBlock(const uint8_t* block, uint8_t texels[64], int variant);

// Decodes an ATITC level into width x height RGBA pixels (row stride width x 4).
// The caller guarantees ceil(width / 4) x ceil(height / 4) blocks of input
// (8 bytes each for RGB, 16 for the alpha variants). Other variants write nothing.
void decodeBlockCompressedImage(const uint8_t* blocks, uint8_t* output, int width, int height,
                                int variant);

}  // namespace gx
