// The action manager stepping 10k nodes that each run one MoveBy, against two
// plain loops over the same nodes: the floor (read the position, add the frame's
// share of the common delta, set the position) and a hand-written tween that
// keeps what a MoveBy keeps per node (elapsed time, clamped progress, start and
// previous position) and does its arithmetic, without manager or virtual calls.
// And 10k MoveBys on one node.
#include <benchmark/benchmark.h>

#include <vector>

#include "actions/ActionManager.h"
#include "actions/ActionProperty.h"
#include "base/AutoreleasePool.h"
#include "scene/Node.h"
#include "support/SceneDoubles.h"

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
