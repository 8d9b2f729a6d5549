// The particle simulation: emission batches drawn from a cheap generator seeded
// once per batch, then ageing, removal, motion and appearance, each a loop over
// one attribute of the parallel arrays.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "actions/particles/ParticleBatchNode.h"
#include "actions/particles/ParticleSystem.h"
#include "base/Log.h"

namespace gx {

namespace {

// Each update first turns elapsed time into a whole batch, which emitParticles appends after the
// live particles or, when negative, cuts off their end. It then ages the live range, closes the
// gaps the dead leave, moves the rest and refreshes the quads. The live particles are the first
// particleCount_ entries of the arrays throughout. Emission precedes ageing, so a new particle
// already loses dt in the step that creates it.
constexpr float kParticleDegreesToRadians = 0.017453292f;
constexpr float kParticleRadiansToDegrees = 57.29578f;

// 32-bit linear congruential generator; each draw is in [-1, 1) in steps of 1/16384.
struct ParticleRandom {
  explicit ParticleRandom(uint32_t seed) : state(seed) {}
  float next() {
    // The unsigned state wraps at 32 bits. Only its low 15 bits reach the result: 24576 gives
    // 24576 / 16384 - 1 = 0.5, and 0 gives -1.
    state = state * 0x8088405u + 1u;
    return static_cast<float>(state % 32768u) / 16384.0f - 1.0f;
  }
  uint32_t state;
};

inline float particleClamp01(float v) { return std::min(std::max(v, 0.0f), 1.0f); }

}  // namespace

// The smaller of the wanted total and the allocated entries, so update never counts slots the
// arrays lack. The flag keeps a repeated overrun from logging on each update.
int ParticleSystem::emissionCapacity() {
  if (totalParticles_ <= allocatedParticles_) return totalParticles_;
  if (!overCapacityLogged_) {
    overCapacityLogged_ = true;
    log("ParticleSystem: total particles %d exceed the %d allocated; emitting within the allocated ones",
        totalParticles_, allocatedParticles_);
  }
  return allocatedParticles_;
}

// Drops counts below 1 because emitParticles takes a negative one as an order to remove particles.
void ParticleSystem::addParticles(int count) {
  if (count < 1) return;
  emitParticles(count);
}

void ParticleSystem::emitParticles(int count) {
  if (paused_) return;
  ParticleRandom random(static_cast<uint32_t>(std::rand()));
  const int start = particleCount_;
  // A negative batch shortens the live range but stops at empty: 5 live and -2 leave 3, 5 live and
  // -9 leave 0.
  if (count < 1) {
    particleCount_ = std::max(start + count, 0);
    return;
  }
  // The arrays end at the allocated particles, whatever the caller asks.
  count = std::min(count, allocatedParticles_ - start);
  if (count < 1) return;
  particleCount_ = start + count;
  const int end = particleCount_;
  ParticleData& p = particleData_;

  // Lifetime is drawn first because the rates below divide by it. A lifetime of 0 makes those
  // quotients infinite or not a number, but with a dt of 0 or more the ageing in update removes
  // the particle before they are applied.
  for (int i = start; i < end; ++i) p.timeToLive[i] = std::max(life_ + lifeVar_ * random.next(), 0.0f);
  for (int i = start; i < end; ++i) p.posx[i] = sourcePosition_.x + posVar_.x * random.next();
  for (int i = start; i < end; ++i) p.posy[i] = sourcePosition_.y + posVar_.y * random.next();

  auto fillColour = [&](float* out, float base, float var) {
    for (int i = start; i < end; ++i) out[i] = particleClamp01(base + var * random.next());
  };
  fillColour(p.colorR, startColor_.r, startColorVar_.r);
  fillColour(p.colorG, startColor_.g, startColorVar_.g);
  fillColour(p.colorB, startColor_.b, startColorVar_.b);
  fillColour(p.colorA, startColor_.a, startColorVar_.a);
  // The delta arrays briefly hold the end colour; the next loops turn it into change per second.
  // From 0.2 to 0.8 over 3 seconds becomes 0.2.
  fillColour(p.deltaColorR, endColor_.r, endColorVar_.r);
  fillColour(p.deltaColorG, endColor_.g, endColorVar_.g);
  fillColour(p.deltaColorB, endColor_.b, endColorVar_.b);
  fillColour(p.deltaColorA, endColor_.a, endColorVar_.a);
  for (int i = start; i < end; ++i) p.deltaColorR[i] = (p.deltaColorR[i] - p.colorR[i]) / p.timeToLive[i];
  for (int i = start; i < end; ++i) p.deltaColorG[i] = (p.deltaColorG[i] - p.colorG[i]) / p.timeToLive[i];
  for (int i = start; i < end; ++i) p.deltaColorB[i] = (p.deltaColorB[i] - p.colorB[i]) / p.timeToLive[i];
  for (int i = start; i < end; ++i) p.deltaColorA[i] = (p.deltaColorA[i] - p.colorA[i]) / p.timeToLive[i];

  for (int i = start; i < end; ++i) p.size[i] = std::max(startSize_ + startSizeVar_ * random.next(), 0.0f);
  if (endSize_ == START_SIZE_EQUAL_TO_END_SIZE) {
    for (int i = start; i < end; ++i) p.deltaSize[i] = 0;
  } else {
    for (int i = start; i < end; ++i) {
      const float endSize = std::max(endSize_ + endSizeVar_ * random.next(), 0.0f);
      p.deltaSize[i] = (endSize - p.size[i]) / p.timeToLive[i];
    }
  }
  for (int i = start; i < end; ++i) p.rotation[i] = startSpin_ + startSpinVar_ * random.next();
  for (int i = start; i < end; ++i) {
    const float endSpin = endSpin_ + endSpinVar_ * random.next();
    p.deltaRotation[i] = (endSpin - p.rotation[i]) / p.timeToLive[i];
  }

  Vec2 origin;
  if (positionType_ == PositionType::FREE)
    origin = convertToWorldSpace(Vec2(0, 0));
  else if (positionType_ == PositionType::RELATIVE)
    origin = getPosition();
  for (int i = start; i < end; ++i) p.startPosX[i] = origin.x;
  for (int i = start; i < end; ++i) p.startPosY[i] = origin.y;

  if (emitterMode_ == Mode::GRAVITY) {
    for (int i = start; i < end; ++i) p.radialAccel[i] = radialAccel_ + radialAccelVar_ * random.next();
    for (int i = start; i < end; ++i) p.tangentialAccel[i] = tangentialAccel_ + tangentialAccelVar_ * random.next();
    for (int i = start; i < end; ++i) {
      const float a = (angle_ + angleVar_ * random.next()) * kParticleDegreesToRadians;
      const float v = speed_ + speedVar_ * random.next();
      p.dirX[i] = std::cos(a) * v;
      p.dirY[i] = std::sin(a) * v;
      // Replaces the start spin drawn above with the launch direction, negated: a particle moving
      // along positive y gets -90.
      if (rotationIsDir_) p.rotation[i] = -std::atan2(p.dirY[i], p.dirX[i]) * kParticleRadiansToDegrees;
    }
  } else {
    for (int i = start; i < end; ++i) p.radius[i] = startRadius_ + startRadiusVar_ * random.next();
    for (int i = start; i < end; ++i) p.angle[i] = (angle_ + angleVar_ * random.next()) * kParticleDegreesToRadians;
    for (int i = start; i < end; ++i)
      p.degreesPerSecond[i] = (rotatePerSecond_ + rotatePerSecondVar_ * random.next()) * kParticleDegreesToRadians;
    if (endRadius_ == START_RADIUS_EQUAL_TO_END_RADIUS) {
      for (int i = start; i < end; ++i) p.deltaRadius[i] = 0;
    } else {
      for (int i = start; i < end; ++i) {
        const float endRadius = endRadius_ + endRadiusVar_ * random.next();
        p.deltaRadius[i] = (endRadius - p.radius[i]) / p.timeToLive[i];
      }
    }
  }
}

void ParticleSystem::update(float dt) {
  if (isActive_ && emissionRate_ != 0) {
    const float rate = 1.0f / emissionRate_;
    const int capacity = emissionCapacity();
    // Time accrues only while there is room, so waiting while full builds up no backlog.
    if (particleCount_ < capacity) {
      emitCounter_ += dt;
      if (emitCounter_ < 0) emitCounter_ = 0;
    }
    const float freeSlots = static_cast<float>(capacity - particleCount_);
    const float quotient = emitCounter_ / rate;
    // An infinite quotient (a rate of infinity) fills the free slots; one that is
    // not a number emits nothing. Only finite values become integers, and a
    // negative batch drops no more than the live particles.
    int batch = 0;
    if (quotient == std::numeric_limits<float>::infinity()) {
      batch = std::max(capacity - particleCount_, 0);
    } else if (std::isfinite(quotient)) {
      // The fraction is cut off and its time stays in the counter: at 10 per second, 0.25 seconds
      // give 2.5, so 2 are emitted and 0.05 remain. With a total below the live count freeSlots is
      // negative, and 8 live against a total of 5 gives -3.
      const float n = std::max(std::min(quotient, freeSlots), -static_cast<float>(particleCount_));
      batch = static_cast<int>(n);
    }
    emitParticles(batch);
    // The test matters for a tiny rate whose reciprocal overflows: infinity times an empty batch
    // would turn the counter into not a number.
    if (batch != 0) emitCounter_ -= rate * static_cast<float>(batch);
    elapsed_ = std::max(elapsed_ + dt, 0.0f);
    // Only emission ends here; live particles keep ageing in later updates.
    if (duration_ != DURATION_INFINITY && duration_ < elapsed_) {
      isActive_ = false;
      elapsed_ = duration_;
      emitCounter_ = 0;
    }
  }

  ParticleData& p = particleData_;
  for (int i = 0; i < particleCount_; ++i) p.timeToLive[i] -= dt;

  for (int i = 0; i < particleCount_; ++i) {
    if (p.timeToLive[i] > 0) continue;
    int last = particleCount_ - 1;
    // Dead entries at the end go first, so the copy below brings a live particle and index i needs
    // no second look. Lifetimes 0.5, 0, 0.3, 0 become 0.5, 0.3: at index 1 entry 3 is dropped and
    // entry 2 moves in.
    while (last > i && p.timeToLive[last] <= 0) {
      --particleCount_;
      --last;
    }
    p.copyParticle(i, last);
    if (batchNode_) {
      // The moved particle keeps its batch slot; the last entry takes the freed
      // one, which falls out of use as the count drops.
      const uint32_t slot = p.atlasIndex[i];
      batchNode_->disableParticle(atlasIndex_ + static_cast<int>(slot));
      p.atlasIndex[last] = slot;
    }
    --particleCount_;
    if (particleCount_ == 0 && autoRemoveOnFinish_) {
      unscheduleUpdate();
      // The parent may hold the last reference: keep this alive until the pool drains.
      retain();
      autorelease();
      removeFromParentAndCleanup(true);
      return;
    }
  }

  const int count = particleCount_;
  if (emitterMode_ == Mode::GRAVITY) {
    const float flip = static_cast<float>(yCoordFlipped_);
    for (int i = 0; i < count; ++i) {
      const float x = p.posx[i];
      const float y = p.posy[i];
      float rx = 0, ry = 0;
      // A particle at the centre has no outward direction, so only gravity accelerates it.
      // Elsewhere (3, 4) gives the unit vector (0.6, 0.8) and the tangent (-0.8, 0.6). A length
      // too small to divide by also counts as no direction.
      if (x != 0 || y != 0) {
        const float lengthSquared = x * x + y * y;
        const float length = std::sqrt(lengthSquared);
        if (lengthSquared == 1.0f) {
          rx = x;
          ry = y;
        } else if (length >= 2e-37f) {
          rx = x / length;
          ry = y / length;
        }
      }
      const float tx = -ry;
      const float ty = rx;
      p.dirX[i] += (gravity_.x + rx * p.radialAccel[i] + tx * p.tangentialAccel[i]) * dt;
      p.dirY[i] += (gravity_.y + ry * p.radialAccel[i] + ty * p.tangentialAccel[i]) * dt;
    }
    for (int i = 0; i < count; ++i) p.posx[i] += p.dirX[i] * dt * flip;
    for (int i = 0; i < count; ++i) p.posy[i] += p.dirY[i] * dt * flip;
  } else {
    const float flip = static_cast<float>(yCoordFlipped_);
    for (int i = 0; i < count; ++i) p.angle[i] += p.degreesPerSecond[i] * dt;
    for (int i = 0; i < count; ++i) p.radius[i] += p.deltaRadius[i] * dt;
    // Position is rebuilt from angle and radius, so the one drawn at emission has no lasting
    // effect in this mode. Angle 0 lies at (-radius, 0).
    for (int i = 0; i < count; ++i) p.posx[i] = -std::cos(p.angle[i]) * p.radius[i];
    for (int i = 0; i < count; ++i) p.posy[i] = -std::sin(p.angle[i]) * p.radius[i] * flip;
  }

  for (int i = 0; i < count; ++i) p.colorR[i] += p.deltaColorR[i] * dt;
  for (int i = 0; i < count; ++i) p.colorG[i] += p.deltaColorG[i] * dt;
  for (int i = 0; i < count; ++i) p.colorB[i] += p.deltaColorB[i] * dt;
  for (int i = 0; i < count; ++i) p.colorA[i] += p.deltaColorA[i] * dt;
  for (int i = 0; i < count; ++i) p.size[i] = std::max(p.size[i] + p.deltaSize[i] * dt, 0.0f);
  for (int i = 0; i < count; ++i) p.rotation[i] += p.deltaRotation[i] * dt;

  // The quads follow the final state of this step. A system in a batch node skips postStep, since
  // its quads live in the node's atlas.
  updateParticleQuads();
  if (isVisible() && !batchNode_) postStep();
}

}  // namespace gx
