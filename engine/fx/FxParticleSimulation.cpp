/*
 * Steps a fixed array of particle records whose first liveCount_ entries are the living ones. init
 * has to run before step can do anything. The owner banks time with advance, takes it back in
 * slices through nextStep and passes each slice to step, which ages the particles, emits new ones
 * and then runs the affectors over all that live, newborns included.
 */
#include "fx/FxParticleSimulation.h"

#include "base/Mat4.h"
#include "fx/FxParticleAffector.h"
#include "fx/FxParticleArchetype.h"
#include "fx/FxParticleEmitter.h"

namespace gx::fx {

ParticleSimulation::ParticleSimulation() = default;
ParticleSimulation::~ParticleSimulation() = default;

void ParticleSimulation::init(const ParticleArchetype* archetype, int32_t mode) {
  archetype_ = archetype;
  emitter_.reset();
  affectorPool_.reset();
  particles_.clear();
  liveCount_ = 0;
  firstUpdate_ = true;
  elapsed_ = 0;
  if (!archetype) return;
  emitter_ = ParticleEmitter::create(*archetype);
  affectorPool_ = ParticleAffectorPool::create(*archetype, mode);
  particles_.assign(static_cast<size_t>(archetype->poolSize > 0 ? archetype->poolSize : 0), Particle());
  emitInterval_ = archetype->emitPeriod / archetype->birthCount;
  remainingEmissions_ = static_cast<int32_t>(archetype->birthCount);
  // The timer starts one full interval up, so the first step of positive length already passes it
  // and emits at once. An emitPeriod of 2 with a birthCount of 4 gives an interval of 0.5.
  emitTimer_ = emitInterval_;
}

void ParticleSimulation::restart() {
  firstUpdate_ = true;
  elapsed_ = 0;
  remainingEmissions_ = archetype_ ? static_cast<int32_t>(archetype_->birthCount) : 0;
  emitTimer_ = emitInterval_;
}

void ParticleSimulation::reset() {
  restart();
  liveCount_ = 0;
}

float ParticleSimulation::nextStep() {
  if (!(pendingTime_ > 0.0f)) return 0.0f;
  // 0.05 s pending is handed out as 1/30, then about 0.0167, then 0, which ends the caller's loop.
  if (pendingTime_ > kStep) {
    pendingTime_ -= kStep;
    return kStep;
  }
  const float rest = pendingTime_;
  pendingTime_ = 0.0f;
  return rest;
}

bool ParticleSimulation::step(float dt, const Mat4& emitMatrix, bool attachedToModel) {
  if (particles_.empty() || !emitter_ || !affectorPool_) return false;
  age(dt);
  emitTimer_ += dt;
  elapsed_ += dt;
  emit(emitMatrix, attachedToModel);
  firstUpdate_ = false;
  for (int32_t i = 0; i < liveCount_; ++i) affectorPool_->update(particles_[static_cast<size_t>(i)], dt);
  return true;
}

// Age is a fraction of the lifetime, so a step of 0.1 s adds 0.05 to a particle that lives 2 s.
// Removal does not keep the order of the records, so an index or reference to a particle does not
// hold across steps.
void ParticleSimulation::age(float dt) {
  int32_t i = 0;
  while (i < liveCount_) {
    Particle& p = particles_[static_cast<size_t>(i)];
    p.age += dt / p.lifetime;
    // A varied life of zero or less would never reach age 1 and hold its slot forever.
    if (p.age > 1.0f || !(p.lifetime > 0.0f)) {
      liveCount_ -= 1;
      // The last living particle moves here and is aged in this step too.
      if (i != liveCount_) p = particles_[static_cast<size_t>(liveCount_)];
    } else {
      ++i;
    }
  }
}

void ParticleSimulation::emit(const Mat4& emitMatrix, bool attachedToModel) {
  const ParticleArchetype& a = *archetype_;
  const auto poolSize = static_cast<int32_t>(particles_.size());
  if (liveCount_ >= poolSize) return;
  // One particle is born per interval and the remainder stays in the timer. With an interval of
  // 0.01, a timer of 0.043 gives four births and keeps 0.003.
  while (emitTimer_ > emitInterval_) {
    // Only kEmitOverPeriod uses up this count; for other types the test stops just a birthCount
    // below 1.
    if (remainingEmissions_ < 1) return;
    if (firstUpdate_ && !a.useTimeGrowth) {
      warmStart(emitMatrix, attachedToModel);
      return;
    }
    if (!firstUpdate_ && a.emitType == ParticleArchetype::kEmitOnce) return;
    if (a.emitType == ParticleArchetype::kEmitOverPeriod) {
      if (elapsed_ > a.emitPeriod) return;
      remainingEmissions_ -= 1;
    }
    Particle& p = particles_[static_cast<size_t>(liveCount_)];
    liveCount_ += 1;
    emitter_->spawn(p, emitMatrix, attachedToModel);
    affectorPool_->initParticle(p);
    emitTimer_ -= emitInterval_;
    if (liveCount_ >= poolSize) return;
  }
}

// The first step starts as if the layer had been emitting for a while: the first
// particle gets the longest head start, the last none.
void ParticleSimulation::warmStart(const Mat4& emitMatrix, bool attachedToModel) {
  const ParticleArchetype& a = *archetype_;
  const auto poolSize = static_cast<int32_t>(particles_.size());
  // Particles that survived a restart count towards the total: a birthCount of 10 with 4 alive
  // starts 6.
  const auto n = static_cast<int32_t>(a.birthCount - static_cast<float>(liveCount_));
  for (int32_t k = n - 1; k >= 0 && liveCount_ < poolSize; --k) {
    Particle& p = particles_[static_cast<size_t>(liveCount_)];
    liveCount_ += 1;
    emitter_->spawn(p, emitMatrix, attachedToModel);
    float head = emitInterval_ * static_cast<float>(k);
    if (p.lifetime < head) {
      liveCount_ -= 1;  // it would already be dead
      continue;
    }
    affectorPool_->initParticle(p);
    // Replays the head start in whole steps, ageing before the affectors as step does. A head
    // start of 0.05 s takes two.
    while (head > 0.0f) {
      head -= kStep;
      p.age += kStep / p.lifetime;
      affectorPool_->update(p, kStep);
    }
  }
}

}  // namespace gx::fx
