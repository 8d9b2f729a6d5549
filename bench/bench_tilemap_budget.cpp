// A whole fast map's first frame on the real GL (Mesa llvmpipe) in a 1280 x 720
// view: 64 full layers of 512 x 512 one-pixel tiles (a 96 KB file holding all
// the cells the map budget admits, each layer shown whole by the view), read,
// built and drawn; against the map of one such layer. Each with the peak
// resident memory its frame adds, measured from after the map text is made.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actions/tilemaps/FastTMXLayer.h"
#include "actions/tilemaps/FastTMXTiledMap.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "renderer/GLFunctions.h"
#include "renderer/Renderer.h"
#include "support/MemoryProbe.h"
#include "HeadlessBenchScene.h"
#include "TilemapBenchText.h"

namespace {

using namespace gx;

// `layers` layers of side x side cells of 1 x 1 pixel tiles, all holding gid 1.
std::string budgetBenchMapText(int layers, int side) {
  const std::string n = std::to_string(side);
  const std::string data = tilemapBenchBase64(std::vector<uint32_t>(static_cast<size_t>(side) * side, 1u));
  std::string text = "<map version=\"1.0\" orientation=\"orthogonal\" width=\"" + n + "\" height=\"" + n +
                     "\" tilewidth=\"1\" tileheight=\"1\"><tileset firstgid=\"1\" name=\"t\" tilewidth=\"1\" "
                     "tileheight=\"1\"><image source=\"tiles.png\"/></tileset>";
  for (int i = 0; i < layers; ++i) {
    text += "<layer name=\"l" + std::to_string(i) + "\" width=\"" + n + "\" height=\"" + n +
            "\"><data encoding=\"base64\" compression=\"zlib\">" + data + "</data></layer>";
  }
  return text + "</map>";
}

// Read, build and draw the map as the first frame does, then render and finish.
void budgetBenchFirstFrame(benchmark::State& state, int layers) {
  HeadlessBenchScene scene(Size(1280, 720));
  if (!scene.ok(state)) return;
  const std::string text = budgetBenchMapText(layers, 512);
  Renderer* renderer = Director::getInstance()->getRenderer();
  size_t quads = 0, built = 0;
  int64_t growth = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PoolManager::getInstance()->getCurrentPool()->clear();
    const int64_t start = gxtest::residentBytes();
    gxtest::resetPeakResident();
    state.ResumeTiming();
    experimental::TMXTiledMap* map = experimental::TMXTiledMap::createWithXML(text, tilemapBenchFolder());
    if (!map) {
      state.SkipWithError("the map could not be built");
      break;
    }
    quads = 0;
    built = map->getChildrenCount();
    for (Node* child : map->getChildren()) {
      auto* layer = static_cast<experimental::TMXLayer*>(child);
      layer->draw(renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
      quads += layer->getQuads().size();
    }
    renderer->render();
    glFinish();
    state.PauseTiming();
    growth = std::max(growth, gxtest::peakResidentBytes() - start);
    renderer->clean();
    PoolManager::getInstance()->getCurrentPool()->clear();
    state.ResumeTiming();
  }
  state.counters["file_KB"] = static_cast<double>(text.size()) / 1024.0;
  state.counters["layers_built"] = static_cast<double>(built);
  state.counters["quads"] = static_cast<double>(quads);
  state.counters["peak_growth_MB"] = static_cast<double>(growth) / (1 << 20);
}

void BM_TMX64FullLayersFirstFrame1280x720(benchmark::State& state) { budgetBenchFirstFrame(state, 64); }
// One such layer: the map of the work a kept layer takes.
void BM_TMXBaselineOneFullLayerFirstFrame1280x720(benchmark::State& state) { budgetBenchFirstFrame(state, 1); }

BENCHMARK(BM_TMX64FullLayersFirstFrame1280x720)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_TMXBaselineOneFullLayerFirstFrame1280x720)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
