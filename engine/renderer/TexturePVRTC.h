#pragma once

#include <cstdint>

namespace gx {

// Index of block (x, y) in the twiddled (Morton) storage order of a PVRTC level
// that is `blocksWide` x `blocksHigh` blocks.
uint32_t pvrtcTwiddleIndex(uint32_t blocksWide, uint32_t blocksHigh, uint32_t x, uint32_t y);

// Decodes a PVRTC version 1 level (4 bpp: 4x4 blocks, 2 bpp: 8x4 blocks, 8 bytes
// each) into width x height RGBA pixels, row stride width x 4. The block grid has at
// least 2 x 2 blocks; the caller guarantees that many blocks of input. Width and
// height must be powers of two (neighbours wrap around the edges); otherwise
// nothing is written and the result is 0. Returns width x height / 2.
int decompressPVRTC(const uint8_t* blocks, int width, int height, uint8_t* output, bool twoBit);

// Bytes of input decompressPVRTC reads for a level of that size (0 when invalid).
uint64_t pvrtcLevelBytes(int width, int height, bool twoBit);

}  // namespace gx
