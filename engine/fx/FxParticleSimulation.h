#pragma once
// The particle pool of a particle layer and its clock: a fixed pool of records,
// emission through the emitter (with the warm start of the first step), ageing,
// and the affector pool, all in steps of at most 1/30 s.
#include <cstdint>
#include <memory>
#include <vector>

#include "fx/FxParticle.h"

namespace gx {
class Mat4;
}

namespace gx::fx {

class ParticleAffectorPool;
class ParticleArchetype;
class ParticleEmitter;

class ParticleSimulation {
 public:
  // The longest step, as the float the clock subtracts.
  static constexpr float kStep = 1.0f / 30.0f;

  ParticleSimulation();
  ~ParticleSimulation();

  // Makes the emitter and the affector pool and sizes the pool; the previous ones
  // are released. `mode` is the owning effect's creation mode.
  void init(const ParticleArchetype* archetype, int32_t mode);
  // The effect starts or wraps: emission starts over, living particles stay.
  void restart();
  // As restart, with no particles.
  void reset();
  void advance(float seconds) { pendingTime_ += seconds; }
  // The next step's length taken from the pending time, or 0 when none is left.
  float nextStep();
  // One step; false when there is nothing to simulate (no pool, emitter or affectors).
  bool step(float dt, const Mat4& emitMatrix, bool attachedToModel);

  const ParticleArchetype* archetype() const { return archetype_; }
  const std::vector<Particle>& particles() const { return particles_; }
  std::vector<Particle>& particles() { return particles_; }
  int32_t liveCount() const { return liveCount_; }
  float pendingTime() const { return pendingTime_; }
  float elapsed() const { return elapsed_; }
  float emitTimer() const { return emitTimer_; }
  float emitInterval() const { return emitInterval_; }
  int32_t remainingEmissions() const { return remainingEmissions_; }
  bool firstUpdate() const { return firstUpdate_; }
  ParticleEmitter* emitter() const { return emitter_.get(); }
  ParticleAffectorPool* affectorPool() const { return affectorPool_.get(); }

 private:
  void age(float dt);
  void emit(const Mat4& emitMatrix, bool attachedToModel);
  void warmStart(const Mat4& emitMatrix, bool attachedToModel);

  const ParticleArchetype* archetype_ = nullptr;
  std::shared_ptr<ParticleEmitter> emitter_;
  std::shared_ptr<ParticleAffectorPool> affectorPool_;
  std::vector<Particle> particles_;
  float emitTimer_ = 0;
  float emitInterval_ = 0;
  float elapsed_ = 0;
  float pendingTime_ = 0;
  int32_t liveCount_ = 0;
  int32_t remainingEmissions_ = 0;
  bool firstUpdate_ = true;
};

}  // namespace gx::fx
