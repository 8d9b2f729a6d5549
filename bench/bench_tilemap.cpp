// TMX maps.
// Reading: a 256 x 256 base64-zlib map through the map reader, against the same
// text parsed by tinyxml2 with its data decoded and inflated by hand.
// Set-up: the quads of a full 128 x 128 layer (16,384 cells) built by the
// layer's set-up, against a plain loop writing the same quads into an atlas.
// Fast layer: a 256 x 256 layer of 32-point tiles panned one point a frame in a
// 960 x 640 view (culling and index upload), against a plain loop writing the
// same six indices for each cell of the same visible rectangle; a still frame;
// the rebuild after one cell edit.
// Sparse: the first draw of a 4096 x 4096 fast layer holding two tiles, against
// the same two tiles in a 2 x 2 layer; with the time to read the map and build
// both kinds of layer, and the peak resident memory.
// Full: the first frame (read, build, first draw) of the fast map of one
// 4096 x 4096 layer of the same tile (an 87 KB file), against a 2 x 2 layer of
// it; and 32 such layers in one file (2.7 MB), refused by the map cell budget,
// against the one-layer map read alone. Each with its peak resident memory,
// counted from the end of its set-up (the world and the map text).
#include <benchmark/benchmark.h>
#include <tinyxml2.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "actions/tilemaps/FastTMXLayer.h"
#include "actions/tilemaps/FastTMXTiledMap.h"
#include "actions/tilemaps/TMXLayer.h"
#include "actions/tilemaps/TMXTiledMap.h"
#include "actions/tilemaps/TMXXMLParser.h"
#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/Base64.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "base/RenderBackend.h"
#include "platform/ZipUtils.h"
#include "renderer/GLApi.h"
#include "renderer/GLFunctions.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/QuadCommand.h"
#include "renderer/Renderer.h"
#include "renderer/RendererBackend.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureAtlas.h"
#include "renderer/TextureCache.h"
#include "scene/Camera.h"
#include "support/MemoryProbe.h"
#include "support/NullGL.h"
#include "support/TestGLView.h"
#include "TilemapBenchText.h"

namespace {

using namespace gx;

// ---- reading ----

const std::string& tilemapBenchMapText() {
  static const std::string text = [] {
    // Gids 1 to 97 from a fixed generator, some flipped: a map that compresses like drawn ones do not.
    std::vector<uint32_t> cells(256 * 256);
    uint32_t state = 12345;
    for (uint32_t& cell : cells) {
      state = state * 1103515245u + 12345u;
      cell = 1 + (state >> 16) % 97;
      if ((state >> 8) % 8 == 0) cell |= 0x80000000u;
    }
    return std::string("<?xml version=\"1.0\"?>\n<map version=\"1.0\" orientation=\"orthogonal\" width=\"256\" "
                       "height=\"256\" tilewidth=\"4\" tileheight=\"4\">\n <tileset firstgid=\"1\" name=\"t\" "
                       "tilewidth=\"4\" tileheight=\"4\"><image source=\"tiles.png\"/></tileset>\n <layer "
                       "name=\"l\" width=\"256\" height=\"256\"><data encoding=\"base64\" compression=\"zlib\">\n") +
           tilemapBenchBase64(cells) + "\n</data></layer>\n</map>\n";
  }();
  return text;
}

void BM_TMXReadBase64ZlibMap(benchmark::State& state) {
  const std::string& text = tilemapBenchMapText();
  for (auto _ : state) {
    TMXMapInfo* info = TMXMapInfo::createWithXML(text, "");
    benchmark::DoNotOptimize(info->getLayers().at(0)->tiles_[65535]);
    PoolManager::getInstance()->getCurrentPool()->clear();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_TMXReadBaselineTinyxmlDecodeInflate(benchmark::State& state) {
  const std::string& text = tilemapBenchMapText();
  for (auto _ : state) {
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    document.Parse(text.data(), text.size());
    const char* data = document.RootElement()->FirstChildElement("layer")->FirstChildElement("data")->GetText();
    unsigned char* decoded = nullptr;
    const int length =
        base64DecodeToBuffer(reinterpret_cast<const unsigned char*>(data), unsigned(std::strlen(data)), &decoded);
    unsigned char* cells = nullptr;
    ZipUtils::inflateMemoryWithHint(decoded, length, &cells, 256 * 256 * 4);
    benchmark::DoNotOptimize(cells[65535 * 4]);
    std::free(decoded);
    std::free(cells);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

BENCHMARK(BM_TMXReadBase64ZlibMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TMXReadBaselineTinyxmlDecodeInflate)->Unit(benchmark::kMillisecond);

// ---- set-up ----

using TilemapBenchNullGL = gx::test::NullGL;

constexpr int kTilemapBenchSide = 128;

// A director on the real renderer over the null GL and the description of one
// full 128 x 128 layer over the fixture tileset.
class TilemapBenchWorld {
 public:
  TilemapBenchWorld() : view_(Size(960, 640)) {
    setRenderBackendFactory(createRendererBackend);
    director_ = Director::getInstance();
    director_->setOpenGLView(&view_);
    Configuration::GPUFacts facts;  // a texture size limit for the null GL
    facts.maxTextureSize = 4096;
    Configuration::getInstance()->gatherGPUInfo(facts);
    std::string layer = "<layer name=\"l\" width=\"128\" height=\"128\"><data encoding=\"csv\">";
    for (int i = 0; i < kTilemapBenchSide * kTilemapBenchSide; ++i)
      layer += (i ? "," : "") + std::to_string(1 + i % 4);
    layer += "</data></layer>";
    const std::string text = std::string("<map orientation=\"orthogonal\" width=\"128\" height=\"128\" tilewidth=\"4\" "
                                         "tileheight=\"4\"><tileset firstgid=\"1\" name=\"t\" tilewidth=\"4\" "
                                         "tileheight=\"4\"><image source=\"tiles.png\"/></tileset>") +
                             layer + "</map>";
    info_ = TMXMapInfo::createWithXML(text, tilemapBenchFolder());
    if (!info_ || info_->getLayers().empty() || !info_->getLayers().at(0)->tiles_) {
      info_ = nullptr;
      return;
    }
    info_->retain();
    cells_.assign(info_->getLayers().at(0)->tiles_,
                  info_->getLayers().at(0)->tiles_ + kTilemapBenchSide * kTilemapBenchSide);
    texture_ = director_->getTextureCache()->addImage(TOLVIK_TMX_TILESET);
  }
  ~TilemapBenchWorld() {
    if (info_) info_->release();
    director_->getRenderer()->clean();
    Camera::setVisitingCamera(nullptr);
    PoolManager::getInstance()->getCurrentPool()->clear();
    if (Director* d = Director::peekInstance()) d->release();
    setRenderBackendFactory(nullptr);
    AsyncTaskPool::destroyInstance();
    GLProgramStateCache::destroyInstance();
    PoolManager::destroyInstance();
    GLProgramCache::destroyInstance();
    QuadCommand::releaseSharedIndices();
  }

  // A layer not yet set up, owning a fresh copy of the cells.
  TMXLayer* freshLayer() {
    TMXLayerInfo* layerInfo = info_->getLayers().at(0);
    auto* cells = static_cast<uint32_t*>(std::malloc(cells_.size() * 4));
    std::memcpy(cells, cells_.data(), cells_.size() * 4);
    uint32_t* kept = layerInfo->tiles_;
    layerInfo->tiles_ = cells;
    TMXLayer* layer = TMXLayer::create(info_->getTilesets().at(0), layerInfo, info_);
    layerInfo->tiles_ = kept;
    layer->retain();
    return layer;
  }

  bool ready() const { return info_ && texture_; }
  TMXMapInfo* info() const { return info_; }
  Texture2D* texture() const { return texture_; }
  const std::vector<uint32_t>& cells() const { return cells_; }

 private:
  TilemapBenchNullGL gl_;
  testing::TestGLView view_;
  Director* director_ = nullptr;
  TMXMapInfo* info_ = nullptr;
  Texture2D* texture_ = nullptr;
  std::vector<uint32_t> cells_;
};

void BM_TMXSetupTiles(benchmark::State& state) {
  TilemapBenchWorld world;
  if (!world.ready()) {
    state.SkipWithError("the map or its tileset texture could not be made");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    TMXLayer* layer = world.freshLayer();
    state.ResumeTiming();
    layer->setupTiles();
    benchmark::DoNotOptimize(layer->getTextureAtlas()->getQuads());
    state.PauseTiming();
    layer->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
    state.ResumeTiming();
  }
  state.counters["quads"] = kTilemapBenchSide * kTilemapBenchSide;
}

// The same quads (position, tile rectangle, white at full opacity) written straight.
void BM_TMXSetupBaselineAtlasLoop(benchmark::State& state) {
  TilemapBenchWorld world;
  if (!world.ready()) {
    state.SkipWithError("the map or its tileset texture could not be made");
    return;
  }
  TMXTilesetInfo* tileset = world.info()->getTilesets().at(0);
  tileset->imageSize_ = world.texture()->getContentSizeInPixels();
  const float texW = static_cast<float>(world.texture()->getPixelsWide());
  const float texH = static_cast<float>(world.texture()->getPixelsHigh());
  for (auto _ : state) {
    state.PauseTiming();
    auto* atlas = new TextureAtlas();
    atlas->initWithTexture(world.texture(), kTilemapBenchSide * kTilemapBenchSide);
    state.ResumeTiming();
    const std::vector<uint32_t>& cells = world.cells();
    ssize_t index = 0;
    for (int row = 0; row < kTilemapBenchSide; ++row) {
      for (int column = 0; column < kTilemapBenchSide; ++column) {
        const uint32_t gid = cells[size_t(row * kTilemapBenchSide + column)];
        const Rect rect = tileset->getRectForGID(gid);
        const float x = column * 4.0f, y = (kTilemapBenchSide - row - 1) * 4.0f;
        TexturedQuad quad;
        const Color4B white(255, 255, 255, 255);
        const float l = rect.origin.x / texW, r = (rect.origin.x + rect.size.width) / texW;
        const float t = rect.origin.y / texH, b = (rect.origin.y + rect.size.height) / texH;
        quad.bl = {Vec3(x, y, 0), white, {l, b}};
        quad.br = {Vec3(x + rect.size.width, y, 0), white, {r, b}};
        quad.tl = {Vec3(x, y + rect.size.height, 0), white, {l, t}};
        quad.tr = {Vec3(x + rect.size.width, y + rect.size.height, 0), white, {r, t}};
        atlas->updateQuad(&quad, index++);
      }
    }
    benchmark::DoNotOptimize(atlas->getQuads());
    state.PauseTiming();
    atlas->release();
    state.ResumeTiming();
  }
  state.counters["quads"] = kTilemapBenchSide * kTilemapBenchSide;
}

BENCHMARK(BM_TMXSetupTiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TMXSetupBaselineAtlasLoop)->Unit(benchmark::kMillisecond);

// ---- fast layer ----

constexpr int kFastBenchSide = 256;
constexpr float kFastBenchTile = 32;

// A full 256 x 256 fast layer of 32-point tiles over the fixture tileset, first
// drawn once so quads and buffers exist.
class FastTilemapBench {
 public:
  FastTilemapBench() {
    if (!world_.ready()) return;
    Configuration::GPUFacts facts;
    facts.maxTextureSize = 4096;
    facts.hasExtensions = true;
    facts.extensions = "GL_OES_element_index_uint";
    Configuration::getInstance()->gatherGPUInfo(facts);
    std::string layer = "<layer name=\"l\" width=\"256\" height=\"256\"><data encoding=\"csv\">";
    for (int i = 0; i < kFastBenchSide * kFastBenchSide; ++i) layer += (i ? "," : "") + std::to_string(1 + i % 4);
    layer += "</data></layer>";
    const std::string text = std::string("<map orientation=\"orthogonal\" width=\"256\" height=\"256\" "
                                         "tilewidth=\"32\" tileheight=\"32\"><tileset firstgid=\"1\" name=\"t\" "
                                         "tilewidth=\"4\" tileheight=\"4\"><image source=\"tiles.png\"/>"
                                         "</tileset>") +
                             layer + "</map>";
    map_ = experimental::TMXTiledMap::createWithXML(text, tilemapBenchFolder());
    if (!map_) return;
    map_->retain();
    layer_ = map_->getLayer("l");
    if (layer_) draw(0, Node::FLAGS_TRANSFORM_DIRTY);
  }
  ~FastTilemapBench() {
    if (map_) map_->release();
    Director::getInstance()->getRenderer()->clean();
  }
  bool ready() const { return layer_ != nullptr; }
  experimental::TMXLayer* layer() const { return layer_; }

  // The layer drawn moved `pan` points to the left. The queued commands are
  // dropped every 64 frames so emptying the renderer stays out of the figure.
  void draw(float pan, uint32_t flags) {
    Mat4 transform = Mat4::IDENTITY;
    transform.m[12] = -pan;
    Renderer* renderer = Director::getInstance()->getRenderer();
    layer_->draw(renderer, transform, flags);
    if (++frames_ % 64 == 0) renderer->clean();
  }

 private:
  TilemapBenchWorld world_;
  experimental::TMXTiledMap* map_ = nullptr;
  experimental::TMXLayer* layer_ = nullptr;
  int64_t frames_ = 0;
};

// The pan wraps before the view leaves the layer.
float fastBenchPan(int64_t frame) {
  return static_cast<float>(frame % int64_t(kFastBenchSide * kFastBenchTile - 960));
}

void BM_FastTMXPanCullUpload(benchmark::State& state) {
  FastTilemapBench bench;
  if (!bench.ready()) {
    state.SkipWithError("the fast layer could not be made");
    return;
  }
  int64_t frame = 0;
  for (auto _ : state) bench.draw(fastBenchPan(++frame), Node::FLAGS_TRANSFORM_DIRTY);
  state.counters["culls"] = bench.layer()->getCullCount();
}

// The visible rectangle of the same pan, its cells' six indices written into a vector.
void BM_FastTMXPanBaselineIndexLoop(benchmark::State& state) {
  std::vector<uint32_t> cellToQuad(size_t(kFastBenchSide) * kFastBenchSide);
  for (size_t i = 0; i < cellToQuad.size(); ++i) cellToQuad[i] = uint32_t(i);
  std::vector<uint32_t> indices(cellToQuad.size() * 6);
  int64_t frame = 0;
  for (auto _ : state) {
    const float pan = fastBenchPan(++frame);
    const int columnBegin = static_cast<int>(std::floor(pan / kFastBenchTile));
    const int columnEnd = std::min(kFastBenchSide, static_cast<int>(std::ceil((pan + 960) / kFastBenchTile)));
    const int rowBegin = kFastBenchSide - static_cast<int>(std::ceil(640 / kFastBenchTile));
    size_t n = 0;
    for (int row = rowBegin; row < kFastBenchSide; ++row) {
      for (int column = columnBegin; column < columnEnd; ++column) {
        const uint32_t v = cellToQuad[size_t(row) * kFastBenchSide + column] * 4;
        uint32_t* out = &indices[n * 6];
        out[0] = v; out[1] = v + 1; out[2] = v + 2; out[3] = v + 3; out[4] = v + 2; out[5] = v + 1;
        ++n;
      }
    }
    benchmark::DoNotOptimize(indices.data());
    benchmark::ClobberMemory();
  }
}

void BM_FastTMXStillFrame(benchmark::State& state) {
  FastTilemapBench bench;
  if (!bench.ready()) {
    state.SkipWithError("the fast layer could not be made");
    return;
  }
  for (auto _ : state) bench.draw(0, 0);
  state.counters["culls"] = bench.layer()->getCullCount();
}

void BM_FastTMXRebuildAfterSetTileGID(benchmark::State& state) {
  FastTilemapBench bench;
  if (!bench.ready()) {
    state.SkipWithError("the fast layer could not be made");
    return;
  }
  uint32_t gid = 1;
  for (auto _ : state) {
    gid = gid == 1 ? 2 : 1;
    bench.layer()->setTileGID(gid, Vec2(5, 250));
    bench.draw(0, 0);
  }
  state.counters["rebuilds"] = bench.layer()->getQuadBuildCount();
}

BENCHMARK(BM_FastTMXPanCullUpload)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FastTMXPanBaselineIndexLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FastTMXStillFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FastTMXRebuildAfterSetTileGID)->Unit(benchmark::kMicrosecond);

// ---- a large layer holding two tiles ----

// A map whose one layer is side x side cells with tiles in its first two cells
// (the rest of the csv block is empty), as a 370-byte file states it.
std::string sparseBenchMapText(int side) {
  const std::string n = std::to_string(side);
  return "<map orientation=\"orthogonal\" width=\"" + n + "\" height=\"" + n +
         "\" tilewidth=\"4\" tileheight=\"4\"><tileset firstgid=\"1\" name=\"t\" tilewidth=\"4\" "
         "tileheight=\"4\"><image source=\"tiles.png\"/></tileset><layer name=\"l\" width=\"" + n +
         "\" height=\"" + n + "\"><data encoding=\"csv\">1,2</data></layer></map>";
}

// The peak resident memory from the end of a bench's set-up on: made once the
// world and the map text exist, so what building them held is not counted.
class TilemapBenchPeak {
 public:
  TilemapBenchPeak() : start_(gxtest::residentBytes()) { gxtest::resetPeakResident(); }
  // The peak (peak_MB) and how far it rose over the memory held at the start (peak_growth_MB).
  void report(benchmark::State& state) const {
    const int64_t peak = gxtest::peakResidentBytes();
    state.counters["peak_MB"] = static_cast<double>(peak) / (1 << 20);
    state.counters["peak_growth_MB"] = static_cast<double>(peak - start_) / (1 << 20);
  }

 private:
  int64_t start_;
};

// The layer's first draw, timed; then, untimed, its quad count is taken and the
// frame's commands and autoreleased objects are dropped.
size_t timedFirstDraw(benchmark::State& state, experimental::TMXLayer* layer) {
  layer->draw(Director::getInstance()->getRenderer(), Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
  state.PauseTiming();
  const size_t quads = layer->getQuads().size();
  Director::getInstance()->getRenderer()->clean();
  PoolManager::getInstance()->getCurrentPool()->clear();
  state.ResumeTiming();
  return quads;
}

// The fast layer's first draw, timed; reading the map and building both kinds of
// layer around it are counted apart (load_ms).
void sparseBenchLoadAndDraw(benchmark::State& state, int side) {
  TilemapBenchWorld world;
  if (!world.ready()) {
    state.SkipWithError("the tileset texture could not be made");
    return;
  }
  const std::string text = sparseBenchMapText(side);
  const TilemapBenchPeak peak;
  size_t quads = 0;
  double loadMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto start = std::chrono::steady_clock::now();
    TMXTiledMap* classic = TMXTiledMap::createWithXML(text, tilemapBenchFolder());
    experimental::TMXTiledMap* fast = experimental::TMXTiledMap::createWithXML(text, tilemapBenchFolder());
    experimental::TMXLayer* layer = fast ? fast->getLayer("l") : nullptr;
    loadMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!classic || !layer) {
      state.SkipWithError("the map could not be built");
      break;
    }
    state.ResumeTiming();
    quads = timedFirstDraw(state, layer);
  }
  state.counters["quads"] = static_cast<double>(quads);
  state.counters["load_ms"] = state.iterations() ? loadMs / static_cast<double>(state.iterations()) : 0;
  peak.report(state);
}

void BM_TMXSparse4096TwoTilesLoadAndFirstDraw(benchmark::State& state) { sparseBenchLoadAndDraw(state, 4096); }
// The same two tiles in a 2 x 2 layer: the work the tiles themselves take.
void BM_TMXSparseBaselineSameTilesIn2x2(benchmark::State& state) { sparseBenchLoadAndDraw(state, 2); }

BENCHMARK(BM_TMXSparse4096TwoTilesLoadAndFirstDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TMXSparseBaselineSameTilesIn2x2)->Unit(benchmark::kMillisecond);

// ---- full layers ----

// A map of `layers` layers of side x side cells that all hold gid 1, zlib-packed.
std::string fullBenchMapText(int side, int layers) {
  const std::string n = std::to_string(side);
  const std::string data = tilemapBenchBase64(std::vector<uint32_t>(static_cast<size_t>(side) * side, 1u));
  std::string text = "<map orientation=\"orthogonal\" width=\"" + n + "\" height=\"" + n +
                     "\" tilewidth=\"4\" tileheight=\"4\"><tileset firstgid=\"1\" name=\"t\" tilewidth=\"4\" "
                     "tileheight=\"4\"><image source=\"tiles.png\"/></tileset>";
  for (int i = 0; i < layers; ++i) {
    text += "<layer name=\"l" + std::to_string(i) + "\" width=\"" + n + "\" height=\"" + n +
            "\"><data encoding=\"base64\" compression=\"zlib\">" + data + "</data></layer>";
  }
  return text + "</map>";
}

// The fast map's first frame: reading the map, building its layer and the first draw.
void fullBenchFirstFrame(benchmark::State& state, int side) {
  TilemapBenchWorld world;
  if (!world.ready()) {
    state.SkipWithError("the tileset texture could not be made");
    return;
  }
  const std::string text = fullBenchMapText(side, 1);
  const TilemapBenchPeak peak;
  size_t quads = 0;
  for (auto _ : state) {
    experimental::TMXTiledMap* fast = experimental::TMXTiledMap::createWithXML(text, tilemapBenchFolder());
    experimental::TMXLayer* layer = fast ? fast->getLayer("l0") : nullptr;
    if (!layer) {
      state.SkipWithError("the map could not be built");
      break;
    }
    quads = timedFirstDraw(state, layer);
  }
  state.counters["file_KB"] = static_cast<double>(text.size()) / 1024.0;
  state.counters["quads"] = static_cast<double>(quads);
  peak.report(state);
}

void BM_TMXFull4096FastFirstFrame(benchmark::State& state) { fullBenchFirstFrame(state, 4096); }
// The same tile in a 2 x 2 layer.
void BM_TMXFullBaseline2x2FastFirstFrame(benchmark::State& state) { fullBenchFirstFrame(state, 2); }

// Reading a map of `layers` full layers into its description alone.
void fullBenchMapInfo(benchmark::State& state, int layers) {
  const std::string text = fullBenchMapText(4096, layers);
  const TilemapBenchPeak peak;
  bool read = false;
  for (auto _ : state) {
    read = TMXMapInfo::createWithXML(text, tilemapBenchFolder()) != nullptr;
    PoolManager::getInstance()->getCurrentPool()->clear();
  }
  state.counters["file_KB"] = static_cast<double>(text.size()) / 1024.0;
  state.counters["read"] = read ? 1 : 0;
  peak.report(state);
}

void BM_TMXFull32LayersRefusedByTheCellBudget(benchmark::State& state) { fullBenchMapInfo(state, 32); }
// One full layer, read.
void BM_TMXFullBaselineOneLayerRead(benchmark::State& state) { fullBenchMapInfo(state, 1); }

BENCHMARK(BM_TMXFull4096FastFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TMXFullBaseline2x2FastFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TMXFull32LayersRefusedByTheCellBudget)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TMXFullBaselineOneLayerRead)->Unit(benchmark::kMillisecond);

}  // namespace
