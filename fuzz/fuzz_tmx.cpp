// Feeds arbitrary bytes as TMX map text to the map reader, then reads every
// layer's cells the way the layer nodes do (tileset choice, the cells, the tile
// rectangle of every gid), so a short or missing cell array shows.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "actions/tilemaps/TMXXMLParser.h"
#include "base/AutoreleasePool.h"

namespace {

// Cells walked per layer: the reader allows 16M, and walking them all would
// spend the run on a loop of ours. Past this the last cell is still read, so a
// short cell array shows.
constexpr int64_t kFuzzTmxWalkedCells = 1 << 16;

void readLayerAsNodesDo(gx::TMXLayerInfo* layer, const gx::Vector<gx::TMXTilesetInfo*>& tilesets) {
  if (!layer || !layer->tiles_) return;
  const int columns = layer->columnCount();
  const int rows = layer->rowCount();
  const int64_t cells = static_cast<int64_t>(rows) * columns;
  volatile uint64_t sink = 0;
  if (cells > 0) sink = sink + layer->tiles_[cells - 1];
  const int64_t walked = cells < kFuzzTmxWalkedCells ? cells : kFuzzTmxWalkedCells;
  for (int64_t at = 0; at < walked; ++at) {
    const uint32_t cell = layer->tiles_[at];
    sink = sink + cell;
    if (cell == 0) continue;
    for (gx::TMXTilesetInfo* tileset : tilesets) {
      if (!tileset || (cell & gx::kTMXFlippedMask) < tileset->firstGid_) continue;
      tileset->imageSize_ = gx::Size(64, 64);
      const gx::Rect rect = tileset->getRectForGID(cell);
      sink = sink + static_cast<uint64_t>(rect.origin.x != rect.origin.x);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (gx::TMXMapInfo* info = gx::TMXMapInfo::createWithXML(text, "")) {
    for (gx::TMXLayerInfo* layer : info->getLayers()) readLayerAsNodesDo(layer, info->getTilesets());
    for (gx::TMXObjectGroup* group : info->getObjectGroups()) {
      volatile size_t sink = group->getObjects().size() + group->getObject("a").size();
      (void)sink;
    }
  }
  gx::PoolManager::getInstance()->getCurrentPool()->clear();
  return 0;
}
