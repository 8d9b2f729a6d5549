#pragma once
// Process-wide tables of pseudo-random numbers in [0, 1], shared by every particle
// description whose seed and stream give the same key, so equal seeds give equal
// particles. Tables are never freed: archetypes refer to them.
#include <cstdint>
#include <vector>

namespace gx::fx {

struct RandomTable {
  std::vector<float> values;
  uint32_t state = 0;
};

// The table of (seed, stream) holding at least `count` entries.
RandomTable* getRandomTable(int32_t seed, int32_t stream, int32_t count);

// Drops every table (teardown only: archetypes hold pointers into them).
void purgeRandomTables();

}  // namespace gx::fx
