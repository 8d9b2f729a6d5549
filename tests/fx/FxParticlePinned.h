#pragma once
// A particle archetype built by the test, with its own random tables so each
// case pins the entries that decide a particle.
#include <array>
#include <vector>

#include "fx/FxParticle.h"
#include "fx/FxParticleArchetype.h"
#include "fx/FxRandomTable.h"

namespace gx::test {

struct FxPinnedParticleArchetype {
  FxPinnedParticleArchetype(const FxPinnedParticleArchetype&) = delete;
  FxPinnedParticleArchetype& operator=(const FxPinnedParticleArchetype&) = delete;
  explicit FxPinnedParticleArchetype(int pool = 8) {
    fx::RandomTable** fields[] = {&a.directionXTable, &a.directionYTable, &a.directionZTable, &a.speedTable,
                                  &a.positionXTable,  &a.positionYTable,  &a.positionZTable,  &a.lifeTable,
                                  &a.curveTable,      &a.sizeTable,       &a.angleTable,      &a.axisXTable,
                                  &a.axisYTable,      &a.axisZTable};
    for (size_t i = 0; i < tables.size(); ++i) {
      tables[i].values.assign(static_cast<size_t>(pool), 0.5f);
      *fields[i] = &tables[i];
    }
    a.poolSize = pool;
    a.birthCount = static_cast<float>(pool);
    a.life = 30;
    a.emitPeriod = 1;
    a.size = 1;
    a.shapeWidth = a.shapeHeight = a.shapeLength = 1;
  }
  // Entry `index` of a table (defaults to the first particle).
  static void pin(fx::RandomTable* table, float value, int index = 0) { table->values[static_cast<size_t>(index)] = value; }

  fx::ParticleArchetype a;
  std::array<fx::RandomTable, 14> tables;
};

}  // namespace gx::test
