// 500 playing SPX sprites, updated on the main-loop clock and drawn each pass on a
// GL table that does nothing, against the floor: the same 1,500 tiles as plain
// engine sprites whose texture rectangles one C++ loop switches at the same
// frame times.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "SpxWriter.h"
#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "base/RenderBackend.h"
#include "base/Scheduler.h"
#include "fx/SPXData.h"
#include "fx/SPXManager.h"
#include "fx/SPXSprite.h"
#include "platform/FileUtils.h"
#include "platform/host/FileUtilsLinux.h"
#include "renderer/GLApi.h"
#include "renderer/GLFunctions.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/ImageFixtures.h"
#include "renderer/QuadCommand.h"
#include "renderer/Renderer.h"
#include "renderer/RendererBackend.h"
#include "scene/Camera.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "support/NullGL.h"
#include "support/TempDir.h"
#include "support/TestGLView.h"

namespace {

using namespace gx;

constexpr int kSpxBenchSprites = 500;
constexpr int kSpxBenchFrames = 8;
constexpr int kSpxBenchTiles = 3;
constexpr uint32_t kSpxBenchDelay = 50;  // ms a frame
constexpr uint32_t kSpxBenchPass = 16;   // ms a main-loop pass


using SpxBenchNullGL = gx::test::NullGL;

// The tile rectangle of tile t in frame f: eight 16 x 16 cells of a 128 x 48 image.
int spxBenchCell(int frame, int tile) { return (frame + tile) % kSpxBenchFrames; }

// 8 frames of 3 tiles, one action "walk" of 50 ms a frame.
std::string spxBenchFile() {
  std::string json = R"({"version": 12, "images": [{"id": 1, "name": "hero.png"}],
      "tileSets": [{"type": 2, "image": 1, "rects": [)";
  for (int c = 0; c < kSpxBenchFrames; ++c) {
    json += (c ? "," : "") + ("[" + std::to_string(c * 16) + ", 0, " + std::to_string(c * 16 + 16) + ", 16]");
  }
  json += R"(]}], "frames": [)";
  for (int f = 0; f < kSpxBenchFrames; ++f) {
    json += f ? "," : "";
    json += R"({"bounds": [-8, -48, 8, 0], "elements": [)";
    for (int t = 0; t < kSpxBenchTiles; ++t) {
      json += (t ? "," : "") + (R"({"set": 0, "tile": )" + std::to_string(spxBenchCell(f, t)) + R"(, "x": -8, "y": )" +
                                std::to_string(-48 + 16 * t) + "}");
    }
    json += "]}";
  }
  json += R"(], "actions": [{"name": "walk", "kind": 1, "refs": [)";
  for (int f = 0; f < kSpxBenchFrames; ++f) {
    json += (f ? "," : "") + ("[" + std::to_string(f) + ", " + std::to_string(kSpxBenchDelay) + "]");
  }
  json += "]}]}";
  std::string bytes, error;
  spxwriter::writeSpxFile(json, bytes, error);
  return bytes;
}

// A running scene on the real renderer over the null GL, a 960 x 640 view, the
// files in a temporary bundle and a main-loop clock of 16 ms a pass.
class SpxBenchWorld {
 public:
  explicit SpxBenchWorld(bool spx) : view_(Size(960, 640)) {
    test::Bytes pixels(128 * 48 * 4, 255);
    bundle_.write("hero.png", [&] {
      test::Bytes png = test::encodePNG(128, 48, 6, 8, pixels);
      return std::string(png.begin(), png.end());
    }());
    bundle_.write("hero.spx", spxBenchFile());
    FileUtilsLinux::setDefaultBundle(bundle_.path(), "com.tolvik.bench");
    setRenderBackendFactory(createRendererBackend);
    Director::setMainLoopTimeSource([this] { return now_; });
    director_ = Director::getInstance();
    director_->setOpenGLView(&view_);
    Configuration::GPUFacts facts;  // the director read the null GL's zeros
    facts.maxTextureSize = 4096;
    facts.maxTextureUnits = 8;
    Configuration::getInstance()->gatherGPUInfo(facts);
    scene_ = Scene::create();
    director_->runWithScene(scene_);

    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, 960), y(0, 640);
    for (int i = 0; i < kSpxBenchSprites; ++i) {
      if (spx) {
        SPX_Sprite* sprite = SPX_Manager::createEmptySprite();
        sprite->setSource("hero.spx", false);
        sprite->setPosition(x(random), y(random));
        scene_->addChild(sprite);
        if (sprite->getSource() != "hero.spx") error_ = "hero.spx did not load";
        continue;
      }
      Node* holder = Node::create();
      holder->setPosition(x(random), y(random));
      for (int t = 0; t < kSpxBenchTiles; ++t) {
        Sprite* tile = Sprite::create("hero.png", cellRect(0, t));
        if (tile == nullptr) {
          error_ = "hero.png did not load";
          return;
        }
        tile->setPosition(0, 40 - 16.0f * t);
        holder->addChild(tile);
        tiles_.push_back(tile);
      }
      scene_->addChild(holder);
    }
    if (!spx) {
      director_->getScheduler()->scheduleKeyForever([this](float) { switchPlainTiles(); }, this, 0, false, "tiles");
    }
    // The first passes settle the scene and build every sprite's first frame.
    frame();
    frame();
  }
  ~SpxBenchWorld() {
    director_->getScheduler()->unscheduleKey("tiles", this);
    director_->getRenderer()->clean();
    Camera::setVisitingCamera(nullptr);
    PoolManager::getInstance()->getCurrentPool()->clear();
    for (auto& entry : SPX_Manager::cache()) delete entry.second;
    SPX_Manager::cache().clear();
    if (Director* d = Director::peekInstance()) d->release();
    Director::setMainLoopTimeSource(nullptr);
    setRenderBackendFactory(nullptr);
    AsyncTaskPool::destroyInstance();
    GLProgramStateCache::destroyInstance();
    PoolManager::destroyInstance();
    GLProgramCache::destroyInstance();
    QuadCommand::releaseSharedIndices();
    FileUtils::destroyInstance();
    FileUtilsLinux::setDefaultBundle("", "");
  }
  SpxBenchWorld(const SpxBenchWorld&) = delete;
  SpxBenchWorld& operator=(const SpxBenchWorld&) = delete;

  // One main-loop pass: updates, visit and render.
  void frame() {
    now_ += kSpxBenchPass;
    director_->mainLoop(kSpxBenchPass / 1000.0f);
  }
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  Renderer* renderer() const { return director_->getRenderer(); }

 private:
  static Rect cellRect(int frame, int tile) { return Rect(16.0f * spxBenchCell(frame, tile), 0, 16, 16); }
  // The floor's update: every tile shows the frame the clock has reached.
  void switchPlainTiles() {
    const int frame = static_cast<int>((now_ / kSpxBenchDelay) % kSpxBenchFrames);
    if (frame == plainFrame_) return;
    plainFrame_ = frame;
    for (size_t i = 0; i < tiles_.size(); ++i) tiles_[i]->setTextureRect(cellRect(frame, static_cast<int>(i % kSpxBenchTiles)));
  }

  SpxBenchNullGL gl_;
  test::TempDir bundle_;
  testing::TestGLView view_;
  Director* director_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<Sprite*> tiles_;
  int plainFrame_ = 0;
  uint32_t now_ = 1000;
  std::string error_;
};

void runSpxSpritesBench(benchmark::State& state, bool spx) {
  SpxBenchWorld world(spx);
  if (!world.ok()) {
    state.SkipWithError(world.error().c_str());
    return;
  }
  for (auto _ : state) world.frame();
  world.renderer()->clearDrawStats();
  world.frame();
  state.counters["draw_calls"] = static_cast<double>(world.renderer()->getDrawnBatches());
  state.counters["per_sprite"] = benchmark::Counter(
      kSpxBenchSprites, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Spx500SpritesUpdateDraw(benchmark::State& state) { runSpxSpritesBench(state, true); }
void BM_Spx500PlainTileSpritesFloor(benchmark::State& state) { runSpxSpritesBench(state, false); }
BENCHMARK(BM_Spx500SpritesUpdateDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Spx500PlainTileSpritesFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
