/*
 * Keeps number sequences in a map by key and lengthens them on demand. Map nodes do not move on
 * insertion, so a returned table pointer stays valid until the purge.
 */
#include "fx/FxRandomTable.h"

#include <cstdlib>
#include <map>

namespace gx::fx {

namespace {

std::map<int32_t, RandomTable>& fxRandomTables() {
  static std::map<int32_t, RandomTable> tables;
  return tables;
}

// Wrapping 32-bit sums: seeds come from downloaded files.
int32_t fxRandomWrap(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

}  // namespace

void purgeRandomTables() { fxRandomTables().clear(); }

RandomTable* getRandomTable(int32_t seed, int32_t stream, int32_t count) {
  const int32_t key = seed > 0 ? fxRandomWrap(int64_t(seed) + stream) : fxRandomWrap(int64_t(seed) + 5 * int64_t(stream));
  auto& tables = fxRandomTables();
  auto found = tables.find(key);
  if (found == tables.end()) {
    RandomTable table;
    table.state = seed == 0 ? 0u : static_cast<uint32_t>(seed) + static_cast<uint32_t>(stream);
    found = tables.emplace(key, std::move(table)).first;
  }
  RandomTable& table = found->second;
  // Growth appends count values rather than the shortfall: asking for 100 when 60 exist leaves
  // 160. Earlier values keep their index, but their addresses may change.
  if (count > 0 && table.values.size() < static_cast<size_t>(count)) {
    table.values.reserve(table.values.size() + count);
    for (int32_t i = 0; i < count; ++i) {
      // A xorshift step never turns a nonzero state into 0, so 0 can mark the tables filled from
      // std::rand.
      if (table.state != 0) {
        uint32_t s = table.state;
        s ^= s << 21;
        s ^= s >> 3;
        s ^= s << 4;
        table.state = s;
        table.values.push_back(static_cast<float>(s) * 2.3283064365386963e-10f);
      } else {
        table.values.push_back(static_cast<float>(std::rand()) * 4.656612873077393e-10f);
      }
    }
  }
  return &table;
}

}  // namespace gx::fx
