// The action manager stepping 10k nodes that each run one MoveBy, against two
// plain loops over the same nodes: the floor (read the position, add the frame's
// share of the common delta, set the position) and a hand-written tween that
// keeps what a MoveBy keeps per node (elapsed time, clamped progress, start and
// previous position) and does its arithmetic, without manager or virtual calls.
// And 10k MoveBys on one node.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "actions/ActionManager.h"
#include "actions/ActionProperty.h"
#include "base/AutoreleasePool.h"
#include "scene/Node.h"
#include "support/SceneDoubles.h"
// Grid effects
#include "actions/Grid3DEffects.h"
#include "actions/TiledGridEffects.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/RenderState.h"
#include "scene/GridBase.h"
#include "scene/NodeGrid.h"
#include "HeadlessBenchScene.h"
#include "support/HeadlessGL.h"
#include "support/TestGLView.h"

namespace {

using namespace gx;

constexpr int kActionBenchNodes = 10000;
constexpr float kActionBenchDuration = 1e6f;
constexpr float kActionBenchDt = 1 / 60.0f;

struct ActionBenchNodes {
  ActionBenchNodes() {
    for (int i = 0; i < kActionBenchNodes; ++i) {
      Node* node = Node::create();
      node->retain();
      node->setPosition(static_cast<float>(i), 0);
      nodes.push_back(node);
    }
  }
  ~ActionBenchNodes() {
    for (Node* node : nodes) node->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
  }
  std::vector<Node*> nodes;
};

void BM_ManagerStepsOneMoveByPerNode(benchmark::State& state) {
  gx::testing::DirectorScope director;
  {
    ActionBenchNodes bench;
    auto* manager = new ActionManager();
    for (Node* node : bench.nodes) manager->addAction(MoveBy::create(kActionBenchDuration, Vec2(1e6f, 0)), node, false);
    manager->update(0);
    for (auto _ : state) manager->update(kActionBenchDt);
    benchmark::DoNotOptimize(bench.nodes[0]->getPosition3D());
    state.SetItemsProcessed(state.iterations() * kActionBenchNodes);
    manager->release();
  }
}
BENCHMARK(BM_ManagerStepsOneMoveByPerNode)->Unit(benchmark::kMicrosecond);

void BM_PlainLoopMovesEachNode(benchmark::State& state) {
  gx::testing::DirectorScope director;
  {
    ActionBenchNodes bench;
    const Vec3 delta(1e6f, 0, 0);
    float elapsed = 0;
    for (auto _ : state) {
      elapsed += kActionBenchDt;
      const float share = kActionBenchDt / kActionBenchDuration;
      for (Node* node : bench.nodes) node->setPosition3D(node->getPosition3D() + delta * share);
    }
    benchmark::DoNotOptimize(elapsed);
    benchmark::DoNotOptimize(bench.nodes[0]->getPosition3D());
    state.SetItemsProcessed(state.iterations() * kActionBenchNodes);
  }
}
BENCHMARK(BM_PlainLoopMovesEachNode)->Unit(benchmark::kMicrosecond);

// One node's tween as a plain loop would keep it.
struct PlainTween {
  Node* node;
  Vec3 delta;
  Vec3 start;
  Vec3 previous;
  float elapsed;
  float duration;
  bool firstTick;
  bool done;
};

void BM_PlainLoopTweensEachNode(benchmark::State& state) {
  gx::testing::DirectorScope director;
  {
    ActionBenchNodes bench;
    std::vector<PlainTween> tweens;
    tweens.reserve(bench.nodes.size());
    for (Node* node : bench.nodes) {
      const Vec3 at = node->getPosition3D();
      tweens.push_back({node, Vec3(1e6f, 0, 0), at, at, 0, kActionBenchDuration, true, false});
    }
    auto stepAll = [&tweens](float dt) {
      for (PlainTween& tween : tweens) {
        if (tween.firstTick) {
          tween.firstTick = false;
          tween.elapsed = 0;
        } else {
          tween.elapsed += dt;
        }
        const float progress = tween.elapsed / tween.duration;
        const float high = progress < 1.0f ? progress : 1.0f;
        const float t = high < 0.0f ? 0.0f : high;
        const Vec3 current = tween.node->getPosition3D();
        tween.start = tween.start + (current - tween.previous);
        const Vec3 next = tween.start + tween.delta * t;
        tween.node->setPosition3D(next);
        tween.previous = next;
        tween.done = tween.elapsed >= tween.duration;
      }
    };
    stepAll(0);
    for (auto _ : state) stepAll(kActionBenchDt);
    benchmark::DoNotOptimize(tweens[0].done);
    benchmark::DoNotOptimize(bench.nodes[0]->getPosition3D());
    state.SetItemsProcessed(state.iterations() * kActionBenchNodes);
  }
}
BENCHMARK(BM_PlainLoopTweensEachNode)->Unit(benchmark::kMicrosecond);

void BM_ManagerStepsManyMoveBysOnOneNode(benchmark::State& state) {
  gx::testing::DirectorScope director;
  {
    Node* node = Node::create();
    node->retain();
    auto* manager = new ActionManager();
    for (int i = 0; i < kActionBenchNodes; ++i) {
      manager->addAction(MoveBy::create(kActionBenchDuration, Vec2(1, 0)), node, false);
    }
    manager->update(0);
    for (auto _ : state) manager->update(kActionBenchDt);
    benchmark::DoNotOptimize(node->getPosition3D());
    state.SetItemsProcessed(state.iterations() * kActionBenchNodes);
    manager->release();
    node->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
  }
}
BENCHMARK(BM_ManagerStepsManyMoveBysOnOneNode)->Unit(benchmark::kMicrosecond);

}  // namespace

// ---- grid effects (on llvmpipe: a grid needs its texture) ----
//
// Waves3D updating a 64 x 48 grid (3,185 points) against a plain loop that
// reads the same reference array, applies the same formula and writes the same
// current array by index; TurnOffTiles on 32 x 24 tiles and PageTurn3D on
// 16 x 12 for the record.
namespace {

using namespace gx;

constexpr float kGridBenchPi = 3.1415927f;

// A headless context, the director with a 640 x 480 window, and one grid node.
class GridBenchScene {
 public:
  GridBenchScene() : scene_(Size(640, 480)) {
    if (!scene_.ready()) return;
    node_ = NodeGrid::create();
    node_->retain();
  }
  ~GridBenchScene() {
    if (node_) node_->release();
  }
  bool ok(benchmark::State& state) const { return scene_.ok(state); }
  NodeGrid* node() const { return node_; }

 private:
  HeadlessBenchScene scene_;
  NodeGrid* node_ = nullptr;
};

// Progress running through 0..1 over and over.
float nextGridBenchProgress(float t) { return t >= 1 ? 0 : t + 1 / 256.0f; }

void runGridEffect(benchmark::State& state, GridAction* action, int64_t items) {
  GridBenchScene scene;
  if (!scene.ok(state)) return;
  action->retain();
  action->startWithTarget(scene.node());
  float t = 0;
  for (auto _ : state) {
    action->update(t);
    t = nextGridBenchProgress(t);
  }
  benchmark::DoNotOptimize(scene.node()->getGrid());
  state.SetItemsProcessed(state.iterations() * items);
  action->release();
}

void BM_Waves3DUpdates64x48(benchmark::State& state) {
  runGridEffect(state, Waves3D::create(1, Size(64, 48), 4, 10), 65 * 49);
}
BENCHMARK(BM_Waves3DUpdates64x48)->Unit(benchmark::kMicrosecond);

void BM_PlainLoopWaves64x48(benchmark::State& state) {
  GridBenchScene scene;
  if (!scene.ok(state)) return;
  Grid3D* grid = Grid3D::create(Size(64, 48));
  scene.node()->setGrid(grid);
  const float* reference = grid->getOriginalVertices();
  float* current = grid->getVertices();
  const unsigned waves = 4;
  const float amplitude = 10, amplitudeRate = 1;
  float t = 0;
  for (auto _ : state) {
    const float phase = kGridBenchPi * t * static_cast<float>(waves) * 2;
    for (int i = 0; i <= 64; ++i) {
      for (int j = 0; j <= 48; ++j) {
        const int index = (i * 49 + j) * 3;
        const float x = reference[index], y = reference[index + 1], z = reference[index + 2];
        current[index] = x;
        current[index + 1] = y;
        current[index + 2] = z + std::sin(phase + (y + x) * 0.01f) * amplitude * amplitudeRate;
      }
    }
    benchmark::ClobberMemory();
    t = nextGridBenchProgress(t);
  }
  state.SetItemsProcessed(state.iterations() * 65 * 49);
}
BENCHMARK(BM_PlainLoopWaves64x48)->Unit(benchmark::kMicrosecond);

void BM_TurnOffTilesUpdates32x24(benchmark::State& state) {
  runGridEffect(state, TurnOffTiles::create(1, Size(32, 24), 7), 32 * 24);
}
BENCHMARK(BM_TurnOffTilesUpdates32x24)->Unit(benchmark::kMicrosecond);

void BM_PageTurn3DUpdates16x12(benchmark::State& state) {
  runGridEffect(state, PageTurn3D::create(1, Size(16, 12)), 17 * 13);
}
BENCHMARK(BM_PageTurn3DUpdates16x12)->Unit(benchmark::kMicrosecond);

}  // namespace
