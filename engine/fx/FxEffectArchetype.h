#pragma once
// A parsed effect file: its length in frames, the screen-shake curve and the layer
// records. Immutable once built; shared by every effect made from the same file.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "fx/FxLayerArchetype.h"

namespace gx::fx {

class EffectArchetype {
 public:
  std::vector<std::unique_ptr<LayerArchetype>> layers;
  std::map<int32_t, float> shakeCurve;
  float shakeStrength = 0;
  float blurStrength = 0;
  int32_t shakeType = 0;
  int32_t maxKeyFrame = 0;
  bool direction = false;
  bool blur = false;
};

}  // namespace gx::fx
