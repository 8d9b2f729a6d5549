#pragma once
// A particle system whose inner state tests may read and set, and the emission
// generator recomputed from a C library seed the way each batch seeds its own.
#include <cstdint>
#include <cstdlib>

#include "actions/particles/ParticleSystem.h"

namespace gx::test {

class ParticleProbe : public ParticleSystem {
 public:
  static ParticleProbe* make(int capacity) {
    auto* system = new ParticleProbe();
    if (!system->initWithTotalParticles(capacity)) {
      delete system;
      return nullptr;
    }
    system->autorelease();
    return system;
  }
  ~ParticleProbe() override { ++destroyed; }
  static inline int destroyed = 0;

  float elapsed() const { return elapsed_; }
  float emitCounter() const { return emitCounter_; }
  ParticleData& data() { return particleData_; }
  void setYCoordFlipped(int flip) { yCoordFlipped_ = flip; }
};

// The draws of one emission batch after srand(seed).
class ParticleDraws {
 public:
  explicit ParticleDraws(unsigned seed) {
    std::srand(seed);
    state_ = static_cast<uint32_t>(std::rand());
    std::srand(seed);
  }
  float next() {
    state_ = state_ * 0x8088405u + 1u;
    return static_cast<float>(state_ % 32768u) / 16384.0f - 1.0f;
  }

 private:
  uint32_t state_;
};

}  // namespace gx::test
