// The frame-time spike when asynchronously loaded textures arrive: the texture
// cache uploads every decoded picture in one per-frame drain. A frame here is the
// scheduler's update plus drawing the cached textures and waiting for the GPU
// (Mesa llvmpipe). Reported: the worst frame while 50 loads arrive, as a ratio to
// a frame in which none arrives.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "base/AutoreleasePool.h"
#include "base/Configuration.h"
#include "base/Scheduler.h"
#include "platform/FileUtils.h"
#include "platform/host/FileUtilsLinux.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLStateCache.h"
#include "renderer/RenderState.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "renderer/ImageFixtures.h"
#include "support/HeadlessGL.h"
#include "support/TempDir.h"

namespace {

constexpr int kArrivals = 50;
constexpr int kSide = 256;

using Clock = std::chrono::steady_clock;

struct World {
  gx::test::HeadlessGL context{256, 256};
  gx::test::TempDir bundle;
  gx::Scheduler* scheduler = nullptr;
  std::vector<std::string> names;

  World() {
    gx::Configuration::getInstance()->gatherGPUInfo();
    gx::GL::invalidateStateCache();
    gx::RenderState::initialize();
    gx::FileUtilsLinux::setDefaultBundle(bundle.path(), "com.tolvik.bench");
    gx::test::Bytes pixels;
    for (int i = 0; i < kSide * kSide; ++i) pixels.insert(pixels.end(), {uint8_t(i), uint8_t(i >> 8), 90, 255});
    const gx::test::Bytes png = gx::test::encodePNG(kSide, kSide, 6, 8, pixels);
    for (int i = 0; i < kArrivals; ++i) {
      names.push_back("t" + std::to_string(i) + ".png");
      bundle.write(names.back(), std::string(png.begin(), png.end()));
    }
    scheduler = new gx::Scheduler();
    gx::GLProgramCache::getInstance();
  }
  ~World() {
    scheduler->release();
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
    gx::GLProgramCache::destroyInstance();
    gx::FileUtils::destroyInstance();
    gx::RenderState::finalize();
  }

  // One frame: the scheduler (with the cache's drain), then every cached texture drawn.
  double frame(gx::TextureCache* cache) {
    const auto start = Clock::now();
    scheduler->update(1.0f / 60);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const std::string& name : names)
      if (gx::Texture2D* t = cache->getTextureForKey(name)) t->drawInRect(gx::Rect(-1, -1, 0.1f, 0.1f));
    glFinish();
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
    return std::chrono::duration<double>(Clock::now() - start).count();
  }
};

void BM_FrameWhen50AsyncTexturesArrive(benchmark::State& state) {
  World world;
  if (!world.context.ok()) {
    state.SkipWithError(world.context.error().c_str());
    return;
  }
  double ratioSum = 0, baselineSum = 0, worstSum = 0;
  for (auto _ : state) {
    auto* cache = new gx::TextureCache(world.scheduler);
    // Baseline: the same frame with all 50 textures already cached and nothing arriving.
    for (const std::string& name : world.names) cache->addImage(name);
    std::vector<double> quiet;
    for (int i = 0; i < 20; ++i) quiet.push_back(world.frame(cache));
    std::sort(quiet.begin(), quiet.end());
    const double baseline = quiet[quiet.size() / 2];
    cache->removeAllTextures();

    for (const std::string& name : world.names) cache->addImageAsync(name, nullptr);
    // Give the loader time to decode everything, so the drain takes all 50 at once.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    double worst = 0;
    while (cache->getAsyncRefCount() > 0) worst = std::max(worst, world.frame(cache));

    state.SetIterationTime(worst);
    ratioSum += worst / baseline;
    baselineSum += baseline;
    worstSum += worst;
    gx::TextureCache::destroyForDirector(cache);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["worst_to_quiet_ratio"] = ratioSum / n;
  state.counters["quiet_frame_ms"] = baselineSum / n * 1e3;
  state.counters["worst_frame_ms"] = worstSum / n * 1e3;
}
BENCHMARK(BM_FrameWhen50AsyncTexturesArrive)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
