#pragma once
// Signed distance maps of glyph bitmaps for distance-field labels.
#include <vector>

namespace gx {

// How far (pixels) the map reaches beyond the glyph on each side.
constexpr int kDistanceMapSpread = 3;

// A (width + 6) x (height + 6) map of an 8-bit coverage bitmap: 128 on the edge,
// more inside, less outside (16 per pixel of distance). The glyph sits in
// columns 3 to width + 2 and rows 0 to height - 1 of the map.
std::vector<unsigned char> makeDistanceMap(const unsigned char* bitmap, int width, int height);

}  // namespace gx
