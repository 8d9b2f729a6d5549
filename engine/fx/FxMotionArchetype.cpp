/*
 * Bakes a motion's JSON key frames into one float per frame, so that playback needs no curve
 * maths. parse looks up the type, then walks the keys in order and fills each segment with a
 * straight line or with a cubic curve, whose parameter fxMotionSolve finds frame by frame. Frames
 * before the first key and after the last hold those keys' values. A false result can leave the
 * archetype with a type and a partly filled table.
 */
#include "fx/FxMotionArchetype.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include <rapidjson/document.h>

#include "base/Log.h"

namespace gx::fx {

namespace {

// A name's position is its motion type and also selects the factory in FxMotion.cpp, so a new name
// needs a factory in the same slot.
const char* const kFxMotionNames[] = {"X",      "Y",      "Z",       "RotationX", "RotationY",   "RotationZ",
                                      "ScaleXYZ", "ScaleX", "ScaleY", "ScaleZ",   "Alpha",       "U",
                                      "V",      "UVScale", "UVRotate", "MaskU",    "MaskV",       "MaskUVScale",
                                      "MaskUVRot", "Circumference", "UpRadius", "DownRadius"};

// A missing or non-numeric member counts as 0. Doubles beyond the float range are limited first,
// because converting them directly is undefined.
float fxMotionFloat(const rapidjson::Value& key, const char* name) {
  auto member = key.FindMember(name);
  if (member == key.MemberEnd() || !member->value.IsNumber()) return 0.0f;
  const double value = member->value.GetDouble();
  if (value > FLT_MAX) return FLT_MAX;
  if (value < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(value);
}

struct FxMotionKey {
  int32_t index = 0;
  float value = 0;
  bool linear = true;
  // Handle offsets from the key itself: rx and ry shape the segment leaving it, lx and ly the one
  // arriving.
  float rx = 0, ry = 0, lx = 0, ly = 0;
};

bool fxMotionReadKey(const rapidjson::Value& key, int32_t maxKeyFrame, FxMotionKey& out) {
  if (!key.IsObject()) return false;
  auto index = key.FindMember("index");
  auto linear = key.FindMember("isLineTween");
  if (index == key.MemberEnd() || !index->value.IsInt() || linear == key.MemberEnd() || !linear->value.IsBool()) return false;
  const int32_t i = index->value.GetInt();
  // With maxKeyFrame 60, an index of 75 becomes 60 and -3 becomes 0, which keeps the table writes
  // in parse within bounds.
  out.index = i < 0 ? 0 : (i > maxKeyFrame ? maxKeyFrame : i);
  out.value = fxMotionFloat(key, "attributes");
  out.linear = linear->value.GetBool();
  out.rx = fxMotionFloat(key, "RX");
  out.ry = fxMotionFloat(key, "RY");
  out.lx = fxMotionFloat(key, "LX");
  out.ly = fxMotionFloat(key, "LY");
  return true;
}

float fxMotionCubeRoot(double value) {
  // std::pow gives NaN for a negative base with a fractional exponent, so the root is taken of the
  // magnitude and the sign put back.
  const double root = std::pow(std::fabs(value), static_cast<double>(0.33333334f));
  return static_cast<float>(value < 0 ? -root : root);
}

// t is both input and result: where the solver gives up, it keeps the value it came with.
void fxMotionSolve(float a, float b, float c, float d, float& t) {
  if (a == 0.0f) {
    // Handles at a third and two thirds leave a quadratic or a line.
    if (b == 0.0f) {
      if (c != 0.0f) t = -d / c;
      return;
    }
    const float disc = c * c - 4.0f * b * d;
    if (disc < 0.0f) return;
    const float s = std::sqrt(disc);
    const float t1 = (-c - s) / (2.0f * b), t2 = (-c + s) / (2.0f * b);
    if (t1 >= 0.0f && t1 <= 1.0f) {
      t = t1;
    } else if (t2 >= 0.0f && t2 <= 1.0f) {
      t = t2;
    }
    return;
  }
  const float A = b * b - 3.0f * a * c;
  const double B = double(b) * c - 9.0 * double(a) * d;
  const double C = double(c) * c - 3.0 * double(b) * d;
  const double D = B * B - 4.0 * A * C;
  // A single real root or repeated ones have a closed form; a negative D means three distinct real
  // roots, found below through an angle.
  if (D >= 0.0) {
    const double m = std::trunc(double(A) * b - 1.5 * a * B);
    const double n = std::trunc(1.5 * a * std::sqrt(D));
    t = (-b - fxMotionCubeRoot(m + n) - fxMotionCubeRoot(m - n)) / (3.0f * a);
    return;
  }
  if (A <= 0.0f) return;  // no real angle: keep the previous parameter
  const double T = (2.0 * A * b - 3.0 * a * B) / (2.0 * std::pow(double(A), 1.5));
  const float theta = static_cast<float>(std::acos(T));
  const float s = std::sqrt(A);
  const float q = std::cos(theta / 3.0f);
  const float w = std::sqrt(3.0f) * s * std::sin(theta / 3.0f);
  const float roots[3] = {(-b - 2.0f * s * q) / (3.0f * a), (s * q - b + w) / (3.0f * a), (s * q - b - w) / (3.0f * a)};
  float kept[3];
  for (int i = 0; i < 3; ++i) {
    // Cutting to three decimals lets roots just outside the range through: -0.0004 becomes zero
    // and 1.0004 becomes 1.
    kept[i] = std::isfinite(roots[i]) ? std::trunc(roots[i] * 1000.0f) / 1000.0f : roots[i];
  }
  for (float root : kept) {
    if (root >= 0.0f && root <= 1.0f) {
      t = root;
      return;
    }
  }
  log("erorr: %f, %f, %f", kept[0], kept[1], kept[2]);
}

}  // namespace

float solveMotionParameter(float a, float b, float c, float d, float previous) {
  fxMotionSolve(a, b, c, d, previous);
  return previous;
}

int MotionArchetype::motionType(const char* name) {
  static const std::map<std::string, int> types = [] {
    std::map<std::string, int> map;
    for (int i = 0; i < static_cast<int>(sizeof kFxMotionNames / sizeof kFxMotionNames[0]); ++i) map[kFxMotionNames[i]] = i;
    return map;
  }();
  auto found = types.find(name);
  return found == types.end() ? -1 : found->second;
}

bool MotionArchetype::parse(const rapidjson::Value& description, int32_t maxKeyFrame) {
  if (maxKeyFrame < 0 || maxKeyFrame > kMaxEffectKeyFrame || !description.IsObject()) return false;
  auto typeName = description.FindMember("type");
  auto block = description.FindMember("frameBlock");
  if (typeName == description.MemberEnd() || !typeName->value.IsString() || block == description.MemberEnd() ||
      !block->value.IsObject()) {
    log("motion without type or frameBlock");
    return false;
  }
  type = motionType(typeName->value.GetString());
  auto keys = block->value.FindMember("keyFrames");
  if (type < 0 || keys == block->value.MemberEnd() || !keys->value.IsArray() || keys->value.Empty()) {
    log("bad motion %s", typeName->value.GetString());
    return false;
  }
  values.assign(static_cast<size_t>(maxKeyFrame) + 1, 0.0f);
  lastKeyIndex = 0;

  FxMotionKey previous;
  if (!fxMotionReadKey(keys->value[0], maxKeyFrame, previous)) {
    log("bad key frame in motion %s", typeName->value.GetString());
    return false;
  }
  for (int32_t f = 0; f <= previous.index; ++f) values[f] = previous.value;
  float px = previous.linear ? float(previous.index) : float(previous.index) + previous.rx;
  float py = previous.linear ? previous.value : previous.value + previous.ry;

  for (rapidjson::SizeType k = 1; k < keys->value.Size(); ++k) {
    FxMotionKey key;
    if (!fxMotionReadKey(keys->value[k], maxKeyFrame, key)) {
      log("bad key frame in motion %s", typeName->value.GetString());
      return false;
    }
    const int32_t ip = previous.index, i = key.index;
    if (i > ip) {
      if (key.linear || previous.linear) {
        // From value 0 at frame 0 to value 2 at frame 4 the step is 0.5, giving 0.5, 1, 1.5 and 2.
        const float step = (key.value - previous.value) / static_cast<float>(i - ip);
        for (int32_t f = ip + 1; f <= i; ++f) values[f] = values[f - 1] + step;
      } else {
        const float x0 = float(ip), y0 = previous.value;
        const float x2 = float(i) + key.lx, y2 = key.value + key.ly;
        const float x3 = float(i), y3 = key.value;
        // Turns the Bezier points into polynomial coefficients. With keys at frames 0 and 3, RX 1
        // and LX -1, cx is 3 while bx and ax are 0, so frame 1 gives t = 1/3.
        const float cx = 3.0f * (px - x0), bx = 3.0f * (x2 - px) - cx, ax = x3 - x0 - cx - bx;
        const float cy = 3.0f * (py - y0), by = 3.0f * (y2 - py) - cy, ay = y3 - y0 - cy - by;
        // Carried from frame to frame, so an unsolved frame repeats the curve point of the frame
        // before.
        float t = 0.0f;
        for (int32_t f = ip + 1; f <= i; ++f) {
          fxMotionSolve(ax, bx, cx, x0 - float(f), t);
          values[f] = y0 + cy * t + by * t * t + ay * t * t * t;
        }
      }
    }
    px = key.linear ? float(key.index) : float(key.index) + key.rx;
    py = key.linear ? key.value : key.value + key.ry;
    previous = key;
  }
  lastKeyIndex = previous.index;
  // Motion::update relies on this constant tail when it skips frames past lastKeyIndex.
  for (size_t f = static_cast<size_t>(lastKeyIndex) + 1; f < values.size(); ++f) values[f] = values[lastKeyIndex];
  return true;
}

}  // namespace gx::fx
