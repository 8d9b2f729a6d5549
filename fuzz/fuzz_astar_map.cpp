// Feeds arbitrary bytes to the map-file decoder and, for records that give a
// usable grid, builds the search and runs a few searches and grid edits on it.
#include <cstddef>
#include <cstdint>

#include "astar/AStarSearch.h"
#include "astar/MapData.h"

namespace {

// Grids up to this many cells are built; larger ones are valid but only slow.
constexpr int64_t kFuzzAStarMaxCells = 1 << 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gx::MapRecord record;
  if (!gx::astar::decodeMapData(data, size, record)) return 0;
  if (!gx::astar::mapRecordUsable(record)) return 0;
  int32_t columns = 0;
  int32_t rows = 0;
  gx::astar::mapGridSize(record, columns, rows);
  if (static_cast<int64_t>(columns) * rows > kFuzzAStarMaxCells) return 0;
  gx::AStarSearch search(record);
  const uint32_t right = static_cast<uint32_t>(columns - 1);
  const uint32_t bottom = static_cast<uint32_t>(rows - 1);
  search.addPass(0, 0, static_cast<float>(right), static_cast<float>(bottom / 2));
  for (int crossType = 1; crossType <= 2; ++crossType) {
    search.findPath(0, 0, right, bottom, crossType);
    search.findPath(right, 0, 0, bottom, crossType);
    search.findPathPixel(0, 0, static_cast<uint32_t>(record.totalWidth), static_cast<uint32_t>(record.totalHeight),
                         crossType);
  }
  search.blockCell(right / 2, bottom / 2);
  search.findPath(0, bottom, right, 0, 1);
  search.unblockCell(right / 2, bottom / 2);
  search.findPath(right, bottom, 0, 0, 1);
  for (uint32_t x = 0; x <= right && x < 64; ++x) (void)search.getCellData(x, x % (bottom + 1));
  return 0;
}
