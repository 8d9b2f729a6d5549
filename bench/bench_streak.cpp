// 1,000 motion streaks (fade 0.5 s at 60 frames a second: 32 points each),
// every one moving every frame, stepped with update in fast mode (only the
// newest point's strip edges are computed) and in full mode (the whole strip
// every frame). The paths are full before timing starts, so each frame one
// point dies and one comes in.
#include <benchmark/benchmark.h>

#include <cmath>
#include <type_traits>
#include <vector>

#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/RenderBackend.h"
#include "renderer/GLApi.h"
#include "renderer/GLFunctions.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/QuadCommand.h"
#include "renderer/Renderer.h"
#include "renderer/RendererBackend.h"
#include "renderer/Texture2D.h"
#include "scene/Camera.h"
#include "scene/MotionStreak.h"
#include "support/NullGL.h"
#include "support/TestGLView.h"

namespace {

using namespace gx;

constexpr int kStreakBenchCount = 1000;
constexpr float kStreakBenchStep = 1.0f / 60;


using StreakBenchNullGL = gx::test::NullGL;

// A director over the null GL and the streaks, each on its own wavy path.
class StreakBenchWorld {
 public:
  explicit StreakBenchWorld(bool fast) : view_(Size(960, 640)) {
    setRenderBackendFactory(createRendererBackend);
    director_ = Director::getInstance();
    director_->setOpenGLView(&view_);

    std::vector<unsigned char> white(8 * 8 * 4, 255);
    texture_ = new Texture2D();
    texture_->initWithData(white.data(), static_cast<ssize_t>(white.size()), PixelFormat::RGBA8888, 8, 8, Size(8, 8));
    for (int i = 0; i < kStreakBenchCount; ++i) {
      MotionStreak* streak = MotionStreak::create(0.5f, 1, 8, Color3B::WHITE, texture_);
      streak->setFastMode(fast);
      streak->retain();
      streaks_.push_back(streak);
    }
    // Fill every path before timing.
    for (int i = 0; i < 40; ++i) frame();
  }
  ~StreakBenchWorld() {
    for (MotionStreak* streak : streaks_) streak->release();
    texture_->release();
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
  StreakBenchWorld(const StreakBenchWorld&) = delete;
  StreakBenchWorld& operator=(const StreakBenchWorld&) = delete;

  void frame() {
    ++frame_;
    for (size_t i = 0; i < streaks_.size(); ++i) {
      const float t = static_cast<float>(frame_) * 0.2f + static_cast<float>(i);
      streaks_[i]->setPosition(static_cast<float>(frame_) * 4.0f, 20.0f * std::sin(t));
      streaks_[i]->update(kStreakBenchStep);
    }
  }
  unsigned points() const { return streaks_.front()->getPointCount(); }

 private:
  StreakBenchNullGL gl_;
  testing::TestGLView view_;
  Director* director_ = nullptr;
  Texture2D* texture_ = nullptr;
  std::vector<MotionStreak*> streaks_;
  int frame_ = 0;
};

void runStreakBench(benchmark::State& state, bool fast) {
  StreakBenchWorld world(fast);
  for (auto _ : state) world.frame();
  state.counters["points"] = world.points();
  state.counters["per_streak"] = benchmark::Counter(
      kStreakBenchCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_StreaksFastMode(benchmark::State& state) { runStreakBench(state, true); }
void BM_StreaksFullMode(benchmark::State& state) { runStreakBench(state, false); }
BENCHMARK(BM_StreaksFastMode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StreaksFullMode)->Unit(benchmark::kMicrosecond);

}  // namespace
