// Feeds arbitrary bytes to the map-file decoder and, for records that give a
// usable grid, builds the search and runs a few searches and grid edits on it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "FuzzSeedFolder.h"
#include "MapWriter.h"
#include "astar/AStarSearch.h"
#include "astar/MapData.h"

namespace {

// Grids up to this many cells are built; larger ones are valid but only slow.
constexpr int64_t kFuzzAStarMaxCells = 1 << 16;

// Map files written from readable maps by the map writer: a grid with permits, cell
// texts and covers; sizes that do not match the grid; only an id.
void writeAStarSeeds(const std::string& folder) {
  const struct {
    const char* name;
    const char* readable;
  } maps[] = {
      {"grid", "mapId 7\ncellSize 10 10\nmapSize 60 40\ngrid\n..#...\n.12..#\n..#.3.\n......\nend\n"
               "permit 5 3 2\nboss 1 1 the keeper\nfunc 4 0 gate\ncover 2 2 4\n"},
      {"wide_cells", "mapId 8\ncellSize 32 16\nmapSize 100 95\ngrid\n.#.\n#.#\n.#.\nend\n"},
      {"one_row", "mapId 9\ncellSize 1 1\ngrid\n..........#.........\nend\n"},
      {"only_id", "mapId 3\n"},
  };
  for (const auto& map : maps) {
    std::string bytes, error;
    if (!mapwriter::writeMapFile(map.readable, bytes, error)) std::abort();
    std::ofstream(folder + "/" + map.name, std::ios::binary) << bytes;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzseeds::useSeedFolder(argc, argv, "fuzz_astar_map_", writeAStarSeeds);
  return 0;
}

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
