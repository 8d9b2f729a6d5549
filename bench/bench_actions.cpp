// The action manager stepping 10k nodes that each run one MoveBy, against a plain
// loop doing the same per-node work on the same nodes (read the position, add the
// share of the delta, set the position); and 10k MoveBys on one node.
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
