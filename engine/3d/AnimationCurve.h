#pragma once
// Key-frame curves of N floats a key (3 for translation and scale, 4 for a
// rotation quaternion), evaluated at a fraction of the animation's length.
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "base/Quaternion.h"
#include "base/Ref.h"

namespace gx {

// How a curve answers between two keys.
enum class EvaluateType : int {
  INT_LINEAR = 0,
  INT_NEAR = 1,
  INT_QUAT_SLERP = 2,
  INT_USER_FUNCTION = 3,
};

template <int componentSize>
class AnimationCurve : public Ref {
 public:
  // Copies count key times and count x componentSize values; null for no keys.
  static AnimationCurve* create(const float* keytime, const float* value, int count) {
    AnimationCurve* curve = createOwned(keytime, value, count);
    if (curve) curve->autorelease();
    return curve;
  }
  // The same curve owned by the caller (one reference, not autoreleased), so it can
  // be made off the main thread, whose autorelease pool is not shared.
  static AnimationCurve* createOwned(const float* keytime, const float* value, int count) {
    if (count < 1 || !keytime || !value) return nullptr;
    auto* curve = new AnimationCurve();
    curve->_keytime.assign(keytime, keytime + count);
    curve->_value.assign(value, value + static_cast<size_t>(count) * componentSize);
    curve->_count = count;
    return curve;
  }

  void evaluate(float time, float* dst, EvaluateType type) const {
    constexpr size_t kBytes = componentSize * sizeof(float);
    if (_count == 1 || time <= _keytime[0]) {
      std::memcpy(dst, &_value[0], kBytes);
      return;
    }
    if (time >= _keytime[_count - 1]) {
      std::memcpy(dst, &_value[(_count - 1) * componentSize], kBytes);
      return;
    }
    const int index = determineIndex(time);
    if (index < 0) {
      // Only a NaN time finds no interval (out-of-order keys still end in one): the first key answers.
      std::memcpy(dst, &_value[0], kBytes);
      return;
    }
    const float t = (time - _keytime[index]) / (_keytime[index + 1] - _keytime[index]);
    const float* from = &_value[index * componentSize];
    const float* to = from + componentSize;
    switch (type) {
      case EvaluateType::INT_LINEAR:
        for (int i = 0; i < componentSize; ++i) dst[i] = from[i] + (to[i] - from[i]) * t;
        break;
      case EvaluateType::INT_NEAR:
        std::memcpy(dst, std::fabs(t) > 0.5f ? to : from, kBytes);
        break;
      case EvaluateType::INT_QUAT_SLERP:
        if constexpr (componentSize == 4) {
          const Quaternion a(from[0], from[1], from[2], from[3]);
          const Quaternion b(to[0], to[1], to[2], to[3]);
          Quaternion q;
          if (t >= 0)
            Quaternion::slerp(a, b, t, &q);
          else
            Quaternion::slerp(b, a, t, &q);
          dst[0] = q.x;
          dst[1] = q.y;
          dst[2] = q.z;
          dst[3] = q.w;
        }
        break;
      case EvaluateType::INT_USER_FUNCTION:
        if (_evaluateFun) _evaluateFun(time, dst);
        break;
    }
  }

  void setEvaluateFun(const std::function<void(float, float*)>& fun) { _evaluateFun = fun; }
  float getStartTime() const { return _keytime[0]; }
  float getEndTime() const { return _keytime[_count - 1]; }
  int getCount() const { return _count; }

 protected:
  AnimationCurve() = default;

  // The key interval [i, i + 1] holding time, or -1 when the bisection finds none.
  int determineIndex(float time) const {
    int low = 0, high = _count - 2;  // an interval needs a key after it
    while (low <= high) {
      const int mid = low + (high - low) / 2;
      if (_keytime[mid] <= time && time <= _keytime[mid + 1]) return mid;
      if (time < _keytime[mid])
        high = mid - 1;
      else
        low = mid + 1;
    }
    return -1;
  }

  std::vector<float> _value;
  std::vector<float> _keytime;
  int _count = 0;
  std::function<void(float, float*)> _evaluateFun;
};

}  // namespace gx
