/*
 * Declares emitters that share one shape and differ in their default capacity and their
 * initialiser. Calling init() passes the class's own kDefaultParticles to its
 * initWithTotalParticles() override, and a caller who wants another density gives a count to that
 * override or to createWithTotalParticles(). Storage and simulation state stay in the
 * ParticleSystem base, so a preset is adjusted through the ordinary setters. Do that after
 * initialising, because initialisation writes over earlier settings.
 */
#pragma once
// The eleven ready-made particle effects: quad systems whose initialisers fill
// the emitter with fixed values and the built-in disc texture. They hold no data
// of their own.
#include "actions/particles/ParticleSystemQuad.h"

namespace gx {

class Texture2D;

// The presets' texture, cached under "/__firePngData"; null when the embedded
// picture cannot be decoded.
Texture2D* builtInParticleTexture();

class ParticleFire : public ParticleSystemQuad {
 public:
  // A capacity, not an emission rate. It is passed by value, so the constant needs no definition
  // outside the class.
  static constexpr int kDefaultParticles = 250;
  // Static functions are not virtual, so each preset declares its own pair to construct and return
  // its own type instead of an inherited one.
  static ParticleFire* create();
  static ParticleFire* createWithTotalParticles(int numberOfParticles);
  // Replaces the base init(), which would ask for 150 particles whatever the preset.
  bool init() override { return initWithTotalParticles(kDefaultParticles); }
  // Being virtual, this also runs when initWithDictionary() is called on a preset: the fixed
  // values go in first, then the description writes over the settings it reads.
  bool initWithTotalParticles(int numberOfParticles) override;
};

class ParticleFireworks : public ParticleSystemQuad {
 public:
  // The largest default here, ten times ParticleMeteor's 150. The base allocates its arrays for
  // the full capacity at initialisation, before a particle is emitted.
  static constexpr int kDefaultParticles = 1500;
  static ParticleFireworks* create();
  static ParticleFireworks* createWithTotalParticles(int numberOfParticles);
  bool init() override { return initWithTotalParticles(kDefaultParticles); }
  bool initWithTotalParticles(int numberOfParticles) override;
};

class ParticleSun : public ParticleSystemQuad {
 public:
  static constexpr int kDefaultParticles = 350;
  static ParticleSun* create();
  static ParticleSun* createWithTotalParticles(int numberOfParticles);
  bool init() override { return initWithTotalParticles(kDefaultParticles); }
  bool initWithTotalParticles(int numberOfParticles) override;
};

class ParticleGalaxy : public ParticleSystemQuad {
 public:
  static constexpr int kDefaultParticles = 200;
  static ParticleGalaxy* create();
  static ParticleGalaxy* createWithTotalParticles(int numberOfParticles);
  bool init() override { return initWithTotalParticles(kDefaultParticles); }
  bool initWithTotalParticles(int numberOfParticles) override;
};

class ParticleFlower : public ParticleSystemQuad {
 public:
  static constexpr int kDefaultParticles = 250;
  static ParticleFlower* create();
  static ParticleFlower* createWithTotalParticles(int numberOfParticles);
  bool init() override { return initWithTotalParticles(kDefaultParticles); }
  bool initWithTotalParticles(int numberOfParticles) override;
};

class ParticleMeteor : public ParticleSystemQuad {
 public:
  // The smallest default here, and the same figure that the base init() uses.
  static constexpr int kDefaultParticles = 150;
  static ParticleMeteor* create();
  static ParticleMeteor* createWithTotalParticles(int numberOfParticles);
  bool init() override { return initWithTotalParticles(kDefaultParticles); }
  bool initWithTotalParticles(int numberOfParticles) override;
};

class ParticleSpiral : public ParticleSystemQuad {
 public:
  static constexpr int kDefaultParticles = 500;
  static ParticleSpiral* create();
  static ParticleSpiral* createWithTotalParticles(int numberOfParticles);
  bool init() override { return initWithTotalParticles(kDefaultParticles); }
  bool initWithTotalParticles(int numberOfParticles) override;
};

class ParticleExplosion : public ParticleSystemQuad {
 public:
  static constexpr int kDefaultParticles = 700;
  static ParticleExplosion* create();
  static ParticleExplosion* createWithTotalParticles(int numberOfParticles);
  bool init() override { return initWithTotalParticles(kDefaultParticles); }
  bool initWithTotalParticles(int numberOfParticles) override;
};

class ParticleSmoke : public ParticleSystemQuad {
 public:
  static constexpr int kDefaultParticles = 200;
  static ParticleSmoke* create();
  static ParticleSmoke* createWithTotalParticles(int numberOfParticles);
  bool init() override { return initWithTotalParticles(kDefaultParticles); }
  bool initWithTotalParticles(int numberOfParticles) override;
};

class ParticleSnow : public ParticleSystemQuad {
 public:
  static constexpr int kDefaultParticles = 700;
  static ParticleSnow* create();
  static ParticleSnow* createWithTotalParticles(int numberOfParticles);
  bool init() override { return initWithTotalParticles(kDefaultParticles); }
  bool initWithTotalParticles(int numberOfParticles) override;
};

class ParticleRain : public ParticleSystemQuad {
 public:
  // A caller's count replaces this default. The kMaxParticlesFromFile bound is checked for
  // descriptions, not for counts passed in code.
  static constexpr int kDefaultParticles = 1000;
  static ParticleRain* create();
  static ParticleRain* createWithTotalParticles(int numberOfParticles);
  bool init() override { return initWithTotalParticles(kDefaultParticles); }
  bool initWithTotalParticles(int numberOfParticles) override;
};

}  // namespace gx
