#pragma once
// Height, alpha and detail maps written as PNG files from number tables, and
// terrain data around them.
#include <functional>
#include <string>

#include "3d/TerrainData.h"
#include "renderer/ImageFixtures.h"
#include "support/TempDir.h"

namespace gx::test {

// A w x h PNG with `channels` bytes a pixel (1 grey, 2 grey+alpha, 3 RGB, 4 RGBA);
// byteAt(x, y, channel) gives each byte.
inline std::string terrainWritePNG(const TempDir& dir, const std::string& name, int w, int h, int channels,
                                   const std::function<uint8_t(int, int, int)>& byteAt) {
  Bytes pixels;
  pixels.reserve(static_cast<size_t>(w) * h * channels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < channels; ++c) pixels.push_back(byteAt(x, y, c));
  static const int kColorType[5] = {0, 0, 4, 2, 6};
  const Bytes png = encodePNG(w, h, kColorType[channels], 8, pixels);
  return dir.write(name, std::string(png.begin(), png.end()));
}

// A grey height map of one value everywhere.
inline std::string terrainFlatMap(const TempDir& dir, const std::string& name, int w, int h, uint8_t value) {
  return terrainWritePNG(dir, name, w, h, 1, [value](int, int, int) { return value; });
}

inline TerrainData terrainData(const std::string& heightMap, int chunk = 32, float mapScale = 1, float mapHeight = 255) {
  TerrainData data;
  data._heightMapSrc = heightMap;
  data._chunkSize = Size(static_cast<float>(chunk), static_cast<float>(chunk));
  data._mapScale = mapScale;
  data._mapHeight = mapHeight;
  return data;
}

}  // namespace gx::test
