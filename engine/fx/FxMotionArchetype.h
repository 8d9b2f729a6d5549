#pragma once
// One motion of an effect layer baked into a per-frame table at parse time, so
// playing a frame is a table read.
#include <cstdint>
#include <vector>

#include <rapidjson/fwd.h>

namespace gx::fx {

// Longest effect a downloaded file may describe: ten minutes at 30 frames a second.
constexpr int32_t kMaxEffectKeyFrame = 18000;

class MotionArchetype {
 public:
  // Position of the name in the motion table; -1 for an unknown name.
  static int motionType(const char* name);

  // Bakes one element of a layer's "childLayers" into `maxKeyFrame` + 1 values;
  // false (with a log line) when the description is malformed. Key indices beyond
  // the table are clipped to it.
  bool parse(const rapidjson::Value& description, int32_t maxKeyFrame);

  std::vector<float> values;
  int32_t type = 0;
  int32_t lastKeyIndex = 0;
};

// The curve parameter whose frame coordinate solves a t^3 + b t^2 + c t + d = 0,
// or `previous` when no root lies in [0, 1] (logged for the cubic).
float solveMotionParameter(float a, float b, float c, float d, float previous);

}  // namespace gx::fx
