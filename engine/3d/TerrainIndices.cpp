// The index patterns of terrain chunks: skirts, or lowering the finer side's border.
#include <vector>

#include "3d/Terrain.h"

namespace gx {
namespace {

struct TerrainIndexWriter {
  std::vector<uint16_t>& out;
  int stride;
  // Grid vertices are numbered row by row, width + 1 to a row: in a chunk 4 wide, row 2, column 3
  // is 2 * 5 + 3 = 13. Indices have 16 bits, so no vertex number, skirts included, may pass 65535.
  void v(int r, int c) { out.push_back(static_cast<uint16_t>(r * stride + c)); }
  void raw(int index) { out.push_back(static_cast<uint16_t>(index)); }
  void quad(int r, int c, int s) {
    v(r, c), v(r + s, c), v(r, c + s);
    v(r, c + s), v(r + s, c), v(r + s, c + s);
  }
};

}  // namespace

// Covers the grid with quads of 2^lod cells, then hangs a strip from each border to its skirt
// vertices, which hides cracks where a neighbour uses another lod. Skirt vertices are numbered at
// full resolution, so the same step s walks them.
std::vector<uint16_t> terrainSkirtIndices(int width, int height, int lod, const int skirtOffsets[4]) {
  std::vector<uint16_t> out;
  TerrainIndexWriter w{out, width + 1};
  const int s = 1 << lod;
  for (int r = 0; r < height; r += s)
    for (int c = 0; c < width; c += s) w.quad(r, c, s);
  // The right skirt directly follows the grid vertices: for a 32 by 32 chunk it starts at 33 * 33
  // = 1089.
  const int k1 = (height + 1) * (width + 1);
  for (int r = 0; r < height; r += s) {
    w.v(r, width), w.v(r + s, width), w.raw(k1 + r);
    w.raw(k1 + r), w.v(r + s, width), w.raw(k1 + r + s);
  }
  const int k2 = skirtOffsets[1];
  for (int c = 0; c < width; c += s) {
    w.v(height, c), w.raw(k2 + c), w.v(height, c + s);
    w.v(height, c + s), w.raw(k2 + c), w.raw(k2 + c + s);
  }
  const int k3 = skirtOffsets[2];
  for (int r = 0; r < height; r += s) {
    w.v(r, 0), w.raw(k3 + r), w.v(r + s, 0);
    w.v(r + s, 0), w.raw(k3 + r), w.raw(k3 + r + s);
  }
  const int k4 = skirtOffsets[3];
  for (int c = 0; c < width; c += s) {
    w.v(0, c + s), w.raw(k4 + c), w.v(0, c);
    w.raw(k4 + c + s), w.raw(k4 + c), w.v(0, c + s);
  }
  return out;
}

// Closes cracks without skirts: a border facing a coarser neighbour uses only every second vertex
// of this lod. Width and height must be multiples of S for such a border, or its strip would run
// past the grid.
std::vector<uint16_t> terrainLowerIndices(int width, int height, int lod, const int neighbours[4]) {
  std::vector<uint16_t> out;
  TerrainIndexWriter w{out, width + 1};
  const int s = 1 << lod;
  const int S = 2 * s;
  const int W = width;
  const int H = height;
  const bool left = neighbours[TerrainChunk::kLeft] > lod;
  const bool right = neighbours[TerrainChunk::kRight] > lod;
  const bool up = neighbours[TerrainChunk::kUp] > lod;
  const bool down = neighbours[TerrainChunk::kDown] > lod;
  if (!left && !right && !up && !down) {
    for (int r = 0; r < H; r += s)
      for (int c = 0; c < W; c += s) w.quad(r, c, s);
    return out;
  }
  // The interior, leaving a frame one step wide for the four border strips.
  for (int r = s; r < H - s; r += s)
    for (int c = s; c < W - s; c += s) w.quad(r, c, s);
  // A lowered upper or lower strip runs the full width and fills the corners, so a plain left or
  // right column leaves those rows out.
  const int start = up ? s : 0;
  const int end = down ? H - s : H;
  if (left) {
    // Three triangles span two steps. With s = 1 and r = 0 the outer edge goes straight from row 0
    // to row 2, skipping the vertex at row 1 that the coarser side lacks, while the inner edge
    // keeps its vertex there.
    for (int r = 0; r < H; r += S) {
      w.v(r, s), w.v(r, 0), w.v(r + S, 0);
      w.v(r, s), w.v(r + S, 0), w.v(r + s, s);
      w.v(r + s, s), w.v(r + S, 0), w.v(r + S, s);
    }
  } else {
    for (int r = start; r < end; r += s) {
      w.v(r, s), w.v(r, 0), w.v(r + s, 0);
      w.v(r, s), w.v(r + s, 0), w.v(r + s, s);
    }
  }
  if (right) {
    for (int r = 0; r < H; r += S) {
      w.v(r, W), w.v(r, W - s), w.v(r + s, W - s);
      w.v(r, W), w.v(r + s, W - s), w.v(r + S, W - s);
      w.v(r, W), w.v(r + S, W - s), w.v(r + S, W);
    }
  } else {
    for (int r = start; r < end; r += s) {
      w.v(r, W), w.v(r, W - s), w.v(r + s, W - s);
      w.v(r, W), w.v(r + s, W - s), w.v(r + s, W);
    }
  }
  if (down) {
    for (int c = 0; c < W; c += S) {
      w.v(H - s, c), w.v(H, c), w.v(H - s, c + s);
      w.v(H - s, c + s), w.v(H, c), w.v(H, c + S);
      w.v(H - s, c + s), w.v(H, c + S), w.v(H - s, c + S);
    }
  } else {
    // A plain strip leaves out both corners, which the left and right columns cover.
    for (int c = s; c < W - s; c += s) {
      w.v(H - s, c), w.v(H, c), w.v(H - s, c + s);
      w.v(H - s, c + s), w.v(H, c), w.v(H, c + s);
    }
  }
  if (up) {
    for (int c = 0; c < W; c += S) {
      w.v(0, c), w.v(s, c), w.v(s, c + s);
      w.v(0, c), w.v(s, c + s), w.v(0, c + S);
      w.v(0, c + S), w.v(s, c + s), w.v(s, c + S);
    }
  } else {
    for (int c = s; c < W - s; c += s) {
      w.v(0, c), w.v(s, c), w.v(s, c + s);
      w.v(0, c), w.v(s, c + s), w.v(0, c + s);
    }
  }
  return out;
}

}  // namespace gx
