#pragma once
// Reads a particle's entry of a shared random table. Indices stay below the
// pool size for sound descriptions; anything past a table reads as 0.
#include <cstddef>
#include <cstdint>

#include "fx/FxRandomTable.h"

namespace gx::fx {

inline float particleRandomAt(const RandomTable* table, int32_t index) {
  if (!table || index < 0 || static_cast<size_t>(index) >= table->values.size()) return 0.0f;
  return table->values[static_cast<size_t>(index)];
}

}  // namespace gx::fx
