// Feeds arbitrary bytes as TMX map text to the map reader, then reads every
// layer's cells the way the layer nodes do (tileset choice, every cell, the
// tile rectangle of every gid), so a short or missing cell array shows.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "actions/tilemaps/TMXXMLParser.h"
#include "base/AutoreleasePool.h"

namespace {

std::string g_tmxSeedFolder;
std::vector<std::string> g_tmxArgs;
std::vector<char*> g_tmxArgv;

void removeTmxSeeds() {
  std::error_code ignored;
  if (!g_tmxSeedFolder.empty()) std::filesystem::remove_all(g_tmxSeedFolder, ignored);
}

void readLayerAsNodesDo(gx::TMXLayerInfo* layer, const gx::Vector<gx::TMXTilesetInfo*>& tilesets) {
  if (!layer || !layer->tiles_) return;
  const int columns = layer->columnCount();
  const int rows = layer->rowCount();
  volatile uint64_t sink = 0;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const uint32_t cell = layer->tiles_[row * columns + column];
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
}

}  // namespace

// Without a corpus folder of its own, the run starts from a temporary copy of
// the seeds tools/tmxwriter writes (the source tree is never written to).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  bool hasCorpus = false;
  for (int i = 1; i < *argc; ++i) hasCorpus = hasCorpus || (*argv)[i][0] != '-';
  if (hasCorpus) return 0;
  char folder[] = "/tmp/fuzz_tmx_seeds_XXXXXX";
  if (!mkdtemp(folder)) return 0;
  g_tmxSeedFolder = folder;
  std::atexit(removeTmxSeeds);
  std::error_code ignored;
  std::filesystem::copy(TOLVIK_TMX_CORPUS, folder, ignored);
  for (int i = 0; i < *argc; ++i) g_tmxArgs.emplace_back((*argv)[i]);
  g_tmxArgs.emplace_back(folder);
  for (std::string& arg : g_tmxArgs) g_tmxArgv.push_back(&arg[0]);
  g_tmxArgv.push_back(nullptr);
  *argc = static_cast<int>(g_tmxArgs.size());
  *argv = g_tmxArgv.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (gx::TMXMapInfo* info = gx::TMXMapInfo::createWithXML(text, g_tmxSeedFolder)) {
    for (gx::TMXLayerInfo* layer : info->getLayers()) readLayerAsNodesDo(layer, info->getTilesets());
    for (gx::TMXObjectGroup* group : info->getObjectGroups()) {
      volatile size_t sink = group->getObjects().size() + group->getObject("a").size();
      (void)sink;
    }
  }
  gx::PoolManager::getInstance()->getCurrentPool()->clear();
  return 0;
}
