#pragma once
// What a terrain is made from: the height and alpha maps, up to four detail maps
// and the sizes and ratios of its geometry.
#include <string>

#include "base/Size.h"

namespace gx {

struct TerrainDetailMap {
  std::string _detailMapSrc;
  float _detailMapSize = 35;  // the texture's tiling factor
};

struct TerrainData {
  static constexpr int kMaxDetailMaps = 4;

  Size _chunkSize = Size(32, 32);
  std::string _heightMapSrc;
  std::string _alphaMapSrc;
  TerrainDetailMap _detailMaps[kMaxDetailMaps];
  float _mapHeight = 2;
  float _mapScale = 0.1f;
  int _detailMapAmount = 0;
  float _skirtHeightRatio = 1;
};

}  // namespace gx
