#pragma once
// Gives a newly born particle its index, life, size, speed, start position and
// direction. Every random number comes from the archetype's tables at the
// particle's index, so an archetype and seed always give the same particles.
#include <cstdint>
#include <memory>

namespace gx {
class Mat4;
}

namespace gx::fx {

class ParticleArchetype;
struct Particle;
struct RandomTable;

class ParticleEmitter {
 public:
  // The shape class for the archetype's `emitterShape` (a plain emitter for
  // unknown shapes); null only when allocation fails.
  static std::unique_ptr<ParticleEmitter> create(const ParticleArchetype& archetype);

  virtual ~ParticleEmitter() = default;

  // Fills a pool slot. `emitMatrix` places the particle in individual-position mode;
  // `attachedToModel` keeps the file's particle scale there.
  void spawn(Particle& particle, const Mat4& emitMatrix, bool attachedToModel);

  int32_t spawnCounter() const { return spawnCounter_; }
  const RandomTable* speedTable() const { return speedTable_; }

 protected:
  virtual void setup(float /*speedVariation*/) {}
  virtual void placeAtCorners(Particle& particle);
  virtual void placeOnEdges(Particle& particle);
  virtual void placeOnSurface(Particle& particle);
  virtual void placeInVolume(Particle& particle);

  // Entry of stream `table` at the particle's index.
  static float at(const RandomTable* table, const Particle& particle);

  const ParticleArchetype* archetype_ = nullptr;

 private:
  void directRandom(Particle& particle);
  void directHorizontal(Particle& particle);
  void directAlongVector(Particle& particle);
  void directToDestination(Particle& particle);
  void directInward(Particle& particle);
  void directOutward(Particle& particle);

  RandomTable* speedTable_ = nullptr;
  int32_t spawnCounter_ = 0;
};

class ParticleEmitterPanel : public ParticleEmitter {
 protected:
  void setup(float speedVariation) override;
  void placeAtCorners(Particle& particle) override;
  void placeOnEdges(Particle& particle) override;
  void placeOnSurface(Particle& particle) override;
  void placeInVolume(Particle& particle) override { placeOnSurface(particle); }

 private:
  float width_ = 0, height_ = 0;
};

class ParticleEmitterRound : public ParticleEmitter {
 protected:
  void setup(float speedVariation) override;
  void placeAtCorners(Particle& particle) override { placeOnSurface(particle); }
  void placeOnEdges(Particle& particle) override { placeOnSurface(particle); }
  void placeOnSurface(Particle& particle) override;
  void placeInVolume(Particle& particle) override;

 private:
  float radius_ = 0;
};

class ParticleEmitterSphere : public ParticleEmitter {
 protected:
  void setup(float speedVariation) override;
  void placeAtCorners(Particle& particle) override { placeOnSurface(particle); }
  void placeOnEdges(Particle& particle) override { placeOnSurface(particle); }
  void placeOnSurface(Particle& particle) override;
  void placeInVolume(Particle& particle) override;

 private:
  float radius_ = 0;
};

class ParticleEmitterCube : public ParticleEmitter {
 protected:
  void setup(float speedVariation) override;
  void placeAtCorners(Particle& particle) override;
  void placeOnEdges(Particle& particle) override;
  void placeOnSurface(Particle& particle) override;
  void placeInVolume(Particle& particle) override;

 private:
  float width_ = 0, height_ = 0, length_ = 0;
};

class ParticleEmitterCylinder : public ParticleEmitter {
 protected:
  void setup(float speedVariation) override;
  void placeAtCorners(Particle& particle) override { placeOnEdges(particle); }
  void placeOnEdges(Particle& particle) override;
  void placeOnSurface(Particle& particle) override;
  void placeInVolume(Particle& particle) override;

 private:
  float height_ = 0, topRadius_ = 0, bottomRadius_ = 0;
};

}  // namespace gx::fx
