/*
 * Changes a particle's spin, colour, alpha, velocity, size and texture frame over its life.
 * ParticleAffectorPool::create adds an affector for each effect the archetype switches on;
 * initParticle runs them on a new particle, and update runs them at each step before moving it.
 * Affectors hold settings shared between particles, while state particular to one stays in the
 * Particle, whose index picks its random entries. PARotation keeps a pointer to the archetype,
 * which therefore has to outlive the pool.
 */
#include "fx/FxParticleAffector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <new>

#include "fx/FxParticle.h"
#include "fx/FxParticleArchetype.h"
#include "fx/FxParticleRandom.h"

namespace gx::fx {

namespace {

constexpr float kAffectorDegrees = 0.0174532924f;
constexpr float kAffectorAngleWrap = 12.566371f;  // 4 pi

float fxAffectorLerp(float a, float b, float t) { return a + (b - a) * t; }
Vec4 fxAffectorLerp(const Vec4& a, const Vec4& b, float t) {
  return Vec4(fxAffectorLerp(a.x, b.x, t), fxAffectorLerp(a.y, b.y, t), fxAffectorLerp(a.z, b.z, t),
              fxAffectorLerp(a.w, b.w, t));
}

// Value of a key-framed curve at `age`: the segment starts at the last key not
// after `age` (or the first key), and past the last key that key's value holds.
template <typename Value>
Value fxAffectorCurveAt(const std::vector<float>& keys, const std::vector<Value>& values, float age) {
  // upper_bound finds the first key past age. For keys 0, 0.5 and 1 and an age of 0.75 that is
  // index 2, so the segment starts at 1 and blends half way. The lookup needs at least one key and
  // the division distinct ones, which flattening non-empty maps provides.
  size_t start = static_cast<size_t>(std::upper_bound(keys.begin(), keys.end(), age) - keys.begin());
  if (start > 0) --start;
  const size_t next = start + 1;
  if (next >= keys.size()) return values[start];
  return fxAffectorLerp(values[start], values[next], (age - keys[start]) / (keys[next] - keys[start]));
}

template <typename Curve, typename Value>
void fxAffectorFlatten(const std::vector<std::map<float, Value>>& maps, std::vector<Curve>* out) {
  out->clear();
  for (const auto& map : maps) {
    if (map.empty()) continue;  // the parser refuses these; nothing to read
    Curve curve;
    for (const auto& key : map) {
      curve.keys.push_back(key.first);
      curve.values.push_back(key.second);
    }
    out->push_back(std::move(curve));
  }
}

// Frame numbers from downloaded timings: saturate instead of overflowing the cast.
int32_t fxAffectorFrame(double value) {
  // Written as a negated test so that NaN lands here too and becomes frame 0.
  if (!(value > -2147483648.0)) return value != value ? 0 : INT32_MIN;
  if (value >= 2147483647.0) return INT32_MAX;
  return static_cast<int32_t>(value);
}

// Prepares a range for base + span * r with r from 0 to 1. A variation of 0.25 on 100 gives 75 and
// 50, so 75 to 125; a variation of -0.5 gives -50 and 100, so -50 to 50.
void fxAffectorSpread(float variation, float base, float* outBase, float* outSpan) {
  if (variation >= 0.0f) {
    *outBase = base * (1.0f - variation);
    *outSpan = 2.0f * variation * base;
  } else {
    *outBase = variation * base;
    *outSpan = -2.0f * variation * base;
  }
}

template <typename Affector>
void fxAffectorAdd(std::vector<std::unique_ptr<ParticleAffector>>& list, const ParticleArchetype& archetype,
                   Affector** made = nullptr) {
  std::unique_ptr<Affector> affector(new (std::nothrow) Affector());
  if (!affector) return;
  affector->init(archetype);
  if (made) *made = affector.get();
  list.push_back(std::move(affector));
}

}  // namespace

void PARotation::init(const ParticleArchetype& a) {
  archetype_ = &a;
  fxAffectorSpread(a.rotationAngleVariation, a.rotationAngle * kAffectorDegrees, &speedBase, &speedSpan);
  fxAffectorSpread(a.offsetAngleVariation, a.offsetAngle * kAffectorDegrees, &offsetBase, &offsetSpan);
}

// Needs p.index and a non-zero p.lifetime beforehand. One random entry drives both the start angle
// and the speed; a full turn over a life of 2 seconds becomes pi radians per second.
void PARotation::initParticle(Particle& p) {
  const ParticleArchetype& a = *archetype_;
  const float r5 = particleRandomAt(a.angleTable, p.index);
  p.angle = offsetSpan != 0.0f ? offsetBase + offsetSpan * r5 : offsetBase;
  p.angularSpeed = (speedBase + speedSpan * r5) / p.lifetime;  // the angle is per life
  if (a.faceDirection == ParticleArchetype::kFaceFlat) {
    p.rotationAxis.set(0, 1, 0);
    return;
  }
  const float r6 = particleRandomAt(a.axisXTable, p.index), r16 = particleRandomAt(a.axisYTable, p.index),
              r26 = particleRandomAt(a.axisZTable, p.index);
  switch (a.rotationType) {
    case ParticleArchetype::kRotationAxis: {
      Vec3 axis = a.rotationAxis;
      if (a.rotationAxisVariation != 0.0f) axis += Vec3(0.5f - r6, 0.5f - r16, 0.5f - r26).getNormalized();
      axis.normalize();
      p.rotationAxis.set(axis.x, axis.y, -axis.z);
      break;
    }
    case ParticleArchetype::kRotationKept: break;
    default: p.rotationAxis.set(r6, r16, -r26); break;
  }
}

void PARotation::apply(Particle& p, float dt) {
  p.angle += p.angularSpeed * dt;
  if (p.angle > kAffectorAngleWrap) p.angle -= kAffectorAngleWrap;
}

void PAColor::init(const ParticleArchetype& a) {
  colorCurves_.clear();
  alphaCurves_.clear();
  if (a.useAnimationColor) fxAffectorFlatten(a.colorMixers, &colorCurves_);
  if (a.useAnimationAlpha) fxAffectorFlatten(a.alphaMixers, &alphaCurves_);
  choiceTable_ = a.curveTable;
}

void PAColor::initParticle(Particle& p) {
  const float r = particleRandomAt(choiceTable_, p.index);
  // One random number picks both curves in four equal bands: below 0.25 colour 1 and alpha 0,
  // below 0.5 both 1, below 0.75 colour 0 and alpha 1, above that both 0.
  p.colorCurve = r < 0.5f ? 1 : 0;
  p.alphaCurve = (r >= 0.25f && r < 0.75f) ? 1 : 0;
}

void PAColor::apply(Particle& p, float) {
  if (!alphaCurves_.empty()) {
    const auto last = static_cast<int32_t>(alphaCurves_.size()) - 1;
    const auto& curve = alphaCurves_[static_cast<size_t>(std::clamp(p.alphaCurve, 0, last))];
    p.alpha = fxAffectorCurveAt(curve.keys, curve.values, p.age);
  }
  if (!colorCurves_.empty()) {
    const auto last = static_cast<int32_t>(colorCurves_.size()) - 1;
    const auto& curve = colorCurves_[static_cast<size_t>(std::clamp(p.colorCurve, 0, last))];
    p.color = fxAffectorCurveAt(curve.keys, curve.values, p.age);
  }
}

void PAForce::apply(Particle& p, float) {
  const ParticleArchetype& a = *archetype_;
  // The velocity is rebuilt from the start values every step.
  const float t = p.age * p.lifetime;
  if (t == 0.0f) return;
  float v[3] = {p.direction.x * p.speed, p.direction.y * p.speed, p.direction.z * p.speed};
  if (a.frictionEnabled) {
    const float friction[3] = {a.frictionTime.x, a.frictionTime.y, a.frictionTime.z};
    // Speed falls in a straight line to zero at the friction time: 6 with a time of 3 seconds is 4
    // after one second and 0 from the third on.
    for (int k = 0; k < 3; ++k) v[k] -= std::min(t, friction[k]) * (v[k] / friction[k]);
  }
  if (a.useForce && !a.forceCycle) {
    const float push = t * a.forceStrength * 0.5f;
    v[0] += a.forceDirection.x * push;
    v[1] += a.forceDirection.y * push;
    v[2] += a.forceDirection.z * push;
  }
  p.velocity.set(v[0], v[1], v[2]);
}

void PAFade::init(const ParticleArchetype& a) {
  smooth = a.smoothSizeTime;
  growthToFade = a.growthToFade;
  // The shifts also settle a time of 0: growth gets a tiny non-zero divisor, and the shrink time
  // turns slightly negative, so its ramp does not start within the life.
  growTime = static_cast<float>(static_cast<double>(a.growTime) + 0.0001);
  shrinkTime = static_cast<float>(static_cast<double>(a.shrinkTime) - 0.0001);
}

void PAFade::apply(Particle& p, float) {
  const float t = p.age * p.lifetime, L = p.lifetime, G = growTime, S = shrinkTime;
  float f;
  if (growthToFade) {
    f = (t >= G && t <= L - S) ? 1.0f : 0.0f;
    if (G != 0.0f && t < G) f += t / G;
    if (S != 0.0f && t > L - S) f += (L - t) / S;
  } else {
    f = mode <= 1 ? 1.0f : 0.0f;
    if (S != 0.0f && t < S) f += 1.0f - t / S;
    if (G != 0.0f && t > L - G) f += (t - (L - G)) / G;
  }
  // Two parabolas that meet at 0.5 ease both ends: 0.25 becomes 0.125 and 0.75 becomes 0.875.
  if (smooth) f = f < 0.5f ? 2.0f * f * f : 4.0f * f - 2.0f * f * f - 1.0f;
  p.size = f * p.baseSize;
}

void PAUVAnimation::init(const ParticleArchetype& a) {
  frameOffset = a.uvFrameOffset;
  frameTime = a.uvFrameTime;
  columns = a.uNum;
  rows = a.vNum;
  columnStep = 1.0f / static_cast<float>(columns);
  rowStep = 1.0f / static_cast<float>(rows);
  choiceTable_ = a.curveTable;
}

// Frame 0 lies in the row with the highest v. On a sheet of 4 columns and 2 rows, frame 5 is
// column 1 of the other row, with u from 0.25 to 0.5 and v from 0 to 0.5.
void PAUVAnimation::setFrame(Particle& p, int32_t k) const {
  // The parser refuses sheets without columns; keep a zero from dividing anyway.
  const int32_t c = columns > 0 ? k % columns : 0;
  const int32_t q = columns > 0 ? k / columns : 0;
  const float u = static_cast<float>(c) * columnStep;
  // Wide arithmetic: saturated frame numbers from extreme timings stay defined.
  const float v = static_cast<float>(static_cast<int64_t>(rows) - 1 - q) * rowStep;
  p.uvRect[0] = u;
  p.uvRect[1] = v;
  p.uvRect[2] = u + columnStep;
  p.uvRect[3] = v + rowStep;
}

void PAUVAnimation::initParticle(Particle& p) {
  const int32_t k = fxAffectorFrame(static_cast<double>(frameOffset * particleRandomAt(choiceTable_, p.index)));
  p.uvStartFrame = k;
  p.uvFrame = k;
  // apply writes uvRect only when the frame changes, so the first rectangle has to be set here.
  setFrame(p, k);
}

void PAUVAnimation::apply(Particle& p, float) {
  const float t = p.age * p.lifetime;
  // A frame time of 0.5, start frame 4 and 1.25 elapsed seconds give 6.5, which is cut to frame 6.
  const int32_t k = fxAffectorFrame(static_cast<double>(t / frameTime + static_cast<float>(p.uvStartFrame)));
  if (k != p.uvFrame) {
    p.uvFrame = k;
    setFrame(p, k);
  }
}

std::unique_ptr<ParticleAffectorPool> ParticleAffectorPool::create(const ParticleArchetype& a, int32_t mode) {
  std::unique_ptr<ParticleAffectorPool> pool(new (std::nothrow) ParticleAffectorPool());
  if (!pool) return nullptr;
  auto& list = pool->affectors_;
  list.reserve(8);
  if (a.useAutoRotation) fxAffectorAdd<PARotation>(list, a);
  if ((a.useAnimationAlpha && !a.alphaMixers.empty()) || (a.useAnimationColor && !a.colorMixers.empty())) {
    fxAffectorAdd<PAColor>(list, a);
  }
  if (a.frictionEnabled || a.useForce) fxAffectorAdd<PAForce>(list, a);
  if (a.sizeTimeEnabled) {
    PAFade* fade = nullptr;
    fxAffectorAdd<PAFade>(list, a, &fade);
    if (fade) fade->mode = mode;
  }
  if (a.uvStepAnim) fxAffectorAdd<PAUVAnimation>(list, a);
  return pool;
}

void ParticleAffectorPool::initParticle(Particle& p) {
  for (auto& affector : affectors_) affector->initParticle(p);
}

void ParticleAffectorPool::update(Particle& p, float dt) {
  for (auto& affector : affectors_) affector->apply(p, dt);
  // Comes last so that the velocity PAForce has just rebuilt moves the particle in the same step.
  // p.age is not advanced here; the affectors work from whatever age the caller has set.
  p.position += p.velocity * dt;
}

}  // namespace gx::fx
