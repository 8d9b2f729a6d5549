#pragma once
// Affectors change living particles over their life: rotation, colour and
// opacity, velocity under friction and force, size, and the texture frame. A
// particle layer's pool holds only those its archetype switches on, in a fixed order.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/Vec4.h"

namespace gx::fx {

class ParticleArchetype;
struct Particle;
struct RandomTable;

class ParticleAffector {
 public:
  virtual ~ParticleAffector() = default;
  virtual void init(const ParticleArchetype& archetype) = 0;
  virtual void initParticle(Particle& particle) = 0;
  virtual void apply(Particle& particle, float dt) = 0;
};

class PARotation : public ParticleAffector {
 public:
  void init(const ParticleArchetype& archetype) override;
  void initParticle(Particle& particle) override;
  void apply(Particle& particle, float dt) override;

  float speedBase = 0, speedSpan = 0, offsetBase = 0, offsetSpan = 0;

 private:
  const ParticleArchetype* archetype_ = nullptr;
};

class PAColor : public ParticleAffector {
 public:
  void init(const ParticleArchetype& archetype) override;
  void initParticle(Particle& particle) override;
  void apply(Particle& particle, float dt) override;

 private:
  // The curves flattened into sorted arrays: searched every step for every particle.
  template <typename Value>
  struct Curve {
    std::vector<float> keys;
    std::vector<Value> values;
  };
  std::vector<Curve<Vec4>> colorCurves_;
  std::vector<Curve<float>> alphaCurves_;
  const RandomTable* choiceTable_ = nullptr;
};

class PAForce : public ParticleAffector {
 public:
  void init(const ParticleArchetype& archetype) override { archetype_ = &archetype; }
  void initParticle(Particle&) override {}
  void apply(Particle& particle, float dt) override;

 private:
  const ParticleArchetype* archetype_ = nullptr;
};

class PAFade : public ParticleAffector {
 public:
  void init(const ParticleArchetype& archetype) override;
  void initParticle(Particle&) override {}
  void apply(Particle& particle, float dt) override;

  float growTime = 0, shrinkTime = 0;
  int32_t mode = 0;  // the owning effect's creation mode
  bool smooth = false, growthToFade = false;
};

class PAUVAnimation : public ParticleAffector {
 public:
  void init(const ParticleArchetype& archetype) override;
  void initParticle(Particle& particle) override;
  void apply(Particle& particle, float dt) override;

  // Writes frame k of the sheet into the particle's `uvRect`.
  void setFrame(Particle& particle, int32_t frame) const;

  float frameOffset = 0, frameTime = 0;
  int32_t columns = 0, rows = 0;
  float columnStep = 0, rowStep = 0;

 private:
  const RandomTable* choiceTable_ = nullptr;
};

class ParticleAffectorPool {
 public:
  // The affectors the archetype switches on; null only when allocation fails.
  static std::unique_ptr<ParticleAffectorPool> create(const ParticleArchetype& archetype, int32_t mode);

  void initParticle(Particle& particle);
  // Every affector, then the move by the velocity.
  void update(Particle& particle, float dt);

  const std::vector<std::unique_ptr<ParticleAffector>>& affectors() const { return affectors_; }

 private:
  std::vector<std::unique_ptr<ParticleAffector>> affectors_;
};

}  // namespace gx::fx
