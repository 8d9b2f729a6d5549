// Feeds arbitrary bytes to the SPX reader, then walks what it loaded. The run
// also starts from seeds our SPX writer makes in a temporary folder (the source
// tree is never written to).
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzSeedFolder.h"
#include "SpxWriter.h"
#include "fx/SPXData.h"

namespace {

// From a bare version up to a file with trailing data. Action refs come in two forms: number
// pairs, as in "walk", and bare numbers, as in "idle", whose kind is 0.
const char* const kSpxSeeds[] = {
    R"({"version": 10})",
    R"({"version": 12, "images": [{"id": 1, "name": "a.png"}],
        "tileSets": [{"type": 2, "image": 1, "rects": [[0, 0, 8, 8], [8, 0, 16, 8]]}],
        "frames": [{"bounds": [0, 0, 16, 8], "elements": [{"set": 0, "tile": 1, "x": 2, "y": 3}],
                    "collisions": [[0, 0, 4, 4]]}],
        "actions": [{"name": "walk", "kind": 1, "refs": [[0, 100], [0, 50]]},
                    {"name": "idle", "kind": 0, "refs": [0]}]})",
    R"({"version": 13, "images": [{"id": 2, "name": "b.png"}],
        "tileSets": [{"type": 1, "image": 2, "grid": [0, 0, 2, 2]}],
        "frames": [{"elements": [{"set": 0, "tile": 3}]}],
        "actions": [{"name": "a", "refs": [[0, 10]], "points": [{"name": "p", "x": 1, "y": 2}]}]})",
    R"({"version": 14, "images": [{"id": 3, "name": "c.png"}],
        "tileSets": [{"type": 2, "image": 3, "rects": [[0, 0, 4, 4]]}],
        "frames": [{"elements": [{"set": 0, "tile": 0}]}, {}],
        "actions": [{"name": "x", "transform": 2, "refs": [[1, 5], [0, 5]], "bounds": [0, 0, 9, 9],
                     "points": [{"name": "q", "x": -1, "y": -2}]}],
        "bounds": [-1, -1, 1, 1], "trailing": "0102"})",
};

void writeSpxSeeds(const std::string& folder) {
  int n = 0;
  for (const char* json : kSpxSeeds) {
    std::string bytes, error;
    // A description the writer refuses is skipped without using up a number: if the second failed,
    // the third would become seed1.spx.
    if (!spxwriter::writeSpxFile(json, bytes, error)) continue;
    std::ofstream(folder + "/seed" + std::to_string(n++) + ".spx", std::ios::binary) << bytes;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzseeds::useSeedFolder(argc, argv, "fuzz_spx_seeds_", writeSpxSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gx::SPX_Data spx;
  // Zero means success here, unlike readers that return true. The bytes come from memory, so the
  // path given is only a name and no such file has to exist.
  if (spx.loadFromMemory(data, static_cast<int64_t>(size), "f/x.spx") != 0) return 0;
  // Volatile, so the compiler must keep the additions and with them the reads of the loaded data.
  volatile double sink = 0;
  for (const gx::SPX_Image& image : spx.images) sink = sink + spx.getImagePath(image).size();
  for (const gx::SPX_TileSet& set : spx.tileSets) {
    // The index is a position in images, not an image's id. at() throws when it is out of range,
    // and a negative index turns into a huge size_t and throws too. Nothing here catches that, so
    // a tile set that loads with a bad index fails the run.
    sink = sink + spx.images.at(static_cast<size_t>(set.imageIndex)).id;
    for (const gx::SPX_Rect& r : set.rects) sink = sink + r.width();
  }
  for (const gx::SPX_Frame& frame : spx.frames) {
    for (const gx::SPX_Element* e : frame.elements) {
      // The cast gives null for an element of another kind, which then adds 0 instead of being
      // read as a tile.
      auto* tile = dynamic_cast<const gx::SPX_TileElement*>(e);
      sink = sink + (tile ? tile->x + tile->tileIndex : 0);
    }
    for (const gx::SPX_Rect& r : frame.collisions) sink = sink + r.height();
  }
  for (const gx::SPX_Action& action : spx.actions) {
    // Looks each action up again by its own name, so the search runs on names taken from the
    // input. Passing c_str() means a name holding a zero byte is searched only up to that byte.
    sink = sink + spx.getActionIndex(action.name.c_str()) + action.frameRefs.size();
    for (const auto& point : action.namedPoints) sink = sink + point.second.first;
  }
  return 0;
}
